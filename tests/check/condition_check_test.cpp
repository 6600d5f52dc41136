/*
 * Tests what the check says of trigger conditions: ones that can never be met, numbers past the
 * condition table, pairs met at their first check, and message conditions that make no difference.
 * Rows write the condition into flight group 2's departure pair, its skip-to-order-4 bytes or
 * radio message 1, and CheckCases compares the result. A row must list every finding its change
 * leads to, so a side effect elsewhere in the mission fails it too.
 */
#include "check_fixture.hpp"

#include <gtest/gtest.h>

// Conditions the game never meets or meets at once, and pairs it evaluates once they are set.
namespace sortiecraft::check_test {
namespace {

const std::string DEPART_A = G2 + ", depart, first condition";
// Slot 1 is flight group 2. Part slot 2 stands for the whole departure pair, so findings on one
// condition and on the pair share this spot.
const RecordSpot DEPART = GroupSpot(1, FlightGroupPart::Conditions, 2);

// A departure pair of one condition, which makes nothing else of the mission change.
std::function<void(MissionDocument&)> Departing(TriggerCondition condition) {
    // The condition is captured by value because the function runs later, from the table, when the
    // argument is gone.
    return [condition](MissionDocument& d) { Group(d, 1).departA = condition; };
}

TEST(ConditionCheck, ConditionsTheGameNeverMeets) {
    std::vector<Case> cases;
    // Variable type flight group with variable 0 names flight group 1, which exists, so the
    // condition number alone causes the finding. The four values are condition, variable type,
    // variable and amount.
    for (const int condition : {11, 15, 16, 19, 25, 38, 40, 47}) {
        cases.push_back(
            {"a condition the game has no code for",
             Departing({static_cast<std::uint8_t>(condition), FLIGHT_GROUP, 0, 0}),
             {{Severity::Warning, DEPART_A,
               "is never met: the game never meets condition " + std::to_string(condition) + ".",
               DEPART}}});
    }
    // Destroyed can be met for a real flight group, as other rows show, so here the type alone is
    // at fault.
    for (const int type : {13, 14, 22, 25, 200}) {
        cases.push_back(
            {"a variable type that matches nothing",
             Departing({DESTROYED, static_cast<std::uint8_t>(type), 0, 0}),
             {{Severity::Warning, DEPART_A,
               "is never met: the game matches nothing with the variable type", DEPART}}});
    }
    for (const int amount : {8, 9}) {
        cases.push_back(
            {"an amount the game never meets",
             Departing({DESTROYED, FLIGHT_GROUP, 0, static_cast<std::uint8_t>(amount)}),
             {{Severity::Warning, DEPART_A,
               "is never met: the game never meets amount " + std::to_string(amount) + ".",
               DEPART}}});
    }
    // Type None gets a sentence of its own: the condition is said to fail at once, not to be never
    // met as with the types above.
    cases.push_back({"a counting condition with variable type None",
                     Departing({DESTROYED, 0, 0, 0}),
                     {{Severity::Warning, DEPART_A,
                       Quoted(TriggerList, DESTROYED) + " fails at once: with the variable type " +
                           Quoted(DependTypeList, 0) + " the game counts no craft.",
                       DEPART}}});
    // The one change gives two findings, the condition's first and the whole mission's second,
    // because the header byte affects both.
    cases.push_back(
        {"a condition never met on the goals of a mission whose goals are unimportant",
         [](MissionDocument& d) {
             // Byte 101 of the mission header, not of a flight group, where the same offset has
             // another use.
             reinterpret_cast<std::uint8_t*>(&d.sections.header)[101] = 1;
             Group(d, 1).departA = {14, 12, 0, 0}; // team 1's primary goals failed
         },
         {{Severity::Warning, DEPART_A, "the mission's goals are set unimportant", DEPART},
          {Severity::Warning,
           "mission",
           "the game never sets a goal's result, so no team's mission is ever "
           "completed.",
           {}}}});
    CheckCases(cases);
}

TEST(ConditionCheck, ConditionsPastTheGamesTableAreErrors) {
    // 48 is the first number past the table and 255 the largest a byte holds. 47, in the test
    // above, is still inside the table and so gives a warning, not an error.
    CheckCases({
        {"condition 48",
         Departing({48, FLIGHT_GROUP, 0, 0}),
         {{Severity::Error, DEPART_A,
           "Condition 48 is not one the game has (it has 0 to 47): the game reads outside its "
           "tables.",
           DEPART}}},
        {"condition 255 in a message",
         [](MissionDocument& d) { d.radioMessages[0].trigger = 255; },
         {{Severity::Error, "radio message 1 \"New Radio 1\", first condition",
           "Condition 255 is not one", MessageSpot(0)}}},
    });
}

// The departure and skip-to-order-4 pairs are read once a condition is not 0, and then 0 is met.
TEST(ConditionCheck, PairsMetAtTheirFirstCheck) {
    CheckCases({
        {"a departure of \"Always\" OR a condition",
         [](MissionDocument& d) {
             // The join is left as the sound mission has it. The same two conditions joined by AND
             // give no finding, as a row in mission_check_test.cpp shows, because the group then
             // waits for the second.
             Group(d, 1).departA = {ALWAYS, 0, 0, 0};
             Group(d, 1).departB = {DESTROYED, FLIGHT_GROUP, 0, 0};
         },
         {{Severity::Warning, G2 + ", depart",
           "It is met at its first check, so the group leaves as soon as it arrives: the game "
           "reads the pair once one of its conditions is not 0, and then " +
               Quoted(TriggerList, ALWAYS) + " (0) counts as met.",
           DEPART}}},
        {"a departure of \"Always\" and no second condition",
         [](MissionDocument& d) {
             Group(d, 1).departA = {ALWAYS, 0, 0, 0};
             // 39 means no second condition, but it is not 0, so the pair is still read and
             // "Always" alone decides it.
             Group(d, 1).departB = {NO_SECOND_CONDITION, 0, 0, 0};
         },
         {{Severity::Warning, G2 + ", depart", "the group leaves as soon as it arrives", DEPART}}},
        {"a skip to order 4 of \"Always\" OR a condition",
         [](MissionDocument& d) {
             // The pair starts at byte 490 with four bytes to a condition, so +4 is byte 494, the
             // second condition's number, and +5 its variable type. The first condition stays 0,
             // which is "Always".
             GroupByte(d, 1, SKIP_TO_ORDER_4 + 4) = DESTROYED;
             GroupByte(d, 1, SKIP_TO_ORDER_4 + 5) = FLIGHT_GROUP;
             GroupByte(d, 1, SKIP_JOIN) = OR;
         },
         {{Severity::Warning, G2 + ", skip to order 4",
           "It is met at its first check, so the group goes to order 4 at once",
           GroupSpot(1, FlightGroupPart::Options)}}},
        {"a skip-to-order-4 condition the game never meets",
         [](MissionDocument& d) {
             // Bytes 490 and 491 are the first condition's number and variable type. Findings on
             // this pair carry the Options part, where those on the departure pair carry
             // Conditions.
             GroupByte(d, 1, SKIP_TO_ORDER_4) = 11;
             GroupByte(d, 1, SKIP_TO_ORDER_4 + 1) = FLIGHT_GROUP;
         },
         {{Severity::Warning, G2 + ", skip to order 4, first condition",
           "the game never meets condition 11", GroupSpot(1, FlightGroupPart::Options)}}},
    });
}

TEST(ConditionCheck, MessageConditionsThatCountForNothing) {
    // Sets the first condition only and leaves the other three at 0. By itself this gives no
    // finding, as a row in mission_check_test.cpp shows, so the warnings below come from the join
    // byte each row adds.
    const auto waitsOnDestroyed = [](MissionDocument& d) {
        d.radioMessages[0].trigger = DESTROYED;
        d.radioMessages[0].dependType = FLIGHT_GROUP;
        d.radioMessages[0].target = 1;
    };
    const std::string where = "radio message 1 \"New Radio 1\", first condition";
    CheckCases({
        {"OR \"Always\" beside it",
         [&](MissionDocument& d) {
             waitsOnDestroyed(d);
             // Joins the first pair: "Destroyed" OR "Always" is met at the start, whatever happens
             // to flight group 2.
             MessageByte(d, 0, MESSAGE_FIRST_JOIN) = OR;
         },
         {{Severity::Warning, where,
           Quoted(TriggerList, DESTROYED) + " counts for nothing: " + Quoted(TriggerList, ALWAYS) +
               " beside it is met at once and the two are joined by OR.",
           MessageSpot(0)}}},
        {"its pair OR a pair of zeros",
         [&](MissionDocument& d) {
             waitsOnDestroyed(d);
             // Byte 115 joins the two pairs. The second pair is all zeros and so met at once,
             // which makes the wait in the first pointless.
             MessageByte(d, 0, MESSAGE_PAIRS_JOIN) = OR;
         },
         {{Severity::Warning, where,
           "the other pair is met at once and the pairs are joined by OR.", MessageSpot(0)}}},
        {"a message of \"None\" never plays",
         [](MissionDocument& d) { d.radioMessages[0].trigger = NONE; },
         {{Severity::Warning, "radio message 1 \"New Radio 1\"",
           "Its conditions can never be met, so it never plays.", MessageSpot(0)}}},
    });
}

TEST(ConditionCheck, TheDepartureClockIsWorthKnowing) {
    // Only byte 1314 is set, to 5, and the time comes out as 0:05. It is a note because the group
    // does what its bytes say.
    CheckCases({
        {"a departure clock of five seconds",
         [](MissionDocument& d) { GroupByte(d, 1, DEPARTURE_CLOCK_SECONDS) = 5; },
         {{Severity::Note, G2,
           "Its departure clock (bytes 1313 and 1314), which the editor does not show, makes it "
           "leave at mission time 0:05.",
           GroupSpot(1)}}},
    });
}

} // namespace
} // namespace sortiecraft::check_test
