#pragma once

#include "model/briefing_script.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sortiecraft::shell {

// The rows of a briefing's events, the end event left out: "0:03.5  Narration: Proceed to the
// nav buoy", "0:05.0  Mark flight group 1: Red 1", "0:06.0  Label 1: Nav buoy at 7.30, 2.49
// (green)". A text, label or flight group an event names that is empty or missing says so.
// groupNames are the mission's flight groups as their lists name them.
std::vector<std::string> BriefingEventRows(std::span<const std::uint8_t> briefing,
                                           std::span<const std::string> groupNames);

// The rows of a briefing's labels or texts, numbered from 1: "1: Nav buoy", an empty one "2:".
std::vector<std::string> BriefingEntryRows(std::span<const std::uint8_t> briefing,
                                           BriefingEntryKind kind);

} // namespace sortiecraft::shell
