#pragma once

#include "platform/desktop.hpp"
#include "platform/qt/desktop_dialogs.hpp"
#include "platform/qt/sound_player.hpp"

#include <memory>

namespace sortiecraft::qt {

// The desktop on Qt Widgets. Needs a QApplication for as long as it and its windows live.
class QtDesktop final : public platform::Desktop {
  public:
    // With the real message boxes and file dialogs.
    QtDesktop();
    // With dialogs of the caller's choosing, such as a test's scripted answers.
    explicit QtDesktop(std::unique_ptr<DesktopDialogs> dialogs);

    std::unique_ptr<platform::Window>
    createMainWindow(const resources::MainWindowSpec& spec) override;
    std::unique_ptr<platform::Window> createWindow(const resources::WindowTemplate& layout,
                                                   platform::Window* parent, int hostId) override;
    void showMessage(std::string_view text, std::string_view caption,
                     platform::MessageKind kind) override;
    std::size_t ask(std::string_view text, std::string_view caption,
                    std::span<const std::string_view> choices) override;
    std::optional<std::string> chooseOpenPath(const std::string& proposed) override;
    std::optional<std::string> chooseSavePath(const std::string& proposed) override;
    void playSound(std::span<const std::uint8_t> wave) override;
    // In QSettings under the program's name.
    std::vector<std::string> readSetting(std::string_view key) override;
    void writeSetting(std::string_view key, const std::vector<std::string>& values) override;
    void quit(int exitCode) override;

  private:
    std::unique_ptr<DesktopDialogs> dialogs_;
    SoundPlayer sound_;
};

} // namespace sortiecraft::qt
