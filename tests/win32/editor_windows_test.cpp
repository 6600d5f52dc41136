#include "common/wide_text.hpp"
#include "editor_session.hpp"
#include "found_windows.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"
#include "win32_user.hpp"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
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

// The room the text of a static takes, wrapped at the static's width as the static wraps it, and
// with its mnemonic's ampersand taking none unless the static shows ampersands as they are.
SIZE TextRoom(HWND label, const std::wstring& text, int width) {
    HDC context = GetDC(label);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    const HGDIOBJ previous = SelectObject(context, font);
    RECT room{0, 0, width, 0};
    const bool literal = (GetWindowLongPtrW(label, GWL_STYLE) & SS_NOPREFIX) != 0;
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &room,
              DT_CALCRECT | DT_WORDBREAK | (literal ? DT_NOPREFIX : 0u));
    SelectObject(context, previous);
    ReleaseDC(label, context);
    return {room.right - room.left, room.bottom - room.top};
}

// Whether the control draws anything in the highlight colour, as it draws itself on the screen.
bool DrawsHighlight(HWND control) {
    const PrintedClient printed = PrintClient(control, PRF_CLIENT | PRF_ERASEBKGND);
    return std::ranges::find(printed.pixels, GetSysColor(COLOR_HIGHLIGHT)) != printed.pixels.end();
}

// Moves the keyboard focus as Tab does, through the dialog manager of the control's window.
void FocusAsTabDoes(HWND control) {
    SendMessageW(GetAncestor(control, GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control),
                 TRUE);
    LetTheWindowsDraw();
}

// Focus given to a window not shown yet would activate it while another window is the foreground
// window, and it would keep an inactive title bar once shown: the focus waits for the window.
TEST(Win32WindowFocus, AControlNamedBeforeItsWindowIsShownTakesTheFocusWhenItIs) {
    win32::Win32Desktop desktop(L"Software\\Sortiecraft\\FocusTests");
    const auto editor =
        desktop.createWindow(WindowTemplateById(RADIO_MESSAGE_EDITOR), nullptr, NO_ID);
    HWND window = Of(*editor).handle();
    HWND delay = ControlOf(*editor, IDC_MESSAGE_DELAY);
    editor->setFocus(IDC_MESSAGE_DELAY);
    EXPECT_NE(GetActiveWindow(), window) << "activated while hidden";
    EXPECT_EQ(editor->focusedControl(), IDC_MESSAGE_DELAY);
    editor->show();
    EXPECT_EQ(GetActiveWindow(), window);
    EXPECT_EQ(GetFocus(), delay);
}

TEST_F(EditorWindowsTest, TheMainWindowStartsActiveWithTheKeyboard) {
    EXPECT_EQ(GetForegroundWindow(), main_.handle());
    EXPECT_EQ(GetActiveWindow(), main_.handle());
    EXPECT_TRUE(IsChild(main_.handle(), GetFocus()));
}

int CALLBACK NoteFamily(const LOGFONTW* /*font*/, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
                        LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool HasFontFamily(std::wstring_view face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    face.copy(wanted.lfFaceName, std::size(wanted.lfFaceName) - 1);
    bool found = false;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

// A label that does not fit wraps its last word onto a line below its rectangle, where it is
// cut off: in each window, hidden or not, every text fits the static that holds it.
TEST_F(EditorWindowsTest, EveryLabelFitsItsRectangleInItsFont) {
    // Sizes hold for the font the templates name. A Wine without its own fonts (fonts-wine)
    // draws in whatever font the system has, of other sizes.
    if (!HasFontFamily(L"MS Sans Serif")) {
        GTEST_SKIP() << "the system lacks the templates' font";
    }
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

bool IsTabStrip(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return std::wstring_view(name) == WC_TABCONTROLW;
}

// A strip too narrow for its tabs hides the last behind scroll arrows.
TEST_F(EditorWindowsTest, EveryTabStripShowsAllItsTabs) {
    if (!HasFontFamily(L"MS Sans Serif")) {
        GTEST_SKIP() << "the system lacks the templates' font";
    }
    int strips = 0;
    for (HWND window : AllWindows()) {
        const int tabs = IsTabStrip(window) ? TabCtrl_GetItemCount(window) : 0;
        if (tabs == 0) {
            continue;
        }
        RECT client{};
        GetClientRect(window, &client);
        RECT last{};
        ASSERT_NE(TabCtrl_GetItemRect(window, tabs - 1, &last), FALSE);
        EXPECT_LE(last.right, client.right) << GetDlgCtrlID(window);
        ++strips;
    }
    EXPECT_EQ(strips, 2) << "the main window's and the Flight Group Editor's";
}

TEST_F(EditorWindowsTest, TheDescriptionScrollsUpAndDown) {
    win32::Win32Window& page = ChildWindow(ChildWindow(main_, MAIN_DIALOG), DESCRIPTION_PAGE);
    const LONG_PTR style = GetWindowLongPtrW(page.controlHandle(IDC_DESCRIPTION_TEXT), GWL_STYLE);
    EXPECT_NE(style & WS_VSCROLL, 0);
    EXPECT_NE(style & ES_AUTOVSCROLL, 0);
}

TEST_F(EditorWindowsTest, ASelectorShowsItsChoiceHighlightedOnlyWhileItHasTheFocus) {
    win32::Win32Window& pages = ChildWindow(main_, MAIN_DIALOG);
    win32::Win32Window& messages = ChildWindow(pages, RADIO_MESSAGES_PAGE);
    ClickTab(pages.controlHandle(IDC_MAIN_TABS), 1);
    Click(messages.controlHandle(IDC_ADD_RADIO_MESSAGE));
    ClickRow(messages.controlHandle(IDC_RADIO_MESSAGE_LIST), 0);
    Click(messages.controlHandle(IDC_EDIT_RADIO_MESSAGE));
    win32::Win32Window& editor = TopLevelOnceDrawn(RADIO_MESSAGE_EDITOR);
    HWND trigger = editor.controlHandle(IDC_MESSAGE_TRIGGER);
    HWND delay = editor.controlHandle(IDC_MESSAGE_DELAY);

    FocusAsTabDoes(trigger);
    EXPECT_TRUE(DrawsHighlight(trigger)) << "with the focus";
    FocusAsTabDoes(delay);
    EXPECT_FALSE(DrawsHighlight(trigger)) << "once the focus went on";
}

// The field of an editable selector is drawn by an edit inside it.
TEST_F(EditorWindowsTest, AnEditableSelectorShowsItsTextHighlightedOnlyWhileItHasTheFocus) {
    win32::Win32Window& pages = ChildWindow(main_, MAIN_DIALOG);
    win32::Win32Window& groups = ChildWindow(pages, FLIGHT_GROUPS_PAGE);
    Click(groups.controlHandle(IDC_ADD_FLIGHT_GROUP));
    ClickRow(groups.controlHandle(IDC_FLIGHT_GROUP_LIST), 0);
    Click(groups.controlHandle(IDC_EDIT_FLIGHT_GROUP));
    win32::Win32Window& editor = TopLevelOnceDrawn(FLIGHT_GROUP_EDITOR);
    ClickTab(editor.controlHandle(IDC_EDITOR_TABS), 1);
    win32::Win32Window& arrival = ChildWindow(editor, ARRIVAL_CONDITIONS_PAGE);
    HWND selector = arrival.controlHandle(IDC_USE_BOTH_STARTS);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    ASSERT_NE(GetComboBoxInfo(selector, &parts), FALSE);

    FocusAsTabDoes(selector);
    EXPECT_TRUE(DrawsHighlight(parts.hwndItem)) << "with the focus";
    FocusAsTabDoes(arrival.controlHandle(IDC_CONDITION_SLOT));
    EXPECT_FALSE(DrawsHighlight(parts.hwndItem)) << "once the focus went on";
}

} // namespace
} // namespace sortiecraft::win32_test
