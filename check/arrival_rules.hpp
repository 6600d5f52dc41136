#pragma once

#include "check/condition_rules.hpp"

#include <array>
#include <cstdint>

// When the game brings each flight group into space, and what follows from a group that never
// comes.
namespace sortiecraft::check {

// Why a flight group never arrives.
enum class NoArrival : std::uint8_t {
    None,
    NoCraftType,
    NoCraft,
    NoDifficulty,
    OnlyIfHuman,
    OwnHangar,
    MothershipNeverArrives,
    StartNever,
};

struct Arrival {
    // Placed as the mission starts, before the game looks at any trigger.
    bool atStart = false;
    NoArrival never = NoArrival::None;
    // How the game reads its start conditions once the mission runs, as last read: for a group
    // that arrives but not at the start, with every group known that never arrives.
    Reading start;
};

// Each flight group's arrival, and the state of the mission that follows: the groups that never
// arrive, on which conditions then never fire.
struct Arrivals {
    std::array<Arrival, MAX_FLIGHT_GROUPS> groups{};
    MissionState state;
};

Arrivals LearnArrivals(const MissionDocument& document);

// A group that never arrives, and the faults of its start conditions or the ones that count for
// nothing.
void CheckArrival(const MissionDocument& document, const Arrivals& arrivals, int slot,
                  Findings& findings);

// More craft in space at the start than the game has slots for.
void CheckCraftAtStart(const MissionDocument& document, const Arrivals& arrivals,
                       Findings& findings);

} // namespace sortiecraft::check
