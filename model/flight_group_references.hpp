#pragma once

#include "model/mission_document.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace sortiecraft {

// The part of a flight group that shows a place, so that an editor can open on it.
// Options holds the skip-to-order-4 pair.
enum class FlightGroupPart {
    General,
    Conditions,
    ArrivalDeparture,
    Waypoints,
    Goals,
    Orders,
    Options,
};

// A place in a record: the record, the part and the slot of that part (a condition pair: 0 start
// 1, 1 start 2, 2 depart; an order; a goal), or a briefing. A place outside the records and
// briefings has no index.
struct RecordSpot {
    int flightGroup = -1;
    int radioMessage = -1;
    FlightGroupPart part = FlightGroupPart::General;
    int slot = 0;
    int briefing = -1;
};

// Who holds a reference, read as a person would: the holder, the part of it and the detail, each
// a text with a number when the number is not 0: "order" 2, "target" 3.
struct ReferencePlace {
    enum class Holder { FlightGroup, RadioMessage, GlobalGoal, Briefing };
    Holder holder;
    int index;    // of the flight group, message, team or briefing
    int goal = 0; // of a team's global goals, from 1
    const char* part = "";
    int partNumber = 0;
    const char* detail = "";
    int detailNumber = 0;
    RecordSpot spot;

    // In full: "flight group 3 \"Red\", order 2, target 3", "briefing 1, event 4".
    std::string where(const MissionDocument& document) const;
    // Short, for a list of users: "Red order 2", "message 4", "team 1 global goal 2".
    std::string user(const MissionDocument& document) const;
};

// A place in the mission that names a flight group by its slot.
template <typename Byte> struct BasicFlightGroupReference {
    ReferencePlace place;
    // The slot, in a byte or, in a briefing, in a 16-bit word starting at this byte. Some places
    // hold the slot plus one, so that 0 names none.
    Byte* value;
    bool wide = false;
    bool plusOne = false;
    // The byte that makes value name a flight group: a depend type or a way in or out. Zero in it
    // names none; a drop-off or a briefing event has none.
    Byte* kind = nullptr;

    // Whether the game reads the slot. A mothership whose way in or out is hyperspace is not read
    // but still shown, and read again as soon as the way is set, so it is walked all the same.
    bool inUse() const { return kind == nullptr || *kind != 0; }

    // The slot named, or -1 for none.
    int slot() const {
        const int stored = wide ? value[0] | value[1] << 8 : *value;
        return plusOne ? stored - 1 : stored;
    }
};
using FlightGroupReference = BasicFlightGroupReference<std::uint8_t>;
using ConstFlightGroupReference = BasicFlightGroupReference<const std::uint8_t>;

// Calls visit for every place of the document that names a flight group: the conditions of the
// flight groups (start, depart, skip to order 4), of the radio messages and of the teams' global
// goals whose variable type is a flight group, order targets of that type, the four motherships
// whatever their way in or out (see inUse), the flight group a drop-off order names, and the
// briefings' flight group tag events.
void ForEachFlightGroupReference(MissionDocument& document,
                                 const std::function<void(const FlightGroupReference&)>& visit);
void ForEachFlightGroupReference(
    const MissionDocument& document,
    const std::function<void(const ConstFlightGroupReference&)>& visit);

// Gives every reference to a flight group of the mission the slot newSlot returns for it; a
// reference for which it returns -1 names none afterwards (a briefing's tag event is removed).
// References to slots the mission does not have are left as they are.
void RenumberFlightGroupReferences(MissionDocument& document,
                                   const std::function<int(int)>& newSlot);

// The places outside the flight group itself that name it, one entry per user and part, in
// mission order: "Blue start 1", "message 4".
std::vector<std::string> FlightGroupUsers(const MissionDocument& document, int slot);

// How a person names a record: 1-based, with its name.
std::string FlightGroupPlace(const MissionDocument& document, int slot);
std::string RadioMessagePlace(const MissionDocument& document, int slot);
// The same, written at the end of text.
void AppendFlightGroupPlace(std::string& text, const MissionDocument& document, int slot);
void AppendRadioMessagePlace(std::string& text, const MissionDocument& document, int slot);

} // namespace sortiecraft
