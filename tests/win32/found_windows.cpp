#include "found_windows.hpp"

#include "platform/win32/window_builder.hpp"
#include "win32_user.hpp"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sortiecraft::win32_test {
namespace {

using Wanted = std::function<bool(HWND)>;

struct Search {
    const Wanted& wanted;
    HWND found = nullptr;
};

BOOL CALLBACK Visit(HWND window, LPARAM search) {
    auto& state = *reinterpret_cast<Search*>(search);
    if (state.wanted(window)) {
        state.found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FirstTopLevel(const Wanted& wanted) {
    Search search{wanted};
    EnumThreadWindows(GetCurrentThreadId(), Visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool HasClass(HWND window, std::wstring_view name) {
    wchar_t found[64] = {};
    GetClassNameW(window, found, static_cast<int>(std::size(found)));
    return name == found;
}

bool MadeFrom(HWND window, int templateId) {
    const win32::Win32Window* made = win32::Win32Window::Of(window);
    return made != nullptr && made->templateId() == templateId;
}

} // namespace

win32::Win32Window& MainWindow() {
    HWND found = FirstTopLevel([](HWND window) {
        return HasClass(window, win32::MAIN_WINDOW_CLASS) && MadeFrom(window, resources::NO_ID);
    });
    if (found == nullptr) {
        throw std::logic_error("No main window on this thread");
    }
    return *win32::Win32Window::Of(found);
}

win32::Win32Window& TopLevelOnceDrawn(int templateId) {
    LetTheWindowsDraw();
    HWND found = FirstTopLevel([templateId](HWND window) { return MadeFrom(window, templateId); });
    if (found == nullptr) {
        throw std::logic_error("No top-level window " + std::to_string(templateId));
    }
    return *win32::Win32Window::Of(found);
}

win32::Win32Window& ChildWindow(const win32::Win32Window& parent, int templateId) {
    const Wanted wanted = [templateId](HWND window) { return MadeFrom(window, templateId); };
    Search search{wanted};
    EnumChildWindows(parent.handle(), Visit, reinterpret_cast<LPARAM>(&search));
    if (search.found == nullptr) {
        throw std::logic_error("No window " + std::to_string(templateId) + " in window " +
                               std::to_string(parent.templateId()));
    }
    return *win32::Win32Window::Of(search.found);
}

// Every dialog box has the dialog class; the program's own windows carry their Win32Window. A
// dialog that opened another, such as a file dialog asking whether to replace a file, takes no
// input until that one is answered, so the enabled one is the one a person would act on.
HWND ShownModalDialog() {
    return FirstTopLevel([](HWND window) {
        return HasClass(window, L"#32770") && win32::Win32Window::Of(window) == nullptr &&
               IsWindowVisible(window) != FALSE && IsWindowEnabled(window) != FALSE;
    });
}

} // namespace sortiecraft::win32_test
