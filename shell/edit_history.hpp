#pragma once

#include "model/mission_document.hpp"
#include "model/undo_history.hpp"
#include "platform/window.hpp"

#include <string>
#include <string_view>

namespace sortiecraft::shell {

// The document's undo steps and whether it differs from what was last opened or saved, shown in
// the main window: the Edit menu's Undo and Redo name their step, and the title carries the
// file's name with a mark while modified.
class EditHistory {
  public:
    EditHistory(platform::Window& mainWindow, const MissionDocument& document);

    // Makes the change since the last step one step; nothing changed, no step.
    void record(std::string_view step);
    // A mission was opened or started: no steps, unmodified.
    void reset();
    // The mission was saved: unmodified from here.
    void saved();
    bool isModified() const { return history_.isModified(); }
    // Takes a step back or again; false when there is none.
    bool undo(MissionDocument& document);
    bool redo(MissionDocument& document);

  private:
    void show();

    platform::Window& mainWindow_;
    const MissionDocument& document_;
    UndoHistory history_;
};

// The file's name without its folder; "Untitled" for a mission without a file.
std::string MissionName(const MissionDocument& document);

} // namespace sortiecraft::shell
