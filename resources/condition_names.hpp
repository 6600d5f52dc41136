#pragma once

#include <string_view>

namespace sortiecraft::resources {

// What a screen reader calls the selectors of a window's k-th condition line. The lines of a
// window share their words ("of", "is"), so each selector carries a name of its own; every window
// that shows a goal's or a message's four conditions names them alike.
struct ConditionNames {
    std::string_view amount;
    std::string_view dependType;
    std::string_view target;
    std::string_view trigger;
};

inline constexpr ConditionNames CONDITION_NAMES[] = {
    {"Condition 1 amount", "Condition 1 depend type", "Condition 1 target", "Condition 1 trigger"},
    {"Condition 2 amount", "Condition 2 depend type", "Condition 2 target", "Condition 2 trigger"},
    {"Condition 3 amount", "Condition 3 depend type", "Condition 3 target", "Condition 3 trigger"},
    {"Condition 4 amount", "Condition 4 depend type", "Condition 4 target", "Condition 4 trigger"},
};

} // namespace sortiecraft::resources
