#include "win32_user.hpp"

#include "platform/win32/windows_1252.hpp"

#include <commctrl.h>

#include <stdexcept>

namespace sortiecraft::win32_test {
namespace {

LPARAM PointOf(const RECT& rect) {
    return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

void ClickAt(HWND window, LPARAM point) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(window, WM_LBUTTONUP, 0, point);
}

COMBOBOXINFO PartsOf(HWND comboBox) {
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    if (GetComboBoxInfo(comboBox, &parts) == FALSE) {
        throw std::logic_error("Not a combo box");
    }
    return parts;
}

void TypeCharacters(HWND edit, std::string_view text) {
    for (const wchar_t character : win32::WideFrom1252(text)) {
        SendMessageW(edit, WM_CHAR, character, 1);
    }
}

} // namespace

win32::Win32Window& Of(platform::Window& window) {
    return dynamic_cast<win32::Win32Window&>(window);
}

HWND ControlOf(platform::Window& window, int controlId) {
    return Of(window).controlHandle(controlId);
}

void TypeAtEnd(HWND edit, std::string_view text) {
    const auto end = static_cast<WPARAM>(GetWindowTextLengthW(edit));
    SendMessageW(edit, EM_SETSEL, end, static_cast<LPARAM>(end));
    TypeCharacters(edit, text);
}

void TypeComboText(HWND comboBox, std::string_view text) {
    HWND field = PartsOf(comboBox).hwndItem;
    SendMessageW(field, EM_SETSEL, 0, -1);
    TypeCharacters(field, text);
}

void OpenDropDown(HWND comboBox) {
    SendMessageW(comboBox, WM_KEYDOWN, VK_F4, 1);
}

void PickRow(HWND comboBox, int row) {
    if (SendMessageW(comboBox, CB_GETDROPPEDSTATE, 0, 0) == FALSE) {
        OpenDropDown(comboBox);
    }
    HWND list = PartsOf(comboBox).hwndList;
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    ClickAt(list, PointOf(item));
}

void PressArrow(HWND comboBox, int delta) {
    SendMessageW(comboBox, WM_KEYDOWN, delta > 0 ? VK_DOWN : VK_UP, 1);
}

void Click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
}

void ClickRow(HWND listBox, int row) {
    RECT item{};
    SendMessageW(listBox, LB_GETITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
    ClickAt(listBox, PointOf(item));
}

void DoubleClickRow(HWND listBox, int row) {
    RECT item{};
    SendMessageW(listBox, LB_GETITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
    const LPARAM point = PointOf(item);
    ClickAt(listBox, point);
    SendMessageW(listBox, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    SendMessageW(listBox, WM_LBUTTONUP, 0, point);
}

void ClickTab(HWND tabs, int tab) {
    RECT item{};
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
    ClickAt(tabs, PointOf(item));
}

void RequestClose(HWND window) {
    SendMessageW(GetAncestor(window, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void LetTheWindowsDraw() {
    MSG message{};
    for (int round = 0; round < 3; ++round) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

} // namespace sortiecraft::win32_test
