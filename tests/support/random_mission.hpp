#pragma once

#include "support/mission_bytes.hpp"

#include <cstdint>
#include <random>

namespace sortiecraft::fixture {

// A mission of either game with every byte random that its layout leaves free: the file tag, the
// record counts, the message slots, the goal counts and the teams' present words are what the
// layout needs; briefings stay as in a new mission, as their length follows from their content.
Bytes RandomMission(std::mt19937& random);

// A number below bound.
int Below(std::mt19937& random, int bound);

// How many random missions a run tries, and the series they come from: SORTIECRAFT_RANDOM_MISSIONS
// (fallback unless set) from the series SORTIECRAFT_RANDOM_SEED (1 unless set). Mission k of a
// run has its own seed, which alone repeats it.
int RandomMissionCount(int fallback);
std::uint32_t RandomMissionSeed(int mission);

} // namespace sortiecraft::fixture
