#include "shell/edit_history.hpp"

#include "resources/ids.hpp"
#include "resources/templates.hpp"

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
std::string CommandText(std::string_view command, const std::string& step) {
    std::string text(command);
    if (!step.empty()) {
        text += ' ';
        text += step;
    }
    return text;
}

} // namespace

EditHistory::EditHistory(platform::Window& mainWindow, const MissionDocument& document)
    : mainWindow_(mainWindow), document_(document), history_(document) {
    show();
}

void EditHistory::record(std::string_view step) {
    history_.record(document_, std::string(step));
    show();
}

void EditHistory::reset() {
    history_.reset(document_);
    show();
}

void EditHistory::saved() {
    history_.markClean();
    show();
}

bool EditHistory::undo(MissionDocument& document) {
    if (!history_.canUndo()) {
        return false;
    }
    history_.undo(document);
    show();
    return true;
}

bool EditHistory::redo(MissionDocument& document) {
    if (!history_.canRedo()) {
        return false;
    }
    history_.redo(document);
    show();
    return true;
}

void EditHistory::show() {
    mainWindow_.setTitle(Title(document_, history_.isModified()));
    mainWindow_.setMenuItem(ID_UNDO, CommandText(MenuItemText(ID_UNDO), history_.undoLabel()),
                            history_.canUndo(), true);
    mainWindow_.setMenuItem(ID_REDO, CommandText(MenuItemText(ID_REDO), history_.redoLabel()),
                            history_.canRedo(), true);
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
