#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sortiecraft {

// Paths are UTF-8 strings everywhere in the program. std::filesystem takes and gives them through
// these two, never through its narrow-string constructors, which on Windows read and write the
// ANSI code page and so lose every name outside it.
std::filesystem::path PathFromUtf8(std::string_view utf8);
std::string Utf8FromPath(const std::filesystem::path& path);

} // namespace sortiecraft
