/*
 * Builds a mission file from JSON text: it reads the input, parses it into a document, prints the
 * problems in the order of their place in the text, and saves only if none is an error. Warnings
 * are printed but do not stop the save.
 */
#include "cli/cli_commands.hpp"
#include "cli/mission_files.hpp"
#include "cli/mission_from_json.hpp"
#include "model/safe_file.hpp"

#include <algorithm>
#include <memory>

namespace sortiecraft {

namespace {

// The line and column of a place in the text, both counted from 1, columns in bytes.
std::pair<int, int> LineAndColumn(std::string_view text, std::size_t offset) {
    int line = 1;
    int column = 1;
    for (std::size_t at = 0; at < offset && at < text.size(); ++at) {
        if (text[at] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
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
    // The view borrows the file's bytes, so the file must outlive each use of the text, including
    // the line counting below.
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()),
                                file.bytes.size());
    const auto document = std::make_unique<MissionDocument>();
    JsonProblems problems = ReadMissionJson(text, *document);
    // Being stable, the sort leaves problems at the same offset in the order the reader gave them.
    std::stable_sort(
        problems.begin(), problems.end(),
        [](const JsonProblem& a, const JsonProblem& b) { return a.offset < b.offset; });
    // "mission.json:12:20: error: flightGroups[3].orders[0].order: expected ...", as compilers
    // write theirs, so that editors and terminals can take the reader to the place.
    for (const JsonProblem& problem : problems) {
        const auto [line, column] = LineAndColumn(text, problem.offset);
        err << inputPath << ':' << line << ':' << column << ": "
            << (problem.warning ? "warning: " : "error: ")
            << (problem.path.empty() ? "" : problem.path + ": ") << problem.message << '\n';
    }
    const auto errors = std::count_if(problems.begin(), problems.end(),
                                      [](const JsonProblem& problem) { return !problem.warning; });
    if (errors > 0) {
        err << "Nothing was written: " << errors << (errors == 1 ? " error.\n" : " errors.\n");
        return CLI_FAILED;
    }
    // The result of saving becomes the command's own.
    return SaveMissionFile(*document, outputPath, err);
}

} // namespace sortiecraft
