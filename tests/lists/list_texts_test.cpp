/*
 * Guards the wording of list rows that were given new texts. One table pairs a list and a value
 * with the expected text, and both tests run over it: the first looks each value up in its list
 * and compares the text, the second sets the number of entries for each list against the list's
 * size. Table and counts have to move together, so renaming a further row means adding an entry
 * and lowering that list's unchanged count by one.
 */
#include "lists/choice_lists.hpp"

#include <cstddef>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>

namespace sortiecraft {
namespace {

struct RenamedRow {
    // A reference and not a copy, because the second test tells the lists apart by address. Copies
    // would match none of them, and no row would count as renamed.
    const ChoiceList& list;
    // The byte that find takes, not the row's position: in GoalList "Be Gone" stands for 43 but is
    // in row 20.
    int value;
    std::string_view text;
};

// Each row whose text once named something the game does not do, by the byte it stands for,
// with the text that says what the game does with that byte.
const RenamedRow RenamedRows[] = {
    {OrderList, 5, "Sit Disabled"},
    {OrderList, 6, "Wait for Boarding"},
    {OrderList, 9, "Protect Target FG"},
    {OrderList, 17, "Board to Pick Up"},
    {OrderList, 18, "Drop Off"},
    {OrderList, 19, "Wait"},
    {OrderList, 31, "SS Board to Contact"},
    {OrderList, 32, "SS Board to Repair"},
    {OrderList, 35, "SS Hold Station"},
    {OrderList, 36, "SS Self-Destruct"},
    {OrderList, 37, "SS Kamikaze"},
    {OrderList, 38, "SS Hold"},
    {OrderList, 39, "SS Do Nothing"},
    {OrderList, 40, "Not an Order (40)"},
    {OrderList, 41, "Not an Order (41)"},
    {OrderList, 42, "Not an Order (42)"},
    {OrderList, 43, "Not an Order (43)"},
    {OrderList, 44, "Not an Order (44)"},
    {OrderList, 45, "Not an Order (45)"},
    {OrderList, 46, "Not an Order (46)"},
    {OrderList, 47, "Not an Order (47)"},
    {OrderList, 48, "Not an Order (48)"},
    {OrderList, 49, "Not an Order (49)"},
    {OrderList, 50, "Not an Order (50)"},

    {TriggerList, 9, "No Craft Lost"},
    {TriggerList, 11, "Never (11)"},
    {TriggerList, 12, "Completed and Left"},
    {TriggerList, 13, "Primary Goals Complete"},
    {TriggerList, 14, "Primary Goals Failed"},
    {TriggerList, 15, "Never (15)"},
    {TriggerList, 16, "Never (16)"},
    {TriggerList, 17, "Bonus Complete (Team: Failed)"},
    {TriggerList, 18, "Bonus Goals Failed"},
    {TriggerList, 19, "Never (19)"},
    {TriggerList, 20, "Called Reinforcements"},
    {TriggerList, 21, "Shields Down"},
    {TriggerList, 23, "Out of Warheads"},
    {TriggerList, 24, "Cannons Disabled"},
    {TriggerList, 25, "Never (25)"},
    {TriggerList, 26, "Not Attacked"},
    {TriggerList, 27, "Not Disabled"},
    {TriggerList, 28, "Not Captured"},
    {TriggerList, 29, "Ended Before Identified"},
    {TriggerList, 30, "Was Boarded"},
    {TriggerList, 31, "Not Boarded"},
    {TriggerList, 32, "Began Docking"},
    {TriggerList, 33, "Not Docked"},
    {TriggerList, 35, "Shields down to 25%"},
    {TriggerList, 36, "25% Hull Damage"},
    {TriggerList, 37, "75% Hull Damage"},

    {GoalList, 9, "Lose No Craft"},
    {GoalList, 11, "Never (11)"},
    {GoalList, 12, "Finish and Leave"},
    {GoalList, 13, "Complete Primary Goals"},
    {GoalList, 14, "Fail Primary Goals"},
    {GoalList, 15, "Never (15)"},
    {GoalList, 16, "Never (16)"},
    {GoalList, 17, "Complete Bonus Goals"},
    {GoalList, 18, "Fail Bonus Goals"},
    {GoalList, 19, "Never (19)"},
    {GoalList, 43, "Be Gone"},
    {GoalList, 44, "Be Captured and Leave"},
    {GoalList, 45, "Not Depart"},
    {GoalList, 46, "Be Delivered"},

    {DependTypeList, 3, "Craft Category"},
    {DependTypeList, 4, "Object Category"},
    {DependTypeList, 6, "First Order"},
    {DependTypeList, 8, "Global Group"},
    {DependTypeList, 9, "AI Rank"},
    {DependTypeList, 10, "Status"},
    {DependTypeList, 11, "All Flight Groups"},
    {DependTypeList, 12, "Team"},
    {DependTypeList, 13, "Never (13)"},
    {DependTypeList, 14, "Never (14)"},
    {DependTypeList, 15, "All FGs except"},
    {DependTypeList, 16, "All Ship Types except"},
    {DependTypeList, 17, "All except Craft Category"},
    {DependTypeList, 18, "All except Object Category"},
    {DependTypeList, 19, "All except IFF"},
    {DependTypeList, 20, "All except Global Group"},
    {DependTypeList, 21, "All Teams except"},
    {DependTypeList, 22, "Never (22)"},
    {DependTypeList, 23, "Global Unit"},
};

TEST(ListTexts, RenamedRowsSayWhatTheGameDoes) {
    for (const RenamedRow& row : RenamedRows) {
        // Texts such as "Never (11)" occur in more than one list, so a failure is traced by list
        // and value.
        SCOPED_TRACE(std::string(row.list.name) + " " + std::to_string(row.value));
        const std::string_view* text = row.list.find(row.value);
        // A value that no row stands for gives null. The assertion then ends the test before the
        // pointer is read, while a wrong text is only recorded and the loop goes on.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, row.text);
    }
}

// The table names each renamed row once, and the rows it leaves out are those that kept their
// texts: their number shows a row added to a list or a value left out of the table.
TEST(ListTexts, TheTableNamesEachRenamedRowOnce) {
    const struct {
        const ChoiceList& list;
        // The list's size less its entries in the table: OrderList has 51 rows and 24 entries,
        // which leaves 27, and TriggerList has 38 and 26, which leaves 12.
        std::size_t unchanged;
    } cases[] = {
        {OrderList, 27},
        {TriggerList, 12},
        {GoalList, 10},
        {DependTypeList, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.name);
        // Starts empty for each list, since values repeat between lists: 9 has an entry under all
        // four.
        std::set<int> renamed;
        for (const RenamedRow& row : RenamedRows) {
            if (&row.list == &c.list) {
                // The insertion reports false for a value already in the set, so a doubled entry
                // fails here and is still counted once below.
                EXPECT_TRUE(renamed.insert(row.value).second) << "twice: " << row.value;
            }
        }
        // With a row added to GoalList but not to the table this gives 25 - 14 = 11 in place of
        // 10. A new row that comes with its own entry leaves the result at 10.
        EXPECT_EQ(c.list.size() - renamed.size(), c.unchanged);
    }
}

} // namespace
} // namespace sortiecraft
