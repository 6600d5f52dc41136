/*
 * Exercises what the editor does around its pages: which page is visible, where the focus goes,
 * and when edits reach the record. Done, the close box and the opening of a slot selector's list
 * store the record, while opening another flight group discards what was typed. One table of slot
 * selectors serves both the reopening test and the list-opening test. The last test checks the
 * contents of the fixed lists and needs no opened editor.
 */
#include "editor_pages_fixture.hpp"
#include "model/text_field.hpp"

#include <cstddef>

// The Flight Group Editor's frame: its pages and tabs, the focus, Done and close, reopening, and
// the store when a slot selector's list opens.
namespace sortiecraft::shell {
namespace {

using namespace resources;

// Every slot selector of the editor, with the page it is on and its last row.
const struct SlotSelectorCase {
    int tab;
    int control;
    // Has to be a row other than 0: the reopening test picks it so that a selector that is not
    // reset can be told from one that is.
    int lastRow;
} SLOT_SELECTORS[] = {
    {CONDITIONS_TAB, IDC_CONDITION_SLOT, 2},
    {GOALS_TAB, IDC_GOAL_SLOT, 7},
    {ORDERS_TAB, IDC_ORDER_SLOT, 3},
    {SELECTIONS_TAB, IDC_SHIP_SLOT, 3},
    {SELECTIONS_TAB, IDC_MISSILE_SLOT, 7},
    {SELECTIONS_TAB, IDC_BEAM_SLOT, 3},
    {SELECTIONS_TAB, IDC_COUNTERMEASURE_SLOT, 1},
};

// Adds a query over all pages to the fixture, so a test can state the complete set of visible
// pages in one comparison.
class FrameTest : public EditorPagesTest {
  protected:
    // Returns every page on screen, in tab order, instead of the first one found. A page that was
    // not hidden on a switch then shows as a second entry, and a blank editor as an empty list.
    std::vector<int> visiblePages() {
        std::vector<int> visible;
        for (int tab = 0; tab < EDITOR_TAB_COUNT; ++tab) {
            if (page(tab).isOnScreen()) {
                visible.push_back(tab);
            }
        }
        return visible;
    }
};

// The order of the table matters. The editor opens on General, so General comes after other tabs
// to be a real switch back to it.
TEST_F(FrameTest, EachTabShowsOnlyItsPageAndTheFirstThreeTakeTheFocus) {
    const struct {
        int tab;
        int focus; // NO_ID: the page keeps the focus it had
    } tabs[] = {
        {WAYPOINTS_TAB, NO_ID},
        {GOALS_TAB, NO_ID},
        {ORDERS_TAB, NO_ID},
        {SELECTIONS_TAB, NO_ID},
        {GENERAL_TAB, IDC_DESIGNATION},
        {CONDITIONS_TAB, IDC_START_DELAY_MINUTES},
        {ARRIVAL_TAB, IDC_ARRIVAL_MOTHERSHIP},
        {CRAFT_TAB, NO_ID},
        {OPTIONS_TAB, NO_ID},
    };
    open();
    EXPECT_EQ(visiblePages(), std::vector<int>{GENERAL_TAB});
    // Opening the editor gives the first page's focus control the focus, just as switching to that
    // tab does.
    EXPECT_EQ(page(GENERAL_TAB).focusedControl(), IDC_DESIGNATION);

    // A control away from the tab's focus control, so that moving the focus shows.
    const int elsewhere[EDITOR_TAB_COUNT] = {
        IDC_HIDDEN_CARGO,   IDC_USE_BOTH_STARTS, IDC_ALT_DEPARTURE_MOTHERSHIP,
        WAYPOINT_ROWS[5].y, IDC_GOAL_BONUS_IFF,  IDC_ORDER_THROTTLE,
        IDC_TEAM,           IDC_GLOBAL_UNIT,     IDC_STOP_ARRIVING};
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.tab);
        // Done while the page is still in the background, so the switch itself is what moves or
        // keeps the focus.
        page(t.tab).setFocus(elsewhere[t.tab]);
        flightGroupEditor().userSwitchTab(IDC_EDITOR_TABS, t.tab);
        EXPECT_EQ(visiblePages(), std::vector<int>{t.tab});
        // Waypoints has no focus control and must still be on the Y edit of row 5, whereas General
        // must have moved from the hidden cargo to the designation.
        EXPECT_EQ(page(t.tab).focusedControl(), t.focus == NO_ID ? elsewhere[t.tab] : t.focus);
    }
}

// One control is changed on each of three pages, and the two rounds use different values, so the
// close round cannot pass on what Done stored before it.
TEST_F(FrameTest, DoneAndCloseStoreEveryPage) {
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "close" : "Done");
        open();
        page(GENERAL_TAB).userReplaceText(IDC_DESIGNATION, byClose ? "Closed" : "Done");
        // A click toggles the box: it is clear in a new record, so the Done round stores 1 and the
        // close round, starting from that, stores 0.
        page(WAYPOINTS_TAB).userClick(WAYPOINT_ROWS[13].enabled);
        page(SELECTIONS_TAB).userPickRow(IDC_TEAM, byClose ? 6 : 5);
        if (byClose) {
            flightGroupEditor().userClose();
        } else {
            done();
        }
        EXPECT_FALSE(flightGroupEditor().isVisible());
        EXPECT_EQ(ReadText(flightGroup(EDITED).designation), byClose ? "Closed" : "Done");
        EXPECT_EQ(flightGroup(EDITED).waypointEnabled[13].get(), byClose ? 0 : 1);
        EXPECT_EQ(flightGroup(EDITED).team, byClose ? 6 : 5);
        // The row in the main window's list must carry the new name as soon as the editor is
        // hidden.
        EXPECT_EQ(flightGroupRows()[EDITED], byClose ? "Closed" : "Done");
    }
}

TEST_F(FrameTest, ReopeningShowsTheLastTabWithEverySlotSelectorOnItsFirstRow) {
    // Marks the first goal of the record opened second, so that the page can be seen to show that
    // goal and no other.
    flightGroup(2).goals[0].bonusPoints = 17;
    open();
    for (const SlotSelectorCase& slot : SLOT_SELECTORS) {
        // Moves each slot selector off its first row, so a selection of 0 after reopening means it
        // was reset.
        page(slot.tab).userPickRow(slot.control, slot.lastRow);
    }
    flightGroupEditor().userSwitchTab(IDC_EDITOR_TABS, ORDERS_TAB);
    done();

    editFlightGroup(2);
    EXPECT_EQ(flightGroupEditor().tabControl(IDC_EDITOR_TABS).currentTab(), ORDERS_TAB);
    EXPECT_EQ(visiblePages(), std::vector<int>{ORDERS_TAB});
    for (const SlotSelectorCase& slot : SLOT_SELECTORS) {
        SCOPED_TRACE(slot.control);
        EXPECT_EQ(page(slot.tab).comboBox(slot.control).selection(), 0);
    }
    // A selector could return to row 0 while the controls still showed the old slot, so the
    // contents are checked too. The page shows the stored 17 as 17 * 250 = 4250.
    EXPECT_EQ(page(GOALS_TAB).edit(IDC_GOAL_BONUS_POINTS).text(), "4250") << "goal 1 is shown";
}

TEST_F(FrameTest, OpeningAnySlotSelectorsListStoresTheWholeRecord) {
    open();
    int round = 0;
    for (const SlotSelectorCase& slot : SLOT_SELECTORS) {
        SCOPED_TRACE(slot.control);
        // A new name in each round, because a repeated one would already be in the record and hide
        // a missing store.
        const std::string name = "Round " + std::to_string(++round);
        page(GENERAL_TAB).userReplaceText(IDC_DESIGNATION, name);
        page(WAYPOINTS_TAB).userReplaceText(WAYPOINT_ROWS[2].x, std::to_string(round));
        // Opens the list without picking a row. The store has to come from the opening alone, and
        // it must take in pages other than the selector's own.
        page(slot.tab).userOpenDropDown(slot.control);
        EXPECT_EQ(ReadText(flightGroup(EDITED).designation), name);
        // Position 2 is on the map scale of 160 units to 1, so typing 3 in the third round stores
        // 480.
        EXPECT_EQ(flightGroup(EDITED).waypointX[2].get(), 160 * round);
        // Still open, so the store cannot have come from closing the editor.
        EXPECT_TRUE(flightGroupEditor().isVisible());
    }
}

// The name is typed but neither Done, the close box nor a slot list follows, so nothing may store
// it when the other record is loaded.
TEST_F(FrameTest, OpeningAnotherFlightGroupDropsWhatWasTyped) {
    open();
    const Bytes before = bytes(EDITED);
    page(GENERAL_TAB).userReplaceText(IDC_DESIGNATION, "Dropped");
    editFlightGroup(2);
    EXPECT_EQ(bytes(EDITED), before);
    EXPECT_EQ(page(GENERAL_TAB).edit(IDC_DESIGNATION).text(), "New Flightgroup 3");
    // Storing now must go to the third flight group. The check after it catches a late store into
    // the one edited before.
    done();
    EXPECT_EQ(bytes(EDITED), before);
}

// Every fixed selector holds its whole list in list order, whatever its template's sorting style.
TEST_F(FrameTest, FixedSelectorsHoldTheirListsInOrder) {
    // The end rows reveal sorting as well as missing entries: colours sorted by name would not
    // begin with "Green", as "Blue" is in the list.
    const struct {
        int tab;
        int control;
        int rows;
        const char* first;
        const char* last;
    } fills[] = {
        {GENERAL_TAB, IDC_GENERAL_SHIP_TYPE, 89, "None", "Obstacle"},
        {GENERAL_TAB, IDC_STATUS, 21, "Normal", "Invincible"},
        {GENERAL_TAB, IDC_GENERAL_IFF, 8, "Rebel", "Neutral 5"},
        {GENERAL_TAB, IDC_COLOUR, 5, "Green", "Purple"},
        {GENERAL_TAB, IDC_FORMATION, 21, "Vic", "Double Bottom"},
        {GENERAL_TAB, IDC_GENERAL_MISSILE, 9, "None", "Ion Pulse"},
        {GENERAL_TAB, IDC_GENERAL_BEAM, 5, "None", "Energy Beam"},
        {GENERAL_TAB, IDC_GENERAL_COUNTERMEASURE, 3, "None", "Flare"},
        {GENERAL_TAB, IDC_AI_RANK, 6, "Rookie", "Jedi"},
        {CONDITIONS_TAB, IDC_USE_BOTH_STARTS, 2, "No", "Yes"},
        {CONDITIONS_TAB, IDC_CONDITION_SLOT, 3, "Start 1", "Depart"},
        {CONDITIONS_TAB, IDC_FIRST_CONDITION_AMOUNT, 13, "100%", "33%"},
        {CONDITIONS_TAB, IDC_FIRST_CONDITION_TRIGGER, 38, "Always", "75% Hull Damage"},
        {CONDITIONS_TAB, IDC_FIRST_CONDITION_DEPEND_TYPE, 24, "None", "Global Unit"},
        {CONDITIONS_TAB, IDC_SECOND_CONDITION_AMOUNT, 13, "100%", "33%"},
        {CONDITIONS_TAB, IDC_SECOND_CONDITION_TRIGGER, 38, "Always", "75% Hull Damage"},
        {CONDITIONS_TAB, IDC_SECOND_CONDITION_DEPEND_TYPE, 24, "None", "Global Unit"},
        {GOALS_TAB, IDC_GOAL_SLOT, 8, "Goal 1", "Goal 8"},
        {GOALS_TAB, IDC_GOAL_TYPE, 24, "No Goal", "Be Delivered"},
        {GOALS_TAB, IDC_GOAL_AMOUNT, 13, "100%", "33%"},
        {GOALS_TAB, IDC_GOAL_BONUS_IFF, 8, "Rebel", "Neutral 5"},
        {GOALS_TAB, IDC_GOAL_KIND, 3, "Primary (must)", "Bonus"},
        {ORDERS_TAB, IDC_ORDER_SLOT, 4, "Order 1", "Order 4"},
        {ORDERS_TAB, IDC_ORDER_TYPE, 51, "Hold Steady", "Not an Order (50)"},
        {ORDERS_TAB, IDC_ORDER_TARGET1_DEPEND_TYPE, 24, "None", "Global Unit"},
        {ORDERS_TAB, IDC_ORDER_TARGET2_DEPEND_TYPE, 24, "None", "Global Unit"},
        {ORDERS_TAB, IDC_ORDER_TARGET3_DEPEND_TYPE, 24, "None", "Global Unit"},
        {ORDERS_TAB, IDC_ORDER_TARGET4_DEPEND_TYPE, 24, "None", "Global Unit"},
        {SELECTIONS_TAB, IDC_SHIP_SET, 5, "None", "Ships Defined"},
        {SELECTIONS_TAB, IDC_SHIP_SLOT, 10, "Ship 1", "Ship 10"},
        {SELECTIONS_TAB, IDC_SELECTIONS_SHIP_TYPE, 89, "None", "Obstacle"},
        {SELECTIONS_TAB, IDC_MISSILE_SLOT, 8, "Missile 1", "Missile 8"},
        {SELECTIONS_TAB, IDC_SELECTIONS_MISSILE, 9, "None", "Ion Pulse"},
        {SELECTIONS_TAB, IDC_BEAM_SLOT, 6, "Beam 1", "Beam 6"},
        {SELECTIONS_TAB, IDC_SELECTIONS_BEAM, 5, "None", "Energy Beam"},
        {SELECTIONS_TAB, IDC_COUNTERMEASURE_SLOT, 4, "Counter 1", "Counter 4"},
        {SELECTIONS_TAB, IDC_SELECTIONS_COUNTERMEASURE, 3, "None", "Flare"},
        {SELECTIONS_TAB, IDC_TEAM, 8, "Team #1", "Team #8"},
        {SELECTIONS_TAB, IDC_PLAYER_FLYABLE, 9, "No", "Player 8"},
        {CRAFT_TAB, IDC_ROLE_TEAMS[0], 14, "None", "Hostile Teams"},
        {CRAFT_TAB, IDC_ROLE_CODES[3], 12, "COM Command Ship", "MAN Manufacturing"},
        {CRAFT_TAB, IDC_STATUS_2, 21, "Normal", "Invincible"},
        {CRAFT_TAB, IDC_RADIO, 17, "None", "Player 8"},
        {OPTIONS_TAB, IDC_ARRIVAL_DIFFICULTY, 8, "All", "Never (7)"},
        {OPTIONS_TAB, IDC_ABORT_TRIGGER, 10, "Never", "75% Hull Damage"},
        {OPTIONS_TAB, IDC_STOP_ARRIVING, 4, "Departure Only", "Primary Failed"},
        {OPTIONS_TAB, IDC_SKIP_FIRST_AMOUNT, 13, "100%", "33%"},
        {OPTIONS_TAB, IDC_SKIP_SECOND_TRIGGER, 38, "Always", "75% Hull Damage"},
        {OPTIONS_TAB, IDC_SKIP_SECOND_DEPEND_TYPE, 24, "None", "Global Unit"},
    };
    for (const auto& fill : fills) {
        SCOPED_TRACE(fill.control);
        // No flight group is opened in this test, so the lists have to be filled before the editor
        // is first shown.
        const platform::ComboBox& combo = page(fill.tab).comboBox(fill.control);
        // Ends the test on a wrong count, since the last row asked for below might not exist in a
        // shorter list.
        ASSERT_EQ(combo.rowCount(), fill.rows);
        EXPECT_EQ(combo.rowText(0), fill.first);
        EXPECT_EQ(combo.rowText(fill.rows - 1), fill.last);
    }
    // A row from inside a list, which the comparison of first and last rows cannot vouch for.
    EXPECT_EQ(page(CONDITIONS_TAB).comboBox(IDC_FIRST_CONDITION_AMOUNT).rowText(2), "50%");
}

} // namespace
} // namespace sortiecraft::shell
