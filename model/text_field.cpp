/*
 * Copies text between strings and fixed-width byte fields, cutting what does not fit.
 */
#include "model/text_field.hpp"

#include <algorithm>
#include <cstring>

namespace sortiecraft {

std::string ReadTextField(const char* field, std::size_t width) {
    const auto* end = static_cast<const char*>(std::memchr(field, 0, width));
    return std::string(field, end != nullptr ? end : field + width);
}

void StoreTextField(char* field, std::size_t width, std::string_view text) {
    if (width == 0) {
        return;
    }
    // Leaves room for the terminator: 20 characters for a 16-byte field are cut to 15.
    const std::size_t length = std::min(text.size(), width - 1);
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

void FillTextField(char* field, std::size_t width, std::string_view text) {
    // Cleared first, because StoreTextField leaves the bytes after its terminator alone.
    std::memset(field, 0, width);
    StoreTextField(field, width, text);
}

} // namespace sortiecraft
