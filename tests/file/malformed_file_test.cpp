#include "common/little_endian.hpp"
#include "file_test_support.hpp"
#include "model/mission_file.hpp"
#include "support/largest_mission.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <cstring>
#include <gtest/gtest.h>

namespace sortiecraft::fixture {
namespace {

// A document that held a full mission before, so that any part of it left behind shows.
std::unique_ptr<MissionDocument> DocumentAfterAnotherMission() {
    auto document = NewDocument();
    EXPECT_EQ(LoadMissionBytes(*document, LargestMissionBytes()).status, LoadStatus::Loaded);
    return document;
}

Bytes WithCounts(Bytes bytes, std::uint16_t flightGroups, std::uint16_t messages) {
    WriteLeUint16(&bytes[2], flightGroups);
    WriteLeUint16(&bytes[4], messages);
    return bytes;
}

Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Files the editor cannot hold or cannot make sense of. Each must leave an empty document, as a
// new mission, and say why.
TEST(MalformedFile, RejectedFilesLeaveAnEmptyDocument) {
    const MissionFile realistic = Assemble(RealisticMission());
    const Bytes& bytes = realistic.bytes;
    // 13 lies between the two games' tags; 4 is another game's.
    Bytes wrongTag = bytes;
    wrongTag[0] = 13;
    Bytes otherGame = bytes;
    otherGame[0] = 4;
    const std::size_t lastFlightGroupStart = 164 + 4 * FLIGHT_GROUP_SIZE;

    const struct {
        const char* name;
        Bytes file;
        std::string mentions; // the tag message exactly; otherwise a part the message holds
    } cases[] = {
        {"empty file", {}, NOT_A_MISSION_MESSAGE},
        {"one byte, not the tag", {0}, NOT_A_MISSION_MESSAGE},
        {"wrong tag", wrongTag, NOT_A_MISSION_MESSAGE},
        {"another game's tag", otherGame, NOT_A_MISSION_MESSAGE},
        {"one byte, the tag", {12}, ""},
        {"header cut short", Cut(bytes, 100), ""},
        {"header only", Cut(bytes, 164), ""},
        {"129 flight groups", WithCounts(bytes, 129, 4), "129"},
        // The low bytes alone would give counts that the file holds records for.
        {"257 flight groups, high byte set", WithCounts(bytes, 0x0101, 4), "257"},
        {"65 radio messages", WithCounts(bytes, 5, 65), "65"},
        {"260 radio messages, high byte set", WithCounts(bytes, 5, 0x0104), "260"},
        {"last flight group cut", Cut(bytes, lastFlightGroupStart + 700), ""},
        {"last radio message cut", Cut(bytes, realistic.globalBlocks - 1), ""},
    };
    MissionContent empty = NewMissionContent();
    empty.description = SignedField("");
    const Bytes emptyMission = Assemble(empty).bytes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto document = DocumentAfterAnotherMission();
        const LoadResult result = LoadMissionBytes(*document, c.file);
        EXPECT_EQ(result.status, LoadStatus::Rejected);
        EXPECT_FALSE(result.message.empty());
        if (c.mentions == NOT_A_MISSION_MESSAGE) {
            EXPECT_EQ(result.message, NOT_A_MISSION_MESSAGE);
        } else {
            EXPECT_NE(result.message, NOT_A_MISSION_MESSAGE);
            EXPECT_NE(result.message.find(c.mentions), std::string::npos) << result.message;
        }
        EXPECT_EQ(document->flightGroupCount, 0);
        EXPECT_EQ(document->radioMessageCount, 0);
        EXPECT_TRUE(SameBytes(BuildMissionBytes(*document), emptyMission));
    }
}

// The order of the sections after the records, for saying which one a file ends in.
enum Section : int {
    GLOBAL_BLOCKS,
    TEAM_BLOCKS,
    FIRST_BRIEFING,
    LAST_BRIEFING = FIRST_BRIEFING + 7,
    GOAL_STRINGS,
    GLOBAL_GOAL_STRINGS,
    DESCRIPTION,
};

// What a file cut inside section `cut` should save as: the sections before it as the file had
// them, that section and the later ones as a new mission has them, the description as far as
// the file holds it. The bytes the file holds of a fixed-size section are laid over the new
// content by the caller.
MissionContent ExpectedAfterCut(int cut, std::string_view description) {
    MissionContent content = RealisticMission();
    const MissionContent fresh = NewMissionContent();
    if (cut <= GLOBAL_BLOCKS) {
        content.globalBlocks = fresh.globalBlocks;
    }
    if (cut <= TEAM_BLOCKS) {
        content.teamBlocks = fresh.teamBlocks;
    }
    for (int k = 0; k < 8; ++k) {
        if (cut <= FIRST_BRIEFING + k) {
            content.briefings[static_cast<std::size_t>(k)] =
                fresh.briefings[static_cast<std::size_t>(k)];
        }
    }
    if (cut <= GOAL_STRINGS) {
        for (Bytes& strings : content.flightGroupGoalStrings) {
            strings.assign(strings.size(), 0);
        }
    }
    if (cut <= GLOBAL_GOAL_STRINGS) {
        content.globalGoalStrings = fresh.globalGoalStrings;
    }
    content.description = SignedField(description);
    return content;
}

// Files whose records are whole but that end early, or whose briefing texts claim more than the
// file holds: the records load, the rest is completed as in a new mission, and the description
// is only what the file itself holds.
TEST(MalformedFile, FilesThatEndAfterTheRecordsLoadIncomplete) {
    const MissionContent content = RealisticMission();
    const MissionFile file = Assemble(content);
    const Bytes& bytes = file.bytes;
    // The last briefing's longest string comes before its unused ones, two bytes each.
    const std::vector<std::string>& strings = content.briefings[7].strings;
    const std::size_t longString = file.flightGroupGoalStrings -
                                   2 * (BRIEFING_TEXT_COUNT - strings.size()) -
                                   strings.back().size();
    // A length of 65535 for the briefing's last string runs past the end of the file.
    Bytes overlong = bytes;
    ASSERT_LT(bytes.size() - file.flightGroupGoalStrings, 0xFFFFu);
    WriteLeUint16(&overlong[file.flightGroupGoalStrings - 2], 0xFFFF);
    const std::string_view text = REALISTIC_DESCRIPTION;

    const struct {
        const char* name;
        Bytes file;
        int section;      // the section the file ends in
        std::size_t kept; // how much of the file the save must begin with
        std::string_view description;
    } cases[] = {
        {"right after the records", Cut(bytes, file.globalBlocks), GLOBAL_BLOCKS, file.globalBlocks,
         ""},
        {"inside the global blocks", Cut(bytes, file.globalBlocks + 200), GLOBAL_BLOCKS,
         file.globalBlocks + 200, ""},
        {"inside the team blocks", Cut(bytes, file.teamBlocks + 1000), TEAM_BLOCKS,
         file.teamBlocks + 1000, ""},
        {"inside the first briefing's fixed part", Cut(bytes, file.briefings[0] + 400),
         FIRST_BRIEFING, file.briefings[0], ""},
        {"inside a tag length of the fourth briefing", Cut(bytes, file.briefings[3] + 821),
         FIRST_BRIEFING + 3, file.briefings[3], ""},
        {"inside a string of the last briefing", Cut(bytes, longString + 20), LAST_BRIEFING,
         file.briefings[7], ""},
        {"a string length past the end", overlong, LAST_BRIEFING, file.briefings[7], ""},
        {"inside the goal strings", Cut(bytes, file.flightGroupGoalStrings + 3172), GOAL_STRINGS,
         file.flightGroupGoalStrings + 3172, ""},
        {"inside the global goal strings", Cut(bytes, file.globalGoalStrings + 6000),
         GLOBAL_GOAL_STRINGS, file.globalGoalStrings + 6000, ""},
        {"right before the description", Cut(bytes, file.description), DESCRIPTION,
         file.description, ""},
        {"inside the description", Cut(bytes, file.description + 40), DESCRIPTION,
         file.description + 40, text.substr(0, 40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes expected = Assemble(ExpectedAfterCut(c.section, c.description)).bytes;
        std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.kept),
                  expected.begin());

        const auto document = DocumentAfterAnotherMission();
        const LoadResult result = LoadMissionBytes(*document, c.file);
        EXPECT_EQ(result.status, LoadStatus::Incomplete);
        EXPECT_FALSE(result.message.empty());
        ASSERT_EQ(document->flightGroupCount, 5);
        ASSERT_EQ(document->radioMessageCount, 4);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(std::memcmp(&document->flightGroups[i], &content.flightGroups[i],
                                  FLIGHT_GROUP_SIZE),
                      0);
        }
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(
                std::memcmp(&document->radioMessages[j], &content.messages[j], RADIO_MESSAGE_SIZE),
                0);
        }
        EXPECT_EQ(DescriptionText(*document), c.description);
        const Bytes saved = BuildMissionBytes(*document);
        EXPECT_TRUE(SameBytes(saved, expected));

        const auto reopened = NewDocument();
        EXPECT_EQ(LoadMissionBytes(*reopened, saved).status, LoadStatus::Loaded);
    }
}

// Through a file, the messages say which file they mean; the game's own wording stays as it is.
TEST(MalformedFile, MessagesNameTheFile) {
    const Bytes bytes = RealisticMissionBytes();
    Bytes wrongTag = bytes;
    wrongTag[0] = 0;
    const struct {
        const char* name;
        Bytes file;
        LoadStatus status;
    } cases[] = {
        {"cut.tie", Cut(bytes, 20000), LoadStatus::Incomplete},
        {"too-many.tie", WithCounts(bytes, 200, 4), LoadStatus::Rejected},
        {"wrong-tag.tie", wrongTag, LoadStatus::Rejected},
    };
    TemporaryFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.File(c.name);
        WriteFileBytes(path, c.file);
        const auto document = NewDocument();
        const LoadResult result = LoadMission(*document, path);
        EXPECT_EQ(result.status, c.status);
        if (c.file[0] == 12) {
            EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
        } else {
            EXPECT_EQ(result.message, "Not a valid XvT Mission File!");
        }
    }
}

} // namespace
} // namespace sortiecraft::fixture
