#pragma once

#include <windows.h>

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace sortiecraft::win32_test {

// Answers the real modal dialogs of this thread from inside their own modal loops, as a person
// would: while it lives, a thread timer looks for a shown dialog and answers it. A message box is
// written down and dismissed with OK; a question is answered with the choice the test queued and
// a file dialog with the path it queued. A question or file dialog the test did not script fails
// the test and is cancelled, and so is a dialog that is still shown after its answer, so that no
// test waits for a person. One at a time.
class AnsweredDialogs {
  public:
    // Texts in UTF-8, as the program gives them.
    struct Shown {
        std::string caption;
        std::string text;
    };

    AnsweredDialogs();
    // Fails the test for an answer that no dialog took.
    ~AnsweredDialogs();
    AnsweredDialogs(const AnsweredDialogs&) = delete;
    AnsweredDialogs& operator=(const AnsweredDialogs&) = delete;

    // The choice made at the next question, by its index.
    void answerNextQuestion(std::size_t choice);
    // The path (UTF-8) typed into the next file dialog before its OK button is clicked.
    void answerNextFileDialog(std::string path);

    // The message boxes shown, in order.
    const std::vector<Shown>& messages() const { return messages_; }
    // The texts of the questions asked, in order.
    const std::vector<std::string>& questions() const { return questions_; }
    // The name each file dialog showed in its file name field when it opened.
    const std::vector<std::string>& proposedPaths() const { return proposed_; }

  private:
    static void CALLBACK LookForDialog(HWND window, UINT message, UINT_PTR timer, DWORD time);
    void answer(HWND dialog);
    void answerQuestion(HWND dialog, std::string question);
    void answerFileDialog(HWND dialog, HWND nameField);

    std::deque<std::size_t> choices_;
    std::deque<std::string> paths_;
    std::vector<Shown> messages_;
    std::vector<std::string> questions_;
    std::vector<std::string> proposed_;
    UINT_PTR timer_ = 0;
    // The dialog last answered: still shown at the next look, it did not take the answer.
    HWND answered_ = nullptr;
};

} // namespace sortiecraft::win32_test
