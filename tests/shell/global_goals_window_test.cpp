#include "editors/global_goals_window.hpp"
#include "lists/choice_lists.hpp"
#include "model/global_goal_record.hpp"
#include "model/mission_file.hpp"
#include "model/text_field.hpp"
#include "shell_fixture.hpp"
#include "support/temporary_folder.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The Global Goals window (Edit > Global Goals...): for each team its primary, prevent and bonus
// goal, with the goal's conditions, their joins, its points and the goals page texts of each
// condition.
namespace sortiecraft::shell {
namespace {

using namespace resources;
using GoalBytesCopy = std::vector<std::uint8_t>;

constexpr int GOALS_TEAM = 3;
constexpr int BONUS = 2;

class GlobalGoalsWindowTest : public ShellTest {
  protected:
    // A mission opened from a file whose global goals and their texts are full of odd bytes:
    // conditions no row stands for, joins neither 0 nor 1, texts without terminators; and three
    // flight groups to name as targets.
    GlobalGoalsWindowTest() {
        MissionDocument odd;
        for (int group = 0; group < 3; ++group) {
            EXPECT_TRUE(AddFlightGroup(odd).ok);
        }
        for (std::size_t at = 0; at < odd.sections.globalBlocks.size(); ++at) {
            odd.sections.globalBlocks[at] = static_cast<std::uint8_t>(0x41 + at % 7);
        }
        for (std::size_t at = 0; at < odd.sections.globalGoalStrings.size(); ++at) {
            odd.sections.globalGoalStrings[at] = static_cast<std::uint8_t>(0x61 + at % 5);
        }
        // The second pair of the goal the table changes is joined by OR, so AND is a change.
        GlobalGoalBytes(odd.sections, GOALS_TEAM, BONUS)[21] = 1;
        const std::string path = folder_.File("goals.tie");
        EXPECT_TRUE(SaveMission(odd, path).ok);
        mainWindow().userDropFile(path);
    }

    headless::HeadlessWindow& goals() { return desktop.window(GLOBAL_GOALS_WINDOW); }
    GoalBytesCopy goal(int team, int which) {
        const auto bytes = GlobalGoalBytes(document().sections, team, which);
        return {bytes.begin(), bytes.end()};
    }
    GoalBytesCopy texts(int team, int which) {
        const auto bytes = GlobalGoalTextBytes(document().sections, team, which);
        return {bytes.begin(), bytes.end()};
    }
    std::vector<std::uint8_t> bytes() { return BuildMissionBytes(document()); }
    void openOn(int team, int which) {
        chooseMenu(ID_GLOBAL_GOALS);
        goals().userPickRow(IDC_GLOBAL_GOAL_TEAM, team);
        goals().userPickRow(IDC_GLOBAL_GOAL_GOAL, which);
    }
    void done() { goals().userClick(IDC_GLOBAL_GOAL_DONE); }

    fixture::TemporaryFolder folder_;
};

GoalBytesCopy Terminated(const std::string& text) {
    GoalBytesCopy written(text.begin(), text.end());
    written.push_back(0);
    return written;
}

// What each control writes, and where: the rest of the goal and of its texts, and the goals
// beside it, stay as they were.
TEST_F(GlobalGoalsWindowTest, EachControlWritesItsField) {
    using Window = headless::HeadlessWindow;
    struct Case {
        const char* what;
        std::function<void(Window&)> change;
        bool text; // in the goal's texts rather than its own bytes
        std::ptrdiff_t offset;
        GoalBytesCopy written;
    };
    const Case cases[] = {
        {"condition 1 trigger",
         [](Window& w) { w.userPickRow(IDC_GLOBAL_GOAL_TRIGGERS[0], 5); },
         false,
         0,
         {5}},
        {"condition 2 amount",
         [](Window& w) { w.userPickRow(IDC_GLOBAL_GOAL_AMOUNTS[1], 2); },
         false,
         7,
         {static_cast<std::uint8_t>(AmountList.valueOf(2))}},
        {"condition 3 depend type and target",
         [](Window& w) {
             w.userPickRow(IDC_GLOBAL_GOAL_DEPEND_TYPES[2], 1);
             w.userPickRow(IDC_GLOBAL_GOAL_TARGETS[2], 2);
         },
         false,
         12,
         {1, 2}},
        {"condition 4 trigger",
         [](Window& w) { w.userPickRow(IDC_GLOBAL_GOAL_TRIGGERS[3], 1); },
         false,
         15,
         {1}},
        {"first pair OR", [](Window& w) { w.userClick(IDC_GLOBAL_GOAL_ORS[0]); }, false, 10, {1}},
        {"second pair AND",
         [](Window& w) { w.userClick(IDC_GLOBAL_GOAL_ANDS[1]); },
         false,
         21,
         {0}},
        {"pairs OR", [](Window& w) { w.userClick(IDC_GLOBAL_GOAL_ORS[2]); }, false, 39, {1}},
        {"points, in units of 250",
         [](Window& w) { w.userReplaceText(IDC_GLOBAL_GOAL_POINTS, "1000"); },
         false,
         41,
         {4}},
        {"points held to what the game counts",
         [](Window& w) { w.userReplaceText(IDC_GLOBAL_GOAL_POINTS, "-99999"); },
         false,
         41,
         {0x80}},
        {"condition 1 text while open",
         [](Window& w) { w.userReplaceText(IDC_GLOBAL_GOAL_TEXTS[0][0], "Hold on"); }, true, 0,
         Terminated("Hold on")},
        {"condition 2 text once met",
         [](Window& w) { w.userReplaceText(IDC_GLOBAL_GOAL_TEXTS[1][1], "Done"); }, true, 4 * 64,
         Terminated("Done")},
        {"condition 4 text once failed, cut to what the field keeps",
         [](Window& w) { w.userReplaceText(IDC_GLOBAL_GOAL_TEXTS[3][2], std::string(80, 'f')); },
         true, 11 * 64, Terminated(std::string(63, 'f'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoalBytesCopy expectedGoal = goal(GOALS_TEAM, BONUS);
        GoalBytesCopy expectedTexts = texts(GOALS_TEAM, BONUS);
        GoalBytesCopy& changed = c.text ? expectedTexts : expectedGoal;
        std::copy(c.written.begin(), c.written.end(), changed.begin() + c.offset);
        const GoalBytesCopy prevent = goal(GOALS_TEAM, BONUS - 1);
        const GoalBytesCopy nextTeam = goal(GOALS_TEAM + 1, BONUS);
        const GoalBytesCopy nextTexts = texts(GOALS_TEAM, BONUS + 1);

        openOn(GOALS_TEAM, BONUS);
        c.change(goals());
        done();
        EXPECT_EQ(goal(GOALS_TEAM, BONUS), expectedGoal);
        EXPECT_EQ(texts(GOALS_TEAM, BONUS), expectedTexts);
        EXPECT_EQ(goal(GOALS_TEAM, BONUS - 1), prevent);
        EXPECT_EQ(goal(GOALS_TEAM + 1, BONUS), nextTeam);
        EXPECT_EQ(texts(GOALS_TEAM, BONUS + 1), nextTexts);
        EXPECT_FALSE(goals().isVisible());
    }
}

// A goal the user looked at without changing anything keeps every byte, whether the window is
// left by Done, by its close box or by picking another team or goal.
TEST_F(GlobalGoalsWindowTest, LookingAtEveryGoalChangesNoByte) {
    const std::vector<std::uint8_t> before = bytes();
    chooseMenu(ID_GLOBAL_GOALS);
    for (int team = 0; team < 10; ++team) {
        goals().userPickRow(IDC_GLOBAL_GOAL_TEAM, team);
        for (int which = 0; which < GLOBAL_GOALS_PLAYED; ++which) {
            goals().userPickRow(IDC_GLOBAL_GOAL_GOAL, which);
        }
    }
    done();
    chooseMenu(ID_GLOBAL_GOALS);
    goals().userClose();
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "&Undo");
}

// Picking another goal stores the one shown, a step of its own that Undo takes back, showing the
// goal as it was.
TEST_F(GlobalGoalsWindowTest, AStoreIsOneStepThatUndoTakesBack) {
    const std::vector<std::uint8_t> before = bytes();
    openOn(1, 0);
    goals().userPickRow(IDC_GLOBAL_GOAL_TRIGGERS[0], 3);
    goals().userReplaceText(IDC_GLOBAL_GOAL_TEXTS[0][1], "Destroyed");
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "&Undo Edit Global Goal");
    goals().userPickRow(IDC_GLOBAL_GOAL_GOAL, 1);
    EXPECT_EQ(goal(1, 0)[0], 3);
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "&Undo Edit Global Goal");

    goals().userPickRow(IDC_GLOBAL_GOAL_GOAL, 0);
    chooseMenu(ID_UNDO);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(goals().comboBox(IDC_GLOBAL_GOAL_TRIGGERS[0]).selection(), -1);
    EXPECT_EQ(goals().edit(IDC_GLOBAL_GOAL_TEXTS[0][1]).text(),
              ReadTextField(reinterpret_cast<const char*>(texts(1, 0).data()) + 64, 64));
}

// The team selector and the targets show the names the mission gives, renamed while the window
// is open too.
TEST_F(GlobalGoalsWindowTest, RenamedTeamsAndFlightGroupsShowAtOnce) {
    openOn(0, 0);
    goals().userPickRow(IDC_GLOBAL_GOAL_DEPEND_TYPES[0], 1);
    goals().userPickRow(IDC_GLOBAL_GOAL_TARGETS[0], 1);

    chooseMenu(ID_TEAMS);
    desktop.window(TEAMS_WINDOW).userReplaceText(IDC_TEAMS_NAME, "Rebels");
    desktop.window(TEAMS_WINDOW).userClick(IDC_TEAMS_DONE);
    editFlightGroup(1);
    desktop.window(GENERAL_PAGE).userReplaceText(IDC_DESIGNATION, "Red");
    flightGroupEditor().userClick(IDC_EDITOR_DONE);

    EXPECT_EQ(goals().comboBox(IDC_GLOBAL_GOAL_TEAM).rowText(0), "Rebels");
    EXPECT_EQ(goals().comboBox(IDC_GLOBAL_GOAL_TEAM).selection(), 0);
    EXPECT_EQ(goals().comboBox(IDC_GLOBAL_GOAL_TARGETS[0]).rowText(1), "Red");
    EXPECT_EQ(goals().comboBox(IDC_GLOBAL_GOAL_TARGETS[0]).selection(), 1);
    done();
    EXPECT_EQ(goal(0, 0)[1], 1);
    EXPECT_EQ(goal(0, 0)[2], 1);
}

// A flight group deleted while the window is open: what the window held is stored first, and the
// goal's target then names the same group at its new place.
TEST_F(GlobalGoalsWindowTest, ADeleteStoresFirstAndShowsTheTargetAtItsNewPlace) {
    openOn(0, 0);
    goals().userPickRow(IDC_GLOBAL_GOAL_DEPEND_TYPES[0], 1);
    goals().userPickRow(IDC_GLOBAL_GOAL_TARGETS[0], 2);
    deleteFlightGroup(0);
    EXPECT_EQ(goal(0, 0)[2], 1);
    EXPECT_EQ(goals().comboBox(IDC_GLOBAL_GOAL_TARGETS[0]).selection(), 1);
    EXPECT_EQ(goals().comboBox(IDC_GLOBAL_GOAL_TARGETS[0]).rowCount(), 2);
}

// New and Open close the window without storing into the mission that replaced the old one.
TEST_F(GlobalGoalsWindowTest, ANewMissionClosesTheWindowWithoutStoring) {
    openOn(0, 0);
    chooseMenu(ID_NEW_MISSION);
    EXPECT_FALSE(goals().isVisible());
    EXPECT_EQ(document().sections.globalBlocks, NewMissionSections().globalBlocks);
    EXPECT_EQ(document().sections.globalGoalStrings, NewMissionSections().globalGoalStrings);
}

} // namespace
} // namespace sortiecraft::shell
