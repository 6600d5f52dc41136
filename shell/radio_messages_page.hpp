#pragma once

#include "editors/radio_message_editor.hpp"
#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"

namespace sortiecraft::shell {

// The Radio Messages page: the list of radio messages with Add, Edit and Delete.
class RadioMessagesPage : public platform::WindowListener {
  public:
    RadioMessagesPage(platform::Window& page, platform::Desktop& desktop, MissionDocument& document,
                      editors::RadioMessageEditor& editor);

    void onClicked(int controlId) override;

  private:
    platform::Window& page_;
    platform::Desktop& desktop_;
    MissionDocument& document_;
    editors::RadioMessageEditor& editor_;
};

} // namespace sortiecraft::shell
