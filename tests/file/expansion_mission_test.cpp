#include "file_test_support.hpp"
#include "model/mission_file.hpp"
#include "support/realistic_mission.hpp"
#include "support/temporary_folder.hpp"

#include <gtest/gtest.h>
#include <string>

// Missions of the expansion carry tag 14 and end with three 4096-byte texts in place of XvT's one
// description: the successful debriefing, the failed debriefing and the description.
namespace sortiecraft::fixture {
namespace {

TEST(ExpansionMission, ResavesUnchangedButForTheSignatureAndKeepsItsTag) {
    const MissionContent content = ExpansionMission();
    TemporaryFolder folder;
    const std::string path = folder.File("kessel.tie");
    WriteFileBytes(path, Assemble(content).bytes);

    const auto document = NewDocument();
    ASSERT_EQ(LoadMission(*document, path).status, LoadStatus::Loaded);
    EXPECT_EQ(GameOf(*document), MissionGame::BalanceOfPower);
    EXPECT_EQ(DescriptionText(*document), REALISTIC_DESCRIPTION);
    ASSERT_TRUE(SaveMission(*document, path).ok);

    MissionContent expected = content;
    expected.description = ExpansionTextField(std::string(REALISTIC_DESCRIPTION) + SAVE_SIGNATURE);
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), Assemble(expected).bytes));
}

// The description the editor shows and changes is the third text; the debriefings stay as read.
TEST(ExpansionMission, TheDescriptionIsTheThirdText) {
    const auto document = NewDocument();
    ASSERT_EQ(LoadMissionBytes(*document, Assemble(ExpansionMission()).bytes).status,
              LoadStatus::Loaded);
    const std::string text(2000, 'd'); // longer than XvT's field holds
    SetDescriptionText(*document, text);

    MissionContent expected = ExpansionMission();
    expected.description = ExpansionTextField(text + SAVE_SIGNATURE);
    EXPECT_TRUE(SameBytes(BuildMissionBytes(*document), Assemble(expected).bytes));
}

// A file that ends inside its texts still gives its records; saving writes whole fields, with
// what the file held of them.
TEST(ExpansionMission, AFileCutInItsDebriefingsSavesWholeFields) {
    const MissionFile file = Assemble(ExpansionMission());
    Bytes cut = file.bytes;
    cut.resize(file.debriefings + 10);
    const auto document = NewDocument();
    ASSERT_EQ(LoadMissionBytes(*document, cut).status, LoadStatus::Incomplete);
    EXPECT_EQ(document->flightGroupCount, 5);

    MissionContent expected = ExpansionMission();
    expected.debriefings = ExpansionTextField(EXPANSION_SUCCESS.substr(0, 10));
    expected.debriefings.resize(2 * EXPANSION_TEXT_BYTES, 0);
    expected.description = ExpansionTextField(SAVE_SIGNATURE);
    EXPECT_TRUE(SameBytes(BuildMissionBytes(*document), Assemble(expected).bytes));
}

// New missions are XvT's, even after an expansion mission was open.
TEST(ExpansionMission, NewAfterItIsAnXvTMission) {
    const auto document = NewDocument();
    ASSERT_EQ(LoadMissionBytes(*document, Assemble(ExpansionMission()).bytes).status,
              LoadStatus::Loaded);
    ResetMission(*document);
    EXPECT_EQ(GameOf(*document), MissionGame::XvT);

    // None of the expansion mission's texts reaches the new mission's file.
    MissionContent expected = NewMissionContent();
    expected.description = SignedField("");
    EXPECT_TRUE(SameBytes(BuildMissionBytes(*document), Assemble(expected).bytes));
}

} // namespace
} // namespace sortiecraft::fixture
