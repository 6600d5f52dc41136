#include "cli/cli_commands.hpp"
#include "cli/dump_json.hpp"
#include "cli/mission_diff.hpp"
#include "cli/mission_files.hpp"

#include <memory>
#include <optional>

namespace sortiecraft {

namespace {

std::optional<nlohmann::ordered_json> DumpOf(MissionDocument& document, const std::string& path,
                                             std::ostream& err) {
    if (!OpenMission(document, path, err)) {
        return std::nullopt;
    }
    return MissionJson(document);
}

} // namespace

// Both files are opened, so that each one that cannot be is reported; one document serves both,
// each dump taken before the next file is read into it.
int DiffCommand(const DiffRequest& request, std::ostream& out, std::ostream& err) {
    const auto document = std::make_unique<MissionDocument>();
    const auto from = DumpOf(*document, request.fromPath, err);
    const auto to = DumpOf(*document, request.toPath, err);
    if (!from || !to) {
        return CLI_FAILED;
    }
    const std::vector<MissionDifference> differences = DiffMissionJson(*from, *to);
    if (request.json) {
        nlohmann::ordered_json json = nlohmann::ordered_json::array();
        for (const MissionDifference& difference : differences) {
            json.push_back(
                {{"path", difference.path}, {"from", difference.from}, {"to", difference.to}});
        }
        out << json.dump(2) << '\n';
    } else {
        for (const MissionDifference& difference : differences) {
            out << DifferenceLine(difference) << '\n';
        }
    }
    return differences.empty() ? CLI_OK : CLI_FAILED;
}

} // namespace sortiecraft
