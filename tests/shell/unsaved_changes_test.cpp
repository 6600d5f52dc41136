#include "model/mission_file.hpp"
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

constexpr std::size_t SAVE = 0;
constexpr std::size_t DISCARD = 1;
constexpr std::size_t CANCEL = 2;

class UnsavedChangesTest : public ShellTest {
  protected:
    std::string title() { return mainWindow().title(); }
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
    chooseMenu(ID_REDO);
    saveAs(folder.File("convoy.tie"));
    EXPECT_EQ(title(), "convoy.tie - Sortiecraft");

    // Opening an editor and pressing Done without a change is no change.
    editFlightGroup(0);
    flightGroupEditor().userClick(IDC_EDITOR_DONE);
    EXPECT_EQ(title(), "convoy.tie - Sortiecraft");
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "Undo Add Flight Group");

    addRadioMessages(1);
    EXPECT_EQ(title(), "*convoy.tie - Sortiecraft");
}

// A program of its own for each case of the table below.
struct Session {
    Session() { desktop.drawWindows(); }
    headless::HeadlessWindow& main() { return desktop.mainWindow(); }
    void click(int page, int button) { desktop.window(page).userClick(button); }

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
            s.main().userChooseMenu(ID_SAVE_MISSION_AS);
            s.click(RADIO_MESSAGES_PAGE, IDC_ADD_RADIO_MESSAGE);

            s.desktop.answerNextQuestion(answer);
            command.command(s);
            ASSERT_EQ(s.desktop.questions().size(), 1u);
            EXPECT_EQ(s.desktop.questions()[0].text, "Save changes to mine.tie?");
            EXPECT_EQ(s.desktop.questions()[0].choices,
                      (std::vector<std::string>{"Save", "Discard", "Cancel"}));
            MissionDocument saved;
            ASSERT_EQ(LoadMission(saved, mine).status, LoadStatus::Loaded);
            EXPECT_EQ(saved.radioMessageCount, answer == SAVE ? 1 : 0);
            EXPECT_EQ(command.wentOn(s), answer != CANCEL);
            if (answer == CANCEL) {
                EXPECT_EQ(s.app.document().radioMessageCount, 1);
                EXPECT_EQ(s.main().title(), "*mine.tie - Sortiecraft");
            }
        }
    }
}

// Save on an untitled mission asks for a name; a cancelled or failed save cancels the command.
TEST_F(UnsavedChangesTest, ASaveThatDoesNotHappenCancelsTheCommand) {
    addFlightGroups(1);
    desktop.answerNextQuestion(SAVE);
    desktop.answerNextFileDialog(std::nullopt);
    chooseMenu(ID_QUIT);
    EXPECT_EQ(desktop.questions().back().text, "Save changes to Untitled?");
    EXPECT_FALSE(desktop.quitCode().has_value());

    desktop.answerNextQuestion(SAVE);
    desktop.answerNextFileDialog(folder.File("no such folder/x.tie"));
    chooseMenu(ID_NEW_MISSION);
    EXPECT_EQ(document().flightGroupCount, 1) << "the save failed";
    EXPECT_EQ(desktop.shownMessages().size(), 1u);

    desktop.answerNextQuestion(SAVE);
    desktop.answerNextFileDialog(folder.File("saved.tie"));
    chooseMenu(ID_QUIT);
    EXPECT_EQ(desktop.quitCode(), 0);
    EXPECT_TRUE(std::filesystem::exists(folder.File("saved.tie")));
}

} // namespace
} // namespace sortiecraft::shell
