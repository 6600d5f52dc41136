#pragma once

#include "model/flight_group.hpp"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace sortiecraft {

// Four conditions in two pairs, each pair followed by its AND/OR byte (1 = OR), as a radio
// message and each goal of a team's global goals hold them.
struct ConditionBlock {
    TriggerCondition first;
    TriggerCondition second;
    std::uint8_t reserved8[2];
    std::uint8_t firstAndOr;
    TriggerCondition third;
    TriggerCondition fourth;
    std::uint8_t reserved19[2];
    std::uint8_t secondAndOr;
};

static_assert(std::is_standard_layout_v<ConditionBlock> && alignof(ConditionBlock) == 1);
static_assert(sizeof(ConditionBlock) == 22);
static_assert(offsetof(ConditionBlock, firstAndOr) == 10);
static_assert(offsetof(ConditionBlock, third) == 11);
static_assert(offsetof(ConditionBlock, secondAndOr) == 21);

// The block that starts at a record's byte offset, for records that keep one inside bytes the
// editor otherwise does not name; const bytes give a block to read.
template <typename Byte> auto& ConditionBlockAt(Byte* bytes) {
    using Block = std::conditional_t<std::is_const_v<Byte>, const ConditionBlock, ConditionBlock>;
    return *reinterpret_cast<Block*>(bytes);
}

} // namespace sortiecraft
