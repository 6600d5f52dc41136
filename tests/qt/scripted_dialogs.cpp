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

std::optional<std::string> ScriptedDialogs::chooseOpenPath(const std::string& proposed) {
    return nextAnswer(proposed);
}

std::optional<std::string> ScriptedDialogs::chooseSavePath(const std::string& proposed) {
    return nextAnswer(proposed);
}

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
