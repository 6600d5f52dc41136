#pragma once

#include "editors/flight_group_editor.hpp"
#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"

namespace sortiecraft::shell {

// The Flightgroups page: the list of flight groups with Add, Edit and Delete.
class FlightGroupsPage : public platform::WindowListener {
  public:
    FlightGroupsPage(platform::Window& page, platform::Desktop& desktop, MissionDocument& document,
                     editors::FlightGroupEditor& editor);

    void onClicked(int controlId) override;
    void onDoubleClicked(int controlId) override;

  private:
    int selectedRow() const;

    platform::Window& page_;
    platform::Desktop& desktop_;
    MissionDocument& document_;
    editors::FlightGroupEditor& editor_;
};

} // namespace sortiecraft::shell
