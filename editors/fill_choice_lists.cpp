/*
 * Fills the fixed rows of the flight group pages' combo boxes from one constant table. An entry
 * names a page, a control on it and the source of its rows: Listed points to a choice list,
 * Numbered gives a label format and a count. FillChoiceLists walks the table, finds the window
 * through the entry's page and inserts the rows from position 0 up. It clears nothing first, so it
 * expects combo boxes that are still empty.
 */
#include "editors/fill_choice_lists.hpp"

#include "common/format_text.hpp"
#include "lists/choice_lists.hpp"
#include "resources/ids.hpp"

#include <cstddef>

namespace sortiecraft::editors {

namespace {

using namespace resources;

// The values index FlightGroupPageWindows and have to follow the order of its windows: 0, 1, then
// 4, 5 and 6. Positions 2 and 3 have no name because no entry of the table fills a selector there.
enum PageTab : std::size_t { GENERAL, ARRIVAL_CONDITIONS, GOALS = 4, ORDERS, SELECTIONS };

// A selector and its rows: a fixed list, or count numbered rows where row i reads as the
// format with i + 1, so the first row is number 1 and stands for slot 0.
struct Fill {
    PageTab page;
    int control;
    // Decides the kind of entry: when it is null, numberedFormat and numberedRows supply the rows;
    // otherwise both are ignored.
    const ChoiceList* list;
    const char* numberedFormat;
    int numberedRows;
};

// Keeps the address of the list, which therefore has to live as long as FILLS.
constexpr Fill Listed(PageTab page, int control, const ChoiceList& list) {
    return {page, control, &list, nullptr, 0};
}

// A count of 4 with "Order %d" gives "Order 1" to "Order 4" at rows 0 to 3.
constexpr Fill Numbered(PageTab page, int control, const char* format, int rows) {
    return {page, control, nullptr, format, rows};
}

// In the order the rows have always been filled in.
const Fill FILLS[] = {
    Listed(GENERAL, IDC_GENERAL_SHIP_TYPE, ShipTypeList),
    Listed(GENERAL, IDC_STATUS, StatusList),
    Listed(GENERAL, IDC_GENERAL_IFF, IffList),
    Listed(GENERAL, IDC_COLOUR, ColourList),
    Listed(GENERAL, IDC_FORMATION, FormationList),
    Listed(GENERAL, IDC_GENERAL_MISSILE, MissileList),
    Listed(GENERAL, IDC_GENERAL_BEAM, BeamList),
    Listed(GENERAL, IDC_GENERAL_COUNTERMEASURE, CountermeasureList),
    Listed(GENERAL, IDC_AI_RANK, AiRankList),
    Listed(ARRIVAL_CONDITIONS, IDC_USE_BOTH_STARTS, NoYesList),
    Listed(ARRIVAL_CONDITIONS, IDC_CONDITION_SLOT, ConditionSlotList),
    Listed(ARRIVAL_CONDITIONS, IDC_FIRST_CONDITION_AMOUNT, AmountList),
    Listed(ARRIVAL_CONDITIONS, IDC_FIRST_CONDITION_TRIGGER, TriggerList),
    Listed(ARRIVAL_CONDITIONS, IDC_FIRST_CONDITION_DEPEND_TYPE, DependTypeList),
    Listed(ARRIVAL_CONDITIONS, IDC_SECOND_CONDITION_AMOUNT, AmountList),
    Listed(ARRIVAL_CONDITIONS, IDC_SECOND_CONDITION_TRIGGER, TriggerList),
    Listed(ARRIVAL_CONDITIONS, IDC_SECOND_CONDITION_DEPEND_TYPE, DependTypeList),
    Numbered(GOALS, IDC_GOAL_SLOT, "Goal %d", 8),
    Listed(GOALS, IDC_GOAL_TYPE, GoalList),
    Listed(GOALS, IDC_GOAL_AMOUNT, AmountList),
    Listed(GOALS, IDC_GOAL_BONUS_IFF, IffList),
    Numbered(ORDERS, IDC_ORDER_SLOT, "Order %d", 4),
    Listed(ORDERS, IDC_ORDER_TYPE, OrderList),
    Listed(ORDERS, IDC_ORDER_TARGET1_DEPEND_TYPE, DependTypeList),
    Listed(ORDERS, IDC_ORDER_TARGET2_DEPEND_TYPE, DependTypeList),
    Listed(ORDERS, IDC_ORDER_TARGET3_DEPEND_TYPE, DependTypeList),
    Listed(ORDERS, IDC_ORDER_TARGET4_DEPEND_TYPE, DependTypeList),
    Listed(SELECTIONS, IDC_SHIP_SET, ShipSetList),
    Numbered(SELECTIONS, IDC_SHIP_SLOT, "Ship %d", 4),
    Listed(SELECTIONS, IDC_SELECTIONS_SHIP_TYPE, ShipTypeList),
    Numbered(SELECTIONS, IDC_MISSILE_SLOT, "Missile %d", 8),
    Listed(SELECTIONS, IDC_SELECTIONS_MISSILE, MissileList),
    Numbered(SELECTIONS, IDC_BEAM_SLOT, "Beam %d", 4),
    Listed(SELECTIONS, IDC_SELECTIONS_BEAM, BeamList),
    Numbered(SELECTIONS, IDC_COUNTERMEASURE_SLOT, "Counter %d", 2),
    Listed(SELECTIONS, IDC_SELECTIONS_COUNTERMEASURE, CountermeasureList),
    Listed(SELECTIONS, IDC_TEAM, TeamList),
    Listed(SELECTIONS, IDC_PLAYER_FLYABLE, NoYesList),
};

} // namespace

void FillChoiceLists(const FlightGroupPageWindows& pages) {
    for (const Fill& fill : FILLS) {
        // The page pointer is used without a test, so the windows the table names have to exist
        // before this is called.
        platform::ComboBox& combo = pages[fill.page]->comboBox(fill.control);
        // Rows go in at their own position, never sorted, so row i is value i.
        if (fill.list != nullptr) {
            // Going upwards, a row is inserted just after the ones before it. A second call would
            // insert the list again ahead of the first.
            for (std::size_t row = 0; row < fill.list->size(); ++row) {
                combo.insertRow(static_cast<int>(row), fill.list->rows[row]);
            }
        } else {
            for (int row = 0; row < fill.numberedRows; ++row) {
                combo.insertRow(row, FormatText(fill.numberedFormat, row + 1));
            }
        }
    }
}

} // namespace sortiecraft::editors
