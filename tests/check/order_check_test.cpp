/*
 * Each case is a name, a change made to a mission document and the findings expected from it, with
 * severity, place, text and the spot the finding points at. The changes go to the flight group at
 * index 1, mostly by setting one order's fields or copying its first order into a later slot. Some
 * expected texts stop short of the full sentence, so they pin down only the part that matters to
 * the case.
 */
#include "check_fixture.hpp"

#include <gtest/gtest.h>

// What the game makes of a flight group's orders.
namespace sortiecraft::check_test {
namespace {

// The index counts from 0 while the messages count from 1, so OrderSpot(0) goes with "order 1".
// The group is fixed at index 1, the one the cases edit through Group(d, 1).
RecordSpot OrderSpot(int order) {
    return GroupSpot(1, FlightGroupPart::Orders, order);
}

TEST(OrderCheck, ValuesPastTheGamesTablesAreErrors) {
    CheckCases({
        {"order 40",
         [](MissionDocument& d) { Group(d, 1).orders[0].order = 40; },
         {{Severity::Error, G2 + ", order 1",
           "Order 40 is not one the game has (it has 0 to 39): the game reads outside its tables.",
           OrderSpot(0)}}},
        {"a throttle of 12",
         [](MissionDocument& d) { Group(d, 1).orders[0].throttle = 12; },
         {{Severity::Error, G2 + ", order 1",
           "Its throttle is 12, past the game's 0 to 11 (0 to 10 are 0% to 100%), so it reads "
           "outside its table.",
           OrderSpot(0)}}},
        {"throttles in percent, said once for the group",
         [](MissionDocument& d) {
             // Both copies are made before any throttle changes, so order 2 keeps a valid one and
             // the finding names orders 1 and 3 only. It points at the first of the two.
             Group(d, 1).orders[1] = Group(d, 1).orders[0];
             Group(d, 1).orders[2] = Group(d, 1).orders[0];
             Group(d, 1).orders[0].throttle = 100;
             Group(d, 1).orders[2].throttle = 75;
         },
         {{Severity::Error, G2 + ", orders 1 and 3",
           "Their throttles are past the game's 0 to 11 (0 to 10 are 0% to 100%)", OrderSpot(0)}}},
        {"a drop-off of no flight group",
         [](MissionDocument& d) { Group(d, 1).orders[1].order = ORDER_DROP_OFF; },
         {{Severity::Error, G2 + ", order 2",
           "It drops off no flight group (its second variable is 0): the game writes outside its "
           "tables when the carrier dies.",
           OrderSpot(1)}}},
        {"a drop-off of a flight group the mission does not have",
         [](MissionDocument& d) {
             Group(d, 1).orders[1].order = ORDER_DROP_OFF;
             // This field is the second variable the messages speak of. In the case above it is
             // still 0, which names no group.
             Group(d, 1).orders[1].attempts = 3; // flight group 3, stored as its index + 1
         },
         {{Severity::Error, G2 + ", order 2",
           "It drops off flight group 3, which the mission does not have", OrderSpot(1)}}},
    });
}

TEST(OrderCheck, TargetPairsThatMatchNothing) {
    CheckCases({
        {"target 1 AND a None target 2",
         [](MissionDocument& d) { Group(d, 1).orders[0].ignore12 = AND; },
         {{Severity::Warning, G2 + ", order 1",
           "Targets 1 and 2 match nothing: target 2 is " + Quoted(DependTypeList, 0) +
               ", which matches no craft, and the two are joined by AND.",
           OrderSpot(0)}}},
        {"a None target 3 AND target 4",
         [](MissionDocument& d) {
             // Target 4 gets a valid flight group, so the None in target 3 alone makes the pair
             // fail.
             Group(d, 1).orders[0].target4DependType = FLIGHT_GROUP;
             Group(d, 1).orders[0].target4 = 0;
         },
         {{Severity::Warning, G2 + ", order 1", "Targets 3 and 4 match nothing: target 3 is ",
           OrderSpot(0)}}},
    });
}

// The AI flies orders 1 to 3 in turn up to an empty one, and order 4 only by the skip pair; the
// game reads nothing more of an order it never flies.
TEST(OrderCheck, OrdersNeverFlown) {
    CheckCases({
        {"order 3 after an empty order 2",
         [](MissionDocument& d) {
             Group(d, 1).orders[2] = Group(d, 1).orders[0];
             // 50 is past the throttle limit of 11, yet only the warning is expected, because this
             // order is never flown.
             Group(d, 1).orders[2].throttle = 50;
         },
         {{Severity::Warning, G2 + ", order 3",
           "It is never flown: order 2 is " + Quoted(OrderList, 0) +
               " (0), which ends the orders there.",
           OrderSpot(2)}}},
        {"order 4 without a skip-to-order-4 pair",
         [](MissionDocument& d) {
             Group(d, 1).orders[3] = Group(d, 1).orders[0];
             // In a flown order this AND would bring the target pair warning of the test above.
             Group(d, 1).orders[3].ignore12 = AND;
         },
         {{Severity::Warning, G2 + ", order 4",
           "It is never flown: the game reaches order 4 only by the skip-to-order-4 conditions, "
           "which are not set.",
           OrderSpot(3)}}},
        {"order 4 after a skip-to-order-4 pair that is never met",
         [](MissionDocument& d) {
             Group(d, 1).orders[3] = Group(d, 1).orders[0];
             // The pair is now set, but to a condition that cannot come true, so the message ends
             // differently.
             GroupByte(d, 1, SKIP_TO_ORDER_4) = NONE;
         },
         {{Severity::Warning, G2 + ", order 4", "which can never be met.", OrderSpot(3)}}},
    });
}

} // namespace
} // namespace sortiecraft::check_test
