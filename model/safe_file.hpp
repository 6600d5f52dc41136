#pragma once

#include "common/outcome.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sortiecraft {

enum class ReadStatus { Read, NotFound, Failed };

struct FileBytes {
    ReadStatus status = ReadStatus::Read;
    std::vector<std::uint8_t> bytes;
    std::string reason; // why the read failed, for the user
};

FileBytes ReadWholeFile(const std::string& path);

// Writes bytes to a temporary file beside path, flushes it to the disk and only then renames it
// over path, so a failure at any point leaves the previous file as it was. The temporary file is
// removed on failure. The message of a failure names the file and the reason.
Outcome WriteFileSafely(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace sortiecraft
