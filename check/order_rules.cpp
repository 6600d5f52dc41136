#include "check/order_rules.hpp"

#include "check/record_bytes.hpp"
#include "model/flight_group_reference_walk.hpp"

#include <algorithm>
#include <cstring>

namespace sortiecraft::check {

namespace {

constexpr std::uint8_t HOLD_STEADY = 0;
// The game's orders are 0 to 39 and its throttles 0 to 11; it reads outside its tables for more.
constexpr int ORDER_COUNT = 40;
constexpr int THROTTLE_COUNT = 12;
using condition_nature::VARIABLE_NONE;
constexpr int LAST_ORDER = FLIGHT_ORDER_COUNT - 1;

// The orders that act on craft their targets pick: attack, attack escorts, protect, escort,
// disable, the boarding orders (12 to 17), the SS protect, attack and disable orders (24 to 27),
// the SS boarding orders (31, 32) and kamikaze (37).
bool ActsOnTargets(std::uint8_t order) {
    return (order >= 7 && order <= 17) || (order >= 24 && order <= 27) || order == 31 ||
           order == 32 || order == 37;
}

// The skip-to-order-4 pair sits after the last order, as the departure pair is laid out.
Expression SkipExpression(const FlightGroup& group) {
    const std::uint8_t* bytes = reinterpret_cast<const std::uint8_t*>(&group) + SKIP_TO_ORDER_4;
    Expression skip;
    skip.pairs = 1;
    std::memcpy(&skip.conditions[0], bytes, sizeof(TriggerCondition));
    std::memcpy(&skip.conditions[1], bytes + sizeof(TriggerCondition), sizeof(TriggerCondition));
    skip.pairJoins[0] = bytes[10];
    return skip;
}

// A target of type None matches no craft, so joined to the other of its pair by AND it leaves the
// pair matching nothing.
void CheckTargetPair(std::uint8_t firstType, std::uint8_t secondType, std::uint8_t join,
                     int firstNumber, const FlightGroupWhere& where, const RecordSpot& spot,
                     Findings& findings) {
    if ((firstType == VARIABLE_NONE) == (secondType == VARIABLE_NONE) || join == CONDITIONS_OR) {
        return;
    }
    findings.add(
        Severity::Warning, where,
        [&](Text& text) {
            text << "Targets " << firstNumber << " and " << firstNumber + 1
                 << " match nothing: target "
                 << (firstType == VARIABLE_NONE ? firstNumber : firstNumber + 1) << " is ";
            text.quoted(DependTypeList, VARIABLE_NONE, "variable type")
                << ", which matches no craft, and the two are joined by AND.";
        },
        spot);
}

void CheckOrder(const MissionDocument& document, int slot, int index, Findings& findings) {
    const FlightOrder& order = document.flightGroups[static_cast<std::size_t>(slot)].orders[index];
    const FlightGroupWhere where{document, slot, "order", index + 1};
    const RecordSpot spot = FlightGroupSpot(slot, FlightGroupPart::Orders, index);
    if (order.order >= ORDER_COUNT) {
        findings.add(
            Severity::Error, where,
            [&](Text& text) {
                text << "Order " << order.order
                     << " is not one the game has (it has 0 to 39): the game reads outside its "
                        "tables.";
            },
            spot);
    }
    // The dropped-off group is stored as its index + 1; the game writes outside its tables for
    // any other value when the carrier dies.
    if (order.order == reference_walk::ORDER_DROP_OFF &&
        (order.attempts == 0 || order.attempts > document.flightGroupCount)) {
        findings.add(
            Severity::Error, where,
            [&](Text& text) {
                if (order.attempts == 0) {
                    text << "It drops off no flight group (its second variable is 0)";
                } else {
                    text << "It drops off flight group " << order.attempts
                         << ", which the mission does not have";
                }
                text << ": the game writes outside its tables when the carrier dies.";
            },
            spot);
    }
    if (ActsOnTargets(order.order)) {
        CheckTargetPair(order.target1DependType, order.target2DependType, order.ignore12, 1, where,
                        spot, findings);
        CheckTargetPair(order.target3DependType, order.target4DependType, order.ignore34, 3, where,
                        spot, findings);
    }
}

// A mission made with throttles in percent has them in every order, so one finding for the
// group says it.
void CheckThrottles(const MissionDocument& document, int slot,
                    const bool (&flown)[FLIGHT_ORDER_COUNT], Findings& findings) {
    const FlightGroup& group = document.flightGroups[static_cast<std::size_t>(slot)];
    Numbers<FLIGHT_ORDER_COUNT> orders;
    for (int index = 0; index < FLIGHT_ORDER_COUNT; ++index) {
        if (flown[index] && group.orders[index].throttle >= THROTTLE_COUNT) {
            orders.add(index + 1);
        }
    }
    if (orders.empty()) {
        return;
    }
    const int first = orders.first() - 1;
    findings.add(
        Severity::Error,
        [&](Text& text) {
            text.flightGroup(document, slot)
                << (orders.several() ? ", orders " : ", order ") << orders;
        },
        [&](Text& text) {
            if (orders.several()) {
                text << "Their throttles are past";
            } else {
                text << "Its throttle is " << group.orders[first].throttle << ", past";
            }
            text << " the game's 0 to 11 (0 to 10 are 0% to 100%), so it reads outside its table.";
        },
        FlightGroupSpot(slot, FlightGroupPart::Orders, first));
}

struct Skip {
    bool used = false;
    Verdict verdict = Verdict::Never;
};

// The skip-to-order-4 pair's faults, and whether it ever fires: never when it is not used.
Skip CheckSkip(const MissionDocument& document, const MissionState& state, int slot,
               Findings& findings) {
    const Expression skip = SkipExpression(document.flightGroups[static_cast<std::size_t>(slot)]);
    if (!PairIsUsed(skip.conditions[0], skip.conditions[1])) {
        return {};
    }
    Reading reading;
    Read(skip, state, reading);
    const RecordSpot spot = FlightGroupSpot(slot, FlightGroupPart::Options);
    const bool atOnce = reading.whole == Verdict::Met;
    ReportConditions(skip, reading, ExpressionPlace{{"skip to order 4", ""}, {spot, spot}},
                     FlightGroupWhere{document, slot}, document, !atOnce, findings);
    if (atOnce) {
        findings.add(
            Severity::Warning, FlightGroupWhere{document, slot, "skip to order 4"},
            [](Text& text) { WriteFiresAtOnce(text, "the group goes to order 4 at once"); }, spot);
    }
    return {true, reading.whole};
}

} // namespace

void CheckOrders(const MissionDocument& document, const MissionState& state, int slot,
                 Findings& findings) {
    const FlightGroup& group = document.flightGroups[static_cast<std::size_t>(slot)];
    const Skip skip = CheckSkip(document, state, slot, findings);
    // The AI flies order 1, then orders 2 and 3 in turn, an empty order 2 ending the chain, and
    // reaches order 4 only by the skip-to-order-4 pair. The game reads no more of an order it
    // never flies.
    const auto set = [&group](int index) { return group.orders[index].order != HOLD_STEADY; };
    const bool flown[FLIGHT_ORDER_COUNT] = {true, set(1), set(1) && set(2),
                                            set(LAST_ORDER) && skip.verdict != Verdict::Never};
    for (int index = 0; index < FLIGHT_ORDER_COUNT; ++index) {
        if (flown[index]) {
            CheckOrder(document, slot, index, findings);
        }
    }
    CheckThrottles(document, slot, flown, findings);
    if (set(2) && !set(1)) {
        findings.add(
            Severity::Warning, FlightGroupWhere{document, slot, "order", 3},
            [](Text& text) {
                text << "It is never flown: order 2 is ";
                text.quoted(OrderList, HOLD_STEADY, "order")
                    << " (0), which ends the orders there.";
            },
            FlightGroupSpot(slot, FlightGroupPart::Orders, 2));
    }
    if (set(LAST_ORDER) && !flown[LAST_ORDER]) {
        findings.add(
            Severity::Warning, FlightGroupWhere{document, slot, "order", LAST_ORDER + 1},
            skip.used ? "It is never flown: the game reaches order 4 only by the skip-to-order-4 "
                        "conditions, which can never be met."
                      : "It is never flown: the game reaches order 4 only by the skip-to-order-4 "
                        "conditions, which are not set.",
            FlightGroupSpot(slot, FlightGroupPart::Orders, LAST_ORDER));
    }
    if (std::none_of(std::begin(group.orders), std::end(group.orders),
                     [](const FlightOrder& order) { return order.order != HOLD_STEADY; })) {
        findings.add(
            Severity::Note, FlightGroupWhere{document, slot},
            [](Text& text) {
                text << "It has no orders: all four are ";
                text.quoted(OrderList, HOLD_STEADY, "order") << ".";
            },
            FlightGroupSpot(slot, FlightGroupPart::Orders));
    }
}

} // namespace sortiecraft::check
