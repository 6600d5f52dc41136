#include "platform/win32/tab_control.hpp"

#include "platform/win32/wide_1252.hpp"

#include <commctrl.h>

namespace sortiecraft::win32 {

namespace {

// The room beside a tab's text, each side, in pixels: half the system's, so that the Flight Group
// Editor's nine tabs fit their strip in the dialog font without scroll arrows.
constexpr int TAB_TEXT_MARGIN = 3;
constexpr int TAB_TEXT_MARGIN_ABOVE = 3;

} // namespace

TabControlControl::TabControlControl(HWND handle, int id) : Win32Control(handle, id) {
    SendMessageW(handle, TCM_SETPADDING, 0, MAKELPARAM(TAB_TEXT_MARGIN, TAB_TEXT_MARGIN_ABOVE));
}

void TabControlControl::insertTab(int position, std::string_view text) {
    std::wstring wide = WideFrom1252(text);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = wide.data();
    SendMessageW(handle(), TCM_INSERTITEMW, static_cast<WPARAM>(position),
                 reinterpret_cast<LPARAM>(&item));
}

int TabControlControl::tabCount() const {
    return static_cast<int>(SendMessageW(handle(), TCM_GETITEMCOUNT, 0, 0));
}

std::string TabControlControl::tabText(int tab) const {
    wchar_t buffer[256] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    item.cchTextMax = static_cast<int>(std::size(buffer));
    if (SendMessageW(handle(), TCM_GETITEMW, static_cast<WPARAM>(tab),
                     reinterpret_cast<LPARAM>(&item)) == FALSE) {
        return {};
    }
    return BytesFromWide(item.pszText);
}

int TabControlControl::currentTab() const {
    return static_cast<int>(SendMessageW(handle(), TCM_GETCURSEL, 0, 0));
}

void TabControlControl::setCurrentTab(int tab) {
    if (currentTab() != tab) {
        SendMessageW(handle(), TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    }
}

} // namespace sortiecraft::win32
