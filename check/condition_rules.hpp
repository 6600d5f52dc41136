#pragma once

#include "model/flight_group.hpp"
#include "model/radio_message.hpp"

#include <string>
#include <vector>

// How the game reads conditions and their pairs, for the mission check.
namespace sortiecraft {

struct PairFinding {
    std::string where; // "start 1", "depart"
    int slot;          // of the pair: 0 start 1, 1 start 2, 2 depart
    std::string text;
};

// The condition pairs of a flight group that can never be true or are always true whatever
// their other condition says, and conditions whose variable type never fires in a trigger.
std::vector<PairFinding> FlightGroupPairFindings(const FlightGroup& group);

// Whether the group is in flight as the mission starts: no start delay, and its start
// conditions hold from the first moment.
bool ArrivesAtOnce(const FlightGroup& group);

// Whether the message's conditions can ever be true.
bool MessageCanPlay(const RadioMessage& message);

} // namespace sortiecraft
