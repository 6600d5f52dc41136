#pragma once

#include "cli/json_path.hpp"
#include "cli/json_problem.hpp"
#include "cli/json_value.hpp"
#include "model/field_table.hpp"
#include "model/mission_document.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft {

// Part of what one JSON object describes: bytes, and the fields that name them.
struct RecordPart {
    std::span<std::uint8_t> bytes;
    const std::vector<FieldInfo>& fields;
};

// Stores the members of JSON objects into records, field by field as the field tables name them,
// and gathers what is wrong. A choice given by a row text that comes from the mission (a flight
// group's name, a target row, an IFF name) is looked up once every record is in, as the text may
// name a flight group that comes later.
class RecordFromJson {
  public:
    RecordFromJson(const MissionDocument& document, JsonProblems& problems)
        : document_(document), problems_(problems) {}

    // Every member of object must name a field of the parts or be one of others, which are left
    // to the caller; no name may come twice. what says what the object is, for the messages
    // ("a flight group").
    void read(const JsonValue& object, const JsonPath& path, std::span<const RecordPart> parts,
              std::span<const std::string> others, std::string_view what);

    // Looks up the choices left for the whole mission.
    void finish();

    void error(std::size_t offset, const JsonPath& path, std::string message);
    void warning(std::size_t offset, const JsonPath& path, std::string message);

  private:
    // A choice given by a row text.
    struct GivenChoice {
        std::span<std::uint8_t> record;
        const FieldInfo* field;
        std::string_view text;
        std::size_t offset;
        bool checkOnly; // the value is stored; the text is only compared with its row
    };
    // One whose rows come from the mission, with the path of the record it is in.
    struct PendingChoice {
        GivenChoice choice;
        JsonPath parent;
    };

    void readField(const JsonValue& value, std::span<std::uint8_t> record, const FieldInfo& field,
                   const JsonPath& parent);
    void readChoice(const JsonValue& value, std::span<std::uint8_t> record, const FieldInfo& field,
                    const JsonPath& parent);
    void choiceText(const GivenChoice& choice, const JsonPath& parent);
    void lookUp(const GivenChoice& choice, const JsonPath& parent);
    void compare(const GivenChoice& choice, const JsonPath& parent);

    const MissionDocument& document_;
    JsonProblems& problems_;
    std::vector<PendingChoice> pending_;
};

// How many characters a text field takes: a text may fill its field without a terminator, as
// texts in the game's own files do, but for the description, which always keeps one.
std::size_t TextRoom(const FieldInfo& field);

// What a field takes, as an error message says it: "one of the OrderList texts or a value
// 0-255".
std::string ExpectedValue(const FieldInfo& field);

// A value as a message quotes it: as the text writes it, cut when long.
std::string Quoted(const JsonValue& value);

} // namespace sortiecraft
