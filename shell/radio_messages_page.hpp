#pragma once

#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"
#include "shell/editor_windows.hpp"

namespace sortiecraft::shell {

// The Radio Messages page: the list of radio messages with Add, Edit and Delete.
class RadioMessagesPage : public platform::WindowListener {
  public:
    RadioMessagesPage(platform::Window& page, platform::Desktop& desktop, MissionDocument& document,
                      EditorWindows& editors);

    void onClicked(int controlId) override;

  private:
    platform::Window& page_;
    platform::Desktop& desktop_;
    MissionDocument& document_;
    EditorWindows& editors_;
};

} // namespace sortiecraft::shell
