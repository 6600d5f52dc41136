#pragma once

#include "check/arrival_rules.hpp"

// What the game makes of a flight group's goals, and whether each team a player flies for can
// complete its mission.
namespace sortiecraft::check {

void CheckGoals(const MissionDocument& document, const Arrivals& arrivals, int slot,
                Findings& findings);

void CheckTeamsCanWin(const MissionDocument& document, const MissionState& state,
                      Findings& findings);

} // namespace sortiecraft::check
