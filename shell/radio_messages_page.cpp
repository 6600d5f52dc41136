/*
 * Turns the buttons, double-clicks and keys of the radio message list into changes of the mission
 * document. A list row is also the message's slot, so the selected row goes straight to the editor
 * and to the delete and move operations. Delete and move both run through changeRecords, which
 * stores the open editor first, makes the change, reports it, and only then renumbers the editor
 * and refills the list.
 */
#include "shell/radio_messages_page.hpp"

#include "editors/radio_message_editor.hpp"
#include "resources/ids.hpp"
#include "shell/list_operations.hpp"
#include "shell/message_texts.hpp"

#include <utility>

namespace sortiecraft::shell {

using namespace resources;

RadioMessagesPage::RadioMessagesPage(platform::Window& page, platform::Desktop& desktop,
                                     MissionDocument& document, EditorWindows& editors,
                                     DocumentChanged changed)
    : page_(page), desktop_(desktop), document_(document), editors_(editors),
      changed_(std::move(changed)) {
    page_.setListener(this);
}

void RadioMessagesPage::onClicked(int controlId) {
    const int row = page_.listBox(IDC_RADIO_MESSAGE_LIST).selection();
    switch (controlId) {
    case IDC_ADD_RADIO_MESSAGE:
        if (const Outcome added = AddRadioMessage(document_); !added.ok) {
            ShowError(desktop_, added.message);
        }
        changed_("Add Radio Message", nullptr);
        RefreshRadioMessageList(page_, document_);
        break;
    // Without a selected message, Edit and Delete have nothing to act on and do nothing.
    case IDC_EDIT_RADIO_MESSAGE:
        if (row >= 0) {
            editors_.radioMessageEditor().open(row);
        }
        break;
    case IDC_DELETE_RADIO_MESSAGE:
        if (row >= 0) {
            // The deleted row is also the row to select afterwards: with rows 0 to 3, deleting 1
            // selects what was row 2, and deleting 3 falls back to row 2, the new last one.
            changeRecords([this, row] { DeleteRadioMessage(document_, row); },
                          [row](int slot) { return SlotAfterDelete(slot, row); }, row,
                          "Delete Radio Message", nullptr);
        }
        break;
    default:
        break;
    }
}

void RadioMessagesPage::onDoubleClicked(int controlId) {
    if (controlId == IDC_RADIO_MESSAGE_LIST) {
        onClicked(IDC_EDIT_RADIO_MESSAGE);
    }
}

void RadioMessagesPage::onDeletePressed(int controlId) {
    if (controlId == IDC_RADIO_MESSAGE_LIST) {
        onClicked(IDC_DELETE_RADIO_MESSAGE);
    }
}

void RadioMessagesPage::moveSelected(int delta) {
    const int row = page_.listBox(IDC_RADIO_MESSAGE_LIST).selection();
    const int to = row + delta;
    // Testing the target alone would not do: with nothing selected row is -1, and a step down
    // would give 0, which is in range. With three messages, row 2 moved down gives 3 and is
    // refused.
    if (row < 0 || to < 0 || to >= document_.radioMessageCount) {
        return;
    }
    changeRecords([this, row, to] { MoveRadioMessage(document_, row, to); },
                  [row, to](int slot) { return SlotAfterMove(slot, row, to); }, to,
                  "Move Radio Message",
                  [this, row, to](bool undone) {
                      // Runs when the step is shown again, so it holds both rows by value: an undo
                      // selects the old row, otherwise the new one is selected.
                      page_.listBox(IDC_RADIO_MESSAGE_LIST).setSelection(undone ? row : to);
                  });
}

// What the editor holds is stored first: the change renumbers the messages. A text the editor
// refused stops the change, which would show the editor afresh over it.
void RadioMessagesPage::changeRecords(const std::function<void()>& change,
                                      const std::function<int(int)>& newSlot, int row,
                                      std::string_view step, StepShown shown) {
    if (!editors_.radioMessageEditor().storeOpenRecord()) {
        return;
    }
    change();
    changed_(step, std::move(shown));
    editors_.radioMessageEditor().recordsMoved(newSlot);
    RefreshRadioMessageList(page_, document_);
    SelectRowOrLast(page_.listBox(IDC_RADIO_MESSAGE_LIST), row);
}

} // namespace sortiecraft::shell
