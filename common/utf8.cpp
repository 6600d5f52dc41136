/*
 * Encodes and decodes one character at a time, without validating it: the caller vouches for the
 * code point or the text.
 */
#include "common/utf8.hpp"

namespace sortiecraft {

void AppendUtf8(std::string& utf8, char32_t character) {
    if (character < 0x80) {
        utf8 += static_cast<char>(character);
    } else if (character < 0x800) {
        utf8 += static_cast<char>(0xC0 | (character >> 6));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (character >> 12));
        utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (character >> 18));
        utf8 += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    }
}

char32_t NextUtf8Character(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    // The lead byte tells how many bytes follow, and the mask on the next line keeps its payload
    // bits. For E2 82 AC two follow, the mask is 0x0F, and the value grows from 0x2 to 0x82 to
    // 0x20AC.
    const int continuation = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t character = continuation == 0 ? lead : lead & (0x3F >> continuation);
    // The size test keeps a sequence cut off by the end of the text from reading past it.
    for (int k = 0; k < continuation && at < text.size(); ++k) {
        character = (character << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
    }
    return character;
}

} // namespace sortiecraft
