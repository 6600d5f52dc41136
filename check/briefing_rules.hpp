#pragma once

#include "check/findings.hpp"

// The briefings: whom each is shown to, the order and the end of their events, the tags and
// texts the events name, and the lengths of those the game keeps in buffers.
namespace sortiecraft::check {

void CheckBriefings(const MissionDocument& document, Findings& findings);

} // namespace sortiecraft::check
