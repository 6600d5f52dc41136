#pragma once

#include "check/condition_rules.hpp"

// When the game makes a flight group leave: its departure pair and its departure clock.
namespace sortiecraft::check {

void CheckDeparture(const MissionDocument& document, const MissionState& state, int slot,
                    Findings& findings);

} // namespace sortiecraft::check
