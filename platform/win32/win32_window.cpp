#include "platform/win32/win32_window.hpp"

#include "common/wide_text.hpp"
#include "platform/control_lookup.hpp"
#include "platform/win32/button_controls.hpp"
#include "platform/win32/canvas_control.hpp"
#include "platform/win32/row_controls.hpp"
#include "platform/win32/tab_control.hpp"
#include "platform/win32/window_procedures.hpp"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace sortiecraft::win32 {
namespace {

using resources::ControlKind;

// The window behind each handle this backend made. Every message to one of them looks it up, so
// it is kept here rather than in a window property, which Wine keeps in its server.
std::unordered_map<HWND, Win32Window*>& Windows() {
    static std::unordered_map<HWND, Win32Window*> windows;
    return windows;
}

std::unique_ptr<Win32Control> MakeControl(HWND handle, const resources::ControlTemplate& control) {
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return std::make_unique<ButtonControl>(handle, control.id);
    case ControlKind::GroupBox:
    case ControlKind::Label:
        return std::make_unique<StaticTextControl>(handle, control.id);
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
        return std::make_unique<EditControl>(handle, control.id);
    case ControlKind::DropDownList:
    case ControlKind::DropDownCombo:
        return std::make_unique<ComboBoxControl>(handle, control.id,
                                                 control.kind == ControlKind::DropDownCombo);
    case ControlKind::ListBox:
        return std::make_unique<ListBoxControl>(handle, control.id);
    case ControlKind::TabControl:
        return std::make_unique<TabControlControl>(handle, control.id);
    case ControlKind::Canvas:
        return std::make_unique<CanvasControl>(handle, control.id);
    }
    throw std::logic_error("Unknown control kind");
}

bool IsTopLevel(HWND handle) {
    return (GetWindowLongPtrW(handle, GWL_STYLE) & WS_CHILD) == 0;
}

} // namespace

Win32Window::~Win32Window() {
    if (handle_ == nullptr) {
        return;
    }
    // Nothing said while the window and its children are torn down may reach this object.
    Windows().erase(handle_);
    listener_ = nullptr;
    stopTimer();
    DestroyWindow(std::exchange(handle_, nullptr));
}

void Win32Window::attach(HWND handle, const resources::WindowTemplate* layout) {
    handle_ = handle;
    Windows()[handle] = this;
    if (layout == nullptr) {
        return;
    }
    templateId_ = layout->id;
    for (const resources::ControlTemplate& control : layout->controls) {
        if (control.id != resources::NO_ID) {
            controls_[control.id] = MakeControl(GetDlgItem(handle, control.id), control);
        }
    }
}

Win32Window* Win32Window::Of(HWND handle) {
    const auto found = Windows().find(handle);
    return found == Windows().end() ? nullptr : found->second;
}

void Win32Window::setMenuBar(std::unique_ptr<MenuBar> menuBar) {
    menuBar_ = std::move(menuBar);
    HMENU old = GetMenu(handle_);
    SetMenu(handle_, menuBar_->build());
    if (old != nullptr) {
        DestroyMenu(old);
    }
}

Win32Control& Win32Window::control(int id) const {
    return platform::ControlById(controls_, id);
}

platform::ComboBox& Win32Window::comboBox(int id) {
    return platform::ControlAs<platform::ComboBox>(controls_, id, "combo box");
}

platform::ListBox& Win32Window::listBox(int id) {
    return platform::ControlAs<platform::ListBox>(controls_, id, "list box");
}

platform::Edit& Win32Window::edit(int id) {
    return platform::ControlAs<platform::Edit>(controls_, id, "edit");
}

platform::Button& Win32Window::button(int id) {
    return platform::ControlAs<platform::Button>(controls_, id, "button");
}

platform::StaticText& Win32Window::staticText(int id) {
    return platform::ControlAs<platform::StaticText>(controls_, id, "static text");
}

platform::TabControl& Win32Window::tabControl(int id) {
    return platform::ControlAs<platform::TabControl>(controls_, id, "tab control");
}

platform::Canvas& Win32Window::canvas(int id) {
    return platform::ControlAs<platform::Canvas>(controls_, id, "canvas");
}

void Win32Window::placeOnFirstShow() {
    if (placed_ || !IsTopLevel(handle_)) {
        return;
    }
    placed_ = true;
    RECT own{};
    GetWindowRect(handle_, &own);
    RECT over{};
    if (centreOver_ == nullptr || !IsWindowVisible(centreOver_) ||
        GetWindowRect(centreOver_, &over) == FALSE) {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &over, 0);
    }
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    SetWindowPos(handle_, nullptr, over.left + (over.right - over.left - width) / 2,
                 over.top + (over.bottom - over.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::show() {
    placeOnFirstShow();
    // Showing or hiding costs Wine a trip to its server even when nothing changes.
    if (hiding_) {
        hiding_ = false;
    } else if (!isVisible()) {
        ShowWindow(handle_, SW_SHOW);
    }
    if (IsTopLevel(handle_) && GetForegroundWindow() != handle_) {
        SetForegroundWindow(handle_);
        SetActiveWindow(handle_);
    }
    if (namedFocus_ != -1 && focusedControl() != namedFocus_) {
        setFocus(namedFocus_);
    }
}

void Win32Window::hide() {
    stopTimer();
    if (!isVisible()) {
        return;
    }
    if (IsTopLevel(handle_)) {
        ShowWindow(handle_, SW_HIDE);
        return;
    }
    // A window that switches pages hides them all and shows one again: hiding a page and
    // showing it again repaints it whole, which under Wine costs more than all the rest of the
    // switch. So a child window is hidden at the next turn of the event loop, before anything is
    // drawn or any input is handled, and only if it has not been shown again by then.
    hiding_ = true;
    finishHeldChangesAtNextTurn();
}

bool Win32Window::isVisible() const {
    // The window's own flag: a page inside a hidden window still says it is shown.
    return !hiding_ && (GetWindowLongPtrW(handle_, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32Window::finishHeldChangesAtNextTurn() {
    if (!std::exchange(finishPosted_, true)) {
        PostMessageW(handle_, WM_FINISH_HELD_CHANGES, 0, 0);
    }
}

void Win32Window::finishHeldChanges() {
    finishPosted_ = false;
    if (std::exchange(hiding_, false)) {
        ShowWindow(handle_, SW_HIDE);
    }
    for (const auto& [id, control] : controls_) {
        control->finishHeldChange();
    }
}

void Win32Window::setFocus(int controlId) {
    namedFocus_ = controlId;
    HWND target = control(controlId).handle();
    HWND root = GetAncestor(handle_, GA_ROOT);
    if (!IsWindowVisible(root)) {
        FocusOnActivation(root, target);
    } else if (IsWindowVisible(handle_) && GetActiveWindow() == root) {
        // In a dialog the dialog manager also moves the default button along.
        SendMessageW(root, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
    } else {
        SetFocus(target);
    }
}

void Win32Window::setEnabled(int controlId, bool enabled) {
    EnableWindow(control(controlId).handle(), enabled ? TRUE : FALSE);
}

int Win32Window::focusedControl() const {
    // The focus may sit in a part of a control, such as the edit field of a combo box.
    for (HWND part = GetFocus(); part != nullptr && part != handle_; part = GetParent(part)) {
        if (GetParent(part) == handle_) {
            const int id = GetDlgCtrlID(part);
            return controls_.contains(id) ? id : -1;
        }
    }
    return namedFocus_;
}

void Win32Window::setTitle(std::string_view title) {
    if (const std::wstring wide = WideFromUtf8(title); WideTextOf(handle_) != wide) {
        SetWindowTextW(handle_, wide.c_str());
    }
}

void Win32Window::setMenuItem(int commandId, std::string_view text, bool enabled, bool visible) {
    if (!menuBar_) {
        throw std::logic_error("The window has no menus");
    }
    menuBar_->set(commandId, text, enabled, visible);
    HMENU old = GetMenu(handle_);
    SetMenu(handle_, menuBar_->build());
    DestroyMenu(old);
}

void Win32Window::runWhenDrawn(std::function<void()> task) {
    waiting_.push_back(std::move(task));
    if (drawn_) {
        PostMessageW(handle_, WM_RUN_DRAWN_TASKS, 0, 0);
    }
}

void Win32Window::startTimer(int milliseconds) {
    if (milliseconds <= 0) {
        stopTimer();
        return;
    }
    // Setting the timer of the same id again replaces it, with its new interval.
    timerRunning_ =
        SetTimer(handle_, WINDOW_TIMER_ID, static_cast<UINT>(milliseconds), nullptr) != 0;
}

void Win32Window::stopTimer() {
    if (std::exchange(timerRunning_, false)) {
        KillTimer(handle_, WINDOW_TIMER_ID);
    }
}

void Win32Window::timerRan() {
    if (timerRunning_ && listener_ != nullptr) {
        listener_->onTimer();
    }
}

void Win32Window::controlCommand(int controlId, int code) {
    if (code == BN_CLICKED) {
        for (const auto& [id, control] : controls_) {
            control->onButtonClickedInWindow();
        }
    }
    const auto found = controls_.find(controlId);
    if (found != controls_.end()) {
        found->second->onCommand(code, listener_);
    }
}

bool Win32Window::controlKey(int controlId, WPARAM key) {
    const auto found = controls_.find(controlId);
    return found != controls_.end() && found->second->onKey(key, listener_);
}

void Win32Window::tabChanged(int controlId) {
    if (listener_ != nullptr && controls_.contains(controlId)) {
        listener_->onTabChanged(controlId);
    }
}

void Win32Window::menuCommand(int commandId) {
    if (listener_ != nullptr && menuBar_ && menuBar_->accepts(commandId)) {
        listener_->onMenuCommand(commandId);
    }
}

void Win32Window::closeRequested() {
    if (listener_ != nullptr) {
        listener_->onCloseRequested();
    }
}

void Win32Window::fileDropped(const std::string& path) {
    if (listener_ != nullptr) {
        listener_->onFileDropped(path);
    }
}

void Win32Window::drawn() {
    if (!drawn_) {
        drawn_ = true;
        if (!waiting_.empty()) {
            PostMessageW(handle_, WM_RUN_DRAWN_TASKS, 0, 0);
        }
    }
}

void Win32Window::runDrawnTasks() {
    for (std::function<void()>& task : std::exchange(waiting_, {})) {
        task();
    }
}

void Win32Window::detach() {
    Windows().erase(handle_);
    handle_ = nullptr;
    // The system killed the timer with the window.
    timerRunning_ = false;
    controls_.clear();
}

} // namespace sortiecraft::win32
