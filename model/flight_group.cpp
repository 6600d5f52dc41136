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
    for (FlightGoal& goal : record.goals) {
        goal.goal = GOAL_NONE;
    }
    record.waypointEnabled[0].set(1);
}

} // namespace sortiecraft
