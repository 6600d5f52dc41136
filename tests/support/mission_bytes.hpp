#pragma once

#include "model/flight_group.hpp"
#include "model/radio_message.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds mission files byte by byte, section by section, in the game's layout. Tests say what a
// file holds through these functions rather than through the reader and writer they check.
namespace sortiecraft::fixture {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t GOAL_STRING_SIZE = 64;
inline constexpr std::size_t FLIGHT_GROUP_GOAL_STRING_SLOTS = 24; // 8 goals x 3 texts
inline constexpr std::size_t TEAM_GOAL_STRING_SLOTS = 84;         // per team, 10 teams
inline constexpr std::size_t TEAM_COUNT = 10;
inline constexpr std::size_t BRIEFING_TEXT_COUNT = 32; // tags, and as many strings
inline constexpr std::size_t BRIEFING_EVENT_WORDS = 400;
inline constexpr std::size_t FLIGHT_GROUP_GOAL_STRINGS_BYTES = 1536;
inline constexpr std::size_t TEAM_GOAL_STRINGS_BYTES = 5376;
inline constexpr std::size_t GLOBAL_GOAL_STRINGS_BYTES = 53760; // 10 teams

// Briefing event kinds as the game numbers them; an event is its time, its kind and arguments.
inline constexpr std::uint16_t EVENT_TITLE = 4;   // argument: the string shown as the title
inline constexpr std::uint16_t EVENT_CAPTION = 5; // argument: the string shown as the caption
inline constexpr std::uint16_t EVENT_END = 34;    // ends the briefing; the game times it 9999
inline constexpr std::uint16_t EVENT_END_TIME = 9999;

// Writes text into a record's text field, zero bytes after it up to the field's end. A text that
// leaves no room for its terminator is a mistake in the fixture and throws.
void SetText(char* field, std::size_t width, std::string_view text);
template <std::size_t N> void SetText(char (&field)[N], std::string_view text) {
    SetText(field, N, text);
}

// The header a new mission gets: the file tag, the two counts and the two flags the game sets.
Bytes HeaderBytes(std::uint16_t flightGroups, std::uint16_t messages);

// A header as missions made for the game carry it: the counts and settings the editor does not
// show, so that a writer that rebuilds the header instead of keeping it is caught.
Bytes GameHeaderBytes(std::uint16_t flightGroups, std::uint16_t messages);

// A flight group record as the file holds it: the document's record with waves counted from 0.
Bytes FlightGroupRecordBytes(const FlightGroup& record);

// The ten 128-byte global goal blocks of a new mission: each holds only its reset value.
Bytes NewGlobalBlocksBytes();

// Global goal blocks of a mission whose first two teams have goals, every block recognisable.
Bytes GameGlobalBlocksBytes();

// The ten 487-byte team blocks of a new mission: each its reset value 1 as a 16-bit word, then
// zeros.
Bytes NewTeamBlocksBytes();

// Team blocks with a name, allegiances and an end-of-mission message for each named team.
Bytes GameTeamBlocksBytes(const std::vector<std::string>& names);

// One briefing: 820 fixed bytes, then 32 tags and 32 strings, each a 16-bit length and that many
// characters without a terminator. Texts may hold any bytes, zero bytes included.
struct Briefing {
    std::uint16_t runningTime = 200;
    std::uint16_t unknownWord = 1; // 1 in every briefing the game writes
    std::uint16_t startLength = 0;
    std::vector<std::uint16_t> events{EVENT_END_TIME, EVENT_END}; // at most 400 words
    std::array<std::uint8_t, TEAM_COUNT> teams{};                 // non-zero: the team sees it
    std::vector<std::string> tags;                                // at most 32; the rest empty
    std::vector<std::string> strings;                             // at most 32; the rest empty
};

Bytes BriefingBytes(const Briefing& briefing);

// Texts in consecutive 64-byte slots of a block of blockSize bytes, the rest of it zero: how the
// game keeps goal strings. A text of 64 characters fills its slot without a terminator.
Bytes GoalStringsBytes(const std::vector<std::string>& texts, std::size_t blockSize);

// The 1024-byte description field: the text, then zero bytes. A text of 1024 characters fills
// the field without a terminator.
Bytes DescriptionField(std::string_view text);

// A 4096-byte text field of the expansion's missions, which end with three: the successful
// debriefing, the failed debriefing and the description.
inline constexpr std::size_t EXPANSION_TEXT_BYTES = 4096;
Bytes ExpansionTextField(std::string_view text);

// Everything a mission file holds, section by section, in file order.
struct MissionContent {
    Bytes header; // 164 bytes; its counts are written as given, true or not
    std::vector<FlightGroup> flightGroups; // as the document holds them, waves counted from 1
    std::vector<RadioMessage> messages;
    Bytes globalBlocks;                        // 10 x 128 bytes
    Bytes teamBlocks;                          // 10 x 487 bytes
    std::vector<Briefing> briefings;           // 8
    std::vector<Bytes> flightGroupGoalStrings; // 1536 bytes for each flight group
    Bytes globalGoalStrings;                   // 53760 bytes
    Bytes debriefings; // an expansion mission's two debriefing fields; empty in XvT's
    Bytes description; // 1024 bytes, or 4096 in an expansion mission
    Bytes trailing;    // empty in the game's own files
};

// The file's bytes and where each section begins in them.
struct MissionFile {
    Bytes bytes;
    std::size_t globalBlocks = 0; // also where the records end
    std::size_t teamBlocks = 0;
    std::array<std::size_t, 8> briefings{};
    std::size_t flightGroupGoalStrings = 0;
    std::size_t globalGoalStrings = 0;
    std::size_t debriefings = 0;
    std::size_t description = 0;
    std::size_t trailing = 0;
};

MissionFile Assemble(const MissionContent& content);

// A new mission as the game expects it from an editor: no records, fixed content and an
// empty description.
MissionContent NewMissionContent();

} // namespace sortiecraft::fixture
