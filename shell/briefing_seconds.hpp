#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sortiecraft::shell {

// A briefing time in frames as the seconds a person types: "3.5", "45", "3.55".
std::string BriefingSecondsText(int frames);

// The frames of typed seconds: none when the text is no number, is negative, is more than
// lastFrame, or falls between two frames.
std::optional<int> ParseBriefingSeconds(std::string_view text, int lastFrame);

} // namespace sortiecraft::shell
