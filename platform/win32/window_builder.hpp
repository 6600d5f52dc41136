#pragma once

#include "platform/win32/win32_window.hpp"
#include "resources/window_template.hpp"

#include <memory>

namespace sortiecraft::win32 {

// The window class of the main window, by which other programs and tests find it.
inline constexpr wchar_t MAIN_WINDOW_CLASS[] = L"SortiecraftMainWindow";

// The main window: a plain window of the given pixel size (scaled to the screen's resolution),
// with its menus, their accelerator keys, the icon, and room for the main dialog.
std::unique_ptr<Win32Window> BuildMainWindow(const resources::MainWindowSpec& spec);

// A window from a template. A child goes inside parent at its template position, counted from
// the control host when there is one; a page lying on a tab strip goes just above the strip, so
// that the strip leaves it alone and Tab reaches its controls before the strip's tabs.
std::unique_ptr<Win32Window> BuildTemplateWindow(const resources::WindowTemplate& layout,
                                                 HWND parent, HWND host);

} // namespace sortiecraft::win32
