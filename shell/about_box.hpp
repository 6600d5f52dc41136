#pragma once

#include "platform/desktop.hpp"
#include "platform/window.hpp"

#include <memory>

namespace sortiecraft::shell {

// The About box: built once, hidden, shown by About and hidden again by OK or its close box.
class AboutBox : public platform::WindowListener {
  public:
    explicit AboutBox(platform::Desktop& desktop);

    void show() { window_->show(); }

    void onClicked(int controlId) override;
    void onCloseRequested() override;

  private:
    std::unique_ptr<platform::Window> window_;
};

} // namespace sortiecraft::shell
