#include "common/format_text.hpp"
#include "common/little_endian.hpp"
#include "model/byte_reader.hpp"
#include "model/mission_file.hpp"
#include "model/safe_file.hpp"

#include <algorithm>
#include <cstring>
#include <optional>

namespace sortiecraft {

namespace {

// Copies what the file holds of a section over the section's new-mission content. Returns false
// when the file ended inside the section.
template <std::size_t N>
bool ReadSection(ByteReader& reader, std::array<std::uint8_t, N>& section) {
    std::span<const std::uint8_t> bytes;
    const bool complete = reader.take(N, bytes);
    std::copy(bytes.begin(), bytes.end(), section.begin());
    return complete;
}

// A briefing's length follows from its texts; a file that ends inside one has nothing after it.
bool ReadBriefing(ByteReader& reader, std::vector<std::uint8_t>& briefing) {
    const std::optional<std::size_t> length = BriefingLength(ByteReader(reader).rest());
    if (!length) {
        static_cast<void>(reader.rest());
        return false;
    }
    std::span<const std::uint8_t> bytes;
    static_cast<void>(reader.take(*length, bytes));
    briefing.assign(bytes.begin(), bytes.end());
    return true;
}

void TakeDescription(MissionDocument& document, std::span<const std::uint8_t> bytes) {
    std::fill(document.description.begin(), document.description.end(), '\0');
    std::copy(bytes.begin(), bytes.end(), document.description.begin());
    // A field without a terminator is taken as all its characters but the last.
    document.description.back() = '\0';
}

// Leaves the document as an empty new mission, whatever an earlier load put into it.
void EmptyDocument(MissionDocument& document) {
    document.flightGroupCount = 0;
    document.radioMessageCount = 0;
    document.sections = NewMissionSections();
    document.description.assign(DESCRIPTION_SIZE, '\0');
}

} // namespace

// A briefing is 820 fixed bytes, then 32 tags and 32 strings, each a 16-bit length and that many
// characters. Walking it by that structure finds its end wherever its texts put it.
std::optional<std::size_t> BriefingLength(std::span<const std::uint8_t> bytes) {
    ByteReader reader(bytes);
    std::span<const std::uint8_t> taken;
    if (!reader.take(BRIEFING_FIXED_SIZE, taken)) {
        return std::nullopt;
    }
    for (std::size_t entry = 0; entry < BRIEFING_ENTRY_COUNT; ++entry) {
        if (!reader.take(2, taken) || !reader.take(ReadLeUint16(taken.data()), taken)) {
            return std::nullopt;
        }
    }
    return reader.position();
}

LoadResult LoadMissionBytes(MissionDocument& document, std::span<const std::uint8_t> bytes) {
    EmptyDocument(document);
    // A refused file leaves the document as empty as it was made above.
    const auto Rejected = [&document](std::string message) {
        EmptyDocument(document);
        return LoadResult{LoadStatus::Rejected, std::move(message)};
    };
    if (bytes.empty() || (bytes[0] != MISSION_FILE_TAG && bytes[0] != EXPANSION_MISSION_FILE_TAG)) {
        return Rejected(NOT_A_MISSION_MESSAGE);
    }
    const bool expansion = bytes[0] == EXPANSION_MISSION_FILE_TAG;
    const char* const cutRecords =
        "The file ends before its flight groups and radio messages are complete.";
    ByteReader reader(bytes);
    MissionHeader header{};
    if (!reader.read(header)) {
        return Rejected(cutRecords);
    }
    const unsigned flightGroups = header.flightGroupCount.get();
    const unsigned messages = header.radioMessageCount.get();
    if (flightGroups > MAX_FLIGHT_GROUPS) {
        return Rejected(FormatText("Its header lists %u flight groups, but a mission holds at "
                                   "most %d.",
                                   flightGroups, MAX_FLIGHT_GROUPS));
    }
    if (messages > MAX_RADIO_MESSAGES) {
        return Rejected(FormatText("Its header lists %u radio messages, but a mission holds at "
                                   "most %d.",
                                   messages, MAX_RADIO_MESSAGES));
    }
    MissionSections& sections = document.sections;
    sections.header = header;
    for (unsigned i = 0; i < flightGroups; ++i) {
        FlightGroup& group = document.flightGroups[i];
        if (!reader.read(group)) {
            return Rejected(cutRecords);
        }
        ++group.waves; // the file counts waves from zero
    }
    for (unsigned j = 0; j < messages; ++j) {
        if (!reader.read(document.radioMessages[j])) {
            return Rejected(cutRecords);
        }
    }
    document.flightGroupCount = static_cast<int>(flightGroups);
    document.radioMessageCount = static_cast<int>(messages);

    // From here on a short file still gives its records; each missing section keeps the content
    // of a new mission, over which whatever the file does hold of it is laid.
    bool complete =
        ReadSection(reader, sections.globalBlocks) && ReadSection(reader, sections.teamBlocks);
    for (auto& briefing : sections.briefings) {
        complete = complete && ReadBriefing(reader, briefing);
    }
    for (unsigned i = 0; i < flightGroups; ++i) {
        FlightGroupGoalStrings& strings = document.flightGroupGoalStrings[i];
        strings.fill(0);
        complete = ReadSection(reader, strings) && complete;
    }
    complete = ReadSection(reader, sections.globalGoalStrings) && complete;
    if (expansion) {
        // The debriefings are kept whole; what a short file lacks of them is zero.
        std::span<const std::uint8_t> debriefings;
        complete = reader.take(EXPANSION_DEBRIEFINGS_SIZE, debriefings) && complete;
        sections.debriefings.assign(EXPANSION_DEBRIEFINGS_SIZE, 0);
        std::copy(debriefings.begin(), debriefings.end(), sections.debriefings.begin());
        document.description.assign(EXPANSION_TEXT_SIZE, '\0');
    }
    std::span<const std::uint8_t> description;
    complete = reader.take(document.description.size(), description) && complete;
    TakeDescription(document, description);
    const auto trailing = reader.rest();
    sections.trailing.assign(trailing.begin(), trailing.end());

    if (!complete) {
        return {LoadStatus::Incomplete,
                "The file ends early. Its flight groups and radio messages were loaded; the "
                "missing parts were filled in as for a new mission, and saving writes a complete "
                "file."};
    }
    return {LoadStatus::Loaded, {}};
}

LoadResult LoadMission(MissionDocument& document, const std::string& path) {
    FileBytes file = ReadWholeFile(path);
    if (file.status == ReadStatus::NotFound) {
        EmptyDocument(document);
        return {LoadStatus::NotFound, {}};
    }
    if (file.status == ReadStatus::Failed) {
        EmptyDocument(document);
        return {LoadStatus::Unreadable, "Could not read \"" + path + "\": " + file.reason + "."};
    }
    LoadResult result = LoadMissionBytes(document, file.bytes);
    // The game's own wording stays as it is; the other messages say which file they mean.
    if (!result.message.empty() && result.message != NOT_A_MISSION_MESSAGE) {
        result.message = "\"" + path + "\": " + result.message;
    }
    return result;
}

} // namespace sortiecraft
