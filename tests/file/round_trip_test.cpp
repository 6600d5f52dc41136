/*
 * Checks that a mission survives being written and read again. The bytes a document builds are
 * compared with bytes assembled from a MissionContent, and reopened documents are checked for
 * their counts, description or waves. BuildMissionBytes and LoadMissionBytes work in memory, while
 * SaveMission and LoadMission go through a file in a TemporaryFolder. The one difference expected
 * between a mission that was loaded and the bytes written from it is the signature after the
 * description, which SignedField puts into the expected content.
 */
#include "file_test_support.hpp"
#include "model/mission_file.hpp"
#include "support/largest_mission.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace sortiecraft::fixture {
namespace {

// 164 header + 1280 global blocks + 4870 team blocks + 8 x 948 briefings + 53760 global goal
// strings + 1024 description.
constexpr std::size_t NEW_MISSION_SIZE = 68682;
// A flight group adds its 1378-byte record and its 1536 bytes of goal strings.
constexpr std::size_t PER_FLIGHT_GROUP = 2914;
// No other part of the file grows with the message count: one message takes the size from 68682 to
// 68798 bytes.
constexpr std::size_t PER_MESSAGE = 116;

TEST(NewMission, WritesTheGameDefaultsAndReadsBack) {
    const auto document = NewDocument();
    const Bytes bytes = BuildMissionBytes(*document);
    EXPECT_EQ(bytes.size(), NEW_MISSION_SIZE);
    // Building the bytes signs even an empty description, so the expected content needs a signed
    // empty field in place of its own.
    MissionContent expected = NewMissionContent();
    expected.description = SignedField("");
    EXPECT_TRUE(SameBytes(bytes, Assemble(expected).bytes));

    const auto reopened = NewDocument();
    EXPECT_EQ(LoadMissionBytes(*reopened, bytes).status, LoadStatus::Loaded);
}

TEST(MissionFileSize, GrowsWithEachRecord) {
    struct Case {
        int flightGroups;
        int messages;
    };
    // The two kinds of record are tried alone, together, and at the counts the largest mission
    // has. Three flight groups and two messages give 68682 + 3 x 2914 + 2 x 116 = 77656 bytes.
    for (const Case c : {Case{1, 0}, Case{0, 1}, Case{3, 2}, Case{128, 64}}) {
        SCOPED_TRACE(testing::Message()
                     << c.flightGroups << " flight groups, " << c.messages << " messages");
        const auto document = NewDocument();
        for (int i = 0; i < c.flightGroups; ++i) {
            ASSERT_TRUE(AddFlightGroup(*document).ok);
        }
        for (int j = 0; j < c.messages; ++j) {
            ASSERT_TRUE(AddRadioMessage(*document).ok);
        }
        const Bytes bytes = BuildMissionBytes(*document);
        EXPECT_EQ(bytes.size(), NEW_MISSION_SIZE +
                                    PER_FLIGHT_GROUP * static_cast<std::size_t>(c.flightGroups) +
                                    PER_MESSAGE * static_cast<std::size_t>(c.messages));

        // A right size does not show that the records can be found again, so the counts are read
        // back as well.
        const auto reopened = NewDocument();
        EXPECT_EQ(LoadMissionBytes(*reopened, bytes).status, LoadStatus::Loaded);
        EXPECT_EQ(reopened->flightGroupCount, c.flightGroups);
        EXPECT_EQ(reopened->radioMessageCount, c.messages);
    }
}

TEST(MissionRoundTrip, SavedDescriptionComesBackOnReopen) {
    TemporaryFolder folder;
    const std::string path = folder.File("briefing.tie");
    const auto document = NewDocument();
    ASSERT_TRUE(AddFlightGroup(*document).ok);
    SetDescriptionText(*document, "Escort the convoy to the jump point.");
    ASSERT_TRUE(SaveMission(*document, path).ok);

    const auto reopened = NewDocument();
    ASSERT_EQ(LoadMission(*reopened, path).status, LoadStatus::Loaded);
    // The document that was saved keeps its text unsigned, but one loaded from the file has the
    // signature as part of its text.
    EXPECT_EQ(DescriptionText(*reopened),
              std::string("Escort the convoy to the jump point.") + SAVE_SIGNATURE);
}

// Resave as the Open and Save commands do it, in a document that held another mission before:
// nothing but the signature may change, whatever else the file carries.
TEST(MissionRoundTrip, RealisticMissionResavesUnchangedButForTheSignature) {
    for (const std::string trailing : {"", "bytes another tool appended"}) {
        SCOPED_TRACE("trailing: \"" + trailing + "\"");
        MissionContent content = RealisticMission();
        content.trailing.assign(trailing.begin(), trailing.end());
        TemporaryFolder folder;
        const std::string path = folder.File("kessel.tie");
        WriteFileBytes(path, Assemble(content).bytes);

        // The largest mission goes in first so that the document is full of other data; whatever
        // ResetMission and LoadMission failed to clear or overwrite could then show up in the
        // saved bytes.
        const auto document = NewDocument();
        ASSERT_EQ(LoadMissionBytes(*document, LargestMissionBytes()).status, LoadStatus::Loaded);
        ResetMission(*document);
        ASSERT_EQ(LoadMission(*document, path).status, LoadStatus::Loaded);
        ASSERT_TRUE(SaveMission(*document, path).ok);

        // Only the description is replaced here. The content still holds the trailing bytes set
        // above, so the comparison also requires the save to keep them.
        content.description = SignedField(REALISTIC_DESCRIPTION);
        EXPECT_TRUE(SameBytes(ReadFileBytes(path), Assemble(content).bytes));
    }
}

TEST(MissionRoundTrip, FullestMissionKeepsEveryRecord) {
    MissionContent content = LargestMission();
    const auto document = NewDocument();
    ASSERT_EQ(LoadMissionBytes(*document, Assemble(content).bytes).status, LoadStatus::Loaded);
    EXPECT_EQ(document->flightGroupCount, 128);
    EXPECT_EQ(document->radioMessageCount, 64);

    const Bytes saved = BuildMissionBytes(*document);
    const Bytes& field = content.description;
    // The text ends at the first zero byte, or at the end of the field if it has none.
    const std::string text(field.begin(), std::find(field.begin(), field.end(), 0));
    content.description = SignedField(text);
    EXPECT_TRUE(SameBytes(saved, Assemble(content).bytes));
}

// The file counts waves from zero, the document from one; 8-bit arithmetic both ways.
TEST(Waves, FileHoldsOneLessThanTheDocument) {
    struct Case {
        std::uint8_t document;
        std::uint8_t file;
    };
    // The first flight group's record follows the 164-byte header directly and holds its waves at
    // offset 97, so this is byte 261 of the file. It fits the first flight group only.
    constexpr std::size_t wavesInFile = 164 + 97;
    // Zero waves wrap to 255 in the file, and 255 + 1 wraps back to 0 on loading. 255 waves become
    // 254, the top of the range without a wrap.
    for (const Case c : {Case{1, 0}, Case{0, 255}, Case{3, 2}, Case{255, 254}}) {
        SCOPED_TRACE(testing::Message() << "document waves " << int{c.document});
        const auto document = NewDocument();
        ASSERT_TRUE(AddFlightGroup(*document).ok);
        document->flightGroups[0].waves = c.document;

        // Built twice to show that building leaves the document alone: if the one were taken off
        // in the document and not put back, 3 waves would give 2 the first time and 1 the second.
        const Bytes first = BuildMissionBytes(*document);
        const Bytes second = BuildMissionBytes(*document);
        EXPECT_EQ(first[wavesInFile], c.file);
        EXPECT_EQ(second[wavesInFile], c.file);
        EXPECT_EQ(document->flightGroups[0].waves, c.document);

        const auto reopened = NewDocument();
        ASSERT_EQ(LoadMissionBytes(*reopened, first).status, LoadStatus::Loaded);
        EXPECT_EQ(reopened->flightGroups[0].waves, c.document);
    }
}

// The same rule through real files, starting from a loaded mission, so the waves have already been
// converted once on the way in. The two names keep the first result on disk for the comparison.
TEST(Waves, SavingTwiceWritesTheSameFile) {
    TemporaryFolder folder;
    const auto document = NewDocument();
    ASSERT_EQ(LoadMissionBytes(*document, RealisticMissionBytes()).status, LoadStatus::Loaded);
    ASSERT_TRUE(SaveMission(*document, folder.File("first.tie")).ok);
    ASSERT_TRUE(SaveMission(*document, folder.File("second.tie")).ok);
    EXPECT_TRUE(SameBytes(ReadFileBytes(folder.File("second.tie")),
                          ReadFileBytes(folder.File("first.tie"))));
    // Red flies two waves in the fixture.
    EXPECT_EQ(document->flightGroups[0].waves, 2);
}

} // namespace
} // namespace sortiecraft::fixture
