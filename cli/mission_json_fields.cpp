/*
 * Builds one-field tables, once each, for the parts of a mission's JSON that belong to no record,
 * so the reader and the schema can treat them like any record's fields.
 */
#include "cli/mission_json_fields.hpp"

#include "cli/mission_json_keys.hpp"
#include "model/global_goal_record.hpp"
#include "model/mission_document.hpp"
#include "model/mission_sections.hpp"

namespace sortiecraft {

namespace {

std::vector<FieldInfo> OneField(const char* name, std::size_t size, FieldKind kind) {
    FieldInfo field;
    field.name = name;
    field.size = size;
    field.kind = kind;
    return {field};
}

} // namespace

const std::vector<FieldInfo>& DescriptionFields(std::size_t size) {
    static const std::vector<FieldInfo> xvt =
        OneField(json_keys::DESCRIPTION, DESCRIPTION_SIZE, FieldKind::Text);
    static const std::vector<FieldInfo> expansion =
        OneField(json_keys::DESCRIPTION, EXPANSION_TEXT_SIZE, FieldKind::Text);
    // Any size other than the expansion's gets the XvT table. Both are static, so the reference
    // returned stays valid after the call.
    return size == EXPANSION_TEXT_SIZE ? expansion : xvt;
}

const std::vector<FieldInfo>& UnplayedGoalTextFields() {
    static const std::vector<FieldInfo> fields =
        OneField(json_keys::UNPLAYED_GOAL_TEXTS,
                 (GLOBAL_GOAL_TEXT_GOALS - GLOBAL_GOALS_PLAYED) * sizeof(GlobalGoalTexts),
                 FieldKind::Reserved);
    return fields;
}

} // namespace sortiecraft
