/*
 * Carries out the fixture's helpers by resolving each name inside the temporary folder and calling
 * the command line as a function.
 */
#include "cli_fixture.hpp"

#include "cli/run_cli.hpp"

#include <sstream>

namespace sortiecraft {

std::string CliTest::PathOf(const std::string& name) const {
    return folder_.File(name);
}

CliRun CliTest::Run(const std::vector<std::string>& args) const {
    // Separate streams let a test tell results from error messages, and nothing reaches the real
    // console.
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
}

void CliTest::WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    fixture::WriteFileBytes(PathOf(name), bytes);
}

std::vector<std::uint8_t> CliTest::ReadFile(const std::string& name) const {
    return fixture::ReadFileBytes(PathOf(name));
}

std::vector<std::string> CliTest::FolderContents() const {
    return folder_.Entries();
}

} // namespace sortiecraft
