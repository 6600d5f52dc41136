#pragma once

#include "model/field_table.hpp"

#include <cstddef>
#include <vector>

namespace sortiecraft {

// The parts of a mission's JSON that no record's field table names: the description, as wide as
// the mission's game has it, and the texts a team keeps for the goals the game never plays.
const std::vector<FieldInfo>& DescriptionFields(std::size_t size);
const std::vector<FieldInfo>& UnplayedGoalTextFields();

} // namespace sortiecraft
