#include "check/global_goal_rules.hpp"

#include "common/little_endian.hpp"
#include "lists/team_names.hpp"
#include "model/global_goal_record.hpp"

namespace sortiecraft::check {

namespace {

// A team's block: a 16-bit count of goals, then the primary, prevent and bonus goals.
constexpr int GOALS_IN_FILE = GLOBAL_GOALS_PLAYED;
// The game keeps 7 places of goals per team.
constexpr int GOAL_PLACES = 7;
constexpr const char* GOAL_NAMES[] = {"primary", "prevent", "bonus"};

const GlobalGoal& GoalOf(const MissionDocument& document, int team, int goal) {
    return *reinterpret_cast<const GlobalGoal*>(
        GlobalGoalBytes(document.sections, team, goal).data());
}

bool AsksForNothing(const TriggerCondition& condition) {
    return condition.trigger == condition_nature::ALWAYS || condition.trigger == TRIGGER_NONE;
}

// As the game loads a goal: when its first condition is not "None", the "None" conditions at its
// end become "Always", so that they do not block it.
Expression GoalExpression(const GlobalGoal& record) {
    const ConditionBlock& block = record.conditions;
    Expression goal{{block.first, block.second, block.third, block.fourth},
                    {block.firstAndOr, block.secondAndOr},
                    record.pairsAndOr,
                    2};
    if (goal.conditions[0].trigger != TRIGGER_NONE) {
        for (std::size_t at = 3; at > 0 && goal.conditions[at].trigger == TRIGGER_NONE; --at) {
            goal.conditions[at].trigger = condition_nature::ALWAYS;
        }
    }
    return goal;
}

// "Rebel Alliance, primary global goal".
struct GoalWhere {
    const MissionDocument& document;
    int team;
    int goal;

    void operator()(Text& text) const {
        text << TeamName(document, team) << ", " << GOAL_NAMES[goal] << " global goal";
    }
};

} // namespace

bool GlobalGoalIsUsed(const MissionDocument& document, int team, int goal) {
    const ConditionBlock& block = GoalOf(document, team, goal).conditions;
    return !(AsksForNothing(block.first) && AsksForNothing(block.second) &&
             AsksForNothing(block.third) && AsksForNothing(block.fourth));
}

void CheckGlobalGoals(const MissionDocument& document, const MissionState& state, int team,
                      Findings& findings) {
    // The game reads as many goals of 42 bytes as the count says, where the file holds 3.
    const int count = ReadLeUint16(document.sections.globalBlocks.data() +
                                   static_cast<std::size_t>(team) * GLOBAL_BLOCK_SIZE);
    if (count != GOALS_IN_FILE) {
        findings.add(
            Severity::Error,
            [&](Text& text) { text << TeamName(document, team) << ", global goals"; },
            [count](Text& text) {
                text << "Its count of global goals is " << count
                     << ", where the file holds 3: the game reads " << count
                     << " goals of 42 bytes and so the rest of the file out of place";
                if (count > GOAL_PLACES) {
                    text << ", and writes the goals past its 7 places over the next team's";
                }
                text << ".";
            });
    }
    for (int goal = 0; goal < GOALS_IN_FILE; ++goal) {
        if (!GlobalGoalIsUsed(document, team, goal)) {
            continue;
        }
        const Expression expression = GoalExpression(GoalOf(document, team, goal));
        Reading reading;
        Read(expression, state, reading);
        const GoalWhere where{document, team, goal};
        ReportConditions(expression, reading, ExpressionPlace{}, where, document, true, findings);
        // A prevent goal never met is one the team never fails by.
        if (reading.whole == Verdict::Never && goal != PREVENT_GOAL) {
            findings.add(Severity::Warning, where,
                         goal == PRIMARY_GOAL
                             ? "It can never be met, so the team's mission can never be completed."
                             : "It can never be met.");
        }
    }
}

} // namespace sortiecraft::check
