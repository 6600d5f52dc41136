#pragma once

#include "platform/window.hpp"

#include <string>

namespace sortiecraft::qt {

// Where a window's controls send what the user did. It holds the window's one listener, which
// may be absent: a window nobody listens to yet just drops the notification.
class ListenerSlot {
  public:
    void set(platform::WindowListener* listener) { listener_ = listener; }

    void notify(void (platform::WindowListener::*event)(int), int id) const {
        if (listener_ != nullptr) {
            (listener_->*event)(id);
        }
    }

    void fileDropped(const std::string& path) const {
        if (listener_ != nullptr) {
            listener_->onFileDropped(path);
        }
    }

    void timerRan() const {
        if (listener_ != nullptr) {
            listener_->onTimer();
        }
    }

    void closeRequested() const {
        if (listener_ != nullptr) {
            listener_->onCloseRequested();
        }
    }

  private:
    platform::WindowListener* listener_ = nullptr;
};

} // namespace sortiecraft::qt
