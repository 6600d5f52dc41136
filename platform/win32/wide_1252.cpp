/*
 * Converts between code page 1252 and UTF-16 one unit at a time, so what WideFrom1252 and
 * BytesFromWide return is as long as their input.
 */
#include "platform/win32/wide_1252.hpp"

#include "common/wide_text.hpp"
#include "common/windows_1252.hpp"

#include <algorithm>
#include <iterator>

namespace sortiecraft::win32 {
namespace {

bool Holds(wchar_t character) {
    return ByteOf1252(static_cast<char32_t>(character)).has_value();
}

} // namespace

std::wstring WideFrom1252(std::string_view bytes) {
    std::wstring text(bytes.size(), L'\0');
    std::transform(bytes.begin(), bytes.end(), text.begin(), [](char byte) {
        // Where char is signed, byte 0xE9 is -23; the cast makes it 233 before the lookup.
        return static_cast<wchar_t>(CharacterOf1252(static_cast<unsigned char>(byte)));
    });
    return text;
}

std::string BytesFromWide(std::wstring_view text) {
    std::string bytes(text.size(), '\0');
    std::transform(text.begin(), text.end(), bytes.begin(), [](wchar_t character) {
        return static_cast<char>(ByteOf1252(static_cast<char32_t>(character)).value_or('?'));
    });
    return bytes;
}

std::string ForeignCharacters(std::wstring_view text) {
    std::wstring foreign;
    // Both halves of a surrogate pair fail Holds and stay adjacent, so Utf8FromWide gets the
    // character whole, where BytesFromWide writes two question marks.
    std::copy_if(text.begin(), text.end(), std::back_inserter(foreign),
                 [](wchar_t character) { return !Holds(character); });
    return Utf8FromWide(foreign);
}

} // namespace sortiecraft::win32
