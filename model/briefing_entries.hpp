#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace sortiecraft {

// After its fixed part a briefing holds 32 tags (the labels its map shows) and then 32 texts (its
// narration), each a 16-bit length and that many characters.
inline constexpr std::size_t BRIEFING_TAG_COUNT = 32;
inline constexpr std::size_t BRIEFING_TEXT_COUNT = 32;

// The characters of a tag or a text; empty for an index past the last, or when the briefing ends
// before it.
std::string_view BriefingTag(std::span<const std::uint8_t> briefing, std::size_t tag);
std::string_view BriefingText(std::span<const std::uint8_t> briefing, std::size_t text);

} // namespace sortiecraft
