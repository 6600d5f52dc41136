#pragma once

#include "model/mission_document.hpp"
#include "platform/canvas.hpp"
#include "shell/map_scene.hpp"
#include "shell/map_view.hpp"

#include <functional>
#include <string_view>

namespace sortiecraft::shell {

inline constexpr std::string_view MOVE_POINT_STEP = "Move Point";

// What the map tells the window it lies in.
struct MapPanelEvents {
    // The user selected another group or point, or none.
    std::function<void()> selectionChanged;
    // Before the map changes the mission; a false answer leaves the mission alone.
    std::function<bool()> mayChange;
    // After the map changed the mission: the change is one step of undo under this name.
    std::function<void(std::string_view step)> changed;
    // The user opened a flight group by double-clicking one of its points.
    std::function<void(int flightGroup)> opened;
};

// The map on its canvas: it draws the mission and turns what the mouse and keys do into
// selections, moves of the view and moves of points. Dragging a point moves it under the
// pointer, one step for the whole drag; dragging elsewhere moves the view. The wheel, Plus and
// Minus zoom; the arrow keys nudge the selected point by one grid step, or move the view when no
// point is selected.
class MapPanel : public platform::CanvasClient {
  public:
    MapPanel(platform::Canvas& canvas, MissionDocument& document, MapPanelEvents events);
    ~MapPanel() override;
    MapPanel(const MapPanel&) = delete;
    MapPanel& operator=(const MapPanel&) = delete;

    void paint(platform::Painter& painter, int width, int height) override;
    void onMouse(const platform::CanvasMouse& mouse) override;
    void onKey(platform::CanvasKey key) override;

    const MapView& view() const { return view_; }
    MapSpot selected() const { return selected_; }
    // From the program: raises nothing.
    void select(MapSpot spot);
    void setPlane(MapPlane plane);
    void zoomBy(int steps);
    void fitAll();
    // The mission changed under the map: it draws it afresh, and forgets a selection the mission
    // no longer has.
    void missionChanged();
    // Another mission: nothing selected, and the next paint fits the view to it.
    void missionReplaced();

  private:
    enum class Drag { None, View, Point };

    void userSelected(MapSpot spot);
    FlightGroup& selectedGroup();
    void setSelectedPoint(StoredPoint to);
    void nudge(int across, int up);

    platform::Canvas& canvas_;
    MissionDocument& document_;
    MapPanelEvents events_;
    MapView view_;
    MapSpot selected_;
    bool fitted_ = false;

    Drag drag_ = Drag::None;
    platform::CanvasPoint pressedAt_;
    platform::CanvasPoint lastAt_;
    // Where the dragged point was, and whether the drag has begun moving it.
    StoredPoint dragOrigin_;
    bool pointMoved_ = false;
};

} // namespace sortiecraft::shell
