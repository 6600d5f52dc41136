#include "editors/flight_group_pages.hpp"
#include "lists/choice_lists.hpp"
#include "model/flight_group.hpp"
#include "resources/ids.hpp"

namespace sortiecraft::editors {

namespace {

// Typing stops at five characters; a typed number outside what the game can count is held to
// its range, -32000 to 31750.
constexpr int BONUS_POINTS_LIMIT = 5;

} // namespace

// The goal slot selector picks one of the eight goals; every other control shows that goal.
// The game keeps no IFF for a goal's bonus, so "Bonus IFF:" is disabled and only holds its list;
// the goal's kind and team flags are the game's and stay as they are.
std::vector<Binding> GoalsPageBindings() {
    using namespace resources;
    constexpr int SLOT = IDC_GOAL_SLOT;
    return {
        SlotSelector(SLOT, FLIGHT_GOAL_COUNT, "Goal %d"),
        Selector(IDC_GOAL_TYPE, "goals[%d].goal").inSlotOf(SLOT),
        Selector(IDC_GOAL_AMOUNT, "goals[%d].amount").inSlotOf(SLOT),
        NumberEdit(IDC_GOAL_BONUS_POINTS, "goals[%d].bonusPoints", BONUS_POINTS_LIMIT)
            .inSlotOf(SLOT),
        ListOnly(IDC_GOAL_BONUS_IFF, IffList),
    };
}

} // namespace sortiecraft::editors
