/*
 * Creates a parentless window from its template and answers its events, with OK and a close
 * request both leading to hide.
 */
#include "shell/about_box.hpp"

#include "resources/ids.hpp"
#include "resources/templates.hpp"

namespace sortiecraft::shell {

AboutBox::AboutBox(platform::Desktop& desktop)
    : window_(desktop.createWindow(resources::WindowTemplateById(resources::ABOUT_BOX), nullptr,
                                   resources::NO_ID)) {
    window_->setListener(this);
}

void AboutBox::onClicked(int controlId) {
    if (controlId == resources::IDC_ABOUT_OK) {
        window_->hide();
    }
}

void AboutBox::onCloseRequested() {
    // Hiding keeps window_ alive for the next show().
    window_->hide();
}

} // namespace sortiecraft::shell
