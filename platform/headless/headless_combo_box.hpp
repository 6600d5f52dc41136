#pragma once

#include "platform/headless/headless_rows.hpp"

#include <string>
#include <string_view>

namespace sortiecraft::headless {

// A selector. One without an edit field shows the selected row's text; an editable one keeps
// its own edit text, which selecting a row replaces.
class HeadlessComboBox : public HeadlessRows<platform::ComboBox> {
  public:
    HeadlessComboBox(int id, bool editable);

    void setSelection(int row) override;
    std::string editText() const override;

    bool isEditable() const { return editable_; }
    bool isOpen() const { return open_; }
    void setOpen(bool open) { open_ = open; }

    // The edit field of an editable selector holds text after one of the user's keystrokes. Text
    // that reads exactly as a row selects that row (the selected one if it reads so, else the
    // first); any other text leaves the selection as it was. Typing never adds a row. Returns
    // whether the selection changed, which is what the user is told about.
    bool takeTypedText(std::string_view text);

  private:
    bool editable_;
    bool open_ = false;
    std::string editText_;
};

} // namespace sortiecraft::headless
