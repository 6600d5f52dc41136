/*
 * Describes the bytes of a global goal and of its texts as two field tables, each built on first
 * request and then shared. Both take their condition names from one array, so a condition is
 * called the same in either table.
 */
#include "model/field_table.hpp"
#include "model/field_table_builder.hpp"
#include "model/global_goal_record.hpp"

#include <cstddef>
#include <string>

namespace sortiecraft {

namespace {

using field_tables::OffsetOf;
using field_tables::TableBuilder;

std::vector<FieldInfo> BuildGlobalGoalFields() {
    using Goal = GlobalGoal;
    using Block = ConditionBlock;
    TableBuilder table(sizeof(Goal));
    const std::size_t block = OffsetOf(&Goal::conditions);
    const char* const* names = GLOBAL_GOAL_CONDITION_NAMES;
    table.condition(names[0], block + OffsetOf(&Block::first));
    table.condition(names[1], block + OffsetOf(&Block::second));
    // Members of the condition block are given with the block's offset as their base, members of
    // the goal itself with 0.
    table.reserved(block, &Block::reserved8);
    table.number("pair1AndOr", block, &Block::firstAndOr);
    table.condition(names[2], block + OffsetOf(&Block::third));
    table.condition(names[3], block + OffsetOf(&Block::fourth));
    table.reserved(block, &Block::reserved19);
    table.number("pair2AndOr", block, &Block::secondAndOr);
    table.text("name", 0, &Goal::name);
    table.reserved(0, &Goal::reserved38);
    table.number("pairsAndOr", 0, &Goal::pairsAndOr);
    table.reserved(0, &Goal::reserved40);
    // The stored byte is signed and counts units, so the field carries the scale that turns it
    // into points.
    table.number("points", 0, &Goal::points).scale = BONUS_POINTS_UNIT;
    return table.finish();
}

std::vector<FieldInfo> BuildGlobalGoalTextFields() {
    TableBuilder table(sizeof(GlobalGoalTexts));
    for (int condition = 0; condition < GLOBAL_GOAL_CONDITIONS; ++condition) {
        for (int state = 0; state < GOAL_TEXT_STATES; ++state) {
            // Offsets follow the array order, condition before state: pair2A.completeText lies at
            // (2 * 3 + 1) * 64 = 448, and the last text ends at 768, the size of the record.
            table.add(
                std::string(GLOBAL_GOAL_CONDITION_NAMES[condition]) + "." + GOAL_TEXT_NAMES[state],
                static_cast<std::size_t>(condition * GOAL_TEXT_STATES + state) * GOAL_TEXT_SIZE,
                GOAL_TEXT_SIZE, FieldKind::Text);
        }
    }
    return table.finish();
}

} // namespace

const std::vector<FieldInfo>& GlobalGoalFields() {
    static const std::vector<FieldInfo> fields = BuildGlobalGoalFields();
    return fields;
}

const std::vector<FieldInfo>& GlobalGoalTextFields() {
    static const std::vector<FieldInfo> fields = BuildGlobalGoalTextFields();
    return fields;
}

} // namespace sortiecraft
