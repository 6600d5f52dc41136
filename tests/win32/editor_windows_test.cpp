#include "common/wide_text.hpp"
#include "editor_session.hpp"
#include "found_windows.hpp"
#include "resources/ids.hpp"
#include "win32_user.hpp"

#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

// How the editor's windows look as they start: the main window active, every label whole in its
// own font, the description edit with its scroll bar.
namespace sortiecraft::win32_test {
namespace {

using namespace resources;

class EditorWindowsTest : public EditorSession {
  protected:
    EditorWindowsTest() { LetTheWindowsDraw(); }
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// Every window of this thread, top-level or inside one.
std::vector<HWND> AllWindows() {
    std::vector<HWND> topLevel;
    EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&topLevel));
    std::vector<HWND> all = topLevel;
    for (HWND window : topLevel) {
        EnumChildWindows(window, CollectWindow, reinterpret_cast<LPARAM>(&all));
    }
    return all;
}

bool IsStatic(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return std::wstring_view(name) == L"Static";
}

std::wstring WideText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The room the text of a static takes, wrapped at the static's width as the static wraps it.
SIZE TextRoom(HWND label, const std::wstring& text, int width) {
    HDC context = GetDC(label);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = SelectObject(context, font);
    RECT room{0, 0, width, 0};
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &room,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(context, previous);
    ReleaseDC(label, context);
    return {room.right - room.left, room.bottom - room.top};
}

TEST_F(EditorWindowsTest, TheMainWindowStartsActiveWithTheKeyboard) {
    EXPECT_EQ(GetForegroundWindow(), main_.handle());
    EXPECT_EQ(GetActiveWindow(), main_.handle());
    EXPECT_TRUE(IsChild(main_.handle(), GetFocus()));
}

// A label that does not fit wraps its last word onto a line below its rectangle, where it is
// cut off: in each window, hidden or not, every text fits the static that holds it.
TEST_F(EditorWindowsTest, EveryLabelFitsItsRectangleInItsFont) {
    int measured = 0;
    for (HWND window : AllWindows()) {
        if (!IsStatic(window)) {
            continue;
        }
        const std::wstring text = WideText(window);
        if (text.empty()) {
            continue;
        }
        RECT client{};
        GetClientRect(window, &client);
        const SIZE room = TextRoom(window, text, client.right);
        SCOPED_TRACE(Utf8FromWide(text));
        EXPECT_LE(room.cx, client.right);
        EXPECT_LE(room.cy, client.bottom);
        ++measured;
    }
    EXPECT_GT(measured, 40) << "the labels of every window";
}

TEST_F(EditorWindowsTest, TheDescriptionScrollsUpAndDown) {
    win32::Win32Window& page = ChildWindow(ChildWindow(main_, MAIN_DIALOG), DESCRIPTION_PAGE);
    const LONG_PTR style = GetWindowLongPtrW(page.controlHandle(IDC_DESCRIPTION_TEXT), GWL_STYLE);
    EXPECT_NE(style & WS_VSCROLL, 0);
    EXPECT_NE(style & ES_AUTOVSCROLL, 0);
}

} // namespace
} // namespace sortiecraft::win32_test
