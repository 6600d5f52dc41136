/*
 * Describes the Mission Settings window as constant data: general settings and the IFF names on
 * the left, the two debriefing texts on the right, and Done below. MENU_WINDOWS pairs its window
 * id with the menu command ID_MISSION_SETTINGS. The template holds places, words and styles but no
 * values, so the mission's settings have to be put into the controls at run time.
 */
#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

// The name boxes take four consecutive ids from IDC_SETTINGS_IFF_NAME_FIRST, which stands for the
// third IFF. "Neutral 2" is the first id plus 2, thus the fifth IFF; the ids must stay in a row.
const WindowTemplate& MissionSettingsTemplate() {
    // Shared by the two number boxes and the four name boxes, so a digits-only style added here
    // would also keep letters out of the IFF names.
    constexpr unsigned TEXT_BOX = STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP;
    constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
    constexpr unsigned TEXT_AREA =
        STYLE_VSCROLL | STYLE_AUTO_VSCROLL | STYLE_BORDER | STYLE_TAB_STOP;
    // The IFF names rename the IFFs after the first two, so each is labelled with the name it
    // replaces.
    static constexpr ControlTemplate controls[] = {
        Label("Mission &type:", {10, 12, 55, 10}, IDC_SETTINGS_MISSION_TYPE),
        Field(IDC_SETTINGS_MISSION_TYPE, ControlKind::DropDownList, {70, 10, 90, 70}, SELECTOR),
        Label("Time &limit (minutes):", {10, 30, 70, 10}, IDC_SETTINGS_TIME_LIMIT),
        Field(IDC_SETTINGS_TIME_LIMIT, ControlKind::Edit, {85, 28, 25, 12}, TEXT_BOX),
        Text(NO_ID, "0 for none", {115, 30, 45, 8}),
        Button(IDC_SETTINGS_GOALS_UNIMPORTANT, "&Goals unimportant", {10, 46, 100, 10},
               STYLE_TAB_STOP, ControlKind::CheckBox),
        Label("&Backdrop seed:", {10, 64, 55, 10}, IDC_SETTINGS_BACKDROP_SEED),
        Field(IDC_SETTINGS_BACKDROP_SEED, ControlKind::Edit, {70, 62, 25, 12}, TEXT_BOX),
        Text(NO_ID, "0 to 255", {100, 64, 40, 8}),
        GroupBox("IFF Names", {5, 82, 165, 76}),
        Label("&Pirate:", {12, 96, 45, 10}, IDC_SETTINGS_IFF_NAME_FIRST),
        Field(IDC_SETTINGS_IFF_NAME_FIRST, ControlKind::Edit, {60, 94, 100, 12}, TEXT_BOX),
        Label("Neutral &1:", {12, 112, 45, 10}, IDC_SETTINGS_IFF_NAME_FIRST + 1),
        Field(IDC_SETTINGS_IFF_NAME_FIRST + 1, ControlKind::Edit, {60, 110, 100, 12}, TEXT_BOX),
        Label("Neutral &2:", {12, 128, 45, 10}, IDC_SETTINGS_IFF_NAME_FIRST + 2),
        Field(IDC_SETTINGS_IFF_NAME_FIRST + 2, ControlKind::Edit, {60, 126, 100, 12}, TEXT_BOX),
        Label("Neutral &3:", {12, 144, 45, 10}, IDC_SETTINGS_IFF_NAME_FIRST + 3),
        Field(IDC_SETTINGS_IFF_NAME_FIRST + 3, ControlKind::Edit, {60, 142, 100, 12}, TEXT_BOX),
        // Only the expansion's missions carry debriefings; for others both texts are greyed.
        GroupBox("Debriefings (Balance of Power)", {178, 5, 222, 153}),
        Label("&Successful:", {185, 17, 100, 8}, IDC_SETTINGS_SUCCESSFUL_DEBRIEFING),
        Field(IDC_SETTINGS_SUCCESSFUL_DEBRIEFING, ControlKind::MultiLineEdit, {185, 27, 208, 56},
              TEXT_AREA),
        Label("&Failed:", {185, 88, 100, 8}, IDC_SETTINGS_FAILED_DEBRIEFING),
        Field(IDC_SETTINGS_FAILED_DEBRIEFING, ControlKind::MultiLineEdit, {185, 98, 208, 53},
              TEXT_AREA),
        Button(IDC_SETTINGS_DONE, "Done", {366, 165, 34, 13}, STYLE_TAB_STOP),
    };
    // The size leaves a narrow margin: the right column ends at 178 + 222 = 400 of 405, and Done
    // at 165 + 13 = 178 of 184.
    static constexpr WindowTemplate layout =
        SeparateWindow(MISSION_SETTINGS_WINDOW, "Mission Settings", {0, 0, 405, 184}, controls);
    return layout;
}

} // namespace sortiecraft::resources
