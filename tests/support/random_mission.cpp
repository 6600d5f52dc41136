/*
 * Fills a reset MissionDocument with random bytes and puts back the values its layout depends on,
 * before BuildMissionBytes() turns it into a file. The draws come from the caller's generator in a
 * fixed order, so the same starting state gives the same mission. The environment can set the
 * number of missions and the seed series.
 */
#include "support/random_mission.hpp"

#include "model/field_table.hpp"
#include "model/mission_file.hpp"
#include "model/mission_header.hpp"

#include <cstdlib>
#include <memory>
#include <span>

namespace sortiecraft::fixture {

namespace {

// A variable that is set but does not start with a number gives 0, as atoi() does, not the
// fallback.
int NumberFromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value == nullptr ? fallback : std::atoi(value);
}

void Scramble(std::span<std::uint8_t> bytes, std::mt19937& random) {
    std::uniform_int_distribution<int> byte(0, 255);
    for (std::uint8_t& b : bytes) {
        b = static_cast<std::uint8_t>(byte(random));
    }
}

template <typename Object> void ScrambleObject(Object& object, std::mt19937& random) {
    Scramble(std::span(reinterpret_cast<std::uint8_t*>(&object), sizeof object), random);
}

} // namespace

// Both ends of the distribution are included, hence bound - 1; bound must be at least 1.
int Below(std::mt19937& random, int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random);
}

int RandomMissionCount(int fallback) {
    return NumberFromEnvironment("SORTIECRAFT_RANDOM_MISSIONS", fallback);
}

std::uint32_t RandomMissionSeed(int mission) {
    // Series 1 starts at seed 100003 and series 2 at 200006, so runs of up to 100003 missions
    // share no seed.
    return static_cast<std::uint32_t>(NumberFromEnvironment("SORTIECRAFT_RANDOM_SEED", 1) * 100003 +
                                      mission);
}

Bytes RandomMission(std::mt19937& random) {
    const auto document = std::make_unique<MissionDocument>();
    ResetMission(*document);
    const bool expansion = Below(random, 2) == 1;
    document->flightGroupCount = 1 + Below(random, 6);
    document->radioMessageCount = Below(random, 5);

    MissionHeader& header = document->sections.header;
    const MissionHeader kept = header;
    ScrambleObject(header, random);
    header.fileTag = expansion ? EXPANSION_MISSION_FILE_TAG : MISSION_FILE_TAG;
    header.reserved1 = kept.reserved1;
    for (int k = 0; k < document->flightGroupCount; ++k) {
        ScrambleObject(document->flightGroups[static_cast<std::size_t>(k)], random);
        ScrambleObject(document->flightGroupGoalStrings[static_cast<std::size_t>(k)], random);
    }
    for (int k = 0; k < document->radioMessageCount; ++k) {
        const std::span<std::uint8_t> message =
            RecordBytes(document->radioMessages[static_cast<std::size_t>(k)]);
        Scramble(message, random);
        // At most four messages are made, so the slot number k fits in the first byte and the
        // second is 0.
        message[0] = static_cast<std::uint8_t>(k);
        message[1] = 0;
    }
    MissionSections& sections = document->sections;
    Scramble(sections.globalBlocks, random);
    for (std::size_t block = 0; block < GLOBAL_BLOCK_COUNT; ++block) {
        sections.globalBlocks[block * GLOBAL_BLOCK_SIZE] = 3;
        sections.globalBlocks[block * GLOBAL_BLOCK_SIZE + 1] = 0;
    }
    Scramble(sections.teamBlocks, random);
    for (std::size_t block = 0; block < TEAM_BLOCK_COUNT; ++block) {
        // Sets the lowest bit alone, so the first byte is never 0 and its other bits stay random:
        // 0x40 becomes 0x41.
        sections.teamBlocks[block * TEAM_BLOCK_SIZE] |= 1;
    }
    Scramble(sections.globalGoalStrings, random);
    if (expansion) {
        // Scramble() fills a span but cannot lengthen it, so the fields get their expansion sizes
        // first.
        sections.debriefings.assign(EXPANSION_DEBRIEFINGS_SIZE, 0);
        Scramble(sections.debriefings, random);
        document->description.assign(EXPANSION_TEXT_SIZE, 0);
    }
    std::vector<char>& description = document->description;
    Scramble(std::span(reinterpret_cast<std::uint8_t*>(description.data()), description.size()),
             random);
    return BuildMissionBytes(*document);
}

} // namespace sortiecraft::fixture
