#include "check/arrival_rules.hpp"

#include "check/record_bytes.hpp"
#include "model/flight_group_reference_walk.hpp"

#include <algorithm>

namespace sortiecraft::check {

namespace {

using condition_nature::ALWAYS;
// The game keeps at most 32 craft in flight; more at the start are not placed.
constexpr int CRAFT_SLOTS = 32;

bool HasStartDelay(const FlightGroup& group) {
    return group.startDelayMinutes != 0 || group.startDelaySeconds != 0;
}

// Arrival difficulty as the game's table has it: the difficulties (bit 0 easy, 1 medium, 2 hard)
// a group is played on. 6 and 7 are played on none; 8 and more are outside the table.
constexpr std::array<std::uint8_t, 8> PLAYED_ON = {0b111, 0b001, 0b010, 0b100, 0b110, 0b011, 0, 0};
constexpr int DIFFICULTIES = 3;

bool PlayedOnNoDifficulty(const FlightGroup& group) {
    const std::uint8_t difficulty = ByteAt(group, ARRIVAL_DIFFICULTY);
    return difficulty < PLAYED_ON.size() && PLAYED_ON[difficulty] == 0;
}

Expression StartExpression(const FlightGroup& group) {
    return {{group.start1A, group.start1B, group.start2A, group.start2B},
            {group.start1AndOr, group.start2AndOr},
            group.useBothStarts,
            2};
}

ExpressionPlace StartPlace(int slot) {
    return {{"start 1", "start 2"},
            {FlightGroupSpot(slot, FlightGroupPart::Conditions, 0),
             FlightGroupSpot(slot, FlightGroupPart::Conditions, 1)}};
}

// What rules a group out before its start conditions are looked at, at the start or later.
NoArrival NeverPlaced(const FlightGroup& group) {
    if (group.shipType == 0) {
        return NoArrival::NoCraftType;
    }
    if (group.shipCount == 0) {
        return NoArrival::NoCraft;
    }
    return PlayedOnNoDifficulty(group) ? NoArrival::NoDifficulty : NoArrival::None;
}

// A drop-off order (18) brings the group its second variable names, as index + 1, whatever that
// group's start conditions say.
std::array<bool, MAX_FLIGHT_GROUPS> DroppedOff(const MissionDocument& document) {
    std::array<bool, MAX_FLIGHT_GROUPS> dropped{};
    for (int slot = 0; slot < document.flightGroupCount; ++slot) {
        for (const FlightOrder& order :
             document.flightGroups[static_cast<std::size_t>(slot)].orders) {
            if (order.order == reference_walk::ORDER_DROP_OFF && order.attempts != 0 &&
                order.attempts <= document.flightGroupCount) {
                dropped[order.attempts - 1u] = true;
            }
        }
    }
    return dropped;
}

void WriteStartNever(Text& text, const FlightGroup& group, const Reading& reading) {
    const Expression start = StartExpression(group);
    if (group.start1A.trigger == ALWAYS && HasStartDelay(group)) {
        text << "with a start delay the game does not place it at the start but waits for its "
                "start conditions, and they can never be met";
    } else if (std::all_of(start.conditions.begin(), start.conditions.end(),
                           [](const TriggerCondition& condition) {
                               return condition.trigger == TRIGGER_NONE;
                           })) {
        text << "its start conditions are all ";
        text.quoted(TriggerList, TRIGGER_NONE, "condition");
    } else {
        text << "its start conditions can never be met";
    }
    // Under AND a pair that is never met blocks a pair that could be.
    if (group.useBothStarts != CONDITIONS_OR && reading.pairs[0] != reading.pairs[1]) {
        text << ": both start pairs must hold, and start "
             << (reading.pairs[0] == Verdict::Never ? 1 : 2) << " never does";
    }
}

void WriteNeverArrives(Text& text, NoArrival never, const MissionDocument& document,
                       const FlightGroup& group, const Reading& reading) {
    text << "It never arrives: ";
    switch (never) {
    case NoArrival::NoCraftType:
        text << "it has no craft type";
        break;
    case NoArrival::NoCraft:
        text << "it has no craft";
        break;
    case NoArrival::NoDifficulty:
        text << "the game plays arrival difficulty " << ByteAt(group, ARRIVAL_DIFFICULTY)
             << " on no difficulty";
        break;
    case NoArrival::OnlyIfHuman:
        text << "it is to arrive only if a human flies it (byte 101), and no player flies it";
        break;
    case NoArrival::OwnHangar:
        text << "it is to come from its own hangar, and the game brings craft from a mothership "
                "only while the mothership's lead craft is in space";
        break;
    case NoArrival::MothershipNeverArrives:
        text << "it is to come from the hangar of ";
        text.flightGroup(document, group.arrivalMothership) << ", which never arrives";
        break;
    case NoArrival::StartNever:
        WriteStartNever(text, group, reading);
        break;
    case NoArrival::None:
        break;
    }
    text << ".";
}

RecordSpot NeverArrivesSpot(NoArrival never, int slot) {
    switch (never) {
    case NoArrival::OwnHangar:
    case NoArrival::MothershipNeverArrives:
        return FlightGroupSpot(slot, FlightGroupPart::ArrivalDeparture);
    case NoArrival::StartNever:
        return FlightGroupSpot(slot, FlightGroupPart::Conditions);
    default:
        return FlightGroupSpot(slot);
    }
}

// A group placed at the start is there whatever its other start conditions say.
void ReportStartConditionsPassedBy(const MissionDocument& document, int slot, Findings& findings) {
    const FlightGroup& group = document.flightGroups[static_cast<std::size_t>(slot)];
    const Expression start = StartExpression(group);
    const ExpressionPlace place = StartPlace(slot);
    for (int index = 0; index < 4; ++index) {
        const TriggerCondition& condition = start.conditions[static_cast<std::size_t>(index)];
        if (!AsksForSomething(condition.trigger, index % 2 == 1)) {
            continue;
        }
        const auto sentence = [&](Text& text) {
            text.quoted(TriggerList, condition.trigger, "condition") << " counts for nothing: ";
            if (group.playerFlyable != 0) {
                text << "a player flies the group, and the game places a player's group at the "
                        "start before it looks at any start condition.";
            } else {
                text << "with ";
                text.quoted(TriggerList, ALWAYS, "condition")
                    << " first in start 1 and no start delay, the game places the group at the "
                       "start before it looks at any other start condition.";
            }
        };
        findings.add(
            Severity::Warning,
            [&](Text& text) {
                FlightGroupWhere{document, slot}(text);
                WriteConditionName(text, place, index);
            },
            sentence, place.spots[static_cast<std::size_t>(index / 2)]);
    }
}

} // namespace

Arrivals LearnArrivals(const MissionDocument& document) {
    Arrivals arrivals;
    MissionState& state = arrivals.state;
    state = StateBeforeArrivals(document);
    const int count = document.flightGroupCount;
    for (int slot = 0; slot < count; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        const FlightGroup& group = document.flightGroups[at];
        Arrival& arrival = arrivals.groups[at];
        arrival.never = NeverPlaced(group);
        // The game places a group at the start, before it looks at any trigger, when a human
        // flies it, or when "Start 1" begins with "Always" and there is no start delay.
        arrival.atStart = arrival.never == NoArrival::None &&
                          (group.playerFlyable != 0 ||
                           (group.start1A.trigger == ALWAYS && !HasStartDelay(group)));
        if (arrival.never == NoArrival::None && !arrival.atStart) {
            // After the start only a group a human flies arrives while byte 101 is set; and
            // a mothership's hangar sends craft only while its lead craft is in space.
            if (ByteAt(group, ARRIVE_ONLY_IF_HUMAN) != 0) {
                arrival.never = NoArrival::OnlyIfHuman;
            } else if (group.arrivalMethod != 0 && group.arrivalMothership == slot) {
                arrival.never = NoArrival::OwnHangar;
            }
        }
        state.neverArrives[at] = arrival.never != NoArrival::None;
    }
    // A group that waits on groups that never arrive never arrives either, so the groups still
    // waiting are judged again until no verdict changes.
    const std::array<bool, MAX_FLIGHT_GROUPS> dropped = DroppedOff(document);
    for (bool changed = true; changed;) {
        changed = false;
        for (int slot = 0; slot < count; ++slot) {
            const auto at = static_cast<std::size_t>(slot);
            Arrival& arrival = arrivals.groups[at];
            if (arrival.atStart || arrival.never != NoArrival::None) {
                continue;
            }
            const FlightGroup& group = document.flightGroups[at];
            Read(StartExpression(group), state, arrival.start);
            if (group.arrivalMethod != 0 && group.arrivalMothership < count &&
                state.neverArrives[group.arrivalMothership]) {
                arrival.never = NoArrival::MothershipNeverArrives;
            } else if (!dropped[at] && arrival.start.whole == Verdict::Never) {
                arrival.never = NoArrival::StartNever;
            } else {
                continue;
            }
            state.neverArrives[at] = true;
            changed = true;
        }
    }
    return arrivals;
}

void CheckArrival(const MissionDocument& document, const Arrivals& arrivals, int slot,
                  Findings& findings) {
    const auto at = static_cast<std::size_t>(slot);
    const Arrival& arrival = arrivals.groups[at];
    if (arrival.atStart) {
        ReportStartConditionsPassedBy(document, slot, findings);
        return;
    }
    const FlightGroup& group = document.flightGroups[at];
    const Expression start = StartExpression(group);
    // A group that never arrives was last read before the verdicts of later groups.
    Reading reading = arrival.start;
    if (arrival.never != NoArrival::None) {
        Read(start, arrivals.state, reading);
        findings.add(
            Severity::Warning, FlightGroupWhere{document, slot},
            [&](Text& text) { WriteNeverArrives(text, arrival.never, document, group, reading); },
            NeverArrivesSpot(arrival.never, slot));
    }
    ReportConditions(start, reading, StartPlace(slot), FlightGroupWhere{document, slot}, document,
                     true, findings);
}

void CheckCraftAtStart(const MissionDocument& document, const Arrivals& arrivals,
                       Findings& findings) {
    std::array<int, DIFFICULTIES> craft{};
    for (int slot = 0; slot < document.flightGroupCount; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        const FlightGroup& group = document.flightGroups[at];
        const std::uint8_t difficulty = ByteAt(group, ARRIVAL_DIFFICULTY);
        if (!arrivals.groups[at].atStart || difficulty >= PLAYED_ON.size()) {
            continue;
        }
        for (std::size_t level = 0; level < craft.size(); ++level) {
            if ((PLAYED_ON[difficulty] >> level & 1) != 0) {
                craft[level] += group.shipCount;
            }
        }
    }
    const int most = *std::max_element(craft.begin(), craft.end());
    if (most > CRAFT_SLOTS) {
        findings.add(Severity::Warning, "mission", [most](Text& text) {
            text << most
                 << " craft are in flight at the start; the game has 32 craft slots and does not "
                    "place the others.";
        });
    }
}

} // namespace sortiecraft::check
