#include "cli/text_encoding.hpp"

#include "common/windows_1252.hpp"

namespace sortiecraft {

void AppendLatin1AsUtf8(std::string& utf8, unsigned char byte) {
    if (byte < 0x80) {
        utf8 += static_cast<char>(byte);
    } else {
        utf8 += static_cast<char>(0xC0 | (byte >> 6));
        utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
}

std::string Latin1ToUtf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char character : text) {
        AppendLatin1AsUtf8(utf8, static_cast<unsigned char>(character));
    }
    return utf8;
}

namespace {

// The character that starts at text[at], valid UTF-8 as the JSON reader leaves its strings;
// at moves past it.
char32_t NextCharacter(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int continuation = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = continuation == 0 ? lead : lead & (0x3F >> continuation);
    for (int k = 0; k < continuation && at < text.size(); ++k) {
        character = (character << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return character;
}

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
    text.bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t character = NextCharacter(utf8, at);
        if (character <= 0xFF) {
            text.bytes += static_cast<char>(character);
        } else if (const std::optional<unsigned char> byte = ByteOf1252(character)) {
            text.bytes += static_cast<char>(*byte);
        } else {
            text.unstorable = character;
            break;
        }
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> BytesFromHex(std::string_view hex) {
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
