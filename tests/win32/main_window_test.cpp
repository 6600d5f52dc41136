#include "contract/main_window_recorder.hpp"
#include "platform/win32/key_sequence.hpp"
#include "platform/win32/win32_desktop.hpp"
#include "platform/win32/win32_window.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"
#include "shown_text.hpp"
#include "win32_user.hpp"

#include <windows.h>

#include <shlobj.h>

#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace sortiecraft::win32_test {
namespace {

using resources::MainWindow;

// What the system posts to a window that takes dropped files: the names, one after another, in
// memory the receiver frees.
void DropFiles(HWND window, std::initializer_list<std::wstring_view> paths) {
    std::wstring names;
    for (const std::wstring_view path : paths) {
        names += path;
        names += L'\0';
    }
    names += L'\0';
    const std::size_t size = names.size() * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + size);
    auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
    drop->pFiles = sizeof(DROPFILES);
    drop->fWide = TRUE;
    std::memcpy(drop + 1, names.data(), size);
    GlobalUnlock(memory);
    PostMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

int ScreenPixels(int pixels) {
    HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return MulDiv(pixels, dotsPerInch, 96);
}

class MainWindowTest : public testing::Test {
  protected:
    MainWindowTest()
        : desktop_(L"Software\\Sortiecraft\\MainWindowTests"),
          window_(desktop_.createMainWindow(MainWindow())), frame_(Of(*window_).handle()) {
        window_->setListener(&heard_);
        window_->show();
    }

    win32::Win32Desktop desktop_;
    std::unique_ptr<platform::Window> window_;
    HWND frame_;
    contract::MainWindowRecorder heard_;
};

// The spec's pixels are those of a screen at 96 dots per inch. The frame has no sizing border
// and no maximize box, so the user cannot change its size.
TEST_F(MainWindowTest, HasTheTitleTheIconAndTheFixedOuterSizeOfItsSpec) {
    EXPECT_EQ(win32::TextOf(frame_), MainWindow().title);
    RECT outer{};
    GetWindowRect(frame_, &outer);
    EXPECT_EQ(outer.right - outer.left, ScreenPixels(MainWindow().width));
    EXPECT_EQ(outer.bottom - outer.top, ScreenPixels(MainWindow().height));
    const LONG_PTR style = GetWindowLongPtrW(frame_, GWL_STYLE);
    EXPECT_EQ(style & WS_THICKFRAME, 0);
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0);
    EXPECT_NE(style & WS_MINIMIZEBOX, 0);
    EXPECT_NE(SendMessageW(frame_, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(frame_, WM_GETICON, ICON_SMALL, 0), 0);
}

// Each item is clicked as the menu would send it, and each of its shortcut's keys pressed as the
// accelerator table turns it into the same command: a greyed item's keys still arrive, and the
// window keeps them from the listener.
TEST_F(MainWindowTest, EachMenuItemIsShownInItsMenuAndOnlyAnEnabledOneRaisesItsCommand) {
    HMENU bar = GetMenu(frame_);
    ASSERT_EQ(static_cast<std::size_t>(GetMenuItemCount(bar)), MainWindow().menus.size());
    for (std::size_t menu = 0; menu < MainWindow().menus.size(); ++menu) {
        const resources::Menu& spec = MainWindow().menus[menu];
        const auto position = static_cast<UINT>(menu);
        EXPECT_EQ(MenuItemTextOf(bar, position, MF_BYPOSITION).label, spec.title);
        HMENU shown = GetSubMenu(bar, static_cast<int>(menu));
        ASSERT_EQ(static_cast<std::size_t>(GetMenuItemCount(shown)), spec.items.size());
        for (std::size_t index = 0; index < spec.items.size(); ++index) {
            const resources::MenuItem& item = spec.items[index];
            SCOPED_TRACE(testing::Message() << spec.title << " / " << item.text);
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE;
            GetMenuItemInfoW(shown, static_cast<UINT>(index), TRUE, &info);
            if (item.id == resources::NO_ID) {
                EXPECT_NE(info.fType & MFT_SEPARATOR, 0U);
                continue;
            }
            EXPECT_EQ(info.wID, static_cast<UINT>(item.id));
            const MenuItemText text =
                MenuItemTextOf(shown, static_cast<UINT>(index), MF_BYPOSITION);
            EXPECT_EQ(text.label, item.text);
            // Of alternative keys, the menu shows the first.
            EXPECT_EQ(text.shortcut, item.shortcut.substr(0, item.shortcut.find(';')));
            EXPECT_EQ((info.fState & MFS_GRAYED) != 0, !item.enabled);

            const std::vector<int> raised =
                item.enabled ? std::vector{item.id} : std::vector<int>{};
            heard_.commands.clear();
            ChooseMenuItem(desktop_, frame_, item.id);
            EXPECT_EQ(heard_.commands, raised);
            for (const ACCEL& key : win32::AcceleratorsOf(item.shortcut, item.id)) {
                SCOPED_TRACE(testing::Message() << "key " << key.key << " with " << int{key.fVirt});
                heard_.commands.clear();
                PressKey(desktop_, frame_, key.key, key.fVirt);
                EXPECT_EQ(heard_.commands, raised);
            }
        }
    }
}

// The title and a menu item name a mission's file, so they take UTF-8 and show any script.
TEST_F(MainWindowTest, TheTitleAndAMenuItemShowAFileNameInAnyScript) {
    window_->setTitle("Misi\xC3\xB3n \xCE\x94.tie - Sortiecraft");
    EXPECT_EQ(win32::WideTextOf(frame_), L"Misi\u00F3n \u0394.tie - Sortiecraft");
    window_->setMenuItem(resources::ID_RECENT_FILE_FIRST, "1 C:\\Misi\xC3\xB3n \xCE\x94.tie", true,
                         true);
    wchar_t shown[64] = {};
    GetMenuStringW(GetMenu(frame_), static_cast<UINT>(resources::ID_RECENT_FILE_FIRST), shown, 64,
                   MF_BYCOMMAND);
    EXPECT_STREQ(shown, L"1 C:\\Misi\u00F3n \u0394.tie");
}

// With every recent mission hidden, the File menu keeps one separator where two stood together.
TEST_F(MainWindowTest, HiddenItemsLeaveNoTwoSeparatorsTogether) {
    for (int item = 0; item < resources::RECENT_FILE_COUNT; ++item) {
        window_->setMenuItem(resources::ID_RECENT_FILE_FIRST + item, "", false, false);
    }
    HMENU file = GetSubMenu(GetMenu(frame_), 0);
    std::vector<UINT> ids;
    for (int index = 0; index < GetMenuItemCount(file); ++index) {
        ids.push_back(GetMenuItemID(file, index));
    }
    // A separator has the id 0.
    EXPECT_EQ(ids, (std::vector<UINT>{resources::ID_NEW_MISSION, resources::ID_OPEN_MISSION,
                                      resources::ID_SAVE_MISSION, resources::ID_SAVE_MISSION_AS, 0,
                                      resources::ID_QUIT}));
}

// Names outside ASCII reach the listener in UTF-8, each file of a drop in turn.
TEST_F(MainWindowTest, AFileDroppedOnTheWindowIsToldToTheListener) {
    EXPECT_NE(GetWindowLongPtrW(frame_, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0)
        << "the system drops files only on a window that takes them";
    DropFiles(frame_, {L"C:\\missions\\convoy one.tie", L"C:\\missions\\\u00e9t\u00e9.tie"});
    desktop_.processWaitingMessages();
    EXPECT_EQ(heard_.dropped, (std::vector<std::string>{"C:\\missions\\convoy one.tie",
                                                        "C:\\missions\\\xc3\xa9t\xc3\xa9.tie"}));
}

TEST_F(MainWindowTest, TheCloseBoxOnlyAsksTheListener) {
    RequestClose(frame_);
    EXPECT_EQ(heard_.closeRequests, 1);
    EXPECT_NE(IsWindowVisible(frame_), FALSE);
}

} // namespace
} // namespace sortiecraft::win32_test
