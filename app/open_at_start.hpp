#pragma once

#include "platform/qt/desktop_dialogs.hpp"

#include <QString>
#include <memory>
#include <optional>
#include <string>

namespace sortiecraft::shell {
class Application;
} // namespace sortiecraft::shell

namespace sortiecraft::app {

// The real dialogs, except that the first file to open is one chosen before the program started:
// Open then takes that file exactly as if the user had picked it in the file dialog.
class PresetOpenDialogs final : public qt::DesktopDialogs {
  public:
    explicit PresetOpenDialogs(QString firstOpenPath);

    void showMessage(std::string_view text, std::string_view caption,
                     platform::MessageKind kind) override;
    std::size_t ask(std::string_view text, std::string_view caption,
                    std::span<const std::string_view> choices) override;
    std::optional<std::string> chooseOpenPath(const std::string& proposed) override;
    std::optional<std::string> chooseSavePath(const std::string& proposed) override;

  private:
    std::optional<std::string> firstOpenPath_;
    std::unique_ptr<qt::DesktopDialogs> dialogs_;
};

// Runs the menu's Open command, which the dialogs above answer with the preset file, then, when
// flightGroup names one of the mission's flight groups, opens the Flight Group Editor on it.
// Lets the start-up benchmark measure the program with a mission and the editor open.
void OpenAtStart(shell::Application& editor, const QString& flightGroup);

} // namespace sortiecraft::app
