/*
 * Judges a mission's radio messages one slot at a time and adds what it finds to the shared
 * findings. For each message the loop passes its flight group references to the missing-group
 * visitor, checks its slot word against those of earlier messages, then reads its conditions
 * against the mission state. The verdict on the whole expression decides whether a message that
 * some team hears is reported as never playing.
 */
#include "check/message_rules.hpp"

#include "model/condition_block.hpp"
#include "model/flight_group_reference_walk.hpp"

#include <algorithm>

namespace sortiecraft::check {

namespace {

// A message's four conditions in two pairs, the byte after its delay joining the pairs. The game
// treats no 0 apart: a message whose conditions are all 0 plays at the first scan.
Expression MessageExpression(const RadioMessage& message) {
    // The record is read as raw bytes, so both message offsets used here must match the layout of
    // RadioMessage.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&message);
    const ConditionBlock& block = ConditionBlockAt(bytes + RADIO_MESSAGE_CONDITIONS_OFFSET);
    // The first join byte belongs to conditions 1 and 2, the second to 3 and 4; the closing 2 is
    // the number of pairs in use.
    return {{block.first, block.second, block.third, block.fourth},
            {block.firstAndOr, block.secondAndOr},
            bytes[RADIO_MESSAGE_PAIRS_AND_OR_OFFSET],
            2};
}

// The game files each message in the slot its index word names: 0 to count - 1, each once.
void CheckSlotWord(const MissionDocument& document, int slot,
                   std::array<int, MAX_RADIO_MESSAGES>& firstInSlot, Findings& findings) {
    const int word = document.radioMessages[static_cast<std::size_t>(slot)].messageIndex.get();
    const int count = document.radioMessageCount;
    const auto where = [&](Text& text) { text.radioMessage(document, slot); };
    // With three messages, words 0, 1 and 2 pass, while 3 and -1 are errors. Returning here also
    // keeps a bad word from indexing firstInSlot below, which relies on the message count not
    // exceeding MAX_RADIO_MESSAGES.
    if (word < 0 || word >= count) {
        findings.add(
            Severity::Error, where,
            [&](Text& text) {
                text << "Its slot word is " << word
                     << ", but the game files each message in the slot its word names, and "
                        "these must be 0 to "
                     << count - 1 << ", one message each.";
            },
            MessageSpot(slot));
        return;
    }
    int& first = firstInSlot[static_cast<std::size_t>(word)];
    // The first claimant stays on record: if slots 0, 1 and 2 all hold word 1, slots 1 and 2 are
    // each reported against slot 0, and slot 0 gets no finding.
    if (first >= 0) {
        findings.add(
            Severity::Error, where,
            [&](Text& text) {
                text << "Its slot word " << word << " is also that of ";
                text.radioMessage(document, first)
                    << ": the game files both in one slot and loses one of them.";
            },
            MessageSpot(slot));
    } else {
        first = slot;
    }
}

} // namespace

void CheckMessages(const MissionDocument& document, const MissionState& state,
                   const MissingFlightGroups& missing, Findings& findings) {
    std::array<int, MAX_RADIO_MESSAGES> firstInSlot;
    // Marks each word as unclaimed; 0 could not serve, being a real slot.
    firstInSlot.fill(-1);
    for (int slot = 0; slot < document.radioMessageCount; ++slot) {
        reference_walk::MessageReferences(document, slot, missing);
        CheckSlotWord(document, slot, firstInSlot, findings);
        const RadioMessage& message = document.radioMessages[static_cast<std::size_t>(slot)];
        const RecordSpot spot = MessageSpot(slot);
        const Expression expression = MessageExpression(message);
        Reading reading;
        Read(expression, state, reading);
        const auto where = [&](Text& text) { text.radioMessage(document, slot); };
        ReportConditions(expression, reading, ExpressionPlace{{"", ""}, {spot, spot}}, where,
                         document, true, findings);
        // A message is shown only to the teams whose flag is set.
        if (std::all_of(std::begin(message.teams), std::end(message.teams),
                        [](std::uint8_t team) { return team == 0; })) {
            // The team test comes first, so a message that no team hears and whose conditions can
            // never be met gets one warning, not two.
            findings.add(Severity::Warning, where, "No team hears it, so it never plays.", spot);
        } else if (reading.whole == Verdict::Never) {
            findings.add(Severity::Warning, where,
                         "Its conditions can never be met, so it never plays.", spot);
        }
    }
    if (document.radioMessageCount == 0) {
        findings.add(Severity::Note, "mission", "It has no in-flight messages.");
    }
}

} // namespace sortiecraft::check
