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
        Field(IDC_GOAL_TIME_LIMIT, ControlKind::Edit, {183, 68, 24, 12},
              STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP),
        Text(NO_ID, "seconds (0: none)", {211, 70, 75, 8}),

        GroupBox("Bonus", {5, 91, 289, 46}),
        Label("&Bonus Points:", {12, 105, 50, 8}, IDC_GOAL_BONUS_POINTS),
        Field(IDC_GOAL_BONUS_POINTS, ControlKind::Edit, {65, 103, 30, 12},
              STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP),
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
    };
    static constexpr WindowTemplate layout =
        HiddenPage(GOALS_PAGE, "Goals", {10, 20, 299, 199}, controls);
    return layout;
}

} // namespace sortiecraft::resources
