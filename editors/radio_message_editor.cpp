#include "editors/radio_message_editor.hpp"

#include "resources/ids.hpp"
#include "resources/templates.hpp"

#include <cstddef>
#include <utility>
#include <vector>

namespace sortiecraft::editors {

namespace {

using namespace resources;

// The edits take one character more than their fields keep, so the store cuts the last one.
constexpr int SHORT_DESCRIPTION_LIMIT = 14;
constexpr int TEXT_LIMIT = 63;
constexpr int DELAY_LIMIT = 2;

std::vector<Binding> RadioMessageBindings() {
    return {
        TextEdit(IDC_MESSAGE_SHORT_DESCRIPTION, "shortDescription", SHORT_DESCRIPTION_LIMIT,
                 SHORT_DESCRIPTION_LIMIT - 1),
        TextEdit(IDC_MESSAGE_TEXT, "text", TEXT_LIMIT, TEXT_LIMIT - 1),
        NumberEdit(IDC_MESSAGE_DELAY, "delay", DELAY_LIMIT),
        Selector(IDC_MESSAGE_TRIGGER, "trigger"),
        Selector(IDC_MESSAGE_DEPEND_TYPE, "dependType"),
        TargetSelector(IDC_MESSAGE_TARGET, "target", IDC_MESSAGE_DEPEND_TYPE, false),
    };
}

} // namespace

RadioMessageEditor::RadioMessageEditor(platform::Desktop& desktop, MissionDocument& document,
                                       RecordStored stored)
    : document_(document), stored_(std::move(stored)), record_(document.editedMessageIndex),
      window_(desktop.createWindow(WindowTemplateById(RADIO_MESSAGE_EDITOR), nullptr, NO_ID)),
      bindings_(*window_, document, RadioMessageFields(), RadioMessageBindings()) {
    window_->setListener(this);
}

void RadioMessageEditor::open(int index) {
    record_.open(index);
    bindings_.load(RecordBytes(openMessage()));
    window_->show();
}

void RadioMessageEditor::missionReplaced() {
    close();
}

void RadioMessageEditor::storeOpenRecord() {
    if (record_) {
        store();
    }
}

void RadioMessageEditor::recordsMoved(const std::function<int(int)>& newSlot) {
    if (!record_.follow(newSlot)) {
        close();
    } else if (record_) {
        bindings_.load(RecordBytes(openMessage()));
    }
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
    }
}

void RadioMessageEditor::onCloseRequested() {
    finish();
}

void RadioMessageEditor::store() {
    bindings_.store(RecordBytes(openMessage()));
    NumberMessagesByPosition(document_);
    stored_();
}

// Done and the close box both keep what the user entered.
void RadioMessageEditor::finish() {
    if (record_) {
        store();
    }
    close();
}

void RadioMessageEditor::close() {
    record_.close();
    window_->hide();
}

RadioMessage& RadioMessageEditor::openMessage() {
    return document_.radioMessages[static_cast<std::size_t>(*record_)];
}

} // namespace sortiecraft::editors
