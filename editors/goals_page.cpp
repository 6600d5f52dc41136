#include "editors/flight_group_pages.hpp"
#include "model/flight_group.hpp"
#include "resources/ids.hpp"

namespace sortiecraft::editors {

namespace {

// Five characters hold every int16 a user would type; a larger number keeps its low 16 bits.
constexpr int BONUS_POINTS_LIMIT = 5;

} // namespace

// The goal slot selector picks one of the eight goals; every other control shows that goal.
std::vector<Binding> GoalsPageBindings() {
    using namespace resources;
    constexpr int SLOT = IDC_GOAL_SLOT;
    return {
        SlotSelector(SLOT, FLIGHT_GOAL_COUNT),
        Selector(IDC_GOAL_TYPE, "goals[%d].goal").inSlotOf(SLOT),
        Selector(IDC_GOAL_AMOUNT, "goals[%d].amount").inSlotOf(SLOT),
        NumberEdit(IDC_GOAL_BONUS_POINTS, "goals[%d].bonusPoints", BONUS_POINTS_LIMIT)
            .inSlotOf(SLOT),
        Selector(IDC_GOAL_BONUS_IFF, "goals[%d].bonusIff").inSlotOf(SLOT),
    };
}

} // namespace sortiecraft::editors
