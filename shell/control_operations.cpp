/*
 * Limits, selects, reads, empties and fills controls for the windows that own them. The fill
 * functions append after the rows a selector already has, so one filled twice without being
 * emptied shows its rows twice, and the later ones no longer sit at their own value.
 */
#include "shell/control_operations.hpp"

#include "lists/choice_lists.hpp"
#include "lists/target_rows.hpp"
#include "resources/ids.hpp"

namespace sortiecraft::shell {

namespace {

// Rows go in at their own position, so row i of the selector is always value i.
template <typename Rows> void InsertRows(platform::ComboBox& combo, const Rows& rows) {
    int position = combo.rowCount();
    for (const auto& row : rows) {
        combo.insertRow(position++, row);
    }
}

} // namespace

void LimitText(platform::Edit& edit, int characters) {
    edit.setLimit(characters);
}

void SelectComboRow(platform::ComboBox& combo, std::uint8_t value) {
    // The cast gives 127 for 127 but -1 for 255, which selects nothing.
    combo.setSelection(static_cast<std::int8_t>(value));
}

int GetComboSelection(const platform::ComboBox& combo) {
    return combo.selection();
}

bool IsButtonChecked(const platform::Button& button) {
    return button.isChecked();
}

void ClearRows(platform::RowControl& control) {
    // Counted once beforehand, as the control's own count shrinks with each delete: tested live, 4
    // rows would stop at 2 deleted.
    const int rows = control.rowCount();
    for (int row = 0; row < rows; ++row) {
        control.deleteRow(0);
    }
}

void ClearComboBox(platform::ComboBox& combo) {
    ClearRows(combo);
}

void FillTargetList(platform::ComboBox& combo, const MissionDocument& document, int dependType,
                    bool plainNames) {
    InsertRows(combo, TargetRows(document, dependType, plainNames));
}

void FillRadioMessageEditorLists(platform::Window& editor) {
    InsertRows(editor.comboBox(resources::IDC_MESSAGE_TRIGGER), TriggerList.rows);
    InsertRows(editor.comboBox(resources::IDC_MESSAGE_DEPEND_TYPE), DependTypeList.rows);
}

} // namespace sortiecraft::shell
