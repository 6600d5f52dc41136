/*
 * Stands in for the desktop's dialogs by replaying queued answers and recording what was shown.
 * File dialogs and questions have separate queues, each used first in, first out, so a test must
 * queue its answers before the action that raises the dialog. Messages need no answer and are only
 * recorded.
 */
#include "scripted_dialogs.hpp"

#include <stdexcept>

namespace sortiecraft::qt_test {

void ScriptedDialogs::answerNextFileDialog(std::optional<std::string> path) {
    answers_.push_back(std::move(path));
}

void ScriptedDialogs::showMessage(std::string_view text, std::string_view caption,
                                  platform::MessageKind kind) {
    messages_.push_back({std::string(text), std::string(caption), kind});
}

void ScriptedDialogs::answerNextQuestion(std::size_t choice) {
    choices_.push_back(choice);
}

std::size_t ScriptedDialogs::ask(std::string_view text, std::string_view /*caption*/,
                                 std::span<const std::string_view> /*choices*/) {
    // Recorded before the check, so even an unanswered question appears in questions().
    questions_.emplace_back(text);
    if (choices_.empty()) {
        throw std::logic_error("A question was asked that the test did not answer");
    }
    const std::size_t choice = choices_.front();
    choices_.pop_front();
    return choice;
}

std::optional<std::string> ScriptedDialogs::chooseOpenPath(const std::string& proposed) {
    return nextAnswer(proposed);
}

std::optional<std::string> ScriptedDialogs::chooseSavePath(const std::string& proposed) {
    return nextAnswer(proposed);
}

// Open and save dialogs draw on the same queue, so answers must be queued in the order the dialogs
// appear. An empty queue throws, whereas a queued nullopt is a valid answer, Cancel.
std::optional<std::string> ScriptedDialogs::nextAnswer(const std::string& proposed) {
    if (answers_.empty()) {
        throw std::logic_error("A file dialog was shown that the test did not answer");
    }
    proposed_.push_back(proposed);
    std::optional<std::string> answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

} // namespace sortiecraft::qt_test
