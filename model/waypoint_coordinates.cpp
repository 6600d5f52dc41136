#include "model/waypoint_coordinates.hpp"

#include "common/lenient_number.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace sortiecraft {

double WaypointScale(int waypoint) {
    return waypoint >= FIRST_BRIEFING_WAYPOINT ? BRIEFING_SCALE : MAP_SCALE;
}

std::string FormatCoordinate(std::int16_t stored, Axis axis, double scale) {
    // The integer is negated before dividing so that a stored 0 shows as 0.00, not -0.00.
    const int value = axis == Axis::Y ? -static_cast<int>(stored) : stored;
    char text[32];
    // Formatting ignores the locale: the parser reads a decimal point, so it must be written.
    const auto result =
        std::to_chars(text, text + sizeof text, value / scale, std::chars_format::fixed, 2);
    return std::string(text, result.ptr);
}

std::int16_t ParseCoordinate(std::string_view text, Axis axis, double scale) {
    const double units = ParseLenientDecimal(text) * (axis == Axis::Y ? -scale : scale);
    // A point beyond the field's range goes as far as the field reaches in the direction typed,
    // never wrapping round to the other side of the map.
    return static_cast<std::int16_t>(
        std::clamp(std::trunc(units), double{INT16_MIN}, double{INT16_MAX}));
}

} // namespace sortiecraft
