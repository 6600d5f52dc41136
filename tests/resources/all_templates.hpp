#pragma once

#include "resources/ids.hpp"

namespace sortiecraft::resources {

// Every window template the program's windows are built from.
inline constexpr int ALL_TEMPLATES[] = {
    MAIN_DIALOG,
    FLIGHT_GROUPS_PAGE,
    RADIO_MESSAGES_PAGE,
    DESCRIPTION_PAGE,
    FLIGHT_GROUP_EDITOR,
    GENERAL_PAGE,
    ARRIVAL_CONDITIONS_PAGE,
    ARRIVAL_DEPARTURE_PAGE,
    WAYPOINTS_PAGE,
    GOALS_PAGE,
    ORDERS_PAGE,
    SELECTIONS_PAGE,
    CRAFT_PAGE,
    OPTIONS_PAGE,
    RADIO_MESSAGE_EDITOR,
    ABOUT_BOX,
    CHECK_MISSION_WINDOW,
    MISSION_SETTINGS_WINDOW,
    TEAMS_WINDOW,
    GLOBAL_GOALS_WINDOW,
    MAP_WINDOW,
    BRIEFING_WINDOW,
};

} // namespace sortiecraft::resources
