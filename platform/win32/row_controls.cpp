#include "platform/win32/row_controls.hpp"

#include "platform/win32/wide_1252.hpp"

#include <algorithm>
#include <utility>

namespace sortiecraft::win32 {
namespace {

constexpr RowMessages COMBO_BOX_MESSAGES = {CB_RESETCONTENT, CB_INSERTSTRING, CB_DELETESTRING,
                                            CB_SETCURSEL, CB_GETCURSEL};
constexpr RowMessages LIST_BOX_MESSAGES = {LB_RESETCONTENT, LB_INSERTSTRING, LB_DELETESTRING,
                                           LB_SETCURSEL, LB_GETCURSEL};

} // namespace

void Rows::insert(int position, std::string_view text) {
    finishDeselecting();
    shownSelection_.reset();
    const std::wstring wide = WideFrom1252(text);
    const int at = position < 0 || position > count() ? count() : position;
    if (SendMessageW(handle_, messages_.insert, static_cast<WPARAM>(at),
                     reinterpret_cast<LPARAM>(wide.c_str())) >= 0) {
        shown_.insert(shown_.begin() + at, std::string(text));
    }
}

void Rows::remove(int position) {
    finishDeselecting();
    shownSelection_.reset();
    if (SendMessageW(handle_, messages_.remove, static_cast<WPARAM>(position), 0) >= 0) {
        shown_.erase(shown_.begin() + position);
    }
}

bool Rows::replace(std::span<const std::string_view> rows) {
    if (std::equal(shown_.begin(), shown_.end(), rows.begin(), rows.end())) {
        deselecting_ = shownSelection() >= 0;
        return deselecting_;
    }
    deselecting_ = false;
    SendMessageW(handle_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(handle_, messages_.reset, 0, 0);
    shownSelection_.reset();
    shown_.clear();
    for (const std::string_view row : rows) {
        insert(count(), row);
    }
    SendMessageW(handle_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(handle_, nullptr, TRUE);
    return false;
}

int Rows::count() const {
    return static_cast<int>(shown_.size());
}

std::string Rows::text(int row) const {
    return row >= 0 && row < count() ? shown_[static_cast<std::size_t>(row)] : std::string();
}

void Rows::select(int row) {
    const int existing = row >= 0 && row < count() ? row : -1;
    deselecting_ = false;
    if (existing != shownSelection()) {
        SendMessageW(handle_, messages_.select, static_cast<WPARAM>(existing), 0);
        shownSelection_.reset();
    }
}

int Rows::selected() const {
    return deselecting_ ? -1 : shownSelection();
}

void Rows::finishDeselecting() {
    if (std::exchange(deselecting_, false)) {
        SendMessageW(handle_, messages_.select, static_cast<WPARAM>(-1), 0);
        shownSelection_.reset();
    }
}

void Rows::settleForNotification(bool userChose) {
    shownSelection_.reset();
    if (userChose) {
        deselecting_ = false;
    } else {
        finishDeselecting();
    }
}

int Rows::shownSelection() const {
    if (!shownSelection_) {
        const LRESULT row = SendMessageW(handle_, messages_.selected, 0, 0);
        shownSelection_ = row < 0 ? -1 : static_cast<int>(row);
    }
    return *shownSelection_;
}

ListBoxControl::ListBoxControl(HWND handle, int id)
    : Win32Control(handle, id), rows_(handle, LIST_BOX_MESSAGES) {}

void ListBoxControl::replaceRows(std::span<const std::string_view> rows) {
    if (rows_.replace(rows)) {
        holdToNextTurn();
    }
}

void ListBoxControl::onCommand(int code, platform::WindowListener* listener) {
    rows_.settleForNotification(code == LBN_SELCHANGE || code == LBN_DBLCLK);
    if (listener == nullptr) {
        return;
    }
    if (code == LBN_SELCHANGE) {
        listener->onSelectionChanged(id());
    } else if (code == LBN_DBLCLK) {
        listener->onDoubleClicked(id());
    }
}

bool ListBoxControl::onKey(WPARAM key, platform::WindowListener* listener) {
    if (key == VK_RETURN) {
        if (listener != nullptr && selection() >= 0) {
            listener->onDoubleClicked(id());
        }
        return true;
    }
    if (key == VK_DELETE) {
        if (listener != nullptr) {
            listener->onDeletePressed(id());
        }
        return true;
    }
    return false;
}

ComboBoxControl::ComboBoxControl(HWND handle, int id, bool editable)
    : Win32Control(handle, id), rows_(handle, COMBO_BOX_MESSAGES), editable_(editable) {}

// Changing the rows or the selection may change an editable selector's field, which the control
// tells of as it would of typing.
void ComboBoxControl::insertRow(int position, std::string_view text) {
    changeByProgram([&] { rows_.insert(position, text); });
    known_ = rows_.selected();
}

void ComboBoxControl::deleteRow(int position) {
    changeByProgram([&] { rows_.remove(position); });
    known_ = rows_.selected();
}

void ComboBoxControl::replaceRows(std::span<const std::string_view> rows) {
    bool held = false;
    changeByProgram([&] { held = rows_.replace(rows); });
    known_ = -1;
    if (held) {
        holdToNextTurn();
    }
}

void ComboBoxControl::finishHeldChange() {
    changeByProgram([&] { rows_.finishDeselecting(); });
}

void ComboBoxControl::setSelection(int row) {
    changeByProgram([&] {
        rows_.select(row);
        known_ = rows_.selected();
        // The field of an editable selector may hold typed text under a row that stayed
        // selected; selecting shows the row's text again.
        if (editable_) {
            SetTextOf(handle(), known_ < 0 ? std::string() : rows_.text(known_));
            // A text put into the field makes the control select a row that reads like it.
            rows_.forgetShownSelection();
        }
    });
}

void ComboBoxControl::onCommand(int code, platform::WindowListener* listener) {
    changeByProgram([&] {
        rows_.settleForNotification(code == CBN_SELCHANGE || code == CBN_EDITCHANGE);
    });
    switch (code) {
    case CBN_DROPDOWN:
        if (listener != nullptr) {
            listener->onDropDown(id());
        }
        break;
    case CBN_SELCHANGE: {
        // A pick from the open list is heard even when it is the row already selected.
        const bool picked = SendMessageW(handle(), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
        const int before = std::exchange(known_, rows_.selected());
        if (listener != nullptr && (picked || known_ != before)) {
            listener->onSelectionChanged(id());
        }
        break;
    }
    case CBN_EDITCHANGE:
        if (editable_ && !isChangedByProgram()) {
            followTypedText(listener);
            if (listener != nullptr) {
                listener->onEdited(id());
            }
        }
        break;
    case CBN_KILLFOCUS:
        // The field of an editable selector keeps its text selected, and so highlighted, when the
        // focus leaves it; the selector takes the highlight away, as a selector without a field
        // does. Its text is selected whole again when the focus comes back.
        if (editable_) {
            SendMessageW(handle(), CB_SETEDITSEL, 0, MAKELPARAM(0xFFFF, 0));
        }
        break;
    default:
        break;
    }
}

void ComboBoxControl::followTypedText(platform::WindowListener* listener) {
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    if (GetComboBoxInfo(handle(), &parts) == FALSE) {
        return;
    }
    const std::wstring typed = WideTextOf(parts.hwndItem);
    const auto readsAsTyped = [&](int row) {
        return row >= 0 && row < rowCount() && WideFrom1252(rows_.text(row)) == typed;
    };
    // The control has already dropped its selection for the changed text; known_ still holds it.
    const int before = known_;
    if (!readsAsTyped(known_)) {
        for (int row = 0; row < rowCount(); ++row) {
            if (readsAsTyped(row)) {
                known_ = row;
                break;
            }
        }
    }
    // Selecting in the list itself leaves the field, and the caret in it, as typed.
    SendMessageW(parts.hwndList, LB_SETCURSEL, static_cast<WPARAM>(known_), 0);
    rows_.forgetShownSelection();
    if (known_ != before && listener != nullptr) {
        listener->onSelectionChanged(id());
    }
}

} // namespace sortiecraft::win32
