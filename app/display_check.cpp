/*
 * Judges from environment variables alone, without contacting a display server, whether the Qt
 * program can start.
 */
#include "app/display_check.hpp"

#include <cstdlib>
#include <iostream>

namespace sortiecraft::app {
namespace {

// A variable set to the empty string counts as unset.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

bool HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

void ReportMissingDisplay() {
    std::cerr
        << "sortiecraft: no display found. The editor needs a graphical display; on a "
           "machine without one, run it on a virtual display: xvfb-run build/bin/sortiecraft\n";
}

} // namespace sortiecraft::app
