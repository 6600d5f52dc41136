#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sortiecraft {

// Appends the UTF-8 of a character.
void AppendUtf8(std::string& utf8, char32_t character);

// The character that starts at text[at], which must be valid UTF-8; at moves past it.
char32_t NextUtf8Character(std::string_view text, std::size_t& at);

} // namespace sortiecraft
