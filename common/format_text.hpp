#pragma once

#include <string>

namespace sortiecraft {

// Formats by the printf rules. Each call returns its own string, so callers may keep several
// formatted texts at once without one overwriting another.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace sortiecraft
