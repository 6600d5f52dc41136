#include "platform/headless/headless_combo_box.hpp"

#include <stdexcept>

namespace sortiecraft::headless {

HeadlessComboBox::HeadlessComboBox(int id, bool editable)
    : HeadlessRows<platform::ComboBox>(id), editable_(editable) {}

void HeadlessComboBox::setSelection(int row) {
    HeadlessRows::setSelection(row);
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

void HeadlessComboBox::typeEditText(std::string_view text) {
    if (!editable_) {
        throw std::logic_error("selector " + std::to_string(id()) +
                               " has no edit field to type in");
    }
    int match = -1;
    for (int row = 0; row < rowCount() && match < 0; ++row) {
        if (rowText(row) == text) {
            match = row;
        }
    }
    HeadlessRows::setSelection(match);
    editText_ = text;
}

} // namespace sortiecraft::headless
