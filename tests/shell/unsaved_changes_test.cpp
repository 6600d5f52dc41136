/*
 * Drives the application through a headless desktop and checks the title's mark for unsaved
 * changes, the question asked before a mission is dropped and what ends up on disk. Answers to
 * questions and file dialogs are queued before the command that raises them, because a command
 * runs through its dialogs within the one call. The table tests build a new Session for each case,
 * so that queued answers, undo steps and quit codes don't carry over, while the files in the
 * temporary folder are shared by the cases of one test. Results are read both from the open
 * document and by loading the saved file again.
 */
#include "model/mission_file.hpp"
#include "model/text_field.hpp"
#include "shell_fixture.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The title says whether the mission differs from its file, and every command that would drop
// a modified mission asks first: Save, Discard or Cancel.
namespace sortiecraft::shell {
namespace {

using namespace resources;

// Positions in the question's list of choices, so they have to follow its order: Save, Discard,
// Cancel.
constexpr std::size_t SAVE = 0;
constexpr std::size_t DISCARD = 1;
constexpr std::size_t CANCEL = 2;

class UnsavedChangesTest : public ShellTest {
  protected:
    std::string title() { return mainWindow().title(); }
    // The path is queued first, since the file dialog opens and closes inside the menu command.
    void saveAs(const std::string& path) {
        desktop.answerNextFileDialog(path);
        chooseMenu(ID_SAVE_MISSION_AS);
    }

    fixture::TemporaryFolder folder;
};

TEST_F(UnsavedChangesTest, TheTitleNamesTheFileAndMarksChanges) {
    EXPECT_EQ(title(), "Sortiecraft");
    addFlightGroups(1);
    EXPECT_EQ(title(), "*Sortiecraft");
    chooseMenu(ID_UNDO);
    EXPECT_EQ(title(), "Sortiecraft") << "undone back to where it started";
    // Brings the flight group back, so that the saved mission has one at index 0 for the editor
    // opened below.
    chooseMenu(ID_REDO);
    saveAs(folder.File("convoy.tie"));
    EXPECT_EQ(title(), "convoy.tie - Sortiecraft");

    // Opening an editor and pressing Done without a change is no change.
    editFlightGroup(0);
    flightGroupEditor().userClick(IDC_EDITOR_DONE);
    EXPECT_EQ(title(), "convoy.tie - Sortiecraft");
    // The newest step is still the add from before the save: Done stored no step, and saving kept
    // the undo history.
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "&Undo Add Flight Group");

    addRadioMessages(1);
    EXPECT_EQ(title(), "*convoy.tie - Sortiecraft");
}

// A program of its own for each case of the table below.
struct Session {
    // Runs after the members are built, so the application has been constructed on the desktop by
    // the time windows are drawn.
    Session() { desktop.drawWindows(); }
    headless::HeadlessWindow& main() { return desktop.mainWindow(); }
    void click(int page, int button) { desktop.window(page).userClick(button); }

    // Declared before the application, which holds on to it: members are built in this order and
    // destroyed in reverse, so the desktop outlives its user.
    headless::HeadlessDesktop desktop;
    Application app{desktop};
};

// Each command that replaces the mission or ends the program, with each answer: Save writes the
// file first and goes on, Discard goes on, Cancel leaves everything as it was.
TEST(UnsavedChanges, EveryCommandThatDropsTheMissionAsksFirst) {
    fixture::TemporaryFolder folder;
    const std::string other = folder.File("other.tie");
    fixture::WriteFileBytes(other, fixture::RealisticMissionBytes());
    const std::string mine = folder.File("mine.tie");
    const struct {
        const char* name;
        std::function<void(Session&)> command;
        // Tells by its effect whether the command was carried out: New leaves no flight group
        // where the saved mission had one, opening changes the current path, and quitting or
        // closing sets a quit code.
        std::function<bool(Session&)> wentOn;
    } commands[] = {
        {"New", [](Session& s) { s.main().userChooseMenu(ID_NEW_MISSION); },
         [](Session& s) { return s.app.document().flightGroupCount == 0; }},
        {"Open",
         [&other](Session& s) {
             s.desktop.answerNextFileDialog(other);
             s.main().userChooseMenu(ID_OPEN_MISSION);
         },
         [&other](Session& s) { return s.app.document().currentPath == other; }},
        {"a dropped file", [&other](Session& s) { s.main().userDropFile(other); },
         [&other](Session& s) { return s.app.document().currentPath == other; }},
        {"a file named at start", [&other](Session& s) { s.app.openFile(other); },
         [&other](Session& s) { return s.app.document().currentPath == other; }},
        {"Quit", [](Session& s) { s.main().userChooseMenu(ID_QUIT); },
         [](Session& s) { return s.desktop.quitCode().has_value(); }},
        {"closing", [](Session& s) { s.main().userClose(); },
         [](Session& s) { return s.desktop.quitCode().has_value(); }},
    };
    for (const auto& command : commands) {
        for (const std::size_t answer : {SAVE, DISCARD, CANCEL}) {
            SCOPED_TRACE(std::string(command.name) + ", answer " + std::to_string(answer));
            // A saved mission and one change since.
            Session s;
            s.click(FLIGHT_GROUPS_PAGE, IDC_ADD_FLIGHT_GROUP);
            s.desktop.answerNextFileDialog(mine);
            // Overwrites what the previous case left in mine.tie, so the file starts with no radio
            // message whichever answer came before.
            s.main().userChooseMenu(ID_SAVE_MISSION_AS);
            // The change is of another kind than the saved content: the document now has one radio
            // message and the file none, which tells below whether Save wrote the file.
            s.click(RADIO_MESSAGES_PAGE, IDC_ADD_RADIO_MESSAGE);

            s.desktop.answerNextQuestion(answer);
            command.command(s);
            // An assertion that stops the test, because the next lines read the first question.
            ASSERT_EQ(s.desktop.questions().size(), 1u);
            EXPECT_EQ(s.desktop.questions()[0].text, "Save changes to mine.tie?");
            EXPECT_EQ(s.desktop.questions()[0].choices,
                      (std::vector<std::string>{"Save", "Discard", "Cancel"}));
            MissionDocument saved;
            ASSERT_EQ(LoadMission(saved, mine).status, LoadStatus::Loaded);
            // Save leaves 1 message in the file; Discard and Cancel both leave the 0 of the
            // earlier save.
            EXPECT_EQ(saved.radioMessageCount, answer == SAVE ? 1 : 0);
            EXPECT_EQ(command.wentOn(s), answer != CANCEL);
            if (answer == CANCEL) {
                EXPECT_EQ(s.app.document().radioMessageCount, 1);
                EXPECT_EQ(s.main().title(), "*mine.tie - Sortiecraft");
            }
        }
    }
}

// What the user typed into an open editor or the description page, without Done or Update, is
// a change like any other: Save and Save As take it in first, as Done and Update would, one step
// each, and every command that drops the mission takes it in and then asks.
TEST(UnsavedChanges, TypedTextNotYetTakenIsSavedAndAskedAbout) {
    fixture::TemporaryFolder folder;
    const std::string other = folder.File("other.tie");
    fixture::WriteFileBytes(other, fixture::RealisticMissionBytes());
    const struct {
        const char* name;
        const char* step;
        std::function<void(Session&)> type;
        // Reads the edited text from a mission, used on the open document as well as on the one
        // loaded back from the file.
        std::function<std::string(const MissionDocument&)> typed;
        // What the reader above returns for the file once the text is saved. It differs from the
        // typed text for the description, to which a save adds its signature.
        std::string inFile;
    } edits[] = {
        {"a designation in the Flight Group Editor", "Edit Flight Group",
         [](Session& s) {
             s.click(FLIGHT_GROUPS_PAGE, IDC_EDIT_FLIGHT_GROUP);
             s.desktop.window(GENERAL_PAGE).userReplaceText(IDC_DESIGNATION, "Typed");
         },
         [](const MissionDocument& d) { return ReadText(d.flightGroups[0].designation); }, "Typed"},
        {"a name in the Radio Message Editor", "Edit Radio Message",
         [](Session& s) {
             s.click(RADIO_MESSAGES_PAGE, IDC_EDIT_RADIO_MESSAGE);
             s.desktop.window(RADIO_MESSAGE_EDITOR)
                 .userReplaceText(IDC_MESSAGE_SHORT_DESCRIPTION, "Typed");
         },
         [](const MissionDocument& d) { return ReadText(d.radioMessages[0].shortDescription); },
         "Typed"},
        {"the description", "Update Description",
         [](Session& s) {
             s.desktop.window(DESCRIPTION_PAGE).userReplaceText(IDC_DESCRIPTION_TEXT, "Typed");
         },
         [](const MissionDocument& d) { return DescriptionText(d); },
         std::string("Typed") + SAVE_SIGNATURE},
    };
    const struct {
        const char* name;
        std::function<void(Session&)> command;
        bool asks;
    } commands[] = {
        {"Save", [](Session& s) { s.main().userChooseMenu(ID_SAVE_MISSION); }, false},
        {"Save As",
         [](Session& s) {
             // Saves under the name the mission already has, so the checks on mine.tie and on the
             // title hold for Save As too.
             s.desktop.answerNextFileDialog(s.app.document().currentPath);
             s.main().userChooseMenu(ID_SAVE_MISSION_AS);
         },
         false},
        {"Quit", [](Session& s) { s.main().userChooseMenu(ID_QUIT); }, true},
        {"closing", [](Session& s) { s.main().userClose(); }, true},
        {"New", [](Session& s) { s.main().userChooseMenu(ID_NEW_MISSION); }, true},
        {"Open",
         [&other](Session& s) {
             s.desktop.answerNextFileDialog(other);
             s.main().userChooseMenu(ID_OPEN_MISSION);
         },
         true},
        {"a dropped file", [&other](Session& s) { s.main().userDropFile(other); }, true},
    };
    const std::string mine = folder.File("mine.tie");
    for (const auto& edit : edits) {
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(edit.name) + ", " + command.name);
            // A saved mission with a flight group and a message, both selected in their lists.
            Session s;
            s.click(FLIGHT_GROUPS_PAGE, IDC_ADD_FLIGHT_GROUP);
            s.click(RADIO_MESSAGES_PAGE, IDC_ADD_RADIO_MESSAGE);
            // The edit buttons work on the selected row, and the table's readers look at record 0,
            // so row 0 has to be the one selected.
            s.desktop.window(FLIGHT_GROUPS_PAGE).userSelectListRow(IDC_FLIGHT_GROUP_LIST, 0);
            s.desktop.window(RADIO_MESSAGES_PAGE).userSelectListRow(IDC_RADIO_MESSAGE_LIST, 0);
            s.desktop.answerNextFileDialog(mine);
            s.main().userChooseMenu(ID_SAVE_MISSION_AS);

            edit.type(s);
            // Cancel keeps the mission open, so the text taken in can still be read from the
            // document after a command that would have dropped it. For Save and Save As the answer
            // stays unused and goes away with the session.
            s.desktop.answerNextQuestion(CANCEL);
            command.command(s);
            // Holds even though the answer was Cancel: the text is stored before the question is
            // asked, and cancelling doesn't take it out again.
            EXPECT_EQ(edit.typed(s.app.document()), "Typed");
            EXPECT_EQ(s.main().menuItemText(ID_UNDO), std::string("&Undo ") + edit.step);
            MissionDocument saved;
            ASSERT_EQ(LoadMission(saved, mine).status, LoadStatus::Loaded);
            if (command.asks) {
                ASSERT_EQ(s.desktop.questions().size(), 1u);
                EXPECT_EQ(s.desktop.questions()[0].text, "Save changes to mine.tie?");
                EXPECT_EQ(s.main().title(), "*mine.tie - Sortiecraft");
                // The file was written before the typing, so after Cancel it must not have the new
                // text.
                EXPECT_NE(edit.typed(saved), edit.inFile);
                EXPECT_FALSE(s.desktop.quitCode().has_value());
            } else {
                EXPECT_TRUE(s.desktop.questions().empty());
                EXPECT_EQ(s.main().title(), "mine.tie - Sortiecraft");
                EXPECT_EQ(edit.typed(saved), edit.inFile);
            }
            EXPECT_TRUE(s.desktop.shownMessages().empty());
        }
    }
}

// New, and Open of a name not there yet, start a mission with no description: none of the
// mission open before reaches the new one's file.
TEST(UnsavedChanges, ANewMissionStartsWithoutTheOldDescription) {
    fixture::TemporaryFolder folder;
    const std::string opened = folder.File("kessel.tie");
    fixture::WriteFileBytes(opened, fixture::RealisticMissionBytes());
    const std::string fresh = folder.File("fresh.tie");
    const struct {
        const char* name;
        std::function<void(Session&)> start;
    } starts[] = {
        {"New", [](Session& s) { s.main().userChooseMenu(ID_NEW_MISSION); }},
        {"Open of a new name",
         [&fresh](Session& s) {
             s.desktop.answerNextFileDialog(fresh);
             s.main().userChooseMenu(ID_OPEN_MISSION);
         }},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        Session s;
        s.app.openFile(opened);
        // Without a description in the opened mission, the checks below would pass while proving
        // nothing.
        ASSERT_FALSE(DescriptionText(s.app.document()).empty());
        start.start(s);
        EXPECT_EQ(s.desktop.window(DESCRIPTION_PAGE).edit(IDC_DESCRIPTION_TEXT).text(), "");
        s.click(FLIGHT_GROUPS_PAGE, IDC_ADD_FLIGHT_GROUP);
        s.desktop.answerNextFileDialog(fresh);
        s.main().userChooseMenu(ID_SAVE_MISSION_AS);
        MissionDocument saved;
        ASSERT_EQ(LoadMission(saved, fresh).status, LoadStatus::Loaded);
        // The signature alone is what a save writes for an empty description; a remnant of the old
        // text would show up beside it.
        EXPECT_EQ(DescriptionText(saved), SAVE_SIGNATURE);
        EXPECT_EQ(saved.flightGroupCount, 1);
        // The next case opens this name as one that doesn't exist yet, so the file saved here has
        // to go first.
        std::filesystem::remove(fresh);
    }
}

// Save on an untitled mission asks for a name; a cancelled or failed save cancels the command.
TEST_F(UnsavedChangesTest, ASaveThatDoesNotHappenCancelsTheCommand) {
    addFlightGroups(1);
    desktop.answerNextQuestion(SAVE);
    // No path stands for a file dialog that the user cancelled.
    desktop.answerNextFileDialog(std::nullopt);
    chooseMenu(ID_QUIT);
    // The desktop keeps the questions of the whole test, so the latest is the one to read.
    EXPECT_EQ(desktop.questions().back().text, "Save changes to Untitled?");
    EXPECT_FALSE(desktop.quitCode().has_value());

    desktop.answerNextQuestion(SAVE);
    // The folder in this path doesn't exist, so the write itself fails, after the dialog was
    // answered.
    desktop.answerNextFileDialog(folder.File("no such folder/x.tie"));
    chooseMenu(ID_NEW_MISSION);
    // Had New gone on, the count would be 0.
    EXPECT_EQ(document().flightGroupCount, 1) << "the save failed";
    // The one message comes from the failed write; cancelling the dialog earlier showed none.
    EXPECT_EQ(desktop.shownMessages().size(), 1u);

    // The mission is still modified and untitled after both attempts, so the same command asks
    // again and this time completes.
    desktop.answerNextQuestion(SAVE);
    desktop.answerNextFileDialog(folder.File("saved.tie"));
    chooseMenu(ID_QUIT);
    // An empty quit code doesn't equal 0, so this also proves that the program quit.
    EXPECT_EQ(desktop.quitCode(), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.File("saved.tie")));
}

} // namespace
} // namespace sortiecraft::shell
