#include "shell/edit_history.hpp"

#include "resources/ids.hpp"
#include "resources/templates.hpp"

#include <utility>

namespace sortiecraft::shell {

using namespace resources;

namespace {

constexpr std::string_view PROGRAM_NAME = "Sortiecraft";

// "convoy.tie - Sortiecraft", with a leading "*" while modified; an untitled mission has the
// program's name alone.
std::string Title(const MissionDocument& document, bool modified) {
    std::string title = modified ? "*" : "";
    if (!document.currentPath.empty()) {
        title += MissionName(document);
        title += " - ";
    }
    title += PROGRAM_NAME;
    return title;
}

// "&Undo Delete Flight Group", or the bare command when there is nothing to take.
std::string CommandText(std::string_view command, std::string_view step) {
    std::string text(command);
    if (!step.empty()) {
        text += ' ';
        text += step;
    }
    return text;
}

} // namespace

EditHistory::EditHistory(platform::Window& mainWindow, const MissionDocument& document,
                         HeldStep held)
    : mainWindow_(mainWindow), document_(document), held_(std::move(held)), history_(document) {
    show();
}

void EditHistory::record(std::string_view step, StepShown shown) {
    const bool recorded = history_.record(document_, std::string(step));
    // A step drops the undone ones, and a history that started again holds none.
    shown_.resize(history_.stepCount());
    if (recorded) {
        shown_.back() = std::move(shown);
    }
    show();
}

// Typing tells of every keystroke; the main window is only told when what it shows changes.
void EditHistory::heldChanged() {
    if (held_() != shownHeld_) {
        show();
    }
}

void EditHistory::reset() {
    history_.reset(document_);
    shown_.clear();
    show();
}

void EditHistory::saved() {
    history_.markClean();
    show();
}

std::optional<StepShown> EditHistory::undo(MissionDocument& document) {
    if (!history_.canUndo()) {
        return std::nullopt;
    }
    history_.undo(document);
    show();
    return shown_[history_.stepsDone()];
}

std::optional<StepShown> EditHistory::redo(MissionDocument& document) {
    if (!history_.canRedo()) {
        return std::nullopt;
    }
    history_.redo(document);
    show();
    return shown_[history_.stepsDone() - 1];
}

void EditHistory::show() {
    const std::optional<std::string_view> held = held_();
    shownHeld_ = held;
    const bool undoable = held || history_.canUndo();
    const bool redoable = !held && history_.canRedo();
    mainWindow_.setTitle(Title(document_, held || history_.isModified()));
    mainWindow_.setMenuItem(ID_UNDO,
                            CommandText(MenuItemText(ID_UNDO), held ? *held : history_.undoLabel()),
                            undoable, true);
    mainWindow_.setMenuItem(
        ID_REDO, CommandText(MenuItemText(ID_REDO), redoable ? history_.redoLabel() : ""), redoable,
        true);
}

std::string MissionName(const MissionDocument& document) {
    const std::string& path = document.currentPath;
    if (path.empty()) {
        return "Untitled";
    }
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace sortiecraft::shell
