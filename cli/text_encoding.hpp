#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace sortiecraft {

// Mission texts are 8-bit. Taking every byte as Latin-1 maps each to exactly one character, so
// no byte is lost and the result is always valid UTF-8.
std::string Latin1ToUtf8(std::string_view text);

// Two lowercase hex digits per byte, without separators.
std::string HexBytes(std::span<const std::uint8_t> bytes);

} // namespace sortiecraft
