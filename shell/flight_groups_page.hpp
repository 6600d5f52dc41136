#pragma once

#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"
#include "shell/document_changed.hpp"
#include "shell/editor_windows.hpp"

#include <functional>

namespace sortiecraft::shell {

// The Flightgroups page: the list of flight groups with Add, Edit and Delete, and the Edit
// menu's Move Up and Move Down of the selected one.
class FlightGroupsPage : public platform::WindowListener {
  public:
    // Told, right after a delete or a move, where each flight group went (-1: deleted).
    using FlightGroupsMoved = std::function<void(const std::function<int(int)>& newSlot)>;

    FlightGroupsPage(platform::Window& page, platform::Desktop& desktop, MissionDocument& document,
                     EditorWindows& editors, DocumentChanged changed, FlightGroupsMoved moved);

    void onClicked(int controlId) override;
    void onDoubleClicked(int controlId) override;
    // The Delete key on the list does what Delete does.
    void onDeletePressed(int controlId) override;

    // Moves the selected flight group one row up (-1) or down (1); the selection follows it.
    void moveSelected(int delta);

  private:
    int selectedRow() const;
    void deleteSelected();
    // Runs a change that moves flight groups, newSlot saying where each went, with both editors
    // kept on their records, and shows the list afresh with row selected, or the last row when
    // the change left fewer: after a delete, the row that took the deleted one's place.
    void changeRecords(const std::function<void()>& change, const std::function<int(int)>& newSlot,
                       int row, std::string_view step, StepShown shown);

    platform::Window& page_;
    platform::Desktop& desktop_;
    MissionDocument& document_;
    EditorWindows& editors_;
    DocumentChanged changed_;
    FlightGroupsMoved moved_;
};

} // namespace sortiecraft::shell
