#include "editor_pages_fixture.hpp"

#include <cstddef>
#include <string>

// What the editor must not do to a record: write a control the user never touched, or drop the
// edits to a slot left by keyboard.
namespace sortiecraft::shell {
namespace {

using namespace resources;

// Values a page cannot show exactly, each of which an unconditional store would change.
const struct AwkwardCase {
    const char* what;
    std::size_t offset;
    Bytes stored;
} AWKWARD_VALUES[] = {
    {"an X of 2 shows 0.01, which reads back as 1", 1126, Int16Bytes(2)},
    {"a briefing Y of 3", 1170 + 2 * 16, Int16Bytes(3)},
    {"a ship type with no row", 82, {200}},
    {"a trigger with no row", 110, {40}},
    {"a flight group target beyond the flight groups", 111, {1, 9}},
    {"a designation filling its field with no terminator", 0, Bytes(20, 'D')},
    {"a cargo longer than a store keeps", 40, TextBytes("ABCDEFGHIJKLMNOPQRS")},
    {"a waypoint flag of 2", 1258 + 2 * 3, Int16Bytes(2)},
    {"an AND/OR byte of 7", 120, {7}},
    {"a method byte of 5", 155, {5}},
    {"a mothership beyond the flight groups", 154, {5}},
    {"an order's ignore byte of 2", 162 + 16, {2}},
    {"an order text with no terminator and an old tag's tail", 181, Bytes(40, 'T')},
    {"an order speed of 255", 162 + 82 + 18, {255}},
    {"a goal kind with no row", 501, {3}},
    {"a goal time limit of 255", 501 + 14, {255}},
    {"an optional beam with no row", 1341, {9}},
};

class PageFaultTest : public EditorPagesTest {
  protected:
    // What a user does who looks at everything and changes nothing: every tab, and every slot of
    // every slot selector, stepped through by keyboard and back.
    void lookEverywhere() {
        for (int tab = EDITOR_TAB_COUNT - 1; tab >= 0; --tab) {
            flightGroupEditor().userSwitchTab(IDC_EDITOR_TABS, tab);
        }
        const struct {
            int tab;
            int control;
        } slotSelectors[] = {
            {CONDITIONS_TAB, IDC_CONDITION_SLOT},
            {GOALS_TAB, IDC_GOAL_SLOT},
            {ORDERS_TAB, IDC_ORDER_SLOT},
            {SELECTIONS_TAB, IDC_SHIP_SLOT},
            {SELECTIONS_TAB, IDC_MISSILE_SLOT},
            {SELECTIONS_TAB, IDC_BEAM_SLOT},
            {SELECTIONS_TAB, IDC_COUNTERMEASURE_SLOT},
        };
        for (const auto& slot : slotSelectors) {
            const int rows = page(slot.tab).comboBox(slot.control).rowCount();
            page(slot.tab).userPressArrow(slot.control, rows);
            page(slot.tab).userPressArrow(slot.control, -rows);
        }
    }
};

TEST_F(PageFaultTest, OpenAndDoneKeepsValuesThePagesCannotShow) {
    for (const AwkwardCase& c : AWKWARD_VALUES) {
        SCOPED_TRACE(c.what);
        setBytes(EDITED, c.offset, c.stored);
        const Bytes before = bytes(EDITED);
        open();
        lookEverywhere();
        done();
        EXPECT_EQ(Differences(before, bytes(EDITED)), "");
    }
}

// Every byte of the record at once, many of them out of every list and range.
TEST_F(PageFaultTest, OpenAndDoneKeepsARecordOfArbitraryBytes) {
    Bytes noise(FLIGHT_GROUP_SIZE);
    for (std::size_t i = 0; i < noise.size(); ++i) {
        noise[i] = static_cast<std::uint8_t>(i * 151 + 89);
    }
    setBytes(EDITED, 0, noise);
    open();
    lookEverywhere();
    done();
    EXPECT_EQ(Differences(noise, bytes(EDITED)), "");
}

// A value typed and then typed back is untouched, even across a store in between.
TEST_F(PageFaultTest, TypingBackTheShownTextAfterAStoreStoresItsReading) {
    setBytes(EDITED, 1128, Int16Bytes(2)); // X of "Alternative Start 1:"
    open();
    page(WAYPOINTS_TAB).userReplaceText(WAYPOINT_ROWS[1].x, "3");
    page(GOALS_TAB).userOpenDropDown(IDC_GOAL_SLOT);
    EXPECT_EQ(flightGroup(EDITED).waypointX[1].get(), 480);
    page(WAYPOINTS_TAB).userReplaceText(WAYPOINT_ROWS[1].x, "0.01");
    done();
    EXPECT_EQ(flightGroup(EDITED).waypointX[1].get(), 1) << "0.01 typed is 1.6, truncated";
}

// The edit made to a slot is stored into that slot when the slot is left by keyboard, and shows
// again on coming back.
TEST_F(PageFaultTest, ASlotLeftByKeyboardKeepsItsEdits) {
    const struct {
        const char* what;
        int slotSelector;
        Step edit;
        std::size_t offset; // of the edited field in slot 0
        Bytes expected;
    } cases[] = {
        {"condition trigger",
         IDC_CONDITION_SLOT,
         {Act::Pick, CONDITIONS_TAB, IDC_FIRST_CONDITION_TRIGGER, {}, 2},
         110,
         {2}},
        {"condition target",
         IDC_CONDITION_SLOT,
         {Act::Pick, CONDITIONS_TAB, IDC_FIRST_CONDITION_DEPEND_TYPE, {}, 21},
         111,
         {21, 0}},
        {"AND", IDC_CONDITION_SLOT, {Act::Click, CONDITIONS_TAB, IDC_CONDITIONS_AND}, 120, {0}},
        {"goal bonus",
         IDC_GOAL_SLOT,
         {Act::Type, GOALS_TAB, IDC_GOAL_BONUS_POINTS, "1250"},
         504,
         {5}},
        {"order throttle",
         IDC_ORDER_SLOT,
         {Act::Type, ORDERS_TAB, IDC_ORDER_THROTTLE, "75"},
         163,
         {75}},
        {"ship count",
         IDC_SHIP_SLOT,
         {Act::Type, SELECTIONS_TAB, IDC_SELECTIONS_SHIP_COUNT, "3"},
         1357,
         {3}},
        {"missile",
         IDC_MISSILE_SLOT,
         {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_MISSILE, {}, 4},
         1328,
         {4}},
        {"beam", IDC_BEAM_SLOT, {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_BEAM, {}, 2}, 1336, {2}},
        {"counter",
         IDC_COUNTERMEASURE_SLOT,
         {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_COUNTERMEASURE, {}, 1},
         1342,
         {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes before = bytes(EDITED);
        const Bytes expected = Patched(before, {{c.offset, c.expected}});
        open();
        headless::HeadlessWindow& window = page(c.edit.tab);
        perform(c.edit);
        const std::string edited = shown(c.edit);
        window.userPressArrow(c.slotSelector, 1);
        EXPECT_FALSE(window.isDropDownOpen(c.slotSelector));
        EXPECT_EQ(Differences(expected, bytes(EDITED)), "") << "stored on leaving the slot";
        EXPECT_NE(shown(c.edit), edited) << "the next slot shows its own value";
        window.userPressArrow(c.slotSelector, -1);
        EXPECT_EQ(shown(c.edit), edited);
        done();
        EXPECT_EQ(Differences(expected, bytes(EDITED)), "");
        setBytes(EDITED, 0, before);
    }
}

// Typing a slot's name into an editable slot selector changes the slot as the arrow keys do.
TEST_F(PageFaultTest, ASlotChosenByTypingItsNameKeepsTheEditsOfTheSlotLeft) {
    open();
    headless::HeadlessWindow& conditions = page(CONDITIONS_TAB);
    conditions.userPickRow(IDC_SECOND_CONDITION_AMOUNT, 4);
    conditions.userTypeComboText(IDC_CONDITION_SLOT, "Depart");
    EXPECT_EQ(conditions.comboBox(IDC_CONDITION_SLOT).selection(), 2);
    EXPECT_EQ(flightGroup(EDITED).start1B.amount, 4);
}

} // namespace
} // namespace sortiecraft::shell
