#include "platform/win32/window_procedures.hpp"

#include "common/wide_text.hpp"
#include "platform/win32/system_function.hpp"
#include "platform/win32/win32_window.hpp"

#include <commctrl.h>
#include <shellapi.h>

#include <string>

namespace sortiecraft::win32 {
namespace {

// The control that had the focus when the main window was last left, given it back on return;
// or, in any top-level window, the one named to have the focus before the window was shown.
constexpr wchar_t SAVED_FOCUS_PROPERTY[] = L"Sortiecraft.SavedFocus";

// The saved control, taken from the window; null when there is none (any more).
HWND TakeSavedFocus(HWND handle) {
    auto* saved = static_cast<HWND>(RemovePropW(handle, SAVED_FOCUS_PROPERTY));
    return saved != nullptr && IsWindow(saved) && IsChild(handle, saved) ? saved : nullptr;
}

void DropFiles(Win32Window& window, HDROP drop) {
    auto* query =
        SystemFunction<UINT WINAPI(HDROP, UINT, LPWSTR, UINT)>(L"shell32.dll", "DragQueryFileW");
    auto* finish = SystemFunction<void WINAPI(HDROP)>(L"shell32.dll", "DragFinish");
    if (query == nullptr || finish == nullptr) {
        return;
    }
    const UINT count = query(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        std::wstring path(query(drop, index, nullptr, 0) + 1, L'\0');
        path.resize(query(drop, index, path.data(), static_cast<UINT>(path.size())));
        window.fileDropped(Utf8FromWide(path));
    }
    finish(drop);
}

void KeepFocusAcrossActivation(HWND handle, WPARAM state) {
    if (LOWORD(state) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(handle, focus)) {
            SetPropW(handle, SAVED_FOCUS_PROPERTY, focus);
        }
        return;
    }
    if (HWND saved = TakeSavedFocus(handle); saved != nullptr) {
        SetFocus(saved);
    } else if (HWND first = GetNextDlgTabItem(handle, nullptr, FALSE); first != nullptr) {
        SetFocus(first);
    }
}

// The messages both kinds of window treat alike. Returns whether the message was one of them.
bool HandleCommon(Win32Window& window, HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == TCN_SELCHANGE) {
            window.tabChanged(static_cast<int>(header->idFrom));
        }
        return false;
    }
    case WM_CLOSE:
        window.closeRequested();
        return true;
    case WM_TIMER:
        if (wParam == WINDOW_TIMER_ID) {
            window.timerRan();
            return true;
        }
        return false;
    case WM_RUN_DRAWN_TASKS:
        window.runDrawnTasks();
        return true;
    case WM_FINISH_HELD_CHANGES:
        window.finishHeldChanges();
        return true;
    case WM_NCDESTROY:
        RemovePropW(handle, SAVED_FOCUS_PROPERTY);
        window.detach();
        return false;
    default:
        return false;
    }
}

} // namespace

INT_PTR CALLBACK TemplateDialogProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Win32Window* window = Win32Window::Of(handle);
    if (window == nullptr) {
        return FALSE;
    }
    switch (message) {
    case WM_COMMAND:
        if (lParam != 0) {
            window->controlCommand(LOWORD(wParam), HIWORD(wParam));
        } else if (LOWORD(wParam) == IDCANCEL) {
            // Escape, in a dialog without a Cancel button of its own: as the close box.
            window->closeRequested();
        }
        return TRUE;
    case WM_PAINT:
        // The dialog paints itself; this only notes that it has been drawn.
        window->drawn();
        return FALSE;
    case WM_ACTIVATE:
        // The dialog manager gives the focus back to the control that last had it, unless a
        // control was named before the window was shown.
        if (LOWORD(wParam) != WA_INACTIVE) {
            if (HWND saved = TakeSavedFocus(handle); saved != nullptr) {
                SetFocus(saved);
                return TRUE;
            }
        }
        return FALSE;
    default:
        return HandleCommon(*window, handle, message, wParam, lParam) ? TRUE : FALSE;
    }
}

LRESULT CALLBACK MainWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Win32Window* window = Win32Window::Of(handle);
    if (window == nullptr) {
        return DefWindowProcW(handle, message, wParam, lParam);
    }
    switch (message) {
    case WM_COMMAND:
        // A menu item or its accelerator key; commands of controls go to their own dialogs.
        if (lParam == 0) {
            window->menuCommand(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        BeginPaint(handle, &paint);
        EndPaint(handle, &paint);
        window->drawn();
        return 0;
    }
    case WM_DROPFILES:
        DropFiles(*window, reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_ACTIVATE:
        KeepFocusAcrossActivation(handle, wParam);
        return 0;
    default:
        break;
    }
    if (HandleCommon(*window, handle, message, wParam, lParam)) {
        return 0;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

void FocusOnActivation(HWND root, HWND control) {
    SetPropW(root, SAVED_FOCUS_PROPERTY, control);
}

} // namespace sortiecraft::win32
