/*
 * Feeds keystrokes into the edit one at a time, so that each is judged against the text the
 * previous one left.
 */
#include "platform/headless/headless_edit.hpp"

#include <cstddef>

namespace sortiecraft::headless {

void HeadlessEdit::type(std::string_view characters, const std::function<void()>& taken) {
    for (const char character : characters) {
        if (accepts(character)) {
            text_ += character;
            // Told inside the loop, so a handler that changes the text or the limit affects the
            // next character.
            taken();
        }
    }
}

void HeadlessEdit::typeForeign(std::string_view utf8, const std::function<void()>& taken) {
    for (std::size_t at = 0; at < utf8.size();) {
        // A character runs up to the next byte that is not a continuation byte (10xxxxxx).
        std::size_t end = at + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0u) == 0x80u) {
            ++end;
        }
        // The '?' itself is judged, so a digits-only edit refuses it. A two-byte character uses
        // one place of the limit, while foreign_ keeps both bytes.
        if (accepts('?')) {
            text_ += '?';
            foreign_ += utf8.substr(at, end - at);
            taken();
        }
        at = end;
    }
}

bool HeadlessEdit::accepts(char character) const {
    if (digitsOnly_ && (character < '0' || character > '9')) {
        return false;
    }
    return limit_ <= 0 || static_cast<int>(text_.size()) < limit_;
}

} // namespace sortiecraft::headless
