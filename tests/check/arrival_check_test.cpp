/*
 * Compares the findings the mission check gives about arrivals with those expected: groups that
 * never come, what depends on them, start conditions without effect, and too many craft at once.
 * Each case pairs a name with a function that alters a document and the findings that should
 * follow, and CheckCases takes the whole table. The alterations count groups from 0 and the
 * findings from 1, so Group(d, 1) is G2. Some expected texts are only a piece of the full message.
 */
#include "check_fixture.hpp"

#include <gtest/gtest.h>

// When the game brings a flight group into space, and what a group that never comes stops.
namespace sortiecraft::check_test {
namespace {


TEST(ArrivalCheck, AGroupThatNeverArrivesAndWhy) {
    CheckCases({
        {"start conditions all None",
         [](MissionDocument& d) { Group(d, 1).start1A.trigger = NONE; },
         {{Severity::Warning, G2,
           "It never arrives: its start conditions are all " + Quoted(TriggerList, NONE),
           GroupSpot(1, FlightGroupPart::Conditions)}}},
        {"Always with a delay, start 2 never true and both pairs needed",
         [](MissionDocument& d) {
             // Both settings are needed. The delay keeps the game from placing the group at the
             // start on "Always" alone, and AND makes start 2, which never holds, count; joined by
             // OR, start 1 would be enough.
             Group(d, 1).startDelaySeconds = 30;
             Group(d, 1).useBothStarts = AND;
         },
         {{Severity::Warning, G2,
           "It never arrives: with a start delay the game does not place it at the start but "
           "waits for its start conditions, and they can never be met: both start pairs must "
           "hold, and start 2 never does.",
           GroupSpot(1, FlightGroupPart::Conditions)}}},
        {"arrival difficulty 6",
         [](MissionDocument& d) { GroupByte(d, 1, ARRIVAL_DIFFICULTY) = 6; },
         {{Severity::Warning, G2, "arrival difficulty 6 on no difficulty", GroupSpot(1)}}},
        {"arrival difficulty 7",
         [](MissionDocument& d) { GroupByte(d, 1, ARRIVAL_DIFFICULTY) = 7; },
         {{Severity::Warning, G2, "arrival difficulty 7 on no difficulty", GroupSpot(1)}}},
        {"arrive only if a human flies it, on a group nobody flies, after the start",
         [](MissionDocument& d) {
             GroupByte(d, 1, ARRIVE_ONLY_IF_HUMAN) = 1;
             Group(d, 1).startDelaySeconds = 10;
         },
         {{Severity::Warning, G2, "only if a human flies it (byte 101), and no player flies it",
           GroupSpot(1)}}},
        {"no craft type",
         [](MissionDocument& d) { Group(d, 1).shipType = 0; },
         {{Severity::Warning, G2, "It never arrives: it has no craft type.", GroupSpot(1)}}},
        {"no craft",
         [](MissionDocument& d) { Group(d, 1).shipCount = 0; },
         {{Severity::Warning, G2, "It never arrives: it has no craft.", GroupSpot(1)}}},
        {"from its own hangar after the start",
         [](MissionDocument& d) {
             Group(d, 1).startDelaySeconds = 10;
             Group(d, 1).arrivalMethod = 1;
             // The index is the group's own, which is what makes the hangar its own.
             Group(d, 1).arrivalMothership = 1;
         },
         {{Severity::Warning, G2, "come from its own hangar",
           GroupSpot(1, FlightGroupPart::ArrivalDeparture)}}},
        {"from the hangar of a group that never arrives",
         [](MissionDocument& d) {
             // Difficulty 6 keeps G2 away, and the added group at index 2 has G2 as its
             // mothership, so the finding on G3 is purely a consequence of the one on G2.
             GroupByte(d, 1, ARRIVAL_DIFFICULTY) = 6;
             AddSoundGroup(d);
             Group(d, 2).startDelaySeconds = 10;
             Group(d, 2).arrivalMethod = 1;
             Group(d, 2).arrivalMothership = 1;
         },
         {{Severity::Warning, G2, "on no difficulty", GroupSpot(1)},
          {Severity::Warning, G3, "come from the hangar of " + G2 + ", which never arrives",
           GroupSpot(2, FlightGroupPart::ArrivalDeparture)}}},
        {"waiting on a group that never arrives",
         [](MissionDocument& d) {
             GroupByte(d, 1, ARRIVAL_DIFFICULTY) = 6;
             AddSoundGroup(d);
             // This one condition yields two findings on G3: one for the group, which can no
             // longer arrive, and one naming the condition and the group it waits for.
             Group(d, 2).start1A = {ARRIVED, FLIGHT_GROUP, 1, 0};
         },
         {{Severity::Warning, G2, "on no difficulty", GroupSpot(1)},
          {Severity::Warning, G3, "It never arrives: its start conditions can never be met.",
           GroupSpot(2, FlightGroupPart::Conditions)},
          {Severity::Warning, G3 + ", start 1, first condition",
           Quoted(TriggerList, ARRIVED) + " is never met: " + G2 + " never arrives.",
           GroupSpot(2, FlightGroupPart::Conditions)}}},
    });
}

// What a group that never arrives leaves undone: its goals, and every condition on what its
// craft do.
TEST(ArrivalCheck, WhatAGroupThatNeverArrivesStops) {
    // Difficulty 6 serves as the one cause in this test because it leaves the group's goals and
    // conditions alone for the cases to set. The case functions hold it by reference, so they must
    // run before the test body ends.
    const auto neverArrives = [](MissionDocument& d) { GroupByte(d, 1, ARRIVAL_DIFFICULTY) = 6; };
    const Expected never{Severity::Warning, G2, "on no difficulty", GroupSpot(1)};
    CheckCases({
        {"its must and bonus goals stay open, its must NOT goals as they should",
         [&](MissionDocument& d) {
             neverArrives(d);
             // Slot and kind run together: slot 0 is a must goal, slot 1 a must NOT goal and slot
             // 2 a bonus goal, all on DESTROYED. A group that never comes is never destroyed,
             // which is what slot 1 asks for, so only goals 1 and 3 are expected in the findings.
             for (int kind = 0; kind < 3; ++kind) {
                 FlightGoal& goal = Group(d, 1).goals[kind];
                 goal.kind = static_cast<std::uint8_t>(kind);
                 goal.goal = DESTROYED;
                 goal.teams[0] = 1;
             }
         },
         {never,
          {Severity::Warning, G2 + ", goal 1", "It stays open for ever: the group never arrives.",
           GroupSpot(1, FlightGroupPart::Goals, 0)},
          {Severity::Warning, G2 + ", goal 3", "It stays open for ever",
           GroupSpot(1, FlightGroupPart::Goals, 2)}}},
        {"another group's departure on it",
         [&](MissionDocument& d) {
             neverArrives(d);
             Group(d, 0).departA = {DESTROYED, FLIGHT_GROUP, 1, 0};
         },
         {{Severity::Warning, G1 + ", depart, first condition", G2 + " never arrives.",
           GroupSpot(0, FlightGroupPart::Conditions, 2)},
          never}},
        {"a message on it never plays",
         [&](MissionDocument& d) {
             neverArrives(d);
             d.radioMessages[0].trigger = ATTACKED;
             d.radioMessages[0].dependType = FLIGHT_GROUP;
             d.radioMessages[0].target = 1;
         },
         {never,
          {Severity::Warning, "radio message 1 \"New Radio 1\", first condition",
           Quoted(TriggerList, ATTACKED) + " is never met: " + G2 + " never arrives.",
           MessageSpot(0)},
          {Severity::Warning, "radio message 1 \"New Radio 1\"",
           "Its conditions can never be met, so it never plays.", MessageSpot(0)}}},
        {"a primary global goal on it is never met (the team unnamed: \"Team 1\")",
         [&](MissionDocument& d) {
             neverArrives(d);
             // Bytes 2, 3 and 4 take the condition's trigger, the type of its target and the
             // target's index. The findings on global goals have an empty spot, unlike those on
             // groups and messages.
             GlobalByte(d, 0, 2) = DESTROYED;
             GlobalByte(d, 0, 3) = FLIGHT_GROUP;
             GlobalByte(d, 0, 4) = 1;
         },
         {never,
          {Severity::Warning,
           "Team 1, primary global goal, first condition",
           G2 + " never arrives.",
           {}},
          {Severity::Warning,
           "Team 1, primary global goal",
           "It can never be met, so the team's mission can never be completed.",
           {}}}},
        {"a condition it can meet without craft in space still counts",
         [&](MissionDocument& d) {
             neverArrives(d);
             // SURVIVED turns the result round: a group without craft in space still satisfies it,
             // so the condition is met at once instead of never. The second condition is set to
             // none so that this one decides the pair alone.
             Group(d, 0).departA = {SURVIVED, FLIGHT_GROUP, 1, 0};
             Group(d, 0).departB = {NO_SECOND_CONDITION, 0, 0, 0};
         },
         {{Severity::Warning, G1 + ", depart, first condition", "is met at its first check",
           GroupSpot(0, FlightGroupPart::Conditions, 2)},
          {Severity::Warning, G1 + ", depart", "so the group leaves as soon as it arrives",
           GroupSpot(0, FlightGroupPart::Conditions, 2)},
          never}},
    });
}

// Start conditions the game passes by, and start conditions met at once.
TEST(ArrivalCheck, StartConditionsThatCountForNothing) {
    CheckCases({
        {"a group placed at the start by \"Always\" first in start 1",
         [](MissionDocument& d) {
             // Start 1 is left with its "Always" and no delay is set, so the group is placed at
             // the start and nothing in start 2 is waited for.
             Group(d, 1).start2A = {DESTROYED, FLIGHT_GROUP, 0, 0};
         },
         {{Severity::Warning, G2 + ", start 2, first condition",
           Quoted(TriggerList, DESTROYED) + " counts for nothing: with " +
               Quoted(TriggerList, ALWAYS) + " first in start 1 and no start delay",
           GroupSpot(1, FlightGroupPart::Conditions, 1)}}},
        {"a group a player flies",
         [](MissionDocument& d) {
             // Here the player decides and not "Always": the first start condition is itself
             // replaced, and the group is still placed at the start.
             Group(d, 0).start1A = {DESTROYED, FLIGHT_GROUP, 1, 0};
         },
         {{Severity::Warning, G1 + ", start 1, first condition",
           "a player flies the group, and the game places a player's group at the start",
           GroupSpot(0, FlightGroupPart::Conditions, 0)}}},
        {"OR \"Always\" beside it",
         [](MissionDocument& d) {
             Group(d, 1).start1A = {DESTROYED, FLIGHT_GROUP, 0, 0};
             Group(d, 1).start1B = {ALWAYS, 0, 0, 0};
         },
         {{Severity::Warning, G2 + ", start 1, first condition",
           Quoted(TriggerList, ALWAYS) + " beside it is met at once and the two are joined by OR.",
           GroupSpot(1, FlightGroupPart::Conditions, 0)}}},
        {"AND \"None\" beside it, the other pair deciding",
         [](MissionDocument& d) {
             Group(d, 1).start1A = {DESTROYED, FLIGHT_GROUP, 0, 0};
             Group(d, 1).start1AndOr = AND;
             // Start 1 can no longer hold, since its second condition is still "None". A start 2
             // that can be met keeps the group able to arrive, so the finding is about the useless
             // condition and not about a group that never comes.
             Group(d, 1).start2A = {ATTACKED, FLIGHT_GROUP, 0, 0};
         },
         {{Severity::Warning, G2 + ", start 1, first condition",
           Quoted(TriggerList, NONE) + " beside it is never met and the two are joined by AND.",
           GroupSpot(1, FlightGroupPart::Conditions, 0)}}},
        {"its pair joined by OR to a pair met at once",
         [](MissionDocument& d) {
             // The delay rules out placement at the start, the reason in the first case, so the
             // finding has to rest on the OR: start 1 is met at once and start 2 is not needed.
             Group(d, 1).startDelaySeconds = 10;
             Group(d, 1).start2A = {DESTROYED, FLIGHT_GROUP, 0, 0};
         },
         {{Severity::Warning, G2 + ", start 2, first condition",
           "the other pair is met at once and the pairs are joined by OR.",
           GroupSpot(1, FlightGroupPart::Conditions, 1)}}},
    });
}

TEST(ArrivalCheck, MoreCraftAtTheStartThanTheGameHasSlots) {
    CheckCases({
        {"37 craft on every difficulty",
         [](MissionDocument& d) {
             // Group 0 has 6 craft, the five added groups have 30, and the one craft of group 1
             // makes 37, above the 32 slots.
             Group(d, 0).shipCount = 6;
             for (int added = 0; added < 5; ++added) {
                 AddSoundGroup(d);
                 Group(d, d.flightGroupCount - 1).shipCount = 6;
             }
         },
         {{Severity::Warning,
           "mission",
           "37 craft are in flight at the start; the game has 32 craft slots",
           {}}}},
        {"groups of other difficulties are never in space together",
         [](MissionDocument& d) {
             for (int added = 0; added < 6; ++added) {
                 AddSoundGroup(d);
                 Group(d, d.flightGroupCount - 1).shipCount = 6;
                 // The values run 1, 2, 3, 1, 2, 3, so each difficulty gets two of the added
                 // groups, 12 craft. Together the six groups have 36, above 32, but they are
                 // counted by difficulty and no finding is expected.
                 GroupByte(d, d.flightGroupCount - 1, ARRIVAL_DIFFICULTY) =
                     static_cast<std::uint8_t>(1 + added % 3); // easy, medium, hard
             }
         },
         {}},
    });
}

} // namespace
} // namespace sortiecraft::check_test
