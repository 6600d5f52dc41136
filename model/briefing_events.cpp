#include "model/briefing_events.hpp"

#include "common/little_endian.hpp"

#include <algorithm>

namespace sortiecraft {

std::size_t BriefingEvent::flightGroupOffset() const {
    return type >= BRIEFING_FIRST_FLIGHT_GROUP_TAG && type <= BRIEFING_LAST_FLIGHT_GROUP_TAG
               ? offset + BRIEFING_TAG_FLIGHT_GROUP_AT
               : 0;
}

int BriefingEventVariableCount(std::uint16_t type) {
    // By type: 0, 1, 3 and 8 take none, 2, 4 and 5 one, 6 and 7 two, the flight group tags one,
    // 17 none, the text tags four, 26 to 33 none.
    static constexpr std::int8_t COUNTS[BRIEFING_END_TYPE] = {0, 0, 1, 0, 1, 1, 2, 2, 0, 1, 1, 1,
                                                              1, 1, 1, 1, 1, 0, 4, 4, 4, 4, 4, 4,
                                                              4, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    return type < BRIEFING_END_TYPE ? COUNTS[type] : -1;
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
