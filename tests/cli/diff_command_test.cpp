/*
 * Compares two mission files with the diff command and checks the lines or JSON it prints for each
 * changed field. SetUp writes the unchanged mission, and DiffAgainst writes a changed copy beside
 * it and runs the command on the pair. The exit code tells the outcome: 0 for equal files, 1 for
 * differences or a file that cannot be opened, 2 for wrong usage.
 */
#include "cli_fixture.hpp"
#include "model/mission_header.hpp"
#include "model/team_record.hpp"
#include "support/game_values.hpp"
#include "support/realistic_mission.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>

namespace sortiecraft {
namespace {

using fixture::MissionContent;

// The realistic mission as "from.tie"; each case saves it, changed, as "to.tie".
class DiffCommandTest : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        WriteFile("from.tie", fixture::Assemble(fixture::RealisticMission()).bytes);
    }

    // Starts from a fresh copy of the mission on each call, so changes do not add up from case to
    // case, and to.tie is simply overwritten. Options go between the command and the two files,
    // and from.tie comes first so that the arrows read from old to new.
    CliRun DiffAgainst(const std::function<void(MissionContent&)>& change,
                       const std::vector<std::string>& options = {}) const {
        MissionContent content = fixture::RealisticMission();
        change(content);
        WriteFile("to.tie", fixture::Assemble(content).bytes);
        std::vector<std::string> args{"diff"};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(PathOf("from.tie"));
        args.push_back(PathOf("to.tie"));
        return Run(args);
    }
};

// The byte at which two briefings part, as the file holds them.
std::size_t FirstBriefingDifference(const fixture::Briefing& from, const fixture::Briefing& to) {
    const fixture::Bytes fromBytes = fixture::BriefingBytes(from);
    const fixture::Bytes toBytes = fixture::BriefingBytes(to);
    // With both ends given, the search stops at the shorter of the two. If one briefing is the
    // start of the other, the result is the shorter one's length.
    return static_cast<std::size_t>(
        std::mismatch(fromBytes.begin(), fromBytes.end(), toBytes.begin(), toBytes.end()).first -
        fromBytes.begin());
}

TEST_F(DiffCommandTest, PrintsEachDifferingFieldByItsDumpPath) {
    // The first briefing grows by a character, the second changes its first byte.
    const std::vector<fixture::Briefing> briefings = fixture::RealisticMission().briefings;
    fixture::Briefing longer = briefings[0];
    longer.strings[0] += "!";
    // Sizes and the first differing byte are worked out from the briefings themselves, so the
    // expected text holds if the sample mission changes. A changed size is shown with an arrow; an
    // equal size is given once.
    const std::string briefingLines =
        "briefings[0]: " + std::to_string(fixture::BriefingBytes(briefings[0]).size()) +
        " bytes -> " + std::to_string(fixture::BriefingBytes(longer).size()) +
        " bytes, differ from byte " +
        std::to_string(FirstBriefingDifference(briefings[0], longer)) +
        "\nbriefings[1]: " + std::to_string(fixture::BriefingBytes(briefings[1]).size()) +
        " bytes, byte 0 differs\n";

    struct Case {
        const char* name;
        // One of the changes captures a local briefing by reference, which a plain function
        // pointer could not hold. That briefing is declared before the table and so outlives it.
        std::function<void(MissionContent&)> change;
        std::string out;
    };
    const std::vector<Case> cases{
        {"equal files", [](MissionContent&) {}, ""},
        {"a changed order",
         [](MissionContent& content) {
             content.flightGroups[0].orders[0].order = fixture::ORDER_ATTACK;
         },
         "flightGroups[0].orders[0].order: Escort -> Attack Target FG\n"},
        // The orders and messages that name the group still name it: no line for them.
        {"a renamed group",
         [](MissionContent& content) {
             // Only a trailing space is added, which the quotes in the output make visible.
             fixture::SetText(content.flightGroups[2].designation, "Bantha ");
         },
         "flightGroups[2].designation: \"Bantha\" -> \"Bantha \"\n"},
        {"changed texts",
         [](MissionContent& content) {
             fixture::SetText(content.messages[1].text, "");
             // Byte 64 of the block is the first letter of the goal's second text, so "Red"
             // becomes "red". The expected lines follow the order of the dump, groups before
             // messages, not the order of these changes.
             content.flightGroupGoalStrings[0][64] = 'r';
         },
         "flightGroups[0].goalTexts.goals[0].completeText: \"Red has arrived\" -> \"red has "
         "arrived\"\n"
         "radioMessages[1].text: \"Tyrant launching fighters! Alpha group inbound.\" -> \"\"\n"},
        {"a choice whose value has no row",
         [](MissionContent& content) { content.flightGroups[4].status = 40; },
         "flightGroups[4].status: Shields 200% -> 40\n"},
        {"a choice between two groups of one name",
         [](MissionContent& content) {
             // Groups 1 and 2 now share a name, and the target moves from 2 to 1. The name alone
             // would read the same on both sides, so the value is added in brackets.
             fixture::SetText(content.flightGroups[1].designation, "Bantha");
             content.flightGroups[0].orders[0].target1 = 1;
         },
         "flightGroups[0].orders[0].target1: Bantha (2) -> Bantha (1)\n"
         "flightGroups[1].designation: \"Gold\" -> \"Bantha\"\n"},
        // The counts follow from the records.
        {"an added flight group",
         [](MissionContent& content) {
             // The header states the counts, 6 groups and 4 messages, and has to agree with the
             // records added below.
             content.header = fixture::GameHeaderBytes(6, 4);
             content.flightGroups.push_back(
                 fixture::Craft("Blue", fixture::SHIP_A_WING, 2, 0, fixture::IFF_REBEL));
             // Each group has its own block of goal texts, so a new group needs one as well.
             content.flightGroupGoalStrings.emplace_back(fixture::FLIGHT_GROUP_GOAL_STRINGS_BYTES);
         },
         "flightGroups[5]: (none) -> designation \"Blue\"\n"},
        {"a removed message",
         [](MissionContent& content) {
             // 5 groups as before and one message fewer, matching the record removed next.
             content.header = fixture::GameHeaderBytes(5, 3);
             content.messages.pop_back();
         },
         "radioMessages[3]: text \"Bantha: All containers clear for the jump. Thank you, Red.\" "
         "-> (none)\n"},
        {"changed briefings",
         [&](MissionContent& content) {
             content.briefings[0] = longer;
             // 451 is 1C3 in hex. Only byte 0 is reported, so the old time differs from it in the
             // low byte alone.
             content.briefings[1].runningTime = 451;
         },
         briefingLines},
        {"header fields and reserved bytes",
         [](MissionContent& content) {
             content.header[offsetof(MissionHeader, missionType)] = 2;
             // The reserved range starts at byte 103, so 110 is its byte 7, the first of the two
             // that differ. At 61 bytes the range is only summed up, while the 4 reserved bytes of
             // the flight group are printed in full.
             content.header[110] = 7;
             content.header[111] = 7;
             content.flightGroups[3].reserved36[1] = 0xAB;
         },
         "header.missionType: Simulator 2 -> Melee\n"
         "header.reserved@103: 61 bytes, 2 differ, the first at byte 7\n"
         "flightGroups[3].reserved@36: 00 00 00 00 -> 00 ab 00 00\n"},
        {"bytes after the mission",
         [](MissionContent& content) {
             content.trailing = {1, 2, 0xFF};
         },
         "trailing: 0 bytes -> 01 02 ff\n"},
        {"a team's name",
         [](MissionContent& content) {
             // Skipping one block size lands on the second team's record, hence teams[1] in the
             // output.
             fixture::SetText(
                 reinterpret_cast<TeamRecord*>(content.teamBlocks.data() + TEAM_BLOCK_SIZE)->name,
                 "Empire");
         },
         "teams[1].name: \"Imperial Navy\" -> \"Empire\"\n"},
    };
    for (const Case& diff : cases) {
        SCOPED_TRACE(diff.name);
        const CliRun run = DiffAgainst(diff.change);
        EXPECT_EQ(run.out, diff.out);
        // An empty expected output stands for equal files, so the exit code follows from it.
        EXPECT_EQ(run.code, diff.out.empty() ? 0 : 1);
        EXPECT_EQ(run.err, "");
    }
}

TEST_F(DiffCommandTest, JsonGivesTheDumpsValues) {
    const CliRun run = DiffAgainst(
        [](MissionContent& content) {
            // The header's count changes too, yet only two differences are expected, since the
            // count follows from the added group.
            content.header = fixture::GameHeaderBytes(6, 4);
            content.flightGroups[4].status = 40;
            content.flightGroups.push_back(
                fixture::Craft("Blue", fixture::SHIP_A_WING, 2, 0, fixture::IFF_REBEL));
            content.flightGroupGoalStrings.emplace_back(fixture::FLIGHT_GROUP_GOAL_STRINGS_BYTES);
        },
        {"--json"});
    EXPECT_EQ(run.code, 1);
    const auto differences = nlohmann::json::parse(run.out);
    ASSERT_EQ(differences.size(), 2u) << run.out;
    EXPECT_EQ(differences[0]["path"], "flightGroups[4].status");
    EXPECT_EQ(differences[0]["from"], (nlohmann::json{{"value", 18}, {"text", "Shields 200%"}}));
    // A value without a row keeps its number and has null for its text, so a reader of the JSON
    // finds both members either way.
    EXPECT_EQ(differences[0]["to"], (nlohmann::json{{"value", 40}, {"text", nullptr}}));
    EXPECT_EQ(differences[1]["path"], "flightGroups[5]");
    // An added record has null on the side that lacks it and the whole record on the other, with
    // choices as value and text, as in a dump.
    EXPECT_TRUE(differences[1]["from"].is_null());
    EXPECT_EQ(differences[1]["to"]["designation"], "Blue");
    EXPECT_EQ(differences[1]["to"]["shipType"]["value"], fixture::SHIP_A_WING);

    // Equal files give an empty array, so the output still parses as JSON; the plain form prints
    // nothing.
    const CliRun equal = Run({"diff", "--json", PathOf("from.tie"), PathOf("from.tie")});
    EXPECT_EQ(equal.code, 0);
    EXPECT_EQ(nlohmann::json::parse(equal.out), nlohmann::json::array());
}

TEST_F(DiffCommandTest, WrongUsageExitsWithTwoAndAMissingFileWithOne) {
    // One file, an unknown option, and three files. The files named do exist, so the 2 can come
    // only from the arguments.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"diff", PathOf("from.tie")},
          std::vector<std::string>{"diff", "--jsn", PathOf("from.tie"), PathOf("from.tie")},
          std::vector<std::string>{"diff", PathOf("from.tie"), PathOf("from.tie"),
                                   PathOf("from.tie")}}) {
        const CliRun run = Run(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("diff [--json] A B"), std::string::npos) << run.err;
    }
    // Asked for, the usage line goes to the normal output; after a mistake it goes to the error
    // stream.
    EXPECT_NE(Run({"--help"}).out.find("diff [--json] A B"), std::string::npos);

    const CliRun missing = Run({"diff", PathOf("missing.tie"), PathOf("from.tie")});
    // The same code as for files that differ, so a caller has to look at the error stream to tell
    // the two apart.
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "Could not open \"" + PathOf("missing.tie") + "\": no such file.\n");
}

} // namespace
} // namespace sortiecraft
