/*
 * Checks what the headless desktop adds for tests: scripted answers to file dialogs and questions,
 * a record of what was shown or played, lookup of windows by template id, and timers driven by a
 * simulated clock. A test queues its answers first, then makes the calls an application would
 * make, and finally compares the returned values with the records. Timer tests move time with
 * advanceTime, so their results do not depend on the machine's speed.
 */
#include "contract/contract_templates.hpp"
#include "platform/headless/headless_desktop.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sortiecraft::headless {
namespace {

using contract::FORM_TEMPLATE;
using contract::FormTemplate;
using contract::PageTemplate;
using platform::MessageKind;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int NEW_COMMAND = 40001;
constexpr int CUT_COMMAND = 40006;
constexpr int ABOUT_COMMAND = 40012;

// The boolean is the state an item starts in: New Mission begins enabled and Cut disabled, which
// gives the menu test one item of each kind.
constexpr resources::MenuItem FILE_ITEMS[] = {{NEW_COMMAND, "&New Mission", true, ""},
                                              {resources::NO_ID, "", true, ""},
                                              {CUT_COMMAND, "Cu&t", false, ""}};
constexpr resources::MenuItem HELP_ITEMS[] = {{ABOUT_COMMAND, "&About", true, ""}};
constexpr resources::Menu MENUS[] = {{"&File", FILE_ITEMS}, {"&Help", HELP_ITEMS}};
constexpr resources::MainWindowSpec MAIN_FRAME = {
    .title = "Sortiecraft", .width = 626, .height = 418, .menus = MENUS, .icon = {}};

// Writes each tick of a window's timer into a log that several windows share.
class TickLog : public platform::WindowListener {
  public:
    // The log is kept by reference, so the vector must outlive the listener.
    TickLog(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void onTimer() override {
        log_.push_back(name_);
        // The name is logged before the hook runs, so whatever the hook starts or stops comes
        // after this tick in the log. The check matters because calling an empty std::function
        // throws.
        if (onTick) {
            onTick();
        }
    }
    std::function<void()> onTick;

  private:
    // Sharing one vector is what makes the order of ticks between windows visible; separate logs
    // would show only how many each window had.
    std::vector<std::string>& log_;
    std::string name_;
};

class MenuRecorder : public platform::WindowListener {
  public:
    void onMenuCommand(int commandId) override { commands.push_back(commandId); }
    std::vector<int> commands;
};

TEST(HeadlessDesktopTest, FileDialogsTakeTheScriptedAnswersInOrder) {
    HeadlessDesktop desktop;
    desktop.answerNextFileDialog("/missions/b1m1.tie");
    // An empty answer plays the user cancelling the dialog.
    desktop.answerNextFileDialog(std::nullopt);

    EXPECT_EQ(desktop.chooseOpenPath(""), "/missions/b1m1.tie");
    EXPECT_EQ(desktop.chooseSavePath("/missions/b1m1.tie"), std::nullopt);
    // Both answers are used up by now, so a third dialog throws instead of inventing a result.
    EXPECT_THAT([&] { desktop.chooseSavePath("/missions/b1m1.tie"); },
                ThrowsMessage<std::logic_error>(HasSubstr("no scripted answer")));
    // The flag is false for an open dialog and true for a save dialog, and the text is the path
    // passed in. The third entry shows that a request is recorded even when no answer is left for
    // it.
    EXPECT_EQ(desktop.fileDialogs(),
              (std::vector<HeadlessDesktop::FileDialog>{
                  {false, ""}, {true, "/missions/b1m1.tie"}, {true, "/missions/b1m1.tie"}}));
}

TEST(HeadlessDesktopTest, QuestionsTakeTheScriptedChoicesAndEscapeMakesTheLast) {
    HeadlessDesktop desktop;
    constexpr std::string_view CHOICES[] = {"Save", "Discard", "Cancel"};
    desktop.answerNextQuestion(1);
    desktop.answerNextQuestion(std::nullopt);
    // The choices have indexes 0 to 2, so 3 is one past the last and must be refused when its
    // question comes up.
    desktop.answerNextQuestion(3);
    EXPECT_EQ(desktop.ask("Save changes to a.tie?", "Sortiecraft", CHOICES), 1u);
    // An empty answer stands for Escape and yields the last index: with three choices that is 2,
    // Cancel.
    EXPECT_EQ(desktop.ask("Save changes to b.tie?", "Sortiecraft", CHOICES), 2u);
    EXPECT_THAT([&] { desktop.ask("c", "Sortiecraft", CHOICES); },
                ThrowsMessage<std::logic_error>(HasSubstr("not one of the question's choices")));
    // The refused answer 3 was taken off the script all the same, so this question finds nothing
    // left.
    EXPECT_THAT([&] { desktop.ask("d", "Sortiecraft", CHOICES); },
                ThrowsMessage<std::logic_error>(HasSubstr("no scripted answer")));
    // All four questions are counted, including the two that threw.
    ASSERT_EQ(desktop.questions().size(), 4u);
    EXPECT_EQ(desktop.questions()[1],
              (HeadlessDesktop::Question{
                  "Save changes to b.tie?", "Sortiecraft", {"Save", "Discard", "Cancel"}}));
}

TEST(HeadlessDesktopTest, MessagesSoundsAndQuitAreRecorded) {
    HeadlessDesktop desktop;
    EXPECT_EQ(desktop.quitCode(), std::nullopt);
    desktop.showMessage("Not a valid XvT Mission File!", "Sortiecraft - Error", MessageKind::Error);
    desktop.showMessage("Mission Descriptions have been saved.", "Sortiecraft",
                        MessageKind::Information);
    // The sounds differ in length and content, so the check below can tell a replaced last sound
    // from one appended to the first.
    constexpr std::array<std::uint8_t, 4> first{'R', 'I', 'F', 'F'};
    constexpr std::array<std::uint8_t, 2> second{1, 2};
    desktop.playSound(first);
    desktop.playSound(second);
    desktop.quit(3);

    EXPECT_EQ(
        desktop.shownMessages(),
        (std::vector<HeadlessDesktop::ShownMessage>{
            {"Not a valid XvT Mission File!", "Sortiecraft - Error", MessageKind::Error},
            {"Mission Descriptions have been saved.", "Sortiecraft", MessageKind::Information}}));
    EXPECT_EQ(desktop.soundsPlayed(), 2);
    EXPECT_EQ(desktop.lastSound(), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(desktop.quitCode(), 3);
}

TEST(HeadlessDesktopTest, OnlyEnabledMenuItemsReachTheListener) {
    HeadlessDesktop desktop;
    // Asking for the main window before it has been created is an error, not a null result.
    EXPECT_THROW(desktop.mainWindow(), std::logic_error);
    const auto created = desktop.createMainWindow(MAIN_FRAME);
    HeadlessWindow& main = desktop.mainWindow();
    EXPECT_EQ(&main, created.get());
    EXPECT_EQ(main.title(), "Sortiecraft");
    // The main window comes from a frame specification and not from a dialog template, so it has
    // no layout.
    EXPECT_EQ(main.layout(), nullptr);
    EXPECT_FALSE(main.isVisible());
    MenuRecorder recorder;
    main.setListener(&recorder);

    EXPECT_TRUE(main.isMenuItemEnabled(NEW_COMMAND));
    EXPECT_FALSE(main.isMenuItemEnabled(CUT_COMMAND));
    // Choosing a disabled item is quietly ignored, while an id that is in no menu, such as 40099
    // below, throws and is named in the message.
    main.userChooseMenu(CUT_COMMAND);
    main.userChooseMenu(ABOUT_COMMAND);
    main.userChooseMenu(NEW_COMMAND);
    EXPECT_EQ(recorder.commands, (std::vector<int>{ABOUT_COMMAND, NEW_COMMAND}));
    EXPECT_THAT([&] { main.userChooseMenu(40099); },
                ThrowsMessage<std::logic_error>(HasSubstr("40099")));
}

TEST(HeadlessDesktopTest, EachTemplateIsBuiltIntoOneWindowFoundByItsId) {
    HeadlessDesktop desktop;
    auto form = desktop.createWindow(FormTemplate(), nullptr, resources::NO_ID);
    EXPECT_EQ(&desktop.window(FORM_TEMPLATE), form.get());
    EXPECT_EQ(desktop.window(FORM_TEMPLATE).layout(), &FormTemplate());
    EXPECT_EQ(desktop.window(FORM_TEMPLATE).title(), "Contract Form");
    // The id is the key for lookup, so a second window of the same template is refused while the
    // first one lives.
    EXPECT_THAT([&] { desktop.createWindow(FormTemplate(), nullptr, resources::NO_ID); },
                ThrowsMessage<std::logic_error>(HasSubstr(std::to_string(FORM_TEMPLATE))));

    // Destroying the window also takes it out of the lookup, so the desktop keeps no stale entry
    // for the id.
    form.reset();
    EXPECT_THAT([&] { desktop.window(FORM_TEMPLATE); },
                ThrowsMessage<std::logic_error>(HasSubstr(std::to_string(FORM_TEMPLATE))));
}

TEST(HeadlessDesktopTest, APageIsOnScreenOnlyWhileItsHostWindowIsShown) {
    HeadlessDesktop desktop;
    const auto form = desktop.createWindow(FormTemplate(), nullptr, resources::NO_ID);
    const auto page = desktop.createWindow(PageTemplate(), form.get(), contract::IDC_TABS);
    const HeadlessWindow& shownPage = desktop.window(contract::PAGE_TEMPLATE);

    // isVisible tells only the page's own state, which starts as shown; isOnScreen also needs the
    // host to be shown. The steps change one of the two at a time: first the host is shown, then
    // the page is hidden.
    EXPECT_TRUE(shownPage.isVisible());
    EXPECT_FALSE(shownPage.isOnScreen());
    form->show();
    EXPECT_TRUE(shownPage.isOnScreen());
    page->hide();
    EXPECT_FALSE(shownPage.isOnScreen());
}

TEST(HeadlessDesktopTest, APageNeedsAParentAndATabControlOfItToHostIt) {
    HeadlessDesktop desktop;
    const auto form = desktop.createWindow(FormTemplate(), nullptr, resources::NO_ID);
    EXPECT_THROW(desktop.createWindow(PageTemplate(), nullptr, resources::NO_ID), std::logic_error);
    // Here the parent exists but the named control is a list, not a tab control, so the message
    // must name that control's id.
    EXPECT_THAT(
        [&] { desktop.createWindow(PageTemplate(), form.get(), contract::IDC_SORTED_LIST); },
        ThrowsMessage<std::logic_error>(HasSubstr(std::to_string(contract::IDC_SORTED_LIST))));
}

TEST(HeadlessDesktopTest, TimePassedFiresEachWholeIntervalInTheOrderTheyEnd) {
    HeadlessDesktop desktop;
    std::vector<std::string> ticks;
    TickLog formLog(ticks, "form");
    TickLog canvasLog(ticks, "canvas");
    const auto form = desktop.createWindow(FormTemplate(), nullptr, resources::NO_ID);
    const auto canvas = desktop.createWindow(contract::CanvasTemplate(), nullptr, resources::NO_ID);
    form->setListener(&formLog);
    canvas->setListener(&canvasLog);
    form->startTimer(30);
    canvas->startTimer(20);
    EXPECT_TRUE(desktop.window(FORM_TEMPLATE).isTimerRunning());

    // At 25 only the canvas's first interval of 20 has ended; the form's ends at 30.
    desktop.advanceTime(25);
    EXPECT_EQ(ticks, (std::vector<std::string>{"canvas"}));
    // The rest of an interval carries over; at 60 both end, the form's by its lower id first.
    desktop.advanceTime(35);
    // The clock went from 25 to 60 in one call, adding the form at 30, the canvas at 40, and then
    // both at 60.
    EXPECT_EQ(ticks, (std::vector<std::string>{"canvas", "form", "canvas", "form", "canvas"}));

    form->stopTimer();
    // An interval of 0 stops the timer, just as stopTimer does, so the 100 milliseconds that
    // follow add no tick to the five.
    canvas->startTimer(0);
    desktop.advanceTime(100);
    EXPECT_EQ(ticks.size(), 5u);
    EXPECT_FALSE(desktop.window(FORM_TEMPLATE).isTimerRunning());
    EXPECT_FALSE(desktop.window(contract::CANVAS_TEMPLATE).isTimerRunning());
}

TEST(HeadlessDesktopTest, ATimerStartedOnATickCountsFromThatTick) {
    HeadlessDesktop desktop;
    std::vector<std::string> ticks;
    TickLog formLog(ticks, "form");
    TickLog canvasLog(ticks, "canvas");
    const auto form = desktop.createWindow(FormTemplate(), nullptr, resources::NO_ID);
    const auto canvas = desktop.createWindow(contract::CanvasTemplate(), nullptr, resources::NO_ID);
    form->setListener(&formLog);
    canvas->setListener(&canvasLog);
    // The hook changes both timers while advanceTime is still running. The form ticks at 30, so
    // the canvas's interval of 10 must end at 40, not at 45 as it would if counted from the end of
    // the 35 millisecond step.
    formLog.onTick = [&] {
        form->stopTimer();
        canvas->startTimer(10);
    };
    form->startTimer(30);

    desktop.advanceTime(35);
    EXPECT_EQ(ticks, (std::vector<std::string>{"form"}));
    // This brings the clock to exactly 40, and the stopped form stays silent.
    desktop.advanceTime(5);
    EXPECT_EQ(ticks, (std::vector<std::string>{"form", "canvas"}));
}

} // namespace
} // namespace sortiecraft::headless
