#pragma once

#include "model/flight_group_points.hpp"
#include "support/mission_bytes.hpp"

#include <string>

namespace sortiecraft::fixture {

// The realistic mission as the editor saved it once, with the signature after its description,
// so that a later save changes no byte that a session did not change.
MissionContent SavedRealisticMission();

// Its file with one point of one flight group at the place given, and nothing else changed.
Bytes SavedRealisticMissionWithPoint(int flightGroup, int point, StoredPoint at);

// One point of one flight group as the mission file at path holds it; a file that does not load
// throws std::runtime_error.
StoredPoint PointInFile(const std::string& path, int flightGroup, int point);

} // namespace sortiecraft::fixture
