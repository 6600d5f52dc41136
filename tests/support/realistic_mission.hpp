#pragma once

#include "support/mission_bytes.hpp"

#include <string_view>

namespace sortiecraft::fixture {

inline constexpr std::string_view REALISTIC_DESCRIPTION =
    "Operation Kessel Run. A Rebel convoy of medical containers must reach its hyperspace point "
    "while the Star Destroyer Tyrant hunts it. Red group flies escort; Gold group will try to "
    "disable the Tyrant before its fighters reach the convoy.";

// A mission as a designer would build it for the game: five flight groups on two teams with
// names, orders, goals, arrival rules and waypoints; four radio messages; game header settings;
// named teams; eight briefings whose texts differ in number and length; goal strings for every
// flight group and for both teams; and a description.
MissionContent RealisticMission();

Bytes RealisticMissionBytes();

inline constexpr std::string_view EXPANSION_SUCCESS = "The convoy made the jump. Well flown.";
inline constexpr std::string_view EXPANSION_FAILURE = "The Tyrant took the convoy.";

// The same mission made for the expansion: tag 14, and the two debriefings and the description
// in fields of 4096 bytes.
MissionContent ExpansionMission();

} // namespace sortiecraft::fixture
