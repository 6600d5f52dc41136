#include "shell/main_dialog.hpp"

#include "resources/ids.hpp"
#include "shell/list_operations.hpp"

namespace sortiecraft::shell {

MainDialog::MainDialog(platform::Window& dialog, platform::Window& flightGroupsPage,
                       platform::Window& radioMessagesPage, platform::Window& descriptionPage,
                       const MissionDocument& document)
    : dialog_(dialog), flightGroupsPage_(flightGroupsPage), radioMessagesPage_(radioMessagesPage),
      descriptionPage_(descriptionPage), document_(document) {
    dialog_.setListener(this);
}

MainDialog::Page MainDialog::shownPage() const {
    return static_cast<Page>(dialog_.tabControl(resources::IDC_MAIN_TABS).currentTab());
}

void MainDialog::onTabChanged(int /*controlId*/) {
    showMainPage();
}

// The list pages are rebuilt as they are shown, so they show the document as it is now. The
// Description page keeps what the user typed there.
void MainDialog::showMainPage() {
    flightGroupsPage_.hide();
    radioMessagesPage_.hide();
    descriptionPage_.hide();
    switch (dialog_.tabControl(resources::IDC_MAIN_TABS).currentTab()) {
    case 0:
        RefreshFlightGroupList(flightGroupsPage_, document_);
        flightGroupsPage_.show();
        break;
    case 1:
        RefreshRadioMessageList(radioMessagesPage_, document_);
        radioMessagesPage_.show();
        break;
    case 2:
        descriptionPage_.show();
        break;
    default:
        break;
    }
}

} // namespace sortiecraft::shell
