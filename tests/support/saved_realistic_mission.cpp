/*
 * Builds the realistic mission with the save signature in its description, if wanted with one
 * point moved, and reads a point back from a mission file through LoadMission() for comparison.
 */
#include "support/saved_realistic_mission.hpp"

#include "model/mission_file.hpp"
#include "support/realistic_mission.hpp"

#include <cstddef>
#include <stdexcept>
#include <string>

namespace sortiecraft::fixture {

MissionContent SavedRealisticMission() {
    MissionContent content = RealisticMission();
    content.description = DescriptionField(std::string(REALISTIC_DESCRIPTION) + SAVE_SIGNATURE);
    return content;
}

Bytes SavedRealisticMissionWithPoint(int flightGroup, int point, StoredPoint at) {
    MissionContent content = SavedRealisticMission();
    // flightGroup is a position in the mission's list, so it must be 0 to 4.
    SetPoint(content.flightGroups[static_cast<std::size_t>(flightGroup)], point, at);
    return Assemble(content).bytes;
}

StoredPoint PointInFile(const std::string& path, int flightGroup, int point) {
    MissionDocument saved;
    // Any status but Loaded throws, so a caller never compares a point from a document that did
    // not load.
    if (const LoadResult loaded = LoadMission(saved, path); loaded.status != LoadStatus::Loaded) {
        throw std::runtime_error("the mission " + path + " did not load: " + loaded.message);
    }
    return PointOf(saved.flightGroups[static_cast<std::size_t>(flightGroup)], point);
}

} // namespace sortiecraft::fixture
