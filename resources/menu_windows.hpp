#pragma once

#include "resources/ids.hpp"

namespace sortiecraft::resources {

// A window of its own that a menu command opens, showing what it edits at once; Done or Close
// closes it.
struct MenuWindow {
    int command;
    int templateId;
};

// Every such window, in the order of the menu.
inline constexpr MenuWindow MENU_WINDOWS[] = {
    {ID_MISSION_SETTINGS, MISSION_SETTINGS_WINDOW},
    {ID_TEAMS, TEAMS_WINDOW},
    {ID_GLOBAL_GOALS, GLOBAL_GOALS_WINDOW},
    {ID_MAP, MAP_WINDOW},
    {ID_BRIEFING, BRIEFING_WINDOW},
};

} // namespace sortiecraft::resources
