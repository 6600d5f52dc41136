/*
 * Builds the texts that saving needs on any system: the failure message and the temporary file's
 * name.
 */
#include "common/utf8_path.hpp"
#include "model/safe_file_parts.hpp"

#include <atomic>

namespace sortiecraft {

std::string SaveFailure(const std::string& path, const std::string& reason) {
    return "Could not save \"" + path + "\": " + reason +
           ". The previous file, if any, was left unchanged.";
}

std::string TemporaryNameBeside(const std::string& target, unsigned long processId) {
    // The process id separates processes, the counter the saves within one; being atomic, it gives
    // concurrent threads different numbers.
    static std::atomic<unsigned> counter{0};
    const std::string name = ".sortiecraft-" + std::to_string(processId) + "-" +
                             std::to_string(counter.fetch_add(1)) + ".tmp";
    return Utf8FromPath(PathFromUtf8(target).parent_path() / name);
}

} // namespace sortiecraft
