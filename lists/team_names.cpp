/*
 * Names a team from its record in the mission, falling back to its number counted from 1, so that
 * an unnamed team 0 reads "Team 1".
 */
#include "lists/team_names.hpp"

#include "model/team_record.hpp"
#include "model/text_field.hpp"

namespace sortiecraft {

std::string TeamName(const MissionDocument& document, int team) {
    const auto& record =
        *reinterpret_cast<const TeamRecord*>(TeamBytes(document.sections, team).data());
    std::string name = ReadTextField(record.name, TEAM_NAME_SIZE);
    return name.empty() ? "Team " + std::to_string(team + 1) : name;
}

} // namespace sortiecraft
