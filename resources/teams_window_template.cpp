/*
 * Lays out the teams window as constant data: a team selector with a name field, ten ally check
 * boxes and six end-of-mission message rows. Small constexpr helpers compute each repeated control
 * from its index, and TeamsWindowTemplate lists their results in one static array. The layout it
 * returns refers to that array.
 */
#include "resources/control_builders.hpp"
#include "resources/ids.hpp"
#include "resources/window_templates.hpp"

#include <string_view>

namespace sortiecraft::resources {

namespace {

constexpr unsigned TEXT_BOX = STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP;
constexpr int ALLIES_PER_ROW = 5;
constexpr int MESSAGES_TOP = 113;
constexpr int MESSAGE_ROW = 15;

// Fills rows of five from the left: team 7 gives column 2 and row 1, so its box sits at x 120, y
// 72. The team must be 0 to 9, the range of TEAM_TEXTS; any other index stops the constexpr array
// below from compiling.
constexpr ControlTemplate Ally(int team) {
    const int column = team % ALLIES_PER_ROW;
    const int row = team / ALLIES_PER_ROW;
    return Button(IDC_TEAMS_ALLIES[team], TEAM_TEXTS[team],
                  {12 + 54 * column, 57 + 15 * row, 52, 10}, STYLE_TAB_STOP,
                  ControlKind::CheckBox);
}

// The game shows the first two messages when the team's primary goals are complete, the next two
// when they have failed, the last two when its bonus goals are complete.
constexpr std::string_view END_MESSAGE_LABELS[TEAM_END_MESSAGES_SHOWN] = {
    "&Primary complete 1:", "P&rimary complete 2:", "&Failed 1:",
    "F&ailed 2:",           "&Bonus complete 1:",   "B&onus complete 2:",
};

// Starts 2 units below the top of its edit, which is 12 high against the label's 10. Passing the
// edit's id ties the two together.
constexpr ControlTemplate EndMessageLabel(int message) {
    return Label(END_MESSAGE_LABELS[message], {12, MESSAGES_TOP + MESSAGE_ROW * message + 2, 70, 10},
                 IDC_TEAMS_END_MESSAGES[message]);
}

// Message 5 lands at y 188 and ends at 200, inside the group box that ends at 205.
constexpr ControlTemplate EndMessage(int message) {
    return Field(IDC_TEAMS_END_MESSAGES[message], ControlKind::Edit,
                 {85, MESSAGES_TOP + MESSAGE_ROW * message, 193, 12}, TEXT_BOX);
}

} // namespace

const WindowTemplate& TeamsWindowTemplate() {
    constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
    // The check boxes and the team selector show the mission's team names, which the program
    // fills in.
    static constexpr ControlTemplate controls[] = {
        Label("&Team:", {12, 10, 30, 10}, IDC_TEAMS_TEAM),
        Field(IDC_TEAMS_TEAM, ControlKind::DropDownList, {45, 8, 100, 120}, SELECTOR),
        Label("&Name:", {12, 27, 30, 10}, IDC_TEAMS_NAME),
        Field(IDC_TEAMS_NAME, ControlKind::Edit, {45, 25, 100, 12}, TEXT_BOX),
        GroupBox("Allied with", {5, 45, 280, 50}),
        Ally(0),
        Ally(1),
        Ally(2),
        Ally(3),
        Ally(4),
        Ally(5),
        Ally(6),
        Ally(7),
        Ally(8),
        Ally(9),
        GroupBox("End-of-mission messages", {5, 100, 280, 105}),
        EndMessageLabel(0),
        EndMessage(0),
        EndMessageLabel(1),
        EndMessage(1),
        EndMessageLabel(2),
        EndMessage(2),
        EndMessageLabel(3),
        EndMessage(3),
        EndMessageLabel(4),
        EndMessage(4),
        EndMessageLabel(5),
        EndMessage(5),
        Button(IDC_TEAMS_DONE, "Done", {245, 212, 40, 13}, STYLE_TAB_STOP),
    };
    // Both constants are static because the layout keeps only a span of the controls and is itself
    // returned by reference.
    static constexpr WindowTemplate layout =
        SeparateWindow(TEAMS_WINDOW, "Teams", {0, 0, 290, 231}, controls);
    return layout;
}

} // namespace sortiecraft::resources
