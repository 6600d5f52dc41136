#include "editors/radio_message_editor.hpp"

#include "resources/ids.hpp"
#include "resources/templates.hpp"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace sortiecraft::editors {

namespace {

using namespace resources;

// The characters a store keeps of each text, one fewer than the field's terminated width.
constexpr int SHORT_DESCRIPTION_LENGTH = 13;
constexpr int TEXT_LENGTH = 62;
constexpr int DELAY_LIMIT = 2;

std::vector<Binding> RadioMessageBindings() {
    return {
        TextEdit(IDC_MESSAGE_SHORT_DESCRIPTION, "shortDescription", SHORT_DESCRIPTION_LENGTH),
        TextEdit(IDC_MESSAGE_TEXT, "text", TEXT_LENGTH),
        NumberEdit(IDC_MESSAGE_DELAY, "delay", DELAY_LIMIT),
        Selector(IDC_MESSAGE_TRIGGER, "trigger"),
        Selector(IDC_MESSAGE_DEPEND_TYPE, "dependType"),
        TargetSelector(IDC_MESSAGE_TARGET, "target", IDC_MESSAGE_DEPEND_TYPE, false),
    };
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

void RadioMessageEditor::onClicked(int controlId) {
    if (controlId == IDC_MESSAGE_DONE) {
        finish();
    }
}

void RadioMessageEditor::onDropDown(int controlId) {
    // The list is about to offer another Depend Type; what the controls hold now is kept first.
    if (controlId == IDC_MESSAGE_DEPEND_TYPE && record_) {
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
    bindings_.load(RecordBytes(openMessage()));
    edited_();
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
