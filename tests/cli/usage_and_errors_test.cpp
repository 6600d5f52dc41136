/*
 * Holds the command line to its exit codes and output streams. Help is a success on standard
 * output; a wrong call exits with 2 and a command that fails on its file exits with 1, both with
 * empty standard output and the text on the error stream. A file that ends early is only a
 * warning, so the command still does its work and returns 0. The failing calls are also checked
 * for leaving no output file.
 */
#include "cli_fixture.hpp"
#include "model/mission_file.hpp"

#include <filesystem>
#include <memory>

namespace sortiecraft {
namespace {

using UsageTest = CliTest;

TEST_F(UsageTest, HelpGoesToStandardOutput) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        const CliRun run = Run({flag});
        EXPECT_EQ(run.code, 0);
        EXPECT_NE(run.out.find("resave IN OUT"), std::string::npos);
        EXPECT_NE(run.out.find("--flight-groups N"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(UsageTest, NoArgumentsShowsTheUsageAsAnError) {
    const CliRun run = Run({});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("resave IN OUT"), std::string::npos);
}

TEST_F(UsageTest, WrongCallsExitWithTwoAndWriteNothing) {
    const std::string out = PathOf("out.tie");
    // No file exists at this path, so an info or dump that opened it before counting its arguments
    // would exit with 1 instead of 2. The count cases cover a missing value, letters, a negative,
    // trailing letters, an empty value and a number too large for 64 bits. They differ from 129
    // flight groups, a readable number over the mission's limit, which exits with 1.
    const std::vector<std::vector<std::string>> calls{
        {"frobnicate"},
        {"info"},
        {"info", out, out},
        {"dump"},
        {"dump", out, out},
        {"schema", out},
        {"resave", out},
        {"resave", out, out, out},
        {"new"},
        {"new", out, out},
        {"new", out, "--flight-groups"},
        {"new", out, "--flight-groups", "x"},
        {"new", out, "--flight-groups", "-1"},
        {"new", out, "--flight-groups", "3x"},
        {"new", out, "--messages", ""},
        {"new", out, "--flight-groups", "99999999999999999999"},
        {"new", out, "--waves", "2"},
    };
    for (const auto& call : calls) {
        SCOPED_TRACE(::testing::PrintToString(call));
        const CliRun run = Run(call);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("sortiecraft-cli"), std::string::npos);
        EXPECT_TRUE(FolderContents().empty());
    }
}

using ErrorTest = CliTest;

TEST_F(ErrorTest, FailuresShowTheEditorsMessageAndExitWithOne) {
    // 200 bytes are more than the 164-byte header, so it is the tag that gets the file refused and
    // not its length.
    std::vector<std::uint8_t> notAMission(200, 0);
    notAMission[0] = 13; // any tag but 12
    WriteFile("thirteen.tie", notAMission);
    std::filesystem::create_directory(PathOf("folder"));
    const std::string missing = PathOf("missing.tie");

    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<Case> cases{
        {{"info", missing}, "Could not open \"" + missing + "\": no such file.\n"},
        {{"dump", missing}, "Could not open \"" + missing + "\": no such file.\n"},
        {{"resave", missing, PathOf("out.tie")},
         "Could not open \"" + missing + "\": no such file.\n"},
        {{"info", PathOf("thirteen.tie")}, "Not a valid XvT Mission File!\n"},
        {{"resave", PathOf("thirteen.tie"), PathOf("out.tie")}, "Not a valid XvT Mission File!\n"},
        {{"info", PathOf("folder")},
         "Could not read \"" + PathOf("folder") + "\": it is a folder, not a file.\n"},
        {{"new", PathOf("folder")},
         "Could not save \"" + PathOf("folder") +
             "\": it is a folder, not a file. The previous file, if "
             "any, was left unchanged.\n"},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(::testing::PrintToString(failure.args));
        const CliRun run = Run(failure.args);
        EXPECT_EQ(run.code, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, failure.err);
        // The folder already holds thirteen.tie and a subfolder, so the check looks for the output
        // file alone instead of expecting an empty folder.
        EXPECT_FALSE(std::filesystem::exists(PathOf("out.tie")));
    }
}

TEST_F(ErrorTest, AFileThatEndsEarlyIsAWarningAndTheCommandCarriesOn) {
    auto document = std::make_unique<MissionDocument>();
    ASSERT_TRUE(AddFlightGroup(*document).ok);
    std::vector<std::uint8_t> bytes = BuildMissionBytes(*document);
    // The header and the one flight group are whole; the file stops inside the global blocks.
    bytes.resize(MISSION_HEADER_SIZE + FLIGHT_GROUP_SIZE + 100);
    WriteFile("cut.tie", bytes);

    const CliRun info = Run({"info", PathOf("cut.tie")});
    EXPECT_EQ(info.code, 0);
    EXPECT_EQ(info.err.rfind("warning: \"" + PathOf("cut.tie") + "\": The file ends early.", 0), 0u)
        << info.err;
    // The flight group read before the cut is still listed.
    EXPECT_NE(info.out.find("  1. New Flightgroup 1\n"), std::string::npos);

    // The input has 164 + 1378 + 100 = 1642 bytes, yet the save must write every section, which
    // makes 71596.
    const CliRun resave = Run({"resave", PathOf("cut.tie"), PathOf("whole.tie")});
    EXPECT_EQ(resave.code, 0);
    EXPECT_EQ(resave.err.rfind("warning: ", 0), 0u);
    // One flight group and nothing else: the size of a complete file of that content.
    EXPECT_EQ(ReadFile("whole.tie").size(), 68682u + 2914u);
}

} // namespace
} // namespace sortiecraft
