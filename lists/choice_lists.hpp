#pragma once

#include "model/field_table.hpp"

#include <cstddef>
#include <span>
#include <string_view>

namespace sortiecraft {

// A fixed, ordered list of display names. The value stored for a choice is its row position.
struct ChoiceList {
    std::string_view name;
    std::span<const std::string_view> rows;

    std::size_t size() const { return rows.size(); }
    // The text of a stored value, or nullptr when the value has no row.
    const std::string_view* find(int value) const {
        return value >= 0 && static_cast<std::size_t>(value) < rows.size()
                   ? &rows[static_cast<std::size_t>(value)]
                   : nullptr;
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
extern const ChoiceList ConditionSlotList;

// The fixed list behind a field's ValueList; nullptr for the lists built from the document.
const ChoiceList* FixedChoiceList(ValueList list);

} // namespace sortiecraft
