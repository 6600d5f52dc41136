/*
 * Visits the places in a mission where a flight group is named and gives the visitor a description
 * of the place and a pointer to the byte itself. AllReferences goes through the flight groups, the
 * radio messages, the global goals and the briefings in turn, and the conditions in the first
 * three all pass through VisitCondition, which drops those that name no group. Because the
 * pointers lead into the document, a visitor of a non-const document can renumber groups in place,
 * while a const document yields pointers to const.
 */
#pragma once

#include "model/briefing_events.hpp"
#include "model/condition_block.hpp"
#include "model/flight_group_references.hpp"
#include "model/global_goal_record.hpp"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// The walk over every place of a mission that names a flight group, as a template, so that a
// caller that walks often (the mission check) has its visit inlined. ForEachFlightGroupReference
// is the same walk for everyone else.
namespace sortiecraft::reference_walk {

using Holder = ReferencePlace::Holder;

// A condition's variable names a flight group for these variable types.
inline constexpr std::uint8_t VARIABLE_FLIGHT_GROUP = 1;
inline constexpr std::uint8_t VARIABLE_ALL_FLIGHT_GROUPS_EXCEPT = 15;
inline constexpr std::uint8_t ORDER_DROP_OFF = 18;

// For any other type the target byte counts something else, and a visitor that renumbered it would
// damage the condition.
inline bool NamesFlightGroup(std::uint8_t variableType) {
    return variableType == VARIABLE_FLIGHT_GROUP ||
           variableType == VARIABLE_ALL_FLIGHT_GROUPS_EXCEPT;
}

// The walk serves the document as it is and as read only: T, const when Document is.
template <typename Document, typename T>
using Like = std::conditional_t<std::is_const_v<Document>, const T, T>;

inline constexpr const char* CONDITION_NAMES[] = {"first condition", "second condition",
                                                  "third condition", "fourth condition"};

// The place is made only for a condition that names a flight group: most name none.
template <typename Condition, typename MakePlace, typename Visit>
void VisitCondition(Condition& condition, const MakePlace& makePlace, const Visit& visit) {
    // The braces build the visitor's argument, so its parameter needs a definite type; a lambda
    // taking auto would not compile. The type byte goes along for the visitor to read with the
    // target.
    if (NamesFlightGroup(condition.dependType)) {
        visit({makePlace(), &condition.target, false, false, &condition.dependType});
    }
}

// Visits one group's start, depart and skip conditions, then its motherships, then its orders.
template <typename Document, typename Visit>
void FlightGroupReferences(Document& document, int slot, const Visit& visit) {
    using Condition = Like<Document, TriggerCondition>;
    using Byte = Like<Document, std::uint8_t>;
    auto& group = document.flightGroups[static_cast<std::size_t>(slot)];
    // Fills in what the group's places share. The values are matched to ReferencePlace's members
    // by position, so their order has to follow that struct.
    const auto place = [slot](FlightGroupPart part, int partSlot, const char* name,
                              int number = 0) {
        return ReferencePlace{Holder::FlightGroup,
                              slot,
                              0,
                              name,
                              number,
                              "",
                              0,
                              RecordSpot{slot, -1, part, partSlot}};
    };
    // The const covers the rows, not what their references name, so the conditions of a non-const
    // document stay writable.
    const struct {
        Condition& condition;
        const char* pair;
        int slot;
        int second;
    } conditions[] = {
        {group.start1A, "start 1", 0, 0}, {group.start1B, "start 1", 0, 1},
        {group.start2A, "start 2", 1, 0}, {group.start2B, "start 2", 1, 1},
        {group.departA, "depart", 2, 0},  {group.departB, "depart", 2, 1},
    };
    for (const auto& c : conditions) {
        VisitCondition(
            c.condition,
            [&] {
                ReferencePlace at = place(FlightGroupPart::Conditions, c.slot, c.pair);
                at.detail = CONDITION_NAMES[c.second];
                return at;
            },
            visit);
    }
    // The skip pair sends the group on to its fourth order, hence the name of the place.
    for (const std::size_t second : {0u, 1u}) {
        Condition& condition = second == 0 ? group.skipA : group.skipB;
        VisitCondition(
            condition,
            [&] {
                ReferencePlace at = place(FlightGroupPart::Options, 0, "skip to order 4");
                at.detail = CONDITION_NAMES[second];
                return at;
            },
            visit);
    }
    const struct {
        Byte& mothership;
        Byte& method;
        const char* name;
    } motherships[] = {
        {group.arrivalMothership, group.arrivalMethod, "arrival mothership"},
        {group.departureMothership, group.departureMethod, "departure mothership"},
        {group.altArrivalMothership, group.altArrivalMethod, "alternative arrival mothership"},
        {group.altDepartureMothership, group.altDepartureMethod,
         "alternative departure mothership"},
    };
    // Unlike the conditions, these are visited whatever they hold; the method byte goes along so
    // that the visitor can judge whether the mothership counts.
    for (const auto& m : motherships) {
        visit({place(FlightGroupPart::ArrivalDeparture, 0, m.name), &m.mothership, false, false,
               &m.method});
    }
    for (int index = 0; index < FLIGHT_ORDER_COUNT; ++index) {
        auto& order = group.orders[index];
        // Lists the targets by number, though the record stores 3 and 4 first, so that t + 1 is
        // the target's number.
        const struct {
            Byte& type;
            Byte& target;
        } targets[] = {{order.target1DependType, order.target1},
                       {order.target2DependType, order.target2},
                       {order.target3DependType, order.target3},
                       {order.target4DependType, order.target4}};
        // The place counts orders from 1 in its number but from 0 in its spot.
        ReferencePlace at = place(FlightGroupPart::Orders, index, "order", index + 1);
        for (int t = 0; t < 4; ++t) {
            if (NamesFlightGroup(targets[t].type)) {
                at.detail = "target";
                at.detailNumber = t + 1;
                visit({at, &targets[t].target, false, false, &targets[t].type});
            }
        }
        // A drop-off order keeps the group it drops in attempts, and 0 there names none. For other
        // orders the byte is no reference.
        if (order.order == ORDER_DROP_OFF && order.attempts != 0) {
            at.detail = "group dropped off";
            // The place is reused from the loop above and may still hold a target's number.
            at.detailNumber = 0;
            visit({at, &order.attempts, false, true});
        }
    }
}

// The four conditions of a radio message or of a team's global goal.
template <typename Block, typename Visit>
void BlockReferences(Block& block, const ReferencePlace& place, const Visit& visit) {
    const char* const* name = CONDITION_NAMES;
    for (auto* condition : {&block.first, &block.second, &block.third, &block.fourth}) {
        // The name moves on for each condition, visited or not. Inside the lambda it would advance
        // only for conditions that name a group, and the later ones would get wrong names.
        const char* detail = *name++;
        VisitCondition(
            *condition,
            [&place, detail] {
                ReferencePlace at = place;
                at.detail = detail;
                return at;
            },
            visit);
    }
}

// Reaches the message's conditions through its bytes, at a fixed offset; Like keeps the const of a
// read-only document, which the cast could not drop.
template <typename Document, typename Visit>
void MessageReferences(Document& document, int slot, const Visit& visit) {
    auto& message = document.radioMessages[static_cast<std::size_t>(slot)];
    auto* bytes = reinterpret_cast<Like<Document, std::uint8_t>*>(&message);
    RecordSpot spot;
    spot.radioMessage = slot;
    BlockReferences(ConditionBlockAt(bytes + RADIO_MESSAGE_CONDITIONS_OFFSET),
                    ReferencePlace{Holder::RadioMessage, slot, 0, "", 0, "", 0, spot}, visit);
}

// Each goal of a team's global goals starts with its conditions.
template <typename Document, typename Visit>
void GlobalGoalReferences(Document& document, const Visit& visit) {
    // Teams are counted from 0 and goals from 1 in the place.
    for (int team = 0; team < static_cast<int>(GLOBAL_BLOCK_COUNT); ++team) {
        for (int goal = 0; goal < GLOBAL_GOALS_PLAYED; ++goal) {
            BlockReferences(
                ConditionBlockAt(GlobalGoalBytes(document.sections, team, goal).data()),
                ReferencePlace{Holder::GlobalGoal, team, goal + 1, "", 0, "", 0, RecordSpot{}},
                visit);
        }
    }
}

template <typename Document, typename Visit>
void BriefingReferences(Document& document, const Visit& visit) {
    for (std::size_t briefing = 0; briefing < BRIEFING_COUNT; ++briefing) {
        auto& bytes = document.sections.briefings[briefing];
        int number = 0;
        ForEachBriefingEvent(bytes, [&](const BriefingEvent& event) {
            // Counts every event, also those that name no group, so the number is the event's
            // position in its briefing: if just the third names one, it is reported as 3.
            ++number;
            // An offset of 0 means the event names no group; any other counts from the start of
            // the briefing's bytes.
            if (const std::size_t at = event.flightGroupOffset(); at != 0) {
                visit({ReferencePlace{Holder::Briefing, static_cast<int>(briefing), 0, "event",
                                      number, "", 0,
                                      RecordSpot{-1, -1, FlightGroupPart::General, 0,
                                                 static_cast<int>(briefing)}},
                       bytes.data() + at, true});
            }
        });
    }
}

// Groups and messages are walked up to the document's counts, so unused slots are not visited. The
// counts are read again at each step, so a visitor should not add or remove records during the
// walk.
template <typename Document, typename Visit> void AllReferences(Document& document, Visit& visit) {
    for (int slot = 0; slot < document.flightGroupCount; ++slot) {
        FlightGroupReferences(document, slot, visit);
    }
    for (int slot = 0; slot < document.radioMessageCount; ++slot) {
        MessageReferences(document, slot, visit);
    }
    GlobalGoalReferences(document, visit);
    BriefingReferences(document, visit);
}

} // namespace sortiecraft::reference_walk

namespace sortiecraft {

// Calls visit with a FlightGroupReference (const when the document is) for every place of the
// document that names a flight group, in mission order.
template <typename Document, typename Visit>
void WalkFlightGroupReferences(Document& document, const Visit& visit) {
    // The visitor is passed on as const, so its call operator must be const; a mutable lambda does
    // not fit.
    reference_walk::AllReferences(document, visit);
}

} // namespace sortiecraft
