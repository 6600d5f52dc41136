#include "support/mission_bytes.hpp"

#include "common/little_endian.hpp"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace sortiecraft::fixture {

namespace {

constexpr std::size_t HEADER_SIZE = 164;
constexpr std::size_t GLOBAL_BLOCK_SIZE = 128;
constexpr std::size_t GOAL_SET_SIZE = 42;
constexpr std::size_t TEAM_BLOCK_SIZE = 487;
constexpr std::size_t TEAM_NAME_SIZE = 16;
constexpr std::size_t TEAM_MESSAGE_SIZE = 64;
constexpr std::size_t BRIEFING_FIXED_BYTES = 820;
constexpr std::size_t DESCRIPTION_BYTES = 1024;

void PutWord(Bytes& bytes, std::size_t at, std::uint16_t value) {
    WriteLeUint16(bytes.data() + at, value);
}

// Copies text into bytes at the given offset; a fixture that does not fit is a mistake in the
// test, so it stops the test instead of writing past its field.
void PutText(Bytes& bytes, std::size_t at, std::string_view text, std::size_t width) {
    if (text.size() > width || at + width > bytes.size()) {
        throw std::length_error("fixture text does not fit its field");
    }
    std::memcpy(bytes.data() + at, text.data(), text.size());
}

void Append(Bytes& out, const Bytes& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

template <typename Record> void AppendRecord(Bytes& out, const Record& record) {
    const std::size_t at = out.size();
    out.resize(at + sizeof record);
    std::memcpy(out.data() + at, &record, sizeof record);
}

} // namespace

void SetText(char* field, std::size_t width, std::string_view text) {
    if (text.size() >= width) {
        throw std::length_error("fixture text does not fit its field");
    }
    std::memset(field, 0, width);
    std::memcpy(field, text.data(), text.size());
}

Bytes HeaderBytes(std::uint16_t flightGroups, std::uint16_t messages) {
    Bytes header(HEADER_SIZE, 0);
    header[0] = 12;                   // 0-1: file tag, 12 for XvT, a little-endian word
    PutWord(header, 2, flightGroups); // 2-3: number of flight group records
    PutWord(header, 4, messages);     // 4-5: number of radio message records
    header[8] = 1;                    // 8: a flag the game sets in every mission
    header[11] = 1;                   // 11: another such flag
    return header;                    // 12-163: zero in a new mission
}

Bytes GameHeaderBytes(std::uint16_t flightGroups, std::uint16_t messages) {
    Bytes header = HeaderBytes(flightGroups, messages);
    header[6] = 2; // 6-7: settings of unknown meaning
    header[7] = 1;
    PutText(header, 20, "Kessel Run", 16); // 20-35: a text the game keeps in the header
    header[100] = 3;                       // 100: mission type
    header[101] = 1;                       // 101: a flag beside it
    header[102] = 25;                      // 102: time limit, minutes
    header[103] = 30;                      // 103: time limit, seconds
    header[163] = 0x5A;                    // 163: the last byte, so a short header shows
    return header;
}

Bytes FlightGroupRecordBytes(const FlightGroup& record) {
    Bytes bytes;
    AppendRecord(bytes, record);
    // The file counts waves from zero: one wave is the byte 0, and a count of 0 wraps to 255.
    bytes[offsetof(FlightGroup, waves)] = static_cast<std::uint8_t>(record.waves - 1);
    return bytes;
}

Bytes NewGlobalBlocksBytes() {
    Bytes blocks(TEAM_COUNT * GLOBAL_BLOCK_SIZE, 0);
    for (std::size_t team = 0; team < TEAM_COUNT; ++team) {
        PutWord(blocks, team * GLOBAL_BLOCK_SIZE, 3); // 0-1: reset value, 3 in every block
    }
    return blocks;
}

Bytes GameGlobalBlocksBytes() {
    Bytes blocks = NewGlobalBlocksBytes();
    for (std::size_t team = 0; team < TEAM_COUNT; ++team) {
        const std::size_t block = team * GLOBAL_BLOCK_SIZE;
        // 2-127: three goal sets of 42 bytes (primary, prevented, secondary).
        for (std::size_t set = 0; set < 3; ++set) {
            const std::size_t at = block + 2 + set * GOAL_SET_SIZE;
            // +0..+15: four conditions of trigger, depend type, target and amount; "None" here.
            for (std::size_t condition = 0; condition < 4; ++condition) {
                blocks[at + condition * 4] = 10;
            }
            // +16..+41: how the conditions combine and the points they give. The byte pattern
            // tells every block and set apart.
            for (std::size_t k = 16; k < GOAL_SET_SIZE; ++k) {
                blocks[at + k] = static_cast<std::uint8_t>(team * 16 + set * 4 + k % 4);
            }
        }
    }
    // Team 1 must keep the convoy (flight group 2) alive: all of it must survive.
    blocks[2] = 9;
    blocks[3] = 1;
    blocks[4] = 2;
    blocks[5] = 0;
    // Team 2 must destroy at least one of the convoy.
    blocks[GLOBAL_BLOCK_SIZE + 2] = 2;
    blocks[GLOBAL_BLOCK_SIZE + 3] = 1;
    blocks[GLOBAL_BLOCK_SIZE + 4] = 2;
    blocks[GLOBAL_BLOCK_SIZE + 5] = 4;
    return blocks;
}

Bytes NewTeamBlocksBytes() {
    Bytes blocks(TEAM_COUNT * TEAM_BLOCK_SIZE, 0);
    for (std::size_t team = 0; team < TEAM_COUNT; ++team) {
        PutWord(blocks, team * TEAM_BLOCK_SIZE, 1); // 0-1: reset value, 1 in every block
    }
    return blocks;
}

Bytes GameTeamBlocksBytes(const std::vector<std::string>& names) {
    Bytes blocks = NewTeamBlocksBytes();
    for (std::size_t team = 0; team < TEAM_COUNT; ++team) {
        const std::size_t block = team * TEAM_BLOCK_SIZE;
        if (team >= names.size()) {
            continue;
        }
        PutText(blocks, block + 2, names[team], TEAM_NAME_SIZE); // 2-17: the team's name
        // 18-27: the team's stance toward each of the ten teams; 1 = allied, 0 = hostile.
        blocks[block + 18 + team] = 1;
        // 28-411: six end-of-mission messages of 64 bytes; the first is set.
        PutText(blocks, block + 28, names[team] + ": mission over, return to base.",
                TEAM_MESSAGE_SIZE);
        // 412-486: settings of unknown meaning; a recognisable byte at the end.
        blocks[block + TEAM_BLOCK_SIZE - 1] = static_cast<std::uint8_t>(0xA0 + team);
    }
    return blocks;
}

Bytes BriefingBytes(const Briefing& briefing) {
    if (briefing.events.size() > BRIEFING_EVENT_WORDS || briefing.tags.size() > 32 ||
        briefing.strings.size() > 32) {
        throw std::length_error("fixture briefing holds more than a briefing can");
    }
    Bytes bytes(BRIEFING_FIXED_BYTES, 0);
    PutWord(bytes, 0, briefing.runningTime); // 0-1: running time
    PutWord(bytes, 2, briefing.unknownWord); // 2-3: 1 in the game's briefings
    PutWord(bytes, 4, briefing.startLength); // 4-5: length of the opening part
    // 6-9: number of event words in use, a 32-bit little-endian number.
    PutWord(bytes, 6, static_cast<std::uint16_t>(briefing.events.size()));
    // 10-809: the event words; 810-819: which of the ten teams see this briefing.
    for (std::size_t word = 0; word < briefing.events.size(); ++word) {
        PutWord(bytes, 10 + 2 * word, briefing.events[word]);
    }
    std::copy(briefing.teams.begin(), briefing.teams.end(), bytes.begin() + 810);
    // Then 32 tags and 32 strings: a 16-bit length and that many bytes, no terminator.
    for (const auto* texts : {&briefing.tags, &briefing.strings}) {
        for (std::size_t k = 0; k < BRIEFING_TEXT_COUNT; ++k) {
            const std::string text = k < texts->size() ? (*texts)[k] : std::string();
            const std::size_t at = bytes.size();
            bytes.resize(at + 2 + text.size());
            PutWord(bytes, at, static_cast<std::uint16_t>(text.size()));
            std::memcpy(bytes.data() + at + 2, text.data(), text.size());
        }
    }
    return bytes;
}

Bytes GoalStringsBytes(const std::vector<std::string>& texts, std::size_t blockSize) {
    Bytes block(blockSize, 0);
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        PutText(block, slot * GOAL_STRING_SIZE, texts[slot], GOAL_STRING_SIZE);
    }
    return block;
}

Bytes DescriptionField(std::string_view text) {
    Bytes field(DESCRIPTION_BYTES, 0);
    PutText(field, 0, text, DESCRIPTION_BYTES);
    return field;
}

Bytes ExpansionTextField(std::string_view text) {
    Bytes field(EXPANSION_TEXT_BYTES, 0);
    PutText(field, 0, text, EXPANSION_TEXT_BYTES);
    return field;
}

MissionFile Assemble(const MissionContent& content) {
    MissionFile file;
    Bytes& out = file.bytes;
    Append(out, content.header);
    for (const FlightGroup& group : content.flightGroups) {
        Append(out, FlightGroupRecordBytes(group));
    }
    for (const RadioMessage& message : content.messages) {
        AppendRecord(out, message);
    }
    file.globalBlocks = out.size();
    Append(out, content.globalBlocks);
    file.teamBlocks = out.size();
    Append(out, content.teamBlocks);
    for (std::size_t k = 0; k < content.briefings.size() && k < file.briefings.size(); ++k) {
        file.briefings[k] = out.size();
        Append(out, BriefingBytes(content.briefings[k]));
    }
    file.flightGroupGoalStrings = out.size();
    for (const Bytes& strings : content.flightGroupGoalStrings) {
        Append(out, strings);
    }
    file.globalGoalStrings = out.size();
    Append(out, content.globalGoalStrings);
    file.debriefings = out.size();
    Append(out, content.debriefings);
    file.description = out.size();
    Append(out, content.description);
    file.trailing = out.size();
    Append(out, content.trailing);
    return file;
}

MissionContent NewMissionContent() {
    MissionContent content;
    content.header = HeaderBytes(0, 0);
    content.globalBlocks = NewGlobalBlocksBytes();
    content.teamBlocks = NewTeamBlocksBytes();
    // Every briefing of a new mission is the default one: running time 200, the end event, no
    // texts; briefing k is shown to team k.
    content.briefings.assign(8, Briefing{});
    for (std::size_t k = 0; k < content.briefings.size(); ++k) {
        content.briefings[k].teams[k] = 1;
    }
    content.globalGoalStrings = Bytes(GLOBAL_GOAL_STRINGS_BYTES, 0);
    content.description = DescriptionField("");
    return content;
}

} // namespace sortiecraft::fixture
