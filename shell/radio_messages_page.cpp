#include "shell/radio_messages_page.hpp"

#include "editors/radio_message_editor.hpp"
#include "resources/ids.hpp"
#include "shell/list_operations.hpp"
#include "shell/message_texts.hpp"

namespace sortiecraft::shell {

using namespace resources;

RadioMessagesPage::RadioMessagesPage(platform::Window& page, platform::Desktop& desktop,
                                     MissionDocument& document, EditorWindows& editors)
    : page_(page), desktop_(desktop), document_(document), editors_(editors) {
    page_.setListener(this);
}

void RadioMessagesPage::onClicked(int controlId) {
    const int row = page_.listBox(IDC_RADIO_MESSAGE_LIST).selection();
    switch (controlId) {
    case IDC_ADD_RADIO_MESSAGE:
        if (const Outcome added = AddRadioMessage(document_); !added.ok) {
            ShowError(desktop_, added.message);
        }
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
            DeleteRadioMessage(document_, row);
            editors_.radioMessageEditor().recordDeleted(row);
            RefreshRadioMessageList(page_, document_);
        }
        break;
    default:
        break;
    }
}

} // namespace sortiecraft::shell
