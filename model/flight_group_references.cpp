#include "model/flight_group_references.hpp"

#include "model/condition_block.hpp"
#include "model/text_field.hpp"

#include <cstddef>
#include <initializer_list>
#include <type_traits>

namespace sortiecraft {

namespace {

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

template <typename Condition, typename Visit>
void VisitCondition(Condition& condition, const std::string& where, const Visit& visit) {
    if (NamesFlightGroup(condition.dependType)) {
        visit({where, &condition.target});
    }
}

template <typename Document, typename Visit>
void FlightGroupReferences(Document& document, int slot, const Visit& visit) {
    using Condition = Like<Document, TriggerCondition>;
    using Byte = Like<Document, std::uint8_t>;
    auto& group = document.flightGroups[static_cast<std::size_t>(slot)];
    const std::string place = FlightGroupPlace(document, slot) + ", ";
    const struct {
        Condition& condition;
        const char* name;
    } conditions[] = {
        {group.start1A, "start 1, first condition"}, {group.start1B, "start 1, second condition"},
        {group.start2A, "start 2, first condition"}, {group.start2B, "start 2, second condition"},
        {group.departA, "depart, first condition"},  {group.departB, "depart, second condition"},
    };
    for (const auto& c : conditions) {
        VisitCondition(c.condition, place + c.name, visit);
    }
    // The skip-to-order-4 conditions sit after the last order, as the same four bytes each.
    for (const std::size_t at : {0u, 4u}) {
        auto& condition = *reinterpret_cast<Condition*>(group.reserved490 + at);
        VisitCondition(condition,
                       place + (at == 0 ? "skip to order 4, first condition"
                                        : "skip to order 4, second condition"),
                       visit);
    }
    const struct {
        Byte& mothership;
        std::uint8_t method;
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
            visit({place + m.name, &m.mothership});
        }
    }
    for (int index = 0; index < FLIGHT_ORDER_COUNT; ++index) {
        auto& order = group.orders[index];
        const std::string name = place + "order " + std::to_string(index + 1) + ", target ";
        const struct {
            std::uint8_t type;
            Byte& target;
        } targets[] = {{order.target1DependType, order.target1},
                       {order.target2DependType, order.target2},
                       {order.target3DependType, order.target3},
                       {order.target4DependType, order.target4}};
        for (int t = 0; t < 4; ++t) {
            if (NamesFlightGroup(targets[t].type)) {
                visit({name + std::to_string(t + 1), &targets[t].target});
            }
        }
        if (order.order == ORDER_DROP_OFF && order.attempts != 0) {
            visit({place + "order " + std::to_string(index + 1) + ", group dropped off",
                   &order.attempts, true});
        }
    }
}

// The four conditions of a radio message or of a team's global goal.
template <typename Block, typename Visit>
void BlockReferences(Block& block, const std::string& place, const Visit& visit) {
    VisitCondition(block.first, place + "first condition", visit);
    VisitCondition(block.second, place + "second condition", visit);
    VisitCondition(block.third, place + "third condition", visit);
    VisitCondition(block.fourth, place + "fourth condition", visit);
}

template <typename Document, typename Visit>
void MessageReferences(Document& document, int slot, const Visit& visit) {
    auto& message = document.radioMessages[static_cast<std::size_t>(slot)];
    auto* bytes = reinterpret_cast<Like<Document, std::uint8_t>*>(&message);
    BlockReferences(ConditionBlockAt(bytes + RADIO_MESSAGE_CONDITIONS_OFFSET),
                    RadioMessagePlace(document, slot) + ", ", visit);
}

// Each team's block of global goals holds, after a 16-bit value, three goals of 42 bytes, each
// starting with its conditions.
template <typename Document, typename Visit>
void GlobalGoalReferences(Document& document, const Visit& visit) {
    constexpr std::size_t GOAL_SIZE = 42;
    constexpr std::size_t GOALS_PER_TEAM = 3;
    auto* blocks = document.sections.globalBlocks.data();
    for (std::size_t team = 0; team < GLOBAL_BLOCK_COUNT; ++team) {
        for (std::size_t goal = 0; goal < GOALS_PER_TEAM; ++goal) {
            const std::size_t start = team * GLOBAL_BLOCK_SIZE + 2 + goal * GOAL_SIZE;
            std::string place = "team ";
            place += std::to_string(team + 1);
            place += ", global goal ";
            place += std::to_string(goal + 1);
            place += ", ";
            BlockReferences(ConditionBlockAt(blocks + start), place, visit);
        }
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
}

} // namespace

void ForEachFlightGroupReference(MissionDocument& document,
                                 const std::function<void(const FlightGroupReference&)>& visit) {
    AllReferences(document, visit);
}

void ForEachFlightGroupReference(
    const MissionDocument& document,
    const std::function<void(const ConstFlightGroupReference&)>& visit) {
    AllReferences(document, visit);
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
