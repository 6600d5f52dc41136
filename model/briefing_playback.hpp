#pragma once

#include "model/briefing_events.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace sortiecraft {

// The game's briefing player marks up to eight flight groups and shows up to eight labels at once.
inline constexpr std::size_t BRIEFING_MARKER_COUNT = 8;
inline constexpr std::size_t BRIEFING_LABEL_COUNT = 8;
// Pixels to 256 briefing units, across and down, until a zoom event says otherwise.
inline constexpr int BRIEFING_START_ZOOM = 32;
// What the state holds for no flight group, tag or text: the events store indexes as unsigned
// words, so no event names it.
inline constexpr int BRIEFING_NOTHING = -1;

// A label on the briefing's map: a tag's text at a place, in a colour (0 green, 1 red, 2 yellow,
// 3 blue, 4 purple).
struct BriefingLabel {
    int tag = BRIEFING_NOTHING;
    int x = 0;
    int y = 0;
    int colour = 0;

    friend constexpr bool operator==(const BriefingLabel&, const BriefingLabel&) = default;
};

// What the briefing shows at one of its frames. Places are in briefing units, y down the map.
struct BriefingState {
    int duration = 0; // frames the briefing plays before it starts over
    int frame = 0;    // the frame shown, from 0 up to the duration
    int centreX = 0;
    int centreY = 0;
    int zoomX = BRIEFING_START_ZOOM;
    int zoomY = BRIEFING_START_ZOOM;
    // The flight group each marker rings.
    std::array<int, BRIEFING_MARKER_COUNT> markers = {
        BRIEFING_NOTHING, BRIEFING_NOTHING, BRIEFING_NOTHING, BRIEFING_NOTHING,
        BRIEFING_NOTHING, BRIEFING_NOTHING, BRIEFING_NOTHING, BRIEFING_NOTHING};
    std::array<BriefingLabel, BRIEFING_LABEL_COUNT> labels = {};
    int narration = BRIEFING_NOTHING; // the text narrated
    int title = BRIEFING_NOTHING;     // the text named as the title

    friend constexpr bool operator==(const BriefingState&, const BriefingState&) = default;
};

// The frames the briefing plays before it starts over.
int BriefingDuration(std::span<const std::uint8_t> briefing);

// The frame at which an event plays.
int BriefingEventTime(std::span<const std::uint8_t> briefing, const BriefingEvent& event);

// The frame shown when frame frames have passed since the start: at its duration the briefing
// starts over, as the game's player does, and one with no duration stays at its first frame.
int BriefingFrameShown(std::span<const std::uint8_t> briefing, int frame);

// The state after playing, in their order, every event whose time is at or before the frame
// shown.
BriefingState BriefingStateAt(std::span<const std::uint8_t> briefing, int frame);

} // namespace sortiecraft
