#include "platform/headless/headless_edit.hpp"

namespace sortiecraft::headless {

void HeadlessEdit::type(std::string_view characters) {
    for (const char character : characters) {
        if (accepts(character)) {
            text_ += character;
        }
    }
}

bool HeadlessEdit::accepts(char character) const {
    if (digitsOnly_ && (character < '0' || character > '9')) {
        return false;
    }
    return limit_ <= 0 || static_cast<int>(text_.size()) < limit_;
}

} // namespace sortiecraft::headless
