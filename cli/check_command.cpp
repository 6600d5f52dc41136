#include "check/mission_check.hpp"
#include "cli/cli_commands.hpp"
#include "cli/mission_files.hpp"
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
            if (request.json) {
                json.push_back({{"file", path},
                                {"severity", SeverityName(finding.severity)},
                                {"where", Latin1ToUtf8(finding.where())},
                                {"text", Latin1ToUtf8(finding.text())}});
            } else {
                out << path << ": " << Latin1ToUtf8(FindingLine(finding)) << '\n';
            }
        }
    }
    if (request.json) {
        out << json.dump(2) << '\n';
    }
    return anyError ? CLI_FAILED : CLI_OK;
}

} // namespace sortiecraft
