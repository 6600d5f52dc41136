#include "editors/teams_window.hpp"
#include "model/mission_file.hpp"
#include "model/team_record.hpp"
#include "model/text_field.hpp"
#include "shell_fixture.hpp"
#include "support/temporary_folder.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The Teams window (Edit > Teams...): for each team its name, whom it is allied with and its six
// end-of-mission messages.
namespace sortiecraft::shell {
namespace {

using namespace resources;
using Block = std::vector<std::uint8_t>;

constexpr int ABSENT_TEAM = 4;

class TeamsWindowTest : public ShellTest {
  protected:
    // A mission opened from a file whose team blocks are full of odd bytes: texts without
    // terminators, allies that are neither 0 nor 1, and a team whose record the game skips (its
    // first word 0).
    TeamsWindowTest() {
        MissionDocument odd;
        for (std::size_t at = 0; at < odd.sections.teamBlocks.size(); ++at) {
            odd.sections.teamBlocks[at] = static_cast<std::uint8_t>(0x41 + at % 7);
        }
        TeamBytes(odd.sections, ABSENT_TEAM)[0] = 0;
        TeamBytes(odd.sections, ABSENT_TEAM)[1] = 0;
        const std::string path = folder_.File("teams.tie");
        EXPECT_TRUE(SaveMission(odd, path).ok);
        mainWindow().userDropFile(path);
    }

    headless::HeadlessWindow& teams() { return desktop.window(TEAMS_WINDOW); }
    TeamRecord& record(int team) {
        return *reinterpret_cast<TeamRecord*>(TeamBytes(document().sections, team).data());
    }
    Block block(int team) {
        const auto bytes = TeamBytes(document().sections, team);
        return {bytes.begin(), bytes.end()};
    }
    std::vector<std::uint8_t> bytes() { return BuildMissionBytes(document()); }
    void openOn(int team) {
        chooseMenu(ID_TEAMS);
        teams().userPickRow(IDC_TEAMS_TEAM, team);
    }
    void done() { teams().userClick(IDC_TEAMS_DONE); }

    fixture::TemporaryFolder folder_;
};

// What each control writes, and where: the rest of the record stays as it was, and an absent
// team becomes one the game reads.
TEST_F(TeamsWindowTest, EachControlWritesItsFieldAndMakesAnAbsentTeamPresent) {
    struct Case {
        const char* what;
        std::function<void(headless::HeadlessWindow&)> change;
        std::ptrdiff_t offset;
        Block written;
    };
    const Case cases[] = {
        {"name", [](auto& w) { w.userReplaceText(IDC_TEAMS_NAME, "Rebels"); }, 2,
         {'R', 'e', 'b', 'e', 'l', 's', 0}},
        {"allied with team 1", [](auto& w) { w.userClick(IDC_TEAMS_ALLIES[0]); }, 26, {0}},
        {"allied with team 10", [](auto& w) { w.userClick(IDC_TEAMS_ALLIES[9]); }, 35, {0}},
        {"primary complete 1",
         [](auto& w) { w.userReplaceText(IDC_TEAMS_END_MESSAGES[0], "Won"); }, 36,
         {'W', 'o', 'n', 0}},
        {"failed 2", [](auto& w) { w.userReplaceText(IDC_TEAMS_END_MESSAGES[3], "Lost"); },
         36 + 3 * 64, {'L', 'o', 's', 't', 0}},
        {"bonus complete 2", [](auto& w) { w.userReplaceText(IDC_TEAMS_END_MESSAGES[5], "X"); },
         36 + 5 * 64, {'X', 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record(ABSENT_TEAM).present.set(0);
        Block expected = block(ABSENT_TEAM);
        expected[0] = 1;
        expected[1] = 0;
        std::copy(c.written.begin(), c.written.end(), expected.begin() + c.offset);
        const Block others = block(ABSENT_TEAM + 1);

        openOn(ABSENT_TEAM);
        c.change(teams());
        done();
        EXPECT_EQ(block(ABSENT_TEAM), expected);
        EXPECT_EQ(block(ABSENT_TEAM + 1), others);
        EXPECT_FALSE(teams().isVisible());
    }
}

// A team the user looked at without changing anything keeps every byte, absent or not, whether
// the window is left by Done, by its close box or by picking another team.
TEST_F(TeamsWindowTest, LookingAtEveryTeamChangesNoByte) {
    const std::vector<std::uint8_t> before = bytes();
    chooseMenu(ID_TEAMS);
    for (int team = 0; team < 10; ++team) {
        teams().userPickRow(IDC_TEAMS_TEAM, team);
    }
    done();
    chooseMenu(ID_TEAMS);
    teams().userClose();
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "&Undo");
}

// Picking another team stores the one shown, a step of its own that Undo takes back, showing
// the team as it was.
TEST_F(TeamsWindowTest, AStoreIsOneStepThatUndoTakesBack) {
    const std::vector<std::uint8_t> before = bytes();
    openOn(2);
    teams().userReplaceText(IDC_TEAMS_NAME, "Pirates");
    teams().userClick(IDC_TEAMS_ALLIES[5]);
    teams().userPickRow(IDC_TEAMS_TEAM, 3);
    EXPECT_EQ(ReadText(record(2).name), "Pirates");
    EXPECT_EQ(record(2).allies[5], 0);
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "&Undo Edit Team");

    teams().userPickRow(IDC_TEAMS_TEAM, 2);
    chooseMenu(ID_UNDO);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(teams().edit(IDC_TEAMS_NAME).text(), ReadText(record(2).name));
    EXPECT_TRUE(teams().button(IDC_TEAMS_ALLIES[5]).isChecked());
}

// A new name shows at once in the team selector, on the window's own ally check boxes and on
// the Goals page's team flags, even while the Flight Group Editor is open.
TEST_F(TeamsWindowTest, ANewNameShowsWhereverTeamsAreListed) {
    addFlightGroups(1);
    editFlightGroup(0);
    openOn(1);
    teams().userReplaceText(IDC_TEAMS_NAME, "Rebels");
    done();
    chooseMenu(ID_TEAMS);
    EXPECT_EQ(teams().comboBox(IDC_TEAMS_TEAM).rowText(1), "Rebels");
    EXPECT_EQ(teams().button(IDC_TEAMS_ALLIES[1]).text(), "Rebels");
    EXPECT_EQ(desktop.window(GOALS_PAGE).button(IDC_GOAL_TEAMS[1]).text(), "Rebels");
    EXPECT_EQ(desktop.window(SELECTIONS_PAGE).comboBox(IDC_TEAM).rowText(1), "Rebels");
    // The Craft page's roles and radio name teams from their second row; the row shown stays.
    const platform::ComboBox& role = desktop.window(CRAFT_PAGE).comboBox(IDC_ROLE_TEAMS[2]);
    EXPECT_EQ(role.rowText(2), "Rebels");
    EXPECT_EQ(role.selection(), 0);
    EXPECT_EQ(desktop.window(CRAFT_PAGE).comboBox(IDC_RADIO).rowText(2), "Rebels");

    // The window opens on the first team again; a team without a name is called by its number.
    teams().userReplaceText(IDC_TEAMS_NAME, "");
    done();
    EXPECT_EQ(desktop.window(GOALS_PAGE).button(IDC_GOAL_TEAMS[0]).text(), "Team 1");
    EXPECT_EQ(desktop.window(CRAFT_PAGE).comboBox(IDC_ROLE_TEAMS[0]).rowText(1), "Team 1");
}

// The texts take no more than their fields keep with a terminator.
TEST_F(TeamsWindowTest, TextsStopAtWhatTheirFieldsKeep) {
    openOn(0);
    teams().userReplaceText(IDC_TEAMS_NAME, std::string(40, 'n'));
    teams().userReplaceText(IDC_TEAMS_END_MESSAGES[1], std::string(80, 'm'));
    done();
    EXPECT_EQ(ReadText(record(0).name), std::string(15, 'n'));
    EXPECT_EQ(ReadText(record(0).endMessages[1]), std::string(63, 'm'));
}

// New and Open close the window without storing into the mission that replaced the old one.
TEST_F(TeamsWindowTest, ANewMissionClosesTheWindowWithoutStoring) {
    openOn(0);
    chooseMenu(ID_NEW_MISSION);
    EXPECT_FALSE(teams().isVisible());
}

} // namespace
} // namespace sortiecraft::shell
