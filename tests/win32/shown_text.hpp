#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace sortiecraft::win32_test {

// What a person reads on the real controls, as the 8-bit text the program deals in.

std::vector<std::string> ListRows(HWND listBox);
std::vector<std::string> SelectorRows(HWND comboBox);

// A menu item's text: its label, and the shortcut shown after a tab.
struct MenuItemText {
    std::string label;
    std::string shortcut;
};
// The item by its command id (MF_BYCOMMAND) or its position (MF_BYPOSITION).
MenuItemText MenuItemTextOf(HMENU menu, UINT item, UINT flags);

} // namespace sortiecraft::win32_test
