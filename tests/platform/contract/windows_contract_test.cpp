/*
 * Covers what belongs to the window as a whole: tabs, close requests, visibility, tasks that wait
 * for drawing, the focus and the look-up of controls by id. The cases work on the form, which
 * starts hidden, and some add a page with the form as its parent. Where an effect may come only
 * with the event loop, drawWindows is called before the check, so that the settled state is what
 * is compared.
 */
#include "contract/contract_templates.hpp"
#include "contract/platform_contract.hpp"

#include <functional>
#include <gmock/gmock.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace sortiecraft::contract {
namespace {

using Heards = std::vector<Notification>;

TEST_P(PlatformContract, TheFirstTabIsCurrentAndAUserSwitchNotifies) {
    platform::TabControl& tabs = form().tabControl(IDC_TABS);
    tabs.insertTab(0, "General");
    tabs.insertTab(1, "Goals");
    // Inserting at 1 moves Goals to 2, so the order is General, Orders, Goals, and the switch to 2
    // below lands on Goals.
    tabs.insertTab(1, "Orders");
    EXPECT_EQ(tabs.tabCount(), 3);
    EXPECT_EQ(tabs.tabText(1), "Orders");
    EXPECT_EQ(tabs.currentTab(), 0);

    driver().switchTab(form(), IDC_TABS, 2);
    EXPECT_EQ(tabs.currentTab(), 2);
    EXPECT_EQ(heard(), (Heards{{Heard::TabChanged, IDC_TABS, 2}}));
}

TEST_P(PlatformContract, ACloseRequestOnlyNotifies) {
    form().show();
    driver().requestClose(form());
    EXPECT_EQ(heard(), (Heards{{Heard::CloseRequested, resources::NO_ID, NO_STATE}}));
    // The recorder does not hide the window on a request, so it must still be visible.
    EXPECT_TRUE(form().isVisible());
}

TEST_P(PlatformContract, WindowsStartAsTheirTemplateSaysAndKeepTheirControlsWhileHidden) {
    EXPECT_FALSE(form().isVisible());
    const auto page = driver().desktop().createWindow(PageTemplate(), &form(), IDC_TABS);
    // A page reports its own flag, even inside a hidden window.
    EXPECT_TRUE(page->isVisible());

    // Set while the form is still hidden; the text has to survive the hiding and showing below.
    page->edit(IDC_PAGE_EDIT).setText("kept");
    form().show();
    page->hide();
    EXPECT_FALSE(page->isVisible());
    page->show();
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->edit(IDC_PAGE_EDIT).text(), "kept");
    // Hidden and shown again within one event, as a window switching pages does, and hidden for
    // good; each as it is once the event loop has run.
    page->hide();
    page->show();
    driver().drawWindows();
    EXPECT_TRUE(page->isVisible());
    // No show follows this time, so running the event loop must not bring the page back.
    page->hide();
    driver().drawWindows();
    EXPECT_FALSE(page->isVisible());
    form().hide();
    EXPECT_FALSE(form().isVisible());
}

TEST_P(PlatformContract, TasksWaitForTheWindowsFirstDrawingAndRunOnce) {
    std::vector<std::string> ran;
    form().runWhenDrawn([&ran] { ran.emplace_back("first"); });
    driver().drawWindows();
    EXPECT_TRUE(ran.empty()) << "a hidden window is not drawn";

    form().show();
    // Also queued before the first drawing, so one drawWindows runs both tasks, in the order they
    // were given.
    form().runWhenDrawn([&ran] { ran.emplace_back("second"); });
    driver().drawWindows();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));

    // Once drawn, a window runs a new task at the next turn; the old ones do not run again.
    form().runWhenDrawn([&ran] { ran.emplace_back("later"); });
    driver().drawWindows();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "later"}));
}

TEST_P(PlatformContract, AWindowDestroyedBeforeItIsDrawnDropsItsTasks) {
    bool ran = false;
    // Nothing keeps the returned page, so it is destroyed at the end of this statement, with its
    // task still waiting. Showing and drawing the form afterwards must not run that task.
    driver().desktop().createWindow(PageTemplate(), &form(), IDC_TABS)->runWhenDrawn([&ran] {
        ran = true;
    });
    form().show();
    driver().drawWindows();
    EXPECT_FALSE(ran);
}

TEST_P(PlatformContract, FocusIsOnTheControlTheProgramLastNamed) {
    // Before the program names a control, -1 stands for no focus.
    EXPECT_EQ(form().focusedControl(), -1);
    form().setFocus(IDC_SELECTOR);
    EXPECT_EQ(form().focusedControl(), IDC_SELECTOR);
    form().setFocus(IDC_LIMITED_EDIT);
    EXPECT_EQ(form().focusedControl(), IDC_LIMITED_EDIT);
}

TEST_P(PlatformContract, AskingForAMissingIdOrTheWrongKindThrowsNamingTheId) {
    struct Case {
        int id;
        std::function<void(platform::Window&, int)> ask;
    };
    const Case cases[] = {
        {9999, [](platform::Window& w, int id) { w.comboBox(id); }},
        {IDC_SORTED_LIST, [](platform::Window& w, int id) { w.comboBox(id); }},
        {IDC_SELECTOR, [](platform::Window& w, int id) { w.listBox(id); }},
        {IDC_SELECTOR, [](platform::Window& w, int id) { w.edit(id); }},
        {IDC_STATUS_TEXT, [](platform::Window& w, int id) { w.button(id); }},
        {IDC_LIMITED_EDIT, [](platform::Window& w, int id) { w.staticText(id); }},
        {IDC_CHECK_BOX, [](platform::Window& w, int id) { w.tabControl(id); }},
        // Page controls belong to the page, not to the window that hosts it.
        {IDC_PAGE_EDIT, [](platform::Window& w, int id) { w.edit(id); }},
    };
    // The page has to exist during the loop; without it the last case would only show that an id
    // in no window is refused.
    const auto page = driver().desktop().createWindow(PageTemplate(), &form(), IDC_TABS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The exception must be a std::logic_error, or derived from it, with the id in its
        // message, such as 9999 in the first case.
        EXPECT_THAT([&] { c.ask(form(), c.id); }, testing::ThrowsMessage<std::logic_error>(
                                                      testing::HasSubstr(std::to_string(c.id))));
    }
}

} // namespace
} // namespace sortiecraft::contract
