#include "file_test_support.hpp"
#include "model/mission_file.hpp"
#include "support/realistic_mission.hpp"

#include <gtest/gtest.h>
#include <string>

namespace sortiecraft::fixture {
namespace {

using namespace std::string_literals;

// A new mission's briefing k is the default briefing shown to team k alone.
TEST(EmptyBriefing, IsTheDefaultBriefingWithSixtyFourEmptyTexts) {
    EXPECT_EQ(EmptyBriefing().size(), 948u);
    EXPECT_TRUE(SameBytes(EmptyBriefing(), BriefingBytes(Briefing{})));

    const auto document = NewDocument();
    const auto reopened = NewDocument();
    ASSERT_EQ(LoadMissionBytes(*reopened, BuildMissionBytes(*document)).status, LoadStatus::Loaded);
    for (std::size_t k = 0; k < BRIEFING_COUNT; ++k) {
        std::vector<std::uint8_t> expected = EmptyBriefing();
        expected[810 + k] = 1;
        EXPECT_TRUE(SameBytes(reopened->sections.briefings[k], expected)) << "briefing " << k;
    }
}

// Briefings that a reader which guessed their end (from their first word, or from the first
// run of zero bytes) would cut in the wrong place. Each goes into the first and into the last
// briefing of the realistic mission; everything after it must still be found where it is.
TEST(BriefingWalk, FindsTheEndOfEveryBriefingByItsTexts) {
    Briefing runningTime200;
    runningTime200.tags = {"Red"};
    runningTime200.strings = {"Escort the convoy"};

    Briefing zeroPairs;
    zeroPairs.tags = {"\0\0"s, "Gold\0\0\0Two"s};
    zeroPairs.strings = {std::string(40, '\0'), "Red\0\0Leader\0\0"s};

    Briefing longString;
    longString.runningTime = 640;
    longString.strings = {"", std::string(700, 'x')};

    Briefing everyText;
    everyText.runningTime = 0;
    for (std::size_t k = 0; k < BRIEFING_TEXT_COUNT; ++k) {
        everyText.tags.push_back(std::string(k, 't'));
        everyText.strings.push_back(std::string(2 * k + 1, 's'));
    }

    const struct {
        const char* name;
        Briefing briefing;
    } cases[] = {
        {"running time 200 with texts", runningTime200},
        {"texts holding zero byte pairs", zeroPairs},
        {"a string longer than 255 characters", longString},
        {"all 64 texts used, odd lengths", everyText},
    };
    for (const auto& c : cases) {
        for (const std::size_t slot : {0u, 7u}) {
            SCOPED_TRACE(testing::Message() << c.name << ", briefing " << slot);
            MissionContent content = RealisticMission();
            content.briefings[slot] = c.briefing;
            const auto document = NewDocument();
            ASSERT_EQ(LoadMissionBytes(*document, Assemble(content).bytes).status,
                      LoadStatus::Loaded);

            EXPECT_EQ(document->sections.briefings[slot], BriefingBytes(c.briefing));
            EXPECT_EQ(DescriptionText(*document), REALISTIC_DESCRIPTION);
            content.description = SignedField(REALISTIC_DESCRIPTION);
            EXPECT_TRUE(SameBytes(BuildMissionBytes(*document), Assemble(content).bytes));
        }
    }
}

} // namespace
} // namespace sortiecraft::fixture
