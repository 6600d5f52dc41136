#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft {

// Mission texts are 8-bit. Taking every byte as Latin-1 maps each to exactly one character, so
// no byte is lost and the result is always valid UTF-8.
std::string Latin1ToUtf8(std::string_view text);

// The bytes a mission stores for a UTF-8 text: a character up to U+00FF as the byte of its
// number, the reverse of Latin1ToUtf8, and the other characters of Windows-1252, the game's code
// page (such as the curly quotes), as their byte there. A character with no byte ends the
// conversion: unstorable names it.
struct MissionText {
    std::string bytes;
    std::optional<char32_t> unstorable;
};
MissionText MissionTextFromUtf8(std::string_view utf8);

// Two lowercase hex digits per byte, without separators.
std::string HexBytes(std::span<const std::uint8_t> bytes);

// The bytes of two hex digits each, either case; nothing when the text is anything else.
std::optional<std::vector<std::uint8_t>> BytesFromHex(std::string_view hex);

} // namespace sortiecraft
