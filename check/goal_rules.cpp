#include "check/goal_rules.hpp"

#include "check/global_goal_rules.hpp"
#include "lists/team_names.hpp"

#include <cstdint>
#include <cstring>

namespace sortiecraft::check {

namespace {

// A goal's kind: the game counts must (0), must NOT (1) and bonus (2) goals; any other kind
// counts for no team.
constexpr std::uint8_t MUST = 0;
constexpr std::uint8_t BONUS = 2;

// Conditions 0 and 10 mean "no goal".
bool IsGoal(const FlightGoal& goal) {
    return goal.goal != 0 && goal.goal != GOAL_NONE;
}

// The ten flags read as two words: the check reads every goal of the mission.
bool ForNoTeam(const FlightGoal& goal) {
    std::uint64_t first;
    std::uint16_t last;
    std::memcpy(&first, goal.teams, sizeof first);
    std::memcpy(&last, goal.teams + sizeof first, sizeof last);
    static_assert(sizeof first + sizeof last == sizeof goal.teams);
    return (first | last) == 0;
}

// A flight group goal of kind must flagged for the team, or a used primary global goal of it.
bool HasPrimaryGoal(const MissionDocument& document, int team) {
    for (int slot = 0; slot < document.flightGroupCount; ++slot) {
        for (const FlightGoal& goal : document.flightGroups[static_cast<std::size_t>(slot)].goals) {
            if (goal.kind == MUST && IsGoal(goal) && goal.teams[team] != 0) {
                return true;
            }
        }
    }
    return GlobalGoalIsUsed(document, team, PRIMARY_GOAL);
}

// What the game makes of one goal, found worth a finding.
struct GoalProblems {
    Fault fault;
    bool counted;
    bool forNoTeam;
    bool staysOpen;
};

void ReportGoal(const MissionDocument& document, int slot, int index, const GoalProblems& problems,
                Findings& findings) {
    const FlightGoal& goal = document.flightGroups[static_cast<std::size_t>(slot)].goals[index];
    const FlightGroupWhere where{document, slot, "goal", index + 1};
    const RecordSpot spot = FlightGroupSpot(slot, FlightGroupPart::Goals, index);
    if (problems.fault != Fault::None) {
        findings.add(
            FaultSeverity(problems.fault), where,
            [&](Text& text) {
                WriteFault(text, problems.fault, {goal.goal, 0, 0, goal.amount}, GoalList,
                           document);
            },
            spot);
    }
    if (!problems.counted) {
        findings.add(
            Severity::Warning, where,
            [&](Text& text) {
                text << "Its kind is " << goal.kind
                     << ": the game counts only must (0), must NOT (1) and bonus (2) goals, so "
                        "it counts for no team.";
            },
            spot);
    } else if (problems.forNoTeam) {
        findings.add(Severity::Warning, where,
                     "It counts for no team: the game ignores a goal whose team flags are all "
                     "clear.",
                     spot);
    }
    if (problems.staysOpen) {
        findings.add(Severity::Warning, where, "It stays open for ever: the group never arrives.",
                     spot);
    }
}

} // namespace

void CheckGoals(const MissionDocument& document, const Arrivals& arrivals, int slot,
                Findings& findings) {
    const auto at = static_cast<std::size_t>(slot);
    const FlightGroup& group = document.flightGroups[at];
    const bool groupNeverArrives = arrivals.groups[at].never != NoArrival::None;
    for (int index = 0; index < FLIGHT_GOAL_COUNT; ++index) {
        const FlightGoal& goal = group.goals[index];
        if (!IsGoal(goal)) {
            continue;
        }
        const bool counted = goal.kind <= BONUS;
        const GoalProblems problems{JudgeGoal(goal.goal, goal.amount, arrivals.state).fault,
                                    counted, counted && ForNoTeam(goal),
                                    // A must NOT goal left open is what its maker asks for.
                                    groupNeverArrives && (goal.kind == MUST || goal.kind == BONUS)};
        if (problems.fault != Fault::None || !counted || problems.forNoTeam || problems.staysOpen) {
            ReportGoal(document, slot, index, problems, findings);
        }
    }
}

void CheckTeamsCanWin(const MissionDocument& document, const MissionState& state,
                      Findings& findings) {
    if (state.goalsUnimportant) {
        findings.add(Severity::Warning, "mission",
                     "Its goals are set unimportant (header byte 101): the game never sets a "
                     "goal's result, so no team's mission is ever completed.");
    }
    std::array<bool, TEAM_COUNT> flown{};
    for (int slot = 0; slot < document.flightGroupCount; ++slot) {
        const FlightGroup& group = document.flightGroups[static_cast<std::size_t>(slot)];
        if (group.playerFlyable != 0 && group.team < TEAM_COUNT) {
            flown[group.team] = true;
        }
    }
    // The game completes a team's mission only once the team has a primary goal and all its
    // primary goals are met.
    for (int team = 0; team < TEAM_COUNT; ++team) {
        const auto at = static_cast<std::size_t>(team);
        if (flown[at] && !HasPrimaryGoal(document, team)) {
            findings.add(Severity::Warning, TeamName(document, team),
                         "A player flies for it, but no primary goal counts for it, so its "
                         "mission can never be completed.");
        }
    }
}

} // namespace sortiecraft::check
