#pragma once

#include "model/mission_document.hpp"
#include "platform/window.hpp"

namespace sortiecraft::shell {

// The two list pages show one row per record, row i for record i, and a count text. These
// rebuild a page from the document, keeping the selected row while there is one, or empty its
// list.
void RefreshFlightGroupList(platform::Window& flightGroupsPage, const MissionDocument& document);
void RefreshRadioMessageList(platform::Window& radioMessagesPage, const MissionDocument& document);
void ClearFlightGroupList(platform::Window& flightGroupsPage);
void ClearRadioMessageList(platform::Window& radioMessagesPage);
// Selects the row, or the last row when the list is shorter; none when it is empty.
void SelectRowOrLast(platform::ListBox& list, int row);

} // namespace sortiecraft::shell
