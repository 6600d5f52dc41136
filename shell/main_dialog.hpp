#pragma once

#include "model/mission_document.hpp"
#include "platform/window.hpp"

namespace sortiecraft::shell {

// The main dialog's tab control, which shows one of the three main pages at a time.
class MainDialog : public platform::WindowListener {
  public:
    MainDialog(platform::Window& dialog, platform::Window& flightGroupsPage,
               platform::Window& radioMessagesPage, platform::Window& descriptionPage,
               const MissionDocument& document);

    enum class Page { FlightGroups, RadioMessages, Description };
    Page shownPage() const;

    void onTabChanged(int controlId) override;

  private:
    void showMainPage();

    platform::Window& dialog_;
    platform::Window& flightGroupsPage_;
    platform::Window& radioMessagesPage_;
    platform::Window& descriptionPage_;
    const MissionDocument& document_;
};

} // namespace sortiecraft::shell
