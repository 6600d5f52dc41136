/*
 * Checks that deleting and moving records renumbers what refers to them, and that the check window
 * follows the mission. References are zero-based slots, so a record that changes place must change
 * the numbers stored in other flight groups and in radio messages. The tests write references
 * straight into the document, act through the pages and menus, then read the document, the
 * selection and the open editor's record. For the check window, the expected lines come from
 * running CheckMission on the same document.
 */
#include "check/mission_check.hpp"
#include "editors/flight_group_editor.hpp"
#include "editors/radio_message_editor.hpp"
#include "model/text_field.hpp"
#include "shell_fixture.hpp"

#include <string>
#include <vector>

// Deleting and moving records from the main pages keeps the mission's references, asks before a
// flight group others use is deleted, and keeps the selection and the editors on their records;
// the Check Mission window lists the findings and opens the editors on them.
namespace sortiecraft::shell {
namespace {

using namespace resources;

// The first two values of the conditions set below; the third is the slot of the flight group they
// refer to.
constexpr std::uint8_t DESTROYED = 2;
constexpr std::uint8_t FLIGHT_GROUP = 1;

class StructuralEditTest : public ShellTest {
  protected:
    FlightGroup& group(int slot) { return document().flightGroups[static_cast<std::size_t>(slot)]; }
    std::string name(int slot) { return ReadText(group(slot).designation); }
    int selectedFlightGroupRow() {
        return flightGroupsPage().listBox(IDC_FLIGHT_GROUP_LIST).selection();
    }
};

TEST_F(StructuralEditTest, DeletingAFlightGroupOthersUseAsksFirstAndTheirReferencesFollow) {
    addFlightGroups(4);
    group(2).start1A = {DESTROYED, FLIGHT_GROUP, 1, 0}; // "New Flightgroup 2"
    // Group 3 refers to group 2 and the message to group 3. Neither uses the group to be deleted,
    // so the question must not name them, but their numbers have to move down by one.
    group(3).departA = {DESTROYED, FLIGHT_GROUP, 2, 0};
    addRadioMessages(1);
    message(0).target = 3;
    message(0).dependType = FLIGHT_GROUP;

    // Answers are queued before the click that asks, as an index into the question's choices.
    desktop.answerNextQuestion(1); // Cancel
    deleteFlightGroup(1);
    ASSERT_EQ(desktop.questions().size(), 1u);
    EXPECT_EQ(desktop.questions()[0].text,
              "'New Flightgroup 2' is used by: New Flightgroup 3 start 1.\n\nDeleting it makes "
              "all of these refer to none.");
    EXPECT_EQ(desktop.questions()[0].choices, (std::vector<std::string>{"Delete", "Cancel"}));
    // Cancel leaves all four groups in place, so the same delete can be tried again.
    EXPECT_EQ(document().flightGroupCount, 4);

    desktop.answerNextQuestion(0); // Delete
    deleteFlightGroup(1);
    EXPECT_EQ(flightGroupRows(), (std::vector<std::string>{"New Flightgroup 1", "New Flightgroup 3",
                                                           "New Flightgroup 4"}));
    // Old slot 2 is now slot 1. Its dependType is cleared along with its target, because a target
    // of 0 alone would still mean the first flight group.
    EXPECT_EQ(group(1).start1A.dependType, 0) << "it named the deleted group";
    EXPECT_EQ(group(1).start1A.target, 0);
    // Old slot 3 is now slot 2, and its reference went from 2 to 1 with the group it names. The
    // message's target went from 3 to 2 in the same way.
    EXPECT_EQ(group(2).departA.target, 1);
    EXPECT_EQ(message(0).target, 2);
    EXPECT_EQ(selectedFlightGroupRow(), 1) << "the row that took the deleted one's place";

    // A flight group nobody uses goes without a question.
    deleteFlightGroup(0);
    // Still the two questions from the deletes above.
    EXPECT_EQ(desktop.questions().size(), 2u);
    EXPECT_EQ(document().flightGroupCount, 2);
}

TEST_F(StructuralEditTest, MovesFollowTheSelectionTheEditorAndTheReferences) {
    addFlightGroups(3);
    group(0).orders[0].target1DependType = FLIGHT_GROUP;
    // Refers to the last group, the one that moves, so the number must go from 2 to 1 and back to
    // 2.
    group(0).orders[0].target1 = 2;
    editFlightGroup(2);
    chooseMenu(ID_MOVE_UP);
    EXPECT_EQ(flightGroupRows(), (std::vector<std::string>{"New Flightgroup 1", "New Flightgroup 3",
                                                           "New Flightgroup 2"}));
    EXPECT_EQ(selectedFlightGroupRow(), 1);
    EXPECT_EQ(app.flightGroupEditor().openRecord(), 1);
    EXPECT_EQ(group(0).orders[0].target1, 1);
    chooseMenu(ID_MOVE_DOWN);
    chooseMenu(ID_MOVE_DOWN); // already last: nothing moves
    EXPECT_EQ(selectedFlightGroupRow(), 2);
    EXPECT_EQ(name(2), "New Flightgroup 3");
    EXPECT_EQ(group(0).orders[0].target1, 2);

    // The move commands act on the list of the current tab, so the tab is switched before the
    // messages are moved.
    mainDialog().userSwitchTab(IDC_MAIN_TABS, 1);
    addRadioMessages(2);
    radioMessagesPage().userSelectListRow(IDC_RADIO_MESSAGE_LIST, 0);
    chooseMenu(ID_MOVE_DOWN);
    EXPECT_EQ(radioMessageRows(), (std::vector<std::string>{"New Radio 2", "New Radio 1"}));
    EXPECT_EQ(radioMessagesPage().listBox(IDC_RADIO_MESSAGE_LIST).selection(), 1);
    // The record now in slot 0 came from slot 1, so its index has to match the new place.
    EXPECT_EQ(message(0).messageIndex.get(), 0);

    mainDialog().userSwitchTab(IDC_MAIN_TABS, 2);
    chooseMenu(ID_MOVE_UP); // the Description page has nothing to move
    EXPECT_EQ(radioMessageRows(), (std::vector<std::string>{"New Radio 2", "New Radio 1"}));
    EXPECT_EQ(name(2), "New Flightgroup 3");
}

// What was typed into an open editor is stored before the records move, and the editor shows
// its record afresh at the new place.
TEST_F(StructuralEditTest, AnOpenEditorKeepsWhatWasTypedThroughADelete) {
    addFlightGroups(3);
    editFlightGroup(2);
    desktop.window(GENERAL_PAGE).userReplaceText(IDC_DESIGNATION, "Typed");
    // Nobody uses group 0, so no answer is queued. The edited record slides from slot 2 to slot 1.
    deleteFlightGroup(0);
    EXPECT_EQ(app.flightGroupEditor().openRecord(), 1);
    EXPECT_EQ(name(1), "Typed");
    EXPECT_EQ(desktop.window(GENERAL_PAGE).edit(IDC_DESIGNATION).text(), "Typed");
}

TEST_F(StructuralEditTest, TheCheckWindowListsTheFindingsAndOpensTheEditorOnOne) {
    addFlightGroups(2);
    // Slots count from 0 and the findings from 1: goals[2] of group 1 is reported as goal 3 of
    // flight group 2.
    group(1).goals[2].goal = 2; // a goal with no team
    addRadioMessages(1);
    message(0).teams[0] = 0; // heard by no team
    chooseMenu(ID_CHECK_MISSION);
    headless::HeadlessWindow& check = desktop.window(CHECK_MISSION_WINDOW);
    EXPECT_TRUE(check.isVisible());
    const std::vector<std::string> rows = Rows(check.listBox(IDC_FINDING_LIST));
    std::vector<std::string> lines;
    // Comparing with the checker's own output tests that the window lists everything in the same
    // order; the count text below is fixed separately.
    for (const Finding& finding : CheckMission(document())) {
        lines.push_back(FindingLine(finding));
    }
    EXPECT_EQ(rows, lines);
    EXPECT_EQ(check.staticText(IDC_FINDING_COUNT).text(), "no errors, 6 warnings and 3 notes.");

    // Finds a row by its full text, so the test does not depend on where the finding stands in the
    // list.
    const auto row = [&](const std::string& line) {
        const auto found = std::find(rows.begin(), rows.end(), line);
        EXPECT_NE(found, rows.end()) << line;
        return static_cast<int>(found - rows.begin());
    };
    check.userDoubleClickRow(
        IDC_FINDING_LIST,
        row("warning: flight group 2 \"New Flightgroup 2\", goal 3: It counts for no team: the "
            "game ignores a goal whose team flags are all clear."));
    EXPECT_TRUE(flightGroupEditor().isVisible());
    EXPECT_EQ(app.flightGroupEditor().openRecord(), 1);
    EXPECT_EQ(flightGroupEditor().tabControl(IDC_EDITOR_TABS).currentTab(), 4); // Goals
    // The editor opens on the very goal the finding names, not just on the Goals tab.
    EXPECT_EQ(desktop.window(GOALS_PAGE).comboBox(IDC_GOAL_SLOT).selection(), 2);

    check.userDoubleClickRow(IDC_FINDING_LIST,
                             row("warning: radio message 1 \"New Radio 1\": No team hears it, "
                                 "so it never plays."));
    EXPECT_EQ(app.radioMessageEditor().openRecord(), 0);

    check.userClick(IDC_CHECK_CLOSE);
    EXPECT_FALSE(check.isVisible());
}

// While the window is shown, every change of the mission, its undo and a new mission check again.
TEST_F(StructuralEditTest, TheCheckWindowFollowsTheMission) {
    addFlightGroups(1);
    chooseMenu(ID_CHECK_MISSION);
    headless::HeadlessWindow& check = desktop.window(CHECK_MISSION_WINDOW);
    // Runs the check again at each call, so it describes the mission as it is at that moment.
    const auto lines = [&] {
        std::vector<std::string> found;
        for (const Finding& finding : CheckMission(document())) {
            found.push_back(FindingLine(finding));
        }
        return found;
    };
    const std::vector<std::string> before = Rows(check.listBox(IDC_FINDING_LIST));
    addRadioMessages(1); // "It has no in-flight messages" goes
    EXPECT_EQ(Rows(check.listBox(IDC_FINDING_LIST)), lines());
    // Without this, a list that never changed could not be told from one that was refreshed.
    EXPECT_NE(Rows(check.listBox(IDC_FINDING_LIST)), before);
    chooseMenu(ID_UNDO);
    EXPECT_EQ(Rows(check.listBox(IDC_FINDING_LIST)), before);
    // Undo took back only the message. The added flight group is still an unsaved change, so New
    // Mission asks.
    desktop.answerNextQuestion(1); // Discard
    chooseMenu(ID_NEW_MISSION);
    EXPECT_EQ(Rows(check.listBox(IDC_FINDING_LIST)), lines());
}

} // namespace
} // namespace sortiecraft::shell
