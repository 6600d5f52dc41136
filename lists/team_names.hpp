#pragma once

#include "model/mission_document.hpp"

#include <string>

namespace sortiecraft {

inline constexpr int TEAM_COUNT = 10;

// What the editor calls a team (0 to 9): the name the mission gives it, or "Team 1" to "Team 10"
// where it gives none.
std::string TeamName(const MissionDocument& document, int team);

} // namespace sortiecraft
