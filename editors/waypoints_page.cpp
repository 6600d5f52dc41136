/*
 * Builds the bindings that tie each waypoint row's check box and coordinate edits to the elements
 * of the same index.
 */
#include "editors/flight_group_pages.hpp"
#include "resources/ids.hpp"

#include <string>

namespace sortiecraft::editors {

std::vector<Binding> WaypointsPageBindings() {
    using namespace resources;
    std::vector<Binding> bindings;
    for (int k = 0; k < WAYPOINT_ROW_COUNT; ++k) {
        const WaypointRowIds& row = WAYPOINT_ROWS[k];
        // The scale is looked up once per row, because the row's X, Y and Z edits must all share
        // it.
        const double scale = WaypointScale(k);
        bindings.push_back(
            CheckBox(row.enabled, ElementName("waypointEnabled", k), CheckRule::NonZero));
        bindings.push_back(CoordinateEdit(row.x, ElementName("waypointX", k), Axis::X, scale));
        bindings.push_back(CoordinateEdit(row.y, ElementName("waypointY", k), Axis::Y, scale));
        bindings.push_back(CoordinateEdit(row.z, ElementName("waypointZ", k), Axis::Z, scale));
    }
    return bindings;
}

} // namespace sortiecraft::editors
