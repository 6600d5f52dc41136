/*
 * Converts mission texts between stored bytes and UTF-8, and raw bytes to and from hex digits. The
 * two text directions are not mirror images: Latin1ToUtf8 turns byte 0x93 into U+0093, while
 * MissionTextFromUtf8 stores 0x93 for both U+0093 and the curly quote U+201C.
 */
#include "cli/text_encoding.hpp"

#include "common/utf8.hpp"
#include "common/windows_1252.hpp"

#include <algorithm>

namespace sortiecraft {

std::string Latin1ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char character : text) {
        AppendUtf8(utf8, static_cast<unsigned char>(character));
    }
    return utf8;
}

namespace {

// Gives -1 for a character that is no hex digit, so the result must be tested before it is used in
// arithmetic.
int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

} // namespace

MissionText MissionTextFromUtf8(std::string_view utf8) {
    MissionText text;
    // ASCII is the same in both.
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char character) { return static_cast<unsigned char>(character) < 0x80; })) {
        text.bytes = utf8;
        return text;
    }
    text.bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t character = NextUtf8Character(utf8, at);
        // This test comes first because ByteOf1252 has no byte for most of U+0080 to U+009F, which
        // Latin1ToUtf8 can produce.
        if (character <= 0xFF) {
            text.bytes += static_cast<char>(character);
        } else if (const std::optional<unsigned char> byte = ByteOf1252(character)) {
            text.bytes += static_cast<char>(*byte);
        } else {
            // The bytes converted so far stay in the result, so only unstorable shows that the
            // text was cut short.
            text.unstorable = character;
            break;
        }
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> BytesFromHex(std::string_view hex) {
    // Empty text passes this test and gives an empty vector, which is distinct from nullopt.
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(hex.size() / 2);
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        const int high = HexDigit(hex[2 * k]);
        const int low = HexDigit(hex[2 * k + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[k] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

std::string HexBytes(std::span<const std::uint8_t> bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 0x0F];
    }
    return hex;
}

} // namespace sortiecraft
