/*
 * Compares numbers in a mission's records with the sizes of the game's tables and adds a finding
 * for each one out of range. One entry point takes a single flight group: it runs a table of plain
 * limits, then AI rank, arrival difficulty and craft per wave, which need cases of their own. The
 * other takes the whole mission: its number of flight groups and the first word of each team's
 * record. Both only read the document and write to the findings alone.
 */
#include "check/limit_rules.hpp"

#include "check/record_bytes.hpp"
#include "common/little_endian.hpp"
#include "lists/team_names.hpp"
#include "model/mission_sections.hpp"

namespace sortiecraft::check {

namespace {

// The game's tables hold 48 flight groups.
constexpr int MOST_FLIGHT_GROUPS = 48;
// A formation has 6 places; mines are laid in a square of craft per wave on each side, at most
// 64 of them.
constexpr int FORMATION_PLACES = 6;
constexpr int MOST_MINES_PER_SIDE = 8;
constexpr std::uint8_t FIRST_MINE = 75;
constexpr std::uint8_t LAST_MINE = 77;
// AI ranks 0 to 5; 6 and 7 make the game write past its kill counters.
constexpr std::uint8_t AI_RANKS = 6;
constexpr std::uint8_t KILL_COUNTERS = 8;
constexpr std::uint8_t DIFFICULTY_TABLE = 8;

// A byte field of a flight group that must stay below count. The pointer to member lets one loop
// read a different field for each row.
struct Limit {
    const char* name;
    std::uint8_t FlightGroup::*field;
    int count;
};

// Each count is one more than the highest value accepted: with 6 for IFF, 5 passes and 6 is
// reported as outside 0 to 5.
constexpr Limit LIMITS[] = {
    {"craft type", &FlightGroup::shipType, 96},
    {"warhead", &FlightGroup::missile, 11},
    {"beam", &FlightGroup::beam, 6},
    {"IFF", &FlightGroup::iff, 6},
    {"team", &FlightGroup::team, 10},
    {"formation", &FlightGroup::formation, 34},
    {"countermeasure", &FlightGroup::countermeasure, 4},
};

// The type decides what shipCount means. For types 75 to 77 it is the side of a square, so 8
// passes as 64 mines and 9 is reported; for other types it is a plain number of craft, so 6 passes
// and 7 is reported.
void CheckCraftPerWave(const MissionDocument& document, int slot, Findings& findings) {
    const FlightGroup& group = document.flightGroups[static_cast<std::size_t>(slot)];
    const int craft = group.shipCount;
    if (group.shipType >= FIRST_MINE && group.shipType <= LAST_MINE) {
        if (craft > MOST_MINES_PER_SIDE) {
            findings.add(
                Severity::Error, FlightGroupWhere{document, slot},
                [craft](Text& text) {
                    text << "It lays " << craft << " by " << craft
                         << " mines; the game lays at most 8 by 8 and writes outside its tables "
                            "for more.";
                },
                FlightGroupSpot(slot));
        }
    } else if (craft > FORMATION_PLACES) {
        findings.add(
            Severity::Error, FlightGroupWhere{document, slot},
            [craft](Text& text) {
                text << "It has " << craft
                     << " craft per wave; the game's formations have 6 places, and it reads "
                        "outside them for more.";
            },
            FlightGroupSpot(slot));
    }
}

} // namespace

void CheckFlightGroupLimits(const MissionDocument& document, int slot, Findings& findings) {
    const FlightGroup& group = document.flightGroups[static_cast<std::size_t>(slot)];
    const FlightGroupWhere where{document, slot};
    const RecordSpot spot = FlightGroupSpot(slot);
    for (const Limit& limit : LIMITS) {
        // A value out of range does not end the check, so one group can get a finding from several
        // rows and from the checks after the loop.
        if (const int value = group.*limit.field; value >= limit.count) {
            findings.add(
                Severity::Error, where,
                [&](Text& text) {
                    text << "Its " << limit.name << " value is " << value
                         << "; the game's are 0 to " << limit.count - 1
                         << ", and it reads outside its tables for more.";
                },
                spot);
        }
    }
    // Ranks fall in three ranges: 0 to 5 pass, 6 and 7 are errors, and 8 or more gets only a
    // warning, so the higher values give the milder finding.
    const int rank = group.aiRank;
    if (rank >= AI_RANKS && rank < KILL_COUNTERS) {
        findings.add(
            Severity::Error, where,
            [rank](Text& text) {
                text << "Its AI rank value is " << rank
                     << "; the game's ranks are 0 to 5, and for 6 and 7 it writes past its kill "
                        "counters.";
            },
            spot);
    } else if (rank >= KILL_COUNTERS) {
        findings.add(
            Severity::Warning, where,
            [rank](Text& text) {
                text << "Its AI rank value is " << rank
                     << ", outside the game's ranks 0 to 5: missions that play carry such "
                        "values, but which rank its pilots fly with is not defined.";
            },
            spot);
    }
    // This value is read by its byte offset in the record, not through a named field; 7 passes and
    // 8 is reported.
    if (const int difficulty = ByteAt(group, ARRIVAL_DIFFICULTY); difficulty >= DIFFICULTY_TABLE) {
        findings.add(
            Severity::Warning, where,
            [difficulty](Text& text) {
                text << "Its arrival difficulty (byte 109) is " << difficulty
                     << ", outside the game's table of 0 to 7: missions that play carry such "
                        "values, but on which difficulties it arrives is not defined.";
            },
            spot);
    }
    CheckCraftPerWave(document, slot, findings);
}

void CheckMissionLimits(const MissionDocument& document, Findings& findings) {
    if (const int count = document.flightGroupCount; count > MOST_FLIGHT_GROUPS) {
        findings.add(Severity::Error, "mission", [count](Text& text) {
            text << "It has " << count
                 << " flight groups; the game holds 48 and reads and writes outside its tables "
                    "past them.";
        });
    }
    // A team's record that starts with 0 is no record to the game: it reads the next word at
    // once, and so the rest of the file out of place.
    for (int team = 0; team < TEAM_COUNT; ++team) {
        // Team records lie TEAM_BLOCK_SIZE bytes apart, so team 2 starts at twice that size. Both
        // bytes of the word must be 0 for a finding: bytes 0 and 1 read low byte first as 256 and
        // pass.
        if (ReadLeUint16(document.sections.teamBlocks.data() +
                         static_cast<std::size_t>(team) * TEAM_BLOCK_SIZE) == 0) {
            findings.add(
                Severity::Error, [&](Text& text) { text << TeamName(document, team); },
                "Its record starts with the word 0, so the game reads no record for "
                "it and the rest of the file out of place.");
        }
    }
}

} // namespace sortiecraft::check
