#include "cli/cli_commands.hpp"
#include "cli/mission_files.hpp"

#include <memory>

namespace sortiecraft {

// Open followed by Save As, through the editor's own load and save, so that a resaved file is
// exactly what the editor would have written.
int ResaveCommand(const std::string& inputPath, const std::string& outputPath, std::ostream& err) {
    const auto document = std::make_unique<MissionDocument>();
    if (!OpenMission(*document, inputPath, err)) {
        return CLI_FAILED;
    }
    return SaveMissionFile(*document, outputPath, err);
}

} // namespace sortiecraft
