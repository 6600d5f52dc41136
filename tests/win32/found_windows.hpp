#pragma once

#include "platform/win32/win32_window.hpp"

#include <windows.h>

namespace sortiecraft::win32_test {

// The windows of the program as the system lists them: the top-level windows of this thread and
// the windows inside them, each known by the template it was made from.

// The main window of the program running on this thread.
win32::Win32Window& MainWindow();
// A top-level window by its template id, once the windows shown have been drawn: the windows
// that start hidden are built then.
win32::Win32Window& TopLevelOnceDrawn(int templateId);
// A window built into another one, such as a page, by its template id.
win32::Win32Window& ChildWindow(const win32::Win32Window& parent, int templateId);
// The modal dialog this thread shows now that takes input: a message box, a question or a file
// dialog, none of the program's own template windows; null when there is none.
HWND ShownModalDialog();

} // namespace sortiecraft::win32_test
