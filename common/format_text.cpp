/*
 * Measures the printf result first, then writes it into a string of exactly that size.
 */
#include "common/format_text.hpp"

#include <cstdarg>
#include <cstdio>

namespace sortiecraft {

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list measure;
    // Each pass uses up its argument list.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        // The size counts the terminator; without + 1 the last character is lost.
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    return text;
}

} // namespace sortiecraft
