#pragma once

#include "platform/qt/qt_window.hpp"
#include "resources/window_template.hpp"

#include <memory>

namespace sortiecraft::qt {

// Builds a window and its controls from a template: a child template inside host, at its
// template position; a top-level template as a window of its own (host is not used).
std::unique_ptr<QtWindow> BuildTemplateWindow(const resources::WindowTemplate& layout,
                                              QWidget* host);

} // namespace sortiecraft::qt
