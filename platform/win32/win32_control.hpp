#pragma once

#include "platform/window.hpp"

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace sortiecraft::win32 {

// A control of a window: its handle, and what a notification it sends its dialog means to the
// window logic. Only what the user does reaches the listener; the Win32 controls raise no
// notification for the messages the program sends them, which keeps that rule, except that an
// edit tells of every change of its text: the program's own are told apart by
// isChangedByProgram.
class Win32Control {
  public:
    Win32Control(HWND handle, int id) : handle_(handle), id_(id) {}
    virtual ~Win32Control() = default;
    Win32Control(const Win32Control&) = delete;
    Win32Control& operator=(const Win32Control&) = delete;

    HWND handle() const { return handle_; }
    int id() const { return id_; }

    // A WM_COMMAND notification code from the control. The listener may be null.
    virtual void onCommand(int /*code*/, platform::WindowListener* /*listener*/) {}
    // A key pressed without modifiers while the control has the focus, before the dialog manager
    // sees it. Returns whether the control took the key, which then goes no further. The
    // listener may be null.
    virtual bool onKey(WPARAM /*key*/, platform::WindowListener* /*listener*/) { return false; }
    // Makes a change held by holdToNextTurn, if it is still to be made.
    virtual void finishHeldChange() {}
    // A button of the window was clicked: an auto radio button unchecks the others of its group
    // without a word to them.
    virtual void onButtonClickedInWindow() {}

  protected:
    // Runs a change the program makes to the control; the notifications it raises arrive while
    // isChangedByProgram holds.
    void changeByProgram(const std::function<void()>& change);
    bool isChangedByProgram() const { return changedByProgram_; }
    // The window logic often undoes a change within the same event, as when it puts in a
    // selector's rows as they were and selects the row it showed. A change the control holds
    // instead of making is made by finishHeldChange at the next turn of the event loop, before
    // anything is drawn or any input is handled; until then the control tells the program what
    // the change would make it tell.
    void holdToNextTurn() const;

  private:
    HWND handle_;
    int id_;
    bool changedByProgram_ = false;
};

// The text of a window or control, as the 8-bit text the interface carries. Setting the text it
// already has changes nothing.
std::string TextOf(HWND handle);
// The same text as the control holds it.
std::wstring WideTextOf(HWND handle);
void SetTextOf(HWND handle, std::string_view text);

} // namespace sortiecraft::win32
