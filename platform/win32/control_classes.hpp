#pragma once

#include "resources/window_template.hpp"

#include <cstdint>

namespace sortiecraft::win32 {

// The window class and styles a template control is made of in a dialog.
struct ControlClass {
    const wchar_t* className;
    std::uint32_t style;
    std::uint32_t extendedStyle;
};

ControlClass ClassOf(const resources::ControlTemplate& control);

} // namespace sortiecraft::win32
