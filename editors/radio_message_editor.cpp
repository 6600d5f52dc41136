#include "editors/radio_message_editor.hpp"

#include "lists/team_names.hpp"
#include "model/radio_message.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace sortiecraft::editors {

namespace {

using namespace resources;

static_assert(MESSAGE_TEAM_FLAG_COUNT == RADIO_MESSAGE_TEAM_COUNT &&
              MESSAGE_TEAM_FLAG_COUNT == TEAM_COUNT);

// The characters a store keeps of each text, one fewer than the field's terminated width.
constexpr int SHORT_DESCRIPTION_LENGTH = 13;
constexpr int TEXT_LENGTH = 62;
constexpr int DELAY_LIMIT = 2;

// The four conditions, pair 1 A first, are named by their pair but for the first, which keeps
// the names it has always had.
constexpr const char* CONDITION_PREFIXES[MESSAGE_CONDITION_COUNT] = {"", "pair1B.", "pair2A.",
                                                                     "pair2B."};

std::vector<Binding> RadioMessageBindings() {
    std::vector<Binding> bindings = {
        TextEdit(IDC_MESSAGE_SHORT_DESCRIPTION, "shortDescription", SHORT_DESCRIPTION_LENGTH),
        TextEdit(IDC_MESSAGE_TEXT, "text", TEXT_LENGTH),
        NumberEdit(IDC_MESSAGE_DELAY, "delay", DELAY_LIMIT),
    };
    for (int team = 0; team < MESSAGE_TEAM_FLAG_COUNT; ++team) {
        bindings.push_back(
            CheckBox(IDC_MESSAGE_TEAMS[team], ElementName("teams", team), CheckRule::NonZero));
    }
    for (int condition = 0; condition < MESSAGE_CONDITION_COUNT; ++condition) {
        const ConditionIds& ids = IDC_MESSAGE_CONDITIONS[condition];
        const std::string prefix = CONDITION_PREFIXES[condition];
        bindings.push_back(Selector(ids.amount, prefix + "amount"));
        bindings.push_back(TargetSelector(ids.target, prefix + "target", ids.dependType, false));
        bindings.push_back(Selector(ids.dependType, prefix + "dependType"));
        bindings.push_back(Selector(ids.trigger, prefix + "trigger"));
    }
    // The game joins with OR only for 1; any other byte means AND.
    bindings.push_back(
        RadioPair(IDC_MESSAGE_PAIR1_AND, IDC_MESSAGE_PAIR1_OR, "pair1AndOr", CheckRule::ExactlyOne));
    bindings.push_back(
        RadioPair(IDC_MESSAGE_PAIR2_AND, IDC_MESSAGE_PAIR2_OR, "pair2AndOr", CheckRule::ExactlyOne));
    bindings.push_back(
        RadioPair(IDC_MESSAGE_PAIRS_AND, IDC_MESSAGE_PAIRS_OR, "pairsAndOr", CheckRule::ExactlyOne));
    return bindings;
}

bool IsDependTypeSelector(int controlId) {
    return std::ranges::any_of(IDC_MESSAGE_CONDITIONS, [controlId](const ConditionIds& ids) {
        return ids.dependType == controlId;
    });
}

} // namespace

RadioMessageEditor::RadioMessageEditor(platform::Desktop& desktop, MissionDocument& document,
                                       RecordStored stored, TextsRefused refused,
                                       EditsChanged edited)
    : document_(document), stored_(std::move(stored)), refused_(std::move(refused)),
      edited_(std::move(edited)), record_(document.editedMessageIndex),
      window_(desktop.createWindow(WindowTemplateById(RADIO_MESSAGE_EDITOR), nullptr, NO_ID)),
      bindings_(*window_, document, RadioMessageFields(), RadioMessageBindings()) {
    window_->setListener(this);
}

void RadioMessageEditor::open(int index) {
    record_.open(index);
    load();
    window_->show();
}

void RadioMessageEditor::missionReplaced() {
    close();
}

bool RadioMessageEditor::storeOpenRecord() {
    return !record_ || store();
}

void RadioMessageEditor::recordsMoved(const std::function<int(int)>& newSlot) {
    if (!record_.follow(newSlot)) {
        close();
    } else if (record_) {
        load();
    }
}

void RadioMessageEditor::missionRestored() {
    recordsMoved(SlotStillThere(document_.radioMessageCount));
}

bool RadioMessageEditor::holdsChange() const {
    return record_ && bindings_.holdsChange(
                          RecordBytes(document_.radioMessages[static_cast<std::size_t>(*record_)]));
}

void RadioMessageEditor::namesChanged() {
    nameTeamFlags();
}

// Check boxes and radio buttons are read at the next store; until then, they are an edit.
void RadioMessageEditor::onClicked(int controlId) {
    if (controlId == IDC_MESSAGE_DONE) {
        finish();
    } else if (record_) {
        edited_();
    }
}

void RadioMessageEditor::onDropDown(int controlId) {
    // The list is about to offer another Depend Type; what the controls hold now is kept first.
    if (IsDependTypeSelector(controlId) && record_) {
        store();
    }
}

// A new Depend Type rebuilds the target list; nothing reaches the message until the next store.
void RadioMessageEditor::onSelectionChanged(int controlId) {
    if (record_) {
        bindings_.selectionChanged(controlId, RecordBytes(openMessage()));
        edited_();
    }
}

void RadioMessageEditor::onEdited(int /*controlId*/) {
    if (record_) {
        edited_();
    }
}

void RadioMessageEditor::onCloseRequested() {
    finish();
}

bool RadioMessageEditor::store() {
    bindings_.store(RecordBytes(openMessage()));
    NumberMessagesByPosition(document_);
    stored_();
    if (const std::string refusals = bindings_.takeRefusals(); !refusals.empty()) {
        refused_(refusals);
        return false;
    }
    return true;
}

// Done and the close box both keep what the user entered. A refused text keeps the editor open
// on it, so that the user can mend it rather than lose it.
void RadioMessageEditor::finish() {
    if (storeOpenRecord()) {
        close();
    }
}

void RadioMessageEditor::load() {
    nameTeamFlags();
    bindings_.load(RecordBytes(openMessage()));
    edited_();
}

void RadioMessageEditor::nameTeamFlags() {
    for (int team = 0; team < MESSAGE_TEAM_FLAG_COUNT; ++team) {
        window_->button(IDC_MESSAGE_TEAMS[team]).setText(TeamName(document_, team));
    }
}

void RadioMessageEditor::close() {
    record_.close();
    window_->hide();
    edited_();
}

RadioMessage& RadioMessageEditor::openMessage() {
    return document_.radioMessages[static_cast<std::size_t>(*record_)];
}

} // namespace sortiecraft::editors
