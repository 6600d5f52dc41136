/*
 * Builds the table for the block of texts that belongs to a flight group's goals, with one text
 * for each goal and state. The texts lie goal by goal, so a running offset is enough to place
 * them, and the finished table is built once and shared.
 */
#include "model/field_table.hpp"
#include "model/field_table_builder.hpp"
#include "model/flight_group.hpp"
#include "model/mission_sections.hpp"

#include <cstddef>
#include <iterator>

namespace sortiecraft {

namespace {

// The states a goal's texts are shown in, in the order the texts lie for each goal.
constexpr const char* GOAL_TEXT_NAMES[] = {"incompleteText", "completeText", "failedText"};
// A name missing here would shift every text after it.
static_assert(std::size(GOAL_TEXT_NAMES) == FLIGHT_GOAL_TEXT_STATES);
static_assert(FLIGHT_GROUP_GOAL_STRINGS_SIZE == static_cast<std::size_t>(FLIGHT_GOAL_COUNT) *
                                                  FLIGHT_GOAL_TEXT_STATES * FLIGHT_GOAL_TEXT_SIZE);

std::vector<FieldInfo> BuildFlightGroupGoalTextFields() {
    field_tables::TableBuilder table(FLIGHT_GROUP_GOAL_STRINGS_SIZE);
    std::size_t offset = 0;
    for (int goal = 0; goal < FLIGHT_GOAL_COUNT; ++goal) {
        const std::string prefix = ElementName("goals", goal) + ".";
        for (const char* state : GOAL_TEXT_NAMES) {
            // "goals[1].completeText" is the fifth text, so it starts four text sizes in.
            table.add(prefix + state, offset, FLIGHT_GOAL_TEXT_SIZE, FieldKind::Text);
            offset += FLIGHT_GOAL_TEXT_SIZE;
        }
    }
    return table.finish();
}

} // namespace

const std::vector<FieldInfo>& FlightGroupGoalTextFields() {
    static const std::vector<FieldInfo> fields = BuildFlightGroupGoalTextFields();
    return fields;
}

} // namespace sortiecraft
