#pragma once

#include <string>

namespace sortiecraft {

// A briefing counts its time in frames, 20 to the second.
inline constexpr int BRIEFING_FRAMES_PER_SECOND = 20;

// A briefing time as minutes, seconds and tenths, "0:03.5"; a time between two tenths shows its
// hundredths, "0:03.55".
std::string BriefingTimeText(int frames);

} // namespace sortiecraft
