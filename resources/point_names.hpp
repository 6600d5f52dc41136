#pragma once

#include "resources/ids.hpp"

#include <string_view>

namespace sortiecraft::resources {

// Each of a flight group's 22 points by name, with the mnemonic that reaches its row on the
// Waypoints page: the starts, the waypoints, the rendezvous, hyperspace, then the eight
// briefings' places.
inline constexpr std::string_view POINT_NAMES[WAYPOINT_ROW_COUNT] = {
    "&Initial Start",    "A&lternative Start 1", "Alternative &Start 2", "Alter&native Start 3",
    "Waypoint &1",       "Waypoint &2",          "Waypoint &3",          "Waypoint &4",
    "Waypoint &5",       "Waypoint &6",          "Waypoint &7",          "Waypoint &8",
    "Ren&dezvous",       "&Hyperspace",          "&Team #1 Briefing",    "T&eam #2 Briefing",
    "Te&am #3 Briefing", "Tea&m #4 Briefing",    "Team #5 &Briefing",    "Team #6 B&riefing",
    "Team #7 Brie&fing", "Team #8 Briefin&g",
};

} // namespace sortiecraft::resources
