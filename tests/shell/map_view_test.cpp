#include "shell/map_view.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

// Where the map puts a stored point on the canvas, and back.
namespace sortiecraft::shell {
namespace {

using platform::CanvasPoint;

// A 200 x 100 canvas centred on the origin at one pixel a unit.
MapView UnitView(MapPlane plane) {
    MapView view;
    view.setSize(200, 100);
    view.setPlane(plane);
    view.lookAt({0, 0}, 160);
    return view;
}

TEST(MapViewTest, EachPlaneShowsItsTwoAxesWithTheShownYUpAndComesBackToTheSamePoint) {
    const StoredPoint point = {10, 20, 30};
    const struct {
        MapPlane plane;
        PlanePoint onPlane;
    } cases[] = {
        {MapPlane::Above, {10, -20}}, // the shown Y is the stored one negated
        {MapPlane::Front, {10, 30}},
        {MapPlane::Side, {-20, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.plane));
        const PlanePoint onPlane = OnPlane(c.plane, point);
        EXPECT_EQ(onPlane.across, c.onPlane.across);
        EXPECT_EQ(onPlane.up, c.onPlane.up);
        // The axis the plane does not show is kept from the point given.
        EXPECT_EQ(FromPlane(c.plane, onPlane, point), point);

        // At two pixels a unit, every unit has a pixel of its own.
        MapView view;
        view.setSize(200, 100);
        view.setPlane(c.plane);
        view.lookAt({0, 0}, 320);
        const CanvasPoint shown = view.toCanvas(point);
        EXPECT_EQ(FromPlane(c.plane, view.toPlane(shown), point), point);
        // Up the plane is up the canvas.
        const CanvasPoint origin = view.toCanvas(StoredPoint{});
        EXPECT_EQ(shown.x > origin.x, c.onPlane.across > 0);
        EXPECT_EQ(shown.y<origin.y, c.onPlane.up> 0);
    }
}

TEST(MapViewTest, AStoredPointIsRoundedAndHeldToWhatTheFileCanStore) {
    const StoredPoint kept = {1, 2, 3};
    EXPECT_EQ(FromPlane(MapPlane::Above, {10.6, -20.4}, kept), (StoredPoint{11, 20, 3}));
    EXPECT_EQ(FromPlane(MapPlane::Above, {1e9, 1e9}, kept),
              (StoredPoint{std::numeric_limits<std::int16_t>::max(),
                           std::numeric_limits<std::int16_t>::min(), 3}));
}

TEST(MapViewTest, ZoomStaysWithinItsLimitsAndKeepsThePlaceUnderThePointer) {
    MapView view = UnitView(MapPlane::Above);
    const CanvasPoint pointer = {30, 70};
    const PlanePoint under = view.toPlane(pointer);
    view.zoomBy(3, pointer);
    EXPECT_NEAR(view.toPlane(pointer).across, under.across, 1e-9);
    EXPECT_NEAR(view.toPlane(pointer).up, under.up, 1e-9);

    view.zoomBy(1000);
    EXPECT_EQ(view.zoom(), MapView::MAX_ZOOM);
    view.zoomBy(-1000);
    EXPECT_EQ(view.zoom(), MapView::MIN_ZOOM);
    // Even at the farthest zoom the grid's lines stand apart.
    EXPECT_GE(view.gridStep() * view.zoom() / 160, MapView::MIN_GRID_PIXELS);
}

TEST(MapViewTest, FitShowsEveryPointInsideTheCanvas) {
    MapView view;
    view.setSize(400, 300);
    const std::vector<StoredPoint> points = {{-3000, 500, 0}, {2500, -4000, 0}, {100, 100, 0}};
    view.fit(points);
    for (const StoredPoint point : points) {
        const CanvasPoint shown = view.toCanvas(point);
        EXPECT_GE(shown.x, 0);
        EXPECT_LE(shown.x, 400);
        EXPECT_GE(shown.y, 0);
        EXPECT_LE(shown.y, 300);
    }
    view.fit({});
    EXPECT_EQ(view.toCanvas(StoredPoint{}), (CanvasPoint{200, 150})) << "no points: the origin";
}

TEST(MapViewTest, PanningMovesWhatIsShownWithThePointer) {
    MapView view = UnitView(MapPlane::Front);
    const CanvasPoint before = view.toCanvas(StoredPoint{40, 0, 40});
    view.panBy(15, -5);
    EXPECT_EQ(view.toCanvas(StoredPoint{40, 0, 40}), (CanvasPoint{before.x + 15, before.y - 5}));
}

TEST(MapViewTest, TheGridStepIsARoundLengthAtLeastFortyPixelsLong) {
    MapView view = UnitView(MapPlane::Above);
    // One pixel a unit: 32 units is too close, 80 (half a kilometre) is not.
    EXPECT_EQ(view.gridStep(), 80);
    const struct {
        int units;
        const char* text;
    } lengths[] = {{8, "0.05 km"}, {80, "0.5 km"}, {160, "1 km"}, {16000, "100 km"}};
    for (const auto& length : lengths) {
        EXPECT_EQ(KilometreText(length.units), length.text);
    }
}

} // namespace
} // namespace sortiecraft::shell
