/*
 * Reads back the text held by real list boxes, combo boxes and menus through window messages and
 * menu calls, and converts it from wide characters to the program's 8-bit strings. One shared loop
 * serves both row controls, which differ just in the message numbers passed to it.
 */
#include "shown_text.hpp"

#include "platform/win32/wide_1252.hpp"

namespace sortiecraft::win32_test {
namespace {

std::vector<std::string> Rows(HWND control, UINT count, UINT length, UINT text) {
    std::vector<std::string> rows;
    const auto rowCount = static_cast<WPARAM>(SendMessageW(control, count, 0, 0));
    for (WPARAM row = 0; row < rowCount; ++row) {
        // The extra character is room for the terminator the control writes; the resize to the
        // returned length drops it. "Red" needs a buffer of 4 and ends as 3.
        std::wstring wide(static_cast<std::size_t>(SendMessageW(control, length, row, 0)) + 1,
                          L'\0');
        wide.resize(static_cast<std::size_t>(
            SendMessageW(control, text, row, reinterpret_cast<LPARAM>(wide.data()))));
        rows.push_back(win32::BytesFromWide(wide));
    }
    return rows;
}

} // namespace

std::vector<std::string> ListRows(HWND listBox) {
    return Rows(listBox, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

std::vector<std::string> SelectorRows(HWND comboBox) {
    return Rows(comboBox, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

MenuItemText MenuItemTextOf(HMENU menu, UINT item, UINT flags) {
    wchar_t text[256] = {};
    GetMenuStringW(menu, item, text, static_cast<int>(std::size(text)), flags);
    const std::string shown = win32::BytesFromWide(text);
    // "Save\tCtrl+S" splits into "Save" and "Ctrl+S"; without a tab the shortcut is empty.
    const std::size_t tab = shown.find('\t');
    if (tab == std::string::npos) {
        return {shown, {}};
    }
    return {shown.substr(0, tab), shown.substr(tab + 1)};
}

} // namespace sortiecraft::win32_test
