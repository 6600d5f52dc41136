#include "editors/text_refusal.hpp"

#include "common/format_text.hpp"
#include "common/windows_1252.hpp"

#include <cstdint>
#include <string_view>

namespace sortiecraft::editors {

namespace {

// How much of a text a message quotes, so that a long description does not fill the screen.
constexpr std::size_t QUOTED_LENGTH = 40;

// The edit's text is in the mission's code page and the message in UTF-8.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    quoted += Utf8From1252(text.substr(0, QUOTED_LENGTH));
    quoted += text.size() > QUOTED_LENGTH ? "...\"" : "\"";
    return quoted;
}

// The characters the code page cannot hold show as "?" in the edit, so the message names them by
// their Unicode numbers ("U+0394"), which say which they are whatever the font can draw.
std::string CodePoints(std::string_view utf8) {
    std::string names;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<std::uint8_t>(utf8[at]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t next = at + 1; next < at + length && next < utf8.size(); ++next) {
            code = (code << 6) | (static_cast<std::uint8_t>(utf8[next]) & 0x3Fu);
        }
        if (!names.empty()) {
            names += ", ";
        }
        names += FormatText("U+%04X", static_cast<unsigned>(code));
        at += length;
    }
    return names;
}

} // namespace

std::optional<std::string> TextRefusal(const platform::Edit& edit, std::size_t length) {
    const std::string text = edit.text();
    if (const std::string foreign = edit.foreignCharacters(); !foreign.empty()) {
        return "The text " + Quoted(text) +
               " was not stored: a mission cannot hold the characters shown as \"?\" (" +
               CodePoints(foreign) + "). Replace them and store the text again.";
    }
    if (text.size() > length) {
        return "The text " + Quoted(text) + " was not stored: it has " +
               std::to_string(text.size()) + " characters and its field keeps " +
               std::to_string(length) +
               ". These would not fit: " + Quoted(std::string_view(text).substr(length)) + ".";
    }
    return std::nullopt;
}

} // namespace sortiecraft::editors
