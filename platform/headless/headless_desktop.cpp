/*
 * Stands in for a screen, a clock and a user, all in memory. Each window created is entered in a
 * registry, and the drawing and timer loops ask that registry for the windows afresh on every
 * pass. Questions and file dialogs take their answers from queues, first in, first out, so a test
 * must queue an answer before the window logic asks. Each request is recorded before its answer is
 * looked up, so it can be seen even when the answer is missing.
 */
#include "platform/headless/headless_desktop.hpp"

#include "platform/headless/window_registry.hpp"

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace sortiecraft::headless {

HeadlessDesktop::HeadlessDesktop() : registry_(std::make_shared<WindowRegistry>()) {}

HeadlessDesktop::~HeadlessDesktop() = default;

std::unique_ptr<platform::Window>
HeadlessDesktop::createMainWindow(const resources::MainWindowSpec& frame) {
    auto window = std::make_unique<HeadlessWindow>(frame, registry_);
    registry_->addMainWindow(*window);
    return window;
}

std::unique_ptr<platform::Window>
HeadlessDesktop::createWindow(const resources::WindowTemplate& layout, platform::Window* parent,
                              int hostId) {
    const HeadlessWindow* owner = nullptr;
    // For any other kind of template, parent and hostId are ignored and the owner stays null.
    if (layout.kind == resources::WindowKind::Child) {
        owner = dynamic_cast<HeadlessWindow*>(parent);
        // A null parent and a window that is not a HeadlessWindow both come out of the cast as
        // null, so one test refuses both.
        if (owner == nullptr) {
            throw std::logic_error("child window " + std::to_string(layout.id) +
                                   " needs a parent window of this desktop");
        }
        if (hostId != resources::NO_ID) {
            // Throws, naming the id, when the parent has no such tab control to host the page.
            parent->tabControl(hostId);
        }
    }
    auto window = std::make_unique<HeadlessWindow>(layout, owner, registry_);
    // The registry is given a reference only; the caller owns the window.
    registry_->addWindow(layout.id, *window);
    return window;
}

void HeadlessDesktop::drawWindows() {
    std::vector<std::function<void()>> tasks;
    for (HeadlessWindow* window : registry_->all()) {
        for (std::function<void()>& task : window->takeTasksOfDrawing()) {
            tasks.push_back(std::move(task));
        }
    }
    for (const std::function<void()>& task : tasks) {
        task();
    }
    // The windows are asked for again, since a task may have built some.
    for (HeadlessWindow* window : registry_->all()) {
        window->paintStaleCanvases();
    }
}

void HeadlessDesktop::advanceTime(int milliseconds) {
    int left = milliseconds;
    // Each round finds the timer that ends soonest, moves all windows forward to that moment and
    // fires it. With 80 ms to pass and timers of 30 and 50 ms, they fire at 30, 50 and 60, and the
    // last 20 ms pass after the loop.
    for (;;) {
        HeadlessWindow* due = nullptr;
        for (HeadlessWindow* window : registry_->all()) {
            // A timer that ends exactly when the time runs out still fires. Of two that end
            // together, the strict comparison keeps the window listed first; the other fires in a
            // later round, with a step of 0.
            if (window->isTimerRunning() && window->timeToTimer() <= left &&
                (due == nullptr || window->timeToTimer() < due->timeToTimer())) {
                due = window;
            }
        }
        if (due == nullptr) {
            break;
        }
        const int step = due->timeToTimer();
        // Time moves for all windows before the handler runs, so a timer the handler starts loses
        // nothing of this step.
        for (HeadlessWindow* window : registry_->all()) {
            window->passTime(step);
        }
        left -= step;
        due->fireTimer();
    }
    // What is left is too short to reach the end of any running timer's interval.
    for (HeadlessWindow* window : registry_->all()) {
        window->passTime(left);
    }
}

void HeadlessDesktop::showMessage(std::string_view text, std::string_view caption,
                                  platform::MessageKind kind) {
    shownMessages_.push_back({std::string(text), std::string(caption), kind});
}

std::size_t HeadlessDesktop::ask(std::string_view text, std::string_view caption,
                                 std::span<const std::string_view> choices) {
    questions_.push_back({std::string(text), std::string(caption),
                          std::vector<std::string>(choices.begin(), choices.end())});
    if (questionAnswers_.empty()) {
        throw std::logic_error("a question was asked with no scripted answer: " +
                               std::string(text));
    }
    const std::optional<std::size_t> answer = questionAnswers_.front();
    questionAnswers_.pop_front();
    // Escape takes the last choice: index 2 of three. With no choices at all the subtraction wraps
    // round to a huge index, which the check below refuses.
    const std::size_t choice = answer.value_or(choices.size() - 1);
    if (choice >= choices.size()) {
        throw std::logic_error("the scripted answer is not one of the question's choices");
    }
    return choice;
}

void HeadlessDesktop::answerNextQuestion(std::optional<std::size_t> choice) {
    questionAnswers_.push_back(choice);
}

std::optional<std::string> HeadlessDesktop::chooseOpenPath(const std::string& proposed) {
    return answerFileDialog(false, proposed);
}

std::optional<std::string> HeadlessDesktop::chooseSavePath(const std::string& proposed) {
    return answerFileDialog(true, proposed);
}

std::optional<std::string> HeadlessDesktop::answerFileDialog(bool save,
                                                             const std::string& proposed) {
    fileDialogs_.push_back({save, proposed});
    // An empty queue throws, while a queued std::nullopt is an answer of its own and is returned
    // as the user's cancel.
    if (fileDialogAnswers_.empty()) {
        throw std::logic_error(std::string(save ? "a save" : "an open") +
                               " file dialog was shown with no scripted answer");
    }
    std::optional<std::string> answer = std::move(fileDialogAnswers_.front());
    fileDialogAnswers_.pop_front();
    return answer;
}

void HeadlessDesktop::playSound(std::span<const std::uint8_t> wave) {
    ++soundsPlayed_;
    // Copied, because the span only views the caller's bytes.
    lastSound_.assign(wave.begin(), wave.end());
}

std::vector<std::string> HeadlessDesktop::readSetting(std::string_view key) {
    // The map's std::less<> lets the view be looked up without building a string. A key that was
    // never written reads as an empty list, just like one written with no values.
    const auto found = settings_.find(key);
    return found == settings_.end() ? std::vector<std::string>{} : found->second;
}

void HeadlessDesktop::writeSetting(std::string_view key, const std::vector<std::string>& values) {
    settings_.insert_or_assign(std::string(key), values);
}

void HeadlessDesktop::quit(int exitCode) {
    // Only records the code: control returns to the caller, and a later call replaces it.
    quitCode_ = exitCode;
}

HeadlessWindow& HeadlessDesktop::mainWindow() {
    return registry_->mainWindow();
}

HeadlessWindow& HeadlessDesktop::window(int templateId) {
    return registry_->window(templateId);
}

std::vector<HeadlessWindow*> HeadlessDesktop::windows() const {
    return registry_->all();
}

void HeadlessDesktop::answerNextFileDialog(std::optional<std::string> path) {
    fileDialogAnswers_.push_back(std::move(path));
}

} // namespace sortiecraft::headless
