#include "platform/win32/button_controls.hpp"

#include "platform/literal_caption.hpp"

namespace sortiecraft::win32 {

void ButtonControl::setChecked(bool checked) {
    // A button redraws itself at once when checked, even to the state it has.
    if (isChecked() != checked) {
        SendMessageW(handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
        checked_.reset();
    }
}

bool ButtonControl::isChecked() const {
    if (!checked_) {
        checked_ = SendMessageW(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    return *checked_;
}

void ButtonControl::setText(std::string_view text) {
    // Pages set their captions at every load, mostly to what they already read.
    SetTextOf(handle(), platform::LiteralCaption(text));
}

void ButtonControl::onCommand(int code, platform::WindowListener* listener) {
    if (code == BN_CLICKED && listener != nullptr) {
        listener->onClicked(id());
    }
}

bool ButtonControl::onKey(WPARAM key, platform::WindowListener* /*listener*/) {
    const auto type = static_cast<LONG>(GetWindowLongW(handle(), GWL_STYLE) & BS_TYPEMASK);
    if (key != VK_RETURN || (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON)) {
        return false;
    }
    // The click reaches the listener as every click does, through the button's notification.
    SendMessageW(handle(), BM_CLICK, 0, 0);
    return true;
}

void EditControl::setText(std::string_view text) {
    // Pages load every control each time they show a record, mostly with what it already says;
    // setting a text costs a repaint and, under Wine, a trip to its server.
    if (const std::wstring wide = WideFrom1252(text); shownText() != wide) {
        changeByProgram([&] { SetWindowTextW(handle(), wide.c_str()); });
        shown_.reset();
    }
}

const std::wstring& EditControl::shownText() const {
    if (!shown_) {
        shown_ = WideTextOf(handle());
    }
    return *shown_;
}

void EditControl::setLimit(int characters) {
    if (characters == limit_) {
        return;
    }
    limit_ = characters;
    // No limit at all is the control's 0, the largest text it takes.
    SendMessageW(handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(characters > 0 ? characters : 0),
                 0);
}

void EditControl::onCommand(int code, platform::WindowListener* listener) {
    if (code != EN_CHANGE) {
        return;
    }
    shown_.reset();
    if (!isChangedByProgram() && listener != nullptr) {
        listener->onEdited(id());
    }
}

} // namespace sortiecraft::win32
