/*
 * Checks the player numbers of the flight groups, one group per call, and remembers the first
 * group seen for each number so that a later one with the same number can be reported. The closing
 * step reads what those calls recorded, so it must run after the last group.
 */
#include "check/player_rules.hpp"

#include "check/record_bytes.hpp"

namespace sortiecraft::check {

void PlayerRules::check(const MissionDocument& document, int slot, Findings& findings) {
    const FlightGroup& group = document.flightGroups[static_cast<std::size_t>(slot)];
    const int player = group.playerFlyable;
    if (player == 0) {
        return;
    }
    // The array has nine entries, 0 to 8, so this bound must hold before the number is used as an
    // index.
    if (player > MOST_PLAYERS) {
        findings.add(
            Severity::Error, FlightGroupWhere{document, slot},
            [player](Text& text) {
                text << "Its player number is " << player << "; the game has players 1 to 8.";
            },
            FlightGroupSpot(slot));
        return;
    }
    // Set only for a valid number: a mission whose sole player number is 9 gets this error and the
    // closing warning too.
    anyPlayer_ = true;
    int& first = groupOfPlayer_[static_cast<std::size_t>(player)];
    if (first >= 0) {
        findings.add(
            Severity::Warning, FlightGroupWhere{document, slot},
            [&](Text& text) {
                text << "Player " << player << " already flies ";
                text.flightGroup(document, first) << ".";
            },
            FlightGroupSpot(slot));
    } else {
        // Stays the lowest slot when groups are checked in slot order; later duplicates are each
        // compared with it.
        first = slot;
    }
    // In a group of more than one craft the player flies the craft byte 102 numbers from 0 (0
    // taken as 1); a number past the group's craft leaves the player without one.
    const std::uint8_t craft = ByteAt(group, PLAYER_CRAFT);
    // In a group of three craft, 0, 1 and 2 pass and 3 is an error. For a group of one, the byte
    // is not judged.
    if (group.shipCount > 1 && craft >= group.shipCount) {
        findings.add(
            Severity::Error, FlightGroupWhere{document, slot},
            [&](Text& text) {
                text << "The player is to fly its craft " << craft
                     << " (byte 102, counted from 0), but it has " << group.shipCount
                     << " craft: the game leaves the player without a craft.";
            },
            FlightGroupSpot(slot));
    }
}

void PlayerRules::finish(Findings& findings) const {
    if (!anyPlayer_) {
        findings.add(Severity::Warning, "mission", "No flight group is flown by a player.");
    }
}

} // namespace sortiecraft::check
