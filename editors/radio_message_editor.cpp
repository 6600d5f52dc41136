#include "editors/radio_message_editor.hpp"

#include "common/format_text.hpp"
#include "common/lenient_number.hpp"
#include "model/text_field.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"
#include "shell/control_operations.hpp"
#include "shell/list_operations.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sortiecraft::editors {

namespace {

using namespace resources;
using shell::GetComboSelection;
using shell::SelectComboRow;

// The edits take one character more than their fields keep, so the store cuts the last one.
constexpr int SHORT_DESCRIPTION_LIMIT = 14;
constexpr int TEXT_LIMIT = 63;
constexpr int DELAY_LIMIT = 2;
// The delay is read from at most this many characters, as from a small fixed buffer.
constexpr std::size_t DELAY_READ_LENGTH = 8;

void StoreSelection(const platform::ComboBox& combo, bool touched, std::uint8_t& field) {
    const int row = GetComboSelection(combo);
    if (row < 0 && !touched) {
        return;
    }
    field = LowByte(row);
}

} // namespace

RadioMessageEditor::RadioMessageEditor(platform::Desktop& desktop, MissionDocument& document,
                                       platform::Window& radioMessagesPage)
    : document_(document), radioMessagesPage_(radioMessagesPage),
      record_(document.editedMessageIndex),
      window_(desktop.createWindow(WindowTemplateById(RADIO_MESSAGE_EDITOR), nullptr, NO_ID)) {
    window_->setListener(this);
}

void RadioMessageEditor::open(int index) {
    record_.open(index);
    load(openMessage());
    window_->show();
}

void RadioMessageEditor::missionReplaced() {
    close();
}

void RadioMessageEditor::recordDeleted(int index) {
    if (!record_.recordDeleted(index)) {
        close();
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
        store(openMessage());
    }
}

void RadioMessageEditor::onSelectionChanged(int controlId) {
    switch (controlId) {
    case IDC_MESSAGE_TRIGGER:
        triggerTouched_ = true;
        break;
    case IDC_MESSAGE_TARGET:
        targetTouched_ = true;
        break;
    case IDC_MESSAGE_DEPEND_TYPE: {
        // A new Depend Type makes the old target meaningless: the target list is rebuilt for it
        // and starts at its first row. Nothing reaches the message until the next store.
        dependTypeTouched_ = true;
        targetTouched_ = true;
        platform::ComboBox& target = window_->comboBox(IDC_MESSAGE_TARGET);
        shell::ClearComboBox(target);
        shell::FillTargetList(target, document_,
                              GetComboSelection(window_->comboBox(IDC_MESSAGE_DEPEND_TYPE)), false);
        SelectComboRow(target, 0);
        break;
    }
    default:
        break;
    }
}

void RadioMessageEditor::onCloseRequested() {
    finish();
}

void RadioMessageEditor::load(const RadioMessage& record) {
    platform::Edit& shortDescription = window_->edit(IDC_MESSAGE_SHORT_DESCRIPTION);
    shortDescription.setText(ReadText(record.shortDescription));
    shell::LimitText(shortDescription, SHORT_DESCRIPTION_LIMIT);
    platform::Edit& text = window_->edit(IDC_MESSAGE_TEXT);
    text.setText(ReadText(record.text));
    shell::LimitText(text, TEXT_LIMIT);
    platform::Edit& delay = window_->edit(IDC_MESSAGE_DELAY);
    delay.setText(FormatText("%d", static_cast<std::int8_t>(record.delay)));
    shell::LimitText(delay, DELAY_LIMIT);

    SelectComboRow(window_->comboBox(IDC_MESSAGE_TRIGGER), record.trigger);
    SelectComboRow(window_->comboBox(IDC_MESSAGE_DEPEND_TYPE), record.dependType);
    platform::ComboBox& target = window_->comboBox(IDC_MESSAGE_TARGET);
    shell::ClearComboBox(target);
    shell::FillTargetList(target, document_, record.dependType, false);
    SelectComboRow(target, record.target);

    triggerTouched_ = false;
    dependTypeTouched_ = false;
    targetTouched_ = false;
}

void RadioMessageEditor::store(RadioMessage& record) {
    StoreText(record.shortDescription, window_->edit(IDC_MESSAGE_SHORT_DESCRIPTION).text());
    StoreText(record.text, window_->edit(IDC_MESSAGE_TEXT).text());
    const std::string delay = window_->edit(IDC_MESSAGE_DELAY).text();
    record.delay =
        LowByte(ParseLenientInteger(std::string_view(delay).substr(0, DELAY_READ_LENGTH)));

    StoreSelection(window_->comboBox(IDC_MESSAGE_TRIGGER), triggerTouched_, record.trigger);
    StoreSelection(window_->comboBox(IDC_MESSAGE_DEPEND_TYPE), dependTypeTouched_,
                   record.dependType);
    StoreSelection(window_->comboBox(IDC_MESSAGE_TARGET), targetTouched_, record.target);

    // The file numbers messages by position, and a deletion may have moved some since they were
    // last numbered.
    for (int slot = 0; slot < document_.radioMessageCount; ++slot) {
        document_.radioMessages[static_cast<std::size_t>(slot)].messageIndex = LowByte(slot);
    }
}

// Done and the close box both keep what the user entered.
void RadioMessageEditor::finish() {
    if (record_) {
        store(openMessage());
    }
    close();
    shell::RefreshRadioMessageList(radioMessagesPage_, document_);
}

void RadioMessageEditor::close() {
    record_.close();
    window_->hide();
}

RadioMessage& RadioMessageEditor::openMessage() {
    return document_.radioMessages[static_cast<std::size_t>(*record_)];
}

} // namespace sortiecraft::editors
