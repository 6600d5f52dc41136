#pragma once

#include <span>
#include <string>
#include <string_view>

namespace sortiecraft::platform {

// A control that holds rows: a list box or a selector. Row i is always the row inserted at
// position i; nothing is ever sorted.
class RowControl {
  public:
    virtual ~RowControl() = default;
    virtual void insertRow(int position, std::string_view text) = 0;
    virtual void deleteRow(int position) = 0;
    virtual int rowCount() const = 0;
    virtual std::string rowText(int row) const = 0;
    // A row that does not exist (negative or past the end) leaves no row selected. Selecting
    // from the program raises no notification.
    virtual void setSelection(int row) = 0;
    // The selected row, or -1 when none is.
    virtual int selection() const = 0;
    // Replaces every row, row i becoming rows[i], and leaves no row selected: as deleting every
    // row and inserting the new ones, which is what it does unless a backend has a quicker way.
    virtual void replaceRows(std::span<const std::string_view> rows) {
        for (int count = rowCount(); count > 0; --count) {
            deleteRow(0);
        }
        int position = 0;
        for (const std::string_view row : rows) {
            insertRow(position++, row);
        }
    }
};

// A drop-down selector; an editable one also has an edit field.
class ComboBox : public RowControl {
  public:
    virtual std::string editText() const = 0;
};

class ListBox : public RowControl {};

class Edit {
  public:
    virtual ~Edit() = default;
    // Text put in by the program is shown whole, whatever the limit.
    virtual void setText(std::string_view text) = 0;
    virtual std::string text() const = 0;
    // Binds typing only: the user cannot type beyond n characters.
    virtual void setLimit(int characters) = 0;
    // The characters of the text that a mission's 8-bit code page cannot hold, in UTF-8, in the
    // order they stand; text() has a '?' in the place of each. Empty when the text fits.
    virtual std::string foreignCharacters() const = 0;
};

// A push button, check box or radio button.
class Button {
  public:
    virtual ~Button() = default;
    // Checking from the program changes only this button, not the others of its pair.
    virtual void setChecked(bool checked) = 0;
    virtual bool isChecked() const = 0;
    // Replaces the caption, shown as given: an ampersand is shown, not taken for a mnemonic.
    virtual void setText(std::string_view text) = 0;
};

class StaticText {
  public:
    virtual ~StaticText() = default;
    virtual void setText(std::string_view text) = 0;
    virtual std::string text() const = 0;
};

class TabControl {
  public:
    virtual ~TabControl() = default;
    virtual void insertTab(int position, std::string_view text) = 0;
    virtual int tabCount() const = 0;
    virtual std::string tabText(int tab) const = 0;
    // The current tab, or -1 when there is none. Setting it from the program raises no
    // notification.
    virtual int currentTab() const = 0;
    virtual void setCurrentTab(int tab) = 0;
};

} // namespace sortiecraft::platform
