#pragma once

#include <ostream>
#include <span>
#include <string>

namespace sortiecraft {

// Runs one command of the command line. args are the arguments after the program name. Results
// go to out; errors, warnings and usage mistakes go to err. Returns the process exit code: 0 on
// success, 1 when the command failed, 2 when it was called the wrong way.
int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace sortiecraft
