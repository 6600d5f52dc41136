#include "editors/flight_group_pages.hpp"
#include "lists/choice_lists.hpp"
#include "lists/team_names.hpp"
#include "model/flight_group.hpp"
#include "model/mission_sections.hpp"
#include "resources/ids.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

namespace sortiecraft::editors {

namespace {

using namespace resources;

static_assert(GOAL_TEAM_FLAG_COUNT == GOAL_TEAM_COUNT && GOAL_TEAM_COUNT == TEAM_COUNT);

// Typing stops at five characters; a typed number outside what the game can count is held to
// its range, -32000 to 31750.
constexpr int BONUS_POINTS_LIMIT = 5;
// Four digits hold the longest limit a byte counts, 1275 seconds.
constexpr int TIME_LIMIT_LIMIT = 4;
// The characters a goal's text keeps before its terminator.
constexpr int GOAL_TEXT_LENGTH = static_cast<int>(FLIGHT_GOAL_TEXT_SIZE) - 1;
static_assert(static_cast<std::size_t>(GOAL_TEXT_EDIT_COUNT) == FLIGHT_GOAL_TEXT_STATES);
constexpr std::uint8_t PLAYER_ONE = 1;
constexpr std::uint8_t NO_GOAL = 0;

void NameTeamFlags(platform::Window& page, const MissionDocument& document) {
    for (int team = 0; team < GOAL_TEAM_FLAG_COUNT; ++team) {
        page.button(IDC_GOAL_TEAMS[team]).setText(TeamName(document, team));
    }
}

// The team of the flight group player 1 flies, or the first team when no group is flown.
int PlayerOneTeam(const MissionDocument& document) {
    const auto begin = document.flightGroups.begin();
    const auto end = begin + document.flightGroupCount;
    const auto flown = std::find_if(
        begin, end, [](const FlightGroup& group) { return group.playerFlyable == PLAYER_ONE; });
    return flown != end && flown->team < TEAM_COUNT ? flown->team : 0;
}

// The game ignores a goal that counts for no team, so a goal given a condition while it counts
// for none starts counting for the team of player 1, where the user sees it and can change it.
void CountNewGoalForPlayer(platform::Window& page, const MissionDocument& document, int control) {
    if (control != IDC_GOAL_TYPE) {
        return;
    }
    const int row = page.comboBox(IDC_GOAL_TYPE).selection();
    if (row < 0) {
        return;
    }
    const int goal = GoalList.valueOf(row);
    if (goal == NO_GOAL || goal == GOAL_NONE) {
        return;
    }
    const bool countsForATeam = std::any_of(
        std::begin(IDC_GOAL_TEAMS), std::end(IDC_GOAL_TEAMS),
        [&page](int flag) { return page.button(flag).isChecked(); });
    if (!countsForATeam) {
        page.button(IDC_GOAL_TEAMS[PlayerOneTeam(document)]).setChecked(true);
    }
}

} // namespace

// The goal slot selector picks one of the eight goals; every other control shows that goal.
// The game keeps no IFF for a goal's bonus, so "Bonus IFF:" is disabled and only holds its list.
// The time limit shows seconds.
std::vector<Binding> GoalsPageBindings() {
    constexpr int SLOT = IDC_GOAL_SLOT;
    std::vector<Binding> bindings = {
        SlotSelector(SLOT, FLIGHT_GOAL_COUNT, "Goal %d"),
        Selector(IDC_GOAL_TYPE, "goals[%d].goal").inSlotOf(SLOT),
        Selector(IDC_GOAL_AMOUNT, "goals[%d].amount").inSlotOf(SLOT),
        Selector(IDC_GOAL_KIND, "goals[%d].kind").inSlotOf(SLOT),
        NumberEdit(IDC_GOAL_TIME_LIMIT, "goals[%d].timeLimit", TIME_LIMIT_LIMIT).inSlotOf(SLOT),
        NumberEdit(IDC_GOAL_BONUS_POINTS, "goals[%d].bonusPoints", BONUS_POINTS_LIMIT)
            .inSlotOf(SLOT),
        ListOnly(IDC_GOAL_BONUS_IFF, IffList),
    };
    for (int team = 0; team < GOAL_TEAM_FLAG_COUNT; ++team) {
        bindings.push_back(CheckBox(IDC_GOAL_TEAMS[team],
                                    "goals[%d]." + ElementName("teams", team), CheckRule::NonZero)
                               .inSlotOf(SLOT));
    }
    return bindings;
}

// The goal slot selector here too, so that the texts follow the goal the page shows.
std::vector<Binding> GoalTextsBindings() {
    constexpr int SLOT = IDC_GOAL_SLOT;
    constexpr const char* TEXTS[GOAL_TEXT_EDIT_COUNT] = {
        "goals[%d].incompleteText", "goals[%d].completeText", "goals[%d].failedText"};
    std::vector<Binding> bindings = {SlotSelector(SLOT, FLIGHT_GOAL_COUNT, "Goal %d")};
    for (int state = 0; state < GOAL_TEXT_EDIT_COUNT; ++state) {
        bindings.push_back(
            TextEdit(IDC_GOAL_TEXTS[state], TEXTS[state], GOAL_TEXT_LENGTH).inSlotOf(SLOT));
    }
    return bindings;
}

PageBehaviour GoalsPageBehaviour() {
    return {NameTeamFlags, CountNewGoalForPlayer};
}

} // namespace sortiecraft::editors
