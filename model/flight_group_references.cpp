#include "model/flight_group_references.hpp"

#include "common/little_endian.hpp"
#include "model/briefing_events.hpp"
#include "model/condition_block.hpp"
#include "model/text_field.hpp"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace sortiecraft {

namespace {

using Holder = ReferencePlace::Holder;

// A condition's variable names a flight group for these variable types.
constexpr std::uint8_t VARIABLE_FLIGHT_GROUP = 1;
constexpr std::uint8_t VARIABLE_ALL_FLIGHT_GROUPS_EXCEPT = 15;
constexpr std::uint8_t ORDER_DROP_OFF = 18;

bool NamesFlightGroup(std::uint8_t variableType) {
    return variableType == VARIABLE_FLIGHT_GROUP ||
           variableType == VARIABLE_ALL_FLIGHT_GROUPS_EXCEPT;
}

// The walk serves the document as it is and as read only: T, const when Document is.
template <typename Document, typename T>
using Like = std::conditional_t<std::is_const_v<Document>, const T, T>;

template <typename Document>
using Reference = BasicFlightGroupReference<Like<Document, std::uint8_t>>;

constexpr const char* CONDITION_NAMES[] = {"first condition", "second condition", "third condition",
                                           "fourth condition"};

// The place is made only for a condition that names a flight group: most name none.
template <typename Condition, typename MakePlace, typename Visit>
void VisitCondition(Condition& condition, const MakePlace& makePlace, const Visit& visit) {
    if (NamesFlightGroup(condition.dependType)) {
        visit({makePlace(), &condition.target, false, false, &condition.dependType});
    }
}

template <typename Document, typename Visit>
void FlightGroupReferences(Document& document, int slot, const Visit& visit) {
    using Condition = Like<Document, TriggerCondition>;
    using Byte = Like<Document, std::uint8_t>;
    auto& group = document.flightGroups[static_cast<std::size_t>(slot)];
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
    // The skip-to-order-4 conditions sit after the last order, as the same four bytes each.
    for (const std::size_t second : {0u, 1u}) {
        auto& condition = *reinterpret_cast<Condition*>(group.reserved490 + 4 * second);
        VisitCondition(
            condition,
            [&] {
                ReferencePlace at =
                    place(FlightGroupPart::Orders, FLIGHT_ORDER_COUNT - 1, "skip to order 4");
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
    for (const auto& m : motherships) {
        if (m.method != 0) {
            visit({place(FlightGroupPart::ArrivalDeparture, 0, m.name), &m.mothership, false, false,
                   &m.method});
        }
    }
    for (int index = 0; index < FLIGHT_ORDER_COUNT; ++index) {
        auto& order = group.orders[index];
        const struct {
            Byte& type;
            Byte& target;
        } targets[] = {{order.target1DependType, order.target1},
                       {order.target2DependType, order.target2},
                       {order.target3DependType, order.target3},
                       {order.target4DependType, order.target4}};
        ReferencePlace at = place(FlightGroupPart::Orders, index, "order", index + 1);
        for (int t = 0; t < 4; ++t) {
            if (NamesFlightGroup(targets[t].type)) {
                at.detail = "target";
                at.detailNumber = t + 1;
                visit({at, &targets[t].target, false, false, &targets[t].type});
            }
        }
        if (order.order == ORDER_DROP_OFF && order.attempts != 0) {
            at.detail = "group dropped off";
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

template <typename Document, typename Visit>
void MessageReferences(Document& document, int slot, const Visit& visit) {
    auto& message = document.radioMessages[static_cast<std::size_t>(slot)];
    auto* bytes = reinterpret_cast<Like<Document, std::uint8_t>*>(&message);
    RecordSpot spot;
    spot.radioMessage = slot;
    BlockReferences(ConditionBlockAt(bytes + RADIO_MESSAGE_CONDITIONS_OFFSET),
                    ReferencePlace{Holder::RadioMessage, slot, 0, "", 0, "", 0, spot}, visit);
}

// Each team's block of global goals holds, after a 16-bit value, three goals of 42 bytes, each
// starting with its conditions.
template <typename Document, typename Visit>
void GlobalGoalReferences(Document& document, const Visit& visit) {
    constexpr std::size_t GOAL_SIZE = 42;
    constexpr int GOALS_PER_TEAM = 3;
    auto* blocks = document.sections.globalBlocks.data();
    for (std::size_t team = 0; team < GLOBAL_BLOCK_COUNT; ++team) {
        for (int goal = 0; goal < GOALS_PER_TEAM; ++goal) {
            const std::size_t start =
                team * GLOBAL_BLOCK_SIZE + 2 + static_cast<std::size_t>(goal) * GOAL_SIZE;
            BlockReferences(ConditionBlockAt(blocks + start),
                            ReferencePlace{Holder::GlobalGoal, static_cast<int>(team), goal + 1, "",
                                           0, "", 0, RecordSpot{}},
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
            ++number;
            if (const std::size_t at = event.flightGroupOffset(); at != 0) {
                visit({ReferencePlace{Holder::Briefing, static_cast<int>(briefing), 0, "event",
                                      number, "", 0, RecordSpot{}},
                       bytes.data() + at, true});
            }
        });
    }
}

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

std::string Numbered(const char* text, int number) {
    std::string numbered = text;
    if (number != 0) {
        numbered += ' ';
        numbered += std::to_string(number);
    }
    return numbered;
}

} // namespace

namespace {

// The holder as a place names it in full ("radio message 4 \"Ambush\"", "team 1, global goal
// 2") or as a list of users names it ("message 4", "team 1 global goal 2").
std::string HolderText(const ReferencePlace& place, const MissionDocument& document, bool full) {
    switch (place.holder) {
    case Holder::FlightGroup: {
        if (full) {
            return FlightGroupPlace(document, place.index);
        }
        std::string name =
            ReadText(document.flightGroups[static_cast<std::size_t>(place.index)].designation);
        return name.empty() ? Numbered("flight group", place.index + 1) : name;
    }
    case Holder::RadioMessage:
        return full ? RadioMessagePlace(document, place.index)
                    : Numbered("message", place.index + 1);
    case Holder::GlobalGoal: {
        std::string text = Numbered("team", place.index + 1);
        text += full ? ", " : " ";
        text += Numbered("global goal", place.goal);
        return text;
    }
    case Holder::Briefing:
        break;
    }
    return Numbered("briefing", place.index + 1);
}

} // namespace

std::string ReferencePlace::where(const MissionDocument& document) const {
    std::string text = HolderText(*this, document, true);
    const std::pair<const char*, int> parts[] = {{part, partNumber}, {detail, detailNumber}};
    for (const auto& [name, number] : parts) {
        if (*name != '\0') {
            text += ", ";
            text += Numbered(name, number);
        }
    }
    return text;
}

std::string ReferencePlace::user(const MissionDocument& document) const {
    std::string text = HolderText(*this, document, false);
    if (*part != '\0') {
        text += ' ';
        text += Numbered(part, partNumber);
    }
    return text;
}

void ForEachFlightGroupReference(MissionDocument& document,
                                 const std::function<void(const FlightGroupReference&)>& visit) {
    AllReferences(document, visit);
}

void ForEachFlightGroupReference(
    const MissionDocument& document,
    const std::function<void(const ConstFlightGroupReference&)>& visit) {
    AllReferences(document, visit);
}

void RenumberFlightGroupReferences(MissionDocument& document,
                                   const std::function<int(int)>& newSlot) {
    // Removing a briefing event moves the later ones, so the removals wait for the end of the
    // walk and run from the last event back.
    std::vector<std::pair<int, std::size_t>> removedEvents;
    ForEachFlightGroupReference(document, [&](const FlightGroupReference& reference) {
        const int slot = reference.slot();
        if (slot < 0 || slot >= document.flightGroupCount) {
            return;
        }
        const int renumbered = newSlot(slot);
        if (renumbered < 0 && reference.wide) {
            const auto& bytes =
                document.sections.briefings[static_cast<std::size_t>(reference.place.index)];
            removedEvents.emplace_back(reference.place.index,
                                       static_cast<std::size_t>(reference.value - bytes.data()));
            return;
        }
        if (renumbered < 0 && reference.kind != nullptr) {
            *reference.kind = 0;
        }
        const int stored = renumbered < 0 ? 0 : renumbered + (reference.plusOne ? 1 : 0);
        if (reference.wide) {
            WriteLeUint16(reference.value, static_cast<std::uint16_t>(stored));
        } else {
            *reference.value = static_cast<std::uint8_t>(stored);
        }
    });
    for (auto removed = removedEvents.rbegin(); removed != removedEvents.rend(); ++removed) {
        auto& bytes = document.sections.briefings[static_cast<std::size_t>(removed->first)];
        // The flight group is the one variable of a tag event, two words after its time.
        const std::size_t event = removed->second - 4;
        RemoveBriefingEvent(bytes, BriefingEvent{event, ReadLeUint16(&bytes[event + 2]), 1});
    }
}

std::vector<std::string> FlightGroupUsers(const MissionDocument& document, int slot) {
    std::vector<std::string> users;
    ForEachFlightGroupReference(document, [&](const ConstFlightGroupReference& reference) {
        const ReferencePlace& place = reference.place;
        if (reference.slot() != slot ||
            (place.holder == ReferencePlace::Holder::FlightGroup && place.index == slot)) {
            return;
        }
        std::string user = place.user(document);
        if (std::find(users.begin(), users.end(), user) == users.end()) {
            users.push_back(std::move(user));
        }
    });
    return users;
}

std::string FlightGroupPlace(const MissionDocument& document, int slot) {
    return "flight group " + std::to_string(slot + 1) + " \"" +
           ReadText(document.flightGroups[static_cast<std::size_t>(slot)].designation) + "\"";
}

std::string RadioMessagePlace(const MissionDocument& document, int slot) {
    return "radio message " + std::to_string(slot + 1) + " \"" +
           ReadText(document.radioMessages[static_cast<std::size_t>(slot)].shortDescription) + "\"";
}

} // namespace sortiecraft
