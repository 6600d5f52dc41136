#include "shell/flight_groups_page.hpp"

#include "common/windows_1252.hpp"
#include "editors/flight_group_editor.hpp"
#include "editors/global_goals_window.hpp"
#include "editors/radio_message_editor.hpp"
#include "model/flight_group_references.hpp"
#include "model/text_field.hpp"
#include "resources/ids.hpp"
#include "shell/list_operations.hpp"
#include "shell/message_texts.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sortiecraft::shell {

using namespace resources;

namespace {

// A question names this many users at most, and counts the rest.
constexpr std::size_t USERS_NAMED = 12;

// The names come from the mission, in its code page, and the rest is ASCII, so the question is
// turned into UTF-8 whole.
std::string InUseQuestion(const std::string& name, const std::vector<std::string>& users) {
    std::string text = "'";
    text += name;
    text += "' is used by: ";
    for (std::size_t user = 0; user < users.size() && user < USERS_NAMED; ++user) {
        text += user == 0 ? "" : ", ";
        text += users[user];
    }
    if (users.size() > USERS_NAMED) {
        text += " and ";
        text += std::to_string(users.size() - USERS_NAMED);
        text += " more";
    }
    text += ".\n\nDeleting it makes all of these refer to none.";
    return Utf8From1252(text);
}

} // namespace

FlightGroupsPage::FlightGroupsPage(platform::Window& page, platform::Desktop& desktop,
                                   MissionDocument& document, EditorWindows& editors,
                                   DocumentChanged changed, FlightGroupsMoved moved)
    : page_(page), desktop_(desktop), document_(document), editors_(editors),
      changed_(std::move(changed)), moved_(std::move(moved)) {
    page_.setFocus(IDC_ADD_FLIGHT_GROUP);
    page_.setListener(this);
}

void FlightGroupsPage::onClicked(int controlId) {
    switch (controlId) {
    case IDC_ADD_FLIGHT_GROUP:
        if (const Outcome added = AddFlightGroup(document_); !added.ok) {
            ShowError(desktop_, added.message);
        }
        changed_("Add Flight Group", nullptr);
        // The new group shows among the targets of the open goal, which keeps what it holds.
        editors_.globalGoalsWindow().namesChanged();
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
        deleteSelected();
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

void FlightGroupsPage::onDeletePressed(int controlId) {
    if (controlId == IDC_FLIGHT_GROUP_LIST) {
        deleteSelected();
    }
}

// What an open editor holds is stored first, so that the question lists every user and the
// renumbering reaches what was typed; a text the editor refused stops the delete, which would
// show the editor afresh over it.
void FlightGroupsPage::deleteSelected() {
    const int row = selectedRow();
    if (row < 0) {
        return;
    }
    if (!editors_.storeOpenRecords()) {
        return;
    }
    if (const std::vector<std::string> users = FlightGroupUsers(document_, row); !users.empty()) {
        const std::string name =
            ReadText(document_.flightGroups[static_cast<std::size_t>(row)].designation);
        constexpr std::string_view CHOICES[] = {"Delete", "Cancel"};
        if (desktop_.ask(InUseQuestion(name, users), INFORMATION_CAPTION, CHOICES) != 0) {
            return;
        }
    }
    changeRecords([this, row] { DeleteFlightGroup(document_, row); },
                  [row](int slot) { return SlotAfterDelete(slot, row); }, row,
                  "Delete Flight Group", nullptr);
}

void FlightGroupsPage::moveSelected(int delta) {
    const int row = selectedRow();
    const int to = row + delta;
    if (row < 0 || to < 0 || to >= document_.flightGroupCount) {
        return;
    }
    if (!editors_.storeOpenRecords()) {
        return;
    }
    changeRecords([this, row, to] { MoveFlightGroup(document_, row, to); },
                  [row, to](int slot) { return SlotAfterMove(slot, row, to); }, to,
                  "Move Flight Group",
                  [this, row, to](bool undone) {
                      page_.listBox(IDC_FLIGHT_GROUP_LIST).setSelection(undone ? row : to);
                  });
}

void FlightGroupsPage::changeRecords(const std::function<void()>& change,
                                     const std::function<int(int)>& newSlot, int row,
                                     std::string_view step, StepShown shown) {
    change();
    moved_(newSlot);
    changed_(step, std::move(shown));
    editors_.flightGroupEditor().recordsMoved(newSlot);
    // The message and the global goal shown may name a flight group that moved.
    editors_.radioMessageEditor().recordsMoved([](int slot) { return slot; });
    editors_.globalGoalsWindow().missionRestored();
    RefreshFlightGroupList(page_, document_);
    SelectRowOrLast(page_.listBox(IDC_FLIGHT_GROUP_LIST), row);
}

int FlightGroupsPage::selectedRow() const {
    return page_.listBox(IDC_FLIGHT_GROUP_LIST).selection();
}

} // namespace sortiecraft::shell
