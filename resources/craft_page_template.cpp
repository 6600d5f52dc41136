/*
 * Describes the tab page for a group's roles, craft, orientation, command and numbering. The
 * controls are one fixed table, placed by hand in four group boxes, and HiddenPage wraps them as a
 * child window that starts hidden. Most fields follow a label that names them by id, so a field
 * and its label have to be moved and renumbered together.
 */
#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

// The right-hand roles repeat the left-hand ones 142 units further on, and a label sits 2 units
// below the top of its field to line up with the text. The Craft and Command groups are full at
// five rows each, and the Orientation group ends 5 units above the page's lower edge, so another
// row means moving groups and enlarging the page. The letters marked by ampersands all differ, and
// a new label needs one not yet taken.
const WindowTemplate& CraftPageTemplate() {
    // The style limits which characters can be typed, not how large the number is: 300 fits the
    // Yaw box although its group counts 256 to a turn, where 64 is a quarter. The range has to be
    // kept by the code that reads the field.
    constexpr unsigned NUMBER_BOX =
        STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP | STYLE_DIGITS_ONLY;
    // The height of 100 given with these selectors is that of the open list, which is why it may
    // overlap the rows below.
    constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
    // The check boxes are independent of each other, so each is a tab stop and none carries a
    // group style.
    constexpr unsigned CHECK = STYLE_TAB_STOP;
    // The roles across the top, two to a row, each a team and a code; under them the craft of
    // the group on the left and how it is commanded and numbered on the right, one row every 16
    // units. A role's code has no label of its own, so it carries a name.
    static constexpr ControlTemplate controls[] = {
        GroupBox("Roles", {5, 5, 289, 50}),
        Label("Role &1:", {12, 20, 24, 8}, IDC_ROLE_TEAMS[0]),
        Field(IDC_ROLE_TEAMS[0], ControlKind::DropDownList, {39, 18, 52, 100}, SELECTOR),
        Field(IDC_ROLE_CODES[0], ControlKind::DropDownList, {94, 18, 52, 100}, SELECTOR,
              "Role 1 code"),
        Label("Role &2:", {154, 20, 24, 8}, IDC_ROLE_TEAMS[1]),
        Field(IDC_ROLE_TEAMS[1], ControlKind::DropDownList, {181, 18, 52, 100}, SELECTOR),
        Field(IDC_ROLE_CODES[1], ControlKind::DropDownList, {236, 18, 52, 100}, SELECTOR,
              "Role 2 code"),
        Label("Role &3:", {12, 36, 24, 8}, IDC_ROLE_TEAMS[2]),
        Field(IDC_ROLE_TEAMS[2], ControlKind::DropDownList, {39, 34, 52, 100}, SELECTOR),
        Field(IDC_ROLE_CODES[2], ControlKind::DropDownList, {94, 34, 52, 100}, SELECTOR,
              "Role 3 code"),
        Label("Role &4:", {154, 36, 24, 8}, IDC_ROLE_TEAMS[3]),
        Field(IDC_ROLE_TEAMS[3], ControlKind::DropDownList, {181, 34, 52, 100}, SELECTOR),
        Field(IDC_ROLE_CODES[3], ControlKind::DropDownList, {236, 34, 52, 100}, SELECTOR,
              "Role 4 code"),

        GroupBox("Craft", {5, 60, 144, 95}),
        Label("&Special Craft:", {12, 75, 68, 8}, IDC_SPECIAL_CRAFT),
        Field(IDC_SPECIAL_CRAFT, ControlKind::Edit, {83, 73, 18, 12}, NUMBER_BOX),
        Text(NO_ID, "from 0", {105, 75, 40, 8}),
        Button(IDC_RANDOM_SPECIAL_CRAFT, "R&andom Special Craft", {12, 90, 120, 10}, CHECK,
               ControlKind::CheckBox),
        Label("Player &Craft:", {12, 107, 68, 8}, IDC_PLAYER_CRAFT),
        Field(IDC_PLAYER_CRAFT, ControlKind::Edit, {83, 105, 18, 12}, NUMBER_BOX),
        Label("S&tatus 2:", {12, 123, 68, 8}, IDC_STATUS_2),
        Field(IDC_STATUS_2, ControlKind::DropDownList, {83, 121, 60, 100}, SELECTOR),
        Label("E&xplosion Time:", {12, 139, 68, 8}, IDC_EXPLOSION_TIME),
        Field(IDC_EXPLOSION_TIME, ControlKind::Edit, {83, 137, 18, 12}, NUMBER_BOX),
        Text(NO_ID, "x 5 s", {105, 139, 40, 8}),

        GroupBox("Orientation (256 a Turn)", {5, 160, 144, 34}),
        Label("&Yaw:", {12, 176, 18, 8}, IDC_YAW),
        Field(IDC_YAW, ControlKind::Edit, {31, 174, 18, 12}, NUMBER_BOX),
        Label("&Pitch:", {55, 176, 21, 8}, IDC_PITCH),
        Field(IDC_PITCH, ControlKind::Edit, {77, 174, 18, 12}, NUMBER_BOX),
        Label("R&oll:", {101, 176, 16, 8}, IDC_ROLL),
        Field(IDC_ROLL, ControlKind::Edit, {119, 174, 18, 12}, NUMBER_BOX),

        GroupBox("Command and Numbering", {154, 60, 140, 95}),
        Label("Ra&dio:", {161, 75, 68, 8}, IDC_RADIO),
        Field(IDC_RADIO, ControlKind::DropDownList, {232, 73, 56, 100}, SELECTOR),
        Label("&Formation Spacing:", {161, 91, 68, 8}, IDC_FORMATION_SPACING),
        Field(IDC_FORMATION_SPACING, ControlKind::Edit, {232, 89, 18, 12}, NUMBER_BOX),
        Label("&Global Group:", {161, 107, 68, 8}, IDC_GLOBAL_GROUP),
        Field(IDC_GLOBAL_GROUP, ControlKind::Edit, {232, 105, 18, 12}, NUMBER_BOX),
        Label("Global &Unit:", {161, 123, 68, 8}, IDC_GLOBAL_UNIT),
        Field(IDC_GLOBAL_UNIT, ControlKind::Edit, {232, 121, 18, 12}, NUMBER_BOX),
        Button(IDC_NO_WAVE_NUMBERS, "&No Wave Numbers", {161, 139, 120, 10}, CHECK,
               ControlKind::CheckBox),
    };
    // The template holds only a span over the controls, so both must be static for the returned
    // reference to stay valid after the call.
    static constexpr WindowTemplate layout =
        HiddenPage(CRAFT_PAGE, "Craft", {10, 20, 299, 199}, controls);
    return layout;
}

} // namespace sortiecraft::resources
