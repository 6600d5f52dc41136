/*
 * Drives four pages of the Flight Group Editor through headless windows and checks them against
 * the raw bytes of the record. Values under test are put into the record with setBytes before
 * open, because a page shows the record as it was when opened. Typed and picked values wait in the
 * pages until done stores them, so bytes are compared after that call. The table test works from
 * input to bytes, most of the others from bytes to what is shown, and several then check that a
 * store leaves untouched bytes alone.
 */
#include "editor_pages_fixture.hpp"
#include "model/text_field.hpp"
#include "model/waypoint_coordinates.hpp"

#include <cstddef>
#include <cstdint>
#include <utility>

// The General, Arrival Conditions, Arrival/Departure and Waypoints pages: what each shows of the
// record, and which bytes a change of each control writes. Offsets are the record's own, so a
// control bound to the wrong field fails here whatever the struct calls it.
namespace sortiecraft::shell {
namespace {

using namespace resources;
using Strings = std::vector<std::string>;

// One round of the table test: the steps run between open and done, and the record must then equal
// its earlier self with expected laid over it at offset. An empty expected patches nothing, so
// such a case demands that the whole record is unchanged.
struct ByteCase {
    // Names the case in the failure trace, as the steps alone are hard to tell apart.
    const char* what;
    // Performed in order. A case for "Start 2" or "Depart" has to pick its condition slot first,
    // because the same condition controls serve all three slots.
    std::vector<Step> steps;
    // Counted from the start of the record, with the slot already added in. The first amount of
    // "Start 2" is its condition at 121 plus 3, so 124.
    std::size_t offset;
    Bytes expected; // written at offset; every other byte of the record stays as it was
};

// A new flight group's values are known, so each expected byte is the documented rule applied to
// what the user typed or picked.
const ByteCase BYTE_CASES[] = {
    // General.
    {"designation",
     {{Act::Type, GENERAL_TAB, IDC_DESIGNATION, "Red Leader"}},
     0,
     TextBytes("Red Leader")},
    {"designation typed past the limit keeps 18 of the 19 accepted",
     {{Act::Type, GENERAL_TAB, IDC_DESIGNATION, "ABCDEFGHIJKLMNOPQRSTUVW"}},
     0,
     TextBytes("ABCDEFGHIJKLMNOPQR")},
    {"primary cargo",
     {{Act::Type, GENERAL_TAB, IDC_PRIMARY_CARGO, "Bacta"}},
     40,
     TextBytes("Bacta")},
    {"hidden cargo", {{Act::Type, GENERAL_TAB, IDC_HIDDEN_CARGO, "Plans"}}, 60, TextBytes("Plans")},
    {"ship type", {{Act::Pick, GENERAL_TAB, IDC_GENERAL_SHIP_TYPE, {}, 88}}, 82, {88}},
    {"number of ships, one digit",
     {{Act::Type, GENERAL_TAB, IDC_GENERAL_SHIP_COUNT, "37"}},
     83,
     {3}},
    {"status", {{Act::Pick, GENERAL_TAB, IDC_STATUS, {}, 20}}, 84, {20}},
    {"missile", {{Act::Pick, GENERAL_TAB, IDC_GENERAL_MISSILE, {}, 4}}, 85, {4}},
    {"beam", {{Act::Pick, GENERAL_TAB, IDC_GENERAL_BEAM, {}, 3}}, 86, {3}},
    {"IFF", {{Act::Pick, GENERAL_TAB, IDC_GENERAL_IFF, {}, 7}}, 87, {7}},
    {"AI rank", {{Act::Pick, GENERAL_TAB, IDC_AI_RANK, {}, 5}}, 89, {5}},
    // The game numbers its colours otherwise than the rows: "Green" is 3, "Red" 0, "Blue" 2.
    {"colour Green", {{Act::Pick, GENERAL_TAB, IDC_COLOUR, {}, 0}}, 90, {3}},
    {"colour Blue", {{Act::Pick, GENERAL_TAB, IDC_COLOUR, {}, 3}}, 90, {2}},
    {"colour Purple", {{Act::Pick, GENERAL_TAB, IDC_COLOUR, {}, 4}}, 90, {4}},
    {"colour Red, the byte it showed, picked again",
     {{Act::Pick, GENERAL_TAB, IDC_COLOUR, {}, 1}},
     90,
     {0}},
    {"formation", {{Act::Pick, GENERAL_TAB, IDC_FORMATION, {}, 2}}, 93, {2}},
    {"waves, two digits", {{Act::Type, GENERAL_TAB, IDC_GENERAL_WAVES, "123"}}, 97, {12}},
    // 1315, not the departure clock at 1314.
    {"counter", {{Act::Pick, GENERAL_TAB, IDC_GENERAL_COUNTERMEASURE, {}, 1}}, 1315, {1}},

    // Arrival Conditions, outside the condition slots.
    {"start delay minutes",
     {{Act::Type, CONDITIONS_TAB, IDC_START_DELAY_MINUTES, "999"}},
     134,
     {99}},
    {"start delay seconds",
     {{Act::Type, CONDITIONS_TAB, IDC_START_DELAY_SECONDS, "45"}},
     135,
     {45}},
    // "Yes": both start pairs must hold, the game's 0.
    {"use both starts", {{Act::Pick, CONDITIONS_TAB, IDC_USE_BOTH_STARTS, {}, 1}}, 132, {0}},
    // "Start 1": trigger +0, Depend Type +1, target +2, amount +3.
    {"Start 1 first trigger",
     {{Act::Pick, CONDITIONS_TAB, IDC_FIRST_CONDITION_TRIGGER, {}, 2}},
     110,
     {2}},
    {"Start 1 first Depend Type and target",
     {{Act::Pick, CONDITIONS_TAB, IDC_FIRST_CONDITION_DEPEND_TYPE, {}, 5},
      {Act::Pick, CONDITIONS_TAB, IDC_FIRST_CONDITION_TARGET, {}, 3}},
     111,
     {5, 3}},
    {"a new Depend Type stores the rebuilt target's first row",
     {{Act::Pick, CONDITIONS_TAB, IDC_FIRST_CONDITION_DEPEND_TYPE, {}, 1}},
     111,
     {1, 0}},
    {"Start 1 first amount, 33% is the game's 17",
     {{Act::Pick, CONDITIONS_TAB, IDC_FIRST_CONDITION_AMOUNT, {}, 12}},
     113,
     {17}},
    {"Start 1 second trigger",
     {{Act::Pick, CONDITIONS_TAB, IDC_SECOND_CONDITION_TRIGGER, {}, 37}},
     114,
     {37}},
    {"Start 1 second Depend Type and target",
     {{Act::Pick, CONDITIONS_TAB, IDC_SECOND_CONDITION_DEPEND_TYPE, {}, 21},
      {Act::Pick, CONDITIONS_TAB, IDC_SECOND_CONDITION_TARGET, {}, 7}},
     115,
     {21, 7}},
    {"Start 1 second amount",
     {{Act::Pick, CONDITIONS_TAB, IDC_SECOND_CONDITION_AMOUNT, {}, 5}},
     117,
     {5}},
    // The pairs: 1 is OR, AND is stored as 0.
    {"Start 1 AND", {{Act::Click, CONDITIONS_TAB, IDC_CONDITIONS_AND}}, 120, {0}},
    {"Start 1 AND, then OR again: untouched",
     {{Act::Click, CONDITIONS_TAB, IDC_CONDITIONS_AND},
      {Act::Click, CONDITIONS_TAB, IDC_CONDITIONS_OR}},
     0,
     {}},
    // "Start 2": the first condition at 121, the second at 125.
    {"Start 2 first trigger",
     {{Act::Pick, CONDITIONS_TAB, IDC_CONDITION_SLOT, {}, 1},
      {Act::Pick, CONDITIONS_TAB, IDC_FIRST_CONDITION_TRIGGER, {}, 3}},
     121,
     {3}},
    {"Start 2 first Depend Type and target",
     {{Act::Pick, CONDITIONS_TAB, IDC_CONDITION_SLOT, {}, 1},
      {Act::Pick, CONDITIONS_TAB, IDC_FIRST_CONDITION_DEPEND_TYPE, {}, 2},
      {Act::Pick, CONDITIONS_TAB, IDC_FIRST_CONDITION_TARGET, {}, 4}},
     122,
     {2, 4}},
    {"Start 2 first amount",
     {{Act::Pick, CONDITIONS_TAB, IDC_CONDITION_SLOT, {}, 1},
      {Act::Pick, CONDITIONS_TAB, IDC_FIRST_CONDITION_AMOUNT, {}, 4}},
     124,
     {4}},
    {"Start 2 second trigger",
     {{Act::Pick, CONDITIONS_TAB, IDC_CONDITION_SLOT, {}, 1},
      {Act::Pick, CONDITIONS_TAB, IDC_SECOND_CONDITION_TRIGGER, {}, 6}},
     125,
     {6}},
    {"Start 2 second amount, 66% is the game's 16",
     {{Act::Pick, CONDITIONS_TAB, IDC_CONDITION_SLOT, {}, 1},
      {Act::Pick, CONDITIONS_TAB, IDC_SECOND_CONDITION_AMOUNT, {}, 11}},
     128,
     {16}},
    {"Start 2 AND",
     {{Act::Pick, CONDITIONS_TAB, IDC_CONDITION_SLOT, {}, 1},
      {Act::Click, CONDITIONS_TAB, IDC_CONDITIONS_AND}},
     131,
     {0}},
    {"Depart first Depend Type, from its new-record 10",
     {{Act::Pick, CONDITIONS_TAB, IDC_CONDITION_SLOT, {}, 2},
      {Act::Pick, CONDITIONS_TAB, IDC_FIRST_CONDITION_DEPEND_TYPE, {}, 2}},
     137,
     {2, 0}},
    {"Depart second amount",
     {{Act::Pick, CONDITIONS_TAB, IDC_CONDITION_SLOT, {}, 2},
      {Act::Pick, CONDITIONS_TAB, IDC_SECOND_CONDITION_AMOUNT, {}, 10}},
     143,
     {10}},
    {"Depart AND, its own byte",
     {{Act::Pick, CONDITIONS_TAB, IDC_CONDITION_SLOT, {}, 2},
      {Act::Click, CONDITIONS_TAB, IDC_CONDITIONS_AND}},
     146,
     {0}},

    // Arrival/Departure: motherships and methods (1 = "Mothership").
    {"arrival mothership", {{Act::Pick, ARRIVAL_TAB, IDC_ARRIVAL_MOTHERSHIP, {}, 2}}, 154, {2}},
    {"arrival by mothership", {{Act::Click, ARRIVAL_TAB, IDC_ARRIVAL_BY_MOTHERSHIP}}, 155, {1}},
    {"departure mothership", {{Act::Pick, ARRIVAL_TAB, IDC_DEPARTURE_MOTHERSHIP, {}, 1}}, 156, {1}},
    {"departure by mothership", {{Act::Click, ARRIVAL_TAB, IDC_DEPARTURE_BY_MOTHERSHIP}}, 157, {1}},
    {"alternative arrival mothership",
     {{Act::Pick, ARRIVAL_TAB, IDC_ALT_ARRIVAL_MOTHERSHIP, {}, 2}},
     158,
     {2}},
    {"alternative arrival by mothership",
     {{Act::Click, ARRIVAL_TAB, IDC_ALT_ARRIVAL_BY_MOTHERSHIP}},
     159,
     {1}},
    {"alternative departure mothership",
     {{Act::Pick, ARRIVAL_TAB, IDC_ALT_DEPARTURE_MOTHERSHIP, {}, 1}},
     160,
     {1}},
    {"alternative departure by mothership",
     {{Act::Click, ARRIVAL_TAB, IDC_ALT_DEPARTURE_BY_MOTHERSHIP}},
     161,
     {1}},
    {"a method clicked away and back is untouched",
     {{Act::Click, ARRIVAL_TAB, IDC_ARRIVAL_BY_MOTHERSHIP},
      {Act::Click, ARRIVAL_TAB, IDC_ARRIVAL_BY_HYPERSPACE}},
     0,
     {}},

    // Waypoints: X at 1126, Y at 1170, Z at 1214, flags at 1258, two bytes per position.
    {"Initial Start cleared",
     {{Act::Click, WAYPOINTS_TAB, WAYPOINT_ROWS[0].enabled}},
     1258,
     Int16Bytes(0)},
    {"Alternative Start 1 checked",
     {{Act::Click, WAYPOINTS_TAB, WAYPOINT_ROWS[1].enabled}},
     1260,
     Int16Bytes(1)},
    {"Team #8 Briefing checked",
     {{Act::Click, WAYPOINTS_TAB, WAYPOINT_ROWS[21].enabled}},
     1300,
     Int16Bytes(1)},
    {"Alternative Start 3 Z 1.5 on the map scale",
     {{Act::Type, WAYPOINTS_TAB, WAYPOINT_ROWS[3].z, "1.5"}},
     1220,
     Int16Bytes(240)},
    {"Waypoint 1 Y 1.5 is stored negated",
     {{Act::Type, WAYPOINTS_TAB, WAYPOINT_ROWS[4].y, "1.5"}},
     1178,
     Int16Bytes(-240)},
    {"Hyperspace X -0.01 truncates toward zero",
     {{Act::Type, WAYPOINTS_TAB, WAYPOINT_ROWS[13].x, "-0.01"}},
     1152,
     Int16Bytes(-1)},
    {"Initial Start X 300, 48000 units, is held to the field's most",
     {{Act::Type, WAYPOINTS_TAB, WAYPOINT_ROWS[0].x, "300"}},
     1126,
     Int16Bytes(32767)},
    {"Waypoint 8 X takes five typed characters",
     {{Act::Type, WAYPOINTS_TAB, WAYPOINT_ROWS[11].x, "1.234567"}},
     1148,
     Int16Bytes(197)}, // 1.234 of 160 units
    {"Team #1 Briefing X 10 on the briefing scale",
     {{Act::Type, WAYPOINTS_TAB, WAYPOINT_ROWS[14].x, "10"}},
     1154,
     Int16Bytes(1024)},
    {"Team #8 Briefing Y 1 on the briefing scale",
     {{Act::Type, WAYPOINTS_TAB, WAYPOINT_ROWS[21].y, "1"}},
     1212,
     Int16Bytes(-102)},
    {"Team #5 Briefing Z of no number stores 0 over a set value",
     {{Act::Type, WAYPOINTS_TAB, WAYPOINT_ROWS[18].z, "x"}},
     1250,
     Int16Bytes(0)},
};

// Comparing whole records rather than single fields catches both a value stored at the wrong place
// and a store that spills into the bytes beside it.
TEST_F(EditorPagesTest, EachControlWritesExactlyItsOwnBytes) {
    // A set value under the last case, so storing 0 there is a visible write.
    const std::size_t briefingZ = 1250;
    // The rounds share one document and one editor, so each has to leave the edited record as it
    // found it.
    for (const ByteCase& c : BYTE_CASES) {
        SCOPED_TRACE(c.what);
        // Written before the snapshot below, so the 7 belongs to the starting state and the cases
        // that do not touch this coordinate must keep it.
        setBytes(EDITED, briefingZ, Int16Bytes(7));
        // Taken before the editor opens, so a byte changed by merely opening or storing the pages
        // counts as a difference too.
        const Bytes before = bytes(EDITED);
        // Slots 0 and 2 lie on either side of the edited slot 1, so a store that is off by one
        // record in either direction is seen.
        const Bytes neighbours[] = {bytes(0), bytes(2)};
        open();
        for (const Step& step : c.steps) {
            // A step acts on a page whether or not its tab is the current one, since no step here
            // switches tabs.
            perform(step);
        }
        // Must come before the comparison: for most cases this is the moment when the pages are
        // written to the record.
        done();
        // The new text replaces its own length and no more. "Red Leader" takes eleven bytes with
        // its terminator, and what is left of "New Flightgroup 2" behind it must stay as it was.
        EXPECT_EQ(Differences(Patched(before, {{c.offset, c.expected}}), bytes(EDITED)), "");
        EXPECT_EQ(Differences(neighbours[0], bytes(0)), "");
        EXPECT_EQ(Differences(neighbours[1], bytes(2)), "");
        // Back to a new flight group for the next case.
        setBytes(EDITED, 0, before);
    }
}

// Reads the pages once after opening and changes nothing. The edited record is the second of
// three, hence the 2 in its expected name, while mothership bytes of a new record select the first
// flight group.
TEST_F(EditorPagesTest, ANewFlightGroupLoadsItsDefaults) {
    open();
    const struct {
        int tab;
        int control;
        // Compared as exact text, so the two decimals of a coordinate count: "0" would fail where
        // "0.00" passes.
        const char* text;
    } edits[] = {
        {GENERAL_TAB, IDC_DESIGNATION, "New Flightgroup 2"},
        {GENERAL_TAB, IDC_PRIMARY_CARGO, ""},
        {GENERAL_TAB, IDC_GENERAL_SHIP_COUNT, "1"},
        {GENERAL_TAB, IDC_GENERAL_WAVES, "1"},
        {CONDITIONS_TAB, IDC_START_DELAY_MINUTES, "0"},
        {CONDITIONS_TAB, IDC_START_DELAY_SECONDS, "0"},
        {WAYPOINTS_TAB, WAYPOINT_ROWS[0].x, "0.00"},
        {WAYPOINTS_TAB, WAYPOINT_ROWS[0].y, "0.00"},
        {WAYPOINTS_TAB, WAYPOINT_ROWS[21].z, "0.00"},
    };
    // The trace carries the control's number, which is enough to find the row of the table that
    // failed.
    for (const auto& e : edits) {
        SCOPED_TRACE(e.control);
        EXPECT_EQ(page(e.tab).edit(e.control).text(), e.text);
    }

    // Selectors are compared by the text of the selected row, so a right index in a wrongly filled
    // list fails as well.
    const struct {
        int tab;
        int control;
        const char* row;
    } selectors[] = {
        {GENERAL_TAB, IDC_GENERAL_SHIP_TYPE, "None"},
        {GENERAL_TAB, IDC_STATUS, "Normal"},
        {GENERAL_TAB, IDC_GENERAL_IFF, "Rebel"},
        {GENERAL_TAB, IDC_COLOUR, "Red"},
        {GENERAL_TAB, IDC_FORMATION, "Vic"},
        {GENERAL_TAB, IDC_GENERAL_MISSILE, "None"},
        {GENERAL_TAB, IDC_GENERAL_BEAM, "None"},
        {GENERAL_TAB, IDC_GENERAL_COUNTERMEASURE, "None"},
        {GENERAL_TAB, IDC_AI_RANK, "Rookie"},
        {CONDITIONS_TAB, IDC_USE_BOTH_STARTS, "No"},
        {CONDITIONS_TAB, IDC_CONDITION_SLOT, "Start 1"},
        {CONDITIONS_TAB, IDC_FIRST_CONDITION_AMOUNT, "100%"},
        {CONDITIONS_TAB, IDC_FIRST_CONDITION_TARGET, "None"},
        {CONDITIONS_TAB, IDC_FIRST_CONDITION_TRIGGER, "None"},
        {CONDITIONS_TAB, IDC_FIRST_CONDITION_DEPEND_TYPE, "None"},
        {CONDITIONS_TAB, IDC_SECOND_CONDITION_AMOUNT, "100%"},
        {CONDITIONS_TAB, IDC_SECOND_CONDITION_TARGET, "None"},
        {CONDITIONS_TAB, IDC_SECOND_CONDITION_TRIGGER, "None"},
        {CONDITIONS_TAB, IDC_SECOND_CONDITION_DEPEND_TYPE, "None"},
        {ARRIVAL_TAB, IDC_ARRIVAL_MOTHERSHIP, "New Flightgroup 1"},
        {ARRIVAL_TAB, IDC_ALT_DEPARTURE_MOTHERSHIP, "New Flightgroup 1"},
    };
    for (const auto& s : selectors) {
        SCOPED_TRACE(s.control);
        const platform::ComboBox& combo = page(s.tab).comboBox(s.control);
        // An assertion that ends the test, because a selector without a selection reports -1 and
        // the next line would ask for the text of that row.
        ASSERT_GE(combo.selection(), 0);
        EXPECT_EQ(combo.rowText(combo.selection()), s.row);
    }
    // The trigger's "None" is row 10, as row 0 of that list is "Always". This pins the position
    // besides the text checked above.
    EXPECT_EQ(page(CONDITIONS_TAB).comboBox(IDC_FIRST_CONDITION_TRIGGER).selection(), 10);

    // Both buttons of a pair are listed where the pair matters, so a pair with both checked or
    // neither checked fails.
    const struct {
        int tab;
        int control;
        bool checked;
    } buttons[] = {
        {CONDITIONS_TAB, IDC_CONDITIONS_AND, false},
        {CONDITIONS_TAB, IDC_CONDITIONS_OR, true},
        {ARRIVAL_TAB, IDC_ARRIVAL_BY_HYPERSPACE, true},
        {ARRIVAL_TAB, IDC_ARRIVAL_BY_MOTHERSHIP, false},
        {ARRIVAL_TAB, IDC_ALT_DEPARTURE_BY_HYPERSPACE, true},
        {ARRIVAL_TAB, IDC_ALT_DEPARTURE_BY_MOTHERSHIP, false},
        {WAYPOINTS_TAB, WAYPOINT_ROWS[0].enabled, true},
        {WAYPOINTS_TAB, WAYPOINT_ROWS[13].enabled, false},
    };
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.control);
        EXPECT_EQ(page(b.tab).button(b.control).isChecked(), b.checked);
    }
}

// Positions 0 to 13 show 160 units as 1, positions 14 to 21 show 102.4 units as 1. The stored 1024
// therefore reads 6.40 at position 4 and 10.00 at position 14. Y is shown with its sign turned, so
// 320 reads -2.00, and the lowest value, -32768, must turn into 320.00 without overflowing.
TEST_F(EditorPagesTest, CoordinatesShowOnTheScaleOfTheirPosition) {
    const struct {
        int waypoint;
        Axis axis;
        // The raw 16-bit value. 2 and 32767 do not divide evenly by 160: 0.0125 shows as 0.01 and
        // 204.79375 as 204.79.
        int stored;
        const char* shown;
    } cases[] = {
        {4, Axis::X, 1024, "6.40"},      {14, Axis::X, 1024, "10.00"},
        {9, Axis::X, 320, "2.00"},       {9, Axis::Y, 320, "-2.00"},
        {0, Axis::X, 2, "0.01"},         {13, Axis::X, 32767, "204.79"},
        {21, Axis::Y, -32768, "320.00"}, {17, Axis::Z, -32768, "-320.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Each axis is an array of 22 two-byte values, so the arrays start 44 bytes apart.
        // Position 9 on Y is at 1170 + 18 = 1188.
        const std::size_t array = c.axis == Axis::X ? 1126 : c.axis == Axis::Y ? 1170 : 1214;
        // Has to happen before open, which is when the page takes its texts from the record.
        setBytes(EDITED, array + 2 * static_cast<std::size_t>(c.waypoint), Int16Bytes(c.stored));
        open();
        const WaypointRowIds& row = WAYPOINT_ROWS[c.waypoint];
        // The same choice of axis as for the array above. The two must agree, or the test would
        // read one axis and write another.
        const int control = c.axis == Axis::X ? row.x : c.axis == Axis::Y ? row.y : row.z;
        EXPECT_EQ(page(WAYPOINTS_TAB).edit(control).text(), c.shown);
        // Closes the editor so that the next case opens it afresh on the newly written value.
        done();
    }
}

// Each Depend Type kind, once as stored in the record and once picked by the user.
TEST_F(EditorPagesTest, TargetSelectorsListWhatTheirDependTypeSelects) {
    // The ship kinds have 88 rows, one fewer than the ship type selector of the General page,
    // which begins with "None". Kinds 3 and 23 list a hundred numbered rows, 0 to 99.
    const struct {
        int dependType;
        int rows;
        const char* first;
        const char* last;
    } kinds[] = {
        {0, 1, "None", "None"},
        {1, 3, "New Flightgroup 1", "New Flightgroup 3"},
        {2, 88, "Any X-Wing", "Any Obstacle"},
        {16, 88, "X-Wing", "Obstacle"}, // plain names in conditions too
        {5, 8, "Any Rebel", "Any Neutral 5"},
        {21, 8, "Team 1", "Team 8"},
        {3, 100, "Unknown (0)", "Unknown (99)"},
        {23, 100, "Unknown (0)", "Unknown (99)"},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.dependType);
        const auto dependType = static_cast<std::uint8_t>(kind.dependType);
        // Storing the highest row checks that a byte is its own row index up to the end of the
        // list. Kind 2 stores 87, and kind 0, with a single row, stores 0.
        const auto lastRow = static_cast<std::uint8_t>(kind.rows - 1);
        // Depend Type and target are neighbours at 111 and 112, so one write sets both, before the
        // page is opened.
        setBytes(EDITED, 111, {dependType, lastRow}); // "Start 1" first condition
        open();
        const platform::ComboBox& stored =
            page(CONDITIONS_TAB).comboBox(IDC_FIRST_CONDITION_TARGET);
        EXPECT_EQ(stored.rowCount(), kind.rows);
        EXPECT_EQ(stored.rowText(0), kind.first);
        EXPECT_EQ(stored.rowText(kind.rows - 1), kind.last);
        // A list filled after the selection was made, or filled with too few rows, could not have
        // this row selected.
        EXPECT_EQ(stored.selection(), kind.rows - 1);

        // Taken while the editor is open, to show that the pick below changes the list at once but
        // not yet the record.
        const Bytes before = bytes(EDITED);
        // Uses the second condition, leaving the first as it was loaded. The Depend Type's number
        // serves as its row, since that list is in number order.
        page(CONDITIONS_TAB).userPickRow(IDC_SECOND_CONDITION_DEPEND_TYPE, kind.dependType);
        const platform::ComboBox& picked =
            page(CONDITIONS_TAB).comboBox(IDC_SECOND_CONDITION_TARGET);
        EXPECT_EQ(picked.rowCount(), kind.rows);
        EXPECT_EQ(picked.rowText(kind.rows - 1), kind.last);
        // A rebuilt list starts at its first row and does not carry over the row of the previous
        // kind, which could lie beyond the end of the new list.
        EXPECT_EQ(picked.selection(), 0);
        EXPECT_EQ(Differences(before, bytes(EDITED)), "")
            << "the pick is not stored until the page is";
        // Stores the picked Depend Type, which the next round then starts from in its second
        // condition. That does no harm, as every kind in the table differs from the one before it.
        done();
    }
}

// Going back and forth between a target list of one row and one of a hundred shows rows left over
// from the previous list.
TEST_F(EditorPagesTest, ShowingASlotAgainRebuildsItsTargetsFromScratch) {
    open();
    headless::HeadlessWindow& conditions = page(CONDITIONS_TAB);
    // Row 2 is "Depart", whose first Depend Type is 10 in a new record and reads "Status".
    conditions.userPickRow(IDC_CONDITION_SLOT, 2);
    EXPECT_EQ(conditions.comboBox(IDC_FIRST_CONDITION_DEPEND_TYPE).editText(), "Status");
    // Each pass steps up to "Start 2" and down to "Depart" again. The second pass matters: a list
    // that was appended to instead of cleared would no longer hold exactly 1 or 100 rows.
    for (int pass = 0; pass < 2; ++pass) {
        conditions.userPressArrow(IDC_CONDITION_SLOT, -1);
        EXPECT_EQ(Rows(conditions.comboBox(IDC_FIRST_CONDITION_TARGET)), Strings{"None"});
        conditions.userPressArrow(IDC_CONDITION_SLOT, 1);
        EXPECT_EQ(conditions.comboBox(IDC_FIRST_CONDITION_TARGET).rowCount(), 100);
    }
}

// Bytes the game uses in ways the controls cannot show: a pair byte of 2 (AND), an amount of 11
// ("75% of the first wave"), a colour and a countermeasure beyond their lists, "Use Both Start
// Conditions?" of 7, a goal of kind 1 (must NOT) whose team flag for team 1 is set, and the
// departure clock. Walking every slot and changing only the designation leaves them all alone.
TEST_F(EditorPagesTest, UntouchedControlsKeepTheGamesOddBytes) {
    // Raw bytes to plant, each at its offset in the record. They cover all three condition slots,
    // so the walk below has something to lose in each.
    const struct {
        std::size_t offset;
        std::uint8_t value;
    } odd[] = {
        {120, 2}, {131, 2},  {146, 2},  {113, 11}, {128, 11}, {132, 7},
        {90, 9},  {1315, 3}, {1314, 5}, {501, 1},  {503, 11}, {505, 1},
    };
    for (const auto& o : odd) {
        // One byte at a time, since the neighbouring bytes must keep their new-record values.
        setBytes(EDITED, o.offset, {o.value});
    }
    // The state that has to survive, taken after planting and before the editor sees the record.
    const Bytes before = bytes(EDITED);
    open();
    headless::HeadlessWindow& conditions = page(CONDITIONS_TAB);
    // From the 2 at offset 120, the pair byte of "Start 1", which is the slot shown on opening.
    EXPECT_TRUE(conditions.button(IDC_CONDITIONS_AND).isChecked());
    // The list does have a row 11, but that row stands for the byte 16 ("66%"). Taking the byte 11
    // for a row number would select it and show a wrong amount, so no row may be selected.
    EXPECT_EQ(conditions.comboBox(IDC_FIRST_CONDITION_AMOUNT).selection(), -1);
    EXPECT_EQ(conditions.comboBox(IDC_USE_BOTH_STARTS).selection(), -1);
    EXPECT_EQ(page(GENERAL_TAB).comboBox(IDC_COLOUR).selection(), -1);
    EXPECT_EQ(page(GOALS_TAB).comboBox(IDC_GOAL_AMOUNT).selection(), -1);
    // Ends on slot 0, so that each slot is shown and also left again. Each change of slot is a
    // chance to write a selector without a selection back to the record.
    for (int slot : {1, 2, 0}) {
        conditions.userPickRow(IDC_CONDITION_SLOT, slot);
    }
    // Arrow keys move the closed selector, so here the slot changes without its list being opened,
    // unlike the picks above.
    page(GOALS_TAB).userPressArrow(IDC_GOAL_SLOT, 1);
    page(GOALS_TAB).userPressArrow(IDC_GOAL_SLOT, -1);
    // A real change, so that the comparison proves a store took place and the odd bytes survived
    // it.
    page(GENERAL_TAB).userReplaceText(IDC_DESIGNATION, "Odd");
    done();
    // Four bytes change, "Odd" and its terminator. The tail of the old name behind them stays,
    // like the rest of the record.
    EXPECT_EQ(Differences(Patched(before, {{0, TextBytes("Odd")}}), bytes(EDITED)), "");
}

// Each pair shows its own byte: 1 is OR, every other value AND.
TEST_F(EditorPagesTest, AndOrShowsEachPairsOwnByte) {
    // The pair bytes of "Start 1", "Start 2" and "Depart" in that order. The middle one differs
    // from the others, so a page that kept showing one slot's byte would fail.
    setBytes(EDITED, 120, {0});
    setBytes(EDITED, 131, {1});
    setBytes(EDITED, 146, {2});
    open();
    headless::HeadlessWindow& conditions = page(CONDITIONS_TAB);
    // Returns AND first, OR second. Both are read because a pair with two checks or none would be
    // wrong even if one button looked right.
    const auto checked = [&] {
        return std::pair(conditions.button(IDC_CONDITIONS_AND).isChecked(),
                         conditions.button(IDC_CONDITIONS_OR).isChecked());
    };
    EXPECT_EQ(checked(), std::pair(true, false));
    // Shows the next slot without closing the editor, so the buttons have to follow the slot and
    // not just the opening of the record.
    conditions.userPickRow(IDC_CONDITION_SLOT, 1);
    EXPECT_EQ(checked(), std::pair(false, true));
    conditions.userPickRow(IDC_CONDITION_SLOT, 2);
    EXPECT_EQ(checked(), std::pair(true, false));
}

// Three flight groups fill rows 0 to 2, so the byte 5 points past the list. A store must neither
// write the missing selection nor fall back to the first row.
TEST_F(EditorPagesTest, AMothershipBeyondTheFlightGroupsShowsNoRowAndKeepsItsByte) {
    setBytes(EDITED, 154, {5});
    open();
    const platform::ComboBox& arrival = page(ARRIVAL_TAB).comboBox(IDC_ARRIVAL_MOTHERSHIP);
    EXPECT_EQ(Rows(arrival),
              (Strings{"New Flightgroup 1", "New Flightgroup 2", "New Flightgroup 3"}));
    EXPECT_EQ(arrival.selection(), -1);
    done();
    // Read through the record's field where the value was planted by offset, which also ties
    // offset 154 to that field.
    EXPECT_EQ(flightGroup(EDITED).arrivalMothership, 5);
}

// Flight group selectors list the flight groups as they are when the record is shown.
TEST_F(EditorPagesTest, FlightGroupSelectorsFollowTheDocumentOnEveryOpening) {
    // The first opening fills the lists with three names. Without it the test could not tell a
    // list refreshed on opening from one filled a single time.
    open();
    done();
    // An unnamed flight group still takes its row. Were it skipped, the rows after it would move
    // up and a picked row would store the wrong flight group number.
    StoreText(flightGroup(0).designation, "");
    addFlightGroups(1);
    open();
    // All four selectors are checked, as each has a list of its own that could be left stale.
    for (const int control : {IDC_ARRIVAL_MOTHERSHIP, IDC_DEPARTURE_MOTHERSHIP,
                              IDC_ALT_ARRIVAL_MOTHERSHIP, IDC_ALT_DEPARTURE_MOTHERSHIP}) {
        SCOPED_TRACE(control);
        EXPECT_EQ(Rows(page(ARRIVAL_TAB).comboBox(control)),
                  (Strings{"", "New Flightgroup 2", "New Flightgroup 3", "New Flightgroup 4"}));
    }
}

} // namespace
} // namespace sortiecraft::shell
