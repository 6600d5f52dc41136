#include "shell/flight_groups_page.hpp"

#include "editors/flight_group_editor.hpp"
#include "resources/ids.hpp"
#include "shell/list_operations.hpp"
#include "shell/message_texts.hpp"

namespace sortiecraft::shell {

using namespace resources;

FlightGroupsPage::FlightGroupsPage(platform::Window& page, platform::Desktop& desktop,
                                   MissionDocument& document, EditorWindows& editors)
    : page_(page), desktop_(desktop), document_(document), editors_(editors) {
    page_.setFocus(IDC_ADD_FLIGHT_GROUP);
    page_.setListener(this);
}

void FlightGroupsPage::onClicked(int controlId) {
    switch (controlId) {
    case IDC_ADD_FLIGHT_GROUP:
        if (const Outcome added = AddFlightGroup(document_); !added.ok) {
            ShowError(desktop_, added.message);
        }
        RefreshFlightGroupList(page_, document_);
        break;
    case IDC_EDIT_FLIGHT_GROUP:
        if (selectedRow() < 0) {
            ShowError(desktop_, NO_FLIGHT_GROUP_SELECTED_MESSAGE);
        } else {
            editors_.flightGroupEditor().open(selectedRow());
        }
        break;
    case IDC_DELETE_FLIGHT_GROUP:
        if (const int row = selectedRow(); row >= 0) {
            DeleteFlightGroup(document_, row);
            editors_.flightGroupEditor().recordDeleted(row);
            RefreshFlightGroupList(page_, document_);
        }
        break;
    default:
        break;
    }
}

void FlightGroupsPage::onDoubleClicked(int controlId) {
    if (controlId == IDC_FLIGHT_GROUP_LIST && selectedRow() >= 0) {
        editors_.flightGroupEditor().open(selectedRow());
    }
}

int FlightGroupsPage::selectedRow() const {
    return page_.listBox(IDC_FLIGHT_GROUP_LIST).selection();
}

} // namespace sortiecraft::shell
