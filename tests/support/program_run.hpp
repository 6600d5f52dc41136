#pragma once

#include <string>
#include <vector>

namespace sortiecraft::fixture {

struct ProgramRun {
    int code = -1; // the exit code
    std::string out;
    std::string err;
};

// The path, in UTF-8, of a program built beside the running test program, named without ".exe".
std::string ProgramBeside(const std::string& name);

// Runs a program built beside the running test program with arguments in UTF-8, as a shell would
// start it, and returns its exit code and all it wrote. Its output goes to files, so that neither
// side waits on the other over a full pipe.
ProgramRun RunProgramBeside(const std::string& name, const std::vector<std::string>& args);

} // namespace sortiecraft::fixture
