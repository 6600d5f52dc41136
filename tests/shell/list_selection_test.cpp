#include "shell_fixture.hpp"

#include <functional>
#include <string>
#include <vector>

// Where the selection of the flight group and radio message lists goes when a row is deleted,
// and when a move is undone or done again.
namespace sortiecraft::shell {
namespace {

using namespace resources;

// One of the two lists and the user's ways with it.
struct ListUnderTest {
    const char* name;
    int tab;
    std::function<headless::HeadlessWindow&()> page;
    int list;
    std::function<void(int)> add;
    std::function<void(int)> remove;
};

class ListSelectionTest : public ShellTest {
  protected:
    std::vector<ListUnderTest> lists() {
        return {
            {"flight groups", 0,
             [this]() -> headless::HeadlessWindow& { return flightGroupsPage(); },
             IDC_FLIGHT_GROUP_LIST, [this](int count) { addFlightGroups(count); },
             [this](int row) { deleteFlightGroup(row); }},
            {"radio messages", 1,
             [this]() -> headless::HeadlessWindow& { return radioMessagesPage(); },
             IDC_RADIO_MESSAGE_LIST, [this](int count) { addRadioMessages(count); },
             [this](int row) { deleteRadioMessage(row); }},
        };
    }
    // A new mission with rows rows in the list, its page shown.
    void startWith(const ListUnderTest& list, int rows) {
        if (mainWindow().title().starts_with('*')) {
            desktop.answerNextQuestion(1); // Discard the changes of the case before
        }
        chooseMenu(ID_NEW_MISSION);
        mainDialog().userSwitchTab(IDC_MAIN_TABS, list.tab);
        list.add(rows);
    }
    int selected(const ListUnderTest& list) { return list.page().listBox(list.list).selection(); }
};

TEST_F(ListSelectionTest, AfterADeleteTheRowThatTookItsPlaceOrTheNewLastRowIsSelected) {
    struct Case {
        int rows;
        int deleted;
        int selected;
    };
    constexpr Case cases[] = {
        {3, 0, 0},  // the second row moved up into the first place
        {3, 1, 1},  // the third row moved up
        {3, 2, 1},  // the last went: the new last row
        {1, 0, -1}, // the list is empty
    };
    for (const ListUnderTest& list : lists()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << list.name << ", deleting row " << c.deleted << " of " << c.rows);
            startWith(list, c.rows);
            list.remove(c.deleted);
            EXPECT_EQ(list.page().listBox(list.list).rowCount(), c.rows - 1);
            EXPECT_EQ(selected(list), c.selected);
        }
    }
}

TEST_F(ListSelectionTest, UndoingOrRedoingAMoveSelectsTheMovedRowWhereItLands) {
    struct Case {
        int command;
        int from;
        int to;
    };
    constexpr Case cases[] = {{ID_MOVE_UP, 1, 0}, {ID_MOVE_DOWN, 1, 2}, {ID_MOVE_UP, 2, 1}};
    for (const ListUnderTest& list : lists()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << list.name << ", moving row " << c.from << " to " << c.to);
            startWith(list, 3);
            platform::ListBox& rows = list.page().listBox(list.list);
            const std::string moved = rows.rowText(c.from);
            list.page().userSelectListRow(list.list, c.from);
            chooseMenu(c.command);
            ASSERT_EQ(rows.rowText(c.to), moved);
            // Wherever the selection went since, it follows the moved row.
            list.page().userSelectListRow(list.list, 3 - c.from - c.to);

            chooseMenu(ID_UNDO);
            EXPECT_EQ(rows.rowText(c.from), moved);
            EXPECT_EQ(selected(list), c.from);

            list.page().userSelectListRow(list.list, 3 - c.from - c.to);
            chooseMenu(ID_REDO);
            EXPECT_EQ(rows.rowText(c.to), moved);
            EXPECT_EQ(selected(list), c.to);
        }
    }
}

} // namespace
} // namespace sortiecraft::shell
