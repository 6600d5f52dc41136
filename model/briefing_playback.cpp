/*
 * Works out what a briefing shows at a given frame by replaying its events from the start.
 * BriefingStateAt wraps the frame into the briefing's duration, begins with a default
 * BriefingState and hands each event due by that frame to Play, which overwrites the part of the
 * state its type concerns. Later events therefore win over earlier ones, and nothing is kept
 * between calls, so frames can be asked for in any order.
 */
#include "model/briefing_playback.hpp"

#include "common/little_endian.hpp"

namespace sortiecraft {

namespace {

constexpr std::uint16_t CLEAR_NARRATION = 3;
constexpr std::uint16_t CLEAR_MARKERS = 8;
constexpr std::uint16_t CLEAR_LABELS = 17;

// Words in the order the event stores them: its variables follow its time and type.
struct EventWords {
    std::span<const std::uint8_t> briefing;
    // Held by reference, so an EventWords must not outlast the event it was built from.
    const BriefingEvent& event;

    // Signed, for places and zooms: the word 0xFFFF is -1 here and 65535 from index.
    int word(std::size_t variable) const {
        return static_cast<std::int16_t>(ReadLeUint16(&briefing[event.offset + 4 + 2 * variable]));
    }
    int index(std::size_t variable) const {
        return ReadLeUint16(&briefing[event.offset + 4 + 2 * variable]);
    }
};

void Play(BriefingState& state, const EventWords& words) {
    const std::uint16_t type = words.event.type;
    // Each type in this range has its own slot: type 11 sets markers[2] and leaves the others
    // alone.
    if (type >= BRIEFING_FIRST_FLIGHT_GROUP_TAG &&
        type < BRIEFING_FIRST_FLIGHT_GROUP_TAG + BRIEFING_MARKER_COUNT) {
        state.markers[type - BRIEFING_FIRST_FLIGHT_GROUP_TAG] = words.index(0);
        return;
    }
    if (type >= BRIEFING_FIRST_TEXT_TAG && type < BRIEFING_FIRST_TEXT_TAG + BRIEFING_LABEL_COUNT) {
        state.labels[type - BRIEFING_FIRST_TEXT_TAG] = {words.index(0), words.word(1),
                                                        words.word(2), words.index(3)};
        return;
    }
    switch (type) {
    case CLEAR_NARRATION:
        state.narration = BRIEFING_NOTHING;
        break;
    case BRIEFING_TITLE_TYPE:
        state.title = words.index(0);
        break;
    case BRIEFING_NARRATION_TYPE:
        state.narration = words.index(0);
        break;
    case BRIEFING_MOVE_TYPE:
        state.centreX = words.word(0);
        state.centreY = words.word(1);
        break;
    case BRIEFING_ZOOM_TYPE:
        // The game needs a zoom above 0: a value of 0 or less leaves that direction's as it was.
        if (words.word(0) > 0) {
            state.zoomX = words.word(0);
        }
        if (words.word(1) > 0) {
            state.zoomY = words.word(1);
        }
        break;
    case CLEAR_MARKERS:
        state.markers.fill(BRIEFING_NOTHING);
        break;
    case CLEAR_LABELS:
        state.labels.fill({});
        break;
    default:
        break;
    }
}

} // namespace

int BriefingDuration(std::span<const std::uint8_t> briefing) {
    return briefing.size() < 2 ? 0 : static_cast<std::int16_t>(ReadLeUint16(briefing.data()));
}

int BriefingEventTime(std::span<const std::uint8_t> briefing, const BriefingEvent& event) {
    return static_cast<std::int16_t>(ReadLeUint16(&briefing[event.offset]));
}

int BriefingFrameShown(std::span<const std::uint8_t> briefing, int frame) {
    const int duration = BriefingDuration(briefing);
    // Also keeps a duration of 0 from reaching the remainder below. With a duration of 300, frame
    // 650 shows frame 50.
    if (duration <= 0 || frame < 0) {
        return 0;
    }
    return frame % duration;
}

BriefingState BriefingStateAt(std::span<const std::uint8_t> briefing, int frame) {
    BriefingState state;
    state.duration = BriefingDuration(briefing);
    state.frame = BriefingFrameShown(briefing, frame);
    ForEachBriefingEvent(briefing, [&](const BriefingEvent& event) {
        // The walk goes on past an event that is not yet due, so one stored after it with an
        // earlier time still plays.
        if (BriefingEventTime(briefing, event) <= state.frame) {
            Play(state, EventWords{briefing, event});
        }
    });
    return state;
}

} // namespace sortiecraft
