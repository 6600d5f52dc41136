#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

namespace sortiecraft::resources {

const WindowTemplate& ArrivalConditionsPageTemplate() {
    constexpr unsigned NUMBER_BOX =
        STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP | STYLE_DIGITS_ONLY;
    constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
    // Each condition reads as a sentence, "[amount] of [target] is [trigger]", with its Depend
    // Type under the target it decides. "of" and "is" say nothing to someone who cannot see the
    // sentence, so they name no control, and both lines use the same words, so every condition
    // selector carries a name of its own, which is what a screen reader announces. The slot
    // selector shows Start 1, Start 2 or Depart in the same two lines, so their names say
    // condition 1 and 2, not which slot.
    static constexpr ControlTemplate controls[] = {
        GroupBox("Times and Overrides", {5, 5, 285, 30}),
        Label("&Mission Start Delay:", {12, 18, 70, 8}, IDC_START_DELAY_MINUTES),
        Field(IDC_START_DELAY_MINUTES, ControlKind::Edit, {85, 16, 16, 12}, NUMBER_BOX,
              "Mission Start Delay Minutes"),
        Text(NO_ID, ":", {103, 18, 4, 8}),
        Field(IDC_START_DELAY_SECONDS, ControlKind::Edit, {109, 16, 16, 12}, NUMBER_BOX,
              "Mission Start Delay Seconds"),
        Label("&Use Both Start Conditions?", {140, 18, 95, 8}, IDC_USE_BOTH_STARTS),
        Field(IDC_USE_BOTH_STARTS, ControlKind::DropDownCombo, {238, 16, 45, 100}, SELECTOR),

        GroupBox("Selection", {5, 40, 285, 30}),
        Field(IDC_CONDITION_SLOT, ControlKind::DropDownCombo, {12, 52, 70, 100}, SELECTOR,
              "Condition slot"),

        GroupBox("Options", {5, 75, 285, 120}),
        Label("&This Flight Group starts/departs when:", {12, 88, 140, 8},
              IDC_FIRST_CONDITION_AMOUNT),
        Field(IDC_FIRST_CONDITION_AMOUNT, ControlKind::DropDownCombo, {12, 99, 55, 100}, SELECTOR,
              "Condition 1 amount"),
        Text(NO_ID, "of", {70, 101, 10, 8}),
        Field(IDC_FIRST_CONDITION_TARGET, ControlKind::DropDownCombo, {83, 99, 100, 90}, SELECTOR,
              "Condition 1 target"),
        Text(NO_ID, "is", {186, 101, 8, 8}),
        Field(IDC_FIRST_CONDITION_TRIGGER, ControlKind::DropDownCombo, {197, 99, 86, 90}, SELECTOR,
              "Condition 1 trigger"),
        Label("&Depend Type:", {35, 117, 45, 8}, IDC_FIRST_CONDITION_DEPEND_TYPE),
        Field(IDC_FIRST_CONDITION_DEPEND_TYPE, ControlKind::DropDownCombo, {83, 115, 100, 80},
              SELECTOR, "Condition 1 depend type"),
        Button(IDC_CONDITIONS_AND, "AND", {12, 133, 35, 10}, STYLE_TAB_STOP | STYLE_GROUP,
               ControlKind::RadioButton),
        Button(IDC_CONDITIONS_OR, "OR", {50, 133, 35, 10}, STYLE_NONE, ControlKind::RadioButton),
        Label("This &Flight Group starts/departs when:", {12, 150, 140, 8},
              IDC_SECOND_CONDITION_AMOUNT),
        // The group style ends the AND/OR pair for keyboard navigation.
        Field(IDC_SECOND_CONDITION_AMOUNT, ControlKind::DropDownCombo, {12, 161, 55, 35},
              SELECTOR | STYLE_GROUP, "Condition 2 amount"),
        Text(NO_ID, "of", {70, 163, 10, 8}),
        Field(IDC_SECOND_CONDITION_TARGET, ControlKind::DropDownCombo, {83, 161, 100, 35}, SELECTOR,
              "Condition 2 target"),
        Text(NO_ID, "is", {186, 163, 8, 8}),
        Field(IDC_SECOND_CONDITION_TRIGGER, ControlKind::DropDownCombo, {197, 161, 86, 35},
              SELECTOR, "Condition 2 trigger"),
        Label("De&pend Type:", {35, 179, 45, 8}, IDC_SECOND_CONDITION_DEPEND_TYPE),
        Field(IDC_SECOND_CONDITION_DEPEND_TYPE, ControlKind::DropDownCombo, {83, 177, 100, 20},
              SELECTOR, "Condition 2 depend type"),
    };
    static constexpr WindowTemplate layout =
        HiddenPage(ARRIVAL_CONDITIONS_PAGE, "Arrival Conditions", {10, 20, 295, 202}, controls);
    return layout;
}

} // namespace sortiecraft::resources
