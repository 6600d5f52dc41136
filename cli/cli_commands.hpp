#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace sortiecraft {

inline constexpr int CLI_OK = 0;
inline constexpr int CLI_FAILED = 1;
inline constexpr int CLI_USAGE = 2;

// Each command takes arguments that the dispatcher has already checked and returns an exit code.

int InfoCommand(const std::string& path, std::ostream& out, std::ostream& err);

int DumpCommand(const std::string& path, std::ostream& out, std::ostream& err);

// The JSON Schema of what dump writes and build reads.
int SchemaCommand(std::ostream& out);

int ResaveCommand(const std::string& inputPath, const std::string& outputPath, std::ostream& err);

// Writes the mission a JSON file describes, in the shape dump writes, through the editor's save.
// Nothing is written when the JSON has an error.
int BuildCommand(const std::string& inputPath, const std::string& outputPath, std::ostream& err);

struct NewMissionRequest {
    std::string path;
    int flightGroups = 0;
    int radioMessages = 0;
};

int NewCommand(const NewMissionRequest& request, std::ostream& err);

struct CheckRequest {
    std::vector<std::string> paths;
    bool json = false;
};

// One line per finding, or a JSON array; fails when any file has an error or cannot be opened.
int CheckCommand(const CheckRequest& request, std::ostream& out, std::ostream& err);

struct DiffRequest {
    std::string fromPath;
    std::string toPath;
    bool json = false;
};

// One line per field in which the second mission differs from the first, or a JSON array; fails
// when they differ or either file cannot be opened.
int DiffCommand(const DiffRequest& request, std::ostream& out, std::ostream& err);

} // namespace sortiecraft
