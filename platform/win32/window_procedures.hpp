#pragma once

#include <windows.h>

namespace sortiecraft::win32 {

// The dialog procedure of every window made from a template, and the window procedure of the
// main window: both hand what concerns the window logic to the window's Win32Window.
INT_PTR CALLBACK TemplateDialogProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MainWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace sortiecraft::win32
