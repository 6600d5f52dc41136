/*
 * Tests what the check says of flight group goals, of each team's global goals, and of a team that
 * has a player but no primary goal. Goals under test go into flight group 2, so the primary goal
 * on flight group 1 keeps counting for team 1 and adds no finding of its own. Global goals are
 * written byte by byte through GlobalByte. Rows with an empty list of findings pin down what the
 * check must stay silent about.
 */
#include "check_fixture.hpp"
#include "lists/team_names.hpp"

#include <gtest/gtest.h>

// What the game makes of goals, and whether a team a player flies for can win.
namespace sortiecraft::check_test {
namespace {

const RecordSpot GOAL_1 = GroupSpot(1, FlightGroupPart::Goals, 0);

// A goal of flight group 2 for team 1, its condition and kind given.
std::function<void(MissionDocument&)> Goal(std::uint8_t condition, std::uint8_t kind = 0,
                                           std::uint8_t amount = 0) {
    // Captures by value, since the table calls the function after Goal has returned. In teams the
    // index is the team and the value a flag, so teams[0] = 1 makes the goal count for team 1.
    return [=](MissionDocument& d) {
        FlightGoal& goal = Group(d, 1).goals[0];
        goal.kind = kind;
        goal.goal = condition;
        goal.amount = amount;
        goal.teams[0] = 1;
    };
}

TEST(GoalCheck, FlightGroupGoals) {
    // The first row sets the condition alone and so leaves all team flags clear. Goals share their
    // condition numbers with triggers: 11 is never met in either, and 60 is past the last one, 47.
    CheckCases({
        {"a goal for no team",
         [](MissionDocument& d) { Group(d, 1).goals[0].goal = DESTROYED; },
         {{Severity::Warning, G2 + ", goal 1",
           "It counts for no team: the game ignores a goal whose team flags are all clear.",
           GOAL_1}}},
        {"a goal of kind 3",
         Goal(DESTROYED, 3),
         {{Severity::Warning, G2 + ", goal 1", "Its kind is 3: the game counts only must (0)",
           GOAL_1}}},
        {"\"Survived\" as a goal",
         Goal(SURVIVED),
         {{Severity::Warning, G2 + ", goal 1",
           Quoted(GoalList, SURVIVED) + " is met at its first check", GOAL_1}}},
        {"a goal the game never meets",
         Goal(11),
         {{Severity::Warning, G2 + ", goal 1",
           Quoted(GoalList, 11) + " is never met: the game never meets condition 11.", GOAL_1}}},
        {"a goal of an amount the game never meets",
         Goal(DESTROYED, 0, 9),
         {{Severity::Warning, G2 + ", goal 1", "the game never meets amount 9.", GOAL_1}}},
        {"a goal past the game's conditions",
         Goal(60),
         {{Severity::Error, G2 + ", goal 1", "Condition 60 is not one the game has", GOAL_1}}},
    });
}

TEST(GoalCheck, ATeamAPlayerFliesForNeedsAPrimaryGoal) {
    // The temporary mission lives until the end of this statement, and the string keeps its own
    // copy of the name.
    const std::string team1 = TeamName(*SoundMission(), 0);
    const Expected cannotWin{Severity::Warning,
                             team1,
                             "A player flies for it, but no primary goal counts for it, so its "
                             "mission can never be completed.",
                             {}};
    // The first two rows take away the one primary goal of team 1, by clearing its condition and
    // by changing its kind to 2, and must give the same warning.
    CheckCases({
        {"no goal", [](MissionDocument& d) { Group(d, 0).goals[0].goal = NONE; }, {cannotWin}},
        {"a bonus goal only",
         [](MissionDocument& d) { Group(d, 0).goals[0].kind = 2; },
         {cannotWin}},
        {"a primary global goal instead",
         [](MissionDocument& d) {
             // With the flight group goal gone, the global goal alone has to satisfy the check.
             // Its first condition is in bytes 2 to 4: number, variable type and variable, where 1
             // is flight group 2.
             Group(d, 0).goals[0].goal = NONE;
             GlobalByte(d, 0, 2) = DESTROYED;
             GlobalByte(d, 0, 3) = FLIGHT_GROUP;
             GlobalByte(d, 0, 4) = 1;
         },
         {}},
    });
}

TEST(GoalCheck, GlobalGoals) {
    const std::string team1 = TeamName(*SoundMission(), 0);
    // Takes the byte at which a goal starts and returns a change that fills its first condition.
    // Goals are 42 bytes long, so they start at 2, 44 and 86.
    const auto destroyed = [](std::size_t goal) {
        return [goal](MissionDocument& d) {
            GlobalByte(d, 0, goal) = DESTROYED;
            GlobalByte(d, 0, goal + 1) = FLIGHT_GROUP;
            GlobalByte(d, 0, goal + 2) = 1;
        };
    };
    CheckCases({
        {"trailing \"None\" conditions become \"Always\" as the game loads the goal",
         [&](MissionDocument& d) {
             destroyed(2)(d);
             // The second, third and fourth conditions start 4, 11 and 15 bytes into the goal, so
             // bytes 6, 13 and 17 become 10.
             for (const std::size_t condition : {4u, 11u, 15u}) {
                 GlobalByte(d, 0, 2 + condition) = NONE;
             }
         },
         {}},
        {"a bonus goal never met",
         [&](MissionDocument& d) {
             destroyed(86)(d);
             // Byte 90 is the second condition and byte 97 the third. As the third is in use, the
             // "None" is not trailing and stays a condition that cannot be met.
             GlobalByte(d, 0, 86 + 4) = NONE;
             GlobalByte(d, 0, 86 + 11) = DESTROYED; // not trailing: the "None" before it blocks
             GlobalByte(d, 0, 86 + 12) = FLIGHT_GROUP;
         },
         {{Severity::Warning, team1 + ", bonus global goal", "It can never be met.", {}}}},
        {"a prevent goal never met is one the team never fails by",
         [&](MissionDocument& d) {
             // The same bytes as in the bonus row, moved from 86 to 44. Only the kind of goal
             // differs, and it turns one warning into none.
             destroyed(44)(d);
             GlobalByte(d, 0, 44 + 4) = NONE;
             GlobalByte(d, 0, 44 + 11) = DESTROYED;
             GlobalByte(d, 0, 44 + 12) = FLIGHT_GROUP;
         },
         {}},
        {"a count of 4 global goals",
         [](MissionDocument& d) { GlobalByte(d, 1, 0) = 4; },
         {{Severity::Error,
           TeamName(*SoundMission(), 1) + ", global goals",
           "Its count of global goals is 4, where the file holds 3: the game reads 4 goals of "
           "42 bytes and so the rest of the file out of place.",
           {}}}},
        {"a count of 8 global goals",
         [](MissionDocument& d) { GlobalByte(d, 1, 0) = 8; },
         {{Severity::Error,
           TeamName(*SoundMission(), 1) + ", global goals",
           "and writes the goals past its 7 places over the next team's.",
           {}}}},
        {"a team record that starts with 0",
         [](MissionDocument& d) { d.sections.teamBlocks[2 * TEAM_BLOCK_SIZE] = 0; },
         {{Severity::Error,
           TeamName(*SoundMission(), 2),
           "Its record starts with the word 0, so the game reads no record for it",
           {}}}},
    });
}

} // namespace
} // namespace sortiecraft::check_test
