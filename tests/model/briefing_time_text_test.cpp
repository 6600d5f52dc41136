/*
 * Checks the clock text made from a frame count.
 */
#include "model/briefing_time_text.hpp"

#include <gtest/gtest.h>
#include <string_view>

namespace sortiecraft {
namespace {

TEST(BriefingTimeText, FramesShowAsMinutesSecondsAndTenthsOrHundredths) {
    // Twenty frames make a second, so 71 frames are 3.55 seconds; an odd count falls between two
    // tenths and needs the second decimal.
    const struct {
        int frames;
        std::string_view shown;
    } cases[] = {
        {0, "0:00.0"},     {70, "0:03.5"},    {71, "0:03.55"}, // between two tenths
        {1, "0:00.05"},    {900, "0:45.0"},   {1200, "1:00.0"},
        {1219, "1:00.95"}, {9999, "8:19.95"}, {-3, "-0:00.15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        EXPECT_EQ(BriefingTimeText(c.frames), c.shown);
    }
}

} // namespace
} // namespace sortiecraft
