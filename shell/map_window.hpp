#pragma once

#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"
#include "shell/map_panel.hpp"
#include "shell/mission_follower.hpp"

#include <functional>
#include <memory>

namespace sortiecraft::shell {

// The Map window: every flight group's points on one map, from above, the front or the side.
// Beside the map, the selected flight group and point can be picked from lists, the point set or
// cleared, and the view zoomed and fitted, so that everything the mouse does on the map the
// keyboard can do too. Built when first opened; afterwards only shown and hidden.
class MapWindow : public platform::WindowListener, public MissionFollower {
  public:
    // events: as the map panel's; the window adds its own selection and its changes of whether a
    // point is set.
    MapWindow(platform::Desktop& desktop, MissionDocument& document, MapPanelEvents events);
    ~MapWindow() override;
    MapWindow(const MapWindow&) = delete;
    MapWindow& operator=(const MapWindow&) = delete;

    platform::Window& window() { return *window_; }
    // Shows the map with the flight group selected, or none selected for -1.
    void open(int flightGroup);
    // The mission changed: the map and the lists show it afresh.
    void missionChanged() override;
    // Another mission was opened or started: nothing is selected, and the next sight shows the
    // whole of it.
    void missionReplaced() override;
    // A delete or a move of flight groups: the selection follows its group to newSlot of its
    // slot, and goes when the group was deleted (-1).
    void flightGroupsMoved(const std::function<int(int)>& newSlot) override;

    void onClicked(int controlId) override;
    void onSelectionChanged(int controlId) override;
    void onCloseRequested() override;

  private:
    // The lists, the check box and the position say what the map has selected.
    void showSelection();

    MissionDocument& document_;
    MapPanelEvents events_;
    std::unique_ptr<platform::Window> window_;
    std::unique_ptr<MapPanel> panel_;
};

} // namespace sortiecraft::shell
