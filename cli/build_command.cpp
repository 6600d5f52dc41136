#include "cli/cli_commands.hpp"
#include "cli/json_location.hpp"
#include "cli/mission_from_json.hpp"
#include "model/mission_file.hpp"
#include "model/safe_file.hpp"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

namespace sortiecraft {

namespace {

struct PlacedProblem {
    std::size_t offset;
    const JsonProblem* problem;
};

// "mission.json:12:20: error: flightGroups[3].orders[0].order: expected ...", as compilers write
// theirs, so that editors and terminals can take the reader to the place.
void Report(std::ostream& err, const std::string& path, std::string_view text,
            std::size_t offset, bool warning, const std::string& message) {
    const TextPlace place = PlaceOfOffset(text, offset);
    err << path << ':' << place.line << ':' << place.column << ": "
        << (warning ? "warning: " : "error: ") << message << '\n';
}

// The parser's own words, without its code and place, which the report gives its own way.
std::string SyntaxMessage(const nlohmann::json::parse_error& error) {
    const std::string_view what = error.what();
    const std::size_t column = what.find("column ");
    const std::size_t words = what.find(": ", column == std::string_view::npos ? 0 : column);
    return std::string(words == std::string_view::npos ? what : what.substr(words + 2));
}

} // namespace

int BuildCommand(const std::string& inputPath, const std::string& outputPath, std::ostream& err) {
    const FileBytes file = ReadWholeFile(inputPath);
    if (file.status == ReadStatus::NotFound) {
        err << "Could not open \"" << inputPath << "\": no such file.\n";
        return CLI_FAILED;
    }
    if (file.status != ReadStatus::Read) {
        err << "Could not read \"" << inputPath << "\": " << file.reason << ".\n";
        return CLI_FAILED;
    }
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()),
                                file.bytes.size());
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        Report(err, inputPath, text, error.byte == 0 ? 0 : error.byte - 1, false,
               SyntaxMessage(error));
        err << "Nothing was written.\n";
        return CLI_FAILED;
    }

    const auto document = std::make_unique<MissionDocument>();
    const JsonProblems problems = ReadMissionJson(json, *document);
    std::vector<PlacedProblem> placed;
    for (const JsonProblem& problem : problems) {
        placed.push_back(
            {OffsetOfPath(text, problem.path, problem.atName).value_or(0), &problem});
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const PlacedProblem& a, const PlacedProblem& b) {
                         return a.offset < b.offset;
                     });
    for (const auto [offset, problem] : placed) {
        Report(err, inputPath, text, offset, problem->warning,
               FormatJsonPath(problem->path) + ": " + problem->message);
    }
    const auto errors = std::count_if(problems.begin(), problems.end(),
                                      [](const JsonProblem& problem) { return !problem.warning; });
    if (errors > 0) {
        err << "Nothing was written: " << errors << (errors == 1 ? " error.\n" : " errors.\n");
        return CLI_FAILED;
    }
    const Outcome saved = SaveMission(*document, outputPath);
    if (!saved.ok) {
        err << saved.message << '\n';
        return CLI_FAILED;
    }
    return CLI_OK;
}

} // namespace sortiecraft
