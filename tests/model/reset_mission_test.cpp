#include "document_checks.hpp"
#include "model/mission_document.hpp"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sortiecraft {
namespace {

TEST(ResetMission, EmptiesTheMissionAndItsDescriptionButKeepsSlotsAndPath) {
    auto document = std::make_unique<MissionDocument>();
    for (int added = 0; added < 3; ++added) {
        ASSERT_TRUE(AddFlightGroup(*document).ok);
        ASSERT_TRUE(AddRadioMessage(*document).ok);
    }
    document->editedFlightGroupIndex = 2;
    document->editedMessageIndex = 1;
    // Longer than a classic path limit: nothing on the way may cut it.
    document->currentPath = "/missions/" + std::string(990, 'p');
    // Sections as a loaded file would leave them.
    MissionSections& sections = document->sections;
    sections.header.reserved103[0] = 3;
    sections.globalBlocks[5] = 7;
    sections.teamBlocks[2] = 1;
    sections.briefings[0] = {1, 2};
    sections.globalGoalStrings[9] = 9;
    sections.trailing = {4};
    const std::vector<std::uint8_t> before = DocumentContents(*document);
    SetDescriptionText(*document, "Defend the convoy.");

    ResetMission(*document);

    EXPECT_EQ(document->flightGroupCount, 0);
    EXPECT_EQ(document->radioMessageCount, 0);
    EXPECT_EQ(document->editedFlightGroupIndex, 0);
    EXPECT_EQ(document->editedMessageIndex, 0);
    EXPECT_EQ(document->currentPath.size(), 1000u);
    EXPECT_TRUE(DocumentContents(*document) == before) << "slots kept, description emptied";
    const MissionSections fresh = NewMissionSections();
    EXPECT_EQ(std::memcmp(&sections.header, &fresh.header, sizeof fresh.header), 0);
    EXPECT_TRUE(sections.globalBlocks == fresh.globalBlocks);
    EXPECT_TRUE(sections.teamBlocks == fresh.teamBlocks);
    EXPECT_TRUE(sections.briefings == fresh.briefings);
    EXPECT_TRUE(sections.globalGoalStrings == fresh.globalGoalStrings);
    EXPECT_EQ(sections.trailing, fresh.trailing);
}

// A shorter description must not leave the end of a longer earlier one in the field, where the
// writer would carry it into the file.
TEST(Description, StoringAShorterTextClearsTheRestOfTheField) {
    auto document = std::make_unique<MissionDocument>();
    SetDescriptionText(*document, "Secret briefing for the rebel fleet.");
    SetDescriptionText(*document, "Short.");

    EXPECT_EQ(DescriptionText(*document), "Short.");
    for (std::size_t at = 6; at < DESCRIPTION_SIZE; ++at) {
        ASSERT_EQ(document->description[at], 0) << "byte " << at;
    }
}

} // namespace
} // namespace sortiecraft
