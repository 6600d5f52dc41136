#include "editors/flight_group_editor.hpp"

#include "resources/ids.hpp"
#include "resources/templates.hpp"
#include "shell/list_operations.hpp"

#include <array>
#include <cstddef>
#include <string_view>

namespace sortiecraft::editors {

namespace {

using namespace resources;

constexpr std::array<std::string_view, 7> TAB_TEXTS = {
    "General", "Arrival Conditions", "Arrival/Departure", "Waypoints", "Goals",
    "Orders",  "Selections",
};

} // namespace

FlightGroupEditor::FlightGroupEditor(platform::Desktop& desktop, MissionDocument& document,
                                     platform::Window& flightGroupsPage)
    : document_(document), flightGroupsPage_(flightGroupsPage),
      window_(desktop.createWindow(WindowTemplateById(FLIGHT_GROUP_EDITOR), nullptr, NO_ID)) {
    platform::TabControl& tabs = window_->tabControl(IDC_EDITOR_TABS);
    for (std::size_t tab = 0; tab < TAB_TEXTS.size(); ++tab) {
        tabs.insertTab(static_cast<int>(tab), TAB_TEXTS[tab]);
    }
    // Pages are built after the tab strip, so that they lie above it.
    window_->setListener(this);
}

void FlightGroupEditor::open(int index) {
    record_ = index;
    document_.editedFlightGroupIndex = index;
    window_->show();
}

void FlightGroupEditor::missionReplaced() {
    close();
}

void FlightGroupEditor::recordDeleted(int index) {
    if (!record_ || index > *record_) {
        return;
    }
    if (index == *record_) {
        close();
        return;
    }
    record_ = *record_ - 1;
    document_.editedFlightGroupIndex = *record_;
}

void FlightGroupEditor::onClicked(int controlId) {
    if (controlId == IDC_EDITOR_DONE) {
        finish();
    }
}

void FlightGroupEditor::onCloseRequested() {
    finish();
}

void FlightGroupEditor::finish() {
    shell::RefreshFlightGroupList(flightGroupsPage_, document_);
    close();
}

void FlightGroupEditor::close() {
    record_.reset();
    window_->hide();
}

} // namespace sortiecraft::editors
