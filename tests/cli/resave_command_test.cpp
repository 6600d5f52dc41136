/*
 * Builds a mission in memory, writes it with an unsigned description, resaves it twice through the
 * command and compares the loaded result with the original. The first pass has to add the
 * signature and the second must add nothing, so both outputs are the same byte for byte. The
 * records and goal strings must come through both passes unchanged.
 */
#include "cli_fixture.hpp"
#include "model/mission_file.hpp"
#include "model/text_field.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

namespace sortiecraft {
namespace {

using ResaveCommandTest = CliTest;

TEST_F(ResaveCommandTest, KeepsTheRecordsAndSignsTheDescriptionOnce) {
    auto original = std::make_unique<MissionDocument>();
    ASSERT_TRUE(AddFlightGroup(*original).ok && AddFlightGroup(*original).ok);
    ASSERT_TRUE(AddRadioMessage(*original).ok);
    StoreText(original->flightGroups[1].designation, "Blue Wing");
    original->flightGroups[1].waves = 0;           // written as 255, read back as 0
    original->flightGroups[0].reserved1377 = 0x5A; // no page shows it, but the game may need it
    original->flightGroupGoalStrings[1][700] = 0x33;
    StoreText(original->radioMessages[0].text, "Hold position");

    // A description that no save has signed yet, as another program would write it.
    std::vector<std::uint8_t> bytes = BuildMissionBytes(*original);
    const std::string description = "Patrol the sector";
    // The description is the last field of the file. Clearing all of it first removes whatever the
    // builder put there and leaves zeros after the copied text to end it.
    std::fill(bytes.end() - DESCRIPTION_SIZE, bytes.end(), 0);
    std::copy(description.begin(), description.end(), bytes.end() - DESCRIPTION_SIZE);
    WriteFile("in.tie", bytes);

    ASSERT_EQ(Run({"resave", PathOf("in.tie"), PathOf("once.tie")}).code, 0);
    const CliRun again = Run({"resave", PathOf("once.tie"), PathOf("twice.tie")});
    ASSERT_EQ(again.code, 0);
    EXPECT_EQ(again.out + again.err, "");
    EXPECT_EQ(ReadFile("once.tie"), ReadFile("twice.tie"));

    auto resaved = std::make_unique<MissionDocument>();
    ASSERT_EQ(LoadMission(*resaved, PathOf("twice.tie")).status, LoadStatus::Loaded);
    EXPECT_EQ(DescriptionText(*resaved), description + SAVE_SIGNATURE);
    ASSERT_EQ(resaved->flightGroupCount, 2);
    ASSERT_EQ(resaved->radioMessageCount, 1);
    for (std::size_t slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        // Comparing raw bytes rather than single fields also covers the reserved bytes and what
        // stands after a text's terminator.
        EXPECT_EQ(std::memcmp(&resaved->flightGroups[slot], &original->flightGroups[slot],
                              FLIGHT_GROUP_SIZE),
                  0);
        EXPECT_EQ(resaved->flightGroupGoalStrings[slot], original->flightGroupGoalStrings[slot]);
    }
    EXPECT_EQ(
        std::memcmp(&resaved->radioMessages[0], &original->radioMessages[0], RADIO_MESSAGE_SIZE),
        0);
}

} // namespace
} // namespace sortiecraft
