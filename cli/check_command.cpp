#include "check/mission_check.hpp"
#include "cli/cli_commands.hpp"
#include "cli/open_mission.hpp"
#include "cli/text_encoding.hpp"

#include <memory>
#include <nlohmann/json.hpp>

namespace sortiecraft {

// One document serves every file, so a campaign folder is checked without a fresh allocation for
// each mission. A file that cannot be opened counts as an error.
int CheckCommand(const CheckRequest& request, std::ostream& out, std::ostream& err) {
    const auto document = std::make_unique<MissionDocument>();
    bool anyError = false;
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const std::string& path : request.paths) {
        if (!OpenMission(*document, path, err)) {
            anyError = true;
            continue;
        }
        for (const Finding& finding : CheckMission(*document)) {
            anyError = anyError || finding.severity == Severity::Error;
            const std::string where = Latin1ToUtf8(finding.where);
            const std::string text = Latin1ToUtf8(finding.text);
            if (request.json) {
                json.push_back({{"file", path},
                                {"severity", SeverityName(finding.severity)},
                                {"where", where},
                                {"text", text}});
            } else {
                out << path << ": " << SeverityName(finding.severity) << ": " << where << ": "
                    << text << '\n';
            }
        }
    }
    if (request.json) {
        out << json.dump(2) << '\n';
    }
    return anyError ? CLI_FAILED : CLI_OK;
}

} // namespace sortiecraft
