#pragma once

#include "platform/window.hpp"
#include "resources/window_template.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft::platform {

enum class MessageKind { Error, Information };

// What the window logic needs of the desktop: windows from templates, and the few services
// around them. One object per program run; tests make their own.
class Desktop {
  public:
    virtual ~Desktop() = default;

    // The program's main window with its menu. Not shown until show() is called.
    virtual std::unique_ptr<Window> createMainWindow(const resources::MainWindowSpec& spec) = 0;

    // A window built from a template. A child template is placed inside parent, at its template
    // position relative to the control hostId of parent when that is given (a tab control hosts
    // its pages), else relative to parent's client area. A top-level template ignores parent.
    virtual std::unique_ptr<Window> createWindow(const resources::WindowTemplate& layout,
                                                 Window* parent, int hostId) = 0;

    // Messages, questions, their captions and choices are UTF-8, as paths are, so that a file's
    // name shows in any script; a mission's own texts are turned into UTF-8 before they are
    // quoted in one (common/windows_1252.hpp).

    // A message box with an OK button only and no owner window; returns once it is dismissed.
    virtual void showMessage(std::string_view text, std::string_view caption, MessageKind kind) = 0;

    // A question with one button for each choice, the first the default. Returns the index of
    // the choice made; Escape or closing the box makes the last choice, which must be the one
    // that changes nothing.
    virtual std::size_t ask(std::string_view text, std::string_view caption,
                            std::span<const std::string_view> choices) = 0;

    // File choices. proposed is the name the dialog starts from. Empty result: cancelled.
    virtual std::optional<std::string> chooseOpenPath(const std::string& proposed) = 0;
    virtual std::optional<std::string> chooseSavePath(const std::string& proposed) = 0;

    // Starts a RIFF WAVE sound and returns at once; a second call restarts it. A machine without
    // audio stays silent.
    virtual void playSound(std::span<const std::uint8_t> wave) = 0;

    // The program's settings, kept between runs in the platform's settings store: a list of
    // texts under a key; a key never written reads as an empty list.
    virtual std::vector<std::string> readSetting(std::string_view key) = 0;
    virtual void writeSetting(std::string_view key, const std::vector<std::string>& values) = 0;

    // Ends the program's event loop with the exit code.
    virtual void quit(int exitCode) = 0;
};

} // namespace sortiecraft::platform
