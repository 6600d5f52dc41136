#pragma once

#include "platform/window.hpp"

#include <array>

namespace sortiecraft::editors {

inline constexpr int FLIGHT_GROUP_PAGE_COUNT = 7;

// The Flight Group Editor's pages in tab order: General, Arrival Conditions, Arrival/Departure,
// Waypoints, Goals, Orders, Selections.
using FlightGroupPageWindows = std::array<platform::Window*, FLIGHT_GROUP_PAGE_COUNT>;

// Puts the fixed rows into the pages' selectors, once: the fixed lists and the numbered slot
// rows ("Goal 1" ... "Counter 2"). Target and flight group selectors are the pages' own to fill.
void FillChoiceLists(const FlightGroupPageWindows& pages);

} // namespace sortiecraft::editors
