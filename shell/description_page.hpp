#pragma once

#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"
#include "shell/document_changed.hpp"

namespace sortiecraft::shell {

// The Description page. Its text reaches the document only through Update, and the file only
// through a later save.
class DescriptionPage : public platform::WindowListener {
  public:
    DescriptionPage(platform::Window& page, platform::Desktop& desktop, MissionDocument& document,
                    DocumentChanged changed);

    // Puts the document's description into the edit, as Open does; New shows an empty one.
    void showDescription();
    void showEmpty();

    void onClicked(int controlId) override;

  private:
    platform::Window& page_;
    platform::Desktop& desktop_;
    MissionDocument& document_;
    DocumentChanged changed_;
};

} // namespace sortiecraft::shell
