#pragma once

#include <windows.h>

namespace sortiecraft::win32 {

// The dialog procedure of every window made from a template, and the window procedure of the
// main window: both hand what concerns the window logic to the window's Win32Window.
INT_PTR CALLBACK TemplateDialogProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MainWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

// Gives control the focus when the top-level window root is next activated. A window not shown
// yet cannot take the focus now: that would activate it while another window is the foreground
// window, and it would keep an inactive title bar when shown.
void FocusOnActivation(HWND root, HWND control);

} // namespace sortiecraft::win32
