/*
 * Goes through char8_t strings, which std::filesystem defines as UTF-8, so neither direction
 * depends on the locale or code page.
 */
#include "common/utf8_path.hpp"

namespace sortiecraft {

std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

} // namespace sortiecraft
