#pragma once

#include "platform/canvas.hpp"
#include "platform/win32/win32_desktop.hpp"
#include "platform/win32/win32_window.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace sortiecraft::win32_test {

// Acts as the user on the real controls of a Win32 window: each action sends the control the
// messages a person's keystrokes and clicks would, so the control raises what it raises for them.
win32::Win32Window& Of(platform::Window& window);
HWND ControlOf(platform::Window& window, int controlId);

// Types each character at the end of an edit's text, one WM_CHAR each.
void TypeAtEnd(HWND edit, std::string_view text);
// Selects the whole text of an edit and types over it.
void TypeOver(HWND edit, std::string_view text);
// Selects the whole of a combo box's edit field and types over it.
void TypeComboText(HWND comboBox, std::string_view text);
// F4 on a closed selector opens its list.
void OpenDropDown(HWND comboBox);
// Clicks the row in a selector's open list, opening it first when it is closed.
void PickRow(HWND comboBox, int row);
void PressArrow(HWND comboBox, int delta);
void Click(HWND button);
void ClickRow(HWND listBox, int row);
void DoubleClickRow(HWND listBox, int row);
void ClickTab(HWND tabs, int tab);
// Gives the control the focus in its window, made the active one, and presses the key there
// with the modifiers held (FCONTROL, FSHIFT): the key's messages are posted to the control and
// handled by the program's own loop, which runs the accelerator keys first.
void PressKey(win32::Win32Desktop& desktop, HWND control, WORD key, BYTE modifiers);
// Alt and the menu's mnemonic with the focus on the control, then the item's mnemonic once the
// menu has opened, each as the character the key makes; the menus' own keyboard loop runs until
// the item is chosen, and the program's loop handles the command it sends. Menus still open after
// a few seconds are closed, so that a menu that never opens fails the test instead of hanging it.
void ChooseByMnemonics(win32::Win32Desktop& desktop, HWND control, wchar_t menu, wchar_t item);
// The same with F10, which selects the first menu, and the down arrow, which opens it.
void ChooseInFirstMenuAfterF10(win32::Win32Desktop& desktop, HWND control, wchar_t item);
// Gives the control the focus in its window, made the active one, and presses Alt with the
// letter there: the character message that brings is posted to the control and handled by the
// program's own loop, where the dialog manager looks for the control the letter marks.
void PressMnemonic(win32::Win32Desktop& desktop, HWND control, char letter);
// What a click on the item of a window's menus sends: the item's command, posted to the window
// once the menu has closed, and handled by the program's own loop.
void ChooseMenuItem(win32::Win32Desktop& desktop, HWND window, int commandId);
// What a person's mouse sends a canvas: a press, release or double-click of the left button
// (a double-click being a click, then the second press as a double-click and its release), a
// move with the button held when held is true, or the wheel turned at the point. The points are
// in the canvas's pixels.
void CanvasMouse(HWND canvas, const platform::CanvasMouse& mouse, bool held);
// What a control draws of its client area when asked to print it (WM_PRINTCLIENT with the
// flags), into a bitmap of its size: one colour a pixel, row after row from the top.
struct PrintedClient {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;

    COLORREF at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};
PrintedClient PrintClient(HWND control, LPARAM flags);
// The colour the canvas shows at the point, read from what it draws when asked to print its
// client area; none outside it.
std::optional<platform::Colour> CanvasPixel(HWND canvas, platform::CanvasPoint at);
// The close box of the window the control or window belongs to.
void RequestClose(HWND window);
// Handles every message waiting, the drawing of shown windows included.
void LetTheWindowsDraw();
// Handles messages as they come, waiting for more, until done() holds; half a minute at most,
// so that a fault fails a test instead of hanging it.
void RunMessagesUntil(const std::function<bool()>& done);

} // namespace sortiecraft::win32_test
