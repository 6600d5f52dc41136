#include "editor_pages_fixture.hpp"
#include "model/flight_group.hpp"
#include "model/text_field.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

// The Goals page's "Counts for Teams" flags (goal +4 to +13): the game ignores a goal that counts
// for no team, so the page shows and edits the ten flags, names them after the mission's teams,
// and makes a goal given a condition count for player 1's team.
namespace sortiecraft::shell {
namespace {

using namespace resources;

constexpr int DESTROYED_ROW = 2;
constexpr int NO_GOAL_ROW = 0;
constexpr int COME_AND_GO_ROW = 20;
constexpr std::size_t TEAM_NAME_AT = 2;

using Flags = std::array<std::uint8_t, GOAL_TEAM_COUNT>;

class GoalTeamFlagsTest : public EditorPagesTest {
  protected:
    headless::HeadlessWindow& goalsPage() {
        open();
        flightGroupEditor().userSwitchTab(IDC_EDITOR_TABS, GOALS_TAB);
        return page(GOALS_TAB);
    }
    Flags flags(int goal) {
        Flags shown{};
        const FlightGoal& stored = flightGroup(EDITED).goals[goal];
        std::copy(std::begin(stored.teams), std::end(stored.teams), shown.begin());
        return shown;
    }
    void nameTeam(int team, const char* name) {
        StoreTextField(reinterpret_cast<char*>(document().sections.teamBlocks.data() +
                                               static_cast<std::size_t>(team) * TEAM_BLOCK_SIZE +
                                               TEAM_NAME_AT),
                       16, name);
    }
};

Flags Only(int team, std::uint8_t value = 1) {
    Flags flags{};
    flags[static_cast<std::size_t>(team)] = value;
    return flags;
}

// Each goal shows its own flags; a click sets or clears one flag of the goal shown, and the
// flags the user leaves alone keep their bytes, a 7 included.
TEST_F(GoalTeamFlagsTest, EachGoalShowsAndStoresItsOwnFlags) {
    FlightGroup& record = flightGroup(EDITED);
    record.goals[0].teams[0] = 1;
    record.goals[1].teams[4] = 7;
    record.goals[1].teams[9] = 1;
    headless::HeadlessWindow& goals = goalsPage();
    EXPECT_TRUE(goals.button(IDC_GOAL_TEAMS[0]).isChecked());
    EXPECT_FALSE(goals.button(IDC_GOAL_TEAMS[4]).isChecked());

    goals.userPickRow(IDC_GOAL_SLOT, 1);
    EXPECT_FALSE(goals.button(IDC_GOAL_TEAMS[0]).isChecked());
    EXPECT_TRUE(goals.button(IDC_GOAL_TEAMS[4]).isChecked());
    goals.userClick(IDC_GOAL_TEAMS[9]); // clears team 10
    goals.userClick(IDC_GOAL_TEAMS[2]); // sets team 3
    done();

    EXPECT_EQ(flags(0), Only(0));
    Flags expected = Only(4, 7);
    expected[2] = 1;
    EXPECT_EQ(flags(1), expected);
    for (int goal = 2; goal < FLIGHT_GOAL_COUNT; ++goal) {
        EXPECT_EQ(flags(goal), Flags{}) << "goal " << goal + 1;
    }
}

// The flags read as the mission names its teams, "Team n" where a team has no name, and follow
// the mission each time the editor opens.
TEST_F(GoalTeamFlagsTest, FlagsAreNamedAfterTheMissionsTeams) {
    nameTeam(0, "Imperial");
    nameTeam(3, "R&D Pirates");
    headless::HeadlessWindow& goals = goalsPage();
    EXPECT_EQ(goals.button(IDC_GOAL_TEAMS[0]).text(), "Imperial");
    EXPECT_EQ(goals.button(IDC_GOAL_TEAMS[1]).text(), "Team 2");
    EXPECT_EQ(goals.button(IDC_GOAL_TEAMS[3]).text(), "R&D Pirates");
    EXPECT_EQ(goals.button(IDC_GOAL_TEAMS[9]).text(), "Team 10");
    done();

    nameTeam(0, "");
    goalsPage();
    EXPECT_EQ(goals.button(IDC_GOAL_TEAMS[0]).text(), "Team 1");
}

// A goal given a condition while it counts for no team counts for the team of the flight group
// player 1 flies (team 1 when no group is flown), shown at once and stored on Done. A goal that
// already counts for a team, and "No Goal", are left as they are.
TEST_F(GoalTeamFlagsTest, AGoalGivenAConditionCountsForPlayerOnesTeam) {
    const struct {
        const char* what;
        int playerOneSlot; // -1: no group is flown by player 1
        std::uint8_t playerOneTeam;
        Flags before;
        int pickedRow;
        Flags after;
    } cases[] = {
        {"no player", -1, 0, {}, DESTROYED_ROW, Only(0)},
        {"player 1 on team 4", 0, 3, {}, DESTROYED_ROW, Only(3)},
        {"player 1 in the edited group", EDITED, 5, {}, COME_AND_GO_ROW, Only(5)},
        {"player 1 on a team the game lacks", 2, 12, {}, DESTROYED_ROW, Only(0)},
        {"already counts for team 8", 0, 3, Only(7, 2), DESTROYED_ROW, Only(7, 2)},
        {"no goal", 0, 3, {}, NO_GOAL_ROW, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int slot = 0; slot < 3; ++slot) {
            flightGroup(slot).playerFlyable = slot == c.playerOneSlot ? 1 : 0;
            flightGroup(slot).team = slot == c.playerOneSlot ? c.playerOneTeam : 1;
        }
        // Player 2 flies a group of another team, which must not count.
        flightGroup(c.playerOneSlot == 0 ? 2 : 0).playerFlyable = 2;
        FlightGoal& goal = flightGroup(EDITED).goals[0];
        goal.goal = 0;
        std::copy(c.before.begin(), c.before.end(), std::begin(goal.teams));

        headless::HeadlessWindow& goals = goalsPage();
        goals.userPickRow(IDC_GOAL_TYPE, c.pickedRow);
        for (int team = 0; team < GOAL_TEAM_COUNT; ++team) {
            EXPECT_EQ(goals.button(IDC_GOAL_TEAMS[team]).isChecked(),
                      c.after[static_cast<std::size_t>(team)] != 0)
                << "team " << team + 1;
        }
        done();
        EXPECT_EQ(flags(0), c.after);
    }
}

} // namespace
} // namespace sortiecraft::shell
