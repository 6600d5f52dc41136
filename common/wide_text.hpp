#pragma once

#include <string>
#include <string_view>

namespace sortiecraft {

// Windows only. Paths and texts are UTF-8 in the program and UTF-16 in the Windows API.
std::wstring WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);

} // namespace sortiecraft
