#pragma once

#include "check/condition_judgement.hpp"
#include "check/findings.hpp"
#include "model/flight_group.hpp"
#include "model/mission_document.hpp"

#include <array>
#include <cstdint>
#include <string_view>

// How the game reads a condition, a pair of them and two pairs joined, for the mission check.
namespace sortiecraft::check {

MissionState StateBeforeArrivals(const MissionDocument& document);

// Condition 39 in the second slot of a pair means "no second condition": the pair is its first
// condition alone.
inline constexpr std::uint8_t NO_SECOND_CONDITION = 39;

// Whether a condition asks for something: not "Always", not "None", and not "no second
// condition".
inline bool AsksForSomething(std::uint8_t condition, bool secondOfPair) {
    return condition != condition_nature::ALWAYS && condition != TRIGGER_NONE &&
           !(secondOfPair && condition == NO_SECOND_CONDITION);
}

// The sentence for a condition's fault, the condition named by its row in names.
void WriteFault(Text& text, Fault fault, const TriggerCondition& condition, const ChoiceList& names,
                const MissionDocument& document);
Severity FaultSeverity(Fault fault);

// One pair of conditions, or two pairs joined, as a flight group's start, a message and a global
// goal hold them. A join byte of 1 is OR, any other AND.
struct Expression {
    std::array<TriggerCondition, 4> conditions{};
    std::array<std::uint8_t, 2> pairJoins{};
    std::uint8_t join = 0;
    int pairs = 2;
};

// The verdicts of an expression's conditions, of each pair and of the whole.
struct Reading {
    std::array<Judgement, 4> conditions{};
    std::array<Verdict, 2> pairs{};
    Verdict whole = Verdict::Open;
};

// Two verdicts joined: under OR a condition met decides, under AND one never met does; otherwise
// the join is decided only when both are.
inline Verdict Join(Verdict first, Verdict second, std::uint8_t join) {
    const Verdict decides = join == CONDITIONS_OR ? Verdict::Met : Verdict::Never;
    if (first == decides || second == decides) {
        return decides;
    }
    return first == second ? first : Verdict::Open;
}

// A pair: its second condition 39 leaves the first alone.
inline Verdict ReadPair(const TriggerCondition& second, const Judgement& first,
                        const Judgement& other, std::uint8_t join) {
    return second.trigger == NO_SECOND_CONDITION ? first.verdict
                                                 : Join(first.verdict, other.verdict, join);
}

// Read into the reading given, each verdict written where it is kept, and inlined: the check
// reads the start conditions of every flight group and the conditions of every message, and a
// reading made aside and copied over costs more than the reading.
inline void Read(const Expression& expression, const MissionState& state, Reading& reading) {
    const auto& c = expression.conditions;
    reading.conditions[0] = JudgeTrigger(c[0], state);
    reading.conditions[1] = JudgeTrigger(c[1], state);
    reading.pairs[0] =
        ReadPair(c[1], reading.conditions[0], reading.conditions[1], expression.pairJoins[0]);
    if (expression.pairs == 1) {
        reading.whole = reading.pairs[0];
        return;
    }
    reading.conditions[2] = JudgeTrigger(c[2], state);
    reading.conditions[3] = JudgeTrigger(c[3], state);
    reading.pairs[1] =
        ReadPair(c[3], reading.conditions[2], reading.conditions[3], expression.pairJoins[1]);
    reading.whole = Join(reading.pairs[0], reading.pairs[1], expression.join);
}

// Why a condition asked for counts for nothing: the condition beside it decides its pair alone,
// or the other pair decides the whole.
enum class Ignored : std::uint8_t { No, ByBeside, ByOtherPair };

Ignored WhyIgnored(const Expression& expression, const Reading& reading, int condition);
void WriteIgnored(Text& text, const Expression& expression, const Reading& reading, int condition,
                  Ignored why);

// Where an expression's conditions are, for a finding: the pair names that come before a
// condition's in its place ("start 1" in "start 1, first condition"; none for a message) and
// the spot an editor opens for each pair.
struct ExpressionPlace {
    std::array<std::string_view, 2> pairNames;
    std::array<RecordSpot, 2> spots;
};

// ", start 1, first condition", after the holder's place.
void WriteConditionName(Text& text, const ExpressionPlace& place, int condition);

// Gives each condition's fault, and, unless the whole can never be met (its holder's finding
// says so) or reportIgnored is false, each condition asked for whose result the rest of the
// expression makes count for nothing. holder writes the place of the expression's holder.
template <Writer Holder>
void ReportConditions(const Expression& expression, const Reading& reading,
                      const ExpressionPlace& place, const Holder& holder,
                      const MissionDocument& document, bool reportIgnored, Findings& findings) {
    for (int index = 0; index < 2 * expression.pairs; ++index) {
        const auto at = static_cast<std::size_t>(index);
        const TriggerCondition& condition = expression.conditions[at];
        if (!AsksForSomething(condition.trigger, index % 2 == 1)) {
            continue;
        }
        const auto where = [&](Text& text) {
            holder(text);
            WriteConditionName(text, place, index);
        };
        const RecordSpot& spot = place.spots[at / 2];
        if (const Fault fault = reading.conditions[at].fault; fault != Fault::None) {
            findings.add(
                FaultSeverity(fault), where,
                [&](Text& text) { WriteFault(text, fault, condition, TriggerList, document); },
                spot);
        } else if (reportIgnored && reading.whole != Verdict::Never) {
            if (const Ignored why = WhyIgnored(expression, reading, index); why != Ignored::No) {
                findings.add(
                    Severity::Warning, where,
                    [&](Text& text) { WriteIgnored(text, expression, reading, index, why); }, spot);
            }
        }
    }
}

// A pair evaluated only once one of its conditions is not 0, as the departure and skip-to-order-4
// pairs are: all zero, it is not used.
bool PairIsUsed(const TriggerCondition& first, const TriggerCondition& second);

// Such a pair met at its first check, and what then happens at once, in a few words.
void WriteFiresAtOnce(Text& text, std::string_view outcome);

} // namespace sortiecraft::check
