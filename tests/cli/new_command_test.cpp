/*
 * Checks the new command from both sides: the size of the file it writes, worked out here from the
 * record sizes, and what the info command then reads back from it. Counts up to 128 flight groups
 * and 64 radio messages must succeed without output; one more of either must be refused with the
 * model's message and leave the folder empty.
 */
#include "cli_fixture.hpp"
#include "model/mission_file.hpp"

#include <filesystem>

namespace sortiecraft {
namespace {

using NewCommandTest = CliTest;

// A mission file is a 164-byte header, each flight group's 1378-byte record, each radio message's
// 116-byte record, ten 128-byte and ten 487-byte blocks, eight empty 948-byte briefings, each
// flight group's 1536 bytes of goal strings, 53760 bytes of global goal strings and the
// 1024-byte description.
std::size_t ExpectedSize(int flightGroups, int messages) {
    // The fixed part comes to 68682 bytes. Three flight groups and two messages add 3 * 2914 and 2
    // * 116, so that file has 77656.
    const std::size_t fixed = 164 + 10 * 128 + 10 * 487 + 8 * 948 + 53760 + 1024;
    return fixed + static_cast<std::size_t>(flightGroups) * (1378 + 1536) +
           static_cast<std::size_t>(messages) * 116;
}

TEST_F(NewCommandTest, WritesTheRequestedRecordsUnderTheirNewNames) {
    struct Case {
        int flightGroups;
        int messages;
    };
    // The cases share one path, so a run must replace the whole earlier file: the one for {0, 1}
    // is 2798 bytes smaller than the one for {1, 0} before it, and a leftover tail would fail the
    // size check.
    for (const Case counts : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{3, 2}, Case{128, 64}}) {
        SCOPED_TRACE(::testing::Message() << counts.flightGroups << " / " << counts.messages);
        const std::string path = PathOf("new.tie");
        const CliRun created =
            Run({"new", path, "--flight-groups", std::to_string(counts.flightGroups), "--messages",
                 std::to_string(counts.messages)});
        ASSERT_EQ(created.code, 0) << created.err;
        EXPECT_EQ(created.out + created.err, "");
        EXPECT_EQ(ReadFile("new.tie").size(), ExpectedSize(counts.flightGroups, counts.messages));

        std::string expected = "Game: XvT\n";
        expected += "Flight groups: " + std::to_string(counts.flightGroups) + "\n";
        for (int n = 1; n <= counts.flightGroups; ++n) {
            expected += "  " + std::to_string(n) + ". New Flightgroup " + std::to_string(n) + "\n";
        }
        expected += "Radio messages: " + std::to_string(counts.messages) + "\n";
        for (int n = 1; n <= counts.messages; ++n) {
            expected += "  " + std::to_string(n) + ". (no text) (note: New Radio " +
                        std::to_string(n) + ")\n";
        }
        // A new mission's description is empty; saving signs it.
        expected += std::string("Description: ") + SAVE_SIGNATURE + "\n";
        const CliRun info = Run({"info", path});
        EXPECT_EQ(info.code, 0);
        EXPECT_EQ(info.out, expected);
        EXPECT_EQ(info.err, "");
    }
}

// The path is found after an option and its value, and a count that isn't given is zero.
TEST_F(NewCommandTest, OptionsMayComeBeforeTheOutputFile) {
    ASSERT_EQ(Run({"new", "--messages", "2", PathOf("new.tie")}).code, 0);
    EXPECT_EQ(ReadFile("new.tie").size(), ExpectedSize(0, 2));
}

TEST_F(NewCommandTest, AFullMissionRefusesAndNothingIsWritten) {
    struct Case {
        const char* option;
        const char* count;
        const char* message;
    };
    for (const Case refused : {Case{"--flight-groups", "129", FLIGHT_GROUPS_FULL_MESSAGE},
                               Case{"--messages", "65", RADIO_MESSAGES_FULL_MESSAGE}}) {
        SCOPED_TRACE(refused.option);
        const CliRun run = Run({"new", PathOf("full.tie"), refused.option, refused.count});
        // Exit code 1, not 2: the call is well formed, and it is the mission's limit that stops
        // it.
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.err, std::string(refused.message) + "\n");
        EXPECT_TRUE(FolderContents().empty());
    }
}

} // namespace
} // namespace sortiecraft
