/*
 * Builds briefings as little-endian 16-bit words and checks what playback makes of them at chosen
 * frames. ScriptedBriefing turns a duration and a list of events into bytes, which the tests pass
 * straight to the playback functions. Script is shared by two tests, so a change to its events has
 * to be followed in the expected states and in the expected times. Those states form a chain: each
 * is a copy of an earlier one, altered by the events that lie between their frames.
 */
#include "common/little_endian.hpp"
#include "model/briefing_playback.hpp"
#include "model/mission_sections.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace sortiecraft {
namespace {

// Times are in frames, 20 to the second. The number of variables has to match the type, since it
// is not checked here and a wrong count would shift how the later words are read.
struct ScriptEvent {
    int time;
    int type;
    std::vector<int> variables;
};

// A briefing of the given duration with the events, the end event after them.
std::vector<std::uint8_t> ScriptedBriefing(int duration,
                                           std::initializer_list<ScriptEvent> events) {
    std::vector<std::uint8_t> briefing = EmptyBriefing();
    WriteLeUint16(briefing.data(), static_cast<std::uint16_t>(duration));
    std::size_t at = BRIEFING_EVENTS_BEGIN;
    // Negative values wrap to 16 bits, so -50 is stored as 0xFFCE and has to be read back as
    // signed. The vector does not grow, so the events must fit behind BRIEFING_EVENTS_BEGIN.
    const auto put = [&](int word) {
        WriteLeUint16(&briefing[at], static_cast<std::uint16_t>(word));
        at += 2;
    };
    for (const ScriptEvent& event : events) {
        put(event.time);
        put(event.type);
        for (const int variable : event.variables) {
            put(variable);
        }
    }
    put(9999);
    put(34);
    return briefing;
}

// Ten seconds: the map moves and a narration starts at once; at 1 s two groups are marked and a
// label shows; at 2 s the zoom changes across only, the narration is cleared and a title named;
// at 3 s markers and labels are cleared, another narration starts and the map moves back.
const std::vector<std::uint8_t>& Script() {
    static const std::vector<std::uint8_t> script =
        ScriptedBriefing(200, {
                                  {0, 6, {100, -50}},
                                  {0, 5, {2}},
                                  {20, 9, {3}},
                                  {20, 10, {1}},
                                  {20, 18, {4, 748, -255, 1}},
                                  {40, 7, {64, 0}},
                                  {40, 3, {}},
                                  {40, 4, {7}},
                                  {60, 8, {}},
                                  {60, 17, {}},
                                  {60, 5, {5}},
                                  {60, 6, {0, 0}},
                              });
    return script;
}

// Holds what the events at time 0 leave; fields not set here keep the defaults of BriefingState.
BriefingState Expected(int frame) {
    BriefingState state;
    state.duration = 200;
    state.frame = frame;
    state.centreX = 100;
    state.centreY = -50;
    state.narration = 2;
    return state;
}

TEST(BriefingPlayback, EachFrameShowsWhatTheEventsUpToItLeave) {
    BriefingState marked = Expected(20);
    // Type 9 fills marker slot 0 with its variable 3, type 10 fills slot 1 with 1.
    marked.markers[0] = 3;
    marked.markers[1] = 1;
    marked.labels[0] = {4, 748, -255, 1};
    BriefingState zoomed = marked;
    zoomed.frame = 45;
    // The event is {64, 0}, and the zero leaves zoomY as it was.
    zoomed.zoomX = 64;
    zoomed.narration = BRIEFING_NOTHING;
    zoomed.title = 7;
    BriefingState cleared = zoomed;
    cleared.frame = 60;
    // No event at 60 touches the title or the zoom, so title 7 and zoomX 64 carry over from the
    // copy.
    cleared.markers = BriefingState{}.markers;
    cleared.labels = {};
    cleared.narration = 5;
    cleared.centreX = 0;
    cleared.centreY = 0;
    BriefingState last = cleared;
    last.frame = 199;
    BriefingState before = marked;
    before.frame = 30;
    // Frame 230 wraps to 230 - 200 = 30, after the marks of 20 and before the zoom of 40.
    const struct {
        int frame;
        BriefingState state;
    } cases[] = {
        {0, Expected(0)},
        {19, Expected(19)},
        {20, marked},
        {45, zoomed},
        {60, cleared},
        {199, last},
        {200, Expected(0)}, // the briefing starts over at its
                            // duration
        {230, before},
        {-5, Expected(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        EXPECT_EQ(BriefingStateAt(Script(), c.frame), c.state);
    }
}

TEST(BriefingPlayback, TheStartStateIsTheGamesAndAZoomOfZeroOrLessIsIgnored) {
    // Each axis is judged alone: at 0 the across value 0 is dropped while 48 is taken, and at 10
    // both -16 and 0 are dropped.
    const std::vector<std::uint8_t> briefing =
        ScriptedBriefing(100, {{0, 7, {0, 48}}, {10, 7, {-16, 0}}});
    const BriefingState start = BriefingStateAt(briefing, 0);
    EXPECT_EQ(start.zoomX, BRIEFING_START_ZOOM);
    EXPECT_EQ(start.zoomY, 48);
    EXPECT_EQ(start.centreX, 0);
    EXPECT_EQ(start.centreY, 0);
    const BriefingState later = BriefingStateAt(briefing, 10);
    EXPECT_EQ(later.zoomX, BRIEFING_START_ZOOM);
    EXPECT_EQ(later.zoomY, 48);
}

TEST(BriefingPlayback, ABriefingWithNoDurationStaysAtItsFirstFrame) {
    // Frame 7 would lie past the event at 5, so narration 1 rather than 2 shows that playback was
    // held at frame 0.
    for (const int duration : {0, -20}) {
        const std::vector<std::uint8_t> briefing =
            ScriptedBriefing(duration, {{0, 5, {1}}, {5, 5, {2}}});
        EXPECT_EQ(BriefingFrameShown(briefing, 7), 0);
        EXPECT_EQ(BriefingStateAt(briefing, 7).narration, 1);
    }
}

TEST(BriefingPlayback, EventTimesAreWhereTheWindowSeeks) {
    std::vector<int> times;
    ForEachBriefingEvent(Script(), [&](const BriefingEvent& event) {
        // The end event's time of 9999 is no place to seek to, so it is left out.
        if (event.type != 34) {
            times.push_back(BriefingEventTime(Script(), event));
        }
    });
    EXPECT_EQ(times, (std::vector<int>{0, 0, 20, 20, 20, 40, 40, 40, 60, 60, 60, 60}));
    EXPECT_EQ(BriefingDuration(Script()), 200);
}

} // namespace
} // namespace sortiecraft
