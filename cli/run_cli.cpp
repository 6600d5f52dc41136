/*
 * Turns the command line into a call of one command and passes that command's result back as the
 * exit code. RunCli picks the command by the first argument and checks the operands, directly
 * where their number is fixed and through RunNew, RunCheck and RunDiff where there are options. A
 * mistake in the arguments goes through UsageError, which prints the problem with a usage line and
 * yields CLI_USAGE, so no command starts on a bad command line.
 */
#include "cli/run_cli.hpp"

#include "cli/cli_commands.hpp"

#include <charconv>
#include <optional>

namespace sortiecraft {

namespace {

// Nothing ties this text to the comparisons in RunCli, so a command or option added there needs
// its lines here and in its own usage text below.
constexpr const char* USAGE =
    "Usage: sortiecraft-cli COMMAND ARGUMENTS\n"
    "\n"
    "Commands:\n"
    "  info FILE      list the flight groups and radio messages of a mission\n"
    "  dump FILE      write the whole mission as JSON\n"
    "  build IN.json OUT\n"
    "                 write the mission a JSON file describes, as dump writes it; fields left\n"
    "                 out take the values of a new mission\n"
    "  schema         write the JSON Schema of the mission's JSON\n"
    "  resave IN OUT  open IN and save it as OUT, as the editor's Open and Save As do\n"
    "  new OUT [--flight-groups N] [--messages M]\n"
    "                 save a new mission with N flight groups and M radio messages\n"
    "  check [--json] FILE...\n"
    "                 list what the game would do otherwise than a mission likely means\n"
    "  diff [--json] A B\n"
    "                 list the fields in which mission B differs from mission A\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help\n";

constexpr const char* INFO_USAGE = "Usage: sortiecraft-cli info FILE";
constexpr const char* DUMP_USAGE = "Usage: sortiecraft-cli dump FILE";
constexpr const char* BUILD_USAGE = "Usage: sortiecraft-cli build IN.json OUT";
constexpr const char* SCHEMA_USAGE = "Usage: sortiecraft-cli schema";
constexpr const char* RESAVE_USAGE = "Usage: sortiecraft-cli resave IN OUT";
constexpr const char* NEW_USAGE =
    "Usage: sortiecraft-cli new OUT [--flight-groups N] [--messages M]";
constexpr const char* CHECK_USAGE = "Usage: sortiecraft-cli check [--json] FILE...";
constexpr const char* DIFF_USAGE = "Usage: sortiecraft-cli diff [--json] A B";

// Returns the exit code so that a caller can report and leave in one statement. The last text is
// printed as given on its own line and need not be a usage line: RunCli passes a hint there for an
// unknown command.
int UsageError(std::ostream& err, const std::string& problem, const char* usage) {
    err << "sortiecraft-cli: " << problem << "\n" << usage << '\n';
    return CLI_USAGE;
}

// A count is a plain decimal number; "12x" or "-1" is a mistake, not 12 or a wrap-around.
std::optional<int> ParseCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Three tests for three mistakes: an empty text, a leading space or a number too large for an
    // int sets the error, "12x" stops before the end, and "-1" parses in full but is negative.
    if (error != std::errc{} || stop != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

int RunNew(std::span<const std::string> operands, std::ostream& err) {
    // An option that is not given leaves the request's own default in place; one given twice takes
    // the last count.
    NewMissionRequest request;
    std::optional<std::string> path;
    for (std::size_t at = 0; at < operands.size(); ++at) {
        const std::string& argument = operands[at];
        const bool flightGroups = argument == "--flight-groups";
        if (flightGroups || argument == "--messages") {
            if (at + 1 == operands.size()) {
                return UsageError(err, argument + " needs a number", NEW_USAGE);
            }
            // Steps over the number so that the loop does not take it for the output file.
            // Whatever follows the option is read as its number, so "--messages --flight-groups"
            // complains that "--flight-groups" is not a count.
            const std::string& number = operands[++at];
            const std::optional<int> count = ParseCount(number);
            if (!count) {
                return UsageError(err, "\"" + number + "\" is not a count for " + argument,
                                  NEW_USAGE);
            }
            (flightGroups ? request.flightGroups : request.radioMessages) = *count;
        } else if (argument.size() > 1 && argument.front() == '-') {
            // A lone "-" is too short to be an option and is taken as a file name.
            return UsageError(err, "unknown option \"" + argument + "\"", NEW_USAGE);
        } else if (path) {
            return UsageError(err, "new takes one output file", NEW_USAGE);
        } else {
            path = argument;
        }
    }
    // Can be told only after the loop, as options may stand before or after the file.
    if (!path) {
        return UsageError(err, "new needs an output file", NEW_USAGE);
    }
    request.path = *path;
    return NewCommand(request, err);
}

// The operands of check and diff: files, and "--json" for the output as JSON.
struct FilesAndJson {
    std::vector<std::string> paths;
    bool json = false;
    // Set when reading stopped early. The paths may then be incomplete, so callers look at this
    // before they count them.
    std::optional<std::string> unknownOption;
};

FilesAndJson ReadFilesAndJson(std::span<const std::string> operands) {
    FilesAndJson read;
    for (const std::string& argument : operands) {
        if (argument == "--json") {
            read.json = true;
        } else if (argument.size() > 1 && argument.front() == '-') {
            // The first unknown option ends the reading and is the one reported. "--json" may
            // stand anywhere among the files, and repeating it changes nothing.
            read.unknownOption = argument;
            break;
        } else {
            read.paths.push_back(argument);
        }
    }
    return read;
}

int RunCheck(std::span<const std::string> operands, std::ostream& out, std::ostream& err) {
    FilesAndJson read = ReadFilesAndJson(operands);
    if (read.unknownOption) {
        return UsageError(err, "unknown option \"" + *read.unknownOption + "\"", CHECK_USAGE);
    }
    if (read.paths.empty()) {
        return UsageError(err, "check needs at least one mission file", CHECK_USAGE);
    }
    // The paths are moved out, which is why read is not const here as it is in RunDiff.
    return CheckCommand({std::move(read.paths), read.json}, out, err);
}

int RunDiff(std::span<const std::string> operands, std::ostream& out, std::ostream& err) {
    const FilesAndJson read = ReadFilesAndJson(operands);
    if (read.unknownOption) {
        return UsageError(err, "unknown option \"" + *read.unknownOption + "\"", DIFF_USAGE);
    }
    if (read.paths.size() != 2) {
        return UsageError(err, "diff takes two mission files", DIFF_USAGE);
    }
    // The order is kept, as the differences are those of the second mission from the first.
    return DiffCommand({read.paths[0], read.paths[1], read.json}, out, err);
}

} // namespace

// The arguments start with the command, without the program's name, as front() is compared with
// the command names.
int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        // Without arguments the help is an error message, so it goes to err with CLI_USAGE. Help
        // that was asked for goes to out with CLI_OK and can be piped.
        err << USAGE;
        return CLI_USAGE;
    }
    const std::string& command = args.front();
    // Needs the check for empty arguments above. It is a view, so the caller's strings must last
    // until the command returns.
    const auto operands = args.subspan(1);
    if (command == "--help" || command == "-h") {
        out << USAGE;
        return CLI_OK;
    }
    if (command == "info" || command == "dump") {
        const bool info = command == "info";
        // Both commands take exactly one file, so they share the check and differ in the usage
        // line and the call.
        if (operands.size() != 1) {
            return UsageError(err, command + " takes one mission file",
                              info ? INFO_USAGE : DUMP_USAGE);
        }
        return info ? InfoCommand(operands[0], out, err) : DumpCommand(operands[0], out, err);
    }
    if (command == "schema") {
        if (!operands.empty()) {
            return UsageError(err, "schema takes no arguments", SCHEMA_USAGE);
        }
        return SchemaCommand(out);
    }
    if (command == "resave") {
        if (operands.size() != 2) {
            return UsageError(err, "resave takes an input and an output file", RESAVE_USAGE);
        }
        // resave, build and new are not handed out: their result is the file they write, and
        // messages go to err.
        return ResaveCommand(operands[0], operands[1], err);
    }
    if (command == "build") {
        if (operands.size() != 2) {
            return UsageError(err, "build takes a JSON file and an output file", BUILD_USAGE);
        }
        return BuildCommand(operands[0], operands[1], err);
    }
    if (command == "new") {
        return RunNew(operands, err);
    }
    if (command == "check") {
        return RunCheck(operands, out, err);
    }
    if (command == "diff") {
        return RunDiff(operands, out, err);
    }
    // Reached when no command matched. A pointer to the help stands in for a usage line, as there
    // is no command whose usage could be shown.
    return UsageError(err, "unknown command \"" + command + "\"",
                      "Run \"sortiecraft-cli --help\" for the commands.");
}

} // namespace sortiecraft
