#include "check/condition_rules.hpp"

#include "lists/choice_lists.hpp"
#include "model/condition_block.hpp"

#include <cstddef>

namespace sortiecraft {

namespace {

constexpr std::uint8_t TRIGGER_ALWAYS = 0;

// In a trigger these variable types always give false: a player slot, before an elapsed time,
// and all player slots except.
bool NeverFires(std::uint8_t variableType) {
    return variableType == 13 || variableType == 14 || variableType == 22;
}

bool NeverTrue(const TriggerCondition& condition) {
    return condition.trigger == TRIGGER_NONE || NeverFires(condition.dependType);
}

bool TrueAtOnce(const TriggerCondition& condition) {
    return condition.trigger == TRIGGER_ALWAYS && !NeverFires(condition.dependType);
}

bool IsOr(std::uint8_t andOr) {
    return andOr == CONDITIONS_OR;
}

std::string TriggerName(const TriggerCondition& condition) {
    const std::string_view* row = TriggerList.find(condition.trigger);
    return row != nullptr ? std::string(*row) : "condition " + std::to_string(condition.trigger);
}

struct Pair {
    const TriggerCondition& first;
    const TriggerCondition& second;
    std::uint8_t andOr;
    const char* name;
    int slot;
};

void CheckPair(const Pair& pair, std::vector<PairFinding>& findings) {
    const bool firstNone = pair.first.trigger == TRIGGER_NONE;
    const bool secondNone = pair.second.trigger == TRIGGER_NONE;
    const bool firstAlways = pair.first.trigger == TRIGGER_ALWAYS;
    const bool secondAlways = pair.second.trigger == TRIGGER_ALWAYS;
    // Written only for a finding, as most pairs have none. Appended piece by piece: g++ 12 at
    // -O3 warns of overlapping copies in a chain of operator+ that starts with a literal.
    const auto shown = [&pair](const char* verdict) {
        std::string text = "\"";
        text += TriggerName(pair.first);
        text += IsOr(pair.andOr) ? " OR " : " AND ";
        text += TriggerName(pair.second);
        text += '"';
        text += verdict;
        return text;
    };
    if (!IsOr(pair.andOr) && firstNone != secondNone) {
        findings.push_back({pair.name, pair.slot, shown(" can never be true.")});
    } else if (IsOr(pair.andOr) && (firstAlways || secondAlways) &&
               !(firstAlways && secondAlways) && !firstNone && !secondNone) {
        findings.push_back({pair.name, pair.slot,
                            shown(" is always true; its other condition counts for nothing.")});
    }
    for (const TriggerCondition* condition : {&pair.first, &pair.second}) {
        if (condition->trigger != TRIGGER_NONE && NeverFires(condition->dependType)) {
            findings.push_back({pair.name, pair.slot,
                                "A condition's variable type " +
                                    std::to_string(condition->dependType) +
                                    " never fires in a trigger."});
        }
    }
}

bool PairHoldsAtOnce(const TriggerCondition& first, const TriggerCondition& second,
                     std::uint8_t andOr) {
    return IsOr(andOr) ? TrueAtOnce(first) || TrueAtOnce(second)
                       : TrueAtOnce(first) && TrueAtOnce(second);
}

bool PairNeverTrue(const TriggerCondition& first, const TriggerCondition& second,
                   std::uint8_t andOr) {
    return IsOr(andOr) ? NeverTrue(first) && NeverTrue(second)
                       : NeverTrue(first) || NeverTrue(second);
}

} // namespace

std::vector<PairFinding> FlightGroupPairFindings(const FlightGroup& group) {
    std::vector<PairFinding> findings;
    for (const Pair& pair : {Pair{group.start1A, group.start1B, group.start1AndOr, "start 1", 0},
                             Pair{group.start2A, group.start2B, group.start2AndOr, "start 2", 1},
                             Pair{group.departA, group.departB, group.departAndOr, "depart", 2}}) {
        CheckPair(pair, findings);
    }
    return findings;
}

bool ArrivesAtOnce(const FlightGroup& group) {
    if (group.startDelayMinutes != 0 || group.startDelaySeconds != 0) {
        return false;
    }
    const bool start1 = PairHoldsAtOnce(group.start1A, group.start1B, group.start1AndOr);
    const bool start2 = PairHoldsAtOnce(group.start2A, group.start2B, group.start2AndOr);
    // "Use Both Start Conditions?" of 0 needs both pairs; any other value either.
    return group.useBothStarts == 0 ? start1 && start2 : start1 || start2;
}

// The message's block holds two pairs; the byte after its delay joins them.
bool MessageCanPlay(const RadioMessage& message) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&message);
    const ConditionBlock& block = ConditionBlockAt(bytes + RADIO_MESSAGE_CONDITIONS_OFFSET);
    const bool first = PairNeverTrue(block.first, block.second, block.firstAndOr);
    const bool second = PairNeverTrue(block.third, block.fourth, block.secondAndOr);
    const bool never =
        IsOr(bytes[RADIO_MESSAGE_PAIRS_AND_OR_OFFSET]) ? first && second : first || second;
    return !never;
}

} // namespace sortiecraft
