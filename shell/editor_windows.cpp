#include "shell/editor_windows.hpp"

#include "editors/flight_group_editor.hpp"
#include "editors/mission_settings_editor.hpp"
#include "editors/radio_message_editor.hpp"
#include "editors/teams_window.hpp"
#include "shell/about_box.hpp"

#include <utility>

namespace sortiecraft::shell {

EditorWindows::EditorWindows(platform::Desktop& desktop, MissionDocument& document,
                             editors::RecordStored flightGroupStored,
                             editors::RecordStored messageStored,
                             editors::RecordStored settingsStored,
                             editors::RecordStored teamStored, editors::TextsRefused refused,
                             editors::EditsChanged edited)
    : desktop_(desktop), document_(document), flightGroupStored_(std::move(flightGroupStored)),
      messageStored_(std::move(messageStored)), settingsStored_(std::move(settingsStored)),
      teamStored_(std::move(teamStored)), refused_(std::move(refused)), edited_(std::move(edited)) {}

EditorWindows::~EditorWindows() = default;

void EditorWindows::build() {
    if (flightGroupEditor_) {
        return;
    }
    flightGroupEditor_ = std::make_unique<editors::FlightGroupEditor>(
        desktop_, document_, flightGroupStored_, refused_, edited_);
    radioMessageEditor_ = std::make_unique<editors::RadioMessageEditor>(
        desktop_, document_, messageStored_, refused_, edited_);
    missionSettings_ = std::make_unique<editors::MissionSettingsEditor>(
        desktop_, document_, settingsStored_, refused_, edited_);
    teamsWindow_ = std::make_unique<editors::TeamsWindow>(desktop_, document_, teamStored_,
                                                          refused_, edited_);
    aboutBox_ = std::make_unique<AboutBox>(desktop_);
}

bool EditorWindows::storeOpenRecords() {
    // Editors not built yet have nothing open.
    if (!flightGroupEditor_) {
        return true;
    }
    // All store, whatever an earlier one refused.
    const bool flightGroupStored = flightGroupEditor().storeOpenRecord();
    const bool messageStored = radioMessageEditor().storeOpenRecord();
    const bool settingsStored = missionSettings().storeOpenSettings();
    return teamsWindow().storeShownTeam() && flightGroupStored && messageStored && settingsStored;
}

bool EditorWindows::flightGroupHeld() const {
    return flightGroupEditor_ && flightGroupEditor_->holdsChange();
}

bool EditorWindows::radioMessageHeld() const {
    return radioMessageEditor_ && radioMessageEditor_->holdsChange();
}

bool EditorWindows::settingsHeld() const {
    return missionSettings_ && missionSettings_->holdsChange();
}

editors::FlightGroupEditor& EditorWindows::flightGroupEditor() {
    build();
    return *flightGroupEditor_;
}

editors::RadioMessageEditor& EditorWindows::radioMessageEditor() {
    build();
    return *radioMessageEditor_;
}

bool EditorWindows::teamHeld() const {
    return teamsWindow_ && teamsWindow_->holdsChange();
}

editors::TeamsWindow& EditorWindows::teamsWindow() {
    build();
    return *teamsWindow_;
}

editors::MissionSettingsEditor& EditorWindows::missionSettings() {
    build();
    return *missionSettings_;
}

AboutBox& EditorWindows::aboutBox() {
    build();
    return *aboutBox_;
}

} // namespace sortiecraft::shell
