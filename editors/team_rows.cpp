/*
 * Refills a drop-down from a list, putting the mission's team names over some rows.
 */
#include "editors/flight_group_pages.hpp"
#include "lists/team_names.hpp"
#include "platform/row_operations.hpp"

#include <string>
#include <vector>

namespace sortiecraft::editors {

void NameTeamRows(platform::ComboBox& combo, const ChoiceList& list, int first, int count,
                  const MissionDocument& document) {
    std::vector<std::string> rows(list.rows.begin(), list.rows.end());
    // first + count must stay within the list's rows.
    for (int team = 0; team < count; ++team) {
        rows[static_cast<std::size_t>(first + team)] = TeamName(document, team);
    }
    // Row order is unchanged, so the same index restores the choice.
    const int shown = combo.selection();
    platform::ReplaceRows(combo, rows);
    combo.setSelection(shown);
}

} // namespace sortiecraft::editors
