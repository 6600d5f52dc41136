/*
 * Tests the findings on who hears a message and which slot it is filed in, on which player flies
 * which group, and on places that name a flight group beyond the two in the sound mission. Most
 * stored group numbers count from 0 while the findings count from 1, so the number in an expected
 * sentence is one higher than the value written.
 */
#include "check_fixture.hpp"

#include <gtest/gtest.h>

// Who hears the messages and where the game files them, who flies the flight groups, and the
// places that name flight groups the mission does not have.
namespace sortiecraft::check_test {
namespace {

const std::string M1 = "radio message 1 \"New Radio 1\"";
const std::string M2 = "radio message 2 \"New Radio 2\"";

TEST(MessageCheck, WhoHearsAMessageAndWhereTheGameFilesIt) {
    // The sound mission has one message, so 0 is the only valid slot word and the expected range
    // reads "0 to 0".
    CheckCases({
        {"no team hears it",
         [](MissionDocument& d) { d.radioMessages[0].teams[0] = 0; },
         {{Severity::Warning, M1, "No team hears it, so it never plays.", MessageSpot(0)}}},
        {"a slot word past the messages",
         [](MissionDocument& d) { d.radioMessages[0].messageIndex.set(5); },
         {{Severity::Error, M1,
           "Its slot word is 5, but the game files each message in the slot its word names, and "
           "these must be 0 to 0, one message each.",
           MessageSpot(0)}}},
        {"two messages in one slot",
         [](MissionDocument& d) {
             // ASSERT leaves only this function, not the test: if the add fails, the row is still
             // checked, but without the write to a second message.
             ASSERT_TRUE(AddRadioMessage(d).ok);
             d.radioMessages[1].messageIndex.set(0);
         },
         {{Severity::Error, M2,
           "Its slot word 0 is also that of " + M1 +
               ": the game files both in one slot and loses one of them.",
           MessageSpot(1)}}},
    });
}

TEST(PlayerCheck, WhoFliesTheFlightGroups) {
    // The sound mission has player 1 in flight group 1 only. A second group for that player is
    // reported on the later group, and clearing the first leaves the mission with no player at
    // all.
    CheckCases({
        {"a player number above 8",
         [](MissionDocument& d) { Group(d, 1).playerFlyable = 9; },
         {{Severity::Error, G2, "Its player number is 9; the game has players 1 to 8.",
           GroupSpot(1)}}},
        {"two groups for one player",
         [](MissionDocument& d) { Group(d, 1).playerFlyable = 1; },
         {{Severity::Warning, G2, "Player 1 already flies " + G1 + ".", GroupSpot(1)}}},
        {"no player",
         [](MissionDocument& d) { Group(d, 0).playerFlyable = 0; },
         {{Severity::Warning, "mission", "No flight group is flown by a player.", {}}}},
        {"the player's craft past the group's craft",
         [](MissionDocument& d) {
             // Two craft are numbered 0 and 1, so craft 2 is the first that does not exist. With
             // three craft the same byte is valid.
             Group(d, 0).shipCount = 2;
             GroupByte(d, 0, PLAYER_CRAFT) = 2;
         },
         {{Severity::Error, G1,
           "The player is to fly its craft 2 (byte 102, counted from 0), but it has 2 craft: the "
           "game leaves the player without a craft.",
           GroupSpot(0)}}},
    });
}

// Each kind of place that names a flight group, naming one the mission does not have.
TEST(ReferenceCheck, PlacesThatNameAMissingFlightGroup) {
    CheckCases({
        {"a condition",
         [](MissionDocument& d) {
             // Variable 5 is flight group 6. The spot is the same as for a first condition,
             // because both belong to part slot 2.
             Group(d, 1).departB = {DESTROYED, FLIGHT_GROUP, 5, 0};
         },
         {{Severity::Error, G2 + ", depart, second condition",
           "It names flight group 6, which the mission does not have.",
           GroupSpot(1, FlightGroupPart::Conditions, 2)}}},
        {"an order target",
         [](MissionDocument& d) {
             // Type 15 excludes the group it names, and that group must exist too: 2 is flight
             // group 3.
             Group(d, 0).orders[1].target2DependType = 15; // all flight groups except
             Group(d, 0).orders[1].target2 = 2;
         },
         {{Severity::Error, G1 + ", order 2, target 2", "flight group 3",
           GroupSpot(0, FlightGroupPart::Orders, 1)}}},
        {"a mothership",
         [](MissionDocument& d) {
             // Method 1 makes the game read the mothership. The next row leaves the method alone,
             // and the same 9 then gives no finding.
             Group(d, 1).departureMethod = 1;
             Group(d, 1).departureMothership = 9;
         },
         {{Severity::Error, G2 + ", departure mothership", "flight group 10",
           GroupSpot(1, FlightGroupPart::ArrivalDeparture)}}},
        {"a mothership the game does not read, its way out being hyperspace",
         [](MissionDocument& d) { Group(d, 1).departureMothership = 9; },
         {}},
        {"a message",
         [](MissionDocument& d) {
             // The condition number is not touched; naming flight group 5 is enough for the error.
             d.radioMessages[0].dependType = FLIGHT_GROUP;
             d.radioMessages[0].target = 4;
         },
         {{Severity::Error, M1 + ", first condition", "flight group 5", MessageSpot(0)}}},
        {"a global goal",
         [](MissionDocument& d) {
             // Team 2's prevent goal, its second condition: variable type, then variable.
             GlobalByte(d, 1, 44 + 4 + 1) = FLIGHT_GROUP;
             // Goal start 44, plus 4 for the second condition, plus 2 for its variable is byte 50;
             // 7 is flight group 8.
             GlobalByte(d, 1, 44 + 4 + 2) = 7;
         },
         {{Severity::Error, "team 2, global goal 2, second condition", "flight group 8", {}}}},
        {"a briefing's flight group tag",
         [](MissionDocument& d) {
             // At time 0, tag 1 (type 9) over flight group 4, then the end of the events.
             std::vector<std::uint8_t>& briefing = d.sections.briefings[2];
             // The bytes are 16-bit words, low byte first: time 0, type 9, group 3, then time
             // 0x270F, which is 9999, and type 34. Group 3 is flight group 4.
             const std::uint8_t events[] = {0, 0, 9, 0, 3, 0, 0x0F, 0x27, 34, 0};
             // The events start at byte 10. The copy overwrites bytes and does not lengthen the
             // briefing, so it needs ten bytes there already.
             std::copy(std::begin(events), std::end(events), briefing.begin() + 10);
         },
         {{Severity::Error, "briefing 3, event 1", "flight group 4", BriefingSpot(2)}}},
    });
}

} // namespace
} // namespace sortiecraft::check_test
