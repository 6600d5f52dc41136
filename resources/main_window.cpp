#include "resources/ids.hpp"
#include "resources/templates.hpp"

#include <stdexcept>
#include <string>

namespace sortiecraft::resources {

namespace {

// An item without text and id is a separator. The greyed items are placeholders the editor keeps
// for commands it does not have. An ampersand marks the mnemonic, which is unique in its menu;
// the window logic keeps those of the items whose texts it changes (Undo, Redo and the recent
// missions, numbered 1 to 8).
constexpr MenuItem FILE_ITEMS[] = {
    {ID_NEW_MISSION, "&New Mission", true, "Ctrl+N"},
    {ID_OPEN_MISSION, "&Open Mission", true, "Ctrl+O"},
    {ID_SAVE_MISSION, "&Save Mission", true, "Ctrl+S"},
    {ID_SAVE_MISSION_AS, "Save Mission &As...", true, "Ctrl+Shift+S"},
    {NO_ID, "", true, ""},
    // The recent missions; the program names and shows those it has.
    {ID_RECENT_FILE_FIRST, "", false, ""},
    {ID_RECENT_FILE_FIRST + 1, "", false, ""},
    {ID_RECENT_FILE_FIRST + 2, "", false, ""},
    {ID_RECENT_FILE_FIRST + 3, "", false, ""},
    {ID_RECENT_FILE_FIRST + 4, "", false, ""},
    {ID_RECENT_FILE_FIRST + 5, "", false, ""},
    {ID_RECENT_FILE_FIRST + 6, "", false, ""},
    {ID_RECENT_FILE_FIRST + 7, "", false, ""},
    {NO_ID, "", true, ""},
    {ID_QUIT, "&Quit", true, "Ctrl+Q"},
};

constexpr MenuItem EDIT_ITEMS[] = {
    {ID_UNDO, "&Undo", false, "Ctrl+Z"},
    {ID_REDO, "&Redo", false, "Ctrl+Y; Ctrl+Shift+Z"},
    {NO_ID, "", true, ""},
    {ID_CUT, "Cu&t", false, ""},
    {ID_COPY, "&Copy", false, ""},
    {ID_PASTE, "&Paste", false, ""},
    {NO_ID, "", true, ""},
    {ID_MOVE_UP, "&Move Up", true, "Ctrl+Up"},
    {ID_MOVE_DOWN, "Move &Down", true, "Ctrl+Down"},
    {NO_ID, "", true, ""},
    {ID_CHECK_MISSION, "C&heck Mission", true, "F7"},
    {ID_MISSION_SETTINGS, "Mission &Settings...", true, ""},
    {ID_TEAMS, "T&eams...", true, ""},
    {ID_GLOBAL_GOALS, "&Global Goals...", true, ""},
    {ID_MAP, "M&ap...", true, "Ctrl+M"},
    {ID_BRIEFING, "&Briefing...", true, "Ctrl+B"},
    {NO_ID, "", true, ""},
    {ID_OPTIONS, "&Options...", false, ""},
};

constexpr MenuItem HELP_ITEMS[] = {
    {ID_HELP_TOPICS, "&Topics", false, ""},
    {ID_HELP_CONTENTS, "&Contents", false, ""},
    {NO_ID, "", true, ""},
    {ID_ABOUT, "&About", true, ""},
};

constexpr Menu MENUS[] = {
    {"&File", FILE_ITEMS},
    {"&Edit", EDIT_ITEMS},
    {"&Help", HELP_ITEMS},
};

} // namespace

const MainWindowSpec& MainWindow() {
    static const MainWindowSpec spec = {
        .title = "Sortiecraft",
        .width = 626,
        .height = 418,
        .menus = MENUS,
        .icon = ApplicationIcon(),
    };
    return spec;
}

std::string_view MenuItemText(int commandId) {
    for (const Menu& menu : MENUS) {
        for (const MenuItem& item : menu.items) {
            if (item.id == commandId && commandId != NO_ID) {
                return item.text;
            }
        }
    }
    throw std::out_of_range("The menus have no command " + std::to_string(commandId));
}

} // namespace sortiecraft::resources
