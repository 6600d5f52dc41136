/*
 * Joins an edit text to the shared rows: selecting a row rewrites the text, and typing a row's
 * text selects the row.
 */
#include "platform/headless/headless_combo_box.hpp"

namespace sortiecraft::headless {

HeadlessComboBox::HeadlessComboBox(int id, bool editable)
    : HeadlessRows<platform::ComboBox>(id), editable_(editable) {}

void HeadlessComboBox::setSelection(int row) {
    HeadlessRows::setSelection(row);
    // The base turns a row outside the list into -1, so the text follows the selection it settled
    // on.
    const int selected = selection();
    editText_ = selected < 0 ? std::string() : rowText(selected);
}

std::string HeadlessComboBox::editText() const {
    if (editable_) {
        return editText_;
    }
    const int selected = selection();
    return selected < 0 ? std::string() : rowText(selected);
}

bool HeadlessComboBox::takeTypedText(std::string_view text) {
    editText_ = text;
    const int selected = selection();
    // With two rows reading "A" and the second selected, typing "A" keeps the second.
    if (selected >= 0 && rowText(selected) == text) {
        return false;
    }
    for (int row = 0; row < rowCount(); ++row) {
        if (rowText(row) == text) {
            HeadlessRows::setSelection(row);
            return true;
        }
    }
    return false;
}

} // namespace sortiecraft::headless
