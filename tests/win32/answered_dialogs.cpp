/*
 * Answers the modal dialogs that code under test shows, so that a test can run without a person. A
 * timer looks for a shown dialog, tells its kind by its controls, records what it said and clicks
 * the answer. One object at a time does this, reached through the global pointer below. A question
 * or file dialog without a queued answer fails the test and is dismissed, and answers left in a
 * queue fail it in the destructor.
 */
#include "answered_dialogs.hpp"

#include "common/wide_text.hpp"
#include "found_windows.hpp"
#include "platform/win32/question_dialog.hpp"
#include "platform/win32/win32_control.hpp"
#include "win32_user.hpp"

#include <dlgs.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <utility>

namespace sortiecraft::win32_test {
namespace {

// Often enough that a dialog is answered before a person could have read it.
constexpr UINT LOOK_EVERY_MS = 20;

// The timer callback gets no pointer of the test's own, so it finds the object here.
AnsweredDialogs* answering = nullptr;

std::wstring WideTextOf(HWND window) {
    // The extra place is for the terminator, which GetWindowTextW() writes but does not count, so
    // resize() drops it.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK AddStaticText(HWND child, LPARAM texts) {
    wchar_t name[16] = {};
    GetClassNameW(child, name, static_cast<int>(std::size(name)));
    if (std::wstring_view(name) == L"Static") {
        *reinterpret_cast<std::wstring*>(texts) += WideTextOf(child);
    }
    // FALSE would stop EnumChildWindows() at this child.
    return TRUE;
}

// What a dialog says: the text of its static controls. An icon has none.
std::string StaticTextOf(HWND dialog) {
    std::wstring text;
    EnumChildWindows(dialog, AddStaticText, reinterpret_cast<LPARAM>(&text));
    return Utf8FromWide(text);
}

} // namespace

AnsweredDialogs::AnsweredDialogs() {
    if (answering != nullptr) {
        throw std::logic_error("Dialogs are already being answered");
    }
    // A timer without a window is dispatched by whichever message loop runs on this thread, so the
    // dialog's own loop calls LookForDialog while the code that showed it is still waiting.
    timer_ = SetTimer(nullptr, 0, LOOK_EVERY_MS, LookForDialog);
    if (timer_ == 0) {
        throw std::runtime_error("Could not start the timer that answers dialogs");
    }
    // Set last, so a constructor that throws leaves the pointer null.
    answering = this;
}

AnsweredDialogs::~AnsweredDialogs() {
    KillTimer(nullptr, timer_);
    answering = nullptr;
    EXPECT_TRUE(choices_.empty()) << choices_.size() << " question(s) scripted were never asked";
    EXPECT_TRUE(paths_.empty()) << paths_.size() << " file dialog(s) scripted were never shown";
}

void AnsweredDialogs::answerNextQuestion(std::size_t choice) {
    choices_.push_back(choice);
}

void AnsweredDialogs::answerNextFileDialog(std::string path) {
    paths_.push_back(std::move(path));
}

void CALLBACK AnsweredDialogs::LookForDialog(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/,
                                             DWORD /*time*/) {
    // A timer message already queued can still arrive after KillTimer(), when answering is null.
    if (HWND dialog = ShownModalDialog(); dialog != nullptr && answering != nullptr) {
        answering->answer(dialog);
    }
}

// Answering may show the next dialog from inside this call, such as a file dialog asking whether
// to replace a file, and the timer then answers that one in turn: each answer is taken from its
// queue before the click that acts on it.
void AnsweredDialogs::answer(HWND dialog) {
    // The handle from the last answer means that the dialog is still up after its click. Closing
    // it keeps the test from hanging.
    if (dialog == answered_) {
        ADD_FAILURE() << "The dialog \"" << win32::TextOf(dialog) << "\" did not take its answer";
        SendMessageW(dialog, WM_CLOSE, 0, 0);
        return;
    }
    answered_ = dialog;
    // cmb13 is the file name field of the common file dialogs, so it marks one; a first choice
    // button marks a question, and the rest are taken as messages with an OK button.
    if (HWND nameField = GetDlgItem(dialog, cmb13); nameField != nullptr) {
        answerFileDialog(dialog, nameField);
    } else if (GetDlgItem(dialog, win32::FIRST_CHOICE_ID) != nullptr) {
        answerQuestion(dialog, StaticTextOf(dialog));
    } else {
        messages_.push_back({Utf8FromWide(WideTextOf(dialog)), StaticTextOf(dialog)});
        Click(GetDlgItem(dialog, IDOK));
    }
}

void AnsweredDialogs::answerQuestion(HWND dialog, std::string question) {
    questions_.push_back(std::move(question));
    if (choices_.empty()) {
        ADD_FAILURE() << "A question was asked that the test did not answer: " << questions_.back();
        SendMessageW(dialog, WM_CLOSE, 0, 0);
        return;
    }
    const std::size_t choice = choices_.front();
    choices_.pop_front();
    // Choices count from 0, so choice 2 is the control FIRST_CHOICE_ID + 2.
    HWND button = GetDlgItem(dialog, win32::FIRST_CHOICE_ID + static_cast<int>(choice));
    if (button == nullptr) {
        ADD_FAILURE() << "The question has no choice " << choice;
        SendMessageW(dialog, WM_CLOSE, 0, 0);
        return;
    }
    Click(button);
}

void AnsweredDialogs::answerFileDialog(HWND dialog, HWND nameField) {
    // The name the dialog proposes must be read before the test's path replaces it.
    proposed_.push_back(Utf8FromWide(WideTextOf(nameField)));
    if (paths_.empty()) {
        ADD_FAILURE() << "A file dialog was shown that the test did not answer";
        Click(GetDlgItem(dialog, IDCANCEL));
        return;
    }
    const std::string path = std::move(paths_.front());
    paths_.pop_front();
    SetWindowTextW(nameField, WideFromUtf8(path).c_str());
    Click(GetDlgItem(dialog, IDOK));
}

} // namespace sortiecraft::win32_test
