#include "common/utf8_path.hpp"
#include "platform/headless/headless_desktop.hpp"
#include "resources/ids.hpp"
#include "shell/application.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// The File menu lists the missions last opened or saved, kept in the desktop's settings.
namespace sortiecraft::shell {
namespace {

using namespace resources;
using Strings = std::vector<std::string>;

class RecentFilesTest : public testing::Test {
  protected:
    RecentFilesTest() {
        for (int file = 0; file < 10; ++file) {
            paths_.push_back(folder_.File("mission" + std::to_string(file) + ".tie"));
            fixture::WriteFileBytes(paths_.back(), fixture::RealisticMissionBytes());
        }
    }
    // The recent items as the menu shows them, hidden ones left out.
    static Strings Shown(headless::HeadlessWindow& main) {
        Strings shown;
        for (int item = 0; item < RECENT_FILE_COUNT; ++item) {
            if (main.isMenuItemVisible(ID_RECENT_FILE_FIRST + item)) {
                shown.push_back(main.menuItemText(ID_RECENT_FILE_FIRST + item));
            }
        }
        return shown;
    }

    fixture::TemporaryFolder folder_;
    Strings paths_;
    headless::HeadlessDesktop desktop_;
};

TEST_F(RecentFilesTest, OpenedAndSavedMissionsAreListedMostRecentFirstAndKept) {
    {
        Application app(desktop_);
        EXPECT_EQ(Shown(desktop_.mainWindow()), Strings{});
        for (const std::string& path : paths_) {
            app.openFile(path);
        }
        app.openFile(paths_[5]);
        desktop_.answerNextFileDialog(folder_.File("saved.tie"));
        desktop_.mainWindow().userChooseMenu(ID_SAVE_MISSION_AS);
    }
    EXPECT_EQ(desktop_.readSetting("recentFiles"),
              (Strings{folder_.File("saved.tie"), paths_[5], paths_[9], paths_[8], paths_[7],
                       paths_[6], paths_[4], paths_[3]}));
}

TEST_F(RecentFilesTest, AChosenItemOpensItsMissionAndAMissingOneIsReportedAndDropped) {
    desktop_.writeSetting("recentFiles", {paths_[1], folder_.File("gone.tie"), paths_[2]});
    Application app(desktop_);
    headless::HeadlessWindow& main = desktop_.mainWindow();
    EXPECT_EQ(Shown(main),
              (Strings{"&1 " + paths_[1], "&2 " + folder_.File("gone.tie"), "&3 " + paths_[2]}));

    main.userChooseMenu(ID_RECENT_FILE_FIRST + 2);
    EXPECT_EQ(app.document().currentPath, paths_[2]);
    EXPECT_EQ(app.document().flightGroupCount, 5);

    main.userChooseMenu(ID_RECENT_FILE_FIRST + 2); // now the missing one
    ASSERT_EQ(desktop_.shownMessages().size(), 1u);
    EXPECT_EQ(desktop_.shownMessages()[0].text,
              "The mission " + folder_.File("gone.tie") +
                  " no longer exists. It has been taken off the recent missions.");
    EXPECT_EQ(app.document().currentPath, paths_[2]) << "the open mission stays";
    EXPECT_EQ(Shown(main), (Strings{"&1 " + paths_[2], "&2 " + paths_[1]}));
}

// A mission opened by a relative name is kept by its absolute one, once whatever name it was
// opened by, and its item opens it from any other folder.
TEST_F(RecentFilesTest, AMissionOpenedByARelativeNameIsKeptOnceByItsAbsoluteName) {
    const std::filesystem::path mission = PathFromUtf8(paths_[1]);
    const std::string folderName = Utf8FromPath(mission.parent_path().filename());
    // Leaves the folder the test started in as it was, whatever fails.
    struct WorkingFolder {
        std::filesystem::path started = std::filesystem::current_path();
        ~WorkingFolder() { std::filesystem::current_path(started); }
    } workingFolder;
    std::filesystem::current_path(mission.parent_path());

    Application app(desktop_);
    for (const std::string& name : {std::string("mission1.tie"), std::string("./mission1.tie"),
                                    "../" + folderName + "/mission1.tie", paths_[1]}) {
        SCOPED_TRACE(name);
        app.openFile(name);
        EXPECT_EQ(app.document().flightGroupCount, 5);
        EXPECT_EQ(desktop_.readSetting("recentFiles"), Strings{paths_[1]});
    }

    std::filesystem::current_path(workingFolder.started);
    desktop_.mainWindow().userChooseMenu(ID_NEW_MISSION);
    desktop_.mainWindow().userChooseMenu(ID_RECENT_FILE_FIRST);
    EXPECT_EQ(app.document().flightGroupCount, 5);
    EXPECT_TRUE(desktop_.shownMessages().empty());
}

// A file name in any script reaches the title and the recent item as the UTF-8 it is.
TEST_F(RecentFilesTest, AFileNameInAnyScriptIsShownAsItIsNamed) {
    for (const char* name :
         {"Misi\xC3\xB3n \xCE\x94.tie", "\xE4\xBB\xBB\xE5\x8B\x99.tie", "convoy.tie"}) {
        SCOPED_TRACE(name);
        const std::string path = folder_.File(name);
        fixture::WriteFileBytes(path, fixture::RealisticMissionBytes());
        Application app(desktop_);
        app.openFile(path);
        EXPECT_EQ(desktop_.mainWindow().title(), std::string(name) + " - Sortiecraft");
        EXPECT_EQ(Shown(desktop_.mainWindow()).front(), "&1 " + path);
    }
}

// Each item's number is its mnemonic; an ampersand of the name itself is shown, not taken for one.
TEST_F(RecentFilesTest, AnAmpersandInAFileNameIsShownAsItIs) {
    const std::string path = folder_.File("R&D.tie");
    fixture::WriteFileBytes(path, fixture::RealisticMissionBytes());
    Application app(desktop_);
    app.openFile(path);
    EXPECT_EQ(Shown(desktop_.mainWindow()).front(), "&1 " + folder_.File("R&&D.tie"));
}

// A file named at start opens as Open would; a name that does not exist yet starts a new mission
// under it.
TEST_F(RecentFilesTest, AFileNamedAtStartOpens) {
    Application app(desktop_);
    app.openFile(paths_[0]);
    EXPECT_EQ(app.document().flightGroupCount, 5);
    EXPECT_EQ(desktop_.mainWindow().title(), "mission0.tie - Sortiecraft");
    app.openFile(folder_.File("new.tie"));
    EXPECT_EQ(app.document().flightGroupCount, 0);
    EXPECT_EQ(desktop_.mainWindow().title(), "new.tie - Sortiecraft");
    EXPECT_TRUE(desktop_.shownMessages().empty());
}

} // namespace
} // namespace sortiecraft::shell
