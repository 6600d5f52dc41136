/*
 * Maps between Windows-1252 bytes and characters through one table, which serves both directions:
 * indexed by byte to decode, searched by character to encode. Only 0x80 to 0x9F need it.
 */
#include "common/windows_1252.hpp"

#include "common/utf8.hpp"

#include <algorithm>
#include <array>

namespace sortiecraft {
namespace {

// The characters of bytes 0x80 to 0x9F; every other byte stands for the character of its own
// number.
constexpr std::array<char16_t, 32> HIGH_CONTROLS = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char16_t CharacterOf1252(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? HIGH_CONTROLS[byte - 0x80u] : char16_t{byte};
}

std::optional<unsigned char> ByteOf1252(char32_t character) {
    // U+0080 to U+009F are left to the table: U+0081 is found there and keeps its number, while
    // U+0080 is absent and has no byte.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        return static_cast<unsigned char>(character);
    }
    const auto* found = std::find(HIGH_CONTROLS.begin(), HIGH_CONTROLS.end(), character);
    if (found == HIGH_CONTROLS.end()) {
        return std::nullopt;
    }
    // The position in the table gives the byte: U+2019 stands at index 18, so it becomes 0x92.
    return static_cast<unsigned char>(0x80 + (found - HIGH_CONTROLS.begin()));
}

std::string Utf8From1252(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        AppendUtf8(text, CharacterOf1252(static_cast<unsigned char>(byte)));
    }
    return text;
}

} // namespace sortiecraft
