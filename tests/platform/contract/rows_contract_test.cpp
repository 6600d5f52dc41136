#include "contract/platform_contract.hpp"
#include "contract/row_helpers.hpp"

namespace sortiecraft::contract {
namespace {

using Texts = std::vector<std::string>;

TEST_P(PlatformContract, RowsStayAtTheirInsertPositionEvenInASortedList) {
    for (const int id : ROW_CONTROLS) {
        SCOPED_TRACE(id);
        platform::RowControl& rows = Rows(form(), id);
        rows.insertRow(0, "Tango");
        rows.insertRow(1, "Alpha"); // at the end
        rows.insertRow(1, "Mike");  // between two rows
        rows.insertRow(0, "Zulu");  // before all
        EXPECT_EQ(RowTexts(rows), (Texts{"Zulu", "Tango", "Mike", "Alpha"}));
    }
}

TEST_P(PlatformContract, FillingAnEmptyControlSelectsNoRow) {
    for (const int id : ROW_CONTROLS) {
        SCOPED_TRACE(id);
        platform::RowControl& rows = Rows(form(), id);
        Fill(rows, {"Red", "Gold", "Blue"});
        EXPECT_EQ(rows.selection(), -1);
    }
}

TEST_P(PlatformContract, SelectingAMissingRowSelectsNothing) {
    struct Case {
        int row;
        int selected;
    };
    // Three rows: 0, 1 and 2 exist.
    constexpr Case cases[] = {{0, 0}, {2, 2}, {-1, -1}, {-7, -1}, {3, -1}, {255, -1}};
    for (const int id : ROW_CONTROLS) {
        platform::RowControl& rows = Rows(form(), id);
        Fill(rows, {"Red", "Gold", "Blue"});
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "control " << id << ", row " << c.row);
            rows.setSelection(1);
            rows.setSelection(c.row);
            EXPECT_EQ(rows.selection(), c.selected);
            if (id != IDC_SORTED_LIST) {
                // A selector shows the selected row's text in its field, and nothing without one.
                EXPECT_EQ(form().comboBox(id).editText(),
                          c.selected < 0 ? std::string() : rows.rowText(c.selected));
            }
        }
    }
}

TEST_P(PlatformContract, TheSelectionFollowsItsRowThroughInsertsAndDeletes) {
    enum class Change { Insert, Delete };
    struct Step {
        Change change;
        int position;
        int selected; // where "C" is afterwards, or -1 once it is gone
    };
    // Starting from A B C D with C (row 2) selected, as a Win32 list keeps it.
    constexpr Step steps[] = {
        {Change::Delete, 3, 2},  // a row below: C stays
        {Change::Delete, 0, 1},  // a row above: C moves up
        {Change::Insert, 0, 2},  // a row above: C moves down
        {Change::Insert, 3, 2},  // a row below: C stays
        {Change::Delete, 2, -1}, // C itself: nothing is selected, no neighbour takes over
        {Change::Insert, 0, -1}, // and a new row does not become selected
    };
    for (const int id : ROW_CONTROLS) {
        platform::RowControl& rows = Rows(form(), id);
        Fill(rows, {"A", "B", "C", "D"});
        rows.setSelection(2);
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::Message() << "control " << id << ", "
                                            << (step.change == Change::Insert ? "insert" : "delete")
                                            << " at " << step.position);
            if (step.change == Change::Insert) {
                rows.insertRow(step.position, "new");
            } else {
                rows.deleteRow(step.position);
            }
            ASSERT_EQ(rows.selection(), step.selected);
            if (step.selected >= 0) {
                EXPECT_EQ(rows.rowText(step.selected), "C");
            }
        }
    }
}

// Pages put the rows of the mission's lists in again at every load, mostly as they were, and
// select the row the record names, mostly the one selected before.
TEST_P(PlatformContract, RowsPutInAgainAsTheyWereSelectNoRowUntilTheProgramOrTheUserSelectsOne) {
    enum class Then { Nothing, ProgramSelectsTheSameRow, ProgramSelectsAnother, UserPicks };
    struct Case {
        Then then;
        int selected;
    };
    constexpr Case cases[] = {
        {Then::Nothing, -1},
        {Then::ProgramSelectsTheSameRow, 1},
        {Then::ProgramSelectsAnother, 2},
        {Then::UserPicks, 2},
    };
    constexpr std::string_view texts[] = {"Red", "Gold", "Blue"};
    form().show();
    for (const int id : ROW_CONTROLS) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "control " << id << ", then " << static_cast<int>(c.then));
            platform::RowControl& rows = Rows(form(), id);
            rows.replaceRows(texts);
            rows.setSelection(1);
            driver().drawWindows();

            rows.replaceRows(texts);
            if (c.then == Then::ProgramSelectsTheSameRow || c.then == Then::ProgramSelectsAnother) {
                rows.setSelection(c.selected);
            } else if (c.then == Then::UserPicks && id == IDC_SORTED_LIST) {
                driver().selectListRow(form(), id, c.selected);
            } else if (c.then == Then::UserPicks) {
                driver().pickRow(form(), id, c.selected);
            }
            // As the program leaves it, and as it stays once the event loop has run.
            for (const char* when : {"at once", "after the event loop"}) {
                SCOPED_TRACE(when);
                EXPECT_EQ(RowTexts(rows), (Texts{"Red", "Gold", "Blue"}));
                EXPECT_EQ(rows.selection(), c.selected);
                // What the field of an editable selector holds once its rows are replaced is not
                // said; a selected row shows its text there.
                if (id != IDC_SORTED_LIST && c.selected >= 0) {
                    EXPECT_EQ(form().comboBox(id).editText(), rows.rowText(c.selected));
                }
                driver().drawWindows();
            }
        }
    }
}

} // namespace
} // namespace sortiecraft::contract
