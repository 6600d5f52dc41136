#pragma once

#include "model/flight_group.hpp"

#include <cstddef>
#include <cstdint>

namespace sortiecraft {

// A flight group's point in the mission's own units, as the file stores it (160 to the
// kilometre): 0 the start, 1-3 the alternate starts, 4-11 waypoints 1-8, 12 the rendezvous, 13
// hyperspace; 14-21 its places on the eight briefings' maps.
struct StoredPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t z = 0;

    friend constexpr bool operator==(StoredPoint, StoredPoint) = default;
};

// The points the game flies by: every point before the briefings'.
inline constexpr int FLIGHT_POINT_COUNT = 14;
inline constexpr int FIRST_PATH_WAYPOINT = 4;
inline constexpr int LAST_PATH_WAYPOINT = 11;

inline StoredPoint PointOf(const FlightGroup& group, int point) {
    const auto k = static_cast<std::size_t>(point);
    return {group.waypointX[k].get(), group.waypointY[k].get(), group.waypointZ[k].get()};
}

inline void SetPoint(FlightGroup& group, int point, StoredPoint value) {
    const auto k = static_cast<std::size_t>(point);
    group.waypointX[k].set(value.x);
    group.waypointY[k].set(value.y);
    group.waypointZ[k].set(value.z);
}

// Any value but 0 sets the point; enabling stores 1, as the Waypoints page's check box does.
inline bool IsPointEnabled(const FlightGroup& group, int point) {
    return group.waypointEnabled[static_cast<std::size_t>(point)].get() != 0;
}

inline void SetPointEnabled(FlightGroup& group, int point, bool enabled) {
    group.waypointEnabled[static_cast<std::size_t>(point)].set(enabled ? 1 : 0);
}

} // namespace sortiecraft
