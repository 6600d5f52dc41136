#pragma once

#include <string_view>

namespace sortiecraft::check {

// The names of Severity's values, in its order: "error", "warning", "note".
inline constexpr std::string_view SEVERITY_NAMES[] = {"error", "warning", "note"};

} // namespace sortiecraft::check
