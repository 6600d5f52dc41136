#include "model/briefing_events.hpp"

#include "common/little_endian.hpp"

#include <algorithm>

namespace sortiecraft {

namespace {

constexpr std::uint16_t FIRST_FLIGHT_GROUP_TAG = 9;
constexpr std::uint16_t LAST_FLIGHT_GROUP_TAG = 16;

} // namespace

std::size_t BriefingEvent::flightGroupOffset() const {
    return type >= FIRST_FLIGHT_GROUP_TAG && type <= LAST_FLIGHT_GROUP_TAG
               ? offset + BRIEFING_TAG_FLIGHT_GROUP_AT
               : 0;
}

int BriefingEventVariableCount(std::uint16_t type) {
    if (type >= FIRST_FLIGHT_GROUP_TAG && type <= LAST_FLIGHT_GROUP_TAG) {
        return 1;
    }
    switch (type) {
    case 3:
    case 8:
    case 17:
        return 0;
    case 4:
    case 5:
        return 1;
    case 6:
    case 7:
        return 2;
    default:
        // The text tags, 18 to 25, place a text with four variables.
        return type >= 18 && type <= 25 ? 4 : -1;
    }
}

void RemoveBriefingEvent(std::span<std::uint8_t> briefing, const BriefingEvent& event) {
    const auto begin = briefing.begin() + static_cast<std::ptrdiff_t>(event.offset);
    const auto end = briefing.begin() + static_cast<std::ptrdiff_t>(BRIEFING_EVENTS_END);
    const auto size = static_cast<std::ptrdiff_t>(event.size());
    std::fill(std::copy(begin + size, end, begin), end, std::uint8_t{0});
    // A count that stops before the event, as a count written wrong may, loses none of its words.
    std::uint8_t* count = briefing.data() + BRIEFING_EVENT_WORDS_AT;
    const std::uint64_t words = ReadLeUint32(count);
    const std::uint64_t countedEnd = BRIEFING_EVENTS_BEGIN + 2 * words;
    const std::uint64_t counted =
        countedEnd > event.offset ? std::min<std::uint64_t>(countedEnd - event.offset, event.size())
                                  : 0;
    WriteLeUint32(count, static_cast<std::uint32_t>(words - counted / 2));
}

} // namespace sortiecraft
