#pragma once

#include "model/flight_group_points.hpp"
#include "platform/canvas.hpp"

#include <span>
#include <string>

namespace sortiecraft::shell {

// The plane the map looks at: from above (X-Y), from the front (X-Z) or from the side (Y-Z).
enum class MapPlane { Above, Front, Side };

// A place on the plane in stored units: across to the right and up the canvas. The game's Y
// points the other way from the Y it shows, so "up" from above is the shown Y, the stored one
// negated, as on the Waypoints page.
struct PlanePoint {
    double across = 0;
    double up = 0;
};

PlanePoint OnPlane(MapPlane plane, StoredPoint point);
// The stored point at a place of the plane, the axis the plane does not show kept from keep;
// each coordinate rounded to the nearest unit and held to what the file can store.
StoredPoint FromPlane(MapPlane plane, PlanePoint onPlane, StoredPoint keep);

// Where the map looks and how near: the plane, the place at the canvas's centre, and the zoom in
// pixels to the kilometre, held between MIN_ZOOM and MAX_ZOOM.
class MapView {
  public:
    static constexpr double MIN_ZOOM = 0.5;
    static constexpr double MAX_ZOOM = 800;
    // Each step of the wheel or of Zoom In and Zoom Out.
    static constexpr double ZOOM_STEP = 1.25;

    MapPlane plane() const { return plane_; }
    void setPlane(MapPlane plane) { plane_ = plane; }
    double zoom() const { return zoom_; }
    PlanePoint centre() const { return centre_; }
    void setSize(int width, int height);
    // Puts the place at the canvas's centre at the zoom, held to its limits.
    void lookAt(PlanePoint centre, double zoom);
    int width() const { return width_; }
    int height() const { return height_; }

    platform::CanvasPoint toCanvas(PlanePoint onPlane) const;
    platform::CanvasPoint toCanvas(StoredPoint point) const {
        return toCanvas(OnPlane(plane_, point));
    }
    PlanePoint toPlane(platform::CanvasPoint at) const;

    // Zooms by steps of ZOOM_STEP (in when positive), keeping the place under the given canvas
    // point where it is.
    void zoomBy(int steps, platform::CanvasPoint keep);
    void zoomBy(int steps) { zoomBy(steps, {width_ / 2, height_ / 2}); }
    // Moves what is shown by the given pixels, as dragging the background does.
    void panBy(int dx, int dy);
    // Shows every point with a margin around them, as near as the zoom allows; none shows the
    // plane's origin at the zoom of a 10 km wide canvas.
    void fit(std::span<const StoredPoint> points);

    // The distance between grid lines in stored units: the least of a fixed series of round
    // kilometre figures that leaves at least MIN_GRID_PIXELS between lines.
    static constexpr int MIN_GRID_PIXELS = 40;
    int gridStep() const;

  private:
    MapPlane plane_ = MapPlane::Above;
    PlanePoint centre_;
    double zoom_ = 64;
    int width_ = 1;
    int height_ = 1;
};

// "0.5 km", "1 km", "20 km": a length of stored units, as the scale shows it.
std::string KilometreText(int units);

} // namespace sortiecraft::shell
