#pragma once

#include "model/mission_document.hpp"
#include "platform/canvas.hpp"
#include "shell/map_view.hpp"

#include <vector>

namespace sortiecraft::shell {

// A point of a flight group on the map; none is -1.
struct MapSpot {
    int flightGroup = -1;
    int point = -1;

    friend constexpr bool operator==(MapSpot, MapSpot) = default;
};

// How near the pointer must come to a point, in pixels, to take it.
inline constexpr int MAP_HIT_RADIUS = 6;

// The colour a flight group is drawn in: its IFF's.
platform::Colour MapColour(const FlightGroup& group);

// Draws the mission on the plane the view looks at: a grid with its scale, then every flight
// group's enabled points in the colour of its IFF, its path from the start through its
// waypoints, and its name by its first point. The selected group is drawn last, on top of the
// others and marked out, its selected point ringed.
void PaintMap(platform::Painter& painter, const MissionDocument& document, const MapView& view,
              MapSpot selected);

// The point under the canvas point: the selected group's first, as it is drawn on top, else the
// nearest within MAP_HIT_RADIUS; none when no point is that near.
MapSpot PointAt(const MissionDocument& document, const MapView& view, platform::CanvasPoint at,
                int selectedGroup);

// Every enabled point of the mission's flight groups, for fitting the view to them.
std::vector<StoredPoint> EnabledPoints(const MissionDocument& document);

} // namespace sortiecraft::shell
