#include "resources/condition_names.hpp"
#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

#include <iterator>
#include <string_view>

namespace sortiecraft::resources {

namespace {

constexpr unsigned TEXT_BOX = STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP;
constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;

constexpr int TEAM_FLAGS_PER_ROW = 5;
// The two pairs, one above the other, with the buttons that join them between.
constexpr int PAIR_TOP[] = {100, 180};
constexpr int PAIR_HEIGHT = 62;
// Where the second condition of a pair lies below the first, its pair's AND/OR buttons between.
constexpr int SECOND_CONDITION_DROP = 30;

constexpr ControlTemplate TeamFlag(int team) {
    const int column = team % TEAM_FLAGS_PER_ROW;
    const int row = team / TEAM_FLAGS_PER_ROW;
    return Button(IDC_MESSAGE_TEAMS[team], TEAM_TEXTS[team],
                  {12 + 72 * column, 52 + 15 * row, 70, 10}, STYLE_TAB_STOP, ControlKind::CheckBox);
}

// Each condition reads as a sentence on one line, "[amount] of [Depend Type] [target] is
// [trigger]", with the same selectors and lists as the Flight Group Editor's Arrival Conditions
// page. The four sentences share their words, so each selector carries a name of its own.
static_assert(MESSAGE_CONDITION_COUNT == std::size(CONDITION_NAMES));

constexpr int ConditionTop(int condition) {
    return PAIR_TOP[condition / 2] + 12 + SECOND_CONDITION_DROP * (condition % 2);
}

// Every condition but the first follows a pair of AND/OR buttons, so its first selector ends
// their group for keyboard navigation.
constexpr ControlTemplate Amount(int condition) {
    const unsigned group = condition > 0 ? STYLE_GROUP : STYLE_NONE;
    return Field(IDC_MESSAGE_CONDITIONS[condition].amount, ControlKind::DropDownList,
                 {12, ConditionTop(condition), 55, 100}, SELECTOR | group,
                 CONDITION_NAMES[condition].amount);
}
constexpr ControlTemplate Of(int condition) {
    return Text(NO_ID, "of", {70, ConditionTop(condition) + 2, 10, 8});
}
constexpr ControlTemplate DependType(int condition) {
    return Field(IDC_MESSAGE_CONDITIONS[condition].dependType, ControlKind::DropDownList,
                 {83, ConditionTop(condition), 80, 80}, SELECTOR,
                 CONDITION_NAMES[condition].dependType);
}
constexpr ControlTemplate Target(int condition) {
    return Field(IDC_MESSAGE_CONDITIONS[condition].target, ControlKind::DropDownList,
                 {166, ConditionTop(condition), 95, 90}, SELECTOR,
                 CONDITION_NAMES[condition].target);
}
constexpr ControlTemplate Is(int condition) {
    return Text(NO_ID, "is", {264, ConditionTop(condition) + 2, 8, 8});
}
constexpr ControlTemplate Trigger(int condition) {
    return Field(IDC_MESSAGE_CONDITIONS[condition].trigger, ControlKind::DropDownList,
                 {275, ConditionTop(condition), 93, 90}, SELECTOR,
                 CONDITION_NAMES[condition].trigger);
}

// The AND and OR buttons that join a pair's two conditions, between them.
constexpr ControlTemplate PairAnd(int pair, int id, std::string_view name) {
    return Button(id, "AND", {12, PAIR_TOP[pair] + 28, 35, 10}, STYLE_TAB_STOP | STYLE_GROUP,
                  ControlKind::RadioButton, name);
}
constexpr ControlTemplate PairOr(int pair, int id, std::string_view name) {
    return Button(id, "OR", {50, PAIR_TOP[pair] + 28, 35, 10}, STYLE_NONE, ControlKind::RadioButton,
                  name);
}

} // namespace

const WindowTemplate& RadioMessageEditorTemplate() {
    // The team flags show the mission's team names, which the program fills in. Tab order runs
    // through the first pair, the buttons that join the pairs, then the second pair, as they
    // stand.
    static constexpr ControlTemplate controls[] = {
        GroupBox("Short Description", {5, 5, 110, 30}),
        Field(IDC_MESSAGE_SHORT_DESCRIPTION, ControlKind::Edit, {12, 15, 96, 12}, TEXT_BOX,
              "Short Description"),
        GroupBox("Radio Message", {120, 5, 255, 30}),
        Field(IDC_MESSAGE_TEXT, ControlKind::Edit, {127, 15, 241, 12}, TEXT_BOX, "Radio Message"),

        GroupBox("Heard by", {5, 40, 370, 45}),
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

        Label("&Message plays when:", {7, 90, 100, 8}, IDC_MESSAGE_CONDITIONS[0].amount),
        GroupBox("Pair 1", {5, PAIR_TOP[0], 370, PAIR_HEIGHT}),
        Amount(0),
        Of(0),
        DependType(0),
        Target(0),
        Is(0),
        Trigger(0),
        PairAnd(0, IDC_MESSAGE_PAIR1_AND, "Pair 1 joined by AND"),
        PairOr(0, IDC_MESSAGE_PAIR1_OR, "Pair 1 joined by OR"),
        Amount(1),
        Of(1),
        DependType(1),
        Target(1),
        Is(1),
        Trigger(1),

        Text(NO_ID, "Pairs joined by", {12, 168, 55, 8}),
        Button(IDC_MESSAGE_PAIRS_AND, "AND", {70, 167, 35, 10}, STYLE_TAB_STOP | STYLE_GROUP,
               ControlKind::RadioButton, "Pairs joined by AND"),
        Button(IDC_MESSAGE_PAIRS_OR, "OR", {108, 167, 35, 10}, STYLE_NONE, ControlKind::RadioButton,
               "Pairs joined by OR"),

        GroupBox("Pair 2", {5, PAIR_TOP[1], 370, PAIR_HEIGHT}),
        Amount(2),
        Of(2),
        DependType(2),
        Target(2),
        Is(2),
        Trigger(2),
        PairAnd(1, IDC_MESSAGE_PAIR2_AND, "Pair 2 joined by AND"),
        PairOr(1, IDC_MESSAGE_PAIR2_OR, "Pair 2 joined by OR"),
        Amount(3),
        Of(3),
        DependType(3),
        Target(3),
        Is(3),
        Trigger(3),

        Label("&Delay:", {12, 250, 24, 8}, IDC_MESSAGE_DELAY),
        Field(IDC_MESSAGE_DELAY, ControlKind::Edit, {38, 248, 20, 12}, TEXT_BOX),
        Button(IDC_MESSAGE_DONE, "Done", {335, 248, 40, 13}, STYLE_TAB_STOP),
    };
    static constexpr WindowTemplate layout =
        SeparateWindow(RADIO_MESSAGE_EDITOR, "Radio Message Editor", {0, 0, 380, 266}, controls);
    return layout;
}

} // namespace sortiecraft::resources
