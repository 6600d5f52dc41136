#pragma once

#include "model/mission_document.hpp"

#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <vector>

namespace sortiecraft {

// The contents of every slot, the goal strings, the description and the path, laid end to end.
// Comparing two of these tells whether an operation wrote anything it should have left alone,
// including the bytes just past an array that an off-by-one write would reach.
inline std::vector<std::uint8_t> DocumentContents(const MissionDocument& document) {
    std::vector<std::uint8_t> bytes;
    const auto append = [&bytes](const void* data, std::size_t size) {
        const auto* begin = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), begin, begin + size);
    };
    append(document.flightGroups.data(), sizeof document.flightGroups);
    append(document.flightGroupGoalStrings.data(), sizeof document.flightGroupGoalStrings);
    append(document.radioMessages.data(), sizeof document.radioMessages);
    append(document.description.data(), document.description.size());
    append(document.currentPath.data(), document.currentPath.size());
    return bytes;
}

// Names every byte of a record that differs from what it should hold, by its offset.
inline void ExpectSameBytes(std::span<const std::uint8_t> actual,
                            std::span<const std::uint8_t> expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t offset = 0; offset < expected.size(); ++offset) {
        EXPECT_EQ(actual[offset], expected[offset]) << "at byte " << offset;
    }
}

} // namespace sortiecraft
