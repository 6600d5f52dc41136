#pragma once

#include "check/findings.hpp"

// Values past the end of the game's tables: the game then reads or writes outside them, or, for
// values real missions carry, does what nobody can tell.
namespace sortiecraft::check {

void CheckFlightGroupLimits(const MissionDocument& document, int slot, Findings& findings);

// The mission's flight groups and its teams' records.
void CheckMissionLimits(const MissionDocument& document, Findings& findings);

} // namespace sortiecraft::check
