/*
 * Runs the map's window: it links the view, group and point boxes, the buttons and the position
 * text to the MapPanel on the canvas. The panel owns the selection; this class reads it back in
 * showSelection(), which brings the controls into line after a change from either side. Row
 * numbers in the boxes serve directly as group and point numbers, so the rows must keep the
 * document's order. A point is selected only together with a group, and the code that indexes the
 * groups relies on that.
 */
#include "shell/map_window.hpp"

#include "lists/target_rows.hpp"
#include "model/waypoint_coordinates.hpp"
#include "platform/mnemonics.hpp"
#include "platform/row_operations.hpp"
#include "resources/ids.hpp"
#include "resources/point_names.hpp"
#include "resources/templates.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace sortiecraft::shell {

using namespace resources;

namespace {

// The views in the order of their rows.
constexpr std::string_view VIEW_ROWS[] = {"From above (X-Y)", "From the front (X-Z)",
                                          "From the side (Y-Z)"};
// Matched by position with VIEW_ROWS; the two must keep the same order and length.
constexpr MapPlane VIEW_PLANES[] = {MapPlane::Above, MapPlane::Front, MapPlane::Side};

constexpr std::string_view ENABLE_POINT_STEP = "Enable Point";
constexpr std::string_view DISABLE_POINT_STEP = "Disable Point";

// "X 1.25  Y -3.00  Z 0.00", in kilometres as the Waypoints page shows them.
std::string PositionText(StoredPoint point) {
    return "X " + FormatCoordinate(point.x, Axis::X, MAP_SCALE) + "  Y " +
           FormatCoordinate(point.y, Axis::Y, MAP_SCALE) + "  Z " +
           FormatCoordinate(point.z, Axis::Z, MAP_SCALE);
}

} // namespace

MapWindow::MapWindow(platform::Desktop& desktop, MissionDocument& document, MapPanelEvents events)
    : document_(document), events_(std::move(events)),
      window_(desktop.createWindow(WindowTemplateById(MAP_WINDOW), nullptr, NO_ID)) {
    MapPanelEvents panelEvents = events_;
    // Replaces the caller's selectionChanged in the panel's copy only; the other callbacks pass
    // through. The lambda holds this, so the window object must stay at one address while the
    // panel lives.
    panelEvents.selectionChanged = [this] { showSelection(); };
    panel_ = std::make_unique<MapPanel>(window_->canvas(IDC_MAP_CANVAS), document_, panelEvents);
    platform::ReplaceRows(window_->comboBox(IDC_MAP_VIEW), VIEW_ROWS);
    // Row 0 is the view from above, the plane a new MapView starts with.
    window_->comboBox(IDC_MAP_VIEW).setSelection(0);
    std::vector<std::string> points;
    for (int point = 0; point < FLIGHT_POINT_COUNT; ++point) {
        // One row for each point number, disabled points included, so a disabled point can be
        // selected here and enabled.
        points.push_back(platform::WithoutMnemonics(POINT_NAMES[static_cast<std::size_t>(point)]));
    }
    platform::ReplaceRows(window_->comboBox(IDC_MAP_POINT), points);
    window_->setListener(this);
}

MapWindow::~MapWindow() = default;

void MapWindow::open(int flightGroup) {
    // A number past the last group selects none; no point is selected in either case.
    panel_->select({flightGroup < document_.flightGroupCount ? flightGroup : -1, -1});
    missionChanged();
    window_->show();
    window_->setFocus(IDC_MAP_CANVAS);
}

void MapWindow::missionChanged() {
    // Comes first, as it drops a selection past the end before showSelection() uses it to index
    // the groups. The rows are also replaced before a row is selected in them.
    panel_->missionChanged();
    platform::ReplaceRows(window_->comboBox(IDC_MAP_GROUP), FlightGroupNameRows(document_));
    showSelection();
}

void MapWindow::missionReplaced() {
    // Clears the selection first, so that an old group number is not carried into the new mission.
    panel_->missionReplaced();
    missionChanged();
}

// Keeps the selection on the same group when groups change places: if group 2 goes to slot 0, its
// selected point stays selected there. A negative slot means the group is gone and clears both
// numbers. The boxes are not refreshed here.
void MapWindow::flightGroupsMoved(const std::function<int(int)>& newSlot) {
    const MapSpot selected = panel_->selected();
    if (selected.flightGroup >= 0) {
        const int slot = newSlot(selected.flightGroup);
        panel_->select({slot, slot >= 0 ? selected.point : -1});
    }
}

void MapWindow::onClicked(int controlId) {
    switch (controlId) {
    case IDC_MAP_ZOOM_IN:
        panel_->zoomBy(1);
        break;
    case IDC_MAP_ZOOM_OUT:
        panel_->zoomBy(-1);
        break;
    case IDC_MAP_FIT:
        panel_->fitAll();
        break;
    case IDC_MAP_CLOSE:
        window_->hide();
        break;
    case IDC_MAP_POINT_ENABLED: {
        const MapSpot spot = panel_->selected();
        // Read before showSelection() below sets the box from the document again.
        const bool enable = window_->button(IDC_MAP_POINT_ENABLED).isChecked();
        if (spot.point >= 0 && events_.mayChange()) {
            SetPointEnabled(document_.flightGroups[static_cast<std::size_t>(spot.flightGroup)],
                            spot.point, enable);
            events_.changed(enable ? ENABLE_POINT_STEP : DISABLE_POINT_STEP);
        }
        // Runs after a refusal too, which puts the tick back to what the document holds.
        showSelection();
        break;
    }
    default:
        break;
    }
}

void MapWindow::onSelectionChanged(int controlId) {
    const int row = window_->comboBox(controlId).selection();
    switch (controlId) {
    case IDC_MAP_VIEW:
        // No row gives -1, which must not index VIEW_PLANES.
        if (row >= 0) {
            panel_->setPlane(VIEW_PLANES[static_cast<std::size_t>(row)]);
        }
        break;
    case IDC_MAP_GROUP:
        // Changing the group drops the point, since the old number would mean a point of another
        // group.
        panel_->select({row, -1});
        showSelection();
        break;
    case IDC_MAP_POINT:
        // Without a group the chosen row is not taken over, and showSelection() sets the box back.
        if (panel_->selected().flightGroup >= 0) {
            panel_->select({panel_->selected().flightGroup, row});
        }
        showSelection();
        break;
    default:
        break;
    }
}

void MapWindow::onCloseRequested() {
    // Hides and does not destroy, so the panel keeps its plane and zoom for the next open().
    window_->hide();
}

void MapWindow::showSelection() {
    const MapSpot spot = panel_->selected();
    window_->comboBox(IDC_MAP_GROUP).setSelection(spot.flightGroup);
    window_->comboBox(IDC_MAP_POINT).setSelection(spot.point);
    window_->setEnabled(IDC_MAP_POINT, spot.flightGroup >= 0);
    const bool pointSelected = spot.point >= 0;
    window_->setEnabled(IDC_MAP_POINT_ENABLED, pointSelected);
    const FlightGroup* group =
        spot.flightGroup >= 0 ? &document_.flightGroups[static_cast<std::size_t>(spot.flightGroup)]
                              : nullptr;
    // The group pointer is null when no group is selected; pointSelected is tested first so that
    // it is not followed then.
    const bool enabled = pointSelected && IsPointEnabled(*group, spot.point);
    window_->button(IDC_MAP_POINT_ENABLED).setChecked(enabled);
    // A disabled point shows no position, although it stays selected and its box can be ticked.
    window_->staticText(IDC_MAP_POSITION)
        .setText(enabled ? PositionText(PointOf(*group, spot.point)) : std::string());
}

} // namespace sortiecraft::shell
