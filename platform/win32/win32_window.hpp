#pragma once

#include "platform/win32/menu_bar.hpp"
#include "platform/win32/win32_control.hpp"
#include "platform/window.hpp"
#include "resources/window_template.hpp"

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace sortiecraft::win32 {

// Posted to a window once it has been drawn, to run the tasks that waited for that.
inline constexpr UINT WM_RUN_DRAWN_TASKS = WM_APP + 1;
// Posted to a window to make the changes that it, or its controls, held to the next turn of the
// event loop (Win32Control::holdToNextTurn).
inline constexpr UINT WM_FINISH_HELD_CHANGES = WM_APP + 2;
// The id of a window's one timer (Window::startTimer), as WM_TIMER names it.
inline constexpr UINT_PTR WINDOW_TIMER_ID = 1;

// A window of the platform interface on a Win32 window: a dialog made from a template, or the
// main window. The window procedures hand it the messages that concern the window logic.
class Win32Window final : public platform::Window {
  public:
    Win32Window() = default;
    ~Win32Window() override;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Takes the window's handle once it exists, and makes the controls of its template.
    void attach(HWND handle, const resources::WindowTemplate* layout);
    HWND handle() const { return handle_; }
    // The id of the template the window was made from; NO_ID for the main window.
    int templateId() const { return templateId_; }
    // The handle of a control; throws std::logic_error for an id the window does not have.
    HWND controlHandle(int id) const { return control(id).handle(); }
    // The main window's menus; null for other windows.
    void setMenuBar(std::unique_ptr<MenuBar> menuBar);
    MenuBar* menuBar() const { return menuBar_.get(); }
    // A top-level window opens centred over this window the first time it is shown.
    void centreOverOnFirstShow(HWND owner) { centreOver_ = owner; }

    platform::ComboBox& comboBox(int id) override;
    platform::ListBox& listBox(int id) override;
    platform::Edit& edit(int id) override;
    platform::Button& button(int id) override;
    platform::StaticText& staticText(int id) override;
    platform::TabControl& tabControl(int id) override;
    platform::Canvas& canvas(int id) override;

    void show() override;
    void hide() override;
    bool isVisible() const override;
    void setFocus(int controlId) override;
    void setEnabled(int controlId, bool enabled) override;
    int focusedControl() const override;
    void setTitle(std::string_view title) override;
    void setMenuItem(int commandId, std::string_view text, bool enabled, bool visible) override;
    void setListener(platform::WindowListener* listener) override { listener_ = listener; }
    void runWhenDrawn(std::function<void()> task) override;
    void startTimer(int milliseconds) override;
    void stopTimer() override;

    // What the window procedures pass on.
    void controlCommand(int controlId, int code);
    // A key for a control of this window; whether the control took it (Win32Control::onKey).
    bool controlKey(int controlId, WPARAM key);
    void tabChanged(int controlId);
    void menuCommand(int commandId);
    void closeRequested();
    void fileDropped(const std::string& path);
    void drawn();
    void runDrawnTasks();
    // WM_TIMER of the window's timer.
    void timerRan();
    // Posts WM_FINISH_HELD_CHANGES, once for all the changes held in one turn: under Wine every
    // posted message is a trip to its server.
    void finishHeldChangesAtNextTurn();
    void finishHeldChanges();
    // The handle is gone (WM_NCDESTROY).
    void detach();

    // The window behind a handle this backend made, or null.
    static Win32Window* Of(HWND handle);

  private:
    Win32Control& control(int id) const;
    void placeOnFirstShow();

    HWND handle_ = nullptr;
    int templateId_ = resources::NO_ID;
    platform::WindowListener* listener_ = nullptr;
    std::map<int, std::unique_ptr<Win32Control>> controls_;
    std::unique_ptr<MenuBar> menuBar_;
    std::vector<std::function<void()>> waiting_;
    bool drawn_ = false;
    HWND centreOver_ = nullptr;
    bool placed_ = false;
    // A child window hidden by the program and not yet by the system (hide).
    bool hiding_ = false;
    bool finishPosted_ = false;
    // KillTimer leaves a WM_TIMER already in the queue there; a stopped timer ignores it.
    bool timerRunning_ = false;
    // The control the program last gave the focus, which a hidden window gives it when shown.
    int namedFocus_ = -1;
};

} // namespace sortiecraft::win32
