#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sortiecraft {

// Waypoints are stored in fixed units and shown as decimal numbers of map units. Briefing
// positions use a finer scale than the map.
inline constexpr double MAP_SCALE = 160.0;
inline constexpr double BRIEFING_SCALE = 102.4;
inline constexpr int FIRST_BRIEFING_WAYPOINT = 14;

enum class Axis { X, Y, Z };

double WaypointScale(int waypoint);

// The shown text of a stored coordinate, with two decimals. The screen's Y points the other way.
std::string FormatCoordinate(std::int16_t stored, Axis axis, double scale);

// The stored value of a typed coordinate: the typed number times the scale, truncated toward
// zero, held to the range of an int16. Text that is no number stores 0.
std::int16_t ParseCoordinate(std::string_view text, Axis axis, double scale);

} // namespace sortiecraft
