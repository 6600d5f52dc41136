#pragma once

#include "platform/qt/desktop_dialogs.hpp"

namespace sortiecraft::qt {

// The real dialogs: QMessageBox and QFileDialog, each without an owner window.
class WidgetDialogs final : public DesktopDialogs {
  public:
    void showMessage(std::string_view text, std::string_view caption,
                     platform::MessageKind kind) override;
    std::size_t ask(std::string_view text, std::string_view caption,
                    std::span<const std::string_view> choices) override;
    std::optional<std::string> chooseOpenPath(const std::string& proposed) override;
    std::optional<std::string> chooseSavePath(const std::string& proposed) override;
};

} // namespace sortiecraft::qt
