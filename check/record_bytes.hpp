/*
 * Names byte offsets within the flight group and mission header records and reads single bytes at
 * them. The flight group offsets are tied to the struct's fields at compile time, so a layout
 * change that moves one stops the build.
 */
#pragma once

#include "model/flight_group.hpp"
#include "model/mission_header.hpp"

#include <cstddef>
#include <cstdint>

// Bytes the game reads that the editor keeps without naming them, by their offsets in the record.
namespace sortiecraft::check {

inline constexpr std::size_t ARRIVE_ONLY_IF_HUMAN = 101;
inline constexpr std::size_t PLAYER_CRAFT = 102;
inline constexpr std::size_t ARRIVAL_DIFFICULTY = 109;
inline constexpr std::size_t SKIP_TO_ORDER_4 = 490;
inline constexpr std::size_t DEPARTURE_CLOCK_MINUTES = 1313;
inline constexpr std::size_t DEPARTURE_CLOCK_SECONDS = 1314;
// Equal to ARRIVE_ONLY_IF_HUMAN but counted in another record; ByteAt accepts either with both
// record types, so the caller must pair them rightly.
inline constexpr std::size_t GOALS_UNIMPORTANT = 101; // of the mission's header

static_assert(offsetof(FlightGroup, arriveOnlyIfHuman) == ARRIVE_ONLY_IF_HUMAN);
static_assert(offsetof(FlightGroup, playerCraft) == PLAYER_CRAFT);
static_assert(offsetof(FlightGroup, arrivalDifficulty) == ARRIVAL_DIFFICULTY);
static_assert(offsetof(FlightGroup, skipA) == SKIP_TO_ORDER_4);
static_assert(offsetof(FlightGroup, departureClockMinutes) == DEPARTURE_CLOCK_MINUTES);
static_assert(offsetof(FlightGroup, departureClockSeconds) == DEPARTURE_CLOCK_SECONDS);

// The offset is not checked and must be below the size of the record.
inline std::uint8_t ByteAt(const FlightGroup& group, std::size_t offset) {
    return reinterpret_cast<const std::uint8_t*>(&group)[offset];
}

inline std::uint8_t ByteAt(const MissionHeader& header, std::size_t offset) {
    return reinterpret_cast<const std::uint8_t*>(&header)[offset];
}

} // namespace sortiecraft::check
