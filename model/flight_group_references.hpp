#pragma once

#include "model/mission_document.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace sortiecraft {

// A place in the mission that names a flight group by its slot.
template <typename Byte> struct BasicFlightGroupReference {
    // Where it is, for a person: "flight group 3 \"Red\", start 1, first condition".
    std::string where;
    // The byte that holds the slot. Some places hold the slot plus one, so that 0 names none.
    Byte* byte;
    bool plusOne = false;

    // The slot named, or -1 for none.
    int slot() const { return plusOne ? *byte - 1 : *byte; }
};
using FlightGroupReference = BasicFlightGroupReference<std::uint8_t>;
using ConstFlightGroupReference = BasicFlightGroupReference<const std::uint8_t>;

// Calls visit for every place of the document that names a flight group: the conditions of the
// flight groups (start, depart, skip to order 4), of the radio messages and of the teams' global
// goals whose variable type is a flight group, order targets of that type, the motherships of a
// way in or out that uses one, and the flight group a drop-off order names.
void ForEachFlightGroupReference(MissionDocument& document,
                                 const std::function<void(const FlightGroupReference&)>& visit);
void ForEachFlightGroupReference(
    const MissionDocument& document,
    const std::function<void(const ConstFlightGroupReference&)>& visit);

// How a person names a record: 1-based, with its name.
std::string FlightGroupPlace(const MissionDocument& document, int slot);
std::string RadioMessagePlace(const MissionDocument& document, int slot);

} // namespace sortiecraft
