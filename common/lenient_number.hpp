#pragma once

#include <cstdint>
#include <string_view>

namespace sortiecraft {

// Reads an integer the forgiving way edit boxes are read: leading white space is skipped, one
// optional sign is taken, then the decimal digits up to the first other character. No digits
// give 0. The value wraps modulo 2^64, so a caller that keeps only its low bits gets them right
// however long the digit run is.
std::int64_t ParseLenientInteger(std::string_view text);

// Reads a decimal floating-point number the same forgiving way: optional sign, digits, a decimal
// point with more digits, an optional exponent. Text that does not begin with a number gives 0;
// a number too large for a double gives an infinity of its sign.
double ParseLenientDecimal(std::string_view text);

// The low 8 or 16 bits of a number, as stored into a field of that width.
constexpr std::uint8_t LowByte(std::int64_t value) {
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) & 0xFFu);
}
constexpr std::int16_t LowInt16(std::int64_t value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(value) & 0xFFFFu));
}

} // namespace sortiecraft
