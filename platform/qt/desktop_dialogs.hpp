#pragma once

#include "platform/desktop.hpp"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sortiecraft::qt {

// The desktop's modal dialogs: message boxes and file choices. The desktop asks them through
// this interface so that tests can answer in place of a user, without a modal loop.
class DesktopDialogs {
  public:
    virtual ~DesktopDialogs() = default;
    virtual void showMessage(std::string_view text, std::string_view caption,
                             platform::MessageKind kind) = 0;
    virtual std::size_t ask(std::string_view text, std::string_view caption,
                            std::span<const std::string_view> choices) = 0;
    virtual std::optional<std::string> chooseOpenPath(const std::string& proposed) = 0;
    virtual std::optional<std::string> chooseSavePath(const std::string& proposed) = 0;
};

} // namespace sortiecraft::qt
