#pragma once

#include "platform/qt/desktop_dialogs.hpp"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace sortiecraft::qt_test {

// Dialogs that a test answers in advance: each file dialog takes the next queued answer and
// each message box is written down instead of shown, so nothing waits for a person.
class ScriptedDialogs final : public qt::DesktopDialogs {
  public:
    struct Message {
        std::string text;
        std::string caption;
        platform::MessageKind kind;
    };

    // The answer to the next file dialog: a path, or nullopt for Cancel.
    void answerNextFileDialog(std::optional<std::string> path);
    const std::vector<Message>& messages() const { return messages_; }
    // The choice made at the next question, by its index; the texts of every question asked.
    void answerNextQuestion(std::size_t choice);
    const std::vector<std::string>& questions() const { return questions_; }
    // Every path proposed to a file dialog, in order.
    const std::vector<std::string>& proposedPaths() const { return proposed_; }

    void showMessage(std::string_view text, std::string_view caption,
                     platform::MessageKind kind) override;
    // A dialog the test did not script throws std::logic_error.
    // A question the test did not script throws std::logic_error.
    std::size_t ask(std::string_view text, std::string_view caption,
                    std::span<const std::string_view> choices) override;
    std::optional<std::string> chooseOpenPath(const std::string& proposed) override;
    std::optional<std::string> chooseSavePath(const std::string& proposed) override;

  private:
    std::optional<std::string> nextAnswer(const std::string& proposed);

    std::deque<std::optional<std::string>> answers_;
    std::vector<Message> messages_;
    std::vector<std::string> proposed_;
    std::deque<std::size_t> choices_;
    std::vector<std::string> questions_;
};

} // namespace sortiecraft::qt_test
