#include "shell/description_page.hpp"

#include "editors/text_refusal.hpp"
#include "model/mission_file.hpp"
#include "resources/ids.hpp"
#include "shell/message_texts.hpp"

#include <optional>
#include <string>
#include <utility>

namespace sortiecraft::shell {

using namespace resources;

DescriptionPage::DescriptionPage(platform::Window& page, platform::Desktop& desktop,
                                 MissionDocument& document, DocumentChanged changed)
    : page_(page), desktop_(desktop), document_(document), changed_(std::move(changed)) {
    page_.setListener(this);
}

void DescriptionPage::showDescription() {
    platform::Edit& edit = page_.edit(IDC_DESCRIPTION_TEXT);
    edit.setText(DescriptionText(document_));
    edit.setLimit(static_cast<int>(StoredDescriptionLength(document_)));
    shown_ = edit.text();
}

bool DescriptionPage::takeText() {
    const platform::Edit& edit = page_.edit(IDC_DESCRIPTION_TEXT);
    std::string text = edit.text();
    if (text == shown_ && edit.foreignCharacters().empty()) {
        return true;
    }
    if (const std::optional<std::string> refusal =
            editors::TextRefusal(edit, StoredDescriptionLength(document_))) {
        ShowError(desktop_, *refusal);
        return false;
    }
    SetDescriptionText(document_, text);
    shown_ = std::move(text);
    changed_("Update Description");
    return true;
}

void DescriptionPage::onClicked(int controlId) {
    switch (controlId) {
    case IDC_CLEAR_DESCRIPTION:
        page_.edit(IDC_DESCRIPTION_TEXT).setText({});
        page_.edit(IDC_SHORT_DESCRIPTION).setText({});
        break;
    case IDC_UPDATE_DESCRIPTION:
        if (takeText()) {
            ShowInformation(desktop_, DESCRIPTION_SAVED_MESSAGE);
        }
        break;
    default:
        break;
    }
}

} // namespace sortiecraft::shell
