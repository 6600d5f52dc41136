#pragma once

#include <windows.h>

#include <vector>

namespace sortiecraft::win32 {

// While one of the program's modal dialogs is shown: the window that was active owns it, and the
// program's other windows take no input until it is answered. The dialog manager disables the
// owner itself and enables it again before the dialog goes, so that the system gives the
// activation, and with it the keyboard, straight back to that window. A window enabled only once
// the dialog has gone is too late for that: the program would be left with no active window.
class ModalScope {
  public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // The window the dialog belongs to; null when none of the program's windows was active.
    HWND owner() const { return owner_; }

  private:
    static BOOL CALLBACK DisableOther(HWND window, LPARAM scope);

    HWND owner_;
    std::vector<HWND> disabled_;
};

} // namespace sortiecraft::win32
