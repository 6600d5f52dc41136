#pragma once

#include "model/mission_document.hpp"
#include "platform/controls.hpp"
#include "platform/window.hpp"

#include <cstdint>

namespace sortiecraft::shell {

// The edit accepts at most that many typed characters; text the program puts in stays whole.
void LimitText(platform::Edit& edit, int characters);

// Shows a record byte in a selector. The byte counts as signed, so a value of 128 or more, like
// one beyond the last row, leaves no row selected.
void SelectComboRow(platform::ComboBox& combo, std::uint8_t value);

// The selected row, or -1 when none is.
int GetComboSelection(const platform::ComboBox& combo);

bool IsButtonChecked(const platform::Button& button);

// Deletes every row of a list box or selector.
void ClearRows(platform::RowControl& control);
void ClearComboBox(platform::ComboBox& combo);

// Appends the rows a Depend Type selects; the caller empties the selector first.
void FillTargetList(platform::ComboBox& combo, const MissionDocument& document, int dependType,
                    bool plainNames);

// Puts the two fixed lists of the Radio Message Editor into its trigger and Depend Type
// selectors, once: nothing ever refills them.
void FillRadioMessageEditorLists(platform::Window& editor);

} // namespace sortiecraft::shell
