#pragma once

#include "platform/desktop.hpp"
#include "platform/headless/headless_window.hpp"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft::headless {

class WindowRegistry;

// The desktop of the window logic's tests: windows in memory, message boxes and sounds recorded,
// file dialogs answered from a script that the test writes beforehand.
class HeadlessDesktop : public platform::Desktop {
  public:
    struct ShownMessage {
        std::string text;
        std::string caption;
        platform::MessageKind kind;
        bool operator==(const ShownMessage&) const = default;
    };
    struct Question {
        std::string text;
        std::string caption;
        std::vector<std::string> choices;
        bool operator==(const Question&) const = default;
    };
    struct FileDialog {
        bool save;
        std::string proposed;
        bool operator==(const FileDialog&) const = default;
    };

    HeadlessDesktop();
    ~HeadlessDesktop() override;
    HeadlessDesktop(const HeadlessDesktop&) = delete;
    HeadlessDesktop& operator=(const HeadlessDesktop&) = delete;

    std::unique_ptr<platform::Window>
    createMainWindow(const resources::MainWindowSpec& frame) override;
    // Builds each template once. A child template needs a parent made by this desktop, and a
    // host id that names one of the parent's tab controls (or resources::NO_ID); anything else
    // throws std::logic_error.
    std::unique_ptr<platform::Window> createWindow(const resources::WindowTemplate& layout,
                                                   platform::Window* parent, int hostId) override;
    void showMessage(std::string_view text, std::string_view caption,
                     platform::MessageKind kind) override;
    std::size_t ask(std::string_view text, std::string_view caption,
                    std::span<const std::string_view> choices) override;
    std::optional<std::string> chooseOpenPath(const std::string& proposed) override;
    std::optional<std::string> chooseSavePath(const std::string& proposed) override;
    void playSound(std::span<const std::uint8_t> wave) override;
    // Settings live as long as the desktop, as a store that a test may fill beforehand.
    std::vector<std::string> readSetting(std::string_view key) override;
    void writeSetting(std::string_view key, const std::vector<std::string>& values) override;
    void quit(int exitCode) override;

    // Throws std::logic_error if none was created.
    HeadlessWindow& mainWindow();
    // The window built from that template; throws std::logic_error if there is none.
    HeadlessWindow& window(int templateId);
    // Every window built, the main window first.
    std::vector<HeadlessWindow*> windows() const;

    // A turn of the event loop that draws the screen: the windows on screen run the tasks that
    // wait for their drawing. The tasks are all taken before any runs, so a task that builds or
    // shows windows leaves their drawing to the next turn, as a real event loop does. Then every
    // stale canvas on screen is painted.
    void drawWindows();
    // Lets that much time pass, the desktop's only time: each running timer fires once for each
    // whole interval that ends within it, all windows' timers in the order their intervals end
    // (the main window first, then by template id, where they end together). What onTimer does
    // takes effect from then on: a timer it starts counts from that moment.
    void advanceTime(int milliseconds);

    // Queues the answer of the next file dialog; std::nullopt cancels it. A dialog with no
    // queued answer throws std::logic_error: the test forgot to script it.
    void answerNextFileDialog(std::optional<std::string> path);
    // Queues the choice the user makes at the next question; std::nullopt presses Escape. A
    // question with no queued answer throws std::logic_error, as does a choice it does not offer.
    void answerNextQuestion(std::optional<std::size_t> choice);
    // Every question asked, in order.
    const std::vector<Question>& questions() const { return questions_; }
    // Every file dialog shown, in order.
    const std::vector<FileDialog>& fileDialogs() const { return fileDialogs_; }
    // Every message box shown, in order.
    const std::vector<ShownMessage>& shownMessages() const { return shownMessages_; }
    int soundsPlayed() const { return soundsPlayed_; }
    // The bytes of the sound last played; empty before any.
    const std::vector<std::uint8_t>& lastSound() const { return lastSound_; }
    std::optional<int> quitCode() const { return quitCode_; }

  private:
    std::optional<std::string> answerFileDialog(bool save, const std::string& proposed);

    std::shared_ptr<WindowRegistry> registry_;
    std::deque<std::optional<std::string>> fileDialogAnswers_;
    std::deque<std::optional<std::size_t>> questionAnswers_;
    std::vector<Question> questions_;
    std::vector<FileDialog> fileDialogs_;
    std::vector<ShownMessage> shownMessages_;
    int soundsPlayed_ = 0;
    std::vector<std::uint8_t> lastSound_;
    std::optional<int> quitCode_;
    std::map<std::string, std::vector<std::string>, std::less<>> settings_;
};

} // namespace sortiecraft::headless
