#pragma once

#include "common/little_endian.hpp"
#include "model/mission_sections.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace sortiecraft {

inline constexpr std::size_t TEAM_NAME_SIZE = 16;
inline constexpr std::size_t TEAM_ALLY_COUNT = 10;
inline constexpr std::size_t TEAM_END_MESSAGE_COUNT = 6;
inline constexpr std::size_t TEAM_END_MESSAGE_SIZE = 64;

// One team's block exactly as the mission file holds it. The game reads the rest of the block
// only when present is not 0.
struct TeamRecord {
    LeInt16 present;
    char name[TEAM_NAME_SIZE];
    std::uint8_t reserved18[8];
    // Not 0: allied with that team.
    std::uint8_t allies[TEAM_ALLY_COUNT];
    // Shown in flight to this team's player: two when its primary goals are complete, two when
    // they have failed, two when its bonus goals are complete.
    char endMessages[TEAM_END_MESSAGE_COUNT][TEAM_END_MESSAGE_SIZE];
    std::uint8_t reserved420[67];
};

static_assert(std::is_standard_layout_v<TeamRecord> && std::is_trivially_copyable_v<TeamRecord>);
static_assert(sizeof(TeamRecord) == TEAM_BLOCK_SIZE && alignof(TeamRecord) == 1);
static_assert(offsetof(TeamRecord, name) == 2);
static_assert(offsetof(TeamRecord, allies) == 26);
static_assert(offsetof(TeamRecord, endMessages) == 36);

// The bytes of team (0 to 9) in the mission's team blocks.
inline std::span<std::uint8_t> TeamBytes(MissionSections& sections, int team) {
    return std::span<std::uint8_t>(sections.teamBlocks)
        .subspan(static_cast<std::size_t>(team) * TEAM_BLOCK_SIZE, TEAM_BLOCK_SIZE);
}
inline std::span<const std::uint8_t> TeamBytes(const MissionSections& sections, int team) {
    return std::span<const std::uint8_t>(sections.teamBlocks)
        .subspan(static_cast<std::size_t>(team) * TEAM_BLOCK_SIZE, TEAM_BLOCK_SIZE);
}

} // namespace sortiecraft
