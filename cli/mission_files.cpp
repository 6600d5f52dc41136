/*
 * Loads and saves mission files for the commands, turning each load status into go on or stop,
 * each save outcome into an exit code, and what the user must hear into a line on err.
 */
#include "cli/mission_files.hpp"

#include "cli/cli_commands.hpp"
#include "model/mission_file.hpp"

namespace sortiecraft {

bool OpenMission(MissionDocument& document, const std::string& path, std::ostream& err) {
    ResetMission(document);
    const LoadResult result = LoadMission(document, path);
    switch (result.status) {
    case LoadStatus::Loaded:
        return true;
    case LoadStatus::Incomplete:
        // The records are all there, so the command can still do its work.
        err << "warning: " << result.message << '\n';
        return true;
    case LoadStatus::NotFound:
        err << "Could not open \"" << path << "\": no such file.\n";
        return false;
    // Both leave the switch to print the loader's own message, whereas a missing file gets a text
    // written here.
    case LoadStatus::Unreadable:
    case LoadStatus::Rejected:
        break;
    }
    err << result.message << '\n';
    return false;
}

int SaveMissionFile(const MissionDocument& document, const std::string& path, std::ostream& err) {
    const Outcome saved = SaveMission(document, path);
    if (!saved.ok) {
        err << saved.message << '\n';
        return CLI_FAILED;
    }
    return CLI_OK;
}

} // namespace sortiecraft
