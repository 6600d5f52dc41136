/*
 * Carries the description between the page's edit and the mission document. Showing it remembers
 * what the edit reads back, heldStep compares the edit with that to find a change, and takeText
 * writes to the document only when there is one. A text is checked before it is written, and the
 * changed callback runs once the document holds it.
 */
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

namespace {

constexpr std::string_view UPDATE_STEP = "Update Description";

} // namespace

DescriptionPage::DescriptionPage(platform::Window& page, platform::Desktop& desktop,
                                 MissionDocument& document, DocumentChanged changed,
                                 std::function<void()> edited)
    : page_(page), desktop_(desktop), document_(document), changed_(std::move(changed)),
      edited_(std::move(edited)) {
    page_.setListener(this);
}

void DescriptionPage::showDescription() {
    platform::Edit& edit = page_.edit(IDC_DESCRIPTION_TEXT);
    edit.setText(DescriptionText(document_));
    edit.setLimit(static_cast<int>(StoredDescriptionLength(document_)));
    shown_ = edit.text();
    // Comes after shown_ is set: a listener that asks heldStep now would otherwise compare the new
    // text with the old one.
    edited_();
}

// A character the description cannot hold reads as '?', which the shown text may have had.
std::optional<std::string_view> DescriptionPage::heldStep() const {
    const platform::Edit& edit = page_.edit(IDC_DESCRIPTION_TEXT);
    if (edit.text() == shown_ && edit.foreignCharacters().empty()) {
        return std::nullopt;
    }
    return UPDATE_STEP;
}

bool DescriptionPage::takeText() {
    if (!heldStep()) {
        return true;
    }
    const platform::Edit& edit = page_.edit(IDC_DESCRIPTION_TEXT);
    std::string text = edit.text();
    // A refusal returns before shown_ is touched, so heldStep goes on reporting the text as
    // unstored.
    if (const std::optional<std::string> refusal =
            editors::TextRefusal(edit, StoredDescriptionLength(document_))) {
        ShowError(desktop_, *refusal);
        return false;
    }
    SetDescriptionText(document_, text);
    // Set before changed_ runs, so that heldStep no longer names this step while the listener
    // records it.
    shown_ = std::move(text);
    changed_(UPDATE_STEP, nullptr);
    return true;
}

void DescriptionPage::onClicked(int controlId) {
    switch (controlId) {
    case IDC_CLEAR_DESCRIPTION:
        // Only the controls are emptied here; the document keeps its description until takeText
        // runs.
        page_.edit(IDC_DESCRIPTION_TEXT).setText({});
        page_.edit(IDC_SHORT_DESCRIPTION).setText({});
        edited_();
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

void DescriptionPage::onEdited(int controlId) {
    if (controlId == IDC_DESCRIPTION_TEXT) {
        edited_();
    }
}

} // namespace sortiecraft::shell
