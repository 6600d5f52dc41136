/*
 * Turns a numeric window id into its layout by calling the one function that supplies it. The
 * shell asks for windows by id alone, so the separate template functions stay behind this switch.
 */
#include "resources/ids.hpp"
#include "resources/templates.hpp"
#include "resources/window_templates.hpp"

#include <stdexcept>
#include <string>

namespace sortiecraft::resources {

// The reference comes straight from the chosen function, as with TEAMS_WINDOW, which yields the
// static layout inside TeamsWindowTemplate. A new template needs a case here besides its
// declaration, or its id ends in the exception. Two ids with the same value would not compile.
const WindowTemplate& WindowTemplateById(int id) {
    switch (id) {
    case MAIN_DIALOG:
        return MainDialogTemplate();
    case FLIGHT_GROUPS_PAGE:
        return FlightGroupsPageTemplate();
    case RADIO_MESSAGES_PAGE:
        return RadioMessagesPageTemplate();
    case DESCRIPTION_PAGE:
        return DescriptionPageTemplate();
    case FLIGHT_GROUP_EDITOR:
        return FlightGroupEditorTemplate();
    case GENERAL_PAGE:
        return GeneralPageTemplate();
    case ARRIVAL_CONDITIONS_PAGE:
        return ArrivalConditionsPageTemplate();
    case ARRIVAL_DEPARTURE_PAGE:
        return ArrivalDeparturePageTemplate();
    case WAYPOINTS_PAGE:
        return WaypointsPageTemplate();
    case GOALS_PAGE:
        return GoalsPageTemplate();
    case ORDERS_PAGE:
        return OrdersPageTemplate();
    case SELECTIONS_PAGE:
        return SelectionsPageTemplate();
    case RADIO_MESSAGE_EDITOR:
        return RadioMessageEditorTemplate();
    case ABOUT_BOX:
        return AboutBoxTemplate();
    case CHECK_MISSION_WINDOW:
        return CheckMissionTemplate();
    case MISSION_SETTINGS_WINDOW:
        return MissionSettingsTemplate();
    case TEAMS_WINDOW:
        return TeamsWindowTemplate();
    case GLOBAL_GOALS_WINDOW:
        return GlobalGoalsWindowTemplate();
    case MAP_WINDOW:
        return MapWindowTemplate();
    case BRIEFING_WINDOW:
        return BriefingWindowTemplate();
    case CRAFT_PAGE:
        return CraftPageTemplate();
    case OPTIONS_PAGE:
        return OptionsPageTemplate();
    // There is no empty layout to fall back on, so the message carries the rejected id.
    default:
        throw std::out_of_range("no window template has the id " + std::to_string(id));
    }
}

} // namespace sortiecraft::resources
