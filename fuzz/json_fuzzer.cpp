// Feeds arbitrary text to the build's JSON reader and to the reading of a mission from it. A text
// the reader takes without an error must make a mission that saves, reads back complete and
// saves again to the same bytes; any text at all must leave the reader with a message, never a
// crash.

#include "cli/mission_from_json.hpp"
#include "model/mission_file.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace sortiecraft;

MissionDocument built;
MissionDocument reread;

void Require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const JsonProblems problems = ReadMissionJson(text, built);
    for (const JsonProblem& problem : problems) {
        Require(!problem.message.empty() && problem.offset <= size);
        if (!problem.warning) {
            return 0;
        }
    }
    const std::vector<std::uint8_t> saved = BuildMissionBytes(built);
    Require(LoadMissionBytes(reread, saved).status == LoadStatus::Loaded);
    Require(BuildMissionBytes(reread) == saved);
    return 0;
}
