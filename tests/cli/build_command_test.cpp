/*
 * Turns missions into JSON and back and compares bytes, then feeds in hand-written JSON to see how
 * gaps are filled, choices resolved and mistakes refused. Most tests go through the dump and build
 * commands and files in the temporary folder; the random one calls the JSON writer and reader
 * directly. Round trips are measured against the model's own save of the loaded mission, not
 * against the raw input, since loading and saving may already change a file.
 */
#include "cli/dump_json.hpp"
#include "cli/mission_from_json.hpp"
#include "cli_fixture.hpp"
#include "model/mission_file.hpp"
#include "model/text_field.hpp"
#include "support/byte_differences.hpp"
#include "support/largest_mission.hpp"
#include "support/random_mission.hpp"
#include "support/realistic_mission.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace sortiecraft {
namespace {

using fixture::Bytes;

// A failed load is recorded but does not stop the test, because the fatal ASSERT macros cannot be
// used in a function that returns a value. The caller then still gets a document.
std::unique_ptr<MissionDocument> Loaded(const Bytes& bytes) {
    auto document = std::make_unique<MissionDocument>();
    ResetMission(*document);
    const LoadStatus status = LoadMissionBytes(*document, bytes).status;
    EXPECT_EQ(status, LoadStatus::Loaded);
    return document;
}

// Copies byte for byte without checking the encoding, which lets a case below put a lone E9 byte,
// not valid UTF-8, into the input file.
std::vector<std::uint8_t> Utf8Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class BuildCommandTest : public CliTest {
  protected:
    // dump, then build from what it wrote, through the program's commands and files.
    Bytes DumpThenBuild(const Bytes& mission) {
        WriteFile("in.tie", mission);
        const CliRun dump = Run({"dump", PathOf("in.tie")});
        EXPECT_EQ(dump.code, 0) << dump.err;
        WriteFile("mission.json", Utf8Bytes(dump.out));
        const CliRun build = Run({"build", PathOf("mission.json"), PathOf("out.tie")});
        EXPECT_EQ(build.code, 0) << build.err;
        // Even a warning fails here: what dump writes must build without anything being set aside.
        EXPECT_EQ(build.err, "");
        return ReadFile("out.tie");
    }

    // Leaves the exit code to the caller, since many cases expect a failure. Each call overwrites
    // mission.json, but an out.tie written by an earlier call in the same test would stay.
    CliRun Build(const std::string& text) {
        WriteFile("mission.json", Utf8Bytes(text));
        return Run({"build", PathOf("mission.json"), PathOf("out.tie")});
    }
};

// What the editor would save for a file: dump then build writes the same, which for a file the
// editor saved is the file itself.
TEST_F(BuildCommandTest, DumpThenBuildGivesBackTheFile) {
    // These changes hold what a JSON of plain texts and named choices alone would lose: a number
    // without a name, leftovers behind a text's end and bytes after the mission.
    fixture::MissionContent oddContent = fixture::RealisticMission();
    oddContent.flightGroups[1].status = 40;                  // a value no row names
    StoreText(oddContent.flightGroups[2].designation, "Al"); // the old name's tail stays
    oddContent.description = fixture::DescriptionField("Brief");
    oddContent.description[700] = 'x'; // after the terminator
    oddContent.trailing = {1, 2, 3};

    auto withRecords = std::make_unique<MissionDocument>();
    ResetMission(*withRecords);
    // One record of each kind with the values that adding gives it, so the defaults of new records
    // make the round trip too.
    ASSERT_TRUE(AddFlightGroup(*withRecords).ok && AddRadioMessage(*withRecords).ok);

    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"realistic", fixture::Assemble(fixture::RealisticMission()).bytes},
        {"expansion", fixture::Assemble(fixture::ExpansionMission()).bytes},
        {"largest", fixture::LargestMissionBytes()},
        {"odd bytes", fixture::Assemble(oddContent).bytes},
        {"new", fixture::Assemble(fixture::NewMissionContent()).bytes},
        {"new with records", BuildMissionBytes(*withRecords)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The baseline is the input loaded and saved once, which is what the editor would write
        // for it.
        const Bytes saved = BuildMissionBytes(*Loaded(c.file));
        EXPECT_EQ(fixture::Differences(saved, DumpThenBuild(c.file)), "");
        // The second pass starts from the saved file, so here the output has to equal its own
        // input.
        EXPECT_EQ(fixture::Differences(saved, DumpThenBuild(saved)), "") << "a file it saved";
    }
}

// Every byte a layout leaves free, random, in missions of both games: the JSON carries them all.
TEST(BuildFromJson, RandomMissionsComeBackByteForByte) {
    const int missions = fixture::RandomMissionCount(50);
    for (int k = 0; k < missions; ++k) {
        const std::uint32_t seed = fixture::RandomMissionSeed(k);
        // The generator is started from this seed alone, so the number in a failure's trace is
        // enough to make the same mission again.
        SCOPED_TRACE("mission seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const Bytes saved = BuildMissionBytes(*Loaded(fixture::RandomMission(random)));
        // The JSON is made from the saved bytes loaded afresh, so both sides of the comparison
        // start from the same file.
        const std::string text = MissionJsonText(*Loaded(saved));

        auto built = std::make_unique<MissionDocument>();
        // Every problem the reader reports counts as a failure, and all of them are listed before
        // the bytes are compared.
        for (const JsonProblem& problem : ReadMissionJson(text, *built)) {
            ADD_FAILURE() << problem.path << ": " << problem.message;
        }
        // Stops at the first mission that differs instead of repeating the failure for the
        // remaining seeds.
        ASSERT_EQ(fixture::Differences(saved, BuildMissionBytes(*built)), "");
    }
}

// A hand-written file names only what it sets; the rest is as the editor's New and Add make it.
TEST_F(BuildCommandTest, FieldsLeftOutTakeTheValuesOfNewRecords) {
    const CliRun run =
        Build(R"({"flightGroups": [{"designation": "Red 1", "shipType": "X-Wing"}]})");
    ASSERT_EQ(run.code, 0) << run.err;

    // The expected file is made through the model with the same two fields set, so the test
    // follows the defaults of new records without spelling them out.
    auto expected = std::make_unique<MissionDocument>();
    ResetMission(*expected);
    ASSERT_TRUE(AddFlightGroup(*expected).ok);
    FillTextField(expected->flightGroups[0].designation,
                  sizeof expected->flightGroups[0].designation, "Red 1");
    expected->flightGroups[0].shipType = 1;
    EXPECT_EQ(fixture::Differences(BuildMissionBytes(*expected), ReadFile("out.tie")), "");
}

// A choice by its value, its row text, or both; a flight group by name (even one that comes later
// in the file) or index; a Balance of Power mission by its game's name; a curly quote as the
// game's code page holds it; the schema an editor of JSON is pointed at passed over.
TEST_F(BuildCommandTest, ChoicesGoByValueOrText) {
    const CliRun run = Build(R"({
      "$schema": "../docs/mission.schema.json",
      "game": "Balance of Power",
      "header": {"missionType": "Melee"},
      "flightGroups": [
        {"designation": "Red", "shipType": 2, "iff": "Imperial",
         "orders[0].order": {"text": "Attack Target FG"},
         "orders[0].target1DependType": "Flight Group", "orders[0].target1": "Gold",
         "arrivalMothership": 1, "primaryCargo": "Rebels\u2019 mail"},
        {"designation": "Gold", "colour": {"value": 2, "text": "Blue"}}
      ],
      "successfulDebriefing": "Well flown"
    })");
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The checks read the written file back, so they cover what was stored and not just what was
    // parsed.
    const auto document = Loaded(ReadFile("out.tie"));
    EXPECT_EQ(GameOf(*document), MissionGame::BalanceOfPower);
    const FlightGroup& red = document->flightGroups[0];
    EXPECT_EQ(red.shipType, 2);
    EXPECT_EQ(red.iff, 1);
    // "Attack Target FG" is row 7 of the order list; the object form gives the text without a
    // value.
    EXPECT_EQ(red.orders[0].order, 7);
    EXPECT_EQ(red.orders[0].target1DependType, 1);
    // "Gold" is the second group in the file, index 1, although the order naming it stands in the
    // first. Names therefore cannot be settled until all groups are known.
    EXPECT_EQ(red.orders[0].target1, 1);
    EXPECT_EQ(red.arrivalMothership, 1);
    // U+2019 is the single byte 92 in Windows-1252. The space after it also ends the C++ hex
    // escape, which would otherwise take in further hex digits.
    EXPECT_EQ(ReadText(red.primaryCargo), "Rebels\x92 mail");
    EXPECT_EQ(document->flightGroups[1].colour, 2);
    // The first letter of "Well flown" shows that the text reached the debriefings, which only a
    // Balance of Power mission has.
    EXPECT_EQ(document->sections.debriefings[0], 'W');
}

// Each mistake is reported at its place with its path and what was expected, and nothing is
// written.
TEST_F(BuildCommandTest, MistakesAreReportedWhereTheyAreAndNothingIsWritten) {
    const struct {
        std::string text;
        // Only a part of the error output. Cases that leave out the file and position check the
        // path or the wording alone.
        const char* message;
    } cases[] = {
        {R"({"flightGroups": [{"desigantion": "Red"}]})",
         "mission.json:1:20: error: flightGroups[0].desigantion: unknown name \"desigantion\" in a "
         "flight group; did you mean designation?"},
        {"{\"flightGroups\": [{},\n  {\"orders[0].order\": \"Atack Target FG\"}]}",
         "mission.json:2:23: error: flightGroups[1].orders[0].order: expected one of the "
         "OrderList texts or a value 0-255, not \"Atack Target FG\"; did you mean \"Attack Target "
         "FG\"?"},
        {R"({"flightGroups": [{"shipCount": 300}]})",
         "flightGroups[0].shipCount: expected a whole number -128 to 127, not 300"},
        {R"({"flightGroups": [{"designation": "A name far too long for it"}]})",
         "flightGroups[0].designation: expected a text of at most 20 characters, not 26"},
        {R"({"description": ")" + std::string(1024, 'x') + R"("})",
         "description: expected a text of at most 1023 characters, not 1024"},
        {R"({"flightGroups": [{"designation": "\u2603"}]})",
         "the character U+2603 cannot be stored"},
        {R"({"flightGroups": [{"orders[0].target1": "Nobody"}]})",
         "flightGroups[0].orders[0].target1: expected one of the rows its Depend Type lists"},
        {R"({"flightGroups": [{"designation": "A"}, {"designation": "A"},
             {"arrivalMothership": "A"}]})",
         "\"A\" names more than one row (values 0 and 1); give the value"},
        {R"({"flightGroups": [{"colour": {"valeu": 1}}]})",
         "flightGroups[0].colour.valeu: unknown name \"valeu\" in a choice"},
        {R"({"flightGroups": [{"reserved@36": "00"}]})",
         "expected 4 bytes as 8 hex digits, not \"00\""},
        {R"({"flightGroups": [{"designation@raw": "00"}]})",
         "expected all the field's 20 bytes as 40 hex digits"},
        {R"({"flightGroups": [], "flightGroupCount": 2})", "flightGroupCount: expected 0"},
        {R"({"radioMessages": 5})", "radioMessages: expected an array of at most 64"},
        {R"({"game": "TIE"})", "game: expected \"XvT\" or \"Balance of Power\""},
        {R"({"failedDebriefing": "x"})", "only a Balance of Power mission has this text"},
        {R"({"header": {"fileTag": 13}})", "header.fileTag: expected 12"},
        {R"({"briefings": ["00"]})", "these 1 bytes end inside one"},
        {R"({"globalGoals": [{"count": -1}]})", "globalGoals[0].count: expected a whole number"},
        {R"({"teams": [{"name": 5}]})", "teams[0].name: expected a text of at most"},
        {R"([1, 2])", "(top): expected an object: a mission"},
        {"{\n  \"header\": {,}\n}",
         "mission.json:2:14: error: expected a member's name in quotes, found ','"},
        {R"({"flightGroups": [{"designation": "A", "designation": "B"}]})",
         "mission.json:1:40: error: flightGroups[0].designation: given a second time in a flight "
         "group; each name goes once"},
        {"{\"description\": \"caf\xE9\"}", "bytes that are not UTF-8 in a string"},
        {R"({"description": "open)", "mission.json:1:17: error: a string that is never closed"},
        {R"({} {})", "mission.json:1:4: error: after the end of the value: found '{'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CliRun run = Build(c.text);
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Nothing was written"), std::string::npos) << run.err;
        // The input is the only file left, so no out.tie was made. The folder is shared by all
        // cases of the loop, so one wrongly written file would also fail the cases after it.
        EXPECT_EQ(FolderContents(), std::vector<std::string>{"mission.json"});
    }
}

// A text whose kept bytes no longer fit it, and a value beside a text that names another row:
// the mission is built, and the user hears what was set aside.
TEST_F(BuildCommandTest, WarningsSayWhatWasSetAside) {
    // 8 digits and 32 zeros make 40, the 20 bytes of the field. The length is right, so the raw
    // bytes are dropped for reading "Red" where the text says "Blue".
    const std::string raw = "52656400" + std::string(32, '0'); // "Red" and zeros
    const CliRun run = Build(R"({"flightGroups": [{"designation": "Blue", "designation@raw": ")" +
                             raw + R"(", "iff": {"value": 1, "text": "Rebel"}}]})");
    // Warnings go to the error stream but leave the exit code at 0, and the file is written.
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("warning: flightGroups[0].designation@raw: left out"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("warning: flightGroups[0].iff: the text \"Rebel\" is not the row of "
                           "value 1, which is \"Imperial\"; the value was stored"),
              std::string::npos)
        << run.err;
    const auto document = Loaded(ReadFile("out.tie"));
    // The text wins over the raw bytes, and in the next check the value wins over the text beside
    // it.
    EXPECT_EQ(ReadText(document->flightGroups[0].designation), "Blue");
    EXPECT_EQ(document->flightGroups[0].iff, 1);
}

TEST_F(BuildCommandTest, WrongUsageAndMissingInput) {
    // Exit code 2 means the arguments are wrong, here a missing output path; 1 means the command
    // was understood but failed.
    EXPECT_EQ(Run({"build", PathOf("mission.json")}).code, 2);
    const CliRun missing = Run({"build", PathOf("none.json"), PathOf("out.tie")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("no such file"), std::string::npos);
    // Neither run may leave anything behind, not even an empty out.tie.
    EXPECT_TRUE(FolderContents().empty());
}

} // namespace
} // namespace sortiecraft
