#include "file_test_support.hpp"
#include "model/mission_file.hpp"
#include "support/game_values.hpp"
#include "support/realistic_mission.hpp"

#include <gtest/gtest.h>

namespace sortiecraft::fixture {
namespace {

// What AddFlightGroup gives slot n: the game's defaults and the name "New Flightgroup n+1".
FlightGroup NewFlightGroup(int number) {
    return Craft("New Flightgroup " + std::to_string(number), 0, 1, 0, 0);
}

// Each flight group's goal strings travel with it: they move down when an earlier flight group
// is deleted, leave with their own flight group, and a new flight group starts without any,
// even in a slot that still holds a deleted one's strings. The references of the records follow
// their flight groups, and those to the deleted one name none. Everything else that the editor
// does not show, the header among it, stays as the file had it; only the counts and the
// messages' numbers follow the document.
TEST(KeptSections, GoalStringsAndReferencesTravelWithTheirFlightGroup) {
    const auto document = NewDocument();
    ASSERT_EQ(LoadMissionBytes(*document, RealisticMissionBytes()).status, LoadStatus::Loaded);
    DeleteFlightGroup(*document, 1); // Gold
    ASSERT_TRUE(AddFlightGroup(*document).ok);
    DeleteRadioMessage(*document, 0);

    MissionContent expected = RealisticMission();
    expected.header = GameHeaderBytes(5, 3);
    expected.flightGroups.erase(expected.flightGroups.begin() + 1);
    expected.flightGroups.push_back(NewFlightGroup(5));
    FlightGroup& red = expected.flightGroups[0];
    red.orders[0].target1 = 1; // Bantha
    red.orders[1].target1 = 2; // Alpha
    FlightGroup& alpha = expected.flightGroups[2];
    alpha.start1A.target = 1;                    // Bantha
    alpha.orders[0].target1 = 1;                 // Bantha; target 2 stays on Red
    alpha.arrivalMothership = 3;                 // Tyrant
    alpha.departureMothership = 3;               // Tyrant
    expected.flightGroups[3].departA.target = 3; // the Tyrant's own
    // The global goals of teams 1 and 2 are about the convoy, Bantha.
    expected.globalBlocks[4] = 1;
    expected.globalBlocks[GLOBAL_BLOCK_SIZE + 4] = 1;
    expected.flightGroupGoalStrings.erase(expected.flightGroupGoalStrings.begin() + 1);
    expected.flightGroupGoalStrings.push_back(Bytes(FLIGHT_GROUP_GOAL_STRINGS_BYTES, 0));
    expected.messages.erase(expected.messages.begin());
    expected.messages[0].target = 2;     // Alpha
    expected.messages[1].dependType = 0; // it waited for Gold
    expected.messages[1].target = 0;
    expected.messages[2].target = 3; // Tyrant
    for (std::size_t j = 0; j < expected.messages.size(); ++j) {
        expected.messages[j].messageIndex.set(static_cast<std::int16_t>(j)); // renumbered
    }
    expected.description = SignedField(REALISTIC_DESCRIPTION);
    EXPECT_TRUE(SameBytes(BuildMissionBytes(*document), Assemble(expected).bytes));
}

// After New, nothing of the mission that was open reaches the next save: neither the sections
// nor the description.
TEST(KeptSections, ResetMissionWritesANewMissionsContent) {
    const auto document = NewDocument();
    ASSERT_EQ(LoadMissionBytes(*document, RealisticMissionBytes()).status, LoadStatus::Loaded);
    ResetMission(*document);
    ASSERT_TRUE(AddFlightGroup(*document).ok);

    MissionContent expected = NewMissionContent();
    expected.header = HeaderBytes(1, 0);
    expected.flightGroups = {NewFlightGroup(1)};
    expected.flightGroupGoalStrings = {Bytes(FLIGHT_GROUP_GOAL_STRINGS_BYTES, 0)};
    expected.description = SignedField("");
    EXPECT_TRUE(SameBytes(BuildMissionBytes(*document), Assemble(expected).bytes));
}

} // namespace
} // namespace sortiecraft::fixture
