#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sortiecraft {

// The mission's texts are 8-bit bytes in the game's code page, Windows-1252. The five bytes the
// code page leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of
// the same number, so every byte has a character and comes back from it unchanged.
char16_t CharacterOf1252(unsigned char byte);
// The byte of a character; none for a character the code page cannot hold.
std::optional<unsigned char> ByteOf1252(char32_t character);

// A mission's text as UTF-8, for a message that quotes it beside the program's own texts.
std::string Utf8From1252(std::string_view bytes);

} // namespace sortiecraft
