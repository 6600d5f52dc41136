#pragma once

#include "platform/qt/qt_window.hpp"
#include "resources/window_template.hpp"

#include <memory>

namespace sortiecraft::qt {

// The program's main window: a fixed-size window with the spec's title, icon and menu, whose
// client area holds the child windows built into it.
std::unique_ptr<QtWindow> BuildMainWindow(const resources::MainWindowSpec& spec);

} // namespace sortiecraft::qt
