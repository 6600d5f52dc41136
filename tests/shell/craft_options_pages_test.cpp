#include "editor_pages_fixture.hpp"
#include "editors/flight_group_editor.hpp"
#include "model/text_field.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

// The Craft and Options pages and the player number: which bytes a change of each control
// writes, what the pages show of bytes their lists lack, and that a store is one step Undo takes
// back. Offsets are the record's own.
namespace sortiecraft::shell {
namespace {

using namespace resources;

struct CraftByteCase {
    const char* what;
    std::vector<Step> steps;
    std::size_t offset;
    Bytes expected; // written at offset; every other byte of the record stays as it was
};

Bytes Chars(std::string_view text) {
    return {text.begin(), text.end()};
}

const CraftByteCase CRAFT_BYTE_CASES[] = {
    // A role is its team's character and its code's three letters, with no terminator.
    {"role 1 team", {{Act::Pick, CRAFT_TAB, IDC_ROLE_TEAMS[0], {}, 1}}, 20, Chars("1")},
    {"role 1 code", {{Act::Pick, CRAFT_TAB, IDC_ROLE_CODES[0], {}, 5}}, 21, Chars("STR")},
    {"role 4, a hostile team's manufacturing facility",
     {{Act::Pick, CRAFT_TAB, IDC_ROLE_TEAMS[3], {}, 13},
      {Act::Pick, CRAFT_TAB, IDC_ROLE_CODES[3], {}, 11}},
     32,
     Chars("HMAN")},
    {"role 2 for every team", {{Act::Pick, CRAFT_TAB, IDC_ROLE_TEAMS[1], {}, 10}}, 24, Chars("A")},
    {"special craft", {{Act::Type, CRAFT_TAB, IDC_SPECIAL_CRAFT, "2"}}, 80, {2}},
    {"random special craft", {{Act::Click, CRAFT_TAB, IDC_RANDOM_SPECIAL_CRAFT}}, 81, {1}},
    {"radio to player 1", {{Act::Pick, CRAFT_TAB, IDC_RADIO, {}, 9}}, 91, {9}},
    {"formation spacing", {{Act::Type, CRAFT_TAB, IDC_FORMATION_SPACING, "13"}}, 94, {13}},
    {"global group", {{Act::Type, CRAFT_TAB, IDC_GLOBAL_GROUP, "7"}}, 95, {7}},
    {"player craft", {{Act::Type, CRAFT_TAB, IDC_PLAYER_CRAFT, "3"}}, 102, {3}},
    {"yaw beyond a byte is held to 255", {{Act::Type, CRAFT_TAB, IDC_YAW, "999"}}, 103, {255}},
    {"pitch", {{Act::Type, CRAFT_TAB, IDC_PITCH, "64"}}, 104, {64}},
    {"roll", {{Act::Type, CRAFT_TAB, IDC_ROLL, "200"}}, 105, {200}},
    {"no wave numbers", {{Act::Click, CRAFT_TAB, IDC_NO_WAVE_NUMBERS}}, 1312, {1}},
    {"explosion time", {{Act::Type, CRAFT_TAB, IDC_EXPLOSION_TIME, "4"}}, 1316, {4}},
    {"status 2", {{Act::Pick, CRAFT_TAB, IDC_STATUS_2, {}, 12}}, 1317, {12}},
    {"global unit", {{Act::Type, CRAFT_TAB, IDC_GLOBAL_UNIT, "12"}}, 1318, {12}},

    {"stop arriving when", {{Act::Pick, OPTIONS_TAB, IDC_STOP_ARRIVING, {}, 2}}, 99, {2}},
    {"only if a player flies it", {{Act::Click, OPTIONS_TAB, IDC_ONLY_IF_HUMAN}}, 101, {1}},
    {"arrival difficulty", {{Act::Pick, OPTIONS_TAB, IDC_ARRIVAL_DIFFICULTY, {}, 4}}, 109, {4}},
    {"random delay minutes",
     {{Act::Type, OPTIONS_TAB, IDC_RANDOM_DELAY_MINUTES, "2"}},
     133,
     {2}},
    {"departure delay",
     {{Act::Type, OPTIONS_TAB, IDC_DEPARTURE_DELAY_MINUTES, "1"},
      {Act::Type, OPTIONS_TAB, IDC_DEPARTURE_DELAY_SECONDS, "45"}},
     147,
     {1, 45}},
    {"abort trigger", {{Act::Pick, OPTIONS_TAB, IDC_ABORT_TRIGGER, {}, 9}}, 149, {9}},
    {"random delay seconds",
     {{Act::Type, OPTIONS_TAB, IDC_RANDOM_DELAY_SECONDS, "30"}},
     150,
     {30}},
    {"departure clock",
     {{Act::Type, OPTIONS_TAB, IDC_DEPARTURE_CLOCK_MINUTES, "5"},
      {Act::Type, OPTIONS_TAB, IDC_DEPARTURE_CLOCK_SECONDS, "30"}},
     1313,
     {5, 30}},
    // The skip pair: trigger +0, variable type +1, target +2, amount +3; join at 500.
    {"skip first trigger", {{Act::Pick, OPTIONS_TAB, IDC_SKIP_FIRST_TRIGGER, {}, 2}}, 490, {2}},
    {"skip first variable type and target",
     {{Act::Pick, OPTIONS_TAB, IDC_SKIP_FIRST_DEPEND_TYPE, {}, 1},
      {Act::Pick, OPTIONS_TAB, IDC_SKIP_FIRST_TARGET, {}, 2}},
     491,
     {1, 2}},
    {"skip first amount, 33% is the game's 17",
     {{Act::Pick, OPTIONS_TAB, IDC_SKIP_FIRST_AMOUNT, {}, 12}},
     493,
     {17}},
    {"skip second trigger", {{Act::Pick, OPTIONS_TAB, IDC_SKIP_SECOND_TRIGGER, {}, 5}}, 494, {5}},
    {"skip second variable type and target",
     {{Act::Pick, OPTIONS_TAB, IDC_SKIP_SECOND_DEPEND_TYPE, {}, 5},
      {Act::Pick, OPTIONS_TAB, IDC_SKIP_SECOND_TARGET, {}, 3}},
     495,
     {5, 3}},
    {"skip OR", {{Act::Click, OPTIONS_TAB, IDC_SKIP_OR}}, 500, {1}},

    // The game's player number: 0 the computer, then players 1 to 8.
    {"player 5", {{Act::Pick, SELECTIONS_TAB, IDC_PLAYER_FLYABLE, {}, 5}}, 100, {5}},
};

TEST_F(EditorPagesTest, CraftAndOptionsControlsWriteTheirBytes) {
    for (const CraftByteCase& c : CRAFT_BYTE_CASES) {
        SCOPED_TRACE(c.what);
        const Bytes before = bytes(EDITED);
        open();
        for (const Step& step : c.steps) {
            perform(step);
        }
        done();
        EXPECT_EQ(Differences(Patched(before, {{c.offset, c.expected}}), bytes(EDITED)), "");
        setBytes(EDITED, 0, before);
    }
}

// Bytes the lists cannot show: a role code in lower case (the game reads it all the same), an
// unknown role selector and code, the four bytes after the roles, a radio, difficulty, abort
// and stop rule beyond their lists, flags other than 1, a second status beyond its list, a
// player number beyond 8, a skip join of 2 and a target its variable type lacks.
TEST_F(EditorPagesTest, UntouchedCraftAndOptionsKeepTheGamesOddBytes) {
    const Patch odd[] = {
        {20, Chars("1comZxyz")}, {36, {0xAA, 0xBB, 1, 2}}, {81, {5}},   {91, {200}},
        {99, {9}},               {100, {9}},              {101, {7}},   {109, {10}},
        {149, {42}},             {491, {1, 77}},         {500, {2}},   {1312, {2}},
        {1317, {30}},
    };
    for (const Patch& patch : odd) {
        setBytes(EDITED, patch.offset, patch.bytes);
    }
    const Bytes before = bytes(EDITED);
    open();
    headless::HeadlessWindow& craft = page(CRAFT_TAB);
    headless::HeadlessWindow& options = page(OPTIONS_TAB);
    const struct {
        headless::HeadlessWindow& page;
        int control;
        int row;
    } rows[] = {
        {craft, IDC_ROLE_TEAMS[0], 1},   {craft, IDC_ROLE_CODES[0], 0},
        {craft, IDC_ROLE_TEAMS[1], -1},  {craft, IDC_ROLE_CODES[1], -1},
        {craft, IDC_RADIO, -1},          {craft, IDC_STATUS_2, -1},
        {options, IDC_ARRIVAL_DIFFICULTY, -1}, {options, IDC_ABORT_TRIGGER, -1},
        {options, IDC_STOP_ARRIVING, -1}, {options, IDC_SKIP_FIRST_TARGET, -1},
        {page(SELECTIONS_TAB), IDC_PLAYER_FLYABLE, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.control);
        EXPECT_EQ(r.page.comboBox(r.control).selection(), r.row);
    }
    EXPECT_TRUE(craft.button(IDC_RANDOM_SPECIAL_CRAFT).isChecked());
    EXPECT_TRUE(craft.button(IDC_NO_WAVE_NUMBERS).isChecked());
    EXPECT_TRUE(options.button(IDC_ONLY_IF_HUMAN).isChecked());
    EXPECT_TRUE(options.button(IDC_SKIP_AND).isChecked());
    for (int tab = 0; tab < EDITOR_TAB_COUNT; ++tab) {
        flightGroupEditor().userSwitchTab(IDC_EDITOR_TABS, tab);
    }
    page(GENERAL_TAB).userReplaceText(IDC_DESIGNATION, "Odd");
    done();
    EXPECT_EQ(Differences(Patched(before, {{0, TextBytes("Odd")}}), bytes(EDITED)), "");
}

// Picking a role's code writes its three letters and nothing of the role's team or the next role.
TEST_F(EditorPagesTest, ARoleCodeReplacesOnlyItsOwnLetters) {
    setBytes(EDITED, 20, Chars("2pri3SEC"));
    const Bytes before = bytes(EDITED);
    open();
    page(CRAFT_TAB).userPickRow(IDC_ROLE_CODES[0], 0);
    done();
    EXPECT_EQ(Differences(Patched(before, {{21, Chars("COM")}}), bytes(EDITED)), "");
}

TEST_F(EditorPagesTest, AStoreOfTheNewPagesIsOneStepUndoTakesBack) {
    const Bytes before = bytes(EDITED);
    open();
    page(CRAFT_TAB).userReplaceText(IDC_GLOBAL_UNIT, "9");
    page(OPTIONS_TAB).userPickRow(IDC_ABORT_TRIGGER, 3);
    done();
    EXPECT_EQ(Differences(Patched(before, {{149, {3}}, {1318, {9}}}), bytes(EDITED)), "");
    EXPECT_EQ(mainWindow().menuItemText(ID_UNDO), "&Undo Edit Flight Group");
    chooseMenu(ID_UNDO);
    EXPECT_EQ(Differences(before, bytes(EDITED)), "");
}

// A finding on the skip-to-order-4 pair opens the page that shows it.
TEST_F(EditorPagesTest, AFindingOnTheSkipPairOpensTheOptionsPage) {
    flightGroup(EDITED).skipA = {11, 1, 0, 0}; // a condition the game never meets
    chooseMenu(ID_CHECK_MISSION);
    headless::HeadlessWindow& check = desktop.window(CHECK_MISSION_WINDOW);
    const std::vector<std::string> rows = Rows(check.listBox(IDC_FINDING_LIST));
    const auto skip = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
        return row.find("skip to order 4") != std::string::npos;
    });
    ASSERT_NE(skip, rows.end());
    check.userSelectListRow(IDC_FINDING_LIST, static_cast<int>(skip - rows.begin()));
    check.userPressKey(IDC_FINDING_LIST, headless::Key::Enter);
    EXPECT_EQ(app.flightGroupEditor().openRecord(), EDITED);
    EXPECT_EQ(flightGroupEditor().tabControl(IDC_EDITOR_TABS).currentTab(), OPTIONS_TAB);
    EXPECT_TRUE(page(OPTIONS_TAB).isOnScreen());
}

} // namespace
} // namespace sortiecraft::shell
