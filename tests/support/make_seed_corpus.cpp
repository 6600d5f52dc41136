// Writes the seed corpus for the mission fuzzer: a few files that reach every section of the
// reader, so the fuzzer starts from valid structure instead of having to find it. The largest
// mission among them is also the file the start-up benchmark opens, and the schema test checks the
// dump of each against the mission's JSON Schema.

#include "common/utf8_path.hpp"
#include "support/largest_mission.hpp"
#include "support/mission_bytes.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <cstdio>
#include <exception>
#include <filesystem>

namespace {

using namespace sortiecraft::fixture;
using sortiecraft::PathFromUtf8;
using sortiecraft::Utf8FromPath;

// A mission with a few records and otherwise a new mission's content.
Bytes SmallMission() {
    const MissionContent realistic = RealisticMission();
    MissionContent content = NewMissionContent();
    content.header = HeaderBytes(2, 2);
    content.flightGroups.assign(realistic.flightGroups.begin(), realistic.flightGroups.begin() + 2);
    content.flightGroupGoalStrings.assign(realistic.flightGroupGoalStrings.begin(),
                                          realistic.flightGroupGoalStrings.begin() + 2);
    content.messages.assign(realistic.messages.begin(), realistic.messages.begin() + 2);
    content.description = DescriptionField("Two flight groups and two radio messages.");
    return Assemble(content).bytes;
}

// A file that ends inside its fourth briefing: the path of a load that comes back incomplete.
Bytes TruncatedMission() {
    MissionFile file = Assemble(RealisticMission());
    file.bytes.resize(file.briefings[3] + 900);
    return file.bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = PathFromUtf8(argv[1]);
        std::filesystem::create_directories(folder);
        const auto file = [&folder](const char* name) { return Utf8FromPath(folder / name); };
        WriteFileBytes(file("new_mission.tie"), Assemble(NewMissionContent()).bytes);
        WriteFileBytes(file("small_mission.tie"), SmallMission());
        WriteFileBytes(file("realistic_mission.tie"), RealisticMissionBytes());
        WriteFileBytes(file("expansion_mission.tie"), Assemble(ExpansionMission()).bytes);
        WriteFileBytes(file("truncated_mission.tie"), TruncatedMission());
        WriteFileBytes(file("largest_mission.tie"), LargestMissionBytes());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
