#include "editors/flight_group_editor.hpp"
#include "editors/radio_message_editor.hpp"
#include "lists/team_names.hpp"
#include "model/global_goal_record.hpp"
#include "shell_fixture.hpp"

#include <algorithm>

// What the keys do that the window logic hears of: Escape as a window's close box, Enter on a
// row as a double-click, and Delete on a list as its page's Delete button.
namespace sortiecraft::shell {
namespace {

using namespace resources;
using headless::Key;
using KeyedRows = std::vector<std::string>;

// An editor closed by Escape stores what it holds, as its close box makes it do.
TEST_F(ShellTest, EscapeClosesAnEditorWhichStoresWhatItHolds) {
    addFlightGroups(1);
    editFlightGroup(0);
    headless::HeadlessWindow& general = desktop.window(GENERAL_PAGE);
    general.userReplaceText(IDC_DESIGNATION, "Escaped");
    general.userPressKey(IDC_DESIGNATION, Key::Escape);
    EXPECT_FALSE(flightGroupEditor().isVisible());
    EXPECT_EQ(flightGroupRows(), KeyedRows{"Escaped"});

    addRadioMessages(1);
    editRadioMessage(0);
    messageEditor().userReplaceText(IDC_MESSAGE_SHORT_DESCRIPTION, "Heard");
    messageEditor().userPressKey(IDC_MESSAGE_TEXT, Key::Escape);
    EXPECT_FALSE(messageEditor().isVisible());
    EXPECT_EQ(radioMessageRows(), KeyedRows{"Heard"});

    chooseMenu(ID_TEAMS);
    headless::HeadlessWindow& teams = desktop.window(TEAMS_WINDOW);
    teams.userReplaceText(IDC_TEAMS_NAME, "Kept");
    teams.userPressKey(IDC_TEAMS_NAME, Key::Escape);
    EXPECT_FALSE(teams.isVisible());
    EXPECT_EQ(TeamName(document(), 0), "Kept");

    chooseMenu(ID_GLOBAL_GOALS);
    headless::HeadlessWindow& goals = desktop.window(GLOBAL_GOALS_WINDOW);
    goals.userReplaceText(IDC_GLOBAL_GOAL_POINTS, "750");
    goals.userPressKey(IDC_GLOBAL_GOAL_POINTS, Key::Escape);
    EXPECT_FALSE(goals.isVisible());
    EXPECT_EQ(GlobalGoalBytes(document().sections, 0, 0)[41], 3);
}

TEST_F(ShellTest, EscapeClosesAboutAndCheckMission) {
    const struct {
        int command;
        int window;
        int focus;
    } cases[] = {
        {ID_ABOUT, ABOUT_BOX, IDC_ABOUT_OK},
        {ID_CHECK_MISSION, CHECK_MISSION_WINDOW, IDC_FINDING_LIST},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        chooseMenu(c.command);
        ASSERT_TRUE(desktop.window(c.window).isVisible());
        desktop.window(c.window).userPressKey(c.focus, Key::Escape);
        EXPECT_FALSE(desktop.window(c.window).isVisible());
    }
}

// Were Escape the main window's close box, quitting with a change unsaved would ask first.
TEST_F(ShellTest, EscapeInTheMainWindowClosesNothing) {
    addFlightGroups(1);
    flightGroupsPage().userSelectListRow(IDC_FLIGHT_GROUP_LIST, 0);
    flightGroupsPage().userPressKey(IDC_FLIGHT_GROUP_LIST, Key::Escape);
    mainDialog().userPressKey(IDC_MAIN_TABS, Key::Escape);
    EXPECT_TRUE(desktop.questions().empty());
    EXPECT_EQ(desktop.quitCode(), std::nullopt);
    EXPECT_TRUE(flightGroupsPage().isVisible());
}

TEST_F(ShellTest, EnterOnARowOpensItInItsEditorAndWithoutOneNothing) {
    addFlightGroups(2);
    addRadioMessages(2);
    flightGroupsPage().userPressKey(IDC_FLIGHT_GROUP_LIST, Key::Enter);
    radioMessagesPage().userPressKey(IDC_RADIO_MESSAGE_LIST, Key::Enter);
    EXPECT_FALSE(flightGroupEditor().isVisible());
    EXPECT_FALSE(messageEditor().isVisible());
    EXPECT_TRUE(desktop.shownMessages().empty());

    flightGroupsPage().userSelectListRow(IDC_FLIGHT_GROUP_LIST, 1);
    flightGroupsPage().userPressKey(IDC_FLIGHT_GROUP_LIST, Key::Enter);
    EXPECT_TRUE(flightGroupEditor().isVisible());
    EXPECT_EQ(app.flightGroupEditor().openRecord(), 1);

    radioMessagesPage().userSelectListRow(IDC_RADIO_MESSAGE_LIST, 1);
    radioMessagesPage().userPressKey(IDC_RADIO_MESSAGE_LIST, Key::Enter);
    EXPECT_TRUE(messageEditor().isVisible());
    EXPECT_EQ(app.radioMessageEditor().openRecord(), 1);

    // A double-click on a message does the same.
    radioMessagesPage().userDoubleClickRow(IDC_RADIO_MESSAGE_LIST, 0);
    EXPECT_EQ(app.radioMessageEditor().openRecord(), 0);
}

TEST_F(ShellTest, EnterOnAFindingOpensTheEditorOnItsRecord) {
    addFlightGroups(1);
    document().flightGroups[0].goals[0].goal = 2; // a goal that counts for no team
    chooseMenu(ID_CHECK_MISSION);
    headless::HeadlessWindow& check = desktop.window(CHECK_MISSION_WINDOW);
    const KeyedRows rows = Rows(check.listBox(IDC_FINDING_LIST));
    const auto goal = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
        return row.find(", goal 1: ") != std::string::npos;
    });
    ASSERT_NE(goal, rows.end());
    check.userSelectListRow(IDC_FINDING_LIST, static_cast<int>(goal - rows.begin()));
    check.userPressKey(IDC_FINDING_LIST, Key::Enter);
    EXPECT_TRUE(flightGroupEditor().isVisible());
    EXPECT_EQ(app.flightGroupEditor().openRecord(), 0);
    EXPECT_EQ(flightGroupEditor().tabControl(IDC_EDITOR_TABS).currentTab(), 4); // Goals
}

// The Delete key goes the Delete button's way, the question for a flight group others use
// included; without a selected row it deletes nothing.
TEST_F(ShellTest, TheDeleteKeyOnAListDeletesTheSelectedRowAsTheDeleteButtonDoes) {
    addFlightGroups(3);
    // The third arrives when the second is destroyed.
    document().flightGroups[2].start1A = {2, 1, 1, 0};
    addRadioMessages(2);
    flightGroupsPage().userPressKey(IDC_FLIGHT_GROUP_LIST, Key::Delete);
    radioMessagesPage().userPressKey(IDC_RADIO_MESSAGE_LIST, Key::Delete);
    EXPECT_EQ(document().flightGroupCount, 3);
    EXPECT_EQ(document().radioMessageCount, 2);

    flightGroupsPage().userSelectListRow(IDC_FLIGHT_GROUP_LIST, 1);
    desktop.answerNextQuestion(1); // Cancel
    flightGroupsPage().userPressKey(IDC_FLIGHT_GROUP_LIST, Key::Delete);
    ASSERT_EQ(desktop.questions().size(), 1u);
    EXPECT_EQ(document().flightGroupCount, 3);

    desktop.answerNextQuestion(0); // Delete
    flightGroupsPage().userPressKey(IDC_FLIGHT_GROUP_LIST, Key::Delete);
    EXPECT_EQ(flightGroupRows(), (KeyedRows{"New Flightgroup 1", "New Flightgroup 3"}));

    radioMessagesPage().userSelectListRow(IDC_RADIO_MESSAGE_LIST, 0);
    radioMessagesPage().userPressKey(IDC_RADIO_MESSAGE_LIST, Key::Delete);
    EXPECT_EQ(radioMessageRows(), KeyedRows{"New Radio 2"});
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "&Undo Delete Radio Message");
}

} // namespace
} // namespace sortiecraft::shell
