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

// The start of a mission file. Only the tag and the two counts mean something to the editor; the
// rest is the game's and is kept as read.
struct MissionHeader {
    std::uint8_t fileTag;
    std::uint8_t reserved1;
    LeUint16 flightGroupCount;
    LeUint16 radioMessageCount;
    std::uint8_t reserved6[2];
    // 1 in the game's own missions, as is byte 11.
    std::uint8_t flag8;
    std::uint8_t reserved9[2];
    std::uint8_t flag11;
    std::uint8_t reserved12[152];
};

static_assert(std::is_standard_layout_v<MissionHeader> &&
              std::is_trivially_copyable_v<MissionHeader>);
static_assert(sizeof(MissionHeader) == MISSION_HEADER_SIZE && alignof(MissionHeader) == 1);
static_assert(offsetof(MissionHeader, flightGroupCount) == 2);
static_assert(offsetof(MissionHeader, radioMessageCount) == 4);
static_assert(offsetof(MissionHeader, flag11) == 11);

} // namespace sortiecraft
