/*
 * Drives real Win32 controls with the messages that keyboard and mouse input would bring, and
 * reads back what they paint. Simple clicks and typing are sent straight to the control and are
 * finished when the call returns. Keys that accelerators, dialog handling or menus must see are
 * posted instead, after the control gets the focus, and then the desktop's own loop is run to
 * handle them. The drawing and waiting helpers use a plain dispatch loop, which bypasses that
 * desktop loop. Menu choices share one pending key between the caller and a thread hook, so they
 * cannot overlap.
 */
#include "win32_user.hpp"

#include "platform/win32/wide_1252.hpp"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace sortiecraft::win32_test {
namespace {

// The context code of a character typed with Alt held.
constexpr LPARAM ALT_HELD = 0x20000001;

void DispatchWaitingMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

LPARAM PointOf(const RECT& rect) {
    return MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// A row out of sight is scrolled into view first, as a person does before clicking it.
LPARAM RowCentre(HWND listBox, int row) {
    RECT client{};
    GetClientRect(listBox, &client);
    RECT item{};
    const auto index = static_cast<WPARAM>(row);
    SendMessageW(listBox, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    // A row cut off at either edge counts as out of sight. Scrolling moves the row, so its
    // rectangle is read again; the old one would put the click on another row or outside the list.
    if (item.top < client.top || item.bottom > client.bottom) {
        SendMessageW(listBox, LB_SETTOPINDEX, index, 0);
        SendMessageW(listBox, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    }
    return PointOf(item);
}

// The button flag tells which buttons are down after the event, so it is set for the press and
// zero for the release.
void ClickAt(HWND window, LPARAM point) {
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(window, WM_LBUTTONUP, 0, point);
}

COMBOBOXINFO PartsOf(HWND comboBox) {
    COMBOBOXINFO parts{};
    // GetComboBoxInfo fails unless the structure's size is filled in beforehand.
    parts.cbSize = sizeof parts;
    if (GetComboBoxInfo(comboBox, &parts) == FALSE) {
        throw std::logic_error("Not a combo box");
    }
    return parts;
}

// A line break is the Return key, whose character is a carriage return.
void TypeCharacters(HWND edit, std::string_view text) {
    for (const wchar_t character : win32::WideFrom1252(text)) {
        SendMessageW(edit, WM_CHAR, character == L'\n' ? L'\r' : character, 1);
    }
}

// The item's mnemonic, waiting for its menu to open. The menu is opened inside the handling of
// the key that reaches the menus, in a loop of its own that reads the keys from the queue: an
// item's key posted before the menu opened would reach the menu bar instead.
wchar_t waitingItemKey = 0;

LRESULT CALLBACK PostItemKeyWhenTheMenuOpens(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The hook runs before the window handles the message, so the key is already queued when the
    // menu starts reading. Clearing the pending key makes it post once; a submenu opening later
    // gets none.
    if (code == HC_ACTION && sent->message == WM_INITMENUPOPUP && waitingItemKey != 0) {
        PostMessageW(sent->hwnd, WM_CHAR, waitingItemKey, 1);
        waitingItemKey = 0;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The timer message is dispatched by whichever loop is running, the menu's own included, so this
// can end a menu that keeps processWaitingMessages from returning.
void CALLBACK CloseTheMenus(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/) {
    EndMenu();
}

// The pending key, the hook and the timer must all be in place before postKeys queues anything,
// because the whole menu session runs inside processWaitingMessages. The hook covers this thread
// alone, which owns the windows being driven.
template <class PostKeys>
void ChooseInMenu(win32::Win32Desktop& desktop, HWND control, wchar_t item, PostKeys postKeys) {
    HWND root = GetAncestor(control, GA_ROOT);
    SetForegroundWindow(root);
    SetActiveWindow(root);
    SetFocus(control);
    waitingItemKey = item;
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, PostItemKeyWhenTheMenuOpens, nullptr,
                                   GetCurrentThreadId());
    constexpr UINT GIVE_UP_AFTER_MS = 5000;
    // Without a window, SetTimer ignores the id passed in and returns a new one, which KillTimer
    // needs.
    const UINT_PTR timer = SetTimer(nullptr, 0, GIVE_UP_AFTER_MS, CloseTheMenus);
    postKeys();
    desktop.processWaitingMessages();
    KillTimer(nullptr, timer);
    UnhookWindowsHookEx(hook);
    // If no menu opened, the key is still pending; left set, it would go into the next menu chosen
    // from.
    waitingItemKey = 0;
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
    // Equal start and end select nothing and put the caret there: with 5 characters, 5 to 5 makes
    // typing append.
    SendMessageW(edit, EM_SETSEL, end, static_cast<LPARAM>(end));
    TypeCharacters(edit, text);
}

void TypeOver(HWND edit, std::string_view text) {
    // The range 0 to -1 selects everything, and the first character typed replaces it. Empty text
    // types nothing, so the old content stays, selected.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    TypeCharacters(edit, text);
}

void TypeComboText(HWND comboBox, std::string_view text) {
    TypeOver(PartsOf(comboBox).hwndItem, text);
}

void OpenDropDown(HWND comboBox) {
    SendMessageW(comboBox, WM_KEYDOWN, VK_F4, 1);
}

void PickRow(HWND comboBox, int row) {
    // F4 also closes an open list, so it is sent only when the list is closed.
    if (SendMessageW(comboBox, CB_GETDROPPEDSTATE, 0, 0) == FALSE) {
        OpenDropDown(comboBox);
    }
    HWND list = PartsOf(comboBox).hwndList;
    ClickAt(list, RowCentre(list, row));
}

// Only the sign of delta counts: one key press is sent whatever its size, and zero goes up.
void PressArrow(HWND comboBox, int delta) {
    SendMessageW(comboBox, WM_KEYDOWN, delta > 0 ? VK_DOWN : VK_UP, 1);
}

void Click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
}

void ClickRow(HWND listBox, int row) {
    ClickAt(listBox, RowCentre(listBox, row));
}

// The point is worked out once, so both clicks land on the same spot. The second press arrives as
// the double-click message in place of an ordinary button-down.
void DoubleClickRow(HWND listBox, int row) {
    const LPARAM point = RowCentre(listBox, row);
    ClickAt(listBox, point);
    SendMessageW(listBox, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    SendMessageW(listBox, WM_LBUTTONUP, 0, point);
}

void ClickTab(HWND tabs, int tab) {
    RECT item{};
    SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
    ClickAt(tabs, PointOf(item));
}

// The thread's keyboard state is what the accelerator table reads for the modifiers; posted key
// messages do not change it, so it holds them down for as long as the key is handled.
void PressKey(win32::Win32Desktop& desktop, HWND control, WORD key, BYTE modifiers) {
    HWND root = GetAncestor(control, GA_ROOT);
    SetForegroundWindow(root);
    SetActiveWindow(root);
    SetFocus(control);
    std::array<BYTE, 256> before{};
    GetKeyboardState(before.data());
    std::array<BYTE, 256> held = before;
    constexpr BYTE DOWN = 0x80;
    if ((modifiers & FCONTROL) != 0) {
        // Both the general and the left-hand key are marked, as a real press does, so code asking
        // for either sees it held.
        held[VK_CONTROL] = held[VK_LCONTROL] = DOWN;
    }
    if ((modifiers & FSHIFT) != 0) {
        held[VK_SHIFT] = held[VK_LSHIFT] = DOWN;
    }
    SetKeyboardState(held.data());
    PostMessageW(control, WM_KEYDOWN, key, 1);
    // Bits 30 and 31 say the key was down and is now being released; the low 1 is the repeat
    // count.
    PostMessageW(control, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
    desktop.processWaitingMessages();
    // Restored only after the loop has handled the posted key, or the accelerators would miss the
    // modifiers; left unrestored, later keys would seem to have them held.
    SetKeyboardState(before.data());
}

void ChooseByMnemonics(win32::Win32Desktop& desktop, HWND control, wchar_t menu, wchar_t item) {
    ChooseInMenu(desktop, control, item,
                 [control, menu] { PostMessageW(control, WM_SYSCHAR, menu, ALT_HELD); });
}

void ChooseInFirstMenuAfterF10(win32::Win32Desktop& desktop, HWND control, wchar_t item) {
    // All three keys are queued before the loop runs; the down arrow waits there until the menu
    // bar, made active by F10, reads it.
    ChooseInMenu(desktop, control, item, [control] {
        PostMessageW(control, WM_SYSKEYDOWN, VK_F10, 1);
        PostMessageW(control, WM_SYSKEYUP, VK_F10, static_cast<LPARAM>(0xC0000001));
        PostMessageW(control, WM_KEYDOWN, VK_DOWN, 1);
    });
}

void PressMnemonic(win32::Win32Desktop& desktop, HWND control, char letter) {
    HWND root = GetAncestor(control, GA_ROOT);
    SetForegroundWindow(root);
    SetActiveWindow(root);
    SetFocus(control);
    PostMessageW(control, WM_SYSCHAR, static_cast<WPARAM>(letter), ALT_HELD);
    desktop.processWaitingMessages();
}

void ChooseMenuItem(win32::Win32Desktop& desktop, HWND window, int commandId) {
    // A high word of zero and no control handle mark the command as coming from a menu.
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(commandId, 0), 0);
    desktop.processWaitingMessages();
}

void CanvasMouse(HWND canvas, const platform::CanvasMouse& mouse, bool held) {
    using Kind = platform::CanvasMouse::Kind;
    const LPARAM point = MAKELPARAM(mouse.at.x, mouse.at.y);
    switch (mouse.kind) {
    case Kind::Press:
        SendMessageW(canvas, WM_LBUTTONDOWN, MK_LBUTTON, point);
        break;
    case Kind::Move:
        SendMessageW(canvas, WM_MOUSEMOVE, held ? MK_LBUTTON : 0, point);
        break;
    case Kind::Release:
        SendMessageW(canvas, WM_LBUTTONUP, 0, point);
        break;
    case Kind::DoubleClick:
        ClickAt(canvas, point);
        SendMessageW(canvas, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
        SendMessageW(canvas, WM_LBUTTONUP, 0, point);
        break;
    case Kind::Wheel: {
        // The wheel's message gives the pointer on the screen.
        POINT onScreen{mouse.at.x, mouse.at.y};
        ClientToScreen(canvas, &onScreen);
        // The signed distance is carried in an unsigned high word: -1 step is -120, stored as
        // 0xFF88, which the receiver reads back as signed.
        const auto delta = static_cast<WORD>(static_cast<short>(mouse.wheelSteps * WHEEL_DELTA));
        SendMessageW(canvas, WM_MOUSEWHEEL, MAKEWPARAM(held ? MK_LBUTTON : 0, delta),
                     MAKELPARAM(onScreen.x, onScreen.y));
        break;
    }
    }
}

PrintedClient PrintClient(HWND control, LPARAM flags) {
    RECT client{};
    GetClientRect(control, &client);
    PrintedClient printed{static_cast<int>(client.right), static_cast<int>(client.bottom), {}};
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = printed.width;
    format.bmiHeader.biHeight = -printed.height; // the top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(nullptr);
    // The bitmap owns the memory that bits points to, so the pixels are copied out before it is
    // deleted.
    HBITMAP picture = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ original = SelectObject(memory, picture);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), flags);
    // GDI may batch drawing calls; they must be finished before the memory is read directly.
    GdiFlush();
    // Each pixel of the bitmap is 0x00RRGGBB; a COLORREF is 0x00BBGGRR.
    const auto* shown = static_cast<const DWORD*>(bits);
    // At 32 bits a pixel, rows have no padding, so width times height values lie in one unbroken
    // run.
    const auto count = static_cast<std::size_t>(printed.width) *
                       static_cast<std::size_t>(std::max(printed.height, 0));
    printed.pixels.reserve(count);
    for (std::size_t pixel = 0; pixel < count; ++pixel) {
        // For example 0x00112233 gives red 0x11, green 0x22 and blue 0x33, stored as 0x00332211.
        printed.pixels.push_back(
            RGB((shown[pixel] >> 16) & 0xFF, (shown[pixel] >> 8) & 0xFF, shown[pixel] & 0xFF));
    }
    // A bitmap cannot be deleted properly while selected into a device context, so the original
    // goes back first.
    SelectObject(memory, original);
    DeleteObject(picture);
    DeleteDC(memory);
    return printed;
}

std::optional<platform::Colour> CanvasPixel(HWND canvas, platform::CanvasPoint at) {
    // Printed before the bounds check because the size comes from the picture; x equal to the
    // width is already outside.
    const PrintedClient printed = PrintClient(canvas, PRF_CLIENT);
    if (at.x < 0 || at.y < 0 || at.x >= printed.width || at.y >= printed.height) {
        return std::nullopt;
    }
    const COLORREF shown = printed.at(at.x, at.y);
    return platform::Colour{GetRValue(shown), GetGValue(shown), GetBValue(shown)};
}

void RequestClose(HWND window) {
    SendMessageW(GetAncestor(window, GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void LetTheWindowsDraw() {
    // Each round empties the queue without blocking; later rounds catch messages that arrived in
    // the meantime.
    for (int round = 0; round < 3; ++round) {
        DispatchWaitingMessages();
    }
}

void RunMessagesUntil(const std::function<bool()>& done) {
    constexpr ULONGLONG BOUND_MILLISECONDS = 30 * 1000;
    constexpr DWORD LONGEST_SLEEP = 100;
    const ULONGLONG end = GetTickCount64() + BOUND_MILLISECONDS;
    // The condition is tested first, so one that already holds handles no messages. Reaching the
    // time limit returns normally, so the caller must check the outcome itself.
    while (!done() && GetTickCount64() < end) {
        // With no handles this wakes on new input or after 100 ms, so a condition that changes
        // without a message is still noticed.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, LONGEST_SLEEP, QS_ALLINPUT);
        DispatchWaitingMessages();
    }
}

} // namespace sortiecraft::win32_test
