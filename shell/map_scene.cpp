/*
 * Draws the mission's flight groups over a grid and finds which of their points lies under the
 * pointer. Painting goes from back to front: background, grid, unselected groups, the selected
 * group, then the scale. Drawing and hit testing both place points through MapView::toCanvas and
 * both skip disabled points, so what can be picked matches what is seen. Nothing is kept between
 * calls; GroupDrawing carries state from group to group within one paint only.
 */
#include "shell/map_scene.hpp"

#include "shell/map_colours.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string_view>
#include <utility>

namespace sortiecraft::shell {

namespace {

using platform::CanvasPoint;
using platform::Colour;

using map_colours::BACKGROUND;
using map_colours::HIGHLIGHT;

constexpr Colour GRID = {38, 46, 64};
constexpr Colour AXIS = {70, 82, 108};
constexpr Colour SCALE = map_colours::LEGEND;
// IFF 0 to 5 (Rebel green, Imperial red); a value the game has no IFF for is drawn grey.
constexpr std::array<Colour, 6> IFF_COLOURS = {map_colours::GREEN,  map_colours::RED,
                                               map_colours::BLUE,   map_colours::YELLOW,
                                               map_colours::ORANGE, map_colours::PURPLE};

constexpr int POINT_RADIUS = 3;
constexpr int START_RADIUS = 4;
// Wider than the point circles, and SPOT_RING wider again, so the rings stand clear of each other
// around one point.
constexpr int SELECTED_RING = 7;
constexpr int SPOT_RING = 10;

// The field may fill its array without a terminating zero, so the length is bounded by the array's
// size. The view points into the group and must not outlive it.
std::string_view Designation(const FlightGroup& group) {
    return {group.designation, strnlen(group.designation, sizeof group.designation)};
}

// Points between the start, 0, and the first path waypoint. They are drawn hollow and stay out of
// the path.
bool IsAlternateStart(int point) {
    return point >= 1 && point < FIRST_PATH_WAYPOINT;
}

// The lines of the grid across one direction of the canvas: every multiple of the step between
// the two ends, the axis brighter.
template <class Line> void GridLines(double from, double to, int step, Line line) {
    // Takes the ends in either order and begins at the first multiple inside them: from -250 to
    // 330 with step 160 gives lines at -160, 0, 160 and 320.
    const double first = std::ceil(std::min(from, to) / step) * step;
    for (double at = first; at <= std::max(from, to); at += step) {
        // The exact comparison with 0 holds because multiples of a whole step are exact in a
        // double at these sizes.
        line(at, at == 0 ? AXIS : GRID);
    }
}

void PaintGrid(platform::Painter& painter, const MapView& view, int width, int height) {
    const int step = view.gridStep();
    const PlanePoint topLeft = view.toPlane({0, 0});
    const PlanePoint bottomRight = view.toPlane({width, height});
    GridLines(topLeft.across, bottomRight.across, step, [&](double across, Colour colour) {
        const int x = view.toCanvas(PlanePoint{across, 0}).x;
        painter.line({x, 0}, {x, height}, colour, 1);
    });
    // The up value falls as canvas y grows, so the bottom edge holds the lower end.
    GridLines(bottomRight.up, topLeft.up, step, [&](double up, Colour colour) {
        const int y = view.toCanvas(PlanePoint{0, up}).y;
        painter.line({0, y}, {width, y}, colour, 1);
    });
}

// One grid step as a bar in the bottom left corner, with its length above it.
void PaintScale(platform::Painter& painter, const MapView& view, int height) {
    constexpr int MARGIN = 12;
    constexpr int TICK = 4;
    constexpr int TEXT_HEIGHT = 16;
    const int step = view.gridStep();
    // The difference of two converted places gives the step's length in pixels, wherever the
    // view's centre lies.
    const int length = view.toCanvas(PlanePoint{static_cast<double>(step), 0}).x -
                       view.toCanvas(PlanePoint{0, 0}).x;
    const int y = height - MARGIN;
    const CanvasPoint bar[] = {
        {MARGIN, y - TICK}, {MARGIN, y}, {MARGIN + length, y}, {MARGIN + length, y - TICK}};
    painter.polyline(bar, SCALE, 1);
    painter.text({MARGIN, y - TICK - TEXT_HEIGHT}, KilometreText(step), SCALE);
}

// What drawing the groups keeps from one group to the next: room for a path, and how many names
// were put by each place, so that the names of groups that start together stand one under
// another rather than over each other.
struct GroupDrawing {
    platform::Painter& painter;
    const MapView& view;
    // Cleared and filled again for each group, so that one allocation serves the whole paint.
    std::vector<CanvasPoint> path;
    std::map<std::pair<int, int>, int> namesAt;

    CanvasPoint namePlace(CanvasPoint point) {
        constexpr int OFFSET = 8;
        constexpr int LINE_HEIGHT = 14;
        // A place not seen before starts at 0. Names at one pixel get y offsets of -8, 6 and 20 in
        // turn; points even one pixel apart count as different places.
        const int before = namesAt[{point.x, point.y}]++;
        return {point.x + OFFSET, point.y - OFFSET + before * LINE_HEIGHT};
    }
};

// Draws the path first, so that the point circles lie over its line, then the circles, rings and
// name in one pass over the points.
void PaintGroup(GroupDrawing& drawing, const FlightGroup& group, bool selected, int selectedPoint) {
    platform::Painter& painter = drawing.painter;
    const MapView& view = drawing.view;
    std::vector<CanvasPoint>& path = drawing.path;
    const Colour colour = MapColour(group);
    path.clear();
    if (IsPointEnabled(group, 0)) {
        path.push_back(view.toCanvas(PointOf(group, 0)));
    }
    for (int point = FIRST_PATH_WAYPOINT; point <= LAST_PATH_WAYPOINT; ++point) {
        // A disabled waypoint is left out, and the line runs straight from the enabled point
        // before it to the next one.
        if (IsPointEnabled(group, point)) {
            path.push_back(view.toCanvas(PointOf(group, point)));
        }
    }
    // A line needs two points; a group with only one shows just its circle.
    if (path.size() > 1) {
        painter.polyline(path, colour, selected ? 2 : 1);
    }
    // The name goes to the first enabled point, which need not be point 0. A group with no enabled
    // point shows no name.
    bool labelled = false;
    for (int point = 0; point < FLIGHT_POINT_COUNT; ++point) {
        if (!IsPointEnabled(group, point)) {
            continue;
        }
        const CanvasPoint at = view.toCanvas(PointOf(group, point));
        if (point == 0) {
            painter.circle(at, START_RADIUS, colour, true);
        } else {
            painter.circle(at, IsAlternateStart(point) ? START_RADIUS : POINT_RADIUS, colour,
                           !IsAlternateStart(point));
        }
        if (selected) {
            painter.circle(at, SELECTED_RING, HIGHLIGHT, false);
            // A selectedPoint of -1 matches no point, and a disabled selected point was already
            // skipped above, so neither gets this ring.
            if (point == selectedPoint) {
                painter.circle(at, SPOT_RING, HIGHLIGHT, false);
            }
        }
        if (!labelled) {
            painter.text(drawing.namePlace(at), Designation(group), selected ? HIGHLIGHT : colour);
            labelled = true;
        }
    }
}

} // namespace

Colour MapColour(const FlightGroup& group) {
    // The check keeps the index inside the table: 5 is the last value with its own colour, 6 and
    // above give grey.
    return group.iff < IFF_COLOURS.size() ? IFF_COLOURS[group.iff] : map_colours::GREY;
}

void PaintMap(platform::Painter& painter, const MissionDocument& document, const MapView& view,
              MapSpot selected) {
    const int width = view.width();
    const int height = view.height();
    painter.fill(BACKGROUND);
    PaintGrid(painter, view, width, height);
    GroupDrawing drawing{painter, view, {}, {}};
    drawing.path.reserve(FLIGHT_POINT_COUNT);
    for (int index = 0; index < document.flightGroupCount; ++index) {
        // Held back for the call below the loop. Its name is therefore placed last too, under the
        // names of groups that share its first point.
        if (index != selected.flightGroup) {
            PaintGroup(drawing, document.flightGroups[static_cast<std::size_t>(index)], false, -1);
        }
    }
    // Guards the index both against -1 and against a group number past the present count.
    if (selected.flightGroup >= 0 && selected.flightGroup < document.flightGroupCount) {
        PaintGroup(drawing, document.flightGroups[static_cast<std::size_t>(selected.flightGroup)],
                   true, selected.point);
    }
    PaintScale(painter, view, height);
}

MapSpot PointAt(const MissionDocument& document, const MapView& view, platform::CanvasPoint at,
                int selectedGroup) {
    // Narrows best and bestDistance over one group's points, so several calls in a row search
    // several groups. At equal distance the spot found first stays.
    const auto nearest = [&](int index, MapSpot& best, long& bestDistance) {
        const FlightGroup& group = document.flightGroups[static_cast<std::size_t>(index)];
        for (int point = 0; point < FLIGHT_POINT_COUNT; ++point) {
            if (!IsPointEnabled(group, point)) {
                continue;
            }
            const CanvasPoint shown = view.toCanvas(PointOf(group, point));
            const long dx = shown.x - at.x;
            const long dy = shown.y - at.y;
            const long distance = dx * dx + dy * dy;
            // Compares squares, which needs no root: the limit is 36, so an offset of 4 and 4
            // pixels (32) hits and one of 5 and 4 (41) misses.
            if (distance <= long{MAP_HIT_RADIUS} * MAP_HIT_RADIUS && distance < bestDistance) {
                best = {index, point};
                bestDistance = distance;
            }
        }
    };
    MapSpot best;
    long bestDistance = std::numeric_limits<long>::max();
    if (selectedGroup >= 0 && selectedGroup < document.flightGroupCount) {
        nearest(selectedGroup, best, bestDistance);
        // A hit in the selected group ends the search, even where another group's point is nearer.
        if (best.flightGroup >= 0) {
            return best;
        }
    }
    // Later groups are drawn over earlier ones, so they win a tie.
    for (int index = document.flightGroupCount - 1; index >= 0; --index) {
        nearest(index, best, bestDistance);
    }
    return best;
}

// The result is empty when no point is enabled, a case MapView::fit handles on its own.
std::vector<StoredPoint> EnabledPoints(const MissionDocument& document) {
    std::vector<StoredPoint> points;
    for (int index = 0; index < document.flightGroupCount; ++index) {
        const FlightGroup& group = document.flightGroups[static_cast<std::size_t>(index)];
        for (int point = 0; point < FLIGHT_POINT_COUNT; ++point) {
            if (IsPointEnabled(group, point)) {
                points.push_back(PointOf(group, point));
            }
        }
    }
    return points;
}

} // namespace sortiecraft::shell
