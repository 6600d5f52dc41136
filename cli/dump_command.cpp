/*
 * Opens one mission and streams its JSON to out; when opening fails, it returns CLI_FAILED with
 * out left untouched.
 */
#include "cli/cli_commands.hpp"
#include "cli/dump_json.hpp"
#include "cli/mission_files.hpp"

#include <memory>

namespace sortiecraft {

int DumpCommand(const std::string& path, std::ostream& out, std::ostream& err) {
    const auto document = std::make_unique<MissionDocument>();
    if (!OpenMission(*document, path, err)) {
        return CLI_FAILED;
    }
    WriteMissionJson(out, *document);
    return CLI_OK;
}

} // namespace sortiecraft
