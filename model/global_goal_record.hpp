#pragma once

#include "model/condition_block.hpp"
#include "model/mission_sections.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace sortiecraft {

// The goals of a team's block the game plays: its primary, prevent and bonus goal, in that order.
inline constexpr int GLOBAL_GOALS_PLAYED = 3;
inline constexpr int GLOBAL_GOAL_CONDITIONS = 4;
// A team's block starts with the count of goals that follow.
inline constexpr std::size_t GLOBAL_GOAL_COUNT_SIZE = 2;
inline constexpr std::size_t GLOBAL_GOAL_NAME_SIZE = 16;
// The goals page shows one text per condition for each state of it: open, met, failed.
inline constexpr int GOAL_TEXT_STATES = 3;
inline constexpr std::size_t GOAL_TEXT_SIZE = 64;
// Each team keeps texts for seven goals, of which the game shows those of the goals it plays.
inline constexpr int GLOBAL_GOAL_TEXT_GOALS = 7;

// The names the field tables give a goal's conditions, in the file's order, and the texts of each.
inline constexpr const char* GLOBAL_GOAL_CONDITION_NAMES[GLOBAL_GOAL_CONDITIONS] = {
    "pair1A", "pair1B", "pair2A", "pair2B"};
inline constexpr const char* GOAL_TEXT_NAMES[GOAL_TEXT_STATES] = {"incompleteText", "completeText",
                                                                  "failedText"};

// One goal of a team's global goals, exactly as the file holds it.
struct GlobalGoal {
    ConditionBlock conditions;
    char name[GLOBAL_GOAL_NAME_SIZE];
    std::uint8_t reserved38;
    // 1: the goal is met when either pair is; anything else: when both are.
    std::uint8_t pairsAndOr;
    std::uint8_t reserved40;
    // Signed, in units of BONUS_POINTS_UNIT points, awarded when the goal is first met.
    std::int8_t points;
};

static_assert(std::is_standard_layout_v<GlobalGoal> && std::is_trivially_copyable_v<GlobalGoal>);
static_assert(sizeof(GlobalGoal) == 42 && alignof(GlobalGoal) == 1);
static_assert(offsetof(GlobalGoal, name) == 22);
static_assert(offsetof(GlobalGoal, pairsAndOr) == 39);
static_assert(offsetof(GlobalGoal, points) == 41);
static_assert(GLOBAL_GOAL_COUNT_SIZE + GLOBAL_GOALS_PLAYED * sizeof(GlobalGoal) ==
              GLOBAL_BLOCK_SIZE);

// The texts of one global goal: for each of its four conditions, what the goals page shows in
// its place while the condition is open, once it is met and once it has failed.
struct GlobalGoalTexts {
    char texts[GLOBAL_GOAL_CONDITIONS][GOAL_TEXT_STATES][GOAL_TEXT_SIZE];
};

static_assert(sizeof(GlobalGoalTexts) == 768 && alignof(GlobalGoalTexts) == 1);
static_assert(GLOBAL_BLOCK_COUNT * GLOBAL_GOAL_TEXT_GOALS * sizeof(GlobalGoalTexts) ==
              GLOBAL_GOAL_STRINGS_SIZE);

// The bytes of goal (0 primary, 1 prevent, 2 bonus) in team's block (0 to 9), and of its texts.
template <typename Sections> auto GlobalGoalBytes(Sections& sections, int team, int goal) {
    using Byte = std::conditional_t<std::is_const_v<Sections>, const std::uint8_t, std::uint8_t>;
    return std::span<Byte>(sections.globalBlocks)
        .subspan(static_cast<std::size_t>(team) * GLOBAL_BLOCK_SIZE + GLOBAL_GOAL_COUNT_SIZE +
                     static_cast<std::size_t>(goal) * sizeof(GlobalGoal),
                 sizeof(GlobalGoal));
}
template <typename Sections> auto GlobalGoalTextBytes(Sections& sections, int team, int goal) {
    using Byte = std::conditional_t<std::is_const_v<Sections>, const std::uint8_t, std::uint8_t>;
    return std::span<Byte>(sections.globalGoalStrings)
        .subspan((static_cast<std::size_t>(team) * GLOBAL_GOAL_TEXT_GOALS +
                  static_cast<std::size_t>(goal)) *
                     sizeof(GlobalGoalTexts),
                 sizeof(GlobalGoalTexts));
}

} // namespace sortiecraft
