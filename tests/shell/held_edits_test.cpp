/*
 * Checks that an edit still held in a control is shown, and taken back, like a stored step. The
 * fixture brings the shell to a saved mission with a step to undo and a step to redo, and both
 * tests read the title and the two menu items as five strings. The first test sends a table of
 * edits through one loop: change, change back by hand, change again, undo. A round starts from the
 * history the round before it left. The second test stores an edit by Done and expects the same
 * five strings.
 */
#include "model/mission_file.hpp"
#include "model/text_field.hpp"
#include "shell_fixture.hpp"
#include "support/temporary_folder.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the user changes in an open editor or on the Description page counts as a change before
// anything stores it: the title is marked, Undo names the step Ctrl+Z would take back, and Redo
// has nothing to do again, for as long as it differs from what the document holds.
namespace sortiecraft::shell {
namespace {

using namespace resources;

class HeldEditTest : public ShellTest {
  protected:
    // A saved mission with a flight group and a message, and a step undone, so that Redo has one.
    HeldEditTest() {
        // The second group is added after saving and then undone, so the document is back at what
        // was saved and the title has no mark. Undo then names the message added before the save,
        // and Redo names the group.
        addFlightGroups(1);
        addRadioMessages(1);
        // The answer is queued before the command that asks for it; the file name given here is
        // the one the title shows.
        desktop.answerNextFileDialog(folder_.File("convoy.tie"));
        chooseMenu(ID_SAVE_MISSION);
        addFlightGroups(1);
        chooseMenu(ID_UNDO);
    }
    // Compares the mission as a whole, so a difference in a field that no control under test shows
    // is caught too.
    std::vector<std::uint8_t> bytes() { return BuildMissionBytes(document()); }
    // The title and the Undo and Redo items as the user sees them.
    std::vector<std::string> shownState() {
        // The order counts: the first test takes entry 1, the Undo text, out of an earlier state.
        // Text and enabling are separate entries, so a greyed Redo that still names a step does
        // not pass for a plain one.
        return {mainWindow().title(), mainWindow().menuItemText(ID_UNDO),
                mainWindow().isMenuItemEnabled(ID_UNDO) ? "enabled" : "greyed",
                mainWindow().menuItemText(ID_REDO),
                mainWindow().isMenuItemEnabled(ID_REDO) ? "enabled" : "greyed"};
    }

    fixture::TemporaryFolder folder_;
};

std::string Checked(platform::Button& button) {
    return button.isChecked() ? "checked" : "unchecked";
}

TEST_F(HeldEditTest, AChangeNotStoredYetShowsAsTheStepUndoTakesBackUntilItIsUndone) {
    ASSERT_EQ(shownState(),
              (std::vector<std::string>{"convoy.tie - Sortiecraft", "&Undo Add Radio Message",
                                        "enabled", "&Redo Add Flight Group", "enabled"}));
    struct Case {
        const char* what;
        // Expected after "&Undo " while the change is held, and after "&Redo " once it is undone.
        const char* step;
        // Empty for the description, which is typed on its page without an editor being opened.
        std::function<void()> open;
        // The state of the control the user changes, and the change and its way back by hand.
        std::function<std::string()> read;
        // Runs twice a round, the second time after changeBack, so it has to make a difference
        // from the original state both times.
        std::function<void()> change;
        // Gets what read returned before the change. Cases that go back by a click ignore it.
        std::function<void(const std::string& original)> changeBack;
    };
    // The table's lambdas refer to these locals, which works because they are called only within
    // this test.
    headless::HeadlessWindow& general = desktop.window(GENERAL_PAGE);
    headless::HeadlessWindow& orders = desktop.window(ORDERS_PAGE);
    headless::HeadlessWindow& goalsPage = desktop.window(GOALS_PAGE);
    headless::HeadlessWindow& teams = desktop.window(TEAMS_WINDOW);
    headless::HeadlessWindow& goals = desktop.window(GLOBAL_GOALS_WINDOW);
    platform::ComboBox& goalTrigger = goals.comboBox(IDC_GLOBAL_GOAL_TRIGGERS[2]);
    const Case cases[] = {
        {"typing a designation", "Edit Flight Group", [this] { editFlightGroup(0); },
         [&] { return general.edit(IDC_DESIGNATION).text(); },
         [&] { general.userType(IDC_DESIGNATION, "x"); },
         [&](const std::string& original) { general.userReplaceText(IDC_DESIGNATION, original); }},
        {"picking a rank", "Edit Flight Group", [this] { editFlightGroup(0); },
         [&] { return std::to_string(general.comboBox(IDC_AI_RANK).selection()); },
         [&] {
             // Picking the row already selected would change nothing, so row 0 goes to row 1 and
             // any other row, say 3, goes to row 0.
             general.userPickRow(IDC_AI_RANK,
                                 general.comboBox(IDC_AI_RANK).selection() == 0 ? 1 : 0);
         },
         [&](const std::string& original) {
             // The selection was read as text, so "3" becomes row 3 again.
             general.userPickRow(IDC_AI_RANK, std::stoi(original));
         }},
        {"typing a goal's text", "Edit Flight Group", [this] { editFlightGroup(0); },
         [&] { return goalsPage.edit(IDC_GOAL_TEXTS[1]).text(); },
         [&] { goalsPage.userType(IDC_GOAL_TEXTS[1], "x"); },
         [&](const std::string& original) {
             goalsPage.userReplaceText(IDC_GOAL_TEXTS[1], original);
         }},
        {"clicking a check box", "Edit Flight Group", [this] { editFlightGroup(0); },
         [&] { return Checked(orders.button(IDC_ORDER_IGNORE_12)); },
         [&] { orders.userClick(IDC_ORDER_IGNORE_12); },
         [&](const std::string&) { orders.userClick(IDC_ORDER_IGNORE_12); }},
        {"typing a message", "Edit Radio Message", [this] { editRadioMessage(0); },
         [this] { return messageEditor().edit(IDC_MESSAGE_TEXT).text(); },
         [this] { messageEditor().userType(IDC_MESSAGE_TEXT, "x"); },
         [this](const std::string& original) {
             messageEditor().userReplaceText(IDC_MESSAGE_TEXT, original);
         }},
        {"clicking who hears a message", "Edit Radio Message", [this] { editRadioMessage(0); },
         [this] { return Checked(messageEditor().button(IDC_MESSAGE_TEAMS[3])); },
         [this] { messageEditor().userClick(IDC_MESSAGE_TEAMS[3]); },
         [this](const std::string&) { messageEditor().userClick(IDC_MESSAGE_TEAMS[3]); }},
        {"joining a message's pairs by OR", "Edit Radio Message", [this] { editRadioMessage(0); },
         [this] { return Checked(messageEditor().button(IDC_MESSAGE_PAIRS_OR)); },
         [this] { messageEditor().userClick(IDC_MESSAGE_PAIRS_OR); },
         [this](const std::string&) { messageEditor().userClick(IDC_MESSAGE_PAIRS_AND); }},
        {"typing a team name", "Edit Team", [this] { chooseMenu(ID_TEAMS); },
         [&] { return teams.edit(IDC_TEAMS_NAME).text(); },
         [&] { teams.userType(IDC_TEAMS_NAME, "x"); },
         [&](const std::string& original) { teams.userReplaceText(IDC_TEAMS_NAME, original); }},
        {"clicking an ally", "Edit Team", [this] { chooseMenu(ID_TEAMS); },
         [&] { return Checked(teams.button(IDC_TEAMS_ALLIES[1])); },
         [&] { teams.userClick(IDC_TEAMS_ALLIES[1]); },
         [&](const std::string&) { teams.userClick(IDC_TEAMS_ALLIES[1]); }},
        {"typing a global goal text", "Edit Global Goal", [this] { chooseMenu(ID_GLOBAL_GOALS); },
         [&] { return goals.edit(IDC_GLOBAL_GOAL_TEXTS[0][0]).text(); },
         [&] { goals.userType(IDC_GLOBAL_GOAL_TEXTS[0][0], "x"); },
         [&](const std::string& original) {
             goals.userReplaceText(IDC_GLOBAL_GOAL_TEXTS[0][0], original);
         }},
        {"picking a global goal trigger", "Edit Global Goal",
         [this] { chooseMenu(ID_GLOBAL_GOALS); },
         [&] { return std::to_string(goalTrigger.selection()); },
         [&] {
             goals.userPickRow(IDC_GLOBAL_GOAL_TRIGGERS[2], goalTrigger.selection() == 0 ? 1 : 0);
         },
         [&](const std::string& original) {
             goals.userPickRow(IDC_GLOBAL_GOAL_TRIGGERS[2], std::stoi(original));
         }},
        {"typing the description", "Update Description", [] {},
         [this] { return descriptionPage().edit(IDC_DESCRIPTION_TEXT).text(); },
         [this] { descriptionPage().userType(IDC_DESCRIPTION_TEXT, "x"); },
         [this](const std::string& original) {
             descriptionPage().userReplaceText(IDC_DESCRIPTION_TEXT, original);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        // Taken anew in each round because the undo at a round's end changes Redo: the first round
        // starts with "&Redo Add Flight Group", the second with "&Redo Edit Flight Group".
        const std::vector<std::string> unchanged = shownState();
        const std::vector<std::uint8_t> before = bytes();
        const std::string original = c.read();

        c.change();
        // Stops the test if the control did not react, since the checks that follow mean nothing
        // without a held change.
        ASSERT_NE(c.read(), original);
        EXPECT_EQ(shownState(), (std::vector<std::string>{"*convoy.tie - Sortiecraft",
                                                          std::string("&Undo ") + c.step, "enabled",
                                                          "&Redo", "greyed"}));
        // The earlier Redo step has to come back by name and enabled, so a held change may hide
        // the redo steps but must not drop them.
        c.changeBack(original);
        EXPECT_EQ(shownState(), unchanged) << "back as it was, nothing has changed";

        // This time Undo meets the change while it is still held. Control and document must both
        // return to what they were, and the change itself becomes the step to redo, in place of
        // the one that was there.
        c.change();
        chooseMenu(ID_UNDO);
        EXPECT_EQ(c.read(), original);
        EXPECT_EQ(bytes(), before);
        EXPECT_EQ(shownState(),
                  (std::vector<std::string>{"convoy.tie - Sortiecraft", unchanged[1], "enabled",
                                            std::string("&Redo ") + c.step, "enabled"}));
    }
}

// Done stores what the editor holds as the step it was shown as; the mark stays, now for the
// step.
TEST_F(HeldEditTest, DoneMakesTheHeldChangeTheStepItWasShownAs) {
    editFlightGroup(0);
    desktop.window(GENERAL_PAGE).userType(IDC_DESIGNATION, "x");
    // Typing adds at the end, so "New Flightgroup 1" is now held as "New Flightgroup 1x" and Undo
    // already names the edit.
    const std::vector<std::string> held = shownState();
    flightGroupEditor().userClick(IDC_EDITOR_DONE);
    EXPECT_EQ(shownState(), held);
    EXPECT_EQ(ReadText(document().flightGroups[0].designation), "New Flightgroup 1x");
}

} // namespace
} // namespace sortiecraft::shell
