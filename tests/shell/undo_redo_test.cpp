#include "editors/flight_group_editor.hpp"
#include "model/mission_file.hpp"
#include "shell_fixture.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <functional>
#include <string>
#include <vector>

// Every change of the document is one step that Undo takes back and Redo does again.
namespace sortiecraft::shell {
namespace {

using namespace resources;

class UndoRedoTest : public ShellTest {
  protected:
    UndoRedoTest() {
        fixture::WriteFileBytes(path_, fixture::RealisticMissionBytes());
        desktop.answerNextFileDialog(path_);
        chooseMenu(ID_OPEN_MISSION);
        // The file as this program saves the mission it opened.
        chooseMenu(ID_SAVE_MISSION);
    }
    std::vector<std::uint8_t> bytes() { return BuildMissionBytes(document()); }
    std::string undoText() { return mainWindow().menuItemText(ID_UNDO); }
    std::string redoText() { return mainWindow().menuItemText(ID_REDO); }

    fixture::TemporaryFolder folder_;
    std::string path_ = folder_.File("convoy.tie");
};

TEST_F(UndoRedoTest, EachKindOfStepIsTakenBackAndDoneAgain) {
    const struct {
        const char* step;
        std::function<void()> change;
    } steps[] = {
        {"Add Flight Group", [this] { addFlightGroups(1); }},
        {"Delete Flight Group",
         [this] {
             desktop.answerNextQuestion(0); // Delete, though others use it
             deleteFlightGroup(2);
         }},
        {"Move Flight Group",
         [this] {
             flightGroupsPage().userSelectListRow(IDC_FLIGHT_GROUP_LIST, 1);
             chooseMenu(ID_MOVE_UP);
         }},
        {"Edit Flight Group",
         [this] {
             editFlightGroup(3);
             desktop.window(GENERAL_PAGE).userReplaceText(IDC_DESIGNATION, "Typed");
             flightGroupEditor().userClick(IDC_EDITOR_DONE);
         }},
        {"Add Radio Message", [this] { addRadioMessages(1); }},
        {"Delete Radio Message", [this] { deleteRadioMessage(0); }},
        {"Move Radio Message",
         [this] {
             mainDialog().userSwitchTab(IDC_MAIN_TABS, 1);
             radioMessagesPage().userSelectListRow(IDC_RADIO_MESSAGE_LIST, 2);
             chooseMenu(ID_MOVE_UP);
         }},
        {"Edit Radio Message",
         [this] {
             editRadioMessage(1);
             messageEditor().userReplaceText(IDC_MESSAGE_TEXT, "Typed");
             messageEditor().userClick(IDC_MESSAGE_DONE);
         }},
        {"Update Description",
         [this] {
             descriptionPage().userReplaceText(IDC_DESCRIPTION_TEXT, "Typed");
             descriptionPage().userClick(IDC_UPDATE_DESCRIPTION);
         }},
    };
    std::vector<std::vector<std::uint8_t>> states{bytes()};
    EXPECT_EQ(undoText(), "&Undo");
    EXPECT_FALSE(mainWindow().isMenuItemEnabled(ID_UNDO));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.change();
        EXPECT_NE(bytes(), states.back()) << "the step changed nothing";
        states.push_back(bytes());
        EXPECT_EQ(undoText(), std::string("&Undo ") + step.step);
    }
    for (std::size_t state = states.size() - 1; state > 0; --state) {
        SCOPED_TRACE(steps[state - 1].step);
        EXPECT_EQ(redoText(), state == states.size() - 1
                                  ? std::string("&Redo")
                                  : std::string("&Redo ") + steps[state].step);
        chooseMenu(ID_UNDO);
        EXPECT_EQ(bytes(), states[state - 1]);
    }
    EXPECT_FALSE(mainWindow().isMenuItemEnabled(ID_UNDO));
    for (std::size_t state = 1; state < states.size(); ++state) {
        chooseMenu(ID_REDO);
        EXPECT_EQ(bytes(), states[state]) << steps[state - 1].step;
    }

    // Undone back to the opened state, the mission saves as the file it was saved as then.
    for (std::size_t state = 1; state < states.size(); ++state) {
        chooseMenu(ID_UNDO);
    }
    EXPECT_EQ(mainWindow().title(), "convoy.tie - Sortiecraft");
    const std::vector<std::uint8_t> opened = fixture::ReadFileBytes(path_);
    chooseMenu(ID_SAVE_MISSION);
    EXPECT_EQ(fixture::ReadFileBytes(path_), opened);
}

// A slot change stores the slot it leaves: a step of its own. Undo shows the restored bytes in
// the editor that is still open, and a step that takes the record away closes its editor.
TEST_F(UndoRedoTest, OpenEditorsShowWhatUndoRestores) {
    editFlightGroup(0);
    headless::HeadlessWindow& general = desktop.window(GENERAL_PAGE);
    const std::string name = general.edit(IDC_DESIGNATION).text();
    general.userReplaceText(IDC_DESIGNATION, "Typed");
    desktop.window(GOALS_PAGE).userPickRow(IDC_GOAL_SLOT, 1);
    EXPECT_EQ(undoText(), "&Undo Edit Flight Group");
    chooseMenu(ID_UNDO);
    EXPECT_EQ(general.edit(IDC_DESIGNATION).text(), name);
    EXPECT_TRUE(flightGroupEditor().isVisible());

    addFlightGroups(1);
    editFlightGroup(document().flightGroupCount - 1);
    chooseMenu(ID_UNDO);
    EXPECT_FALSE(flightGroupEditor().isVisible()) << "its flight group is gone";
    EXPECT_EQ(undoText(), "&Undo");
}

// A save puts its signature into the file, never into the mission: undo and redo across saves
// bring back exactly the description each step left, with no byte of a signature behind the
// text, and every save writes the text shown, signed once.
TEST_F(UndoRedoTest, SavesBetweenStepsLeaveNothingForUndoAndRedoToMiss) {
    const std::vector<char> opened = document().description;
    const std::string openedText = DescriptionText(document());
    descriptionPage().userType(IDC_DESCRIPTION_TEXT, " Extra line.");
    descriptionPage().userClick(IDC_UPDATE_DESCRIPTION);
    const std::vector<char> updated = document().description;
    const std::string updatedText = openedText + " Extra line.";
    ASSERT_EQ(DescriptionText(document()), updatedText);

    const struct {
        const char* what;
        int command;
        const std::vector<char>& description;
        const std::string& text;
    } sequence[] = {
        {"save", ID_SAVE_MISSION, updated, updatedText},
        {"undo", ID_UNDO, opened, openedText},
        {"save after the undo", ID_SAVE_MISSION, opened, openedText},
        {"redo", ID_REDO, updated, updatedText},
        {"save after the redo", ID_SAVE_MISSION, updated, updatedText},
        {"undo after two saves", ID_UNDO, opened, openedText},
        {"redo after two saves", ID_REDO, updated, updatedText},
    };
    for (const auto& c : sequence) {
        SCOPED_TRACE(c.what);
        chooseMenu(c.command);
        EXPECT_TRUE(document().description == c.description) << DescriptionText(document());
        EXPECT_EQ(descriptionPage().edit(IDC_DESCRIPTION_TEXT).text(), c.text);
        MissionDocument saved;
        ASSERT_EQ(LoadMission(saved, path_).status, LoadStatus::Loaded);
        if (c.command == ID_SAVE_MISSION) {
            EXPECT_EQ(DescriptionText(saved), c.text + SAVE_SIGNATURE);
        }
    }
}

} // namespace
} // namespace sortiecraft::shell
