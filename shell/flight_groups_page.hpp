#pragma once

#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"
#include "shell/editor_windows.hpp"

namespace sortiecraft::shell {

// The Flightgroups page: the list of flight groups with Add, Edit and Delete.
class FlightGroupsPage : public platform::WindowListener {
  public:
    FlightGroupsPage(platform::Window& page, platform::Desktop& desktop, MissionDocument& document,
                     EditorWindows& editors);

    void onClicked(int controlId) override;
    void onDoubleClicked(int controlId) override;

  private:
    int selectedRow() const;

    platform::Window& page_;
    platform::Desktop& desktop_;
    MissionDocument& document_;
    EditorWindows& editors_;
};

} // namespace sortiecraft::shell
