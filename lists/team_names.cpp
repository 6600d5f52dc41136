#include "lists/team_names.hpp"

#include "model/text_field.hpp"

#include <cstddef>

namespace sortiecraft {

namespace {

// A team's record starts with a 16-bit word, then its 16-character name.
constexpr std::size_t TEAM_NAME_OFFSET = 2;
constexpr std::size_t TEAM_NAME_SIZE = 16;

} // namespace

std::string TeamName(const MissionDocument& document, int team) {
    const std::size_t at = static_cast<std::size_t>(team) * TEAM_BLOCK_SIZE + TEAM_NAME_OFFSET;
    std::string name = ReadTextField(
        reinterpret_cast<const char*>(document.sections.teamBlocks.data() + at), TEAM_NAME_SIZE);
    return name.empty() ? "Team " + std::to_string(team + 1) : name;
}

} // namespace sortiecraft
