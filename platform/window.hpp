#pragma once

#include "platform/canvas.hpp"
#include "platform/controls.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace sortiecraft::platform {

// What the window logic hears from a window. Only what the user does is reported; changes the
// program makes to controls raise nothing.
class WindowListener {
  public:
    virtual ~WindowListener() = default;
    // A button was clicked, or pressed from the keyboard: Space on the button with the focus,
    // and Enter too on a push button with the focus.
    virtual void onClicked(int /*controlId*/) {}
    // A selector's list is about to open; its old row is still selected.
    virtual void onDropDown(int /*controlId*/) {}
    // The user picked a row, by mouse from the open list or with an arrow key on the closed
    // selector, or picked a row of a list box.
    virtual void onSelectionChanged(int /*controlId*/) {}
    // The user opened the selected row of a list box: a double-click on it, or the Enter key
    // while the list has the focus and a row is selected.
    virtual void onDoubleClicked(int /*controlId*/) {}
    // The Delete key on a list box; what it deletes, if anything, is the listener's to decide.
    virtual void onDeletePressed(int /*controlId*/) {}
    // The user changed the text of an edit, or of an editable selector's edit field: typing,
    // pasting, cutting or deleting. It arrives after each such change, with the new text in the
    // control. Text the program puts in raises nothing.
    virtual void onEdited(int /*controlId*/) {}
    virtual void onTabChanged(int /*controlId*/) {}
    virtual void onMenuCommand(int /*commandId*/) {}
    // The close box or the system menu, or the Escape key in a top-level window made from a
    // template (the main window does not take Escape for a close). The window stays as it is
    // until the listener hides it.
    virtual void onCloseRequested() {}
    // The main window: the user dropped a file on it.
    virtual void onFileDropped(const std::string& /*path*/) {}
    // The window's timer ran one more interval (Window::startTimer).
    virtual void onTimer() {}
};

// A window or dialog built once from its template and afterwards only shown and hidden. Its
// controls are found by their numeric ids; asking for an id the template does not have, or for
// the wrong kind of control, is a programming error and throws std::logic_error.
class Window {
  public:
    virtual ~Window() = default;

    virtual ComboBox& comboBox(int id) = 0;
    virtual ListBox& listBox(int id) = 0;
    virtual Edit& edit(int id) = 0;
    virtual Button& button(int id) = 0;
    virtual StaticText& staticText(int id) = 0;
    virtual TabControl& tabControl(int id) = 0;
    virtual Canvas& canvas(int id) = 0;

    virtual void show() = 0;
    virtual void hide() = 0;
    virtual bool isVisible() const = 0;
    virtual void setFocus(int controlId) = 0;
    // A disabled control is greyed and takes no input; the template says how each starts.
    virtual void setEnabled(int controlId, bool enabled) = 0;
    // The id of the control with the keyboard focus in this window, or -1.
    virtual int focusedControl() const = 0;

    // The main window: its title, and the text and state of a menu item its menus have (an id
    // they lack throws std::logic_error). A hidden item takes no room in its menu, nor does a
    // separator that would follow another. Both texts are UTF-8, not the mission's 8-bit texts:
    // they name the mission's file, and a path may hold any character. A menu item's text
    // follows the menus' ampersand rule: "&" marks the next character as the item's mnemonic,
    // and "&&" shows one ampersand.
    virtual void setTitle(std::string_view title) = 0;
    virtual void setMenuItem(int commandId, std::string_view text, bool enabled, bool visible) = 0;

    // One listener per window; the window does not own it.
    virtual void setListener(WindowListener* listener) = 0;

    // Runs the task once, from the event loop, after the window has first been drawn on screen;
    // once it has been, at the next turn of the loop. Work that can wait for the first sight of
    // a window is put here so that it does not delay that sight. A window destroyed before then
    // drops its tasks unrun.
    virtual void runWhenDrawn(std::function<void()> task) = 0;

    // Starts the window's one repeating timer, or starts it again with this interval: onTimer
    // comes from the event loop each time the interval has passed, until the timer is stopped.
    // An interval of 0 or less stops it. Hiding the window stops it too, so that nothing plays
    // on behind the user's back; starting it again on the next show is the listener's business.
    // Hiding a window that this one lies in does not stop it. A destroyed window's timer goes
    // with it.
    virtual void startTimer(int milliseconds) = 0;
    virtual void stopTimer() = 0;
};

} // namespace sortiecraft::platform
