#pragma once

#include "model/mission_document.hpp"
#include "model/undo_history.hpp"
#include "platform/window.hpp"
#include "shell/document_changed.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft::shell {

// The step that what the window logic holds unstored (an open editor's controls, the
// description being typed) would become, taken before Undo takes a step back; none while nothing
// it holds differs from the document.
using HeldStep = std::function<std::optional<std::string_view>()>;

// The document's undo steps and whether it differs from what was last opened or saved, shown in
// the main window: the Edit menu's Undo and Redo name their step, and the title carries the
// file's name with a mark while modified. What is held unstored counts as a change already: the
// title has the mark, Undo names the step it would become, and Redo has nothing to do again, as
// that step would drop the steps Redo does.
class EditHistory {
  public:
    EditHistory(platform::Window& mainWindow, const MissionDocument& document, HeldStep held);

    // Makes the change since the last step one step, shown is kept for when it is undone or
    // done again; nothing changed, no step.
    void record(std::string_view step, StepShown shown);
    // What is held unstored may have changed: shown again when the step it would become did.
    void heldChanged();
    // A mission was opened or started: no steps, unmodified.
    void reset();
    // The mission was saved: unmodified from here.
    void saved();
    bool isModified() const { return history_.isModified(); }
    // Takes a step back or again, giving what that step needs shown; none when there is no step.
    std::optional<StepShown> undo(MissionDocument& document);
    std::optional<StepShown> redo(MissionDocument& document);

  private:
    void show();

    platform::Window& mainWindow_;
    const MissionDocument& document_;
    HeldStep held_;
    UndoHistory history_;
    // What each step needs shown, step i's at i.
    std::vector<StepShown> shown_;
    // The step what was held would become, as last shown.
    std::optional<std::string> shownHeld_;
};

// The file's name without its folder; "Untitled" for a mission without a file.
std::string MissionName(const MissionDocument& document);

} // namespace sortiecraft::shell
