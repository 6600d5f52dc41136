/*
 * Edits the settings of the mission as a whole in one window, whose controls hold the working copy
 * until a store. Two sets of bindings share that window: one over the header's bytes, one over the
 * debriefings, which a mission may lack. load fills the controls from the document and store
 * writes them back, both only while open_ is set. Done and the close box go through finish, which
 * stores first and closes only if no text was refused, while missionReplaced closes without
 * storing.
 */
#include "editors/mission_settings_editor.hpp"

#include "model/mission_header.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"

#include <string>
#include <utility>
#include <vector>

namespace sortiecraft::editors {

namespace {

using namespace resources;

// The characters a store keeps of an IFF name, one fewer than the field's terminated width.
constexpr int IFF_NAME_LENGTH = static_cast<int>(IFF_NAME_SIZE) - 1;
// Both numbers are bytes, 0 to 255.
constexpr int BYTE_DIGITS = 3;

std::vector<Binding> MissionSettingsBindings() {
    std::vector<Binding> bindings = {
        Selector(IDC_SETTINGS_MISSION_TYPE, "missionType"),
        NumberEdit(IDC_SETTINGS_TIME_LIMIT, "timeLimitMinutes", BYTE_DIGITS),
        CheckBox(IDC_SETTINGS_GOALS_UNIMPORTANT, "goalsUnimportant", CheckRule::NonZero),
        NumberEdit(IDC_SETTINGS_BACKDROP_SEED, "backdropSeed", BYTE_DIGITS),
    };
    // The control ids must follow on from the first without gaps: name 2 is edited in control
    // IDC_SETTINGS_IFF_NAME_FIRST + 2.
    for (int iff = 0; iff < static_cast<int>(IFF_NAME_COUNT); ++iff) {
        bindings.push_back(TextEdit(IDC_SETTINGS_IFF_NAME_FIRST + iff, ElementName("iffNames", iff),
                                    IFF_NAME_LENGTH));
    }
    return bindings;
}

// Each debriefing keeps as many characters as its field holds with a terminator.
std::vector<Binding> DebriefingBindings() {
    constexpr int LENGTH = static_cast<int>(EXPANSION_TEXT_SIZE) - 1;
    return {
        TextEdit(IDC_SETTINGS_SUCCESSFUL_DEBRIEFING, "successfulDebriefing", LENGTH),
        TextEdit(IDC_SETTINGS_FAILED_DEBRIEFING, "failedDebriefing", LENGTH),
    };
}

constexpr int DEBRIEFING_CONTROLS[] = {IDC_SETTINGS_SUCCESSFUL_DEBRIEFING,
                                       IDC_SETTINGS_FAILED_DEBRIEFING};

} // namespace

// The class declares window_ ahead of both binding sets, so it exists when they are built on it;
// that order must stay.
MissionSettingsEditor::MissionSettingsEditor(platform::Desktop& desktop, MissionDocument& document,
                                             RecordStored stored, TextsRefused refused,
                                             EditsChanged edited)
    : document_(document), stored_(std::move(stored)), refused_(std::move(refused)),
      edited_(std::move(edited)),
      window_(desktop.createWindow(WindowTemplateById(MISSION_SETTINGS_WINDOW), nullptr, NO_ID)),
      bindings_(*window_, document, MissionHeaderFields(), MissionSettingsBindings()),
      debriefingBindings_(*window_, document, DebriefingFields(), DebriefingBindings()) {
    window_->setListener(this);
}

void MissionSettingsEditor::open() {
    if (!open_) {
        open_ = true;
        load();
    }
    window_->show();
}

void MissionSettingsEditor::missionReplaced() {
    close();
}

// A closed window has nothing to store and counts as success, so the caller can go on.
bool MissionSettingsEditor::storeOpenRecord() {
    return !open_ || store();
}

void MissionSettingsEditor::missionRestored() {
    if (open_) {
        load();
    }
}

// Debriefings are compared only where the mission has them, so the emptied edits of a mission
// without them never count as a change.
bool MissionSettingsEditor::holdsChange() const {
    return open_ &&
           (bindings_.holdsChange(RecordBytes(document_.sections.header)) ||
            (hasDebriefings() && debriefingBindings_.holdsChange(document_.sections.debriefings)));
}

void MissionSettingsEditor::onClicked(int controlId) {
    if (controlId == IDC_SETTINGS_DONE) {
        finish();
    } else if (open_) {
        edited_();
    }
}

void MissionSettingsEditor::onSelectionChanged(int /*controlId*/) {
    if (open_) {
        edited_();
    }
}

void MissionSettingsEditor::onEdited(int /*controlId*/) {
    if (open_) {
        edited_();
    }
}

void MissionSettingsEditor::onCloseRequested() {
    finish();
}

bool MissionSettingsEditor::store() {
    bindings_.store(RecordBytes(document_.sections.header));
    if (hasDebriefings()) {
        debriefingBindings_.store(document_.sections.debriefings);
    }
    // Told before the refusals are looked at, so it also hears of a store that left a text out.
    stored_();
    // The refusals of both sets are joined, so that one store calls refused_ at most once.
    std::string refusals = bindings_.takeRefusals();
    refusals += debriefingBindings_.takeRefusals();
    if (!refusals.empty()) {
        refused_(refusals);
        return false;
    }
    return true;
}

// Done and the close box both keep what the user entered; a refused text keeps the window open
// on it, so that the user can mend it rather than lose it.
void MissionSettingsEditor::finish() {
    if (storeOpenRecord()) {
        close();
    }
}

void MissionSettingsEditor::load() {
    bindings_.load(RecordBytes(document_.sections.header));
    const bool debriefings = hasDebriefings();
    for (const int control : DEBRIEFING_CONTROLS) {
        window_->setEnabled(control, debriefings);
    }
    if (debriefings) {
        debriefingBindings_.load(document_.sections.debriefings);
    } else {
        // Disabling alone would leave the texts of a mission loaded earlier on show.
        for (const int control : DEBRIEFING_CONTROLS) {
            window_->edit(control).setText({});
        }
    }
    edited_();
}

void MissionSettingsEditor::close() {
    // Cleared before edited_ runs, so that holdsChange already gives false if it is asked from
    // there.
    open_ = false;
    window_->hide();
    edited_();
}

} // namespace sortiecraft::editors
