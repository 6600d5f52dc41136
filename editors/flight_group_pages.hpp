#pragma once

#include "editors/field_binding.hpp"

#include <vector>

namespace sortiecraft::editors {

// The tables of the Flight Group Editor's seven pages, in tab order. The frame builds one
// PageBindings from each.
std::vector<Binding> GeneralPageBindings();
std::vector<Binding> ArrivalConditionsPageBindings();
std::vector<Binding> ArrivalDeparturePageBindings();
std::vector<Binding> WaypointsPageBindings();
std::vector<Binding> GoalsPageBindings();
std::vector<Binding> OrdersPageBindings();
std::vector<Binding> SelectionsPageBindings();

} // namespace sortiecraft::editors
