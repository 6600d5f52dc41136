#include "model/flight_group.hpp"

#include <cstring>
#include <initializer_list>

namespace sortiecraft {

void InitFlightGroup(FlightGroup& record) {
    std::memset(&record, 0, sizeof record);
    record.shipCount = 1;
    record.waves = 1;
    for (TriggerCondition* condition : {&record.start1A, &record.start1B, &record.start2A,
                                        &record.start2B, &record.departA, &record.departB}) {
        condition->trigger = TRIGGER_NONE;
    }
    record.departA.dependType = 10;
    // With these the single "Start 1" condition of a new group is enough for the game to start
    // it; with zeros "Start 2", whose conditions are "None", would have to hold too.
    record.start1AndOr = CONDITIONS_OR;
    record.start2AndOr = CONDITIONS_OR;
    record.useBothStarts = CONDITIONS_OR;
    record.departAndOr = CONDITIONS_OR;
    for (FlightGoal& goal : record.goals) {
        goal.goal = GOAL_NONE;
    }
    record.waypointEnabled[0].set(1);
}

} // namespace sortiecraft
