#include "platform/win32/win32_control.hpp"

#include "platform/win32/wide_1252.hpp"
#include "platform/win32/win32_window.hpp"

#include <utility>

namespace sortiecraft::win32 {

std::wstring WideTextOf(HWND handle) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::string TextOf(HWND handle) {
    return BytesFromWide(WideTextOf(handle));
}

void SetTextOf(HWND handle, std::string_view text) {
    // Pages load every control each time they show a record, mostly with what it already says;
    // setting a text costs a repaint and, under Wine, a trip to its server.
    if (TextOf(handle) != text) {
        SetWindowTextW(handle, WideFrom1252(text).c_str());
    }
}

void Win32Control::holdToNextTurn() const {
    if (Win32Window* window = Win32Window::Of(GetParent(handle_)); window != nullptr) {
        window->finishHeldChangesAtNextTurn();
    }
}

void Win32Control::changeByProgram(const std::function<void()>& change) {
    // A change may be made while another is under way, from a notification the other raised.
    const bool outer = std::exchange(changedByProgram_, true);
    change();
    changedByProgram_ = outer;
}

} // namespace sortiecraft::win32
