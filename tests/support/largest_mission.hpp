#pragma once

#include "support/mission_bytes.hpp"

namespace sortiecraft::fixture {

// The most a mission can hold: 128 flight groups with every order, goal and waypoint in use, 64
// radio messages with full texts, eight briefings with a full event array, 32 tags and 32
// strings each, every goal string filled, ten named teams and a long description.
MissionContent LargestMission();

Bytes LargestMissionBytes();

} // namespace sortiecraft::fixture
