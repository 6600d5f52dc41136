#pragma once

#include <windows.h>

#include <string>

namespace sortiecraft::app {

// Saves what the screen shows of the window, frame included, as a PNG file. Returns whether the
// file was written.
bool SaveWindowPicture(HWND window, const std::wstring& path);

} // namespace sortiecraft::app
