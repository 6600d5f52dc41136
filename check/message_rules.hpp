#pragma once

#include "check/condition_rules.hpp"
#include "check/reference_rules.hpp"

// Whether and when the game plays each radio message.
namespace sortiecraft::check {

void CheckMessages(const MissionDocument& document, const MissionState& state,
                   const MissingFlightGroups& missing, Findings& findings);

} // namespace sortiecraft::check
