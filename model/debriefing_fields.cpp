/*
 * Describes the debriefings record as two equally long texts, in a table built on first use and
 * then shared.
 */
#include "model/field_table.hpp"
#include "model/field_table_builder.hpp"
#include "model/mission_sections.hpp"

namespace sortiecraft {

namespace {

std::vector<FieldInfo> BuildDebriefingFields() {
    field_tables::TableBuilder table(EXPANSION_DEBRIEFINGS_SIZE);
    table.add("successfulDebriefing", 0, EXPANSION_TEXT_SIZE, FieldKind::Text);
    // Starts where the first text ends; finish() throws unless both together fill
    // EXPANSION_DEBRIEFINGS_SIZE exactly.
    table.add("failedDebriefing", EXPANSION_TEXT_SIZE, EXPANSION_TEXT_SIZE, FieldKind::Text);
    return table.finish();
}

} // namespace

const std::vector<FieldInfo>& DebriefingFields() {
    static const std::vector<FieldInfo> fields = BuildDebriefingFields();
    return fields;
}

} // namespace sortiecraft
