/*
 * Turns a frame count into clock text in whole hundredths of a second, so nothing is rounded: 1250
 * frames make 6250 hundredths, shown as 1:02.5.
 */
#include "model/briefing_time_text.hpp"

#include <cstdio>
#include <cstdlib>

namespace sortiecraft {

std::string BriefingTimeText(int frames) {
    constexpr long HUNDREDTHS_PER_FRAME = 100 / BRIEFING_FRAMES_PER_SECOND;
    const long hundredths = std::labs(static_cast<long>(frames)) * HUNDREDTHS_PER_FRAME;
    const long minutes = hundredths / 6000;
    const long seconds = hundredths / 100 % 60;
    const long fraction = hundredths % 100;
    // Kept apart from the digits, since zero minutes carry no sign: -10 frames give -0:00.5.
    const char* sign = frames < 0 ? "-" : "";
    char text[64];
    if (fraction % 10 == 0) {
        std::snprintf(text, sizeof text, "%s%ld:%02ld.%ld", sign, minutes, seconds, fraction / 10);
    } else {
        std::snprintf(text, sizeof text, "%s%ld:%02ld.%02ld", sign, minutes, seconds, fraction);
    }
    return text;
}

} // namespace sortiecraft
