#pragma once

#include "model/mission_header.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sortiecraft {

inline constexpr std::size_t GLOBAL_BLOCK_SIZE = 128;
inline constexpr std::size_t GLOBAL_BLOCK_COUNT = 10;
inline constexpr std::size_t TEAM_BLOCK_SIZE = 487;
inline constexpr std::size_t TEAM_BLOCK_COUNT = 10;
inline constexpr std::size_t BRIEFING_COUNT = 8;
inline constexpr std::size_t BRIEFING_FIXED_SIZE = 820;
// Ten flags in a briefing's fixed part: team t sees the briefing when flag t is set.
inline constexpr std::size_t BRIEFING_TEAM_FLAGS_AT = 810;
inline constexpr std::size_t BRIEFING_ENTRY_COUNT = 64;             // 32 tags, then 32 strings
inline constexpr std::size_t FLIGHT_GROUP_GOAL_STRINGS_SIZE = 1536; // 8 goals x 3 strings x 64
// A goal's texts: one while it is incomplete, one once complete, one once failed; the game reads
// at most 63 characters of each and a terminator.
inline constexpr std::size_t FLIGHT_GOAL_TEXT_STATES = 3;
inline constexpr std::size_t FLIGHT_GOAL_TEXT_SIZE = 64;
inline constexpr std::size_t GLOBAL_GOAL_STRINGS_SIZE = 53760;      // 10 teams x 5376
// An expansion mission ends with three texts of this size: the successful debriefing, the
// failed debriefing and the description.
inline constexpr std::size_t EXPANSION_TEXT_SIZE = 4096;
inline constexpr std::size_t EXPANSION_DEBRIEFINGS_SIZE = 2 * EXPANSION_TEXT_SIZE;

using FlightGroupGoalStrings = std::array<std::uint8_t, FLIGHT_GROUP_GOAL_STRINGS_SIZE>;

// The parts of a mission file that the editor does not show. A loaded mission keeps them as read
// so that saving gives them back to the game unchanged; a new mission has the fixed content that
// NewMissionSections returns.
struct MissionSections {
    MissionHeader header;
    std::array<std::uint8_t, GLOBAL_BLOCK_SIZE * GLOBAL_BLOCK_COUNT> globalBlocks;
    std::array<std::uint8_t, TEAM_BLOCK_SIZE * TEAM_BLOCK_COUNT> teamBlocks;
    std::array<std::vector<std::uint8_t>, BRIEFING_COUNT> briefings;
    std::array<std::uint8_t, GLOBAL_GOAL_STRINGS_SIZE> globalGoalStrings;
    // The expansion's two debriefings, which come before its description; empty in XvT's own
    // missions.
    std::vector<std::uint8_t> debriefings;
    // Whatever a file holds after its description; a file of the game's own layout holds nothing.
    std::vector<std::uint8_t> trailing;
};

// The briefing a new mission carries: the fixed part of an empty briefing and 64 empty entries.
const std::vector<std::uint8_t>& EmptyBriefing();

MissionSections NewMissionSections();

} // namespace sortiecraft
