#pragma once

#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"

#include <memory>
#include <optional>

namespace sortiecraft::editors {

// The frame of the Flight Group Editor: a tab strip with one tab per page and Done. One window
// for the whole run, shown on one flight group at a time.
class FlightGroupEditor : public platform::WindowListener {
  public:
    // Builds the frame, hidden, with its tabs. flightGroupsPage is the page whose list Done
    // rebuilds, so a new designation shows at once.
    FlightGroupEditor(platform::Desktop& desktop, MissionDocument& document,
                      platform::Window& flightGroupsPage);

    platform::Window& window() { return *window_; }

    // Shows the flight group at index. The tab strip keeps its tab, so the editor opens on the
    // page it was last left on.
    void open(int index);

    // The flight group the editor shows, or none while it is hidden.
    std::optional<int> openRecord() const { return record_; }

    // The editor must never write over a flight group other than the one it opened: when the
    // mission is replaced, or its flight group deleted, it closes without storing; when an
    // earlier flight group is deleted it follows its own to the new position.
    void missionReplaced();
    void recordDeleted(int index);

    void onClicked(int controlId) override;
    void onCloseRequested() override;

  private:
    void finish();
    void close();

    MissionDocument& document_;
    platform::Window& flightGroupsPage_;
    std::optional<int> record_;
    std::unique_ptr<platform::Window> window_;
};

} // namespace sortiecraft::editors
