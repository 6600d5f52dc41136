#pragma once

#include "resources/window_template.hpp"

// One function per window template, each in its own file. Callers outside this folder go
// through WindowTemplateById, which is the one place that knows them all.
namespace sortiecraft::resources {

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

} // namespace sortiecraft::resources
