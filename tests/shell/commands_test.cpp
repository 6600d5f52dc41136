/*
 * Runs the mission menu commands against a headless desktop and checks the mission, the files on
 * disk and what the user was shown. Answers to dialogs and questions are queued on the desktop
 * before the command that raises them. The desktop then keeps a running record of file dialogs,
 * messages and sounds, which the tests compare afterwards. Because that record grows through a
 * whole test, expected counts include everything earlier steps caused.
 */
#include "model/mission_file.hpp"
#include "resources/templates.hpp"
#include "shell_fixture.hpp"
#include "support/temporary_folder.hpp"

#include <filesystem>

namespace sortiecraft::shell {
namespace {

using namespace resources;
using Strings = std::vector<std::string>;
using FileDialog = headless::HeadlessDesktop::FileDialog;
using ShownMessage = headless::HeadlessDesktop::ShownMessage;

// Each test gets its own folder, so an exact match on its entries shows both what was written and
// that nothing else was. In the FileDialog values compared below, the flag is true for a save and
// false for an open, and the string is the name the dialog starts from.
class CommandTest : public ShellTest {
  protected:
    fixture::TemporaryFolder folder;

    // Saves the current mission to a new file through Save As.
    void saveAs(const std::string& path) {
        desktop.answerNextFileDialog(path);
        chooseMenu(ID_SAVE_MISSION_AS);
    }
    // Answers only the file dialog. With unsaved changes the caller must also queue the answer to
    // the discard question first.
    void open(const std::string& path) {
        desktop.answerNextFileDialog(path);
        chooseMenu(ID_OPEN_MISSION);
    }
    std::string descriptionEditText() {
        return descriptionPage().edit(IDC_DESCRIPTION_TEXT).text();
    }
};

TEST_F(CommandTest, SaveAsksForANameOnlyWhileTheMissionHasNone) {
    addFlightGroups(1);
    desktop.answerNextFileDialog(std::nullopt);
    chooseMenu(ID_SAVE_MISSION);
    EXPECT_EQ(folder.Entries(), Strings{}) << "a cancelled save writes nothing";

    const std::string path = folder.File("first.tie");
    desktop.answerNextFileDialog(path);
    chooseMenu(ID_SAVE_MISSION);
    EXPECT_EQ(folder.Entries(), Strings{"first.tie"});

    // The second group exists only in memory until the next save, so finding both groups after
    // reopening proves that the silent save rewrote the file.
    addFlightGroups(1);
    chooseMenu(ID_SAVE_MISSION); // no answer is scripted: a dialog here would throw
    EXPECT_EQ(desktop.fileDialogs(), (std::vector<FileDialog>{{true, ""}, {true, ""}}));
    EXPECT_TRUE(desktop.shownMessages().empty()) << "a save that worked reports nothing";

    // New empties the mission, so the rows checked after reopening can only come from the file. No
    // discard answer is queued because the last change has just been saved.
    chooseMenu(ID_NEW_MISSION);
    open(path);
    EXPECT_EQ(flightGroupRows(), (Strings{"New Flightgroup 1", "New Flightgroup 2"}));
}

TEST_F(CommandTest, SaveAsAlwaysAsksStartingFromTheCurrentName) {
    const std::string first = folder.File("first.tie");
    saveAs(first);
    desktop.answerNextFileDialog(std::nullopt);
    chooseMenu(ID_SAVE_MISSION_AS);
    EXPECT_EQ(document().currentPath, first) << "a cancelled Save As keeps the name";
    const std::string second = folder.File("second.tie");
    saveAs(second);

    // The first dialog starts empty because the mission has no file yet. The cancelled one and the
    // third both start from the first name, since cancelling left it in place.
    EXPECT_EQ(desktop.fileDialogs(),
              (std::vector<FileDialog>{{true, ""}, {true, first}, {true, first}}));
    EXPECT_EQ(folder.Entries(), (Strings{"first.tie", "second.tie"}));
    EXPECT_EQ(document().currentPath, second);
}

// Whatever keeps a save from completing is reported, and nothing claims that it worked.
TEST_F(CommandTest, AFailedSaveShowsAnErrorAndNothingElse) {
    // A folder already holding the chosen name makes the write fail while the dialog itself
    // succeeds.
    const std::string folderPath = folder.File("a-folder.tie");
    std::filesystem::create_directory(folderPath);
    saveAs(folderPath);
    EXPECT_EQ(document().currentPath, "") << "a failed Save As keeps the old name";
    // A file that became a folder since the last save.
    const std::string path = folder.File("mission.tie");
    // This save has to work, so that the mission has a name and the later plain Save goes straight
    // to that path without a dialog.
    saveAs(path);
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    chooseMenu(ID_SAVE_MISSION);

    // One message for each failing save; the successful Save As between them adds none.
    ASSERT_EQ(desktop.shownMessages().size(), 2u);
    for (const ShownMessage& shown : desktop.shownMessages()) {
        EXPECT_NE(shown.text.find("Could not save"), std::string::npos) << shown.text;
        EXPECT_EQ(shown.caption, "Sortiecraft - Error");
        EXPECT_EQ(shown.kind, platform::MessageKind::Error);
    }
}

TEST_F(CommandTest, OpenReplacesTheMissionWithTheFilesContent) {
    addFlightGroups(2);
    addRadioMessages(1);
    descriptionPage().userReplaceText(IDC_DESCRIPTION_TEXT, "Escort the convoy.");
    // Typed text reaches the mission only through Update, whose confirmation is the single message
    // counted at the end of this test.
    descriptionPage().userClick(IDC_UPDATE_DESCRIPTION);
    const std::string path = folder.File("mission.tie");
    saveAs(path);

    chooseMenu(ID_NEW_MISSION);
    EXPECT_EQ(flightGroupRows(), Strings{});
    EXPECT_EQ(radioMessageRows(), Strings{});
    EXPECT_EQ(flightGroupCountText(), "Flight Groups: 0");
    EXPECT_EQ(descriptionEditText(), "");
    EXPECT_EQ(document().currentPath, "") << "a new mission has no file yet";

    // Three groups against the two in the file, and no radio message against its one, so content
    // left over from the old mission would show in the rows and counts.
    addFlightGroups(3);
    desktop.answerNextQuestion(1); // Discard
    open(path);
    EXPECT_EQ(desktop.fileDialogs().back(), (FileDialog{false, ""}));
    EXPECT_EQ(flightGroupRows(), (Strings{"New Flightgroup 1", "New Flightgroup 2"}));
    EXPECT_EQ(radioMessageRows(), Strings{"New Radio 1"});
    EXPECT_EQ(flightGroupCountText(), "Flight Groups: 2");
    EXPECT_EQ(radioMessageCountText(), "Radio Messages: 1");
    EXPECT_TRUE(descriptionEditText().starts_with("Escort the convoy."));
    EXPECT_EQ(descriptionEditText(), DescriptionText(document()));
    EXPECT_EQ(desktop.shownMessages().size(), 1u) << "only Update's confirmation";
}

TEST_F(CommandTest, ACancelledOpenChangesNothing) {
    addFlightGroups(2);
    descriptionPage().userReplaceText(IDC_DESCRIPTION_TEXT, "typed, not stored");
    // Agreeing to discard is not enough to lose the mission: with the file dialog cancelled, the
    // records and even the text typed without Update must survive.
    desktop.answerNextQuestion(1); // Discard
    desktop.answerNextFileDialog(std::nullopt);
    chooseMenu(ID_OPEN_MISSION);

    EXPECT_EQ(document().flightGroupCount, 2);
    EXPECT_EQ(flightGroupRows(), (Strings{"New Flightgroup 1", "New Flightgroup 2"}));
    EXPECT_EQ(descriptionEditText(), "typed, not stored");
    EXPECT_EQ(document().currentPath, "");
}

// Each way a file can fail to open leaves an empty mission; every way but a name that does not
// exist yet is reported. A file that could not be taken is not kept as the save target, so a
// later Save asks for a name instead of writing the empty mission over that file.
TEST_F(CommandTest, OpenReportsEveryFileItCannotLoadWhole) {
    addFlightGroups(1);
    const std::string complete = folder.File("complete.tie");
    saveAs(complete);
    fixture::Bytes bytes = fixture::ReadFileBytes(complete);
    // The flight group lies before the missing 100 bytes, so it still loads; that is why the cut
    // file is expected to give one group and the others none.
    bytes.resize(bytes.size() - 100); // the file ends inside its description
    const std::string cut = folder.File("cut.tie");
    fixture::WriteFileBytes(cut, bytes);
    const std::string notAMission = folder.File("other.tie");
    fixture::WriteFileBytes(notAMission, fixture::Bytes(400, 0));
    const std::string aFolder = folder.File("folder.tie");
    std::filesystem::create_directory(aFolder);

    // The cut file is the one case that both reports an error and stays the save target, because
    // part of it was loaded. The new name also stays the target, but silently.
    const struct {
        const char* name;
        std::string path;
        const char* message; // found in the text shown; nullptr when nothing is shown
        int flightGroups;
        bool keptAsSaveTarget;
    } cases[] = {
        {"a new name", folder.File("new.tie"), nullptr, 0, true},
        {"not a mission", notAMission, "Not a valid XvT Mission File!", 0, false},
        {"cut short", cut, "ends early", 1, true},
        {"a folder", aFolder, "Could not read", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The added message makes the mission unsaved, so every round meets the discard question,
        // and it gives the open something to clear. The rounds share one desktop, hence the
        // message count taken before each open.
        addRadioMessages(1);
        desktop.answerNextQuestion(1); // Discard
        const std::size_t messagesBefore = desktop.shownMessages().size();
        open(c.path);

        EXPECT_EQ(document().currentPath, c.keptAsSaveTarget ? c.path : "");
        EXPECT_EQ(document().flightGroupCount, c.flightGroups);
        EXPECT_EQ(static_cast<int>(flightGroupRows().size()), c.flightGroups);
        EXPECT_EQ(radioMessageRows(), Strings{});
        if (c.message == nullptr) {
            EXPECT_EQ(desktop.shownMessages().size(), messagesBefore);
            continue;
        }
        // Stops the test here if nothing was shown, since back() on an empty list is undefined.
        ASSERT_EQ(desktop.shownMessages().size(), messagesBefore + 1);
        const ShownMessage& shown = desktop.shownMessages().back();
        EXPECT_NE(shown.text.find(c.message), std::string::npos) << shown.text;
        EXPECT_EQ(shown.caption, "Sortiecraft - Error");
        EXPECT_EQ(shown.kind, platform::MessageKind::Error);
    }
    // The wrong-header text is kept word for word.
    EXPECT_EQ(desktop.shownMessages().front().text, "Not a valid XvT Mission File!");
}

TEST_F(CommandTest, QuitAndClosingEndTheProgramWithCodeZero) {
    addRadioMessages(1);
    // Quitting must also work while an editor is open on a record.
    editRadioMessage(0);
    desktop.answerNextQuestion(1); // Discard
    chooseMenu(ID_QUIT);
    EXPECT_EQ(desktop.quitCode(), 0);

    // A second program with an untouched mission closes without any discard answer queued. The
    // desktop is declared first because the application uses it and must be destroyed before it.
    headless::HeadlessDesktop otherDesktop;
    Application other(otherDesktop);
    otherDesktop.mainWindow().userClose();
    EXPECT_EQ(otherDesktop.quitCode(), 0);
    EXPECT_TRUE(otherDesktop.fileDialogs().empty() && otherDesktop.shownMessages().empty());
}

TEST_F(CommandTest, AboutPlaysTheSoundAndShowsTheBoxUntilOkOrClose) {
    // The box can be looked up before About is chosen, and the same window is shown again the
    // second time, so hiding it must not destroy it.
    headless::HeadlessWindow& box = desktop.window(ABOUT_BOX);
    chooseMenu(ID_ABOUT);
    EXPECT_EQ(desktop.soundsPlayed(), 1);
    const auto sound = AboutSound();
    EXPECT_EQ(desktop.lastSound(), std::vector<std::uint8_t>(sound.begin(), sound.end()));
    EXPECT_TRUE(box.isVisible());
    box.userClick(IDC_ABOUT_OK);
    EXPECT_FALSE(box.isVisible());

    chooseMenu(ID_ABOUT);
    EXPECT_EQ(desktop.soundsPlayed(), 2) << "a second About starts the sound again";
    EXPECT_TRUE(box.isVisible());
    box.userClose();
    EXPECT_FALSE(box.isVisible());
}

} // namespace
} // namespace sortiecraft::shell
