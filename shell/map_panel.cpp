/*
 * Turns the canvas's paint, mouse and key calls into changes to a view, a selection and the
 * mission's stored points. A press decides what the drag acts on, the moves that follow apply it,
 * and the release ends it and reports a moved point. The handlers share the selection, the view
 * and the drag state. Edits first ask events_.mayChange() and afterwards report through
 * events_.changed(), once per drag or key press.
 */
#include "shell/map_panel.hpp"

#include <cstdlib>
#include <utility>

namespace sortiecraft::shell {

namespace {

using platform::CanvasKey;
using platform::CanvasMouse;
using platform::CanvasPoint;

// A press that moves less than this far is a click, not a drag.
constexpr int DRAG_THRESHOLD = 3;
// How far an arrow key moves the view.
constexpr int PAN_PIXELS = 40;

} // namespace

// The canvas and document are held by reference and must outlive the panel.
MapPanel::MapPanel(platform::Canvas& canvas, MissionDocument& document, MapPanelEvents events)
    : canvas_(canvas), document_(document), events_(std::move(events)) {
    view_.setSize(canvas_.width(), canvas_.height());
    canvas_.setClient(this);
}

MapPanel::~MapPanel() {
    // The canvas was given a pointer to this panel, so it must be cleared while both still exist.
    canvas_.setClient(nullptr);
}

void MapPanel::paint(platform::Painter& painter, int width, int height) {
    // The size is taken at each paint, and before fit(), which works the zoom out from it.
    view_.setSize(width, height);
    // The first sight shows the whole mission, once the canvas has its size.
    if (!fitted_) {
        // Set once and cleared by missionReplaced(), so later paints keep the user's own pan and
        // zoom.
        fitted_ = true;
        view_.fit(EnabledPoints(document_));
    }
    PaintMap(painter, document_, view_, selected_);
}

void MapPanel::onMouse(const CanvasMouse& mouse) {
    switch (mouse.kind) {
    case CanvasMouse::Kind::Press: {
        const MapSpot hit = PointAt(document_, view_, mouse.at, selected_.flightGroup);
        pressedAt_ = lastAt_ = mouse.at;
        pointMoved_ = false;
        if (hit.flightGroup >= 0) {
            // Must come before selectedGroup() below, which reads the selection set here.
            userSelected(hit);
            drag_ = Drag::Point;
            // Each move is worked out from this stored start and not from the last position, so
            // rounding to whole units does not add up over a drag.
            dragOrigin_ = PointOf(selectedGroup(), hit.point);
        } else {
            drag_ = Drag::View;
        }
        break;
    }
    case CanvasMouse::Kind::Move:
        if (drag_ == Drag::View) {
            view_.panBy(mouse.at.x - lastAt_.x, mouse.at.y - lastAt_.y);
            canvas_.redraw();
        } else if (drag_ == Drag::Point) {
            // Measured on each axis alone: 2 pixels across and 2 up is still a click, 3 on either
            // axis starts the move. Once pointMoved_ is set, coming back near the start does not
            // stop it.
            const bool beyondThreshold = std::abs(mouse.at.x - pressedAt_.x) >= DRAG_THRESHOLD ||
                                         std::abs(mouse.at.y - pressedAt_.y) >= DRAG_THRESHOLD;
            if (!pointMoved_ && beyondThreshold) {
                // Asked once per drag, just before the first change. A refusal ends the drag, so
                // further moves do nothing until the next press.
                if (!events_.mayChange()) {
                    drag_ = Drag::None;
                    break;
                }
                pointMoved_ = true;
            }
            if (pointMoved_) {
                // The point keeps its distance from the pointer, so that it does not jump.
                const PlanePoint origin = OnPlane(view_.plane(), dragOrigin_);
                // With the point at 100 across, the press at 110 and the pointer now at 150, the
                // point goes to 140.
                const PlanePoint pressed = view_.toPlane(pressedAt_);
                const PlanePoint now = view_.toPlane(mouse.at);
                setSelectedPoint(FromPlane(
                    view_.plane(),
                    {origin.across + now.across - pressed.across, origin.up + now.up - pressed.up},
                    dragOrigin_));
            }
        }
        lastAt_ = mouse.at;
        break;
    case CanvasMouse::Kind::Release:
        if (drag_ == Drag::Point && pointMoved_) {
            // A press and release without a move only selects, so no step is reported.
            events_.changed(MOVE_POINT_STEP);
        } else if (drag_ == Drag::View && mouse.at == pressedAt_) {
            // A click on nothing lets go of the point, keeping its group.
            userSelected({selected_.flightGroup, -1});
        }
        drag_ = Drag::None;
        break;
    case CanvasMouse::Kind::DoubleClick: {
        const MapSpot hit = PointAt(document_, view_, mouse.at, selected_.flightGroup);
        if (hit.flightGroup >= 0) {
            events_.opened(hit.flightGroup);
        }
        break;
    }
    case CanvasMouse::Kind::Wheel:
        view_.zoomBy(mouse.wheelSteps, mouse.at);
        canvas_.redraw();
        break;
    }
}

void MapPanel::onKey(CanvasKey key) {
    switch (key) {
    case CanvasKey::Plus:
        zoomBy(1);
        break;
    case CanvasKey::Minus:
        zoomBy(-1);
        break;
    case CanvasKey::Left:
        nudge(-1, 0);
        break;
    case CanvasKey::Right:
        nudge(1, 0);
        break;
    case CanvasKey::Up:
        nudge(0, 1);
        break;
    case CanvasKey::Down:
        nudge(0, -1);
        break;
    }
}

// Without an enabled selected point the view moves instead. Right gives panBy(-40, 0): the content
// slides left, so the view travels right.
void MapPanel::nudge(int across, int up) {
    const bool pointShown =
        selected_.point >= 0 && IsPointEnabled(selectedGroup(), selected_.point);
    if (!pointShown) {
        view_.panBy(-across * PAN_PIXELS, up * PAN_PIXELS);
        canvas_.redraw();
        return;
    }
    if (!events_.mayChange()) {
        return;
    }
    const StoredPoint from = PointOf(selectedGroup(), selected_.point);
    const PlanePoint onPlane = OnPlane(view_.plane(), from);
    const int step = view_.gridStep();
    // Adds a grid step to the point's place and does not snap it to a line: with a step of 160,
    // 100 becomes 260.
    setSelectedPoint(
        FromPlane(view_.plane(), {onPlane.across + across * step, onPlane.up + up * step}, from));
    events_.changed(MOVE_POINT_STEP);
}

// Needs a selected group: an index of -1 would become a huge number in the cast.
FlightGroup& MapPanel::selectedGroup() {
    return document_.flightGroups[static_cast<std::size_t>(selected_.flightGroup)];
}

void MapPanel::setSelectedPoint(StoredPoint to) {
    SetPoint(selectedGroup(), selected_.point, to);
    canvas_.redraw();
}

// For the user's own selections; the same spot again raises no event. select() sets the spot
// without telling anyone.
void MapPanel::userSelected(MapSpot spot) {
    if (spot == selected_) {
        return;
    }
    selected_ = spot;
    canvas_.redraw();
    events_.selectionChanged();
}

void MapPanel::select(MapSpot spot) {
    selected_ = spot;
    canvas_.redraw();
}

void MapPanel::setPlane(MapPlane plane) {
    view_.setPlane(plane);
    // The centre was a place on the former plane, whose axes differ, so the view is fitted anew.
    view_.fit(EnabledPoints(document_));
    canvas_.redraw();
}

void MapPanel::zoomBy(int steps) {
    view_.zoomBy(steps);
    canvas_.redraw();
}

void MapPanel::fitAll() {
    view_.fit(EnabledPoints(document_));
    canvas_.redraw();
}

void MapPanel::missionChanged() {
    // With no selection the index is -1, which never reaches the count, so it passes unchanged.
    if (selected_.flightGroup >= document_.flightGroupCount) {
        selected_ = {};
    }
    canvas_.redraw();
}

void MapPanel::missionReplaced() {
    selected_ = {};
    fitted_ = false;
    canvas_.redraw();
}

} // namespace sortiecraft::shell
