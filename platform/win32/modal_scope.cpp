/*
 * Disables the calling thread's other visible top-level windows on construction, and on
 * destruction enables just the ones it disabled.
 */
#include "platform/win32/modal_scope.hpp"

namespace sortiecraft::win32 {

ModalScope::ModalScope() : owner_(GetActiveWindow()) {
    EnumThreadWindows(GetCurrentThreadId(), &DisableOther, reinterpret_cast<LPARAM>(this));
}

ModalScope::~ModalScope() {
    for (HWND window : disabled_) {
        EnableWindow(window, TRUE);
    }
}

BOOL CALLBACK ModalScope::DisableOther(HWND window, LPARAM scope) {
    auto& modal = *reinterpret_cast<ModalScope*>(scope);
    // A window that was already disabled is not recorded, so an inner scope does not enable what
    // an outer one disabled.
    if (window != modal.owner_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
        EnableWindow(window, FALSE);
        modal.disabled_.push_back(window);
    }
    return TRUE;
}

} // namespace sortiecraft::win32
