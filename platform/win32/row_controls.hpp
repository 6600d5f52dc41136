#pragma once

#include "platform/controls.hpp"
#include "platform/win32/win32_control.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sortiecraft::win32 {

// The messages of one kind of row control: a combo box's CB_ or a list box's LB_ messages, which
// do the same things under different numbers.
struct RowMessages {
    UINT reset;
    UINT insert;
    UINT remove;
    UINT select;
    UINT selected;
};

// Rows inserted at their position into a control without the sorted style, so none is ever
// sorted; the control keeps the selection on its row through inserts and deletes and selects
// nothing when its row goes.
class Rows {
  public:
    Rows(HWND handle, const RowMessages& messages) : handle_(handle), messages_(messages) {}
    void insert(int position, std::string_view text);
    void remove(int position);
    // The rows of the mission's lists are put in again and again, mostly as they were: rows that
    // read as the shown ones only lose the selection, and new ones go in with the control
    // drawing once, not at every row. Rows put in as they were are mostly given back the row
    // they showed at once, so that loss is only held: returns whether it is, to be made by
    // finishDeselecting unless a row is selected first.
    bool replace(std::span<const std::string_view> rows);
    int count() const;
    std::string text(int row) const;
    // A row that does not exist selects none: some versions of the control keep the old
    // selection when asked for a row past the end, so that is never asked of it.
    void select(int row);
    // The selected row, or -1, as the program made it: a held loss of the selection counts.
    int selected() const;
    bool isDeselecting() const { return deselecting_; }
    void finishDeselecting();
    // A notification of the control: the user acted on it, or the focus moved. When the user
    // picked a row or typed, the control shows what the user chose, and a held loss of the
    // selection is dropped; otherwise it is made now.
    void settleForNotification(bool userChose);

    // The control's selection changed in a way it did not tell of: it is read again.
    void forgetShownSelection() { shownSelection_.reset(); }

  private:
    // The row the control itself shows selected, or -1; read once after each change.
    int shownSelection() const;

    HWND handle_;
    const RowMessages& messages_;
    bool deselecting_ = false;
    mutable std::optional<int> shownSelection_;
    // What the rows read, kept beside the control: every change of the rows goes through here,
    // so the count and the texts are read from it without asking the control.
    std::vector<std::string> shown_;
};

class ListBoxControl final : public Win32Control, public platform::ListBox {
  public:
    ListBoxControl(HWND handle, int id);
    void insertRow(int position, std::string_view text) override { rows_.insert(position, text); }
    void deleteRow(int position) override { rows_.remove(position); }
    int rowCount() const override { return rows_.count(); }
    std::string rowText(int row) const override { return rows_.text(row); }
    void setSelection(int row) override { rows_.select(row); }
    int selection() const override { return rows_.selected(); }
    void replaceRows(std::span<const std::string_view> rows) override;
    void onCommand(int code, platform::WindowListener* listener) override;
    void finishHeldChange() override { rows_.finishDeselecting(); }
    // Enter opens the selected row, as a double-click does; Delete is reported as such.
    bool onKey(WPARAM key, platform::WindowListener* listener) override;

  private:
    Rows rows_;
};

// A drop-down selector, with or without an edit field. Typing into the field of an editable one
// selects the first row that reads exactly as the typed text, unless the selected row already
// does; text that reads as no row leaves the selection as it was. The control itself would drop
// the selection at every keystroke, so this control puts it back.
class ComboBoxControl final : public Win32Control, public platform::ComboBox {
  public:
    ComboBoxControl(HWND handle, int id, bool editable);
    void insertRow(int position, std::string_view text) override;
    void deleteRow(int position) override;
    int rowCount() const override { return rows_.count(); }
    std::string rowText(int row) const override { return rows_.text(row); }
    void setSelection(int row) override;
    int selection() const override { return rows_.selected(); }
    void replaceRows(std::span<const std::string_view> rows) override;
    // A selector losing its selection loses its field's text with it.
    std::string editText() const override {
        return rows_.isDeselecting() ? std::string() : TextOf(handle());
    }
    void onCommand(int code, platform::WindowListener* listener) override;
    void finishHeldChange() override;

  private:
    void followTypedText(platform::WindowListener* listener);

    Rows rows_;
    bool editable_;
    // The selection as it stood after the last change, the program's or the user's. An arrow key
    // at either end of the rows still raises the control's change notification; against this it
    // is heard to have moved nothing.
    int known_ = -1;
};

} // namespace sortiecraft::win32
