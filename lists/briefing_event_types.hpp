#pragma once

#include "lists/choice_lists.hpp"

#include <cstdint>
#include <string>

namespace sortiecraft {

// The event types a person may add to a briefing, by the names the Briefing window shows them
// under: in its Type selector and at the start of each event's row.
extern const ChoiceList BriefingEventTypeList;

// The colours a briefing label may be drawn in, by their stored numbers.
extern const ChoiceList BriefingLabelColourList;

// The name of any event type: its name in the list, or for a type the game does nothing with,
// "Nothing (type 26)".
std::string BriefingEventTypeName(std::uint16_t type);

} // namespace sortiecraft
