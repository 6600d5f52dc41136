#pragma once

#include "resources/window_template.hpp"

#include <cstdint>
#include <string_view>

namespace sortiecraft::win32 {

// The window class and styles a template control is made of in a dialog.
struct ControlClass {
    const wchar_t* className;
    std::uint32_t style;
    std::uint32_t extendedStyle;
};

ControlClass ClassOf(const resources::ControlTemplate& control);
// The text a control's window is made with. A canvas shows none: its window text is its
// accessible name, which the system's accessibility layer gives as the control's name.
std::string_view WindowTextOf(const resources::ControlTemplate& control);

} // namespace sortiecraft::win32
