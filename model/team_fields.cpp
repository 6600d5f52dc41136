/*
 * Lays out a team block as a table of named fields taken from TeamRecord's own members, so that
 * offsets follow the struct; the table is built once, on the first call to TeamFields, and shared
 * by later callers.
 */
#include "model/field_table.hpp"
#include "model/field_table_builder.hpp"
#include "model/team_record.hpp"

#include <cstddef>

namespace sortiecraft {

namespace {

using field_tables::OffsetOf;
using field_tables::TableBuilder;

std::vector<FieldInfo> BuildTeamFields() {
    using Team = TeamRecord;
    TableBuilder table(sizeof(Team));
    table.number("present", 0, &Team::present);
    table.text("name", 0, &Team::name);
    table.reserved(0, &Team::reserved18);
    for (int team = 0; team < static_cast<int>(TEAM_ALLY_COUNT); ++team) {
        table.numberAt("allies", 0, &Team::allies, team);
    }
    for (std::size_t message = 0; message < TEAM_END_MESSAGE_COUNT; ++message) {
        // The offset is worked out by hand: endMessages starts at byte 36, so message 2 lies at 36
        // + 2 * 64 = 164.
        table.add(ElementName("endMessages", static_cast<int>(message)),
                  OffsetOf(&Team::endMessages) + message * TEAM_END_MESSAGE_SIZE,
                  TEAM_END_MESSAGE_SIZE, FieldKind::Text);
    }
    table.reserved(0, &Team::reserved420);
    return table.finish();
}

} // namespace

const std::vector<FieldInfo>& TeamFields() {
    static const std::vector<FieldInfo> fields = BuildTeamFields();
    return fields;
}

} // namespace sortiecraft
