#pragma once

#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"
#include "shell/document_changed.hpp"
#include "shell/editor_windows.hpp"

#include <functional>

namespace sortiecraft::shell {

// The Radio Messages page: the list of radio messages with Add, Edit and Delete, and the Edit
// menu's Move Up and Move Down of the selected one. Nothing in a mission refers to a message by
// its position, so a delete needs no question.
class RadioMessagesPage : public platform::WindowListener {
  public:
    RadioMessagesPage(platform::Window& page, platform::Desktop& desktop, MissionDocument& document,
                      EditorWindows& editors, DocumentChanged changed);

    void onClicked(int controlId) override;
    // A double-click or Enter on a row does what Edit does, the Delete key what Delete does.
    void onDoubleClicked(int controlId) override;
    void onDeletePressed(int controlId) override;

    // Moves the selected message one row up (-1) or down (1); the selection follows it.
    void moveSelected(int delta);

  private:
    // Runs a change that moves messages, newSlot saying where each went, with the editor kept on
    // its message, and shows the list afresh with row selected, or the last row when the change
    // left fewer: after a delete, the row that took the deleted one's place.
    void changeRecords(const std::function<void()>& change, const std::function<int(int)>& newSlot,
                       int row, std::string_view step, StepShown shown);

    platform::Window& page_;
    platform::Desktop& desktop_;
    MissionDocument& document_;
    EditorWindows& editors_;
    DocumentChanged changed_;
};

} // namespace sortiecraft::shell
