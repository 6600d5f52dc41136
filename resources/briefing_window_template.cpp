/*
 * Lays out the briefing window wholly at compile time. The vertical positions form a chain: the
 * number of team boxes sets the height of their group, which pushes down the event list, the event
 * form and the bottom row of buttons, and with them the height of the preview and of the window.
 * Two tables of form rows, the generated team boxes and the remaining controls are joined into one
 * array, and the window template refers to that array.
 */
#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

#include <array>

namespace sortiecraft::resources {

namespace {

// There is no digits-only style here, so the template itself does not keep the duration, time, X
// and Y fields to digits.
constexpr unsigned TEXT_BOX = STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP;
constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
constexpr unsigned LIST = STYLE_NO_INTEGRAL_HEIGHT | STYLE_VSCROLL | STYLE_BORDER | STYLE_TAB_STOP;
constexpr unsigned BUTTON = STYLE_TAB_STOP;

// A list box is named outright: not every toolkit reads a list's name from its label. The left
// column: the briefing and whom it is shown to, its events, and the selected event's
// time, type and variables. The right column: the labels and texts, and the preview.
constexpr int LEFT = 7;
// FormRows takes 2 units off this for the gap, so a label may fill 44 units before its field
// begins at x = 53.
constexpr int FORM_LABEL_WIDTH = 46;
constexpr int ROW_STEP = 16;
// The left column ends at 240, both for the lists (7 + 233) and for the widest event fields (7 +
// 46 + 187). Widening either one eats into the 10 units left between the columns.
constexpr int RIGHT = 250;
constexpr int ENTRY_WIDTH = 138;
constexpr int TEXTS_LEFT = RIGHT + ENTRY_WIDTH + 7;
// The team boxes, three to a row, leave room for a team's name; below them the events.
constexpr int TEAMS_PER_ROW = 3;
// Rounds up, so that a partly filled last row still gets its height: seven boxes would take (7 +
// 2) / 3 = 3 rows.
constexpr int TEAM_ROWS = (BRIEFING_TEAM_BOXES + TEAMS_PER_ROW - 1) / TEAMS_PER_ROW;
// The group's frame ends at 52 + 12 * TEAM_ROWS, which leaves 6 units above the events. Three rows
// would put the events at 94, their form at 206 and the bottom buttons at 318.
constexpr int EVENTS_TOP = 50 + 12 * TEAM_ROWS + 8;
// The events' label, list and buttons use 106 of these units. The eight form rows then put the
// last one 7 * 16 = 112 below the first, level with the bottom buttons, so a ninth row needs a
// larger BOTTOM_ROW.
constexpr int EVENT_FORM_TOP = EVENTS_TOP + 112;
// The preview fills the right column under the labels and texts, its buttons at the bottom.
constexpr int BOTTOM_ROW = EVENT_FORM_TOP + 112;

// A row that gives no height, as the duration does, gets the 12 units of a one-line edit.
constexpr FormRow BRIEFING_ROWS[] = {
    {"Br&iefing:", IDC_BRIEFING_NUMBER, ControlKind::DropDownList, 70, SELECTOR, 120},
    {"Duratio&n:", IDC_BRIEFING_DURATION, ControlKind::Edit, 30, TEXT_BOX},
};

// Only the fields the selected event's type takes are enabled.
constexpr FormRow EVENT_ROWS[] = {
    {"Ti&me:", IDC_BRIEFING_TIME, ControlKind::Edit, 40, TEXT_BOX},
    {"&Type:", IDC_BRIEFING_TYPE, ControlKind::DropDownList, 187, SELECTOR, 160},
    {"T&ext:", IDC_BRIEFING_TEXT, ControlKind::DropDownList, 187, SELECTOR, 120},
    {"Flight &group:", IDC_BRIEFING_GROUP, ControlKind::DropDownList, 187, SELECTOR, 120},
    {"&Label:", IDC_BRIEFING_LABEL, ControlKind::DropDownList, 187, SELECTOR, 120},
    {"&X:", IDC_BRIEFING_X, ControlKind::Edit, 40, TEXT_BOX, 12, IDC_BRIEFING_X_LABEL},
    {"&Y:", IDC_BRIEFING_Y, ControlKind::Edit, 40, TEXT_BOX, 12, IDC_BRIEFING_Y_LABEL},
    {"C&olour:", IDC_BRIEFING_COLOUR, ControlKind::DropDownList, 80, SELECTOR, 80},
};

// The extra element is the group box, which takes slot 0 and moves each team's box up by one.
constexpr std::array<ControlTemplate, BRIEFING_TEAM_BOXES + 1> TeamBoxes() {
    std::array<ControlTemplate, BRIEFING_TEAM_BOXES + 1> controls{};
    controls[0] = GroupBox("Shown to:", {LEFT, 38, 233, 14 + 12 * TEAM_ROWS});
    for (int team = 0; team < BRIEFING_TEAM_BOXES; ++team) {
        // Team 4, for example, falls in column 1 of row 1, at x = 7 + 6 + 74 = 87 and y = 50 + 12
        // = 62.
        controls[static_cast<std::size_t>(team) + 1] = Button(
            IDC_BRIEFING_TEAMS[team], TEAM_TEXTS[team],
            {LEFT + 6 + 74 * (team % TEAMS_PER_ROW), 50 + 12 * (team / TEAMS_PER_ROW), 72, 10},
            BUTTON, ControlKind::CheckBox);
    }
    return controls;
}

// to_array counts the entries itself and yields the std::array that Joined takes, so a control can
// be added without changing a size.
constexpr auto OTHER_CONTROLS = std::to_array<ControlTemplate>({
    Text(NO_ID, "seconds", {LEFT + FORM_LABEL_WIDTH + 34, 6 + ROW_STEP + 2, 30, 8}),
    Label("E&vents:", {LEFT, EVENTS_TOP, 40, 8}, IDC_BRIEFING_EVENTS),
    Field(IDC_BRIEFING_EVENTS, ControlKind::ListBox, {LEFT, EVENTS_TOP + 10, 233, 78}, LIST,
          "Events"),
    Button(IDC_BRIEFING_ADD, "&Add", {LEFT, EVENTS_TOP + 92, 44, 14}, BUTTON),
    Button(IDC_BRIEFING_DELETE, "&Delete", {LEFT + 48, EVENTS_TOP + 92, 44, 14}, BUTTON),
    Button(IDC_BRIEFING_UP, "Move &Up", {LEFT + 96, EVENTS_TOP + 92, 44, 14}, BUTTON),
    Button(IDC_BRIEFING_DOWN, "Move Do&wn", {LEFT + 144, EVENTS_TOP + 92, 44, 14}, BUTTON),
    Label("La&bels:", {RIGHT, 8, 40, 8}, IDC_BRIEFING_TAGS),
    Field(IDC_BRIEFING_TAGS, ControlKind::ListBox, {RIGHT, 18, ENTRY_WIDTH, 96}, LIST, "Labels"),
    Field(IDC_BRIEFING_TAG_EDIT, ControlKind::Edit, {RIGHT, 118, ENTRY_WIDTH, 12}, TEXT_BOX,
          "Selected label"),
    Button(IDC_BRIEFING_TAG_DELETE, "Delete Label", {RIGHT, 134, 48, 14}, BUTTON),
    Button(IDC_BRIEFING_TAG_UP, "Label Up", {RIGHT + 50, 134, 40, 14}, BUTTON),
    Button(IDC_BRIEFING_TAG_DOWN, "Label Down", {RIGHT + 92, 134, 46, 14}, BUTTON),
    Label("Text&s:", {TEXTS_LEFT, 8, 40, 8}, IDC_BRIEFING_TEXTS),
    Field(IDC_BRIEFING_TEXTS, ControlKind::ListBox, {TEXTS_LEFT, 18, ENTRY_WIDTH, 60}, LIST,
          "Texts"),
    Field(IDC_BRIEFING_TEXT_EDIT, ControlKind::MultiLineEdit, {TEXTS_LEFT, 82, ENTRY_WIDTH, 48},
          STYLE_VSCROLL | STYLE_AUTO_VSCROLL | STYLE_BORDER | STYLE_TAB_STOP, "Selected text"),
    Button(IDC_BRIEFING_TEXT_DELETE, "Delete Text", {TEXTS_LEFT, 134, 48, 14}, BUTTON),
    Button(IDC_BRIEFING_TEXT_UP, "Text Up", {TEXTS_LEFT + 50, 134, 40, 14}, BUTTON),
    Button(IDC_BRIEFING_TEXT_DOWN, "Text Down", {TEXTS_LEFT + 92, 134, 46, 14}, BUTTON),
    Field(IDC_BRIEFING_CANVAS, ControlKind::Canvas,
          {RIGHT, 154, 2 * ENTRY_WIDTH + 7, BOTTOM_ROW - 160}, STYLE_TAB_STOP, "Briefing preview"),
    Button(IDC_BRIEFING_PLAY, "&Play", {RIGHT, BOTTOM_ROW, 44, 14}, BUTTON),
    Button(IDC_BRIEFING_TO_START, "To Sta&rt", {RIGHT + 48, BOTTOM_ROW, 44, 14}, BUTTON),
    Button(IDC_BRIEFING_CLOSE, "Close", {TEXTS_LEFT + ENTRY_WIDTH - 54, BOTTOM_ROW, 54, 14},
           BUTTON),
});

// This order is not the order on screen: the event form comes before the list of events that
// stands above it.
constexpr auto CONTROLS =
    Joined(FormRows(BRIEFING_ROWS, LEFT, 6, FORM_LABEL_WIDTH, ROW_STEP), TeamBoxes(),
           FormRows(EVENT_ROWS, LEFT, EVENT_FORM_TOP, FORM_LABEL_WIDTH, ROW_STEP), OTHER_CONTROLS);

} // namespace

const WindowTemplate& BriefingWindowTemplate() {
    static constexpr WindowTemplate layout =
        SeparateWindow(BRIEFING_WINDOW, "Briefing",
                       {0, 0, TEXTS_LEFT + ENTRY_WIDTH + 7, BOTTOM_ROW + 20}, CONTROLS);
    return layout;
}

} // namespace sortiecraft::resources
