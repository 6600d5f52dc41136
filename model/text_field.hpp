#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sortiecraft {

// Texts live in fixed byte fields as zero-terminated strings. A field written by another program
// may fill its whole width without a terminator, so reading never goes past the field.
std::string ReadTextField(const char* field, std::size_t width);

// Stores text the way an edit box's text is copied into a record: at most width - 1 characters
// and a terminator; the bytes after the terminator keep what they held.
void StoreTextField(char* field, std::size_t width, std::string_view text);

// Writes text and zero bytes up to the end of the field, as new records are named.
void FillTextField(char* field, std::size_t width, std::string_view text);

template <std::size_t N> std::string ReadText(const char (&field)[N]) {
    return ReadTextField(field, N);
}
template <std::size_t N> void StoreText(char (&field)[N], std::string_view text) {
    StoreTextField(field, N, text);
}

} // namespace sortiecraft
