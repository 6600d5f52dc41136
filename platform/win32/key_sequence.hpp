#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace sortiecraft::win32 {

// The accelerator entries of a menu item's shortcut in its portable text form: "F7", "Ctrl+Up",
// or alternatives separated by "; " such as "Ctrl+Y; Ctrl+Shift+Z". Throws std::invalid_argument
// for a key it does not know.
std::vector<ACCEL> AcceleratorsOf(std::string_view shortcut, int commandId);

// What a menu shows for the shortcut beside the item's text: its first alternative.
std::string_view ShownShortcut(std::string_view shortcut);

} // namespace sortiecraft::win32
