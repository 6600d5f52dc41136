/*
 * Explains in words what the reading of conditions found, and works out why a condition has no
 * effect. The judging itself happens in the headers: Read fills a Reading, and ReportConditions
 * then takes each condition's fault or asks WhyIgnored, handing the answer to the matching writer
 * here. The Reading must therefore be filled from the same expression before these functions see
 * it. The writers only append to the text they are given and keep no state between calls.
 */
#include "check/condition_rules.hpp"

#include "check/record_bytes.hpp"
#include "model/flight_group_reference_walk.hpp"

namespace sortiecraft::check {

namespace {

using condition_nature::ALWAYS;
using condition_nature::VARIABLE_NONE;

// Whether a verdict decides a join by itself: met under OR, never met under AND.
bool DecidesAlone(Verdict verdict, std::uint8_t join) {
    // An Open verdict equals neither side, so an undecided condition never decides a join. This
    // has to agree with Join, which treats every join byte but OR as AND.
    return verdict == (join == CONDITIONS_OR ? Verdict::Met : Verdict::Never);
}

const char* JoinName(std::uint8_t join) {
    return join == CONDITIONS_OR ? "OR" : "AND";
}

} // namespace

// No group is marked as never arriving yet, so conditions judged with this state cannot get the
// fault GroupNeverArrives until the caller fills that in.
MissionState StateBeforeArrivals(const MissionDocument& document) {
    MissionState state;
    state.flightGroupCount = document.flightGroupCount;
    state.goalsUnimportant = ByteAt(document.sections.header, GOALS_UNIMPORTANT) != 0;
    return state;
}

Severity FaultSeverity(Fault fault) {
    return fault == Fault::NotACondition ? Severity::Error : Severity::Warning;
}

void WriteFault(Text& text, Fault fault, const TriggerCondition& condition, const ChoiceList& names,
                const MissionDocument& document) {
    // Handled before the quoted name is written, because this sentence gives the bare number
    // instead.
    if (fault == Fault::NotACondition) {
        text << "Condition " << condition.trigger
             << " is not one the game has (it has 0 to 47): the game reads outside its tables.";
        return;
    }
    text.quoted(names, condition.trigger, "condition");
    switch (fault) {
    case Fault::NeverFires:
        text << " is never met: the game never meets condition " << condition.trigger << ".";
        break;
    case Fault::TypeMatchesNothing:
        text << " is never met: the game matches nothing with the variable type ";
        text.quoted(DependTypeList, condition.dependType, "variable type") << ".";
        break;
    case Fault::TypeNoneFails:
        text << " fails at once: with the variable type ";
        // JudgeTrigger gives this fault only for the variable type None, so the constant equals
        // the condition's own type.
        text.quoted(DependTypeList, VARIABLE_NONE, "variable type") << " the game counts no craft.";
        break;
    case Fault::GroupNeverArrives:
        text << " is never met: ";
        // The target is a valid group here: JudgeTrigger checks it against the flight group count
        // before giving this fault.
        text.flightGroup(document, condition.target) << " never arrives.";
        break;
    case Fault::GoalsUnimportant:
        text << " is never met: the mission's goals are set unimportant (header byte 101), so "
                "the game never sets a goal result.";
        break;
    case Fault::AmountNeverMet:
        text << " is never met: the game never meets amount " << condition.amount << ".";
        break;
    case Fault::MetAtFirstCheck:
        text << " is met at its first check: the game meets it while no craft of the group has "
                "been destroyed.";
        break;
    case Fault::NotACondition:
    case Fault::None:
        break;
    }
}

Ignored WhyIgnored(const Expression& expression, const Reading& reading, int condition) {
    const auto pair = static_cast<std::size_t>(condition / 2);
    // With 39 in the second slot the pair is its first condition alone, so there is no neighbour
    // that could decide it.
    const bool hasBeside = expression.conditions[2 * pair + 1].trigger != NO_SECOND_CONDITION;
    // The index with its lowest bit flipped is the other condition of the pair: 0 and 1, 2 and 3.
    // If condition 3 is "Always" and its pair is joined by OR, condition 2 is ignored because of
    // it.
    if (hasBeside &&
        DecidesAlone(reading.conditions[static_cast<std::size_t>(condition ^ 1)].verdict,
                     expression.pairJoins[pair])) {
        return Ignored::ByBeside;
    }
    // The test for two pairs comes first because Read does not write the second pair's verdict
    // when there is only one. A neighbour that decides is reported ahead of the other pair.
    if (expression.pairs == 2 && DecidesAlone(reading.pairs[1 - pair], expression.join)) {
        return Ignored::ByOtherPair;
    }
    return Ignored::No;
}

// Expects a reason other than No, since everything but ByBeside is worded as the other pair's
// doing.
void WriteIgnored(Text& text, const Expression& expression, const Reading& reading, int condition,
                  Ignored why) {
    const auto at = static_cast<std::size_t>(condition);
    text.quoted(TriggerList, expression.conditions[at].trigger, "condition")
        << " counts for nothing: ";
    if (why == Ignored::ByBeside) {
        const std::size_t beside = at ^ 1;
        // Only a deciding verdict leads here, Met under OR or Never under AND, so two wordings are
        // enough.
        const bool met = reading.conditions[beside].verdict == Verdict::Met;
        text.quoted(TriggerList, expression.conditions[beside].trigger, "condition")
            << " beside it is " << (met ? "met at once" : "never met")
            << " and the two are joined by " << JoinName(expression.pairJoins[at / 2]) << ".";
    } else {
        const bool met = reading.pairs[1 - at / 2] == Verdict::Met;
        text << "the other pair " << (met ? "is met at once" : "can never be met")
             << " and the pairs are joined by " << JoinName(expression.join) << ".";
    }
}

void WriteConditionName(Text& text, const ExpressionPlace& place, int condition) {
    const std::string_view pairName = place.pairNames[static_cast<std::size_t>(condition / 2)];
    text << ", ";
    if (!pairName.empty()) {
        text << pairName << ", ";
    }
    // After a pair name the count starts again within the pair: condition 2 takes name 0 there,
    // but name 2 when the pairs have no names.
    text << reference_walk::CONDITION_NAMES[pairName.empty() ? condition : condition % 2];
}

// A first condition 0 with 39 in the second slot counts as used, and such a pair reads as met at
// once.
bool PairIsUsed(const TriggerCondition& first, const TriggerCondition& second) {
    return first.trigger != ALWAYS || second.trigger != ALWAYS;
}

// The outcome is set in mid-sentence, so it should be a clause without a capital or a full stop.
void WriteFiresAtOnce(Text& text, std::string_view outcome) {
    text << "It is met at its first check, so " << outcome
         << ": the game reads the pair once one of its conditions is not 0, and then ";
    text.quoted(TriggerList, ALWAYS, "condition") << " (0) counts as met.";
}

} // namespace sortiecraft::check
