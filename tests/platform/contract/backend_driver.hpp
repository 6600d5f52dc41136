#pragma once

#include "contract/announcement_printer.hpp"
#include "platform/announcement.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace sortiecraft::contract {

// The keys the window logic hears of, beyond typing and the arrows of a selector.
enum class Key { Enter, Escape, Delete };

// What the contract suite needs of a backend: its desktop, and a way to act as the user on the
// windows that desktop created. Each backend's test program supplies one.
class BackendDriver {
  public:
    virtual ~BackendDriver() = default;

    virtual platform::Desktop& desktop() = 0;

    // The user's actions on a window this desktop created. Each acts the way a person would,
    // so the backend raises whatever notification that action raises on it.
    // Types the characters, one keystroke each, at the end of the edit's text.
    virtual void type(platform::Window& window, int editId, std::string_view text) = 0;
    // Selects the whole text in the edit field of an editable selector and types over it, one
    // keystroke per character.
    virtual void typeComboText(platform::Window& window, int comboId, std::string_view text) = 0;
    // Opens a closed selector's list and leaves it open.
    virtual void openDropDown(platform::Window& window, int comboId) = 0;
    // Picks the row from the selector's list, opening it first when it is closed.
    virtual void pickRow(platform::Window& window, int comboId, int row) = 0;
    // Presses the down arrow key (delta 1) or the up arrow key (delta -1) once on the closed
    // selector.
    virtual void pressArrow(platform::Window& window, int comboId, int delta) = 0;
    virtual void click(platform::Window& window, int buttonId) = 0;
    virtual void selectListRow(platform::Window& window, int listId, int row) = 0;
    virtual void doubleClickRow(platform::Window& window, int listId, int row) = 0;
    virtual void switchTab(platform::Window& window, int tabsId, int tab) = 0;
    // The close box of a top-level window.
    virtual void requestClose(platform::Window& window) = 0;
    // Gives the control the focus and presses the key there, with no modifier held.
    virtual void pressKey(platform::Window& window, int controlId, Key key) = 0;

    // The mouse on a canvas as a person uses it: a press or release of the primary button, a
    // move (with the button held after a press), a double-click (all the toolkit's messages of
    // one), the wheel turned by notches.
    virtual void canvasMouse(platform::Window& window, int canvasId,
                             const platform::CanvasMouse& mouse) = 0;
    // Gives the canvas the focus and presses the key there.
    virtual void canvasKey(platform::Window& window, int canvasId, platform::CanvasKey key) = 0;
    // The colour shown at a point of the canvas once the windows are drawn; none from a backend
    // that has no pixels.
    virtual std::optional<platform::Colour> canvasPixel(platform::Window& window, int canvasId,
                                                        platform::CanvasPoint at) = 0;

    // Whether the control takes input, as the user sees it.
    virtual bool isEnabled(platform::Window& window, int controlId) = 0;

    // What a screen reader says on reaching the window, or one of its controls.
    virtual platform::Announcement announcedWindow(platform::Window& window) = 0;
    virtual platform::Announcement announcedControl(platform::Window& window, int controlId) = 0;

    // Lets the event loop run until the shown windows have been drawn and what that drawing
    // queued has run.
    virtual void drawWindows() = 0;
    // Lets the event loop run, and time pass, until done() holds. Were it never to hold, a bound
    // far beyond any wait the suite means ends the wait, so that a fault fails a test instead of
    // hanging it.
    virtual void runUntil(const std::function<bool()>& done) = 0;
};

} // namespace sortiecraft::contract
