#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace sortiecraft {

// A briefing's events are 16-bit words from BRIEFING_EVENTS_BEGIN to BRIEFING_EVENTS_END of its
// fixed part: each event is a time, a type and the type's variables, and the end type closes the
// list.
inline constexpr std::size_t BRIEFING_EVENTS_BEGIN = 10;
inline constexpr std::size_t BRIEFING_EVENTS_END = 810;

// The 32-bit count of the event words in use, up to and including the end event. The game reads
// nothing of it, but the missions people made keep it true, and so does an edit.
inline constexpr std::size_t BRIEFING_EVENT_WORDS_AT = 6;

// The type that ends the list, at the time the game gives it; the times before it are a
// briefing's frames, 20 to a second.
inline constexpr std::uint16_t BRIEFING_END_TYPE = 34;
inline constexpr std::uint16_t BRIEFING_END_TIME = 9999;

// Types whose first variable names something: a text (the title and the narration), a flight
// group (the flight group tags, 1 to 8) or a tag (the text tags, 1 to 8); and the zoom, whose two
// variables are pixels per 256 map units; the move of the map, whose two are the place it
// centres on.
inline constexpr std::uint16_t BRIEFING_TITLE_TYPE = 4;
inline constexpr std::uint16_t BRIEFING_NARRATION_TYPE = 5;
inline constexpr std::uint16_t BRIEFING_MOVE_TYPE = 6;
inline constexpr std::uint16_t BRIEFING_ZOOM_TYPE = 7;
inline constexpr std::uint16_t BRIEFING_FIRST_FLIGHT_GROUP_TAG = 9;
inline constexpr std::uint16_t BRIEFING_LAST_FLIGHT_GROUP_TAG = 16;
inline constexpr std::uint16_t BRIEFING_FIRST_TEXT_TAG = 18;
inline constexpr std::uint16_t BRIEFING_LAST_TEXT_TAG = 25;

// A flight group tag event holds its flight group in the word after its time and type.
inline constexpr std::size_t BRIEFING_TAG_FLIGHT_GROUP_AT = 4;

struct BriefingEvent {
    std::size_t offset; // of its time word, from the start of the briefing
    std::uint16_t type;
    std::size_t variableCount;
    // The offset of the flight group variable of a flight group tag event, else 0.
    std::size_t flightGroupOffset() const;
    std::size_t size() const { return 2 * (2 + variableCount); }
};

// The briefing's events in order, up to the end type. An event of a type whose variables are not
// known ends the walk, as does one that would run past the event words.
template <typename Visit>
void ForEachBriefingEvent(std::span<const std::uint8_t> briefing, Visit&& visit);

// How many variables an event of the type has, or -1 for the end type and the types past it,
// which the game does not know.
int BriefingEventVariableCount(std::uint16_t type);

// Removes the event at offset: the later events move up, the freed words at the end of the
// event words become zero, and the count of event words in use loses the event's words that it
// counted.
void RemoveBriefingEvent(std::span<std::uint8_t> briefing, const BriefingEvent& event);

template <typename Visit>
void ForEachBriefingEvent(std::span<const std::uint8_t> briefing, Visit&& visit) {
    const std::size_t end = briefing.size() < BRIEFING_EVENTS_END ? 0 : BRIEFING_EVENTS_END;
    for (std::size_t at = BRIEFING_EVENTS_BEGIN; at + 4 <= end;) {
        const auto type = static_cast<std::uint16_t>(briefing[at + 2] | briefing[at + 3] << 8);
        const int variables = BriefingEventVariableCount(type);
        if (variables < 0) {
            return;
        }
        const BriefingEvent event{at, type, static_cast<std::size_t>(variables)};
        if (at + event.size() > end) {
            return;
        }
        visit(event);
        at += event.size();
    }
}

} // namespace sortiecraft
