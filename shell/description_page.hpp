#pragma once

#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"
#include "shell/document_changed.hpp"

#include <string>

namespace sortiecraft::shell {

// The Description page. Its text reaches the document through Update, or through takeText
// before a save or anything that replaces the mission, and the file through a save.
class DescriptionPage : public platform::WindowListener {
  public:
    DescriptionPage(platform::Window& page, platform::Desktop& desktop, MissionDocument& document,
                    DocumentChanged changed);

    // Puts the document's description into the edit, as Open, New, Undo and Redo do.
    void showDescription();

    // Takes the text into the document as Update does, when the user changed it since it was
    // shown, as one step. A text the description cannot hold is refused with a message saying
    // what would be left out, and stays in the edit: then false.
    bool takeText();

    void onClicked(int controlId) override;

  private:
    platform::Window& page_;
    platform::Desktop& desktop_;
    MissionDocument& document_;
    DocumentChanged changed_;
    // What the edit held when the page last showed or took the description: an edit the user
    // did not touch writes nothing, even where the control reads back other bytes than it was
    // given (a lone line feed comes back as CR LF).
    std::string shown_;
};

} // namespace sortiecraft::shell
