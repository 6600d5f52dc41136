#include "platform/win32/button_controls.hpp"

#include "platform/literal_caption.hpp"

namespace sortiecraft::win32 {

void ButtonControl::setChecked(bool checked) {
    // A button redraws itself at once when checked, even to the state it has.
    if (isChecked() != checked) {
        SendMessageW(handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

bool ButtonControl::isChecked() const {
    return SendMessageW(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void ButtonControl::setText(std::string_view text) {
    const std::string caption = platform::LiteralCaption(text);
    // Pages set their captions at every load, mostly to what they already read.
    if (TextOf(handle()) != caption) {
        SetTextOf(handle(), caption);
    }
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
    if (code == EN_CHANGE && !isChangedByProgram() && listener != nullptr) {
        listener->onEdited(id());
    }
}

} // namespace sortiecraft::win32
