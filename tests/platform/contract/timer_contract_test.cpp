#include "contract/contract_templates.hpp"
#include "contract/platform_contract.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace sortiecraft::contract {
namespace {

// Short enough that the suite waits little for a few ticks; an hour is never reached.
constexpr int TICK_INTERVAL = 20;
constexpr int ONE_HOUR = 60 * 60 * 1000;

int TimerTicks(const std::vector<Notification>& heard) {
    return static_cast<int>(std::ranges::count(heard, Heard::Timer, &Notification::what));
}

class TickCounter : public platform::WindowListener {
  public:
    void onTimer() override { ++ticks; }
    int ticks = 0;
};

// Lets another window's timer tick a few times at the interval the form's had. A timer of the
// form still running would have ticked meanwhile too; one that did not tick was stopped. No
// clock is read, so a slow machine cannot fail it.
void LetAnotherTimerTick(BackendDriver& driver) {
    TickCounter counter;
    const auto other = driver.desktop().createWindow(CanvasTemplate(), nullptr, resources::NO_ID);
    other->setListener(&counter);
    other->startTimer(TICK_INTERVAL);
    driver.runUntil([&counter] { return counter.ticks >= 3; });
    ASSERT_GE(counter.ticks, 3) << "the other window's timer never ran";
    other->stopTimer();
}

TEST_P(PlatformContract, AStartedTimerTicksUntilItIsStopped) {
    struct Case {
        const char* how;
        std::function<void(platform::Window&)> stop;
    };
    const Case cases[] = {
        {"stopTimer", [](platform::Window& w) { w.stopTimer(); }},
        {"an interval of 0", [](platform::Window& w) { w.startTimer(0); }},
        {"a negative interval", [](platform::Window& w) { w.startTimer(-TICK_INTERVAL); }},
    };
    form().show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        forget();
        form().startTimer(TICK_INTERVAL);
        driver().runUntil([this] { return TimerTicks(heard()) >= 3; });
        EXPECT_GE(TimerTicks(heard()), 3);

        c.stop(form());
        const int ticked = TimerTicks(heard());
        LetAnotherTimerTick(driver());
        EXPECT_EQ(TimerTicks(heard()), ticked);
    }
}

TEST_P(PlatformContract, StartingARunningTimerAgainTakesTheNewInterval) {
    form().show();
    form().startTimer(ONE_HOUR);
    form().startTimer(TICK_INTERVAL);
    driver().runUntil([this] { return TimerTicks(heard()) >= 3; });
    EXPECT_GE(TimerTicks(heard()), 3);

    form().startTimer(ONE_HOUR);
    const int ticked = TimerTicks(heard());
    LetAnotherTimerTick(driver());
    EXPECT_EQ(TimerTicks(heard()), ticked);
}

TEST_P(PlatformContract, HidingAWindowStopsItsTimerAndShowingItDoesNotStartItAgain) {
    form().show();
    form().startTimer(TICK_INTERVAL);
    driver().runUntil([this] { return TimerTicks(heard()) >= 1; });
    ASSERT_GE(TimerTicks(heard()), 1);

    form().hide();
    const int ticked = TimerTicks(heard());
    LetAnotherTimerTick(driver());
    EXPECT_EQ(TimerTicks(heard()), ticked);

    form().show();
    LetAnotherTimerTick(driver());
    EXPECT_EQ(TimerTicks(heard()), ticked);

    form().startTimer(TICK_INTERVAL);
    driver().runUntil([this, ticked] { return TimerTicks(heard()) > ticked; });
    EXPECT_GT(TimerTicks(heard()), ticked);
}

} // namespace
} // namespace sortiecraft::contract
