#pragma once

#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"
#include "shell/document_changed.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sortiecraft::shell {

// The Description page. Its text reaches the document through Update, or through takeText
// before a save or anything that replaces the mission, and the file through a save.
class DescriptionPage : public platform::WindowListener {
  public:
    // edited is told whenever the text may have come to differ from the description shown, or
    // ceased to: the user changed it, or the page showed the description afresh.
    DescriptionPage(platform::Window& page, platform::Desktop& desktop, MissionDocument& document,
                    DocumentChanged changed, std::function<void()> edited);

    // Puts the document's description into the edit, as Open, New, Undo and Redo do.
    void showDescription();

    // Takes the text into the document as Update does, when the user changed it since it was
    // shown, as one step. A text the description cannot hold is refused with a message saying
    // what would be left out, and stays in the edit: then false.
    bool takeText();
    // The step takeText would make of the text, while the user has changed it.
    std::optional<std::string_view> heldStep() const;

    void onClicked(int controlId) override;
    void onEdited(int controlId) override;

  private:
    platform::Window& page_;
    platform::Desktop& desktop_;
    MissionDocument& document_;
    DocumentChanged changed_;
    std::function<void()> edited_;
    // What the edit held when the page last showed or took the description: an edit the user
    // did not touch writes nothing, even where the control reads back other bytes than it was
    // given (a lone line feed comes back as CR LF).
    std::string shown_;
};

} // namespace sortiecraft::shell
