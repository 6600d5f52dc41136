#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

namespace {

constexpr int TEAM_FLAGS_PER_ROW = 5;

constexpr ControlTemplate TeamFlag(int team) {
    const int column = team % TEAM_FLAGS_PER_ROW;
    const int row = team / TEAM_FLAGS_PER_ROW;
    return Button(IDC_GOAL_TEAMS[team], TEAM_TEXTS[team],
                  {12 + 56 * column, 155 + 16 * row, 54, 10}, STYLE_TAB_STOP,
                  ControlKind::CheckBox);
}

} // namespace

const WindowTemplate& GoalsPageTemplate() {
    constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
    constexpr unsigned TEXT_BOX = STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP;
    // The goal setting reads as a sentence, "[amount] of this Flight Group must [goal]"; the
    // amount comes before any words that could name it, and the words before the goal do not
    // say what it sets, so each carries a name of its own, as does the goal slot selector, which
    // stands alone in its group.
    static constexpr ControlTemplate controls[] = {
        GroupBox("Goal Selection", {5, 5, 289, 30}),
        Field(IDC_GOAL_SLOT, ControlKind::DropDownCombo, {12, 17, 70, 100}, SELECTOR, "Goal slot"),

        GroupBox("Goal Setting", {5, 40, 289, 46}),
        Field(IDC_GOAL_AMOUNT, ControlKind::DropDownCombo, {12, 52, 60, 100}, SELECTOR,
              "Goal amount"),
        Text(NO_ID, "of this Flight Group must", {76, 54, 90, 8}),
        Field(IDC_GOAL_TYPE, ControlKind::DropDownList, {169, 52, 115, 100}, SELECTOR, "Goal type"),
        Label("&Kind:", {12, 70, 24, 8}, IDC_GOAL_KIND),
        Field(IDC_GOAL_KIND, ControlKind::DropDownList, {39, 68, 90, 100}, SELECTOR),
        // The limit is shown in seconds, five times the stored byte.
        Label("Time &Limit:", {140, 70, 40, 8}, IDC_GOAL_TIME_LIMIT),
        Field(IDC_GOAL_TIME_LIMIT, ControlKind::Edit, {183, 68, 24, 12}, TEXT_BOX),
        Text(NO_ID, "seconds (0: none)", {211, 70, 75, 8}),

        GroupBox("Bonus", {5, 91, 289, 46}),
        Label("&Bonus Points:", {12, 105, 50, 8}, IDC_GOAL_BONUS_POINTS),
        Field(IDC_GOAL_BONUS_POINTS, ControlKind::Edit, {65, 103, 30, 12}, TEXT_BOX),
        Label("Bonus IFF:", {12, 121, 50, 8}, IDC_GOAL_BONUS_IFF),
        // The game keeps no IFF for a goal's bonus.
        Field(IDC_GOAL_BONUS_IFF, ControlKind::DropDownCombo, {65, 119, 70, 100},
              SELECTOR | STYLE_DISABLED),

        // The teams the goal counts for, in two rows of five; the page names each by the
        // mission's name for the team where it has one.
        GroupBox("Counts for Teams", {5, 142, 289, 46}),
        TeamFlag(0),
        TeamFlag(1),
        TeamFlag(2),
        TeamFlag(3),
        TeamFlag(4),
        TeamFlag(5),
        TeamFlag(6),
        TeamFlag(7),
        TeamFlag(8),
        TeamFlag(9),

        // What the game shows for the goal in flight, in place of the line it makes itself.
        GroupBox("In-Flight Texts", {5, 193, 289, 62}),
        Label("&Incomplete:", {12, 207, 40, 8}, IDC_GOAL_TEXTS[0]),
        Field(IDC_GOAL_TEXTS[0], ControlKind::Edit, {55, 205, 232, 12}, TEXT_BOX),
        Label("&Complete:", {12, 223, 40, 8}, IDC_GOAL_TEXTS[1]),
        Field(IDC_GOAL_TEXTS[1], ControlKind::Edit, {55, 221, 232, 12}, TEXT_BOX),
        Label("&Failed:", {12, 239, 40, 8}, IDC_GOAL_TEXTS[2]),
        Field(IDC_GOAL_TEXTS[2], ControlKind::Edit, {55, 237, 232, 12}, TEXT_BOX),
    };
    static constexpr WindowTemplate layout =
        HiddenPage(GOALS_PAGE, "Goals", {10, 20, 299, 260}, controls);
    return layout;
}

} // namespace sortiecraft::resources
