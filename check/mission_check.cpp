/*
 * Runs the separate rule sets over one mission, gathers their results in a single Findings and
 * returns them sorted. What is learned about arrivals comes first, since later rules read
 * conditions against its state. The remaining functions cut the parts of a finding out of the text
 * it shares with others, or name its severity.
 */
#include "check/mission_check.hpp"

#include "check/arrival_rules.hpp"
#include "check/briefing_rules.hpp"
#include "check/departure_rules.hpp"
#include "check/findings.hpp"
#include "check/global_goal_rules.hpp"
#include "check/goal_rules.hpp"
#include "check/limit_rules.hpp"
#include "check/message_rules.hpp"
#include "check/order_rules.hpp"
#include "check/player_rules.hpp"
#include "check/reference_rules.hpp"
#include "check/severity_names.hpp"
#include "lists/team_names.hpp"
#include "model/flight_group_reference_walk.hpp"

namespace sortiecraft {

std::vector<Finding> CheckMission(const MissionDocument& document) {
    using namespace check;
    Findings findings;
    // Which groups never arrive decides which conditions can fire, so it is known first.
    const Arrivals arrivals = LearnArrivals(document);
    const MissionState& state = arrivals.state;
    // Keeps references to the document and the findings, and adds an error whenever one of the
    // walks below hands it a missing group.
    const MissingFlightGroups missing(document, findings);
    CheckMissionLimits(document, findings);
    CheckCraftAtStart(document, arrivals, findings);
    // Lives outside the loop because it remembers, across groups, which player numbers are already
    // taken.
    PlayerRules players;
    for (int slot = 0; slot < document.flightGroupCount; ++slot) {
        reference_walk::FlightGroupReferences(document, slot, missing);
        CheckFlightGroupLimits(document, slot, findings);
        players.check(document, slot, findings);
        CheckArrival(document, arrivals, slot, findings);
        CheckDeparture(document, state, slot, findings);
        CheckOrders(document, state, slot, findings);
        CheckGoals(document, arrivals, slot, findings);
    }
    players.finish(findings);
    CheckMessages(document, state, missing, findings);
    for (int team = 0; team < TEAM_COUNT; ++team) {
        CheckGlobalGoals(document, state, team, findings);
    }
    reference_walk::GlobalGoalReferences(document, missing);
    CheckTeamsCanWin(document, state, findings);
    reference_walk::BriefingReferences(document, missing);
    CheckBriefings(document, findings);
    if (DescriptionText(document).empty()) {
        findings.add(Severity::Note, "mission", "It has no description.");
    }
    // Sorting consumes the findings, so nothing may be added after this.
    return std::move(findings).sorted();
}

std::string_view Finding::where() const {
    const std::size_t at =
        lineAt + check::SEVERITY_NAMES[static_cast<std::size_t>(severity)].size() + 2;
    // In "error: mission: It has no description." with lineAt 0, the name's 5 letters plus 2 for
    // ": " give at = 7; textAt is 16, so the length is 16 - 2 - 7 = 7, "mission".
    return {lines.get() + at, textAt - 2 - at};
}

std::string FindingLine(const Finding& finding) {
    return std::string(finding.line());
}

const char* SeverityName(Severity severity) {
    // The plain pointer ends in a null only because each name views a whole string literal.
    return check::SEVERITY_NAMES[static_cast<std::size_t>(severity)].data();
}

} // namespace sortiecraft
