#pragma once

#include "platform/desktop.hpp"
#include "platform/win32/registry_settings.hpp"

#include <windows.h>

#include <string>

namespace sortiecraft::win32 {

// The desktop on the plain Win32 API. One per program run, on the thread that runs its windows.
class Win32Desktop final : public platform::Desktop {
  public:
    // The settings live under this key of HKEY_CURRENT_USER.
    static constexpr wchar_t PROGRAM_SETTINGS_KEY[] = L"Software\\Sortiecraft\\Sortiecraft";

    explicit Win32Desktop(std::wstring settingsKey = PROGRAM_SETTINGS_KEY);
    ~Win32Desktop() override;
    Win32Desktop(const Win32Desktop&) = delete;
    Win32Desktop& operator=(const Win32Desktop&) = delete;

    std::unique_ptr<platform::Window>
    createMainWindow(const resources::MainWindowSpec& spec) override;
    std::unique_ptr<platform::Window> createWindow(const resources::WindowTemplate& layout,
                                                   platform::Window* parent, int hostId) override;
    // The message box, the question and the file dialogs belong to the active window, and the
    // program's windows wait until they are answered (ModalScope).
    void showMessage(std::string_view text, std::string_view caption,
                     platform::MessageKind kind) override;
    std::size_t ask(std::string_view text, std::string_view caption,
                    std::span<const std::string_view> choices) override;
    std::optional<std::string> chooseOpenPath(const std::string& proposed) override;
    std::optional<std::string> chooseSavePath(const std::string& proposed) override;
    // From memory, through the system's sound player.
    void playSound(std::span<const std::uint8_t> wave) override;
    std::vector<std::string> readSetting(std::string_view key) override;
    void writeSetting(std::string_view key, const std::vector<std::string>& values) override;
    void quit(int exitCode) override;

    // Runs the event loop until quit; returns the exit code.
    int run();
    // Handles the messages waiting, the drawing of shown windows and what it queued included.
    void processWaitingMessages();

  private:
    // Accelerator keys of the main window, the keys a control takes for itself (Enter and
    // Delete, Win32Control::onKey), and keyboard navigation in dialogs.
    bool translate(MSG& message) const;

    RegistrySettings settings_;
    HWND mainWindow_ = nullptr;
    HACCEL accelerators_ = nullptr;
    // The system's sound player, loaded at the first sound.
    BOOL(WINAPI* playSound_)(LPCWSTR, HMODULE, DWORD) = nullptr;
};

} // namespace sortiecraft::win32
