/*
 * Defines the three windows the contract suite runs on as constant data: the form, the page for
 * its tabs and the canvas window. Two small helpers fill in the control entries, the entries make
 * up one array per window, and each window template refers to its array. Tests reach the templates
 * through the accessors at the end and the controls through their ids. Captions, label texts,
 * accessible names and styles are expected values in the tests, so a change here can fail a test
 * elsewhere.
 */
#include "contract/contract_templates.hpp"

namespace sortiecraft::contract {

namespace {

using resources::ControlKind;
using resources::ControlTemplate;
using resources::NO_ID;
using resources::STYLE_BORDER;
using resources::STYLE_DIGITS_ONLY;
using resources::STYLE_GROUP;
using resources::STYLE_SORTED;
using resources::STYLE_TAB_STOP;
using resources::STYLE_VSCROLL;

// Builds a caption for another control. It has no id of its own, and labelFor names the control
// that takes its text as a name when that control has none itself: "Craft:" is what is announced
// for IDC_SELECTOR.
constexpr ControlTemplate Label(std::string_view text, resources::Rect rect, int labelFor) {
    return {NO_ID, ControlKind::Label, text, rect, resources::STYLE_NONE, labelFor, ""};
}

// Builds any other entry, including the status text, which is a label but needs an id so that
// tests can reach it. labelFor stays NO_ID because the entry names no other control. With
// accessibleName left empty, the announced name comes from a label pointing here or else from the
// control's own text.
constexpr ControlTemplate Control(int id, ControlKind kind, std::string_view text,
                                  resources::Rect rect, unsigned style,
                                  std::string_view accessibleName = "") {
    return {id, kind, text, rect, style, NO_ID, accessibleName};
}

// Labelled the way the product's windows are, so that a backend builds these as it builds those.
constexpr ControlTemplate FORM_CONTROLS[] = {
    Label("Name:", {7, 9, 40, 8}, IDC_LIMITED_EDIT),
    Control(IDC_LIMITED_EDIT, ControlKind::Edit, "", {50, 7, 80, 12},
            STYLE_TAB_STOP | STYLE_BORDER),
    Label("Count:", {7, 25, 40, 8}, IDC_DIGITS_EDIT),
    Control(IDC_DIGITS_EDIT, ControlKind::Edit, "", {50, 23, 40, 12},
            STYLE_TAB_STOP | STYLE_BORDER | STYLE_DIGITS_ONLY),
    Label("Notes:", {7, 41, 40, 8}, IDC_NOTES_EDIT),
    Control(IDC_NOTES_EDIT, ControlKind::MultiLineEdit, "", {50, 39, 120, 36},
            STYLE_TAB_STOP | STYLE_BORDER),
    Control(IDC_STATUS_TEXT, ControlKind::Label, STATUS_TEMPLATE_TEXT, {7, 80, 80, 8}, 0),
    Label("Craft:", {7, 95, 40, 8}, IDC_SELECTOR),
    Control(IDC_SELECTOR, ControlKind::DropDownList, "", {50, 93, 80, 60},
            STYLE_TAB_STOP | STYLE_VSCROLL),
    Label("Cargo:", {7, 111, 40, 8}, IDC_EDITABLE_SELECTOR),
    Control(IDC_EDITABLE_SELECTOR, ControlKind::DropDownCombo, "", {50, 109, 80, 60},
            STYLE_TAB_STOP | STYLE_VSCROLL),
    // A list without a label carries its own name for assistive technology.
    Control(IDC_SORTED_LIST, ControlKind::ListBox, "", {180, 7, 90, 60},
            STYLE_TAB_STOP | STYLE_SORTED | STYLE_BORDER | STYLE_VSCROLL, "Roster"),
    Control(NO_ID, ControlKind::GroupBox, "Arrival", {180, 72, 90, 60}, 0),
    // Two pairs side by side: only the group style tells where the second one starts.
    Control(IDC_FIRST_PAIR_A, ControlKind::RadioButton, "Hyperspace", {186, 82, 60, 10},
            STYLE_TAB_STOP | STYLE_GROUP),
    Control(IDC_FIRST_PAIR_B, ControlKind::RadioButton, "Hangar", {186, 94, 60, 10}, 0),
    Control(IDC_SECOND_PAIR_A, ControlKind::RadioButton, "Alone", {186, 106, 60, 10},
            STYLE_TAB_STOP | STYLE_GROUP),
    Control(IDC_SECOND_PAIR_B, ControlKind::RadioButton, "Escorted", {186, 118, 60, 10}, 0),
    Control(IDC_CHECK_BOX, ControlKind::CheckBox, "Repeat", {7, 130, 60, 10}, STYLE_TAB_STOP),
    // A label that says less than the selector's own name, which wins.
    Label("of", {70, 131, 8, 8}, IDC_ESCORT_SELECTOR),
    Control(IDC_ESCORT_SELECTOR, ControlKind::DropDownList, "", {80, 129, 90, 60},
            STYLE_TAB_STOP | STYLE_VSCROLL, "Escort target"),
    Control(IDC_TABS, ControlKind::TabControl, "", {7, 145, 263, 80}, STYLE_TAB_STOP, "Sections"),
    Control(IDC_PUSH_BUTTON, ControlKind::PushButton, "Add", {180, 232, 40, 14}, STYLE_TAB_STOP),
    Control(IDC_DEFAULT_BUTTON, ControlKind::DefaultPushButton, "Done", {230, 232, 40, 14},
            STYLE_TAB_STOP),
};

// The page has its own label and edit, with an id apart from the form's, so the two windows'
// controls cannot be confused.
constexpr ControlTemplate PAGE_CONTROLS[] = {
    Label("Speed:", {5, 7, 40, 8}, IDC_PAGE_EDIT),
    Control(IDC_PAGE_EDIT, ControlKind::Edit, "", {50, 5, 60, 12}, STYLE_TAB_STOP | STYLE_BORDER),
};

// The canvas has to come out more than 100 pixels wide and high, and large enough to hold the
// chart's test points, the farthest being {150, 90}. Shrinking this rectangle can push them off
// the canvas.
constexpr ControlTemplate CANVAS_CONTROLS[] = {
    Control(IDC_CANVAS, ControlKind::Canvas, "", {7, 7, 160, 100}, STYLE_TAB_STOP, "Chart"),
    Control(IDC_CANVAS_BUTTON, ControlKind::PushButton, "Fit", {7, 112, 40, 14}, STYLE_TAB_STOP),
};

// Hidden at start, so a test can fill the controls before it calls show(), as the announcement
// test does with its selector rows. Being top-level is what has it announced as a dialog under its
// caption.
constexpr resources::WindowTemplate FORM = {
    .id = FORM_TEMPLATE,
    .caption = "Contract Form",
    .rect = {0, 0, 280, 252},
    .font = {"MS Sans Serif", 8},
    .kind = resources::WindowKind::TopLevel,
    .visible = false,
    .minimizeBox = false,
    .controls = FORM_CONTROLS,
};

// Visible from the start, so a test need not show it after creating it inside the form. As a child
// window it is announced as a pane. Its 240 by 50 rectangle is smaller than the 263 by 80 of
// IDC_TABS, its host.
constexpr resources::WindowTemplate PAGE = {
    .id = PAGE_TEMPLATE,
    .caption = "Engine",
    .rect = {10, 20, 240, 50},
    .font = {"MS Sans Serif", 8},
    .kind = resources::WindowKind::Child,
    .visible = true,
    .minimizeBox = false,
    .controls = PAGE_CONTROLS,
};

// The size leaves a margin of 7 around the controls: 7 + 160 + 7 gives the width of 174, and the
// button's bottom edge at 112 + 14 plus 7 gives the height of 133.
constexpr resources::WindowTemplate CANVAS = {
    .id = CANVAS_TEMPLATE,
    .caption = "Contract Chart",
    .rect = {0, 0, 174, 133},
    .font = {"MS Sans Serif", 8},
    .kind = resources::WindowKind::TopLevel,
    .visible = false,
    .minimizeBox = false,
    .controls = CANVAS_CONTROLS,
};

} // namespace

// The templates are constants that live as long as the program, so a caller may keep the
// reference; this holds for the two accessors below as well.
const resources::WindowTemplate& FormTemplate() {
    return FORM;
}

const resources::WindowTemplate& PageTemplate() {
    return PAGE;
}

const resources::WindowTemplate& CanvasTemplate() {
    return CANVAS;
}

} // namespace sortiecraft::contract
