#include "shell/description_page.hpp"

#include "resources/ids.hpp"
#include "shell/message_texts.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace sortiecraft::shell {

using namespace resources;

namespace {

// The description keeps at most this many characters, well inside its field, leaving the rest
// of the field for the signature a save appends.
constexpr std::size_t STORED_DESCRIPTION_LENGTH = 999;

} // namespace

DescriptionPage::DescriptionPage(platform::Window& page, platform::Desktop& desktop,
                                 MissionDocument& document, DocumentChanged changed)
    : page_(page), desktop_(desktop), document_(document), changed_(std::move(changed)) {
    page_.setListener(this);
}

void DescriptionPage::showDescription() {
    page_.edit(IDC_DESCRIPTION_TEXT).setText(DescriptionText(document_));
}

void DescriptionPage::showEmpty() {
    page_.edit(IDC_DESCRIPTION_TEXT).setText({});
}

void DescriptionPage::onClicked(int controlId) {
    switch (controlId) {
    case IDC_CLEAR_DESCRIPTION:
        showEmpty();
        page_.edit(IDC_SHORT_DESCRIPTION).setText({});
        break;
    case IDC_UPDATE_DESCRIPTION: {
        const std::string text = page_.edit(IDC_DESCRIPTION_TEXT).text();
        SetDescriptionText(document_, std::string_view(text).substr(0, STORED_DESCRIPTION_LENGTH));
        changed_("Update Description");
        ShowInformation(desktop_, DESCRIPTION_SAVED_MESSAGE);
        break;
    }
    default:
        break;
    }
}

} // namespace sortiecraft::shell
