#include "document_checks.hpp"
#include "model/field_table.hpp"
#include "model/mission_document.hpp"
#include "model/text_field.hpp"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sortiecraft {
namespace {

// A new flight group as the record layout describes it, written by raw offset rather than through
// the struct's members, so a member declared at the wrong place cannot agree with itself here.
std::vector<std::uint8_t> NewFlightGroupBytes(const std::string& designation) {
    std::vector<std::uint8_t> bytes(FLIGHT_GROUP_SIZE, 0);
    std::memcpy(bytes.data(), designation.data(), designation.size());
    bytes[83] = 1; // shipCount
    bytes[97] = 1; // waves, one wave
    for (const std::size_t trigger : {110u, 114u, 121u, 125u, 136u, 140u}) {
        bytes[trigger] = 10; // every condition's trigger is "None"
    }
    // Each pair joins with OR and either start pair starts the group, so "Start 1" alone does.
    for (const std::size_t andOr : {120u, 131u, 132u, 146u}) {
        bytes[andOr] = 1;
    }
    bytes[137] = 10; // the first Depart condition's Depend Type
    for (std::size_t goal = 0; goal < 8; ++goal) {
        bytes[502 + 78 * goal] = 10; // "No Goal"
    }
    bytes[1258] = 1; // the Initial Start is in use: the low byte of a little-endian int16
    return bytes;
}

class FlightGroupOperations : public ::testing::Test {
  protected:
    void AddFlightGroups(int count) {
        for (int added = 0; added < count; ++added) {
            ASSERT_TRUE(AddFlightGroup(*document).ok);
        }
    }
    FlightGroup& Slot(int slot) { return document->flightGroups[static_cast<std::size_t>(slot)]; }
    FlightGroupGoalStrings& GoalStrings(int slot) {
        return document->flightGroupGoalStrings[static_cast<std::size_t>(slot)];
    }

    std::unique_ptr<MissionDocument> document = std::make_unique<MissionDocument>();
};

TEST_F(FlightGroupOperations, NewFlightGroupInAnUnusedSlotHasTheDefaultBytes) {
    AddFlightGroups(1);

    EXPECT_EQ(document->flightGroupCount, 1);
    ExpectSameBytes(RecordBytes(Slot(0)), NewFlightGroupBytes("New Flightgroup 1"));
}

TEST_F(FlightGroupOperations, NewFlightGroupKeepsNothingOfADeletedOneInItsSlot) {
    AddFlightGroups(2);
    // Every byte set, the order tag and the "Hyperspace:" flag among them.
    std::memset(&Slot(1), 0xA5, sizeof(FlightGroup));
    GoalStrings(1).fill(0xA5);
    DeleteFlightGroup(*document, 1);

    AddFlightGroups(1);

    ExpectSameBytes(RecordBytes(Slot(1)), NewFlightGroupBytes("New Flightgroup 2"));
    EXPECT_EQ(GoalStrings(1), FlightGroupGoalStrings{});
}

TEST_F(FlightGroupOperations, NamesCountFromOneAndAreZeroFilledToTheEndOfTheField) {
    std::memset(document->flightGroups.data(), 0xA5, sizeof document->flightGroups);
    AddFlightGroups(MAX_FLIGHT_GROUPS);

    const struct {
        int slot;
        std::string name;
    } cases[] = {{0, "New Flightgroup 1"}, {127, "New Flightgroup 128"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> expected(FLIGHT_GROUP_TEXT_SIZE, 0);
        std::memcpy(expected.data(), c.name.data(), c.name.size());
        ExpectSameBytes(RecordBytes(Slot(c.slot)).first(FLIGHT_GROUP_TEXT_SIZE), expected);
    }
}

TEST_F(FlightGroupOperations, TheHundredAndTwentyNinthIsRefusedAndChangesNothing) {
    AddFlightGroups(MAX_FLIGHT_GROUPS);
    // A write into slot 128 would land in the first goal strings, just past the array.
    document->flightGroupGoalStrings[0].fill(0x5A);
    const std::vector<std::uint8_t> before = DocumentContents(*document);

    const Outcome outcome = AddFlightGroup(*document);

    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.message, FLIGHT_GROUPS_FULL_MESSAGE);
    EXPECT_EQ(document->flightGroupCount, MAX_FLIGHT_GROUPS);
    EXPECT_TRUE(DocumentContents(*document) == before);
}

TEST_F(FlightGroupOperations, DeleteMovesLaterRecordsDownWithTheirGoalStrings) {
    const struct {
        int index;
        int remaining[2]; // the former slots now at slots 0 and 1
    } cases[] = {{0, {1, 2}}, {1, {0, 2}}, {2, {0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        document = std::make_unique<MissionDocument>();
        AddFlightGroups(3);
        std::vector<FlightGroup> records;
        std::vector<FlightGroupGoalStrings> goalStrings;
        for (int slot = 0; slot < 3; ++slot) {
            Slot(slot).shipType = static_cast<std::uint8_t>(slot + 1);
            GoalStrings(slot).fill(static_cast<std::uint8_t>(slot + 1));
            records.push_back(Slot(slot));
            goalStrings.push_back(GoalStrings(slot));
        }

        DeleteFlightGroup(*document, c.index);

        EXPECT_EQ(document->flightGroupCount, 2);
        for (int slot = 0; slot < 2; ++slot) {
            const auto former = static_cast<std::size_t>(c.remaining[slot]);
            ExpectSameBytes(RecordBytes(Slot(slot)), RecordBytes(records[former]));
            EXPECT_EQ(GoalStrings(slot), goalStrings[former]);
        }
        // Nothing clears the slot that was last: it keeps the record that moved out of it.
        ExpectSameBytes(RecordBytes(Slot(2)), RecordBytes(records[2]));
    }
}

TEST_F(FlightGroupOperations, AddAfterADeleteNamesByPositionSoANameCanRepeat) {
    AddFlightGroups(3);
    GoalStrings(2).fill(3);
    DeleteFlightGroup(*document, 0);

    AddFlightGroups(1);

    EXPECT_EQ(ReadText(Slot(1).designation), "New Flightgroup 3");
    EXPECT_EQ(ReadText(Slot(2).designation), "New Flightgroup 3");
    EXPECT_EQ(GoalStrings(2), FlightGroupGoalStrings{});
}

TEST_F(FlightGroupOperations, DeleteOutsideTheFlightGroupsChangesNothing) {
    AddFlightGroups(2);
    const std::vector<std::uint8_t> before = DocumentContents(*document);

    for (const int index : {-1, 2, 3, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(index);
        DeleteFlightGroup(*document, index);
        EXPECT_EQ(document->flightGroupCount, 2);
        EXPECT_TRUE(DocumentContents(*document) == before);
    }
}

} // namespace
} // namespace sortiecraft
