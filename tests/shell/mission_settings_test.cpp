#include "editor_pages_fixture.hpp"
#include "lists/choice_lists.hpp"
#include "model/mission_file.hpp"
#include "model/text_field.hpp"
#include "shell_fixture.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The Mission Settings window edits the header's mission-wide settings: each control writes
// only its own bytes, a window opened and closed unchanged writes none, and each store is one
// step of undo.
namespace sortiecraft::shell {
namespace {

using namespace resources;

class MissionSettingsTest : public ShellTest {
  protected:
    headless::HeadlessWindow& settings() { return desktop.window(MISSION_SETTINGS_WINDOW); }
    void open() { chooseMenu(ID_MISSION_SETTINGS); }
    void done() { settings().userClick(IDC_SETTINGS_DONE); }
    MissionHeader& header() { return document().sections.header; }
    Bytes headerBytes() {
        const auto bytes = RecordBytes(header());
        return {bytes.begin(), bytes.end()};
    }
    // Opens a mission whose header holds bytes, as the game's files may: with a history of its
    // own, unmodified.
    void openWithHeader(const Bytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), RecordBytes(header()).begin());
        const std::string path = folder_.File("odd.tie");
        ASSERT_TRUE(SaveMission(document(), path).ok);
        desktop.answerNextFileDialog(path);
        chooseMenu(ID_OPEN_MISSION);
        ASSERT_EQ(Differences(bytes, headerBytes()), "");
    }
    // The header of a new mission with every byte from 6 on set to something odd, so that a
    // store that reached beyond its field shows: a mission type beyond the list, goals
    // unimportant of 99, IFF names without terminators.
    Bytes oddHeader() {
        Bytes bytes = headerBytes();
        for (std::size_t offset = 6; offset < bytes.size(); ++offset) {
            bytes[offset] = static_cast<std::uint8_t>(offset * 7 + 1);
        }
        bytes[100] = 9;
        bytes[101] = 99;
        return bytes;
    }
    std::string undoText() { return mainWindow().menuItemText(ID_UNDO); }

    fixture::TemporaryFolder folder_;
};

TEST_F(MissionSettingsTest, TheEditMenuOpensTheWindowOnTheHeader) {
    header().missionType = 2;
    header().timeLimitMinutes = 200;
    header().goalsUnimportant = 1;
    header().backdropSeed = 255;
    StoreTextField(header().iffNames[1], IFF_NAME_SIZE, "Smugglers");
    open();
    ASSERT_TRUE(settings().isVisible());
    std::vector<std::string> types(MissionTypeList.rows.begin(), MissionTypeList.rows.end());
    EXPECT_EQ(Rows(settings().comboBox(IDC_SETTINGS_MISSION_TYPE)), types);
    EXPECT_EQ(settings().comboBox(IDC_SETTINGS_MISSION_TYPE).selection(), 2);
    EXPECT_EQ(settings().edit(IDC_SETTINGS_TIME_LIMIT).text(), "200");
    EXPECT_TRUE(settings().button(IDC_SETTINGS_GOALS_UNIMPORTANT).isChecked());
    EXPECT_EQ(settings().edit(IDC_SETTINGS_BACKDROP_SEED).text(), "255");
    EXPECT_EQ(settings().edit(IDC_SETTINGS_IFF_NAME_FIRST).text(), "");
    EXPECT_EQ(settings().edit(IDC_SETTINGS_IFF_NAME_FIRST + 1).text(), "Smugglers");
    done();
    EXPECT_FALSE(settings().isVisible());
}

// Every store is one step named for the window, and writes the bytes of the control changed and
// no other: an IFF name keeps the bytes after its terminator, a number is held to 0 to 255.
TEST_F(MissionSettingsTest, EachControlWritesExactlyItsOwnBytes) {
    const Bytes before = oddHeader();
    const struct {
        const char* what;
        std::function<void()> change;
        std::vector<Patch> written;
        const char* shownAgain; // in the control changed, for edits
        int control;
    } cases[] = {
        {"mission type Combat",
         [this] { settings().userPickRow(IDC_SETTINGS_MISSION_TYPE, 4); },
         {{100, {4}}},
         nullptr,
         0},
        {"time limit 45",
         [this] { settings().userReplaceText(IDC_SETTINGS_TIME_LIMIT, "45"); },
         {{102, {45}}},
         "45",
         IDC_SETTINGS_TIME_LIMIT},
        {"time limit 999, held",
         [this] { settings().userReplaceText(IDC_SETTINGS_TIME_LIMIT, "999"); },
         {{102, {255}}},
         "255",
         IDC_SETTINGS_TIME_LIMIT},
        {"time limit -5, held",
         [this] { settings().userReplaceText(IDC_SETTINGS_TIME_LIMIT, "-5"); },
         {{102, {0}}},
         "0",
         IDC_SETTINGS_TIME_LIMIT},
        {"goals unimportant, from odd to clear",
         [this] { settings().userClick(IDC_SETTINGS_GOALS_UNIMPORTANT); },
         {{101, {0}}},
         nullptr,
         0},
        {"backdrop seed 200",
         [this] { settings().userReplaceText(IDC_SETTINGS_BACKDROP_SEED, "200"); },
         {{9, {200}}},
         "200",
         IDC_SETTINGS_BACKDROP_SEED},
        {"IFF 2 named",
         [this] { settings().userReplaceText(IDC_SETTINGS_IFF_NAME_FIRST, "Pirates"); },
         {{20, TextBytes("Pirates")}},
         "Pirates",
         IDC_SETTINGS_IFF_NAME_FIRST},
        {"IFF 5 named",
         [this] { settings().userReplaceText(IDC_SETTINGS_IFF_NAME_FIRST + 3, "Traders"); },
         {{80, TextBytes("Traders")}},
         "Traders",
         IDC_SETTINGS_IFF_NAME_FIRST + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openWithHeader(before);
        open();
        c.change();
        done();
        EXPECT_EQ(Differences(Patched(before, c.written), headerBytes()), "");
        EXPECT_EQ(undoText(), "&Undo Edit Mission Settings");
        if (c.shownAgain != nullptr) {
            open();
            EXPECT_EQ(settings().edit(c.control).text(), c.shownAgain);
            done();
        }
        chooseMenu(ID_UNDO);
        EXPECT_EQ(Differences(before, headerBytes()), "");
    }
}

// Opened and closed without a change, by Done or by the close box, the window writes nothing and
// makes no step, however odd the bytes.
TEST_F(MissionSettingsTest, OpenedAndClosedUnchangedItWritesNothing) {
    const Bytes before = oddHeader();
    openWithHeader(before);
    const std::string undoBefore = undoText();
    open();
    EXPECT_EQ(settings().comboBox(IDC_SETTINGS_MISSION_TYPE).selection(), -1);
    EXPECT_TRUE(settings().button(IDC_SETTINGS_GOALS_UNIMPORTANT).isChecked());
    done();
    open();
    settings().userClose();
    EXPECT_EQ(Differences(before, headerBytes()), "");
    EXPECT_EQ(undoText(), undoBefore);
    EXPECT_EQ(mainWindow().title(), "odd.tie - Sortiecraft");
}

// What the window holds counts as a change before it is stored: the title is marked and Undo
// names the step; Save takes it into the file, and Undo then takes it back into the open window.
TEST_F(MissionSettingsTest, AHeldChangeIsSavedAndUndoneLikeTheEditors) {
    openWithHeader(headerBytes());
    open();
    settings().userReplaceText(IDC_SETTINGS_BACKDROP_SEED, "77");
    EXPECT_EQ(mainWindow().title(), "*odd.tie - Sortiecraft");
    EXPECT_EQ(undoText(), "&Undo Edit Mission Settings");
    EXPECT_EQ(header().backdropSeed, 0);
    chooseMenu(ID_SAVE_MISSION);
    EXPECT_EQ(header().backdropSeed, 77);
    EXPECT_EQ(mainWindow().title(), "odd.tie - Sortiecraft");
    chooseMenu(ID_UNDO);
    EXPECT_EQ(header().backdropSeed, 0);
    EXPECT_EQ(settings().edit(IDC_SETTINGS_BACKDROP_SEED).text(), "0");
    EXPECT_TRUE(settings().isVisible());
}

// New replaces the mission under the window: it closes without storing into the new one.
TEST_F(MissionSettingsTest, NewClosesTheWindowWithoutStoring) {
    open();
    settings().userReplaceText(IDC_SETTINGS_TIME_LIMIT, "10");
    desktop.answerNextQuestion(1);
    chooseMenu(ID_NEW_MISSION);
    EXPECT_FALSE(settings().isVisible());
    EXPECT_EQ(header().timeLimitMinutes, 0);
}

// An IFF named in the settings is called so in the Flight Group Editor's IFF list at once, even
// while the editor is open; the list still shows the group's own IFF and, untouched, writes
// nothing.
TEST_F(MissionSettingsTest, NamedIffsShowInTheFlightGroupEditor) {
    addFlightGroups(1);
    document().flightGroups[0].iff = 2;
    const auto record = RecordBytes(document().flightGroups[0]);
    const Bytes before(record.begin(), record.end());
    editFlightGroup(0);
    open();
    settings().userReplaceText(IDC_SETTINGS_IFF_NAME_FIRST, "Smugglers");
    done();
    platform::ComboBox& iff = desktop.window(GENERAL_PAGE).comboBox(IDC_GENERAL_IFF);
    EXPECT_EQ(iff.rowText(2), "Smugglers");
    EXPECT_EQ(iff.rowText(3), "Neutral 1");
    EXPECT_EQ(iff.selection(), 2);
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "&Undo Edit Mission Settings");
    flightGroupEditor().userClick(IDC_EDITOR_DONE);
    EXPECT_EQ(Differences(before, Bytes(record.begin(), record.end())), "");
}

// An expansion mission's two debriefings are edited beside the settings: each text writes only
// its own field up to its terminator, and the store is undone with the rest. An XvT mission has
// none, so both texts are greyed and empty.
TEST_F(MissionSettingsTest, TheExpansionsDebriefingsAreEditedHere) {
    const fixture::Bytes file = fixture::Assemble(fixture::ExpansionMission()).bytes;
    ASSERT_EQ(LoadMissionBytes(document(), file).status, LoadStatus::Loaded);
    std::vector<std::uint8_t> expected = document().sections.debriefings;
    // Bytes after the failure text's terminator, which its store must keep.
    expected[EXPANSION_TEXT_SIZE + 40] = 'x';
    document().sections.debriefings = expected;

    open();
    EXPECT_EQ(settings().edit(IDC_SETTINGS_SUCCESSFUL_DEBRIEFING).text(),
              fixture::EXPANSION_SUCCESS);
    EXPECT_EQ(settings().edit(IDC_SETTINGS_FAILED_DEBRIEFING).text(), fixture::EXPANSION_FAILURE);
    done();
    EXPECT_EQ(document().sections.debriefings, expected) << "opened and closed unchanged";

    open();
    settings().userReplaceText(IDC_SETTINGS_FAILED_DEBRIEFING, "Lost.");
    done();
    std::vector<std::uint8_t> edited = expected;
    const std::string_view lost("Lost.", 6);
    std::copy(lost.begin(), lost.end(), edited.begin() + EXPANSION_TEXT_SIZE);
    EXPECT_EQ(document().sections.debriefings, edited);
    chooseMenu(ID_UNDO);
    EXPECT_EQ(document().sections.debriefings, expected);

    desktop.answerNextQuestion(1); // Discard
    chooseMenu(ID_NEW_MISSION);
    open();
    for (const int text : {IDC_SETTINGS_SUCCESSFUL_DEBRIEFING, IDC_SETTINGS_FAILED_DEBRIEFING}) {
        EXPECT_FALSE(settings().isEnabled(text));
        EXPECT_EQ(settings().edit(text).text(), "");
    }
    done();
    EXPECT_TRUE(document().sections.debriefings.empty());
}

} // namespace
} // namespace sortiecraft::shell
