#include "cli/cli_commands.hpp"
#include "cli/mission_files.hpp"

#include <memory>

namespace sortiecraft {

namespace {

// Adds records the way the Add buttons do, one at a time; the first refusal ends it.
Outcome AddRecords(MissionDocument& document, int count, Outcome (*add)(MissionDocument&)) {
    for (int added = 0; added < count; ++added) {
        Outcome outcome = add(document);
        if (!outcome.ok) {
            return outcome;
        }
    }
    return Outcome::Success();
}

} // namespace

int NewCommand(const NewMissionRequest& request, std::ostream& err) {
    const auto document = std::make_unique<MissionDocument>();
    ResetMission(*document);
    Outcome added = AddRecords(*document, request.flightGroups, AddFlightGroup);
    if (added.ok) {
        added = AddRecords(*document, request.radioMessages, AddRadioMessage);
    }
    if (!added.ok) {
        err << added.message << '\n';
        return CLI_FAILED;
    }
    return SaveMissionFile(*document, request.path, err);
}

} // namespace sortiecraft
