#pragma once

#include "model/flight_group.hpp"
#include "support/mission_bytes.hpp"

#include <cstdint>
#include <string_view>

// Values the fixture missions use, by the row numbers of the game's lists, and small helpers that
// fill a flight group the way a designer's choices would.
namespace sortiecraft::fixture {

inline constexpr std::uint8_t SHIP_X_WING = 1;
inline constexpr std::uint8_t SHIP_Y_WING = 2;
inline constexpr std::uint8_t SHIP_A_WING = 3;
inline constexpr std::uint8_t SHIP_TIE_FIGHTER = 5;
inline constexpr std::uint8_t SHIP_CONTAINER_TRANSPORT = 35;
inline constexpr std::uint8_t SHIP_STAR_DESTROYER = 53;

inline constexpr std::uint8_t IFF_REBEL = 0;
inline constexpr std::uint8_t IFF_IMPERIAL = 1;

inline constexpr std::uint8_t TRIGGER_ALWAYS = 0;
inline constexpr std::uint8_t TRIGGER_CREATED = 1;
inline constexpr std::uint8_t TRIGGER_DESTROYED = 2;
inline constexpr std::uint8_t TRIGGER_ATTACKED = 3;
inline constexpr std::uint8_t TRIGGER_DISABLED = 8;

inline constexpr std::uint8_t DEPEND_FLIGHT_GROUP = 1;
inline constexpr std::uint8_t DEPEND_SHIP_TYPE = 2;

inline constexpr std::uint8_t AMOUNT_ALL = 0;
inline constexpr std::uint8_t AMOUNT_HALF = 2;
inline constexpr std::uint8_t AMOUNT_AT_LEAST_ONE = 4;

inline constexpr std::uint8_t GOAL_ARRIVE = 1;
inline constexpr std::uint8_t GOAL_DESTROY = 2;
inline constexpr std::uint8_t GOAL_DISABLE = 8;

inline constexpr std::uint8_t ORDER_FLY_HOME = 1;
inline constexpr std::uint8_t ORDER_HOLD_STATION = 6;
inline constexpr std::uint8_t ORDER_ATTACK = 7;
inline constexpr std::uint8_t ORDER_ESCORT = 10;
inline constexpr std::uint8_t ORDER_DISABLE = 11;

inline constexpr int WAYPOINT_START = 0;
inline constexpr int WAYPOINT_FIRST = 4;
inline constexpr int WAYPOINT_HYPERSPACE = 13;
inline constexpr int WAYPOINT_TEAM_BRIEFING = 14;

// A flight group with the game's defaults, then the designer's name, craft and side.
FlightGroup Craft(std::string_view name, std::uint8_t shipType, std::uint8_t ships,
                  std::uint8_t team, std::uint8_t iff);

// An order aimed at one flight group (or at none, for target 0 of an order that needs none).
FlightOrder Order(std::uint8_t order, std::uint8_t throttle, std::uint8_t targetFlightGroup);

// A "must" goal of team 1, its bonus in the game's units of 250 points.
FlightGoal Goal(std::uint8_t amount, std::uint8_t goal, std::int8_t bonusUnits);

// Places and enables waypoint k, in the file's units.
void Waypoint(FlightGroup& group, int k, std::int16_t x, std::int16_t y, std::int16_t z);

} // namespace sortiecraft::fixture
