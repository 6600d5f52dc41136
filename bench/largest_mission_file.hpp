#pragma once

#include "support/mission_bytes.hpp"
#include "support/temporary_folder.hpp"

#include <string>

namespace sortiecraft::bench {

// The largest mission written once to a temporary folder that lives as long as the program, so
// every benchmark reads the same bytes from the same file.
struct LargestMissionFile {
    LargestMissionFile();

    fixture::TemporaryFolder folder;
    fixture::Bytes bytes;
    std::string path;
};

const LargestMissionFile& TheLargestMissionFile();

} // namespace sortiecraft::bench
