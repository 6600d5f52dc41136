#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft {

enum class FieldKind {
    Number8,   // a byte shown as its signed value
    Unsigned8, // a byte shown as its value, 0 to 255
    Number16,  // a signed little-endian 16-bit number
    Choice,    // a byte holding a row of a list
    Text,      // a zero-terminated text in a fixed field
    Reserved,  // bytes the editor keeps but does not know
};

// The list whose rows a choice byte selects.
enum class ValueList {
    None,
    ShipType,
    Status,
    Iff,
    Colour,
    Formation,
    Beam,
    Missile,
    Countermeasure,
    AiRank,
    Order,
    DependType,
    Trigger,
    Amount,
    Goal,
    ShipSet,
    Team,
    NoYes,
    MissionType,
    GoalKind,
    FlightGroup, // a flight group's slot
    Target,      // the rows the Depend Type at dependTypeOffset selects, with "Any" prefixes
    PlainTarget, // the same rows without prefixes, as the orders show them
    // The flight group's craft, command and timing options.
    RoleTeam, // a role's team selector character
    RoleCode, // a text field holding a role's code: the first letters of its row
    Radio,
    StopArriving,
    PlayerNumber,
    Difficulty,
    AbortTrigger,
};

// One named field of a record, found by name rather than by a hand-written offset, so a reader,
// a writer or a test can walk every byte of a record.
struct FieldInfo {
    std::string name;
    std::size_t offset = 0;
    std::size_t size = 0;
    FieldKind kind = FieldKind::Reserved;
    ValueList list = ValueList::None;
    std::size_t dependTypeOffset = 0; // for Target and PlainTarget
    // A Number8 or Unsigned8 that counts units of this many: shown and given as the byte times
    // scale.
    int scale = 1;
    // A Choice whose rows stand for other bytes than its list's values: row i stores
    // rowValues[i]. Empty for the fields that take the list's own values.
    std::span<const std::uint8_t> rowValues;
};

// Every byte of each record belongs to exactly one entry, in offset order.
const std::vector<FieldInfo>& FlightGroupFields();
const std::vector<FieldInfo>& RadioMessageFields();
const std::vector<FieldInfo>& MissionHeaderFields();
const std::vector<FieldInfo>& TeamFields();
// The expansion's two debriefing texts, over the bytes MissionSections::debriefings keeps.
const std::vector<FieldInfo>& DebriefingFields();
// One goal of a team's global goals, and its texts.
const std::vector<FieldInfo>& GlobalGoalFields();
const std::vector<FieldInfo>& GlobalGoalTextFields();
// One flight group's goal texts (MissionDocument::flightGroupGoalStrings): for each goal, the
// texts the game shows in flight while it is incomplete, once complete and once failed.
const std::vector<FieldInfo>& FlightGroupGoalTextFields();

const FieldInfo* FindField(const std::vector<FieldInfo>& fields, const std::string& name);

// The name of element index of an array field: "waypointX[3]".
std::string ElementName(std::string_view array, int index);

// The value of a number or choice field as the editor shows it; Choice fields give the stored
// byte (0 to 255), and scaled numbers the byte times the scale.
int ReadFieldNumber(std::span<const std::uint8_t> record, const FieldInfo& field);

// Stores a number the way the editor stores it: a number field holds it to the range it is shown
// in, a signed byte or int16 (a scaled number as the whole units it holds); a choice byte takes
// its low 8 bits.
void WriteFieldNumber(std::span<std::uint8_t> record, const FieldInfo& field, long long value);

std::string ReadFieldText(std::span<const std::uint8_t> record, const FieldInfo& field);
void WriteFieldText(std::span<std::uint8_t> record, const FieldInfo& field,
                    const std::string& text);

} // namespace sortiecraft

namespace sortiecraft {

// A record's bytes, to be read and written through the field table.
template <typename Record> std::span<std::uint8_t> RecordBytes(Record& record) {
    return {reinterpret_cast<std::uint8_t*>(&record), sizeof record};
}
template <typename Record> std::span<const std::uint8_t> RecordBytes(const Record& record) {
    return {reinterpret_cast<const std::uint8_t*>(&record), sizeof record};
}

} // namespace sortiecraft
