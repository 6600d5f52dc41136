#pragma once

#include "common/little_endian.hpp"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace sortiecraft {

inline constexpr std::size_t MISSION_HEADER_SIZE = 164;
inline constexpr std::uint8_t MISSION_FILE_TAG = 12;
// The expansion's missions: the same layout, but for the texts at the end of the file.
inline constexpr std::uint8_t EXPANSION_MISSION_FILE_TAG = 14;

inline constexpr std::size_t IFF_NAME_COUNT = 4;
inline constexpr std::size_t IFF_NAME_SIZE = 20;

// The start of a mission file: the tag, the two counts, and the settings the game reads for the
// mission as a whole. The other bytes are the game's and are kept as read.
struct MissionHeader {
    std::uint8_t fileTag;
    std::uint8_t reserved1;
    LeUint16 flightGroupCount;
    LeUint16 radioMessageCount;
    std::uint8_t reserved6[2];
    // 1 in the game's own missions, as is byte 11.
    std::uint8_t flag8;
    // Seeds the random layout of the star backdrop and of asteroid fields.
    std::uint8_t backdropSeed;
    std::uint8_t reserved10;
    std::uint8_t flag11;
    std::uint8_t reserved12[8];
    // The names of IFF 2 to 5; empty for the game's own names.
    char iffNames[IFF_NAME_COUNT][IFF_NAME_SIZE];
    std::uint8_t missionType;
    // Not 0: no team's goals ever change their state.
    std::uint8_t goalsUnimportant;
    // The mission's countdown in whole minutes; 0 for none.
    std::uint8_t timeLimitMinutes;
    std::uint8_t reserved103[61];
};

static_assert(std::is_standard_layout_v<MissionHeader> &&
              std::is_trivially_copyable_v<MissionHeader>);
static_assert(sizeof(MissionHeader) == MISSION_HEADER_SIZE && alignof(MissionHeader) == 1);
static_assert(offsetof(MissionHeader, flightGroupCount) == 2);
static_assert(offsetof(MissionHeader, radioMessageCount) == 4);
static_assert(offsetof(MissionHeader, flag11) == 11);
static_assert(offsetof(MissionHeader, iffNames) == 20);
static_assert(offsetof(MissionHeader, missionType) == 100);

} // namespace sortiecraft
