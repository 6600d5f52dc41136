/*
 * Converts between Windows-1252 bytes and wide text, one unit for one unit, so lengths never
 * change. Both directions share one table, and every byte survives the trip to wide text and back.
 * Characters without a byte become a question mark, which is also how the foreign ones are
 * detected.
 */
#include "platform/win32/windows_1252.hpp"

#include "common/wide_text.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>

namespace sortiecraft::win32 {
namespace {

// The characters of bytes 0x80 to 0x9F; every other byte stands for the character of its own
// number.
constexpr std::array<char16_t, 32> HIGH_CONTROLS = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

wchar_t WideOf(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? static_cast<wchar_t>(HIGH_CONTROLS[byte - 0x80u])
                                        : static_cast<wchar_t>(byte);
}

char ByteOf(wchar_t character) {
    const auto code = static_cast<std::uint32_t>(character);
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<char>(code);
    }
    // The position in the table gives the byte: 0x2122 stands at index 25 and becomes 0x99. Codes
    // 0x80 to 0x9F come here too, and pass only if the table lists them, as it does 0x81.
    const auto* found = std::find(HIGH_CONTROLS.begin(), HIGH_CONTROLS.end(), code);
    if (found == HIGH_CONTROLS.end()) {
        return '?';
    }
    return static_cast<char>(0x80 + (found - HIGH_CONTROLS.begin()));
}

} // namespace

std::wstring WideFrom1252(std::string_view bytes) {
    std::wstring text(bytes.size(), L'\0');
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [](char byte) { return WideOf(static_cast<unsigned char>(byte)); });
    return text;
}

std::string BytesFromWide(std::wstring_view text) {
    // A character stored as a surrogate pair gives two question marks.
    std::string bytes(text.size(), '\0');
    std::transform(text.begin(), text.end(), bytes.begin(), ByteOf);
    return bytes;
}

std::string ForeignCharacters(std::wstring_view text) {
    std::wstring foreign;
    // A genuine question mark also converts to '?', so it is excluded first. Order and repeats are
    // kept; an empty result means that everything fits.
    std::copy_if(text.begin(), text.end(), std::back_inserter(foreign),
                 [](wchar_t character) { return character != L'?' && ByteOf(character) == '?'; });
    return Utf8FromWide(foreign);
}

} // namespace sortiecraft::win32
