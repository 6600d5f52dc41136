/*
 * Finds a tag or text in the run of length-prefixed entries after a briefing's fixed part, by
 * stepping over those before it; texts are numbered on from the tags, so text 0 is entry 32.
 */
#include "model/briefing_entries.hpp"

#include "common/little_endian.hpp"
#include "model/mission_sections.hpp"

namespace sortiecraft {

namespace {

std::string_view Entry(std::span<const std::uint8_t> briefing, std::size_t entry) {
    std::size_t at = BRIEFING_FIXED_SIZE;
    for (std::size_t skipped = 0; skipped < entry && at + 2 <= briefing.size(); ++skipped) {
        at += 2 + std::size_t{ReadLeUint16(&briefing[at])};
    }
    if (at + 2 > briefing.size()) {
        return {};
    }
    const std::size_t length = ReadLeUint16(&briefing[at]);
    // A length that runs past the bytes gives an empty view, not a cut-off one.
    if (at + 2 + length > briefing.size()) {
        return {};
    }
    // The view points into briefing and holds just as long as those bytes stay put.
    return {reinterpret_cast<const char*>(&briefing[at + 2]), length};
}

} // namespace

std::string_view BriefingTag(std::span<const std::uint8_t> briefing, std::size_t tag) {
    return tag < BRIEFING_TAG_COUNT ? Entry(briefing, tag) : std::string_view{};
}

std::string_view BriefingText(std::span<const std::uint8_t> briefing, std::size_t text) {
    return text < BRIEFING_TEXT_COUNT ? Entry(briefing, BRIEFING_TAG_COUNT + text)
                                      : std::string_view{};
}

} // namespace sortiecraft
