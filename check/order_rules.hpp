#pragma once

#include "check/condition_rules.hpp"

// What the game makes of a flight group's four orders and its skip-to-order-4 pair.
namespace sortiecraft::check {

void CheckOrders(const MissionDocument& document, const MissionState& state, int slot,
                 Findings& findings);

} // namespace sortiecraft::check
