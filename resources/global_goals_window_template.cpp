/*
 * Builds the constant layout of the window that edits a team's global goal: four conditions in two
 * pairs, the AND/OR choices that join them, and a grid of texts. Small compile-time helpers each
 * make one control from a condition, join or state index, taking its id, position and spoken name
 * from parallel tables. The index must therefore mean the same thing in every table it reads. The
 * template function then calls the helpers in reading order, which is also the order the keyboard
 * follows.
 */
#include "resources/condition_names.hpp"
#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

#include <iterator>
#include <string_view>

namespace sortiecraft::resources {

namespace {

// Leaves out STYLE_DIGITS_ONLY, so the Points edit also accepts a minus sign.
constexpr unsigned TEXT_BOX = STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP;
constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;

// Each condition reads as a sentence, "[amount] of [target] is [trigger]", with its Depend Type
// at the end of the line under the heading the first line carries. The words of the sentence name
// nothing, and the four lines repeat them, so every selector carries a name of its own.
constexpr int AMOUNT_X = 12;
// The columns leave two units around each joining word: the amount ends at 12 + 52 = 64, "of" runs
// from 66 to 75, and the target starts at 77. The headings use the same constants and move with
// the columns, but the x of "of" and "is" is written in their helpers and must be changed by hand.
constexpr int TARGET_X = 77;
constexpr int TRIGGER_X = 188;
constexpr int DEPEND_TYPE_X = 282;
// The lines of a pair are 27 units apart, leaving room for the AND/OR buttons between them: the
// first line is at 44, its buttons run from 58 to 68, and the second line is at 71.
constexpr int CONDITION_Y[GLOBAL_GOAL_CONDITIONS_SHOWN] = {44, 71, 115, 142};

// The helpers index CONDITION_NAMES with the same condition number as the ids, so a change to one
// count alone must stop the build.
static_assert(GLOBAL_GOAL_CONDITIONS_SHOWN == std::size(CONDITION_NAMES));

// The group style ends the AND/OR pair before the line for keyboard navigation.
constexpr ControlTemplate Amount(int condition) {
    return Field(IDC_GLOBAL_GOAL_AMOUNTS[condition], ControlKind::DropDownCombo,
                 {AMOUNT_X, CONDITION_Y[condition], 52, 100}, SELECTOR | STYLE_GROUP,
                 CONDITION_NAMES[condition].amount);
}
constexpr ControlTemplate Of(int condition) {
    // Two units lower than the selectors, to line the word up with the text inside them.
    return Text(NO_ID, "of", {66, CONDITION_Y[condition] + 2, 9, 8});
}
constexpr ControlTemplate Target(int condition) {
    return Field(IDC_GLOBAL_GOAL_TARGETS[condition], ControlKind::DropDownCombo,
                 {TARGET_X, CONDITION_Y[condition], 100, 90}, SELECTOR,
                 CONDITION_NAMES[condition].target);
}
constexpr ControlTemplate Is(int condition) {
    return Text(NO_ID, "is", {179, CONDITION_Y[condition] + 2, 7, 8});
}
constexpr ControlTemplate Trigger(int condition) {
    return Field(IDC_GLOBAL_GOAL_TRIGGERS[condition], ControlKind::DropDownCombo,
                 {TRIGGER_X, CONDITION_Y[condition], 90, 90}, SELECTOR,
                 CONDITION_NAMES[condition].trigger);
}
constexpr ControlTemplate DependType(int condition) {
    return Field(IDC_GLOBAL_GOAL_DEPEND_TYPES[condition], ControlKind::DropDownCombo,
                 {DEPEND_TYPE_X, CONDITION_Y[condition], 100, 80}, SELECTOR,
                 CONDITION_NAMES[condition].dependType);
}

// The AND/OR of the first pair, of the second pair and of the two pairs.
constexpr int JOIN_X[GLOBAL_GOAL_JOINS] = {12, 12, 110};
// Joins 0 and 1 sit 14 units below the first line of their pair (44 + 14 and 115 + 14); join 2
// sits between the group boxes, which end at 86 and start again at 104.
constexpr int JOIN_Y[GLOBAL_GOAL_JOINS] = {58, 129, 91};
constexpr std::string_view AND_NAMES[GLOBAL_GOAL_JOINS] = {"Conditions 1 and 2 joined by AND",
                                                           "Conditions 3 and 4 joined by AND",
                                                           "The two pairs joined by AND"};
constexpr std::string_view OR_NAMES[GLOBAL_GOAL_JOINS] = {"Conditions 1 and 2 joined by OR",
                                                          "Conditions 3 and 4 joined by OR",
                                                          "The two pairs joined by OR"};

constexpr ControlTemplate And(int join) {
    // AND opens a keyboard group and OR, which has no group style, stays in it, so Or(join) must
    // directly follow And(join) in the table.
    return Button(IDC_GLOBAL_GOAL_ANDS[join], "AND", {JOIN_X[join], JOIN_Y[join], 35, 10},
                  STYLE_TAB_STOP | STYLE_GROUP, ControlKind::RadioButton, AND_NAMES[join]);
}
constexpr ControlTemplate Or(int join) {
    // The offset is the 35-unit width of AND plus a gap of 3.
    return Button(IDC_GLOBAL_GOAL_ORS[join], "OR", {JOIN_X[join] + 38, JOIN_Y[join], 35, 10},
                  STYLE_NONE, ControlKind::RadioButton, OR_NAMES[join]);
}

// The texts, one line per condition and one column per state of it.
constexpr int TEXTS_TOP = 182;
constexpr int TEXT_ROW = 15;
// The columns run open, met, failed, the order of the ids and names, and are 108 units apart: 105
// for the edit and 3 for the gap.
constexpr int TEXT_X[GLOBAL_GOAL_TEXT_STATES_SHOWN] = {55, 163, 271};
constexpr std::string_view CONDITION_ROWS[GLOBAL_GOAL_CONDITIONS_SHOWN] = {
    "Condition 1", "Condition 2", "Condition 3", "Condition 4"};
constexpr std::string_view TEXT_NAMES[GLOBAL_GOAL_CONDITIONS_SHOWN][GLOBAL_GOAL_TEXT_STATES_SHOWN] =
    {
        {"Condition 1 text while open", "Condition 1 text once met",
         "Condition 1 text once failed"},
        {"Condition 2 text while open", "Condition 2 text once met",
         "Condition 2 text once failed"},
        {"Condition 3 text while open", "Condition 3 text once met",
         "Condition 3 text once failed"},
        {"Condition 4 text while open", "Condition 4 text once met",
         "Condition 4 text once failed"},
};

constexpr ControlTemplate TextRow(int condition) {
    return Text(NO_ID, CONDITION_ROWS[condition],
                {12, TEXTS_TOP + TEXT_ROW * condition + 2, 40, 8});
}
constexpr ControlTemplate GoalText(int condition, int state) {
    // For condition 2 and state 1 this gives id 1767 at x 163 and y 182 + 15 * 2 = 212, named
    // "Condition 3 text once met"; indexes start at 0, the names at 1.
    return Field(IDC_GLOBAL_GOAL_TEXTS[condition][state], ControlKind::Edit,
                 {TEXT_X[state], TEXTS_TOP + TEXT_ROW * condition, 105, 12}, TEXT_BOX,
                 TEXT_NAMES[condition][state]);
}

} // namespace

// Join 2 is listed before join 1 because it lies between the two pairs on screen, and Tab should
// follow the screen from top to bottom.
const WindowTemplate& GlobalGoalsWindowTemplate() {
    // The team selector shows the mission's team names, which the program fills in.
    static constexpr ControlTemplate controls[] = {
        Label("&Team:", {10, 10, 24, 8}, IDC_GLOBAL_GOAL_TEAM),
        Field(IDC_GLOBAL_GOAL_TEAM, ControlKind::DropDownList, {36, 8, 100, 120}, SELECTOR),
        Label("&Goal:", {146, 10, 22, 8}, IDC_GLOBAL_GOAL_GOAL),
        Field(IDC_GLOBAL_GOAL_GOAL, ControlKind::DropDownList, {170, 8, 60, 60}, SELECTOR),
        Label("&Points:", {242, 10, 28, 8}, IDC_GLOBAL_GOAL_POINTS),
        Field(IDC_GLOBAL_GOAL_POINTS, ControlKind::Edit, {272, 8, 40, 12}, TEXT_BOX),
        Text(NO_ID, "awarded when first met", {316, 10, 74, 8}),

        GroupBox("First pair", {5, 24, 385, 62}),
        Text(NO_ID, "Amount", {AMOUNT_X, 34, 52, 8}),
        Text(NO_ID, "Target", {TARGET_X, 34, 100, 8}),
        Text(NO_ID, "Trigger", {TRIGGER_X, 34, 90, 8}),
        Text(NO_ID, "Depend Type", {DEPEND_TYPE_X, 34, 100, 8}),
        Amount(0),
        Of(0),
        Target(0),
        Is(0),
        Trigger(0),
        DependType(0),
        And(0),
        Or(0),
        Amount(1),
        Of(1),
        Target(1),
        Is(1),
        Trigger(1),
        DependType(1),

        Text(NO_ID, "The two pairs are joined by", {12, 92, 95, 8}),
        And(2),
        Or(2),

        GroupBox("Second pair", {5, 104, 385, 54}),
        Amount(2),
        Of(2),
        Target(2),
        Is(2),
        Trigger(2),
        DependType(2),
        And(1),
        Or(1),
        Amount(3),
        Of(3),
        Target(3),
        Is(3),
        Trigger(3),
        DependType(3),

        // What the game's goals page shows in place of a condition's own line.
        GroupBox("Goals page texts", {5, 162, 385, 82}),
        Text(NO_ID, "While open", {TEXT_X[0], 172, 105, 8}),
        Text(NO_ID, "Once met", {TEXT_X[1], 172, 105, 8}),
        Text(NO_ID, "Once failed", {TEXT_X[2], 172, 105, 8}),
        TextRow(0),
        GoalText(0, 0),
        GoalText(0, 1),
        GoalText(0, 2),
        TextRow(1),
        GoalText(1, 0),
        GoalText(1, 1),
        GoalText(1, 2),
        TextRow(2),
        GoalText(2, 0),
        GoalText(2, 1),
        GoalText(2, 2),
        TextRow(3),
        GoalText(3, 0),
        GoalText(3, 1),
        GoalText(3, 2),
        Button(IDC_GLOBAL_GOAL_DONE, "Done", {350, 250, 40, 13}, STYLE_TAB_STOP | STYLE_GROUP),
    };
    // The height leaves room for Done, which ends at 250 + 13 = 263; another text row would need a
    // taller group box and window.
    static constexpr WindowTemplate layout =
        SeparateWindow(GLOBAL_GOALS_WINDOW, "Global Goals", {0, 0, 395, 270}, controls);
    return layout;
}

} // namespace sortiecraft::resources
