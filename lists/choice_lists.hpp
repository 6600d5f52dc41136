#pragma once

#include "model/field_table.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace sortiecraft {

// A fixed, ordered list of display names. Row i stands for the byte values[i]; a list without
// values stores each row's position.
struct ChoiceList {
    std::string_view name;
    std::span<const std::string_view> rows;
    std::span<const std::uint8_t> values = {};

    std::size_t size() const { return rows.size(); }

    // The byte a row stands for.
    int valueOf(int row) const {
        return values.empty() ? row : values[static_cast<std::size_t>(row)];
    }

    // The row that stands for a byte, or -1 when no row does.
    int rowOf(int value) const {
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (valueOf(static_cast<int>(row)) == value) {
                return static_cast<int>(row);
            }
        }
        return -1;
    }

    // The text of a stored value, or nullptr when the value has no row.
    const std::string_view* find(int value) const {
        const int row = rowOf(value);
        return row >= 0 ? &rows[static_cast<std::size_t>(row)] : nullptr;
    }
};

extern const ChoiceList ShipTypeList;
extern const ChoiceList StatusList;
extern const ChoiceList IffList;
extern const ChoiceList ColourList;
extern const ChoiceList FormationList;
extern const ChoiceList BeamList;
extern const ChoiceList MissileList;
extern const ChoiceList CountermeasureList;
extern const ChoiceList AiRankList;
extern const ChoiceList OrderList;
extern const ChoiceList DependTypeList;
extern const ChoiceList TriggerList;
extern const ChoiceList AmountList;
extern const ChoiceList GoalList;
extern const ChoiceList ShipSetList;
extern const ChoiceList TeamList;
extern const ChoiceList NoYesList;
extern const ChoiceList MissionTypeList;
extern const ChoiceList ConditionSlotList;
// Global goals: a team's primary, prevent and bonus goal.
extern const ChoiceList GlobalGoalList;
// The flight group's craft, command and timing options.
extern const ChoiceList RoleTeamList;
extern const ChoiceList RoleCodeList;
extern const ChoiceList RadioList;
extern const ChoiceList StopArrivingList;
extern const ChoiceList PlayerNumberList;
extern const ChoiceList DifficultyList;
extern const ChoiceList AbortTriggerList;

// The row of RoleCodeList whose code is the text, compared without regard to case as the game
// reads it; -1 when none is. A row's code is its first letters, as many as the field holds.
int RoleCodeRow(std::string_view code);
// Lists of the goals' and orders' further fields.
extern const ChoiceList GoalKindList;

// The fixed list behind a field's ValueList; nullptr for the lists built from the document.
const ChoiceList* FixedChoiceList(ValueList list);

// The rows a choice field offers and the byte each stands for: its list, with the field's own
// row values where it has them. Empty rows for the lists built from the document.
ChoiceList FieldChoices(const FieldInfo& field);

} // namespace sortiecraft
