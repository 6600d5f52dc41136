/*
 * Separates what the program does to the controls from what the user does to them. Calls made on
 * the form must leave the recorder empty, while the driver's picks, arrow keys and clicks must
 * give an exact list, in order. The recorder reads the control's state as each notification
 * arrives, so the expected numbers also fix whether the selection had already moved by then.
 */
#include "contract/platform_contract.hpp"
#include "contract/row_helpers.hpp"

namespace sortiecraft::contract {
namespace {

using Heards = std::vector<Notification>;

TEST_P(PlatformContract, ChangesMadeByTheProgramRaiseNoNotification) {
    for (const int id : ROW_CONTROLS) {
        platform::RowControl& rows = Rows(form(), id);
        Fill(rows, {"Red", "Gold", "Blue"});
        rows.setSelection(1);
        // Row 1 is the selected one, so this also takes the selection away, which must be just as
        // silent.
        rows.deleteRow(1);
        rows.insertRow(0, "Green");
        rows.setSelection(0);
        rows.setSelection(-1);
    }
    form().edit(IDC_LIMITED_EDIT).setText("Alpha");
    form().edit(IDC_NOTES_EDIT).setText("Line\r\nLine");
    form().staticText(IDC_STATUS_TEXT).setText("Flight Groups: 1");
    form().button(IDC_FIRST_PAIR_B).setChecked(true);
    form().button(IDC_CHECK_BOX).setChecked(true);
    platform::TabControl& tabs = form().tabControl(IDC_TABS);
    tabs.insertTab(0, "General");
    tabs.insertTab(1, "Goals");
    // The first tab is current until now, so this is a real switch and not a repeat.
    tabs.setCurrentTab(1);
    form().show();
    form().setFocus(IDC_SELECTOR);
    form().hide();

    EXPECT_EQ(heard(), Heards{});
}

TEST_P(PlatformContract, PickingARowAnnouncesTheDropDownWhileTheOldRowIsStillSelected) {
    platform::ComboBox& selector = form().comboBox(IDC_SELECTOR);
    Fill(selector, {"X-Wing", "Y-Wing", "A-Wing"});
    for (const bool openFirst : {false, true}) {
        SCOPED_TRACE(openFirst ? "list opened before the pick" : "pick on the closed selector");
        // The first pass ends on row 2; going back to row 0 makes the second pick a change again.
        selector.setSelection(0);
        forget();
        if (openFirst) {
            driver().openDropDown(form(), IDC_SELECTOR);
            EXPECT_EQ(heard(), (Heards{{Heard::DropDown, IDC_SELECTOR, 0}}));
        }
        // A list that is already open must not announce itself twice, so both passes end with the
        // same two entries: state 0 while the old row stands, then state 2.
        driver().pickRow(form(), IDC_SELECTOR, 2);
        EXPECT_EQ(heard(), (Heards{{Heard::DropDown, IDC_SELECTOR, 0},
                                   {Heard::SelectionChanged, IDC_SELECTOR, 2}}));
    }
}

TEST_P(PlatformContract, AnArrowKeyMovesTheSelectionWithinTheRowsAndNotifiesWhenItMoved) {
    struct Case {
        int from;
        int delta;
        int to;
    };
    // Three rows; from no selection the down arrow goes to the first row.
    constexpr Case cases[] = {{-1, 1, 0}, {0, 1, 1}, {2, -1, 1}, {2, 1, 2}, {0, -1, 0}};
    platform::ComboBox& selector = form().comboBox(IDC_SELECTOR);
    Fill(selector, {"X-Wing", "Y-Wing", "A-Wing"});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.delta);
        selector.setSelection(c.from);
        forget();
        driver().pressArrow(form(), IDC_SELECTOR, c.delta);
        EXPECT_EQ(selector.selection(), c.to);
        // An arrow that cannot move is not heard: from 2 by 1 stays at 2 and expects an empty
        // list, while from -1 by 1 reaches row 0 and expects one entry with state 0.
        const Heards moved{{Heard::SelectionChanged, IDC_SELECTOR, c.to}};
        EXPECT_EQ(heard(), c.to == c.from ? Heards{} : moved);
    }
}

TEST_P(PlatformContract, ClickingAListRowSelectsItAndADoubleClickFollowsTheSelection) {
    platform::ListBox& list = form().listBox(IDC_SORTED_LIST);
    Fill(list, {"Red 1", "Red 2", "Red 3"});

    driver().selectListRow(form(), IDC_SORTED_LIST, 1);
    EXPECT_EQ(heard(), (Heards{{Heard::SelectionChanged, IDC_SORTED_LIST, 1}}));

    forget();
    // The selection moves from row 1 to row 2 first, so the double click must arrive with state 2.
    driver().doubleClickRow(form(), IDC_SORTED_LIST, 2);
    EXPECT_EQ(heard(), (Heards{{Heard::SelectionChanged, IDC_SORTED_LIST, 2},
                               {Heard::DoubleClicked, IDC_SORTED_LIST, 2}}));
}

} // namespace
} // namespace sortiecraft::contract
