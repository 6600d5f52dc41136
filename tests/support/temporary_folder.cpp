/*
 * Gives a test a folder that lasts as long as its TemporaryFolder object, with functions that read
 * and write whole files as bytes. Names come in and go out as UTF-8 and are turned into filesystem
 * paths here.
 */
#include "support/temporary_folder.hpp"

#include "common/utf8_path.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace sortiecraft::fixture {

// A random name that no other folder has yet; create_directory() says whether it was new.
TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = base / ("sortiecraft-test-" + std::to_string(random()));
        // create_directory() returns false for a folder that exists already, which leads to
        // another name; other errors throw at once.
        if (std::filesystem::create_directory(path_)) {
            return;
        }
    }
    throw std::runtime_error("cannot create a folder in " + Utf8FromPath(base));
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, remove_all() reports a failure without throwing it; an exception leaving
    // a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::File(std::string_view name) const {
    return Utf8FromPath(path_ / PathFromUtf8(name));
}

std::vector<std::string> TemporaryFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(Utf8FromPath(entry.path().filename()));
    }
    // A directory_iterator gives the entries in no set order.
    std::sort(names.begin(), names.end());
    return names;
}

Bytes ReadFileBytes(const std::string& path) {
    std::ifstream file(PathFromUtf8(path), std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream file(PathFromUtf8(path), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A file that did not open has failed already, so this check covers that as well as the write.
    if (!file) {
        throw std::runtime_error("cannot write " + path);
    }
}

} // namespace sortiecraft::fixture
