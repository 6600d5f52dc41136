#pragma once

#include "support/mission_bytes.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft::fixture {

// A folder of its own under the system's temporary folder, removed with everything in it when
// the test ends, so tests that run at the same time never see each other's files.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path, in UTF-8 as the program takes paths, of an entry of the folder.
    std::string File(std::string_view name) const;

    // The names of the folder's entries, sorted.
    std::vector<std::string> Entries() const;

  private:
    std::filesystem::path path_;
};

// The whole of a file named in UTF-8; each throws when it cannot read or write it.
Bytes ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const Bytes& bytes);

} // namespace sortiecraft::fixture
