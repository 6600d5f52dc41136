#pragma once

#include "check/condition_rules.hpp"

// What the game makes of a team's global goals: their count and their conditions.
namespace sortiecraft::check {

inline constexpr int PRIMARY_GOAL = 0;
inline constexpr int PREVENT_GOAL = 1;
inline constexpr int BONUS_GOAL = 2;

// A global goal is used unless its four conditions are all "Always" or "None".
bool GlobalGoalIsUsed(const MissionDocument& document, int team, int goal);

void CheckGlobalGoals(const MissionDocument& document, const MissionState& state, int team,
                      Findings& findings);

} // namespace sortiecraft::check
