#include "model/mission_sections.hpp"

namespace sortiecraft {

const std::vector<std::uint8_t>& EmptyBriefing() {
    static const std::vector<std::uint8_t> briefing = [] {
        std::vector<std::uint8_t> bytes(BRIEFING_FIXED_SIZE + 2 * BRIEFING_ENTRY_COUNT, 0);
        // Read as 16-bit words: running time 200, then 1, 0, 2, 0; the event list from word 5
        // holds one event, at time 9999, of type 34, which ends the list.
        bytes[0] = 200;
        bytes[2] = 1;
        bytes[6] = 2;
        bytes[10] = 15;
        bytes[11] = 39;
        bytes[12] = 34;
        return bytes;
    }();
    return briefing;
}

MissionSections NewMissionSections() {
    MissionSections sections{};
    sections.header.fileTag = MISSION_FILE_TAG;
    sections.header.flag8 = 1;
    sections.header.flag11 = 1;
    for (std::size_t block = 0; block < GLOBAL_BLOCK_COUNT; ++block) {
        sections.globalBlocks[block * GLOBAL_BLOCK_SIZE] = 3;
    }
    // Each team block starts with the 16-bit value 1, as in the game's own missions.
    for (std::size_t block = 0; block < TEAM_BLOCK_COUNT; ++block) {
        sections.teamBlocks[block * TEAM_BLOCK_SIZE] = 1;
    }
    // Briefing k is team k's, as in the game's own missions: with no team flag set, no team would
    // see the briefing the user writes.
    for (std::size_t team = 0; team < BRIEFING_COUNT; ++team) {
        sections.briefings[team] = EmptyBriefing();
        sections.briefings[team][BRIEFING_TEAM_FLAGS_AT + team] = 1;
    }
    return sections;
}

} // namespace sortiecraft
