#pragma once

#include "check/mission_check.hpp"
#include "lists/choice_lists.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The mission the check tests start from, the bytes they change, and the table runner that
// compares a changed mission's findings with the ones expected.
namespace sortiecraft::check_test {

inline constexpr std::uint8_t ALWAYS = 0;
inline constexpr std::uint8_t ARRIVED = 1;
inline constexpr std::uint8_t DESTROYED = 2;
inline constexpr std::uint8_t ATTACKED = 3;
inline constexpr std::uint8_t SURVIVED = 9;
inline constexpr std::uint8_t NONE = 10;
inline constexpr std::uint8_t NO_SECOND_CONDITION = 39;
inline constexpr std::uint8_t FLIGHT_GROUP = 1;
inline constexpr std::uint8_t X_WING = 1;
inline constexpr std::uint8_t ORDER_ATTACK = 7;
inline constexpr std::uint8_t ORDER_DROP_OFF = 18;
inline constexpr std::uint8_t OR = 1;
inline constexpr std::uint8_t AND = 0;

// Bytes of a flight group the editor keeps without naming them.
inline constexpr std::size_t ARRIVE_ONLY_IF_HUMAN = 101;
inline constexpr std::size_t PLAYER_CRAFT = 102;
inline constexpr std::size_t ARRIVAL_DIFFICULTY = 109;
inline constexpr std::size_t SKIP_TO_ORDER_4 = 490;
inline constexpr std::size_t SKIP_JOIN = 500;
inline constexpr std::size_t DEPARTURE_CLOCK_SECONDS = 1314;
// Bytes of a radio message: its second condition, the joins of its pairs, and the join of the
// pairs.
inline constexpr std::size_t MESSAGE_SECOND_CONDITION = 80;
inline constexpr std::size_t MESSAGE_FIRST_JOIN = 86;
inline constexpr std::size_t MESSAGE_PAIRS_JOIN = 115;

// How the check names the sound mission's records and the groups tests add to it.
inline const std::string G1 = "flight group 1 \"New Flightgroup 1\"";
inline const std::string G2 = "flight group 2 \"New Flightgroup 2\"";
inline const std::string G3 = "flight group 3 \"New Flightgroup 3\"";

// A mission with nothing to find: flight group 1 flown by player 1 and flight group 2 flown by
// the computer, both X-Wings of team 1 in space from the start, each attacking the other; a
// primary goal for team 1 on flight group 1; a message for team 1 that plays at the start; a
// description.
std::unique_ptr<MissionDocument> SoundMission();

// Appends a flight group like flight group 2 of the sound mission.
void AddSoundGroup(MissionDocument& document);

FlightGroup& Group(MissionDocument& document, int slot);
std::uint8_t& GroupByte(MissionDocument& document, int slot, std::size_t offset);
std::uint8_t& MessageByte(MissionDocument& document, int slot, std::size_t offset);
// A byte of a team's global goals: count word at 0, primary goal from 2, prevent from 44, bonus
// from 86.
std::uint8_t& GlobalByte(MissionDocument& document, int team, std::size_t offset);

// A list's text for a value, in quotes, as the check names it.
std::string Quoted(const ChoiceList& list, int value);

// One finding a case expects: its severity, its place, a part of its sentence and its spot.
struct Expected {
    Severity severity;
    std::string where;
    std::string says;
    RecordSpot spot;
};

RecordSpot GroupSpot(int slot, FlightGroupPart part = FlightGroupPart::General, int partSlot = 0);
RecordSpot MessageSpot(int slot);
RecordSpot BriefingSpot(int briefing);

// The smallest change to the sound mission that shows a rule, and every finding it gives, in
// the order the check gives them.
struct Case {
    const char* rule;
    std::function<void(MissionDocument&)> change;
    std::vector<Expected> findings;
};

void CheckCases(const std::vector<Case>& cases);

std::string Describe(const std::vector<Finding>& findings);

} // namespace sortiecraft::check_test
