/*
 * Checks the tables that map field names to the bytes of the flight group, radio message, global
 * goal and goal text records, and the functions that read and write a record through them. The
 * layout tests walk a table or look its rows up by name and compare them with offsets written out
 * here. The value tests write through a row into a zeroed record, then look at the result through
 * struct members, raw bytes or the same row. Each test builds its own records, so the tests need
 * no order among themselves.
 */
#include "model/field_table.hpp"
#include "model/flight_group.hpp"
#include "model/mission_sections.hpp"
#include "model/radio_message.hpp"
#include "model/text_field.hpp"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace sortiecraft {
namespace {

using FieldTable = const std::vector<FieldInfo>& (*)();

// Throws when the table has no such name, so a misspelt or renamed field ends the test with its
// name in the message instead of a null dereference. Callers keep the returned reference, which
// works because the tables are handed out by reference and outlive the call.
const FieldInfo& Field(FieldTable table, const std::string& name) {
    const FieldInfo* field = FindField(table(), name);
    if (field == nullptr) {
        throw std::invalid_argument("no field " + name);
    }
    return *field;
}

// Follows each table from byte 0 and requires every field to begin where the one before it ended,
// so both a gap and an overlap fail. In a flight group, designation covers bytes 0 to 19, and the
// next row must therefore start at 20. Bytes without a use need a row as well: reserved@36 fills
// 36 to 39.
TEST(FieldTable, CoversEveryByteOfARecordOnceAndInOrder) {
    const struct {
        FieldTable table;
        // The expected end of the last field. For the global goal texts, 768 is four conditions
        // times three states times 64 bytes.
        std::size_t recordSize;
    } cases[] = {
        {FlightGroupFields, FLIGHT_GROUP_SIZE},
        {RadioMessageFields, RADIO_MESSAGE_SIZE},
        {GlobalGoalFields, 42},
        {GlobalGoalTextFields, 768},
        {FlightGroupGoalTextFields, FLIGHT_GROUP_GOAL_STRINGS_SIZE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recordSize);
        // The first byte that no field has covered so far.
        std::size_t next = 0;
        std::set<std::string> names;
        for (const FieldInfo& field : c.table()) {
            SCOPED_TRACE(field.name);
            EXPECT_EQ(field.offset, next);
            // A field of size 0 would leave the running offset where it was and pass the offset
            // check unnoticed.
            EXPECT_GT(field.size, 0u);
            // A repeated name would make a lookup by name find the wrong field.
            EXPECT_TRUE(names.insert(field.name).second);
            // Goes on from where this field really ends rather than from where it should have
            // ended, so one misplaced field is not reported again for every field after it.
            next = field.offset + field.size;
        }
        // Catches a table that stops short of the record's end or runs past it, which the checks
        // between neighbouring fields cannot see.
        EXPECT_EQ(next, c.recordSize);
    }
}

// Ties names to places. The walk over whole tables would still pass if two neighbours of equal
// size had swapped names, because the offsets alone would stay in order; here the name has to be
// found at the offset given.
TEST(FieldTable, FieldsSitAtTheOffsetsOfTheFileLayout) {
    const struct {
        FieldTable table;
        const char* name;
        // Written as the start of a block plus the place within it where a field repeats. Orders
        // are 82 bytes apart from 162, so order 3 starts at 162 + 3 * 82 = 408. Goals are 78 bytes
        // apart from 501, so goal 7 starts at 501 + 7 * 78 = 1047. Each waypoint array holds 22
        // two-byte numbers, 44 bytes, which puts element 21 at 42 bytes from the array's start.
        std::size_t offset;
        std::size_t size;
        // Size cannot tell the one-byte kinds apart, yet the kind decides how a number is held and
        // read: 200 written to a Choice reads back as 200, while a Number8 stops at 127.
        FieldKind kind;
    } cases[] = {
        {FlightGroupFields, "designation", 0, 20, FieldKind::Text},
        {FlightGroupFields, "hiddenCargo", 60, 20, FieldKind::Text},
        {FlightGroupFields, "shipType", 82, 1, FieldKind::Choice},
        {FlightGroupFields, "shipCount", 83, 1, FieldKind::Number8},
        {FlightGroupFields, "colour", 90, 1, FieldKind::Choice},
        {FlightGroupFields, "formation", 93, 1, FieldKind::Choice},
        {FlightGroupFields, "waves", 97, 1, FieldKind::Number8},
        {FlightGroupFields, "playerFlyable", 100, 1, FieldKind::Choice},
        {FlightGroupFields, "start1A.trigger", 110, 1, FieldKind::Choice},
        {FlightGroupFields, "start1B.amount", 117, 1, FieldKind::Choice},
        {FlightGroupFields, "start1AndOr", 120, 1, FieldKind::Number8},
        {FlightGroupFields, "start2A.trigger", 121, 1, FieldKind::Choice},
        {FlightGroupFields, "start2B.target", 127, 1, FieldKind::Choice},
        {FlightGroupFields, "start2AndOr", 131, 1, FieldKind::Number8},
        {FlightGroupFields, "useBothStarts", 132, 1, FieldKind::Choice},
        {FlightGroupFields, "startDelaySeconds", 135, 1, FieldKind::Number8},
        {FlightGroupFields, "departA.dependType", 137, 1, FieldKind::Choice},
        {FlightGroupFields, "departB.trigger", 140, 1, FieldKind::Choice},
        {FlightGroupFields, "departAndOr", 146, 1, FieldKind::Number8},
        {FlightGroupFields, "arrivalMothership", 154, 1, FieldKind::Choice},
        {FlightGroupFields, "altDepartureMethod", 161, 1, FieldKind::Number8},
        {FlightGroupFields, "orders[0].order", 162, 1, FieldKind::Choice},
        {FlightGroupFields, "orders[0].target1", 162 + 13, 1, FieldKind::Choice},
        {FlightGroupFields, "orders[0].text", 181, 16, FieldKind::Text},
        {FlightGroupFields, "orders[3].speed", 408 + 18, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "orders[3].text", 408 + 19, 16, FieldKind::Text},
        {FlightGroupFields, "orders[1].order", 244, 1, FieldKind::Choice},
        {FlightGroupFields, "orders[2].target3DependType", 326 + 6, 1, FieldKind::Choice},
        {FlightGroupFields, "orders[3].ignore12", 408 + 16, 1, FieldKind::Number8},
        // The craft, command and timing options.
        {FlightGroupFields, "roles[0].team", 20, 1, FieldKind::Choice},
        {FlightGroupFields, "roles[0].code", 21, 3, FieldKind::Text},
        {FlightGroupFields, "roles[3].team", 32, 1, FieldKind::Choice},
        {FlightGroupFields, "roles[3].code", 33, 3, FieldKind::Text},
        {FlightGroupFields, "reserved@36", 36, 4, FieldKind::Reserved},
        {FlightGroupFields, "specialCraft", 80, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "randomSpecialCraft", 81, 1, FieldKind::Number8},
        {FlightGroupFields, "radio", 91, 1, FieldKind::Choice},
        {FlightGroupFields, "formationSpacing", 94, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "globalGroup", 95, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "stopArrivingWhen", 99, 1, FieldKind::Choice},
        {FlightGroupFields, "arriveOnlyIfHuman", 101, 1, FieldKind::Number8},
        {FlightGroupFields, "playerCraft", 102, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "yaw", 103, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "roll", 105, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "arrivalDifficulty", 109, 1, FieldKind::Choice},
        {FlightGroupFields, "randomDelayMinutes", 133, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "departureDelayMinutes", 147, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "departureDelaySeconds", 148, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "abortTrigger", 149, 1, FieldKind::Choice},
        {FlightGroupFields, "randomDelaySeconds", 150, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "skipA.trigger", 490, 1, FieldKind::Choice},
        {FlightGroupFields, "skipB.target", 496, 1, FieldKind::Choice},
        {FlightGroupFields, "skipAndOr", 500, 1, FieldKind::Number8},
        {FlightGroupFields, "noWaveNumbers", 1312, 1, FieldKind::Number8},
        {FlightGroupFields, "departureClockMinutes", 1313, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "departureClockSeconds", 1314, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "explosionTime", 1316, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "status2", 1317, 1, FieldKind::Choice},
        {FlightGroupFields, "globalUnit", 1318, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "goals[0].kind", 501, 1, FieldKind::Choice},
        {FlightGroupFields, "goals[0].goal", 502, 1, FieldKind::Choice},
        {FlightGroupFields, "goals[0].amount", 503, 1, FieldKind::Choice},
        {FlightGroupFields, "goals[7].bonusPoints", 1047 + 3, 1, FieldKind::Number8},
        {FlightGroupFields, "goals[7].teams[0]", 1047 + 4, 1, FieldKind::Number8},
        {FlightGroupFields, "goals[7].teams[9]", 1047 + 13, 1, FieldKind::Number8},
        {FlightGroupFields, "goals[7].timeLimit", 1047 + 14, 1, FieldKind::Unsigned8},
        {FlightGroupFields, "waypointX[0]", 1126, 2, FieldKind::Number16},
        {FlightGroupFields, "waypointY[0]", 1170, 2, FieldKind::Number16},
        {FlightGroupFields, "waypointZ[21]", 1214 + 42, 2, FieldKind::Number16},
        {FlightGroupFields, "waypointEnabled[21]", 1258 + 42, 2, FieldKind::Number16},
        {FlightGroupFields, "countermeasure", 1315, 1, FieldKind::Choice},
        {FlightGroupFields, "selectionMissiles[0]", 1328, 1, FieldKind::Choice},
        {FlightGroupFields, "selectionBeams[3]", 1339, 1, FieldKind::Choice},
        {FlightGroupFields, "selectionBeams[5]", 1341, 1, FieldKind::Choice},
        {FlightGroupFields, "selectionCounters[1]", 1343, 1, FieldKind::Choice},
        {FlightGroupFields, "selectionCounters[3]", 1345, 1, FieldKind::Choice},
        {FlightGroupFields, "shipSet", 1346, 1, FieldKind::Choice},
        {FlightGroupFields, "selectionShipTypes[0]", 1347, 1, FieldKind::Choice},
        {FlightGroupFields, "selectionShipCounts[9]", 1366, 1, FieldKind::Number8},
        {FlightGroupFields, "selectionWaves[9]", 1376, 1, FieldKind::Number8},
        // A flight group's goal texts: goal k, state s at ((k * 3) + s) * 64.
        {FlightGroupGoalTextFields, "goals[0].incompleteText", 0, 64, FieldKind::Text},
        {FlightGroupGoalTextFields, "goals[2].completeText", 7 * 64, 64, FieldKind::Text},
        {FlightGroupGoalTextFields, "goals[7].failedText", 23 * 64, 64, FieldKind::Text},
        {RadioMessageFields, "messageIndex", 0, 2, FieldKind::Number16},
        {RadioMessageFields, "text", 2, 64, FieldKind::Text},
        {RadioMessageFields, "trigger", 76, 1, FieldKind::Choice},
        {RadioMessageFields, "dependType", 77, 1, FieldKind::Choice},
        {RadioMessageFields, "target", 78, 1, FieldKind::Choice},
        {RadioMessageFields, "teams[0]", 66, 1, FieldKind::Number8},
        {RadioMessageFields, "teams[9]", 75, 1, FieldKind::Number8},
        {RadioMessageFields, "amount", 79, 1, FieldKind::Choice},
        {RadioMessageFields, "pair1B.trigger", 80, 1, FieldKind::Choice},
        {RadioMessageFields, "pair1B.amount", 83, 1, FieldKind::Choice},
        {RadioMessageFields, "pair1AndOr", 86, 1, FieldKind::Number8},
        {RadioMessageFields, "pair2A.dependType", 88, 1, FieldKind::Choice},
        {RadioMessageFields, "pair2B.target", 93, 1, FieldKind::Choice},
        {RadioMessageFields, "pair2AndOr", 97, 1, FieldKind::Number8},
        {RadioMessageFields, "pairsAndOr", 115, 1, FieldKind::Number8},
        {RadioMessageFields, "shortDescription", 98, 14, FieldKind::Text},
        {RadioMessageFields, "delay", 114, 1, FieldKind::Number8},
        {GlobalGoalFields, "pair1A.trigger", 0, 1, FieldKind::Choice},
        {GlobalGoalFields, "pair1B.amount", 7, 1, FieldKind::Choice},
        {GlobalGoalFields, "pair1AndOr", 10, 1, FieldKind::Number8},
        {GlobalGoalFields, "pair2A.trigger", 11, 1, FieldKind::Choice},
        {GlobalGoalFields, "pair2B.target", 17, 1, FieldKind::Choice},
        {GlobalGoalFields, "pair2AndOr", 21, 1, FieldKind::Number8},
        {GlobalGoalFields, "name", 22, 16, FieldKind::Text},
        {GlobalGoalFields, "pairsAndOr", 39, 1, FieldKind::Number8},
        {GlobalGoalFields, "points", 41, 1, FieldKind::Number8},
        {GlobalGoalTextFields, "pair1A.incompleteText", 0, 64, FieldKind::Text},
        {GlobalGoalTextFields, "pair1B.completeText", 4 * 64, 64, FieldKind::Text},
        {GlobalGoalTextFields, "pair2B.failedText", 11 * 64, 64, FieldKind::Text},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldInfo& field = Field(c.table, c.name);
        EXPECT_EQ(field.offset, c.offset);
        EXPECT_EQ(field.size, c.size);
        EXPECT_EQ(field.kind, c.kind);
    }
}

// Each target byte is read through the Depend Type byte of its own condition or order row; the
// orders list their targets without the "Any" prefix, conditions and radio messages with it.
TEST(FieldTable, EveryTargetReadsTheDependTypeOfItsOwnRow) {
    for (const FieldTable table : {FlightGroupFields, RadioMessageFields, GlobalGoalFields}) {
        for (const FieldInfo& field : table()) {
            // Targets are picked by their list and not by name, so a target row added to one of
            // these tables is checked without a change here.
            if (field.list != ValueList::Target && field.list != ValueList::PlainTarget) {
                continue;
            }
            SCOPED_TRACE(field.name);
            const bool inOrder = field.name.starts_with("orders[");
            // The filter above lets both target lists through; this settles which of them the row
            // must have.
            EXPECT_EQ(field.list, inOrder ? ValueList::PlainTarget : ValueList::Target);
            // "start1A.target" pairs with "start1A.dependType", "orders[0].target3" with
            // "orders[0].target3DependType".
            std::string dependTypeName = field.name;
            if (inOrder) {
                dependTypeName += "DependType";
            } else {
                // Only the last "target" is replaced, 6 being its length, so a prefix such as
                // "pair1B." stays and the radio message's bare "target" becomes "dependType". A
                // name without "target" in it would make replace throw and end the test.
                dependTypeName.replace(dependTypeName.rfind("target"), 6, "dependType");
            }
            // The distance between the two bytes is not fixed, so it cannot be worked out from the
            // target's offset: in an order, target1 is at 13 with its type at 12, but target3 is
            // at 8 with its type at 6.
            EXPECT_EQ(field.dependTypeOffset, Field(table, dependTypeName).offset);
        }
    }
}

// Holds the table and the FlightGroup struct to the same layout: the value goes in through the
// table's offset and comes out through the member. A member declared at another place, or a row
// with a wrong offset, breaks the match.
TEST(FieldTable, NumbersWrittenByNameReachTheRecordMembers) {
    const struct {
        const char* name;
        int value;
        // Lambdas without captures convert to this plain function pointer. Byte members widen to
        // int by themselves, while the 16-bit waypoint members are read with get().
        int (*member)(const FlightGroup&);
    } cases[] = {
        {"shipCount", 7, [](const FlightGroup& r) -> int { return r.shipCount; }},
        {"departA.dependType", 5, [](const FlightGroup& r) -> int { return r.departA.dependType; }},
        {"start2B.amount", 12, [](const FlightGroup& r) -> int { return r.start2B.amount; }},
        {"altArrivalMothership", 3,
         [](const FlightGroup& r) -> int { return r.altArrivalMothership; }},
        {"orders[2].target3", 4, [](const FlightGroup& r) -> int { return r.orders[2].target3; }},
        {"orders[3].ignore12", 1, [](const FlightGroup& r) -> int { return r.orders[3].ignore12; }},
        {"goals[7].teams[3]", 1, [](const FlightGroup& r) -> int { return r.goals[7].teams[3]; }},
        {"waypointY[21]", -32768,
         [](const FlightGroup& r) -> int { return r.waypointY[21].get(); }},
        {"waypointEnabled[13]", 1,
         [](const FlightGroup& r) -> int { return r.waypointEnabled[13].get(); }},
        {"countermeasure", 2, [](const FlightGroup& r) -> int { return r.countermeasure; }},
        {"selectionWaves[9]", 3, [](const FlightGroup& r) -> int { return r.selectionWaves[9]; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from zeros, and no value in the cases is 0, so a write that misses the member
        // cannot pass by chance.
        FlightGroup record{};
        const FieldInfo& field = Field(FlightGroupFields, c.name);
        // RecordBytes is a view of the record and not a copy, so the write changes the struct that
        // the next line reads.
        WriteFieldNumber(RecordBytes(record), field, c.value);
        EXPECT_EQ(c.member(record), c.value);
        // Reading back through the same row would not reveal a wrong offset, since the write and
        // the read would share it; the member check above does that, and this one covers the
        // reading function.
        EXPECT_EQ(ReadFieldNumber(RecordBytes(record), field), c.value);
    }
}

// The counterpart of the number test for text fields, with one text at the top level of the record
// and one inside an array of orders.
TEST(FieldTable, TextsWrittenByNameReachTheRecordMembers) {
    FlightGroup flightGroup{};
    WriteFieldText(RecordBytes(flightGroup), Field(FlightGroupFields, "designation"), "Red");
    // Both texts go into the same record before either is read, so a write that reached beyond its
    // own field into the other would show.
    WriteFieldText(RecordBytes(flightGroup), Field(FlightGroupFields, "orders[2].text"), "Escort");
    EXPECT_EQ(ReadText(flightGroup.designation), "Red");
    EXPECT_EQ(ReadText(flightGroup.orders[2].text), "Escort");

    RadioMessage message{};
    WriteFieldText(RecordBytes(message), Field(RadioMessageFields, "shortDescription"), "Hello");
    EXPECT_EQ(ReadText(message.shortDescription), "Hello");
    EXPECT_EQ(ReadFieldText(RecordBytes(message), Field(RadioMessageFields, "shortDescription")),
              "Hello");
}

TEST(FieldTable, SixteenBitNumbersAreLittleEndianInTheRecord) {
    FlightGroup record{};
    WriteFieldNumber(RecordBytes(record), Field(FlightGroupFields, "waypointX[0]"), 0x1234);

    // The two halves of 0x1234 differ, so swapped bytes are noticed here. A write and a read that
    // agreed on the wrong order would still return the right number, which is why the raw bytes
    // are compared.
    EXPECT_EQ(RecordBytes(record)[1126], 0x34);
    EXPECT_EQ(RecordBytes(record)[1127], 0x12);
}

// A number field holds a number to the range it shows; a choice byte keeps the low bits.
TEST(FieldTable, NumbersAreHeldToTheirFieldsRangeAndReadSigned) {
    const struct {
        FieldTable table;
        const char* name;
        // Wider than int so that a case can lie beyond 32 bits: (1 << 40) + 7 cut to its low 32
        // bits would be 7, but it has to be held to 32767. In the same way 65537 must not wrap to
        // 1.
        long long written;
        // What the field gives back, in the units the caller writes. A speed of 1300 is 260 units
        // of 5, held to 255, and reads as 255 * 5 = 1275; a speed of 9 is one whole unit and reads
        // as 5.
        int read;
    } cases[] = {
        {FlightGroupFields, "waypointX[3]", -40000, -32768},
        {FlightGroupFields, "waypointX[3]", 32767, 32767},
        {FlightGroupFields, "waypointEnabled[0]", 65537, 32767},
        {FlightGroupFields, "waypointZ[5]", (1LL << 40) + 7, 32767},
        {FlightGroupFields, "shipCount", 300, 127},
        {FlightGroupFields, "shipCount", 127, 127},
        {FlightGroupFields, "shipCount", -129, -128},
        {FlightGroupFields, "startDelaySeconds", -1, -1},
        {FlightGroupFields, "orders[0].throttle", 999, 127},
        // An order's speed and a goal's time limit count unsigned units of 5, cut toward zero.
        {FlightGroupFields, "orders[1].speed", 1275, 1275},
        {FlightGroupFields, "orders[1].speed", 1300, 1275},
        {FlightGroupFields, "orders[1].speed", 9, 5},
        {FlightGroupFields, "orders[1].speed", -5, 0},
        {FlightGroupFields, "goals[4].timeLimit", 300, 300},
        {FlightGroupFields, "goals[4].timeLimit", 4, 0},
        // A choice byte is a row number, never negative; -1 is what a selector with no row
        // selected stores.
        {FlightGroupFields, "shipType", 200, 200},
        {FlightGroupFields, "shipType", -1, 255},
        {RadioMessageFields, "delay", 200, 127},
        {RadioMessageFields, "delay", -128, -128},
    };
    for (const auto& c : cases) {
        // Several cases share a field, so the label needs the written value as well as the name.
        SCOPED_TRACE(std::string(c.name) + " = " + std::to_string(c.written));
        // One buffer size serves both tables: the radio message field used here, delay, is at byte
        // 114, well inside a flight group's length.
        std::vector<std::uint8_t> record(FLIGHT_GROUP_SIZE, 0);
        const FieldInfo& field = Field(c.table, c.name);
        WriteFieldNumber(record, field, c.written);
        EXPECT_EQ(ReadFieldNumber(record, field), c.read);
    }
}

// The game counts a goal's bonus in signed bytes of 250 points: a number is cut toward zero to
// whole units and held to -32000..31750 instead of wrapping into the other sign.
TEST(FieldTable, BonusPointsAreWholeUnitsOf250InASignedByte) {
    const struct {
        long long written;
        // The stored byte, seen as unsigned: 0xFF is -1 unit, or -250 points, and 0x80 is -128
        // units, or -32000. The value -499 gives 0xFF because it is cut toward zero; rounding down
        // would give -2 units. The value 40000 is 160 units and is held to 127, since 160 in a
        // signed byte would read as -96.
        std::uint8_t byte;
        int read;
    } cases[] = {
        {500, 2, 500},          {0, 0, 0},           {249, 0, 0},
        {499, 1, 250},          {-499, 0xFF, -250},  {-250, 0xFF, -250},
        {31750, 127, 31750},    {40000, 127, 31750}, {-32000, 0x80, -32000},
        {-99999, 0x80, -32000},
    };
    // Goal 2 starts at 501 + 2 * 78 = 657, so its bonus is byte 660 and its first team flag is the
    // very next one, 661. A write wider than one byte would land there.
    const FieldInfo& field = Field(FlightGroupFields, "goals[2].bonusPoints");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        FlightGroup record{};
        WriteFieldNumber(RecordBytes(record), field, c.written);
        // Checked apart from the value read back, because a wrong unit size used in both
        // directions could cancel out in the reading.
        EXPECT_EQ(record.goals[2].bonusPoints, c.byte);
        EXPECT_EQ(ReadFieldNumber(RecordBytes(record), field), c.read);
        // Nothing spills into the goal's team flags.
        EXPECT_EQ(record.goals[2].teams[0], 0);
    }
}

} // namespace
} // namespace sortiecraft
