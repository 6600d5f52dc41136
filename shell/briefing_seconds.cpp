/*
 * Turns frame counts into the text of seconds and back: one way in whole hundredths, the other
 * with a check that the typed number lands on a frame.
 */
#include "shell/briefing_seconds.hpp"

#include "model/briefing_time_text.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace sortiecraft::shell {

namespace {

// Seconds typed closer to a frame than this are that frame.
constexpr double FRAME_TOLERANCE = 1e-6;

} // namespace

std::string BriefingSecondsText(int frames) {
    // At 20 frames a second a frame is 5 hundredths: 71 frames make 355, written "3.55", and 70
    // make 350, written "3.5" without the closing zero.
    const int hundredths = frames * (100 / BRIEFING_FRAMES_PER_SECOND);
    std::string text = std::to_string(hundredths / 100);
    if (const int fraction = hundredths % 100; fraction != 0) {
        text.push_back('.');
        text.push_back(static_cast<char>('0' + fraction / 10));
        if (fraction % 10 != 0) {
            text.push_back(static_cast<char>('0' + fraction % 10));
        }
    }
    return text;
}

std::optional<int> ParseBriefingSeconds(std::string_view text, int lastFrame) {
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    const bool number = error == std::errc() && end == text.data() + text.size();
    if (!number || !std::isfinite(seconds) || seconds < 0) {
        return std::nullopt;
    }
    const double frames = seconds * BRIEFING_FRAMES_PER_SECOND;
    const double whole = std::round(frames);
    // Typed "3.52" comes to 70.4 frames and is refused. The limit is checked on the double, before
    // the cast, as a huge number would not fit an int.
    if (std::abs(frames - whole) > FRAME_TOLERANCE || whole > lastFrame) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

} // namespace sortiecraft::shell
