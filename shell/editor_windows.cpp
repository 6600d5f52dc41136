/*
 * Builds the editing windows and the About box together on first demand, and runs the editing ones
 * through one ordered table. A window that stores calls back into stored, which reports the undo
 * step to the owner and then has the other windows refresh the names they show. Storing, finding
 * the held step, replacing and restoring all walk the same table; before build it is empty, so
 * they do nothing and storing counts as successful.
 */
#include "shell/editor_windows.hpp"

#include "editors/flight_group_editor.hpp"
#include "editors/global_goals_window.hpp"
#include "editors/mission_settings_editor.hpp"
#include "editors/radio_message_editor.hpp"
#include "editors/teams_window.hpp"
#include "shell/about_box.hpp"

#include <algorithm>
#include <utility>

namespace sortiecraft::shell {

namespace {

// These names are undo steps and also the keys by which stored tells the windows apart, so no two
// may be equal. The callbacks keep views of them, which stay valid because the literals live as
// long as the program.
constexpr std::string_view EDIT_FLIGHT_GROUP_STEP = "Edit Flight Group";
constexpr std::string_view EDIT_RADIO_MESSAGE_STEP = "Edit Radio Message";
constexpr std::string_view EDIT_MISSION_SETTINGS_STEP = "Edit Mission Settings";
constexpr std::string_view EDIT_TEAM_STEP = "Edit Team";
constexpr std::string_view EDIT_GLOBAL_GOAL_STEP = "Edit Global Goal";

} // namespace

EditorWindows::EditorWindows(platform::Desktop& desktop, MissionDocument& document,
                             StepStored stored, editors::TextsRefused refused,
                             editors::EditsChanged edited)
    : desktop_(desktop), document_(document), stored_(std::move(stored)),
      refused_(std::move(refused)), edited_(std::move(edited)) {}

// Defined here, where the window types are complete: the header only declares them, and unique_ptr
// needs the whole type to delete one.
EditorWindows::~EditorWindows() = default;

void EditorWindows::build() {
    // The About box is made last, so once it is set all the windows exist; a new window has to be
    // built before it.
    if (aboutBox_) {
        return;
    }
    const auto storedAs = [this](std::string_view step) { return [this, step] { stored(step); }; };
    flightGroupEditor_ = std::make_unique<editors::FlightGroupEditor>(
        desktop_, document_, storedAs(EDIT_FLIGHT_GROUP_STEP), refused_, edited_);
    // Hands on a callback that setShowOnMap was given before the editor existed.
    flightGroupEditor_->setShowOnMap(showOnMap_);
    radioMessageEditor_ = std::make_unique<editors::RadioMessageEditor>(
        desktop_, document_, storedAs(EDIT_RADIO_MESSAGE_STEP), refused_, edited_);
    missionSettings_ = std::make_unique<editors::MissionSettingsEditor>(
        desktop_, document_, storedAs(EDIT_MISSION_SETTINGS_STEP), refused_, edited_);
    teamsWindow_ = std::make_unique<editors::TeamsWindow>(
        desktop_, document_, storedAs(EDIT_TEAM_STEP), refused_, edited_);
    globalGoalsWindow_ = std::make_unique<editors::GlobalGoalsWindow>(
        desktop_, document_, storedAs(EDIT_GLOBAL_GOAL_STEP), refused_, edited_);
    // The table borrows plain pointers; they hold because no window is replaced once built.
    editing_ = {
        {flightGroupEditor_.get(), EDIT_FLIGHT_GROUP_STEP},
        {radioMessageEditor_.get(), EDIT_RADIO_MESSAGE_STEP},
        {missionSettings_.get(), EDIT_MISSION_SETTINGS_STEP},
        {teamsWindow_.get(), EDIT_TEAM_STEP},
        {globalGoalsWindow_.get(), EDIT_GLOBAL_GOAL_STEP},
    };
    aboutBox_ = std::make_unique<AboutBox>(desktop_);
}

void EditorWindows::setShowOnMap(std::function<void(int flightGroup)> showOnMap) {
    showOnMap_ = std::move(showOnMap);
    if (flightGroupEditor_) {
        flightGroupEditor_->setShowOnMap(showOnMap_);
    }
}

void EditorWindows::stored(std::string_view step) {
    stored_(step);
    for (const Editing& editing : editing_) {
        // After "Edit Team", each window but the Teams window is told.
        if (editing.step != step) {
            editing.window->namesChanged();
        }
    }
}

bool EditorWindows::storeOpenRecords() {
    // All store, whatever an earlier one refused.
    bool allStored = true;
    for (const Editing& editing : editing_) {
        // The call stands left of && on purpose: the other way round, the first refusal would keep
        // the later windows from storing.
        allStored = editing.window->storeOpenRecord() && allStored;
    }
    return allStored;
}

std::optional<std::string_view> EditorWindows::heldStep() const {
    const auto holds = [](const Editing& editing) { return editing.window->holdsChange(); };
    // Searched from the back, as the step stored last is the first Undo takes: with changes held
    // in both the flight group and the team, the answer is "Edit Team".
    const auto last = std::find_if(editing_.rbegin(), editing_.rend(), holds);
    if (last == editing_.rend()) {
        return std::nullopt;
    }
    return last->step;
}

void EditorWindows::missionReplaced() {
    for (const Editing& editing : editing_) {
        editing.window->missionReplaced();
    }
}

void EditorWindows::missionRestored() {
    for (const Editing& editing : editing_) {
        editing.window->missionRestored();
    }
}

// Asking for any one window builds them all. The reference stays good for the life of this object.
editors::FlightGroupEditor& EditorWindows::flightGroupEditor() {
    build();
    return *flightGroupEditor_;
}

editors::RadioMessageEditor& EditorWindows::radioMessageEditor() {
    build();
    return *radioMessageEditor_;
}

editors::MissionSettingsEditor& EditorWindows::missionSettings() {
    build();
    return *missionSettings_;
}

editors::TeamsWindow& EditorWindows::teamsWindow() {
    build();
    return *teamsWindow_;
}

editors::GlobalGoalsWindow& EditorWindows::globalGoalsWindow() {
    build();
    return *globalGoalsWindow_;
}

AboutBox& EditorWindows::aboutBox() {
    build();
    return *aboutBox_;
}

} // namespace sortiecraft::shell
