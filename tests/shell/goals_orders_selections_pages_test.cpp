#include "editor_pages_fixture.hpp"
#include "model/flight_group.hpp"
#include "model/text_field.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// The Goals, Orders and Selections pages of the Flight Group Editor, driven as a user drives them
// and judged by the raw bytes of the record: each control reaches exactly the bytes the record
// layout gives it, and a control the user leaves alone leaves its bytes alone.
namespace sortiecraft::shell {
namespace {

using namespace resources;

// Goal i and order i start at these offsets of the record.
constexpr std::size_t GoalAt(std::size_t i) {
    return 501 + 78 * i;
}
constexpr std::size_t OrderAt(std::size_t i) {
    return 162 + 82 * i;
}

constexpr std::uint8_t U8(int value) {
    return static_cast<std::uint8_t>(value);
}

std::string OrderText(int i) {
    return "Order text " + std::to_string(i + 1);
}

class PagesTest : public EditorPagesTest {
  protected:
    // Every field of the three pages holds a value of its own, in its list and unlike its
    // neighbours', so a byte written to the wrong place or a row shown from the wrong slot shows.
    void SetUp() override {
        EditorPagesTest::SetUp();
        FlightGroup& record = flightGroup(EDITED);
        for (int i = 0; i < FLIGHT_GOAL_COUNT; ++i) {
            FlightGoal& goal = record.goals[i];
            goal.kind = U8(i % 4);
            goal.goal = U8(i + 1);
            goal.amount = U8(i + 1);
            goal.bonusPoints = U8(i + 1); // units of 250 points
            goal.teams[i] = 1;
            goal.timeLimit = U8(12 + i); // units of 5 seconds
        }
        for (int i = 0; i < FLIGHT_ORDER_COUNT; ++i) {
            FlightOrder& order = record.orders[i];
            order.order = U8(i + 1);
            order.throttle = U8(50 + i);
            order.delay = U8(5 + i);
            order.attempts = U8(3 + i);
            order.target1DependType = 2; // a ship type
            order.target1 = U8(i + 1);
            order.target2DependType = 5; // an IFF
            order.target2 = U8(i + 2);
            order.target3DependType = 21; // a team
            order.target3 = U8(i + 3);
            order.target4DependType = 1; // a flight group
            order.target4 = 1;
            order.speed = U8(10 + i); // units of 5
            StoreTextField(order.text, ORDER_TEXT_SIZE, OrderText(i));
        }
        record.shipSet = 2;
        for (int k = 0; k < SELECTION_SLOT_COUNT; ++k) {
            record.selectionShipTypes[k] = U8(k + 1);
            record.selectionShipCounts[k] = U8(k + 1);
            record.selectionWaves[k] = U8(k + 2);
        }
        for (int k = 0; k < SELECTION_MISSILE_COUNT; ++k) {
            record.selectionMissiles[k] = U8(k + 1);
        }
        // The lists have fewer rows than the slots: beams 1 to 4, then 1 and 2 again.
        for (int k = 0; k < SELECTION_BEAM_COUNT; ++k) {
            record.selectionBeams[k] = U8(k % 4 + 1);
        }
        for (int k = 0; k < SELECTION_COUNTER_COUNT; ++k) {
            record.selectionCounters[k] = U8(k % 2 + 1);
        }
        record.team = 3;
        record.playerFlyable = 1;
        fixture_ = record;
    }

    void restoreFixture() { flightGroup(EDITED) = fixture_; }

    // Opens the edited flight group on the tab, as a user would before working on its page.
    headless::HeadlessWindow& openOn(int tab) {
        open();
        flightGroupEditor().userSwitchTab(IDC_EDITOR_TABS, tab);
        return page(tab);
    }

  private:
    FlightGroup fixture_{};
};

struct StoreCase {
    const char* what;
    int slotSelector; // NO_ID for a control of the flight group as a whole
    int slot;
    Step change;
    std::vector<Patch> expected;
    std::string shownAfter; // when the flight group is opened again on that slot
};

// One change on a page and Done: exactly the expected bytes differ afterwards, and the reopened
// page shows what was stored. The expected bytes come from the record layout: goal i at
// 501 + 78 i (kind +0, goal +1, amount +2, bonus points +3 as a signed byte of 250-point units,
// team flags +4 to +13), order i at 162 + 82 i (order +0, throttle +1, delay +2, attempts +3,
// Depend Types 3 and 4 at +6 and +7, targets 3 and 4 at +8 and +9, ignore34 +10, Depend Type 1
// +12, target 1 +13, Depend Type 2 +14, target 2 +15, ignore12 +16, speed +18 in units of 5, text
// +19, 16 bytes), goal kind +0 and time limit +14 in units of 5 seconds, the selection arrays at
// 1328 (8), 1336 (6), 1342 (4), 1347, 1357, 1367 (10 each).
TEST_F(PagesTest, EachControlStoresIntoItsOwnBytes) {
    const StoreCase cases[] = {
        {"goal 2 amount",
         IDC_GOAL_SLOT,
         1,
         {Act::Pick, GOALS_TAB, IDC_GOAL_AMOUNT, {}, 5},
         {{GoalAt(1) + 2, {5}}},
         "All But 1"},
        {"goal 1 goal",
         IDC_GOAL_SLOT,
         0,
         {Act::Pick, GOALS_TAB, IDC_GOAL_TYPE, {}, 12},
         {{502, {12}}},
         "Finish and Leave"},
        // The last four goals are the game's 43 to 46.
        {"goal 1 Be Gone",
         IDC_GOAL_SLOT,
         0,
         {Act::Pick, GOALS_TAB, IDC_GOAL_TYPE, {}, 20},
         {{GoalAt(0) + 1, {43}}},
         "Be Gone"},
        {"goal 6 Be Delivered",
         IDC_GOAL_SLOT,
         5,
         {Act::Pick, GOALS_TAB, IDC_GOAL_TYPE, {}, 23},
         {{GoalAt(5) + 1, {46}}},
         "Be Delivered"},
        // 500 points are two units of 250.
        {"goal 4 bonus",
         IDC_GOAL_SLOT,
         3,
         {Act::Type, GOALS_TAB, IDC_GOAL_BONUS_POINTS, "500"},
         {{GoalAt(3) + 3, {2}}},
         "500"},
        // 127 units are the most a signed byte counts.
        {"goal 8 bonus beyond the game's range",
         IDC_GOAL_SLOT,
         7,
         {Act::Type, GOALS_TAB, IDC_GOAL_BONUS_POINTS, "40000"},
         {{GoalAt(7) + 3, {127}}},
         "31750"},
        // -300 is cut toward zero to -250, one unit: 0xFF.
        {"goal 3 negative bonus",
         IDC_GOAL_SLOT,
         2,
         {Act::Type, GOALS_TAB, IDC_GOAL_BONUS_POINTS, "-300"},
         {{GoalAt(2) + 3, {0xFF}}},
         "-250"},
        {"goal 5 kind",
         IDC_GOAL_SLOT,
         4,
         {Act::Pick, GOALS_TAB, IDC_GOAL_KIND, {}, 1},
         {{GoalAt(4), {1}}},
         "Prevent (must NOT)"},
        {"goal 4 kind, from one the game does not count",
         IDC_GOAL_SLOT,
         3,
         {Act::Pick, GOALS_TAB, IDC_GOAL_KIND, {}, 2},
         {{GoalAt(3), {2}}},
         "Bonus"},
        // 90 seconds are 18 units of 5.
        {"goal 2 time limit",
         IDC_GOAL_SLOT,
         1,
         {Act::Type, GOALS_TAB, IDC_GOAL_TIME_LIMIT, "90"},
         {{GoalAt(1) + 14, {18}}},
         "90"},
        {"goal 8 time limit none",
         IDC_GOAL_SLOT,
         7,
         {Act::Type, GOALS_TAB, IDC_GOAL_TIME_LIMIT, "0"},
         {{GoalAt(7) + 14, {0}}},
         "0"},
        // A speed of 50 is 10 units of 5.
        {"order 3 speed",
         IDC_ORDER_SLOT,
         2,
         {Act::Type, ORDERS_TAB, IDC_ORDER_SPEED, "50"},
         {{OrderAt(2) + 18, {10}}},
         "50"},
        {"order 4 speed back to the throttle's",
         IDC_ORDER_SLOT,
         3,
         {Act::Type, ORDERS_TAB, IDC_ORDER_SPEED, "0"},
         {{OrderAt(3) + 18, {0}}},
         "0"},
        // Only the text and its terminator: the rest of the 16 bytes keep theirs.
        {"order 2 text",
         IDC_ORDER_SLOT,
         1,
         {Act::Type, ORDERS_TAB, IDC_ORDER_TEXT, "Hold"},
         {{OrderAt(1) + 19, TextBytes("Hold")}},
         "Hold"},
        {"order 1 text of 15",
         IDC_ORDER_SLOT,
         0,
         {Act::Type, ORDERS_TAB, IDC_ORDER_TEXT, "Escort the cargo"},
         {{OrderAt(0) + 19, TextBytes("Escort the carg")}},
         "Escort the carg"},
        {"order 1 order",
         IDC_ORDER_SLOT,
         0,
         {Act::Pick, ORDERS_TAB, IDC_ORDER_TYPE, {}, 40},
         {{162, {40}}},
         "Not an Order (40)"},
        // 300 is held to 127, the most the field shows, never wrapped to 44.
        {"order 2 throttle beyond a byte",
         IDC_ORDER_SLOT,
         1,
         {Act::Type, ORDERS_TAB, IDC_ORDER_THROTTLE, "300"},
         {{245, {127}}},
         "127"},
        {"order 3 delay",
         IDC_ORDER_SLOT,
         2,
         {Act::Type, ORDERS_TAB, IDC_ORDER_DELAY, "-2"},
         {{OrderAt(2) + 2, {0xFE}}},
         "-2"},
        {"order 4 attempts",
         IDC_ORDER_SLOT,
         3,
         {Act::Type, ORDERS_TAB, IDC_ORDER_ATTEMPTS, "12"},
         {{OrderAt(3) + 3, {12}}},
         "12"},
        {"order 1 ignore 1&2",
         IDC_ORDER_SLOT,
         0,
         {Act::Click, ORDERS_TAB, IDC_ORDER_IGNORE_12},
         {{OrderAt(0) + 16, {1}}},
         "checked"},
        {"order 2 ignore 3&4",
         IDC_ORDER_SLOT,
         1,
         {Act::Click, ORDERS_TAB, IDC_ORDER_IGNORE_34},
         {{OrderAt(1) + 10, {1}}},
         "checked"},
        {"order 1 target 1",
         IDC_ORDER_SLOT,
         0,
         {Act::Pick, ORDERS_TAB, IDC_ORDER_TARGET1, {}, 8},
         {{OrderAt(0) + 13, {8}}},
         "TIE Defender"},
        {"order 2 target 2",
         IDC_ORDER_SLOT,
         1,
         {Act::Pick, ORDERS_TAB, IDC_ORDER_TARGET2, {}, 7},
         {{OrderAt(1) + 15, {7}}},
         "Neutral 5"},
        {"order 3 target 3",
         IDC_ORDER_SLOT,
         2,
         {Act::Pick, ORDERS_TAB, IDC_ORDER_TARGET3, {}, 0},
         {{OrderAt(2) + 8, {0}}},
         "Team 1"},
        {"order 4 target 4",
         IDC_ORDER_SLOT,
         3,
         {Act::Pick, ORDERS_TAB, IDC_ORDER_TARGET4, {}, 0},
         {{OrderAt(3) + 9, {0}}},
         "New Flightgroup 1"},
        // A new Depend Type stores its target too, on the first row of the rebuilt list.
        {"order 1 Depend Type 1",
         IDC_ORDER_SLOT,
         0,
         {Act::Pick, ORDERS_TAB, IDC_ORDER_TARGET1_DEPEND_TYPE, {}, 5},
         {{OrderAt(0) + 12, {5, 0}}},
         "IFF Code"},
        {"order 2 Depend Type 2",
         IDC_ORDER_SLOT,
         1,
         {Act::Pick, ORDERS_TAB, IDC_ORDER_TARGET2_DEPEND_TYPE, {}, 2},
         {{OrderAt(1) + 14, {2, 0}}},
         "Ship Type"},
        {"order 3 Depend Type 3",
         IDC_ORDER_SLOT,
         2,
         {Act::Pick, ORDERS_TAB, IDC_ORDER_TARGET3_DEPEND_TYPE, {}, 0},
         {{OrderAt(2) + 6, {0}}, {OrderAt(2) + 8, {0}}},
         "None"},
        {"order 4 Depend Type 4",
         IDC_ORDER_SLOT,
         3,
         {Act::Pick, ORDERS_TAB, IDC_ORDER_TARGET4_DEPEND_TYPE, {}, 2},
         {{OrderAt(3) + 7, {2}}, {OrderAt(3) + 9, {0}}},
         "Ship Type"},
        {"ship set",
         NO_ID,
         0,
         {Act::Pick, SELECTIONS_TAB, IDC_SHIP_SET, {}, 4},
         {{1346, {4}}},
         "Ships Defined"},
        {"ship 3 type",
         IDC_SHIP_SLOT,
         2,
         {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_SHIP_TYPE, {}, 88},
         {{1349, {88}}},
         "Obstacle"},
        {"ship 4 count",
         IDC_SHIP_SLOT,
         3,
         {Act::Type, SELECTIONS_TAB, IDC_SELECTIONS_SHIP_COUNT, "7"},
         {{1360, {7}}},
         "7"},
        {"ship 2 waves",
         IDC_SHIP_SLOT,
         1,
         {Act::Type, SELECTIONS_TAB, IDC_SELECTIONS_WAVES, "99"},
         {{1368, {99}}},
         "99"},
        {"missile 8",
         IDC_MISSILE_SLOT,
         7,
         {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_MISSILE, {}, 0},
         {{1335, {0}}},
         "None"},
        {"beam 4",
         IDC_BEAM_SLOT,
         3,
         {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_BEAM, {}, 0},
         {{1339, {0}}},
         "None"},
        {"beam 6",
         IDC_BEAM_SLOT,
         5,
         {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_BEAM, {}, 3},
         {{1341, {3}}},
         "Decoy Beam"},
        {"counter 2",
         IDC_COUNTERMEASURE_SLOT,
         1,
         {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_COUNTERMEASURE, {}, 0},
         {{1343, {0}}},
         "None"},
        {"counter 4",
         IDC_COUNTERMEASURE_SLOT,
         3,
         {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_COUNTERMEASURE, {}, 1},
         {{1345, {1}}},
         "Chaff"},
        {"ship 10 type",
         IDC_SHIP_SLOT,
         9,
         {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_SHIP_TYPE, {}, 3},
         {{1356, {3}}},
         "A-Wing"},
        {"ship 7 count",
         IDC_SHIP_SLOT,
         6,
         {Act::Type, SELECTIONS_TAB, IDC_SELECTIONS_SHIP_COUNT, "5"},
         {{1363, {5}}},
         "5"},
        {"ship 5 waves",
         IDC_SHIP_SLOT,
         4,
         {Act::Type, SELECTIONS_TAB, IDC_SELECTIONS_WAVES, "3"},
         {{1371, {3}}},
         "3"},
        {"team", NO_ID, 0, {Act::Pick, SELECTIONS_TAB, IDC_TEAM, {}, 7}, {{88, {7}}}, "Team 8"},
        {"flyable",
         NO_ID,
         0,
         {Act::Pick, SELECTIONS_TAB, IDC_PLAYER_FLYABLE, {}, 0},
         {{100, {0}}},
         "No"},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        restoreFixture();
        const Bytes before = bytes(EDITED);
        const Bytes neighbours[] = {bytes(0), bytes(2)};
        headless::HeadlessWindow& window = openOn(c.change.tab);
        if (c.slotSelector != NO_ID) {
            window.userPickRow(c.slotSelector, c.slot);
        }
        perform(c.change);
        done();
        EXPECT_EQ(Differences(Patched(before, c.expected), bytes(EDITED)), "");
        EXPECT_EQ(Differences(neighbours[0], bytes(0)), "");
        EXPECT_EQ(Differences(neighbours[1], bytes(2)), "");

        openOn(c.change.tab);
        if (c.slotSelector != NO_ID) {
            window.userPickRow(c.slotSelector, c.slot);
        }
        EXPECT_EQ(shown(c.change), c.shownAfter);
        done();
    }
}

// Loading shows every slot from its own bytes; walking the slots up and down with the keyboard
// rebuilds each target list from scratch and, with nothing changed, stores nothing.
TEST_F(PagesTest, EverySlotShowsItsOwnBytes) {
    const Bytes before = bytes(EDITED);
    headless::HeadlessWindow& goals = openOn(GOALS_TAB);
    EXPECT_EQ(goals.comboBox(IDC_GOAL_SLOT).editText(), "Goal 1");
    for (int i = 0; i < FLIGHT_GOAL_COUNT; ++i) {
        SCOPED_TRACE("goal " + std::to_string(i + 1));
        EXPECT_EQ(goals.comboBox(IDC_GOAL_AMOUNT).selection(), i + 1);
        EXPECT_EQ(goals.comboBox(IDC_GOAL_TYPE).selection(), i + 1);
        EXPECT_EQ(goals.edit(IDC_GOAL_BONUS_POINTS).text(), std::to_string(250 * (i + 1)));
        EXPECT_EQ(goals.comboBox(IDC_GOAL_BONUS_IFF).selection(), -1);
        // Kind 3 is none the game counts, so no row shows it.
        EXPECT_EQ(goals.comboBox(IDC_GOAL_KIND).selection(), i % 4 == 3 ? -1 : i % 4);
        EXPECT_EQ(goals.edit(IDC_GOAL_TIME_LIMIT).text(), std::to_string(5 * (12 + i)));
        goals.userPressArrow(IDC_GOAL_SLOT, 1);
    }

    headless::HeadlessWindow& orders = page(ORDERS_TAB);
    flightGroupEditor().userSwitchTab(IDC_EDITOR_TABS, ORDERS_TAB);
    for (const int step : {1, -1}) {
        for (int n = 0; n < FLIGHT_ORDER_COUNT; ++n) {
            const int i = step > 0 ? n : FLIGHT_ORDER_COUNT - 1 - n;
            SCOPED_TRACE("order " + std::to_string(i + 1));
            ASSERT_EQ(orders.comboBox(IDC_ORDER_SLOT).selection(), i);
            EXPECT_EQ(orders.comboBox(IDC_ORDER_TYPE).selection(), i + 1);
            EXPECT_EQ(orders.edit(IDC_ORDER_THROTTLE).text(), std::to_string(50 + i));
            EXPECT_EQ(orders.edit(IDC_ORDER_DELAY).text(), std::to_string(5 + i));
            EXPECT_EQ(orders.edit(IDC_ORDER_ATTEMPTS).text(), std::to_string(3 + i));
            EXPECT_EQ(orders.edit(IDC_ORDER_SPEED).text(), std::to_string(5 * (10 + i)));
            EXPECT_EQ(orders.edit(IDC_ORDER_TEXT).text(), OrderText(i));
            const struct {
                int dependType, target, shownDependType, rows, row;
            } targets[] = {
                {IDC_ORDER_TARGET1_DEPEND_TYPE, IDC_ORDER_TARGET1, 2, 88, i + 1},
                {IDC_ORDER_TARGET2_DEPEND_TYPE, IDC_ORDER_TARGET2, 5, 8, i + 2},
                {IDC_ORDER_TARGET3_DEPEND_TYPE, IDC_ORDER_TARGET3, 21, 8, i + 3},
                {IDC_ORDER_TARGET4_DEPEND_TYPE, IDC_ORDER_TARGET4, 1, 3, 1},
            };
            for (const auto& target : targets) {
                EXPECT_EQ(orders.comboBox(target.dependType).selection(), target.shownDependType);
                EXPECT_EQ(orders.comboBox(target.target).rowCount(), target.rows);
                EXPECT_EQ(orders.comboBox(target.target).selection(), target.row);
            }
            EXPECT_FALSE(orders.button(IDC_ORDER_IGNORE_12).isChecked());
            EXPECT_FALSE(orders.button(IDC_ORDER_IGNORE_34).isChecked());
            orders.userPressArrow(IDC_ORDER_SLOT, step);
        }
    }
    // Plain names: the first target of order 1 is 1, which the game reads as craft type 2.
    EXPECT_EQ(orders.comboBox(IDC_ORDER_TARGET1).editText(), "Y-Wing");

    headless::HeadlessWindow& selections = page(SELECTIONS_TAB);
    EXPECT_EQ(selections.comboBox(IDC_SHIP_SET).selection(), 2);
    EXPECT_EQ(selections.comboBox(IDC_TEAM).selection(), 3);
    EXPECT_EQ(selections.comboBox(IDC_PLAYER_FLYABLE).selection(), 1);
    // Rows from 1 up, starting again at 1 after the last row the fixture uses.
    const struct {
        int slotSelector, slots, control, rowsUsed;
    } groups[] = {
        {IDC_SHIP_SLOT, SELECTION_SLOT_COUNT, IDC_SELECTIONS_SHIP_TYPE, SELECTION_SLOT_COUNT},
        {IDC_MISSILE_SLOT, SELECTION_MISSILE_COUNT, IDC_SELECTIONS_MISSILE, SELECTION_MISSILE_COUNT},
        {IDC_BEAM_SLOT, SELECTION_BEAM_COUNT, IDC_SELECTIONS_BEAM, 4},
        {IDC_COUNTERMEASURE_SLOT, SELECTION_COUNTER_COUNT, IDC_SELECTIONS_COUNTERMEASURE, 2},
    };
    for (const auto& group : groups) {
        ASSERT_EQ(selections.comboBox(group.slotSelector).rowCount(), group.slots);
        for (int k = 0; k < group.slots; ++k) {
            SCOPED_TRACE("selector " + std::to_string(group.slotSelector) + " slot " +
                         std::to_string(k));
            EXPECT_EQ(selections.comboBox(group.slotSelector).selection(), k);
            EXPECT_EQ(selections.comboBox(group.control).selection(), k % group.rowsUsed + 1);
            if (group.slotSelector == IDC_SHIP_SLOT) {
                EXPECT_EQ(selections.edit(IDC_SELECTIONS_SHIP_COUNT).text(), std::to_string(k + 1));
                EXPECT_EQ(selections.edit(IDC_SELECTIONS_WAVES).text(), std::to_string(k + 2));
            }
            selections.userPressArrow(group.slotSelector, 1);
        }
        // The last slot is the last row: the arrow key goes no further.
        EXPECT_EQ(selections.comboBox(group.slotSelector).selection(), group.slots - 1);
    }
    done();
    EXPECT_EQ(Differences(before, bytes(EDITED)), "");
}

// A new flight group shows "No Goal" (row 10, not row 0) for each of its eight goals, and each
// order's targets as the single row "None".
TEST_F(PagesTest, ANewFlightGroupShowsNoGoalForEveryGoal) {
    editFlightGroup(0);
    headless::HeadlessWindow& goals = page(GOALS_TAB);
    for (int i = 0; i < FLIGHT_GOAL_COUNT; ++i) {
        SCOPED_TRACE("goal " + std::to_string(i + 1));
        EXPECT_EQ(goals.comboBox(IDC_GOAL_TYPE).selection(), 10);
        EXPECT_EQ(goals.comboBox(IDC_GOAL_TYPE).editText(), "No Goal");
        goals.userPressArrow(IDC_GOAL_SLOT, 1);
    }
    headless::HeadlessWindow& orders = page(ORDERS_TAB);
    for (const int target :
         {IDC_ORDER_TARGET1, IDC_ORDER_TARGET2, IDC_ORDER_TARGET3, IDC_ORDER_TARGET4}) {
        EXPECT_EQ(Rows(orders.comboBox(target)), std::vector<std::string>{"None"});
        EXPECT_EQ(orders.comboBox(target).selection(), 0);
    }
    done();
}

// The game keeps no IFF for a goal's bonus: the selector is disabled, shows no row and takes no
// pick; nothing on the page writes the goal's kind, and the team flags of goals that already
// count for a team stay as they are.
TEST_F(PagesTest, BonusIffIsDisabledAndTheGoalsKindAndSetTeamsAreNotWritten) {
    const Bytes before = bytes(EDITED);
    headless::HeadlessWindow& goals = openOn(GOALS_TAB);
    for (int slot = 0; slot < FLIGHT_GOAL_COUNT; ++slot) {
        SCOPED_TRACE(slot);
        goals.userPickRow(IDC_GOAL_SLOT, slot);
        EXPECT_FALSE(goals.isEnabled(IDC_GOAL_BONUS_IFF));
        EXPECT_EQ(goals.comboBox(IDC_GOAL_BONUS_IFF).selection(), -1);
        EXPECT_THROW(goals.userPickRow(IDC_GOAL_BONUS_IFF, 1), std::logic_error);
        goals.userPickRow(IDC_GOAL_TYPE, 3);
        goals.userPickRow(IDC_GOAL_AMOUNT, 4);
        goals.userReplaceText(IDC_GOAL_BONUS_POINTS, "-750");
    }
    done();
    Bytes expected = before;
    for (std::size_t goal = 0; goal < FLIGHT_GOAL_COUNT; ++goal) {
        expected[GoalAt(goal) + 1] = 3;
        expected[GoalAt(goal) + 2] = 4;
        expected[GoalAt(goal) + 3] = U8(-3);
    }
    EXPECT_EQ(Differences(expected, bytes(EDITED)), "");
}

// Typing into an editable selector of these pages: text that reads as a row picks that row, as
// a pick would (a Depend Type rebuilds its target list); other text adds no row, keeps the row
// and leaves the byte alone.
TEST_F(PagesTest, TypingARowsTextPicksItAndOtherTextChangesNothing) {
    const struct {
        const char* what;
        int tab, control;
        std::string typed;
        int selection;
        std::vector<Patch> expected;
    } cases[] = {
        {"amount", GOALS_TAB, IDC_GOAL_AMOUNT, "25%", 3, {{GoalAt(0) + 2, {3}}}},
        {"amount whose value is not its row",
         GOALS_TAB,
         IDC_GOAL_AMOUNT,
         "33%",
         12,
         {{GoalAt(0) + 2, {17}}}},
        {"order", ORDERS_TAB, IDC_ORDER_TYPE, "Escort", 10, {{OrderAt(0), {10}}}},
        {"target", ORDERS_TAB, IDC_ORDER_TARGET1, "B-Wing", 3, {{OrderAt(0) + 13, {3}}}},
        {"Depend Type",
         ORDERS_TAB,
         IDC_ORDER_TARGET1_DEPEND_TYPE,
         "IFF Code",
         5,
         {{OrderAt(0) + 12, {5, 0}}}},
        {"no such order", ORDERS_TAB, IDC_ORDER_TYPE, "Attack everything", 1, {}},
        {"no such goal", GOALS_TAB, IDC_GOAL_SLOT, "Goal 9", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restoreFixture();
        const Bytes before = bytes(EDITED);
        headless::HeadlessWindow& window = openOn(c.tab);
        const int rows = window.comboBox(c.control).rowCount();
        window.userTypeComboText(c.control, c.typed);
        EXPECT_EQ(window.comboBox(c.control).selection(), c.selection);
        EXPECT_EQ(window.comboBox(c.control).rowCount(), rows);
        done();
        EXPECT_EQ(Differences(Patched(before, c.expected), bytes(EDITED)), "");
    }
}

struct KeyboardCase {
    const char* what;
    int slotSelector;
    bool byTypedName; // the slot's name typed into the selector's edit field, not the arrow key
    Step edit;
    std::vector<Patch> expected; // in the first slot
    std::string nextShown;       // the control, showing the second slot
};

// Fault 2: a slot changed with the keyboard, the list never opened, keeps the edits made to the
// slot it leaves. They reach the record at the change, the new slot shows its own bytes, and
// coming back shows the edit again.
TEST_F(PagesTest, ChangingASlotByKeyboardKeepsTheSlotItLeaves) {
    const KeyboardCase cases[] = {
        // 1250 points are five units of 250.
        {"goal",
         IDC_GOAL_SLOT,
         false,
         {Act::Type, GOALS_TAB, IDC_GOAL_BONUS_POINTS, "1250"},
         {{GoalAt(0) + 3, {5}}},
         "500"},
        // "33%" stands for the game's 17.
        {"goal by name",
         IDC_GOAL_SLOT,
         true,
         {Act::Pick, GOALS_TAB, IDC_GOAL_AMOUNT, {}, 12},
         {{GoalAt(0) + 2, {17}}},
         "50%"},
        {"order",
         IDC_ORDER_SLOT,
         false,
         {Act::Type, ORDERS_TAB, IDC_ORDER_THROTTLE, "77"},
         {{OrderAt(0) + 1, {77}}},
         "51"},
        {"order by name",
         IDC_ORDER_SLOT,
         true,
         {Act::Click, ORDERS_TAB, IDC_ORDER_IGNORE_34},
         {{OrderAt(0) + 10, {1}}},
         "clear"},
        {"ship",
         IDC_SHIP_SLOT,
         false,
         {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_SHIP_TYPE, {}, 9},
         {{1347, {9}}},
         "Y-Wing"},
        {"missile",
         IDC_MISSILE_SLOT,
         false,
         {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_MISSILE, {}, 8},
         {{1328, {8}}},
         "Heavy Rocket"},
        {"beam",
         IDC_BEAM_SLOT,
         false,
         {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_BEAM, {}, 0},
         {{1336, {0}}},
         "Jammer Beam"},
        {"counter",
         IDC_COUNTERMEASURE_SLOT,
         false,
         {Act::Pick, SELECTIONS_TAB, IDC_SELECTIONS_COUNTERMEASURE, {}, 0},
         {{1342, {0}}},
         "Flare"},
    };
    for (const KeyboardCase& c : cases) {
        SCOPED_TRACE(c.what);
        restoreFixture();
        const Bytes expected = Patched(bytes(EDITED), c.expected);
        headless::HeadlessWindow& window = openOn(c.edit.tab);
        perform(c.edit);
        const std::string edited = shown(c.edit);
        if (c.byTypedName) {
            window.userTypeComboText(c.slotSelector, window.comboBox(c.slotSelector).rowText(1));
        } else {
            window.userPressArrow(c.slotSelector, 1);
        }
        ASSERT_EQ(window.comboBox(c.slotSelector).selection(), 1);
        EXPECT_EQ(Differences(expected, bytes(EDITED)), "") << "stored when the slot changed";
        EXPECT_EQ(shown(c.edit), c.nextShown);

        window.userPressArrow(c.slotSelector, -1);
        EXPECT_EQ(shown(c.edit), edited);
        done();
        EXPECT_EQ(Differences(expected, bytes(EDITED)), "");
    }
}

// Opening any slot selector's list stores the whole record before the slot changes, the other
// pages' unsaved changes included; the slot picked from the list then shows its own bytes.
TEST_F(PagesTest, OpeningASlotListStoresTheWholeRecord) {
    const struct {
        int tab, slotSelector, control;
        std::string secondSlotShows;
    } selectors[] = {
        {GOALS_TAB, IDC_GOAL_SLOT, IDC_GOAL_BONUS_POINTS, "500"},
        {ORDERS_TAB, IDC_ORDER_SLOT, IDC_ORDER_THROTTLE, "51"},
        {SELECTIONS_TAB, IDC_SHIP_SLOT, IDC_SELECTIONS_WAVES, "3"},
        {SELECTIONS_TAB, IDC_MISSILE_SLOT, NO_ID, {}},
        {SELECTIONS_TAB, IDC_BEAM_SLOT, NO_ID, {}},
        {SELECTIONS_TAB, IDC_COUNTERMEASURE_SLOT, NO_ID, {}},
    };
    for (const auto& s : selectors) {
        SCOPED_TRACE(s.slotSelector);
        restoreFixture();
        headless::HeadlessWindow& window = openOn(s.tab);
        page(GENERAL_TAB).userReplaceText(IDC_DESIGNATION, "Dropped");
        page(SELECTIONS_TAB).userPickRow(IDC_TEAM, 6);
        window.userOpenDropDown(s.slotSelector);
        EXPECT_EQ(ReadText(flightGroup(EDITED).designation), "Dropped");
        EXPECT_EQ(flightGroup(EDITED).team, 6);
        window.userPickRow(s.slotSelector, 1);
        if (s.control != NO_ID) {
            EXPECT_EQ(window.edit(s.control).text(), s.secondSlotShows);
        }
        done();
    }
}

// The documented goal case: with the list of "Goal 1" opened, picking "Goal 2" stores goal 1
// (bytes 501-514) and shows goal 2 from 579 on; its amount, chosen then, lands in 581.
TEST_F(PagesTest, PickingGoal2FromTheListStoresGoal1AndShowsGoal2) {
    headless::HeadlessWindow& goals = openOn(GOALS_TAB);
    goals.userPickRow(IDC_GOAL_AMOUNT, 0);
    goals.userOpenDropDown(IDC_GOAL_SLOT);
    EXPECT_EQ(flightGroup(EDITED).goals[0].amount, 0);
    goals.userPickRow(IDC_GOAL_SLOT, 1);
    EXPECT_EQ(goals.comboBox(IDC_GOAL_AMOUNT).selection(), 2);
    EXPECT_EQ(goals.comboBox(IDC_GOAL_TYPE).selection(), 2);
    EXPECT_EQ(goals.edit(IDC_GOAL_BONUS_POINTS).text(), "500");
    goals.userPickRow(IDC_GOAL_AMOUNT, 11);
    done();
    EXPECT_EQ(bytes(EDITED)[GoalAt(1) + 2], 16) << "\"66%\" is the game's 16";
    EXPECT_EQ(bytes(EDITED)[GoalAt(0) + 2], 0);
}

// The documented ship case: picking "Ship 3" from the opened list stores "Ship 1" into element 0
// and shows element 2 of the three arrays. All ten ships the record keeps are offered.
TEST_F(PagesTest, PickingShip3StoresShip1AndShowsElement2) {
    const Bytes before = bytes(EDITED);
    headless::HeadlessWindow& selections = openOn(SELECTIONS_TAB);
    selections.userPickRow(IDC_SELECTIONS_SHIP_TYPE, 20);
    selections.userReplaceText(IDC_SELECTIONS_SHIP_COUNT, "5");
    selections.userReplaceText(IDC_SELECTIONS_WAVES, "6");
    selections.userPickRow(IDC_SHIP_SLOT, 2);
    EXPECT_EQ(selections.comboBox(IDC_SELECTIONS_SHIP_TYPE).selection(), 3);
    EXPECT_EQ(selections.edit(IDC_SELECTIONS_SHIP_COUNT).text(), "3");
    EXPECT_EQ(selections.edit(IDC_SELECTIONS_WAVES).text(), "4");
    EXPECT_EQ(selections.comboBox(IDC_SHIP_SLOT).rowCount(), SELECTION_SLOT_COUNT);
    for (int step = 0; step < SELECTION_SLOT_COUNT; ++step) {
        selections.userPressArrow(IDC_SHIP_SLOT, 1);
    }
    EXPECT_EQ(selections.comboBox(IDC_SHIP_SLOT).selection(), SELECTION_SLOT_COUNT - 1);
    for (int row = 0; row < SELECTION_SLOT_COUNT; ++row) {
        selections.userPickRow(IDC_SELECTIONS_SHIP_TYPE, 88);
        selections.userPressArrow(IDC_SHIP_SLOT, -1);
    }
    done();
    // The walk back gave each of the ten ships Obstacle (88), each stored as it was left; ship 1
    // keeps the count and waves typed first.
    EXPECT_EQ(Differences(Patched(before, {{1347, Bytes(SELECTION_SLOT_COUNT, 88)},
                                           {1357, {5}},
                                           {1367, {6}}}),
                          bytes(EDITED)),
              "");
}

// The ignore boxes are checked only for a byte of exactly 1. A box the user leaves as it was
// shown, also by checking and clearing it again, keeps its byte; a changed one stores 1 or 0.
TEST_F(PagesTest, IgnoreBoxesKeepAByteTheUserDidNotChange) {
    const struct {
        std::uint8_t stored;
        bool shownChecked;
        int clicks;
        std::uint8_t after;
    } cases[] = {
        {2, false, 0, 2}, {2, false, 1, 1}, {2, false, 2, 2}, {255, false, 0, 255},
        {1, true, 0, 1},  {1, true, 1, 0},  {0, false, 1, 1}, {0, false, 0, 0},
    };
    const struct {
        int control;
        std::size_t offset; // in order 2
    } boxes[] = {{IDC_ORDER_IGNORE_12, OrderAt(1) + 16}, {IDC_ORDER_IGNORE_34, OrderAt(1) + 10}};
    for (const auto& box : boxes) {
        for (const auto& c : cases) {
            SCOPED_TRACE("box " + std::to_string(box.control) + ", byte " +
                         std::to_string(c.stored) + ", clicks " + std::to_string(c.clicks));
            restoreFixture();
            RecordBytes(flightGroup(EDITED))[box.offset] = c.stored;
            const Bytes before = bytes(EDITED);
            headless::HeadlessWindow& orders = openOn(ORDERS_TAB);
            orders.userPressArrow(IDC_ORDER_SLOT, 1);
            EXPECT_EQ(orders.button(box.control).isChecked(), c.shownChecked);
            for (int click = 0; click < c.clicks; ++click) {
                orders.userClick(box.control);
            }
            done();
            EXPECT_EQ(Differences(Patched(before, {{box.offset, {c.after}}}), bytes(EDITED)), "");
        }
    }
}

// A Depend Type picked by the user refills only its own target selector, with plain names, and
// selects the first row; the record keeps its bytes until the next store.
TEST_F(PagesTest, EachDependTypeRebuildsItsOwnTargetList) {
    const struct {
        int row;
        int rows;
        std::string first;
        std::string last;
    } kinds[] = {
        {0, 1, "None", "None"},
        {1, 3, "New Flightgroup 1", "New Flightgroup 3"},
        {2, 88, "X-Wing", "Obstacle"},
        {5, 8, "Rebel", "Neutral 5"},
        {21, 8, "Team 1", "Team 8"},
        {3, 100, "Unknown (0)", "Unknown (99)"},
        {23, 100, "Unknown (0)", "Unknown (99)"},
    };
    const struct {
        int dependType, target;
    } pairs[] = {
        {IDC_ORDER_TARGET1_DEPEND_TYPE, IDC_ORDER_TARGET1},
        {IDC_ORDER_TARGET2_DEPEND_TYPE, IDC_ORDER_TARGET2},
        {IDC_ORDER_TARGET3_DEPEND_TYPE, IDC_ORDER_TARGET3},
        {IDC_ORDER_TARGET4_DEPEND_TYPE, IDC_ORDER_TARGET4},
    };
    const Bytes before = bytes(EDITED);
    headless::HeadlessWindow& orders = openOn(ORDERS_TAB);
    for (const auto& pair : pairs) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE("Depend Type " + std::to_string(pair.dependType) + " row " +
                         std::to_string(kind.row));
            std::vector<std::vector<std::string>> others;
            for (const auto& other : pairs) {
                others.push_back(Rows(orders.comboBox(other.target)));
            }
            orders.userPickRow(pair.dependType, kind.row);
            const std::vector<std::string> rows = Rows(orders.comboBox(pair.target));
            ASSERT_EQ(static_cast<int>(rows.size()), kind.rows);
            EXPECT_EQ(rows.front(), kind.first);
            EXPECT_EQ(rows.back(), kind.last);
            EXPECT_EQ(orders.comboBox(pair.target).selection(), 0);
            for (std::size_t other = 0; other < std::size(pairs); ++other) {
                if (pairs[other].target != pair.target) {
                    EXPECT_EQ(Rows(orders.comboBox(pairs[other].target)), others[other]);
                }
            }
            EXPECT_EQ(Differences(before, bytes(EDITED)), "");
        }
    }
    // The plain ship types repeat the list's later "None" rows, each one row earlier: a target's
    // value 0 is the list's row 1.
    orders.userPickRow(IDC_ORDER_TARGET3_DEPEND_TYPE, 2);
    const std::vector<std::string> ships = Rows(orders.comboBox(IDC_ORDER_TARGET3));
    for (const std::size_t none : {9u, 10u, 30u, 35u, 38u}) {
        EXPECT_EQ(ships[none], "None") << none;
    }
    done();
}

// Each edit takes at most its limit of typed characters; text put there by loading is shown
// whole, however long.
TEST_F(PagesTest, TypingStopsAtEachLimit) {
    const struct {
        int tab, control, limit;
    } edits[] = {
        {GOALS_TAB, IDC_GOAL_BONUS_POINTS, 5},
        {ORDERS_TAB, IDC_ORDER_THROTTLE, 3},
        {ORDERS_TAB, IDC_ORDER_DELAY, 2},
        {ORDERS_TAB, IDC_ORDER_ATTEMPTS, 2},
        {SELECTIONS_TAB, IDC_SELECTIONS_SHIP_COUNT, 1},
        {SELECTIONS_TAB, IDC_SELECTIONS_WAVES, 2},
        {ORDERS_TAB, IDC_ORDER_TEXT, 15},
        {ORDERS_TAB, IDC_ORDER_SPEED, 4},
        {GOALS_TAB, IDC_GOAL_TIME_LIMIT, 4},
        {GOALS_TAB, IDC_GOAL_TEXTS[0], 63},
        {GOALS_TAB, IDC_GOAL_TEXTS[1], 63},
        {GOALS_TAB, IDC_GOAL_TEXTS[2], 63},
    };
    std::string digits;
    for (int i = 0; i < 7; ++i) {
        digits += "1234567890";
    }
    open();
    for (const auto& e : edits) {
        SCOPED_TRACE(e.control);
        page(e.tab).userReplaceText(e.control, digits);
        EXPECT_EQ(page(e.tab).edit(e.control).text(),
                  digits.substr(0, static_cast<std::size_t>(e.limit)));
    }
    done();
}

// A record whose fields on these pages hold what the pages cannot show as it is: an ignore byte
// of 2, a goal byte 200, bytes beyond their lists, a target beyond its list, an order text with no
// terminator followed by the rest of a 40-character tag. Opening it, walking every slot by keyboard and by list, and Done
// leave every byte of the record as it was.
TEST_F(PagesTest, OpenAndDoneLeaveAwkwardBytesAlone) {
    FlightGroup& record = flightGroup(EDITED);
    record.goals[0].goal = 200;
    record.goals[1].amount = 255;
    record.goals[2].kind = 200;
    record.goals[2].reserved15[0] = 0x5A;
    record.goals[6].timeLimit = 255;
    record.goals[3].bonusPoints = 0x80;
    record.goals[5].amount = 11; // "75% of the first wave", which no row offers
    record.goals[4].goal = 24;   // one past "Be Delivered"
    record.orders[0].ignore12 = 2;
    record.orders[1].ignore34 = 2;
    record.orders[0].ignore34 = 255;
    record.orders[2].order = 51; // one past "Not an Order (50)"
    record.orders[3].throttle = 200;
    record.orders[0].target1DependType = 5; // eight IFF rows
    record.orders[0].target1 = 20;
    record.orders[1].target3DependType = 30; // a hundred "Unknown" rows
    record.orders[1].target3 = 150;
    record.orders[2].target4 = 9; // three flight groups
    record.orders[3].target2DependType = 200;
    record.orders[1].speed = 255;
    std::memset(RecordBytes(record).data() + OrderAt(0) + 19, 'T', 40);
    RecordBytes(record)[OrderAt(0) + 59] = 'Z';
    record.shipSet = 77;
    record.selectionShipTypes[0] = 200;
    record.selectionShipCounts[1] = 250;
    record.selectionWaves[2] = 255;
    std::memset(record.selectionShipTypes + 4, 0xEE, 6);
    record.selectionMissiles[7] = 0x80;
    record.selectionBeams[5] = 9;
    record.selectionCounters[3] = 3;
    record.team = 8;
    record.playerFlyable = 2;
    const Bytes before = bytes(EDITED);

    headless::HeadlessWindow& goals = openOn(GOALS_TAB);
    headless::HeadlessWindow& orders = page(ORDERS_TAB);
    headless::HeadlessWindow& selections = page(SELECTIONS_TAB);
    EXPECT_EQ(goals.comboBox(IDC_GOAL_TYPE).selection(), -1);
    EXPECT_FALSE(orders.button(IDC_ORDER_IGNORE_12).isChecked());
    EXPECT_FALSE(orders.button(IDC_ORDER_IGNORE_34).isChecked());
    EXPECT_EQ(orders.comboBox(IDC_ORDER_TARGET1).selection(), -1);
    EXPECT_EQ(orders.edit(IDC_ORDER_TEXT).text(), std::string(16, 'T'));
    EXPECT_EQ(goals.comboBox(IDC_GOAL_KIND).selection(), 0);
    EXPECT_EQ(selections.comboBox(IDC_SHIP_SET).selection(), -1);

    const struct {
        headless::HeadlessWindow& window;
        int slotSelector, slots;
    } selectors[] = {
        {goals, IDC_GOAL_SLOT, FLIGHT_GOAL_COUNT},
        {orders, IDC_ORDER_SLOT, FLIGHT_ORDER_COUNT},
        {selections, IDC_SHIP_SLOT, SELECTION_SLOT_COUNT},
        {selections, IDC_MISSILE_SLOT, SELECTION_MISSILE_COUNT},
        {selections, IDC_BEAM_SLOT, SELECTION_BEAM_COUNT},
        {selections, IDC_COUNTERMEASURE_SLOT, SELECTION_COUNTER_COUNT},
    };
    for (const auto& s : selectors) {
        for (int row = 1; row < s.slots; ++row) {
            s.window.userPressArrow(s.slotSelector, 1);
        }
        for (int row = s.slots - 1; row >= 0; --row) {
            s.window.userPickRow(s.slotSelector, row);
        }
    }
    // Shown as signed values, as the number edits show every byte.
    orders.userPickRow(IDC_ORDER_SLOT, 3);
    EXPECT_EQ(orders.edit(IDC_ORDER_THROTTLE).text(), "-56");
    selections.userPickRow(IDC_SHIP_SLOT, 1);
    EXPECT_EQ(selections.edit(IDC_SELECTIONS_SHIP_COUNT).text(), "-6");
    orders.userPickRow(IDC_ORDER_SLOT, 1);
    EXPECT_EQ(orders.edit(IDC_ORDER_SPEED).text(), "1275");
    goals.userPickRow(IDC_GOAL_SLOT, 3);
    EXPECT_EQ(goals.edit(IDC_GOAL_BONUS_POINTS).text(), "-32000");
    goals.userPickRow(IDC_GOAL_SLOT, 2);
    EXPECT_EQ(goals.comboBox(IDC_GOAL_KIND).selection(), -1);
    goals.userPickRow(IDC_GOAL_SLOT, 6);
    EXPECT_EQ(goals.edit(IDC_GOAL_TIME_LIMIT).text(), "1275");
    done();
    EXPECT_EQ(Differences(before, bytes(EDITED)), "");
}

// A file may hold a 40-character order tag from an order's text on. Untouched, every byte of it
// stays; a typed text writes only itself and its terminator within the text's 16 bytes, so the
// tag's tail beyond them keeps its bytes. Undo gives the record back as it was.
TEST_F(PagesTest, AnOrderTextWritesOnlyItsOwnBytesWhenTyped) {
    for (std::size_t i = 0; i < FLIGHT_ORDER_COUNT; ++i) {
        std::memset(RecordBytes(flightGroup(EDITED)).data() + OrderAt(i) + 19, 'x', 40);
    }
    const Bytes before = bytes(EDITED);
    headless::HeadlessWindow& orders = openOn(ORDERS_TAB);
    for (int i = 0; i < FLIGHT_ORDER_COUNT; ++i) {
        orders.userPickRow(IDC_ORDER_SLOT, i);
    }
    done();
    EXPECT_EQ(Differences(before, bytes(EDITED)), "");

    openOn(ORDERS_TAB);
    orders.userPickRow(IDC_ORDER_SLOT, 2);
    orders.userReplaceText(IDC_ORDER_TEXT, "Short");
    done();
    EXPECT_EQ(Differences(Patched(before, {{OrderAt(2) + 19, TextBytes("Short")}}), bytes(EDITED)),
              "");

    chooseMenu(ID_UNDO);
    EXPECT_EQ(Differences(before, bytes(EDITED)), "");
}

// Each goal's three texts lie in the flight group's goal texts, 64 bytes each, goal k's text for
// state s at ((k * 3) + s) * 64 (s: 0 incomplete, 1 complete, 2 failed). Typed, a text writes
// itself and its terminator there and nothing else, in neither record nor a neighbour's texts; the
// reopened page shows it on its goal. Undo takes the change back.
TEST_F(PagesTest, EachGoalTextStoresIntoItsGoalAndState) {
    const struct {
        int goal, state;
        std::string text;
    } cases[] = {
        {0, 0, "Disable the Tyrant"},
        {0, 2, "The Tyrant escaped"},
        {3, 1, "Convoy safe"},
        {7, 2, std::string(63, 'f')},
    };
    const auto goalTexts = [this](int slot) {
        const auto& texts = document().flightGroupGoalStrings[static_cast<std::size_t>(slot)];
        return Bytes(texts.begin(), texts.end());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Bytes record = bytes(EDITED);
        const Bytes before = goalTexts(EDITED);
        const Bytes neighbours[] = {goalTexts(0), goalTexts(2)};
        headless::HeadlessWindow& goals = openOn(GOALS_TAB);
        goals.userPickRow(IDC_GOAL_SLOT, c.goal);
        goals.userReplaceText(IDC_GOAL_TEXTS[c.state], c.text);
        done();
        const auto at = static_cast<std::size_t>((c.goal * 3 + c.state) * 64);
        EXPECT_EQ(Differences(Patched(before, {{at, TextBytes(c.text)}}), goalTexts(EDITED)), "");
        EXPECT_EQ(Differences(record, bytes(EDITED)), "");
        EXPECT_EQ(Differences(neighbours[0], goalTexts(0)), "");
        EXPECT_EQ(Differences(neighbours[1], goalTexts(2)), "");

        openOn(GOALS_TAB);
        goals.userPickRow(IDC_GOAL_SLOT, c.goal);
        EXPECT_EQ(goals.edit(IDC_GOAL_TEXTS[c.state]).text(), c.text);
        done();

        chooseMenu(ID_UNDO);
        EXPECT_EQ(Differences(before, goalTexts(EDITED)), "");
    }
}

// Goal texts of 64 characters with no terminator, and bytes after a terminator: walking every
// goal and Done leave them all as they were; each shows whole on its goal.
TEST_F(PagesTest, OpenAndDoneLeaveGoalTextsAlone) {
    auto& texts = document().flightGroupGoalStrings[EDITED];
    for (std::size_t i = 0; i < texts.size(); ++i) {
        texts[i] = static_cast<std::uint8_t>('A' + i % 64 / 3 + i / 64 % 3);
    }
    texts[64 * 5 + 10] = 0; // goal 2's failed text ends early; the bytes after it stay
    const Bytes before(texts.begin(), texts.end());
    headless::HeadlessWindow& goals = openOn(GOALS_TAB);
    EXPECT_EQ(goals.edit(IDC_GOAL_TEXTS[0]).text().size(), 64u);
    for (int goal = FLIGHT_GOAL_COUNT - 1; goal >= 0; --goal) {
        goals.userPickRow(IDC_GOAL_SLOT, goal);
    }
    goals.userPickRow(IDC_GOAL_SLOT, 1);
    EXPECT_EQ(goals.edit(IDC_GOAL_TEXTS[2]).text().size(), 10u);
    done();
    EXPECT_EQ(Differences(before, Bytes(texts.begin(), texts.end())), "");
}

// A slot selector that shows no row stores nothing of its group: on the Goals and Orders pages
// that is the whole page; on the Selections page the other groups are stored as usual.
TEST_F(PagesTest, ASlotSelectorWithNoRowStoresNothingOfItsGroup) {
    const Bytes before = bytes(EDITED);
    headless::HeadlessWindow& goals = openOn(GOALS_TAB);
    headless::HeadlessWindow& orders = page(ORDERS_TAB);
    headless::HeadlessWindow& selections = page(SELECTIONS_TAB);
    goals.userReplaceText(IDC_GOAL_BONUS_POINTS, "9");
    goals.userPickRow(IDC_GOAL_TYPE, 0);
    orders.userReplaceText(IDC_ORDER_THROTTLE, "9");
    orders.userClick(IDC_ORDER_IGNORE_12);
    selections.userPickRow(IDC_SELECTIONS_SHIP_TYPE, 0);
    selections.userPickRow(IDC_SELECTIONS_MISSILE, 0);
    selections.userPickRow(IDC_TEAM, 0);
    // No user action leaves a slot selector without a row; the program can.
    goals.comboBox(IDC_GOAL_SLOT).setSelection(-1);
    orders.comboBox(IDC_ORDER_SLOT).setSelection(-1);
    selections.comboBox(IDC_SHIP_SLOT).setSelection(-1);
    done();
    EXPECT_EQ(Differences(Patched(before, {{88, {0}}, {1328, {0}}}), bytes(EDITED)), "");
}

} // namespace
} // namespace sortiecraft::shell
