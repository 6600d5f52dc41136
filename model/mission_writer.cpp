#include "common/little_endian.hpp"
#include "model/field_table.hpp"
#include "model/mission_file.hpp"
#include "model/safe_file.hpp"

#include <cstddef>
#include <cstring>
#include <string_view>

namespace sortiecraft {

namespace {

std::span<const std::uint8_t> Bytes(std::span<const char> text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Hands the pieces of the mission file to put, in file order.
template <typename Put>
void PutMission(const MissionDocument& document, std::span<const char> signedDescription,
                Put&& put) {
    const auto flightGroups = static_cast<std::size_t>(document.flightGroupCount);
    const auto messages = static_cast<std::size_t>(document.radioMessageCount);
    const MissionSections& sections = document.sections;

    MissionHeader header = sections.header;
    header.flightGroupCount.set(static_cast<std::uint16_t>(flightGroups));
    header.radioMessageCount.set(static_cast<std::uint16_t>(messages));
    put(RecordBytes(header));

    for (std::size_t i = 0; i < flightGroups; ++i) {
        FlightGroup record = document.flightGroups[i];
        // The file counts waves from zero; 8-bit arithmetic, so 0 is written as 255.
        --record.waves;
        put(RecordBytes(record));
    }
    for (std::size_t j = 0; j < messages; ++j) {
        put(RecordBytes(document.radioMessages[j]));
    }
    put(std::span<const std::uint8_t>(sections.globalBlocks));
    put(std::span<const std::uint8_t>(sections.teamBlocks));
    for (const auto& briefing : sections.briefings) {
        put(std::span<const std::uint8_t>(briefing));
    }
    for (std::size_t i = 0; i < flightGroups; ++i) {
        put(std::span<const std::uint8_t>(document.flightGroupGoalStrings[i]));
    }
    put(std::span<const std::uint8_t>(sections.globalGoalStrings));
    put(std::span<const std::uint8_t>(sections.debriefings));
    put(Bytes(signedDescription));
    put(std::span<const std::uint8_t>(sections.trailing));
}

} // namespace

std::vector<char> SignedDescription(std::span<const char> description) {
    std::vector<char> signedText(description.begin(), description.end());
    if (signedText.empty()) {
        return signedText;
    }
    const std::size_t length = strnlen(description.data(), description.size() - 1);
    const std::string_view text(description.data(), length);
    const std::string_view signature(SAVE_SIGNATURE);
    // Appended once: a text that already ends with it gets no second copy. When the text leaves
    // no room for it and the terminator, the text is kept and the signature left out.
    if (text.ends_with(signature) || length + signature.size() + 1 > description.size()) {
        signedText[length] = '\0';
        return signedText;
    }
    std::memcpy(signedText.data() + length, signature.data(), signature.size());
    signedText[length + signature.size()] = '\0';
    return signedText;
}

std::vector<std::uint8_t> BuildMissionBytes(const MissionDocument& document) {
    const std::vector<char> description = SignedDescription(document.description);
    // Measured first and then copied into place, so the buffer is allocated once.
    std::size_t size = 0;
    PutMission(document, description,
               [&size](std::span<const std::uint8_t> bytes) { size += bytes.size(); });
    std::vector<std::uint8_t> out(size);
    std::size_t at = 0;
    PutMission(document, description, [&out, &at](std::span<const std::uint8_t> bytes) {
        if (!bytes.empty()) {
            std::memcpy(out.data() + at, bytes.data(), bytes.size());
            at += bytes.size();
        }
    });
    return out;
}

std::size_t StoredDescriptionLength(const MissionDocument& document) {
    return document.description.size() - std::string_view(SAVE_SIGNATURE).size() - 1;
}

Outcome SaveMission(const MissionDocument& document, const std::string& path) {
    return WriteFileSafely(path, BuildMissionBytes(document));
}

} // namespace sortiecraft
