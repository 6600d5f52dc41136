/*
 * Lays out the Options page, where a flight group's arrival and departure timing is set together
 * with the two conditions that skip it to order 4. The controls are a constant array, and their
 * sequence is also the Tab order, so each label stands just before the field it leads to. The page
 * starts hidden and has no button to close it, being one page among several. Callers get a
 * reference to a single static layout, which stays valid after the call.
 */
#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

// AND opens a radio group with STYLE_GROUP, and OR, having no style of its own, belongs to that
// group because it comes next. A control with STYLE_GROUP placed between them would split the
// pair. The second condition repeats the first 49 units lower, 101 becoming 150 and 117 becoming
// 166, so a row moved in one has to move in the other.
const WindowTemplate& OptionsPageTemplate() {
    // Digits only limits the characters typed, not the value: 75 can be typed into a seconds box.
    // The label of a time leads to its minutes box alone, so the seconds box needs its spoken name
    // to be told apart.
    constexpr unsigned NUMBER_BOX =
        STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP | STYLE_DIGITS_ONLY;
    // Selector heights count the opened list. The second condition's target and Depend Type are
    // therefore lower than the first's, which ends them inside the page's 199 units: 150 + 40 =
    // 190 and 166 + 25 = 191.
    constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
    // Arrival options on the left and departure options on the right, each time as minutes and
    // seconds; under them the pair that sends the group on to its fourth order, read as the
    // Arrival Conditions page reads a pair: "[amount] of [target] is [trigger]" with its Depend
    // Type under the target. Their words name no control, so each selector carries a name.
    static constexpr ControlTemplate controls[] = {
        GroupBox("Arrival", {5, 5, 144, 78}),
        Label("&Difficulty:", {12, 20, 60, 8}, IDC_ARRIVAL_DIFFICULTY),
        Field(IDC_ARRIVAL_DIFFICULTY, ControlKind::DropDownList, {75, 18, 68, 100}, SELECTOR),
        Label("&Random Delay:", {12, 36, 60, 8}, IDC_RANDOM_DELAY_MINUTES),
        Field(IDC_RANDOM_DELAY_MINUTES, ControlKind::Edit, {75, 34, 18, 12}, NUMBER_BOX,
              "Random Delay Minutes"),
        Text(NO_ID, ":", {95, 36, 4, 8}),
        Field(IDC_RANDOM_DELAY_SECONDS, ControlKind::Edit, {101, 34, 18, 12}, NUMBER_BOX,
              "Random Delay Seconds"),
        Button(IDC_ONLY_IF_HUMAN, "Only &If a Player Flies It", {12, 52, 130, 10}, STYLE_TAB_STOP,
               ControlKind::CheckBox),

        GroupBox("Departure", {154, 5, 140, 78}),
        Label("D&elay:", {161, 20, 58, 8}, IDC_DEPARTURE_DELAY_MINUTES),
        Field(IDC_DEPARTURE_DELAY_MINUTES, ControlKind::Edit, {222, 18, 18, 12}, NUMBER_BOX,
              "Departure Delay Minutes"),
        Text(NO_ID, ":", {242, 20, 4, 8}),
        Field(IDC_DEPARTURE_DELAY_SECONDS, ControlKind::Edit, {248, 18, 18, 12}, NUMBER_BOX,
              "Departure Delay Seconds"),
        Label("&Clock:", {161, 36, 58, 8}, IDC_DEPARTURE_CLOCK_MINUTES),
        Field(IDC_DEPARTURE_CLOCK_MINUTES, ControlKind::Edit, {222, 34, 18, 12}, NUMBER_BOX,
              "Departure Clock Minutes"),
        Text(NO_ID, ":", {242, 36, 4, 8}),
        Field(IDC_DEPARTURE_CLOCK_SECONDS, ControlKind::Edit, {248, 34, 18, 12}, NUMBER_BOX,
              "Departure Clock Seconds"),
        Label("&Abort When:", {161, 52, 58, 8}, IDC_ABORT_TRIGGER),
        Field(IDC_ABORT_TRIGGER, ControlKind::DropDownList, {222, 50, 66, 100}, SELECTOR),
        Label("&Stop Arriving:", {161, 68, 58, 8}, IDC_STOP_ARRIVING),
        Field(IDC_STOP_ARRIVING, ControlKind::DropDownList, {222, 66, 66, 100}, SELECTOR),

        GroupBox("Skip to Order 4 When", {5, 88, 289, 106}),
        Field(IDC_SKIP_FIRST_AMOUNT, ControlKind::DropDownList, {12, 101, 55, 100}, SELECTOR,
              "Skip condition 1 amount"),
        Text(NO_ID, "of", {70, 103, 10, 8}),
        Field(IDC_SKIP_FIRST_TARGET, ControlKind::DropDownList, {83, 101, 100, 90}, SELECTOR,
              "Skip condition 1 target"),
        Text(NO_ID, "is", {186, 103, 8, 8}),
        Field(IDC_SKIP_FIRST_TRIGGER, ControlKind::DropDownList, {197, 101, 90, 90}, SELECTOR,
              "Skip condition 1 trigger"),
        Label("De&pend Type:", {35, 119, 45, 8}, IDC_SKIP_FIRST_DEPEND_TYPE),
        Field(IDC_SKIP_FIRST_DEPEND_TYPE, ControlKind::DropDownList, {83, 117, 100, 80}, SELECTOR,
              "Skip condition 1 depend type"),
        Button(IDC_SKIP_AND, "AND", {12, 134, 35, 10}, STYLE_TAB_STOP | STYLE_GROUP,
               ControlKind::RadioButton, "Skip conditions AND"),
        Button(IDC_SKIP_OR, "OR", {50, 134, 35, 10}, STYLE_NONE, ControlKind::RadioButton,
               "Skip conditions OR"),
        // The group style ends the AND/OR pair for keyboard navigation.
        Field(IDC_SKIP_SECOND_AMOUNT, ControlKind::DropDownList, {12, 150, 55, 100},
              SELECTOR | STYLE_GROUP, "Skip condition 2 amount"),
        Text(NO_ID, "of", {70, 152, 10, 8}),
        Field(IDC_SKIP_SECOND_TARGET, ControlKind::DropDownList, {83, 150, 100, 40}, SELECTOR,
              "Skip condition 2 target"),
        Text(NO_ID, "is", {186, 152, 8, 8}),
        Field(IDC_SKIP_SECOND_TRIGGER, ControlKind::DropDownList, {197, 150, 90, 40}, SELECTOR,
              "Skip condition 2 trigger"),
        Label("Depe&nd Type:", {35, 168, 45, 8}, IDC_SKIP_SECOND_DEPEND_TYPE),
        Field(IDC_SKIP_SECOND_DEPEND_TYPE, ControlKind::DropDownList, {83, 166, 100, 25},
              SELECTOR, "Skip condition 2 depend type"),
    };
    // The rectangle equals that of the Orders and Selections pages, so one page can take another's
    // place without anything shifting.
    static constexpr WindowTemplate layout =
        HiddenPage(OPTIONS_PAGE, "Options", {10, 20, 299, 199}, controls);
    return layout;
}

} // namespace sortiecraft::resources
