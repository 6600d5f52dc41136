/*
 * Converts between stored points, places on the viewed plane and canvas pixels, and keeps the
 * centre and zoom that link them. A stored point goes through OnPlane and then toCanvas; a pointer
 * position comes back through toPlane and then FromPlane. The zoom is in pixels to the kilometre,
 * so dividing it by MAP_SCALE gives pixels to the stored unit. Each change of zoom here is clamped
 * above zero, which the divisions by it rely on.
 */
#include "shell/map_view.hpp"

#include "model/waypoint_coordinates.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace sortiecraft::shell {

namespace {

// The grid's steps in stored units: 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50 and 100 km.
constexpr int GRID_STEPS[] = {8, 16, 32, 80, 160, 320, 800, 1600, 3200, 8000, 16000};

std::int16_t StoredUnit(double value) {
    constexpr double LOWEST = std::numeric_limits<std::int16_t>::min();
    constexpr double HIGHEST = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(std::round(value), LOWEST, HIGHEST));
}

int Pixel(double value) {
    // Far off the canvas a point is drawn at the edge of what a backend can take.
    constexpr double LIMIT = 1 << 20;
    return static_cast<int>(std::lround(std::clamp(value, -LIMIT, LIMIT)));
}

} // namespace

// Stored Y is negated on both planes that show it, and FromPlane negates it back.
PlanePoint OnPlane(MapPlane plane, StoredPoint point) {
    const double x = point.x;
    const double y = point.y;
    const double z = point.z;
    switch (plane) {
    case MapPlane::Above:
        return {x, -y};
    case MapPlane::Front:
        return {x, z};
    case MapPlane::Side:
        return {-y, z};
    }
    return {};
}

// For Above, (100, 200, 30) lies at (100, -200); moved 50 across, it comes back as (150, 200, 30),
// with z taken from keep.
StoredPoint FromPlane(MapPlane plane, PlanePoint onPlane, StoredPoint keep) {
    switch (plane) {
    case MapPlane::Above:
        return {StoredUnit(onPlane.across), StoredUnit(-onPlane.up), keep.z};
    case MapPlane::Front:
        return {StoredUnit(onPlane.across), keep.y, StoredUnit(onPlane.up)};
    case MapPlane::Side:
        return {keep.x, StoredUnit(-onPlane.across), StoredUnit(onPlane.up)};
    }
    return keep;
}

void MapView::setSize(int width, int height) {
    // At least one pixel each way, so that a canvas without a size yet still gives a positive zoom
    // in fit().
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

void MapView::lookAt(PlanePoint centre, double zoom) {
    centre_ = centre;
    zoom_ = std::clamp(zoom, MIN_ZOOM, MAX_ZOOM);
}

// At zoom 64 on a canvas 800 wide, centred on 0, 320 units across is 2 km or 128 pixels, so x is
// 528. Up is subtracted because canvas y grows downwards.
platform::CanvasPoint MapView::toCanvas(PlanePoint onPlane) const {
    const double perUnit = zoom_ / MAP_SCALE;
    return {Pixel(width_ / 2.0 + (onPlane.across - centre_.across) * perUnit),
            Pixel(height_ / 2.0 - (onPlane.up - centre_.up) * perUnit)};
}

PlanePoint MapView::toPlane(platform::CanvasPoint at) const {
    const double unitsPerPixel = MAP_SCALE / zoom_;
    return {centre_.across + (at.x - width_ / 2.0) * unitsPerPixel,
            centre_.up - (at.y - height_ / 2.0) * unitsPerPixel};
}

void MapView::zoomBy(int steps, platform::CanvasPoint keep) {
    const PlanePoint kept = toPlane(keep);
    zoom_ = std::clamp(zoom_ * std::pow(ZOOM_STEP, steps), MIN_ZOOM, MAX_ZOOM);
    // The same pixel now shows another place, and the centre moves by the difference. For a pixel
    // 100 right of the centre, going from zoom 64 to 80 turns 250 units into 200, so the centre
    // moves 50 across. At a zoom limit the difference is zero.
    const PlanePoint moved = toPlane(keep);
    centre_.across += kept.across - moved.across;
    centre_.up += kept.up - moved.up;
}

void MapView::panBy(int dx, int dy) {
    const double unitsPerPixel = MAP_SCALE / zoom_;
    centre_.across -= dx * unitsPerPixel;
    centre_.up += dy * unitsPerPixel;
}

void MapView::fit(std::span<const StoredPoint> points) {
    constexpr double MARGIN_PIXELS = 40;
    constexpr double EMPTY_WIDTH_UNITS = 10 * MAP_SCALE;
    if (points.empty()) {
        centre_ = {};
        // The width cancels down to pixels per kilometre: 800 pixels over 10 km gives 80.
        zoom_ = std::clamp(width_ * MAP_SCALE / EMPTY_WIDTH_UNITS, MIN_ZOOM, MAX_ZOOM);
        return;
    }
    PlanePoint low = OnPlane(plane_, points.front());
    PlanePoint high = low;
    for (const StoredPoint point : points) {
        const PlanePoint onPlane = OnPlane(plane_, point);
        low = {std::min(low.across, onPlane.across), std::min(low.up, onPlane.up)};
        high = {std::max(high.across, onPlane.across), std::max(high.up, onPlane.up)};
    }
    centre_ = {(low.across + high.across) / 2, (low.up + high.up) / 2};
    const double roomAcross = std::max(width_ - 2 * MARGIN_PIXELS, 1.0);
    const double roomUp = std::max(height_ - 2 * MARGIN_PIXELS, 1.0);
    // A single point, or points in a line, span zero on an axis; the floor of one unit avoids
    // dividing by zero.
    const double spanAcross = std::max(high.across - low.across, 1.0);
    const double spanUp = std::max(high.up - low.up, 1.0);
    // The tighter axis decides, so both fit. Room of 800 by 400 pixels for 1600 by 1600 units
    // gives the lesser of 0.5 and 0.25, so zoom 40.
    zoom_ = std::clamp(std::min(roomAcross / spanAcross, roomUp / spanUp) * MAP_SCALE, MIN_ZOOM,
                       MAX_ZOOM);
}

int MapView::gridStep() const {
    for (const int step : GRID_STEPS) {
        // At zoom 64 a step of 80 units is 32 pixels, too close, so 160 with 64 pixels is taken.
        if (step * zoom_ / MAP_SCALE >= MIN_GRID_PIXELS) {
            return step;
        }
    }
    return GRID_STEPS[std::size(GRID_STEPS) - 1];
}

std::string KilometreText(int units) {
    char text[32];
    std::snprintf(text, sizeof text, "%g km", units / MAP_SCALE);
    return text;
}

} // namespace sortiecraft::shell
