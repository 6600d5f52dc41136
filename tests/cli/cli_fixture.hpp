#pragma once

#include "support/temporary_folder.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace sortiecraft {

struct CliRun {
    int code = 0;
    std::string out;
    std::string err;
};

// Runs the command line in-process against files in a temporary folder of its own, so that tests
// neither see nor leave files elsewhere.
class CliTest : public ::testing::Test {
  protected:
    std::string PathOf(const std::string& name) const;
    CliRun Run(const std::vector<std::string>& args) const;
    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    std::vector<std::uint8_t> ReadFile(const std::string& name) const;
    // The names of the files in the folder, so a test can see that nothing was written.
    std::vector<std::string> FolderContents() const;

    fixture::TemporaryFolder folder_;
};

} // namespace sortiecraft
