/*
 * Saves two small missions and runs the check command over them, comparing its text or JSON output
 * and its exit code. The code is 0 when there are only warnings, 1 for an error or a file that
 * cannot be opened, and 2 for wrong usage.
 */
#include "cli_fixture.hpp"
#include "model/mission_file.hpp"

#include <memory>
#include <nlohmann/json.hpp>

namespace sortiecraft {
namespace {

// Two missions: one whose only finding is a warning, one with an error (a condition that names a
// flight group it does not have).
class CheckCommandTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        auto document = std::make_unique<MissionDocument>();
        // A fatal failure in SetUp keeps the test body from running, so no test works on half-made
        // files.
        ASSERT_TRUE(AddFlightGroup(*document).ok && AddRadioMessage(*document).ok);
        // An X-Wing in space from the start, on patrol: the computer flies it.
        document->flightGroups[0].shipType = 1;
        document->flightGroups[0].start1A.trigger = 0;
        document->flightGroups[0].orders[0].order = 2;
        SetDescriptionText(*document, "Patrol.");
        ASSERT_TRUE(SaveMission(*document, PathOf("warning.tie")).ok);
        // Changed only after the first save, so this condition is all that sets the two files
        // apart. The 3 is an index from 0, which the message shows as flight group 4.
        document->flightGroups[0].departB = {2, 1, 3, 0};
        ASSERT_TRUE(SaveMission(*document, PathOf("error.tie")).ok);
    }
};

TEST_F(CheckCommandTest, PrintsALinePerFindingAndFailsOnlyOnErrors) {
    const CliRun warning = Run({"check", PathOf("warning.tie")});
    EXPECT_EQ(warning.code, 0);
    EXPECT_EQ(warning.out, PathOf("warning.tie") +
                               ": warning: mission: No flight group is flown by a player.\n");

    // Many files in one call, each finding on its own line, errors first within a file.
    const CliRun both = Run({"check", PathOf("error.tie"), PathOf("warning.tie")});
    EXPECT_EQ(both.code, 1);
    // Files come in the order of the arguments. error.tie also keeps the warning, as it was saved
    // from the same document.
    EXPECT_EQ(both.out,
              PathOf("error.tie") +
                  ": error: flight group 1 \"New Flightgroup 1\", depart, second condition: It "
                  "names flight group 4, which the mission does not have.\n" +
                  PathOf("error.tie") +
                  ": warning: mission: No flight group is flown by a "
                  "player.\n" +
                  PathOf("warning.tie") +
                  ": warning: mission: No flight group is flown by a player.\n");
    EXPECT_EQ(both.err, "");
}

TEST_F(CheckCommandTest, JsonListsTheSameFindings) {
    const CliRun run = Run({"check", "--json", PathOf("error.tie")});
    EXPECT_EQ(run.code, 1);
    const auto findings = nlohmann::json::parse(run.out);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0]["file"], PathOf("error.tie"));
    EXPECT_EQ(findings[0]["severity"], "error");
    // In JSON the place is a field of its own, without the file name and severity that the text
    // line puts before it.
    EXPECT_EQ(findings[0]["where"],
              "flight group 1 \"New Flightgroup 1\", depart, second condition");
    EXPECT_EQ(findings[1]["severity"], "warning");
}

TEST_F(CheckCommandTest, AFileThatCannotBeOpenedFailsAndTheOthersAreStillChecked) {
    const CliRun run = Run({"check", PathOf("missing.tie"), PathOf("warning.tie")});
    // The other file has only a warning, so the 1 comes from the missing one.
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err, "Could not open \"" + PathOf("missing.tie") + "\": no such file.\n");
    EXPECT_NE(run.out.find(PathOf("warning.tie") + ": warning"), std::string::npos);
}

TEST_F(CheckCommandTest, WrongUsageExitsWithTwo) {
    // No file, an unknown option, and an option with no file after it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check"}, std::vector<std::string>{"check", "--jsn", "a.tie"},
          std::vector<std::string>{"check", "--json"}}) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_NE(run.err.find("check [--json] FILE..."), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace sortiecraft
