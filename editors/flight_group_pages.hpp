#pragma once

#include "editors/field_binding.hpp"
#include "lists/choice_lists.hpp"
#include "model/mission_document.hpp"
#include "platform/window.hpp"

#include <vector>

namespace sortiecraft::editors {

// The tables of the Flight Group Editor's nine pages, in tab order. The frame builds one
// PageBindings from each.
std::vector<Binding> GeneralPageBindings();
std::vector<Binding> ArrivalConditionsPageBindings();
std::vector<Binding> ArrivalDeparturePageBindings();
std::vector<Binding> WaypointsPageBindings();
std::vector<Binding> GoalsPageBindings();
std::vector<Binding> OrdersPageBindings();
std::vector<Binding> SelectionsPageBindings();
std::vector<Binding> CraftPageBindings();
std::vector<Binding> OptionsPageBindings();
// The Goals page also shows each goal's texts, which lie in the flight group's goal texts
// (FlightGroupGoalTextFields) rather than in its record.
std::vector<Binding> GoalTextsBindings();

// What a page does beyond moving its fields: after each load (and when the names it shows may have
// changed), and after the user picked a row in one of its selectors, once the bindings have done
// their part. Either may be left out.
struct PageBehaviour {
    void (*loaded)(platform::Window& page, const MissionDocument& document) = nullptr;
    void (*picked)(platform::Window& page, const MissionDocument& document, int control) = nullptr;
};

// The General page names its IFF rows after the mission's IFF names.
PageBehaviour GeneralPageBehaviour();

// The Goals page names its team flags after the mission's teams, and a goal given a condition
// while it counts for no team counts for player 1's.
PageBehaviour GoalsPageBehaviour();

// The Craft page names the teams its roles and radio offer after the mission's teams.
PageBehaviour CraftPageBehaviour();

// The Selections page names the rows of its team selector after the mission's teams.
PageBehaviour SelectionsPageBehaviour();

// Gives the selector the rows of list, those from first on naming teams 1 to count called after
// the mission's teams; the row shown stays as it was.
void NameTeamRows(platform::ComboBox& combo, const ChoiceList& list, int first, int count,
                  const MissionDocument& document);

} // namespace sortiecraft::editors
