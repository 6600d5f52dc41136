#pragma once

#include <windows.h>

namespace sortiecraft::win32 {

// Has the system's accessibility layer give the window, a control of a class of the program's
// own, the role of a picture (a graphic) rather than that of a plain client area. Its name is
// still its window text. Nothing happens where the layer cannot be reached.
void AnnounceAsGraphic(HWND window);

} // namespace sortiecraft::win32
