/*
 * Adds, deletes and moves the flight groups and radio messages of a mission, keeping the records
 * packed from slot 0. A change of flight group slots goes through RenumberFlightGroupReferences
 * with a slot mapping that must agree with how the records are shifted. Radio messages instead
 * carry their own position, which is written afresh after a change to their list. The rest resets
 * the document, tells its game from the file tag and reads or stores the description.
 */
#include "model/mission_document.hpp"

#include "common/format_text.hpp"
#include "model/flight_group_references.hpp"
#include "model/text_field.hpp"

#include <algorithm>

namespace sortiecraft {

void ResetMission(MissionDocument& document) {
    // Zero counts are what empties the record arrays; the old records stay in memory until an add
    // initialises their slot.
    document.flightGroupCount = 0;
    document.radioMessageCount = 0;
    document.editedFlightGroupIndex = 0;
    document.editedMessageIndex = 0;
    document.sections = NewMissionSections();
    // A new mission is for XvT, whose description field is the narrower one, and it starts with
    // no description: none of the previous mission's text may reach its file.
    document.description.assign(DESCRIPTION_SIZE, '\0');
}

MissionGame GameOf(const MissionDocument& document) {
    return document.sections.header.fileTag == EXPANSION_MISSION_FILE_TAG
               ? MissionGame::BalanceOfPower
               : MissionGame::XvT;
}

std::string_view GameName(MissionGame game) {
    return game == MissionGame::BalanceOfPower ? "Balance of Power" : "XvT";
}

Outcome AddFlightGroup(MissionDocument& document) {
    const int slot = document.flightGroupCount;
    if (slot >= MAX_FLIGHT_GROUPS) {
        return Outcome::Failure(FLIGHT_GROUPS_FULL_MESSAGE);
    }
    FlightGroup& record = document.flightGroups[static_cast<std::size_t>(slot)];
    InitFlightGroup(record);
    FillTextField(record.designation, sizeof record.designation,
                  FormatText("New Flightgroup %d", slot + 1));
    // The slot may still hold the strings of a deleted group or an earlier mission, which the new
    // group would otherwise take over.
    document.flightGroupGoalStrings[static_cast<std::size_t>(slot)].fill(0);
    document.flightGroupCount = slot + 1;
    return Outcome::Success();
}

void DeleteFlightGroup(MissionDocument& document, int index) {
    if (index < 0 || index >= document.flightGroupCount) {
        return;
    }
    // This has to run before the count drops: with five groups and index 1, a reference to slot 4
    // must become 3, but with the count already at 4 it would be skipped as outside the mission.
    RenumberFlightGroupReferences(document,
                                  [index](int slot) { return SlotAfterDelete(slot, index); });
    const auto from = static_cast<std::size_t>(index);
    const auto count = static_cast<std::size_t>(document.flightGroupCount);
    // The ranges overlap, which std::copy allows here because the target starts before the source.
    // For the last record the range is empty and only the count changes.
    std::copy(document.flightGroups.begin() + from + 1, document.flightGroups.begin() + count,
              document.flightGroups.begin() + from);
    std::copy(document.flightGroupGoalStrings.begin() + from + 1,
              document.flightGroupGoalStrings.begin() + count,
              document.flightGroupGoalStrings.begin() + from);
    --document.flightGroupCount;
}

namespace {

// Moves the record at from to to, the records between moving one slot towards from.
template <typename Records> void MoveRecord(Records& records, int from, int to) {
    const auto at = [&records](int slot) { return records.begin() + slot; };
    // Moving 1 to 3 turns A B C D into A C D B; moving 3 to 1 turns it into A D B C.
    if (from < to) {
        std::rotate(at(from), at(from + 1), at(to + 1));
    } else {
        std::rotate(at(to), at(from), at(from + 1));
    }
}

bool IsMove(int from, int to, int count) {
    return from != to && from >= 0 && to >= 0 && from < count && to < count;
}

} // namespace

int SlotAfterDelete(int slot, int deleted) {
    return slot == deleted ? -1 : slot > deleted ? slot - 1 : slot;
}

// Must mirror MoveRecord, or references would end up at the wrong flight group. Moving 1 to 3
// sends 2 to 1 and 3 to 2; moving 3 to 1 sends 1 to 2 and 2 to 3. Slots outside that span stay.
int SlotAfterMove(int slot, int from, int to) {
    if (slot == from) {
        return to;
    }
    if (from < to && slot > from && slot <= to) {
        return slot - 1;
    }
    if (to < from && slot >= to && slot < from) {
        return slot + 1;
    }
    return slot;
}

bool MoveFlightGroup(MissionDocument& document, int from, int to) {
    if (!IsMove(from, to, document.flightGroupCount)) {
        return false;
    }
    RenumberFlightGroupReferences(document,
                                  [from, to](int slot) { return SlotAfterMove(slot, from, to); });
    MoveRecord(document.flightGroups, from, to);
    MoveRecord(document.flightGroupGoalStrings, from, to);
    return true;
}

bool MoveRadioMessage(MissionDocument& document, int from, int to) {
    if (!IsMove(from, to, document.radioMessageCount)) {
        return false;
    }
    MoveRecord(document.radioMessages, from, to);
    NumberMessagesByPosition(document);
    return true;
}

void NumberMessagesByPosition(MissionDocument& document) {
    for (int slot = 0; slot < document.radioMessageCount; ++slot) {
        document.radioMessages[static_cast<std::size_t>(slot)].messageIndex.set(
            static_cast<std::int16_t>(slot));
    }
}

Outcome AddRadioMessage(MissionDocument& document) {
    const int slot = document.radioMessageCount;
    if (slot >= MAX_RADIO_MESSAGES) {
        return Outcome::Failure(RADIO_MESSAGES_FULL_MESSAGE);
    }
    RadioMessage& record = document.radioMessages[static_cast<std::size_t>(slot)];
    InitRadioMessage(record);
    FillTextField(record.shortDescription, sizeof record.shortDescription,
                  FormatText("New Radio %d", slot + 1));
    document.radioMessageCount = slot + 1;
    // Comes after the count is raised, since the numbering stops at the count and would miss the
    // new record.
    NumberMessagesByPosition(document);
    return Outcome::Success();
}

void DeleteRadioMessage(MissionDocument& document, int index) {
    if (index < 0 || index >= document.radioMessageCount) {
        return;
    }
    const auto from = static_cast<std::size_t>(index);
    const auto count = static_cast<std::size_t>(document.radioMessageCount);
    std::copy(document.radioMessages.begin() + from + 1, document.radioMessages.begin() + count,
              document.radioMessages.begin() + from);
    --document.radioMessageCount;
    // The shifted records bring their old index along: after slot 0 is deleted, the message now in
    // it still says 1.
    NumberMessagesByPosition(document);
}

std::string DescriptionText(const MissionDocument& document) {
    return ReadTextField(document.description.data(), document.description.size());
}

// The field keeps its present width, so the width set for the mission's game decides how much text
// fits.
void SetDescriptionText(MissionDocument& document, std::string_view text) {
    FillTextField(document.description.data(), document.description.size(), text);
}

} // namespace sortiecraft
