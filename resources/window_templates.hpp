#pragma once

#include "resources/window_template.hpp"

#include <string_view>

// One function per window template, each in its own file. Callers outside this folder go
// through WindowTemplateById, which is the one place that knows them all.
namespace sortiecraft::resources {

// What the controls named after the ten teams show until the program names them after the
// mission's teams.
inline constexpr std::string_view TEAM_TEXTS[] = {"Team 1", "Team 2", "Team 3", "Team 4",
                                                  "Team 5", "Team 6", "Team 7", "Team 8",
                                                  "Team 9", "Team 10"};

const WindowTemplate& MainDialogTemplate();
const WindowTemplate& FlightGroupsPageTemplate();
const WindowTemplate& RadioMessagesPageTemplate();
const WindowTemplate& DescriptionPageTemplate();
const WindowTemplate& FlightGroupEditorTemplate();
const WindowTemplate& GeneralPageTemplate();
const WindowTemplate& ArrivalConditionsPageTemplate();
const WindowTemplate& ArrivalDeparturePageTemplate();
const WindowTemplate& WaypointsPageTemplate();
const WindowTemplate& GoalsPageTemplate();
const WindowTemplate& OrdersPageTemplate();
const WindowTemplate& SelectionsPageTemplate();
const WindowTemplate& RadioMessageEditorTemplate();
const WindowTemplate& AboutBoxTemplate();
const WindowTemplate& CheckMissionTemplate();
const WindowTemplate& MissionSettingsTemplate();
const WindowTemplate& TeamsWindowTemplate();
const WindowTemplate& GlobalGoalsWindowTemplate();
const WindowTemplate& CraftPageTemplate();
const WindowTemplate& OptionsPageTemplate();
const WindowTemplate& MapWindowTemplate();
const WindowTemplate& BriefingWindowTemplate();

} // namespace sortiecraft::resources
