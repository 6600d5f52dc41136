#pragma once

#include <string>
#include <string_view>

namespace sortiecraft::win32 {

// Texts cross the platform interface as the 8-bit bytes mission files hold, in the game's code
// page (common/windows_1252.hpp); the controls hold UTF-16. Every byte survives a trip through a
// control unchanged. A character the code page cannot hold becomes '?'.
std::wstring WideFrom1252(std::string_view bytes);
std::string BytesFromWide(std::wstring_view text);
// The characters of text that BytesFromWide turns into '?', in UTF-8.
std::string ForeignCharacters(std::wstring_view text);

} // namespace sortiecraft::win32
