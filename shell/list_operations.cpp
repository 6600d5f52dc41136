/*
 * Rebuilds the flight group and radio message lists from the document, one row for each record in
 * slot order, so that a selected row is also the index of its record. A refresh remembers the
 * selection, deletes the rows, inserts them anew, selects the same row number again and writes the
 * count beside the list.
 */
#include "shell/list_operations.hpp"

#include "common/format_text.hpp"
#include "model/text_field.hpp"
#include "platform/row_operations.hpp"
#include "resources/ids.hpp"
#include "shell/message_texts.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace sortiecraft::shell {

namespace {

// An empty name would give a row that cannot be seen, so it is listed by a placeholder.
std::string RowText(std::string name, std::string_view blank) {
    return name.empty() ? std::string(blank) : name;
}

// The row selected before a rebuild stays selected while the list still has it.
void KeepSelection(platform::ListBox& list, int selected) {
    // With row 4 selected and only 4 rows after the rebuild, 4 < 4 fails and nothing is selected
    // here; -1, no selection, fails the first test.
    if (selected >= 0 && selected < list.rowCount()) {
        list.setSelection(selected);
    }
}

} // namespace

void RefreshFlightGroupList(platform::Window& flightGroupsPage, const MissionDocument& document) {
    platform::ListBox& list = flightGroupsPage.listBox(resources::IDC_FLIGHT_GROUP_LIST);
    // Read before the rows go, as the selection goes with them.
    const int selected = list.selection();
    platform::ClearRows(list);
    // The document's count sets the number of rows, not the size of the record array.
    for (int slot = 0; slot < document.flightGroupCount; ++slot) {
        const FlightGroup& record = document.flightGroups[static_cast<std::size_t>(slot)];
        list.insertRow(slot, RowText(ReadText(record.designation), BLANK_FLIGHT_GROUP_NAME));
    }
    KeepSelection(list, selected);
    flightGroupsPage.staticText(resources::IDC_COUNT_TEXT)
        .setText(FormatText("Flight Groups: %d", document.flightGroupCount));
}

void RefreshRadioMessageList(platform::Window& radioMessagesPage, const MissionDocument& document) {
    platform::ListBox& list = radioMessagesPage.listBox(resources::IDC_RADIO_MESSAGE_LIST);
    const int selected = list.selection();
    platform::ClearRows(list);
    for (int slot = 0; slot < document.radioMessageCount; ++slot) {
        const RadioMessage& record = document.radioMessages[static_cast<std::size_t>(slot)];
        list.insertRow(slot, RowText(ReadText(record.shortDescription), BLANK_RADIO_DESCRIPTION));
    }
    KeepSelection(list, selected);
    radioMessagesPage.staticText(resources::IDC_COUNT_TEXT)
        .setText(FormatText("Radio Messages: %d", document.radioMessageCount));
}

// After deleting row 4 of 5, the smaller of 4 and 3 selects row 3, the new last one. An empty list
// gives -1, which stands for no row.
void SelectRowOrLast(platform::ListBox& list, int row) {
    list.setSelection(std::min(row, list.rowCount() - 1));
}

// Deletes the rows alone; the count text keeps what the last refresh wrote.
void ClearFlightGroupList(platform::Window& flightGroupsPage) {
    platform::ClearRows(flightGroupsPage.listBox(resources::IDC_FLIGHT_GROUP_LIST));
}

void ClearRadioMessageList(platform::Window& radioMessagesPage) {
    platform::ClearRows(radioMessagesPage.listBox(resources::IDC_RADIO_MESSAGE_LIST));
}

} // namespace sortiecraft::shell
