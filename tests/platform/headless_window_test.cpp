/*
 * Exercises the user side of a headless window: replacing text, opening and picking from lists,
 * arrow keys, tabs, and actions that cannot be carried out. The fixture builds one form from the
 * contract's template and attaches a recording listener to it. Tests set up controls through the
 * platform interface, act through the user methods, and then compare both the controls' state and
 * the notifications heard, so a missing or surplus notification fails as well.
 */
#include "contract/contract_templates.hpp"
#include "contract/recording_listener.hpp"
#include "contract/row_helpers.hpp"
#include "platform/headless/headless_desktop.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace sortiecraft::headless {
namespace {

using namespace contract;
using Heards = std::vector<Notification>;

// The parts of the user side that the contract suite leaves to each backend's own tests.
class HeadlessWindowTest : public testing::Test {
  protected:
    // The body runs once all the members below are built, so the recorder already exists when the
    // form is given its address.
    HeadlessWindowTest() { form.setListener(&recorder); }

    HeadlessDesktop desktop;
    std::unique_ptr<platform::Window> created =
        desktop.createWindow(FormTemplate(), nullptr, resources::NO_ID);
    // Refers to the same window that created owns. Members are initialised in the order they are
    // declared, so this lookup has to stay below the creation, and the recorder below both.
    HeadlessWindow& form = desktop.window(FORM_TEMPLATE);
    RecordingListener recorder{form, FormTemplate()};
};

TEST_F(HeadlessWindowTest, ReplacingTextSelectsAllThenTypesByTheSameRules) {
    form.edit(IDC_LIMITED_EDIT).setText("Alpha Wing");
    form.edit(IDC_LIMITED_EDIT).setLimit(4);
    // The old text is selected and so takes up none of the limit: typing stops after four
    // characters, which leaves "Gold".
    form.userReplaceText(IDC_LIMITED_EDIT, "Gold Leader");
    EXPECT_EQ(form.edit(IDC_LIMITED_EDIT).text(), "Gold");

    form.edit(IDC_DIGITS_EDIT).setText("99");
    // The field takes digits only, so the letters are dropped one by one and typing goes on after
    // them.
    form.userReplaceText(IDC_DIGITS_EDIT, "a1b2");
    EXPECT_EQ(form.edit(IDC_DIGITS_EDIT).text(), "12");
}

// Each keystroke taken is an edit; deleting the selected text is one when nothing typed follows.
TEST_F(HeadlessWindowTest, ReplacingTextIsHeardAsTheEditsItMakes) {
    struct Case {
        const char* shown;
        const char* typed;
        std::vector<int> lengths; // of the text at each edit heard
    };
    // In the first case "1" replaces the selected "99" (length 1), "a" is refused, and "2" makes
    // length 2. With "ab" over "99" both letters are refused, but the selection is still deleted,
    // giving one edit of length 0. An empty field has nothing to delete, so it raises no edit.
    const Case cases[] = {
        {"99", "1a2", {1, 2}}, {"99", "", {0}}, {"", "", {}}, {"99", "ab", {0}}, {"", "ab", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.shown << "\" replaced by \"" << c.typed << '"');
        form.edit(IDC_DIGITS_EDIT).setText(c.shown);
        // Clears what earlier cases and the setup left behind, so that only the replacement is
        // compared.
        recorder.forget();
        form.userReplaceText(IDC_DIGITS_EDIT, c.typed);
        Heards expected;
        for (const int length : c.lengths) {
            expected.push_back({Heard::Edited, IDC_DIGITS_EDIT, length});
        }
        EXPECT_EQ(recorder.heard(), expected);
    }
}

TEST_F(HeadlessWindowTest, AnOpenListStaysOpenUntilARowIsPicked) {
    Fill(form.comboBox(IDC_SELECTOR), {"X-Wing", "Y-Wing"});
    form.userOpenDropDown(IDC_SELECTOR);
    // Opening is not a toggle: the second call neither closes the list nor raises another
    // DropDown.
    form.userOpenDropDown(IDC_SELECTOR);
    EXPECT_TRUE(form.isDropDownOpen(IDC_SELECTOR));
    form.userPickRow(IDC_SELECTOR, 1);
    EXPECT_FALSE(form.isDropDownOpen(IDC_SELECTOR));
    EXPECT_EQ(recorder.heard(), (Heards{{Heard::DropDown, IDC_SELECTOR, -1},
                                        {Heard::SelectionChanged, IDC_SELECTOR, 1}}));
}

TEST_F(HeadlessWindowTest, ArrowKeysFromNoSelectionGoToTheFirstRowAndDoNothingWithoutRows) {
    form.userPressArrow(IDC_SELECTOR, 1);
    EXPECT_EQ(recorder.heard(), Heards{});

    Fill(form.comboBox(IDC_SELECTOR), {"X-Wing", "Y-Wing"});
    // Even an upward step from no selection lands on row 0; it neither wraps to the last row nor
    // stays at -1.
    form.userPressArrow(IDC_SELECTOR, -1);
    EXPECT_EQ(recorder.heard(), (Heards{{Heard::SelectionChanged, IDC_SELECTOR, 0}}));
}

TEST_F(HeadlessWindowTest, ClickingTheCurrentTabRaisesNothing) {
    form.tabControl(IDC_TABS).insertTab(0, "General");
    form.tabControl(IDC_TABS).insertTab(1, "Goals");
    // Tab 0 is current without having been chosen, since inserting the first tab into an empty
    // control makes it so.
    form.userSwitchTab(IDC_TABS, 0);
    EXPECT_EQ(recorder.heard(), Heards{});
}

// A real toolkit quietly ignores these; here they throw so that a test sees the mistake.
TEST_F(HeadlessWindowTest, RowsTabsAndChecksThatCannotExistAreMistakes) {
    Fill(form.comboBox(IDC_SELECTOR), {"X-Wing", "Y-Wing"});
    Fill(form.listBox(IDC_SORTED_LIST), {"Red 1"});
    form.tabControl(IDC_TABS).insertTab(0, "General");
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // The indexes lie just outside what was set up above: two selector rows, one list row and one
    // tab. Each action is wrapped in a function so that it runs inside the loop's check.
    const Case cases[] = {
        {"insert past the end", [&] { form.comboBox(IDC_SELECTOR).insertRow(3, "B-Wing"); }},
        {"insert before the start", [&] { form.listBox(IDC_SORTED_LIST).insertRow(-1, "Red 0"); }},
        {"delete a missing row", [&] { form.comboBox(IDC_SELECTOR).deleteRow(2); }},
        {"read a missing row", [&] { form.listBox(IDC_SORTED_LIST).rowText(1); }},
        {"pick a missing row", [&] { form.userPickRow(IDC_SELECTOR, 2); }},
        {"click a missing list row", [&] { form.userSelectListRow(IDC_SORTED_LIST, -1); }},
        {"double-click a missing row", [&] { form.userDoubleClickRow(IDC_SORTED_LIST, 1); }},
        {"switch to a missing tab", [&] { form.userSwitchTab(IDC_TABS, 1); }},
        {"make a missing tab current", [&] { form.tabControl(IDC_TABS).setCurrentTab(-1); }},
        {"check a push button", [&] { form.button(IDC_PUSH_BUTTON).setChecked(true); }},
        {"type into a selector without an edit field",
         [&] { form.userTypeComboText(IDC_SELECTOR, "X-Wing"); }},
        {"focus a missing control", [&] { form.setFocus(9999); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(c.act(), std::logic_error);
    }
    // A refused insertion or deletion must leave the rows as they were.
    EXPECT_EQ(RowTexts(form.comboBox(IDC_SELECTOR)),
              (std::vector<std::string>{"X-Wing", "Y-Wing"}));
    // The selector's list did open, with no row selected, before an action on it was refused. No
    // other case reached the listener.
    EXPECT_EQ(recorder.heard(), (Heards{{Heard::DropDown, IDC_SELECTOR, -1}}));
}

} // namespace
} // namespace sortiecraft::headless
