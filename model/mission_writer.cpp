#include "common/little_endian.hpp"
#include "model/mission_file.hpp"
#include "model/safe_file.hpp"

#include <cstddef>
#include <cstring>
#include <string_view>

namespace sortiecraft {

namespace {

template <typename Container> void Append(std::vector<std::uint8_t>& out, const Container& bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

} // namespace

std::array<char, DESCRIPTION_SIZE>
SignedDescription(const std::array<char, DESCRIPTION_SIZE>& description) {
    std::array<char, DESCRIPTION_SIZE> signedText = description;
    const std::size_t length = strnlen(description.data(), DESCRIPTION_SIZE - 1);
    const std::string_view text(description.data(), length);
    const std::string_view signature(SAVE_SIGNATURE);
    // Appended once: a text that already ends with it gets no second copy. When the text leaves
    // no room for it and the terminator, the text is kept and the signature left out.
    if (text.ends_with(signature) || length + signature.size() + 1 > DESCRIPTION_SIZE) {
        signedText[length] = '\0';
        return signedText;
    }
    std::memcpy(signedText.data() + length, signature.data(), signature.size());
    signedText[length + signature.size()] = '\0';
    return signedText;
}

std::vector<std::uint8_t> BuildMissionBytes(const MissionDocument& document) {
    const auto flightGroups = static_cast<std::size_t>(document.flightGroupCount);
    const auto messages = static_cast<std::size_t>(document.radioMessageCount);
    const MissionSections& sections = document.sections;
    std::size_t briefingsSize = 0;
    for (const auto& briefing : sections.briefings) {
        briefingsSize += briefing.size();
    }
    std::vector<std::uint8_t> out;
    out.reserve(MISSION_HEADER_SIZE +
                flightGroups * (FLIGHT_GROUP_SIZE + FLIGHT_GROUP_GOAL_STRINGS_SIZE) +
                messages * RADIO_MESSAGE_SIZE + sections.globalBlocks.size() +
                sections.teamBlocks.size() + briefingsSize + sections.globalGoalStrings.size() +
                DESCRIPTION_SIZE + sections.trailing.size());

    MissionHeaderBytes header = sections.header;
    WriteLeUint16(&header[HEADER_FLIGHT_GROUP_COUNT_OFFSET], static_cast<std::uint16_t>(flightGroups));
    WriteLeUint16(&header[HEADER_RADIO_MESSAGE_COUNT_OFFSET], static_cast<std::uint16_t>(messages));
    Append(out, header);

    for (std::size_t i = 0; i < flightGroups; ++i) {
        const std::size_t start = out.size();
        const auto* record = reinterpret_cast<const std::uint8_t*>(&document.flightGroups[i]);
        out.insert(out.end(), record, record + FLIGHT_GROUP_SIZE);
        // The file counts waves from zero; 8-bit arithmetic, so 0 is written as 255.
        out[start + offsetof(FlightGroup, waves)] =
            static_cast<std::uint8_t>(document.flightGroups[i].waves - 1);
    }
    for (std::size_t j = 0; j < messages; ++j) {
        const auto* record = reinterpret_cast<const std::uint8_t*>(&document.radioMessages[j]);
        out.insert(out.end(), record, record + RADIO_MESSAGE_SIZE);
    }
    Append(out, sections.globalBlocks);
    Append(out, sections.teamBlocks);
    for (const auto& briefing : sections.briefings) {
        Append(out, briefing);
    }
    for (std::size_t i = 0; i < flightGroups; ++i) {
        Append(out, document.flightGroupGoalStrings[i]);
    }
    Append(out, sections.globalGoalStrings);
    Append(out, SignedDescription(document.description));
    Append(out, sections.trailing);
    return out;
}

Outcome SaveMission(MissionDocument& document, const std::string& path) {
    const std::vector<std::uint8_t> bytes = BuildMissionBytes(document);
    Outcome outcome = WriteFileSafely(path, bytes);
    if (outcome.ok) {
        document.description = SignedDescription(document.description);
    }
    return outcome;
}

} // namespace sortiecraft
