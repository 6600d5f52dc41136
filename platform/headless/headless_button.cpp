/*
 * Keeps a button's state in memory and refuses a check mark on the kind that has none.
 */
#include "platform/headless/headless_button.hpp"

#include <stdexcept>
#include <string>

namespace sortiecraft::headless {

HeadlessButton::HeadlessButton(int id, resources::ControlKind kind, int radioGroup,
                               std::string_view text)
    : id_(id), kind_(kind), radioGroup_(radioGroup), text_(text) {}

void HeadlessButton::setChecked(bool checked) {
    // The kind is tested before the assignment, so a refused call leaves checked_ as it was.
    // Unchecking a push button throws too.
    if (kind_ != resources::ControlKind::CheckBox && kind_ != resources::ControlKind::RadioButton) {
        throw std::logic_error("button " + std::to_string(id_) +
                               " is a push button: it cannot be checked");
    }
    checked_ = checked;
}

} // namespace sortiecraft::headless
