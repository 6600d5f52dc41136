#include "lists/choice_lists.hpp"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft {
namespace {

// A stored byte is a row position, so a list that gains, loses or reorders a row changes what
// every saved mission means. The first and last rows pin both ends.
TEST(ChoiceLists, EachListHasItsRowsFromFirstToLast) {
    const struct {
        const ChoiceList& list;
        std::size_t rows;
        std::string_view first;
        std::string_view last;
    } cases[] = {
        {ShipTypeList, 89, "None", "Obstacle"},
        {StatusList, 21, "Normal", "Invincible"},
        {IffList, 8, "Rebel", "Neutral 5"},
        {ColourList, 5, "Green", "Purple"},
        {FormationList, 21, "Vic", "Double Bottom"},
        {BeamList, 5, "None", "Energy Beam"},
        {MissileList, 9, "None", "Ion Pulse"},
        {CountermeasureList, 3, "None", "Flare"},
        {AiRankList, 6, "Rookie", "Jedi"},
        {OrderList, 51, "Hold Steady", "Not an Order (50)"},
        {DependTypeList, 24, "None", "Global Unit"},
        {TriggerList, 38, "Always", "75% Hull Damage"},
        {AmountList, 13, "100%", "33%"},
        {GoalList, 24, "No Goal", "Be Delivered"},
        {ShipSetList, 5, "None", "Ships Defined"},
        {TeamList, 8, "Team #1", "Team #8"},
        {NoYesList, 2, "No", "Yes"},
        {MissionTypeList, 5, "Training", "Combat"},
        {ConditionSlotList, 3, "Start 1", "Depart"},
        {GlobalGoalList, 3, "Primary", "Bonus"},
        {RoleTeamList, 14, "None", "Hostile Teams"},
        {RoleCodeList, 12, "COM Command Ship", "MAN Manufacturing"},
        {RadioList, 17, "None", "Player 8"},
        {StopArrivingList, 4, "Departure Only", "Primary Failed"},
        {PlayerNumberList, 9, "No", "Player 8"},
        {DifficultyList, 8, "All", "Never (7)"},
        {AbortTriggerList, 10, "Never", "75% Hull Damage"},
        {GoalKindList, 3, "Primary (must)", "Bonus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.name);
        ASSERT_EQ(c.list.size(), c.rows);
        EXPECT_EQ(c.list.rows.front(), c.first);
        EXPECT_EQ(c.list.rows.back(), c.last);
    }
}

// Repeated texts are separate values; the game's own spellings are kept as they are.
TEST(ChoiceLists, TextsStandAtExactlyTheirRows) {
    const struct {
        const ChoiceList& list;
        std::string_view text;
        std::vector<std::size_t> rows;
    } cases[] = {
        {TriggerList, "Captured", {4}},
        {TriggerList, "Never (11)", {11}},
        {TriggerList, "None", {10}},
        {OrderList, "SS Hold", {28, 30, 34, 38}},
        {OrderList, "SS Hold Station", {33, 35}},
        {OrderList, "Wait", {19, 20}},
        {ShipTypeList, "None", {0, 10, 11, 31, 36, 39}},
        {ShipTypeList, "Modified Covette", {41}},
        {GoalList, "No Goal", {0, 10}},
        {GoalList, "Destory", {2}},
        {DependTypeList, "Unknown (7)", {7}},
        {DependTypeList, "All Teams except", {21}},
        {AmountList, "66%", {11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list.name) + ": " + std::string(c.text));
        std::vector<std::size_t> rows;
        for (std::size_t row = 0; row < c.list.size(); ++row) {
            if (c.list.rows[row] == c.text) {
                rows.push_back(row);
            }
        }
        EXPECT_EQ(rows, c.rows);
    }
}

// Rows whose byte in the game is not their position, and the field that gives "No" and "Yes"
// bytes of its own; every other row of these lists stands for its position.
TEST(ChoiceLists, RowsStandForTheGamesBytes) {
    const struct {
        ChoiceList list;
        int row;
        const char* text;
        int value;
    } cases[] = {
        {AmountList, 10, "Unknown (10)", 10},
        {AmountList, 11, "66%", 16},
        {AmountList, 12, "33%", 17},
        {ColourList, 0, "Green", 3},
        {ColourList, 1, "Red", 0},
        {ColourList, 2, "Gold", 1},
        {ColourList, 3, "Blue", 2},
        {ColourList, 4, "Purple", 4},
        {GoalList, 19, "Never (19)", 19},
        {GoalList, 20, "Be Gone", 43},
        {GoalList, 21, "Be Captured and Leave", 44},
        {GoalList, 22, "Not Depart", 45},
        {GoalList, 23, "Be Delivered", 46},
        {NoYesList, 1, "Yes", 1},
        {FieldChoices(*FindField(FlightGroupFields(), "useBothStarts")), 0, "No", 1},
        {FieldChoices(*FindField(FlightGroupFields(), "useBothStarts")), 1, "Yes", 0},
        // The player number: 0 the computer, 1 to 8 a player.
        {FieldChoices(*FindField(FlightGroupFields(), "playerFlyable")), 0, "No", 0},
        {FieldChoices(*FindField(FlightGroupFields(), "playerFlyable")), 1, "Player 1", 1},
        {FieldChoices(*FindField(FlightGroupFields(), "playerFlyable")), 8, "Player 8", 8},
        // A role's team is the character the game reads.
        {RoleTeamList, 0, "None", 0},
        {RoleTeamList, 1, "Team 1", '1'},
        {RoleTeamList, 9, "Team 9", '9'},
        {RoleTeamList, 10, "All", 'A'},
        {RoleTeamList, 11, "Own Team", 'O'},
        {RoleTeamList, 12, "Allied Teams", 'F'},
        {RoleTeamList, 13, "Hostile Teams", 'H'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list.name) + " " + c.text);
        EXPECT_EQ(c.list.rows[static_cast<std::size_t>(c.row)], c.text);
        EXPECT_EQ(c.list.valueOf(c.row), c.value);
        EXPECT_EQ(c.list.rowOf(c.value), c.row);
        ASSERT_NE(c.list.find(c.value), nullptr);
        EXPECT_EQ(*c.list.find(c.value), c.text);
    }
}

// A role's code names its row by the row's first three letters, in either case, as the game
// upper-cases it; anything else names none.
TEST(ChoiceLists, ARoleCodeFindsTheRowItSpells) {
    const struct {
        const char* code;
        int row;
    } cases[] = {
        {"COM", 0}, {"com", 0}, {"Str", 5}, {"MAN", 11}, {"XYZ", -1}, {"CO", -1}, {"", -1},
        {"COMM", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(RoleCodeRow(c.code), c.row);
    }
}

// A byte that no row stands for has no row and no text, so a selector shows nothing for it.
TEST(ChoiceLists, BytesWithoutARowFindNothing) {
    const struct {
        const ChoiceList& list;
        int value;
    } cases[] = {
        {ColourList, 5}, {ColourList, -1}, {AmountList, 11}, {AmountList, 13},
        {GoalList, 20},  {GoalList, 47},   {TeamList, 8},    {NoYesList, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list.name) + " " + std::to_string(c.value));
        EXPECT_EQ(c.list.rowOf(c.value), -1);
        EXPECT_EQ(c.list.find(c.value), nullptr);
    }
}

TEST(ChoiceLists, EachFixedValueListHasItsList) {
    const struct {
        ValueList value;
        const ChoiceList* list;
    } cases[] = {
        {ValueList::ShipType, &ShipTypeList},
        {ValueList::Status, &StatusList},
        {ValueList::Iff, &IffList},
        {ValueList::Colour, &ColourList},
        {ValueList::Formation, &FormationList},
        {ValueList::Beam, &BeamList},
        {ValueList::Missile, &MissileList},
        {ValueList::Countermeasure, &CountermeasureList},
        {ValueList::AiRank, &AiRankList},
        {ValueList::Order, &OrderList},
        {ValueList::DependType, &DependTypeList},
        {ValueList::Trigger, &TriggerList},
        {ValueList::Amount, &AmountList},
        {ValueList::Goal, &GoalList},
        {ValueList::ShipSet, &ShipSetList},
        {ValueList::Team, &TeamList},
        {ValueList::NoYes, &NoYesList},
        {ValueList::MissionType, &MissionTypeList},
        {ValueList::GoalKind, &GoalKindList},
        // These rows come from the document or from a Depend Type, not from a fixed list.
        {ValueList::None, nullptr},
        {ValueList::FlightGroup, nullptr},
        {ValueList::Target, nullptr},
        {ValueList::PlainTarget, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.value));
        EXPECT_EQ(FixedChoiceList(c.value), c.list);
    }
}

} // namespace
} // namespace sortiecraft
