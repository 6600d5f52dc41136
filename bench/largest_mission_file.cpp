/*
 * Writes the mission file to disk when first asked for it.
 */
#include "largest_mission_file.hpp"

#include "support/largest_mission.hpp"

namespace sortiecraft::bench {

// path is built from folder, so folder must stay declared before it.
LargestMissionFile::LargestMissionFile()
    : bytes(fixture::LargestMissionBytes()), path(folder.File("largest.tie")) {
    fixture::WriteFileBytes(path, bytes);
}

const LargestMissionFile& TheLargestMissionFile() {
    static const LargestMissionFile file;
    return file;
}

} // namespace sortiecraft::bench
