#pragma once

#include <string>

namespace sortiecraft {

// What reading and saving say and how they name their temporary file, the same on every system;
// safe_file_posix.cpp and safe_file_windows.cpp hold what differs.

inline constexpr const char* FOLDER_NOT_FILE = "it is a folder, not a file";

// The message of a failed save: which file, why, and that nothing was lost.
std::string SaveFailure(const std::string& path, const std::string& reason);

// A name beside the target that no other save of this process or another one is using. It does
// not grow with the target's name, which may already be as long as a name can be.
std::string TemporaryNameBeside(const std::string& target, unsigned long processId);

} // namespace sortiecraft
