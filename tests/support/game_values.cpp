/*
 * Fills flight group, order, goal and waypoint records from a few chosen values. Fields without an
 * argument stay zero, or in a flight group as InitFlightGroup leaves them.
 */
#include "support/game_values.hpp"

namespace sortiecraft::fixture {

FlightGroup Craft(std::string_view name, std::uint8_t shipType, std::uint8_t ships,
                  std::uint8_t team, std::uint8_t iff) {
    FlightGroup group{};
    // Must come before the assignments below, which replace some of its defaults.
    InitFlightGroup(group);
    SetText(group.designation, name);
    group.shipType = shipType;
    group.shipCount = ships;
    group.team = team;
    group.iff = iff;
    return group;
}

FlightOrder Order(std::uint8_t order, std::uint8_t throttle, std::uint8_t targetFlightGroup) {
    FlightOrder result{};
    result.order = order;
    result.throttle = throttle;
    result.target1DependType = DEPEND_FLIGHT_GROUP;
    result.target1 = targetFlightGroup;
    return result;
}

FlightGoal Goal(std::uint8_t amount, std::uint8_t goal, std::int8_t bonusUnits) {
    FlightGoal result{};
    result.amount = amount;
    result.goal = goal;
    // The byte keeps the sign as two's complement: -2 is stored as 254.
    result.bonusPoints = static_cast<std::uint8_t>(bonusUnits);
    result.teams[0] = 1;
    return result;
}

void Waypoint(FlightGroup& group, int k, std::int16_t x, std::int16_t y, std::int16_t z) {
    // k is not range-checked, so it must lie within the waypoint arrays.
    const auto at = static_cast<std::size_t>(k);
    group.waypointX[at].set(x);
    group.waypointY[at].set(y);
    group.waypointZ[at].set(z);
    group.waypointEnabled[at].set(1);
}

} // namespace sortiecraft::fixture
