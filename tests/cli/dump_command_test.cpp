#include "cli/dump_json.hpp"
#include "cli/text_encoding.hpp"
#include "cli_fixture.hpp"
#include "model/field_table.hpp"
#include "model/global_goal_record.hpp"
#include "model/mission_file.hpp"
#include "model/team_record.hpp"
#include "model/text_field.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

namespace sortiecraft {
namespace {

// Ordered, so that a test can see the order of the keys.
using json = nlohmann::ordered_json;

class DumpCommandTest : public CliTest {
  protected:
    // Two flight groups and a radio message whose fields each show one rule of the dump.
    void SetUp() override {
        CliTest::SetUp();
        auto document = std::make_unique<MissionDocument>();
        ASSERT_TRUE(AddFlightGroup(*document).ok && AddFlightGroup(*document).ok);
        ASSERT_TRUE(AddRadioMessage(*document).ok);

        FlightGroup& first = document->flightGroups[0];
        FillTextField(first.designation, sizeof first.designation, "Escadrille \xE9"); // Latin-1
        first.shipType = 5;
        first.status = 40; // StatusList has 21 rows
        first.waves = 3;
        first.start1A.dependType = 2; // ship types, "Any" prefixed in conditions
        first.start1A.target = 3;     // the game's craft type 4
        first.orders[0].order = 18;
        first.orders[0].target1DependType = 2; // orders show the same rows plainly
        first.orders[0].target1 = 0;           // the game's craft type 1
        first.orders[0].target2DependType = 16;
        first.orders[0].target2 = 87; // the last ship type
        first.orders[1].target1DependType = 2;
        first.orders[1].target1 = 88; // one past the last ship type
        first.arrivalMothership = 1;
        first.departureMothership = 2; // there is no third flight group
        first.colour = 1;              // the game's gold, shown in the third row
        first.useBothStarts = 0;       // "Yes", as the field numbers its rows
        first.goals[0].amount = 11;    // a byte no row of AmountList stands for
        first.goals[0].bonusPoints = 2;
        first.reserved36[0] = 0xAB; // the four bytes after the roles
        first.reserved36[1] = 0x01;
        std::memcpy(first.roles, "Hcom2XYZ", 8);
        first.specialCraft = 3;
        first.radio = 9;
        first.arrivalDifficulty = 10; // no row: outside the game's table
        first.skipA.trigger = 2;
        first.abortTrigger = 4;
        first.globalUnit = 200;
        first.goals[0].kind = 1;
        first.goals[0].timeLimit = 12; // units of 5 seconds
        first.orders[0].speed = 20;    // units of 5
        StoreText(first.orders[1].text, "Cover");
        document->flightGroupGoalStrings[0][0] = 0x41;
        const std::string met = "Convoy safe";
        std::copy(met.begin(), met.end(), document->flightGroupGoalStrings[0].begin() + 7 * 64);

        FlightGroup& second = document->flightGroups[1];
        // Renaming stores over "New Flightgroup 2" and leaves its tail after the terminator.
        StoreText(second.designation, "Red");

        RadioMessage& message = document->radioMessages[0];
        StoreText(message.text, "Go");
        message.dependType = 1;
        message.target = 0;
        message.pair2B.dependType = 2;
        message.pair2B.target = 3;
        message.pairsAndOr = 1;
        message.delay = 0xFD;

        auto& team = *reinterpret_cast<TeamRecord*>(TeamBytes(document->sections, 1).data());
        StoreText(team.name, "Rebels");
        team.allies[0] = 1;
        StoreText(team.endMessages[2], "Lost");

        auto& bonus =
            *reinterpret_cast<GlobalGoal*>(GlobalGoalBytes(document->sections, 1, 2).data());
        bonus.conditions.third.trigger = 2;    // "Destroyed"
        bonus.conditions.third.dependType = 1; // flight groups
        bonus.conditions.third.target = 1;
        bonus.pairsAndOr = 1;
        bonus.points = -2;
        auto& bonusTexts = *reinterpret_cast<GlobalGoalTexts*>(
            GlobalGoalTextBytes(document->sections, 1, 2).data());
        StoreText(bonusTexts.texts[2][1], "Red is gone");

        SetDescriptionText(*document, "Caf\xE9\r\nsecond line");
        document->description[1000] = 'z'; // after the terminator, kept by a save
        ASSERT_TRUE(SaveMission(*document, PathOf("mission.tie")).ok);

        const CliRun run = Run({"dump", PathOf("mission.tie")});
        ASSERT_EQ(run.code, 0);
        ASSERT_EQ(run.err, "");
        ASSERT_TRUE(json::accept(run.out)) << run.out.substr(0, 200);
        dump_ = json::parse(run.out);
        text_ = run.out;
    }

    json dump_;
    std::string text_;
};

json Choice(int value, const char* text) {
    return {{"value", value}, {"text", text}};
}
json Choice(int value, std::nullptr_t) {
    return {{"value", value}, {"text", nullptr}};
}

TEST_F(DumpCommandTest, ShowsChoicesByTheirListRows) {
    const json& first = dump_["flightGroups"][0];
    EXPECT_EQ(first["shipType"], Choice(5, "TIE Fighter"));
    EXPECT_EQ(first["status"], Choice(40, nullptr));
    EXPECT_EQ(first["start1A.dependType"], Choice(2, "Ship Type"));
    EXPECT_EQ(first["start1A.target"], Choice(3, "Any B-Wing"));
    EXPECT_EQ(first["orders[0].order"], Choice(18, "Drop Off"));
    EXPECT_EQ(first["orders[0].target1"], Choice(0, "X-Wing"));
    EXPECT_EQ(first["orders[0].target2DependType"], Choice(16, "All Ship Types except"));
    EXPECT_EQ(first["orders[0].target2"], Choice(87, "Obstacle"));
    EXPECT_EQ(first["orders[1].target1"], Choice(88, nullptr));
    EXPECT_EQ(first["arrivalMothership"], Choice(1, "Red"));
    EXPECT_EQ(first["departureMothership"], Choice(2, nullptr));
    EXPECT_EQ(first["colour"], Choice(1, "Gold"));
    EXPECT_EQ(first["useBothStarts"], Choice(0, "Yes"));
    EXPECT_EQ(first["start1AndOr"], 1);
    EXPECT_EQ(first["goals[0].amount"], Choice(11, nullptr));
    EXPECT_EQ(first["goals[0].goal"], Choice(10, "No Goal"));
    EXPECT_EQ(first["roles[0].team"], Choice('H', "Hostile Teams"));
    EXPECT_EQ(first["roles[1].team"], Choice('2', "Team 2"));
    EXPECT_EQ(first["roles[2].team"], Choice(0, "None"));
    EXPECT_EQ(first["radio"], Choice(9, "Player 1"));
    EXPECT_EQ(first["arrivalDifficulty"], Choice(10, nullptr));
    EXPECT_EQ(first["skipA.trigger"], Choice(2, "Destroyed"));
    EXPECT_EQ(first["abortTrigger"], Choice(4, "50% Hull Damage"));
    EXPECT_EQ(first["goals[0].kind"], Choice(1, "Prevent (must NOT)"));
    EXPECT_EQ(dump_["radioMessages"][0]["target"], Choice(0, "Escadrille \xC3\xA9"));
    EXPECT_EQ(dump_["radioMessages"][0]["pair2B.target"], Choice(3, "Any B-Wing"));
}

// One field to a line, and a choice whole on its line, so that a line diff of two dumps shows
// each changed field as one changed line.
TEST_F(DumpCommandTest, WritesOneFieldToALine) {
    for (const char* line :
         {"\n      \"shipType\": {\"value\": 5, \"text\": \"TIE Fighter\"},\n",
          "\n      \"status\": {\"value\": 40, \"text\": null},\n", "\n      \"waves\": 3,\n",
          "\n  \"flightGroups\": [\n    {\n", "\n      \"name\": \"Rebels\",\n"}) {
        EXPECT_NE(text_.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(text_.back(), '\n');
    // The tree that code looks into says what the text says.
    auto document = std::make_unique<MissionDocument>();
    ASSERT_EQ(LoadMission(*document, PathOf("mission.tie")).status, LoadStatus::Loaded);
    EXPECT_EQ(MissionJson(*document), dump_);
}

TEST_F(DumpCommandTest, ShowsNumbersTextsAndRawBytes) {
    const json& first = dump_["flightGroups"][0];
    EXPECT_EQ(first["designation"], "Escadrille \xC3\xA9");
    EXPECT_FALSE(first.contains("designation@raw"));
    EXPECT_EQ(first["waves"], 3);                  // the file holds 2
    EXPECT_EQ(first["goals[0].bonusPoints"], 500); // the file holds 2 units of 250
    EXPECT_EQ(first["reserved@36"], "ab010000");
    // A role's code as the file holds it, whatever case.
    EXPECT_EQ(first["roles[0].code"], "com");
    EXPECT_EQ(first["roles[1].code"], "XYZ");
    EXPECT_EQ(first["specialCraft"], 3);
    EXPECT_EQ(first["globalUnit"], 200);
    EXPECT_EQ(first["goals[0].timeLimit"], 60); // the file holds 12 units of 5 seconds
    EXPECT_EQ(first["orders[0].speed"], 100);   // the file holds 20 units of 5
    EXPECT_EQ(first["orders[1].text"], "Cover");
    // Goal texts by goal and state: goal 1 incomplete, goal 3 complete.
    EXPECT_EQ(first["goalTexts"]["goals[0].incompleteText"], "A");
    EXPECT_EQ(first["goalTexts"]["goals[2].completeText"], "Convoy safe");
    EXPECT_EQ(first["goalTexts"]["goals[7].failedText"], "");

    const json& second = dump_["flightGroups"][1];
    EXPECT_EQ(second["designation"], "Red");
    // "Red", its terminator, "Flightgroup 2" left from the old name, three zero bytes.
    EXPECT_EQ(second["designation@raw"], "52656400"
                                         "466c6967687467726f75702032"
                                         "000000");

    const json& message = dump_["radioMessages"][0];
    EXPECT_EQ(message["text"], "Go");
    EXPECT_EQ(message["delay"], -3);
    EXPECT_EQ(message["shortDescription"], "New Radio 1");
    EXPECT_EQ(message["teams[0]"], 1);
    EXPECT_EQ(message["teams[1]"], 0);
    EXPECT_EQ(message["pairsAndOr"], 1);

    const json& team = dump_["teams"][1];
    EXPECT_EQ(team["present"], 1);
    EXPECT_EQ(team["name"], "Rebels");
    EXPECT_EQ(team["allies[0]"], 1);
    EXPECT_EQ(team["allies[1]"], 0);
    EXPECT_EQ(team["endMessages[2]"], "Lost");

    const json& goals = dump_["globalGoals"][1];
    EXPECT_EQ(goals["count"], 3);
    const json& bonus = goals["goals"][2];
    EXPECT_EQ(bonus["pair2A.trigger"]["value"], 2);
    EXPECT_EQ(bonus["pair2A.dependType"]["value"], 1);
    EXPECT_EQ(bonus["pair2A.target"]["text"], "Red");
    EXPECT_EQ(bonus["pairsAndOr"], 1);
    EXPECT_EQ(bonus["points"], -500);
    EXPECT_EQ(bonus["pair2A.completeText"], "Red is gone");
    EXPECT_EQ(bonus["pair2A.failedText"], "");

    const std::string description = std::string("Caf\xE9\r\nsecond line") + SAVE_SIGNATURE;
    EXPECT_EQ(dump_["description"], std::string("Caf\xC3\xA9\r\nsecond line") + SAVE_SIGNATURE);
    // Every byte of the field, the one after the terminator included.
    std::vector<std::uint8_t> field(DESCRIPTION_SIZE, 0);
    std::copy(description.begin(), description.end(), field.begin());
    field[1000] = 'z';
    EXPECT_EQ(dump_["description@raw"], HexBytes(field));
}

TEST_F(DumpCommandTest, HasOneKeyPerFieldInTableOrderAndEverySection) {
    std::vector<std::string> expected;
    for (const FieldInfo& field : FlightGroupFields()) {
        expected.push_back(field.name);
    }
    expected.push_back("goalTexts");
    std::vector<std::string> keys;
    for (const auto& item : dump_["flightGroups"][0].items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(dump_["radioMessages"][0].size(), RadioMessageFields().size());
    EXPECT_EQ(dump_["flightGroups"][1]["goalTexts"].size(), FlightGroupGoalTextFields().size());

    EXPECT_EQ(dump_["game"], "XvT");
    EXPECT_FALSE(dump_.contains("successfulDebriefing"));
    EXPECT_EQ(dump_["flightGroupCount"], 2);
    EXPECT_EQ(dump_["radioMessageCount"], 1);
    // The header by its fields: tag 12, the counts, the settings a new mission has.
    EXPECT_EQ(dump_["header"].size(), MissionHeaderFields().size());
    EXPECT_EQ(dump_["header"]["fileTag"], 12);
    EXPECT_EQ(dump_["header"]["flightGroupCount"], 2);
    EXPECT_EQ(dump_["header"]["radioMessageCount"], 1);
    EXPECT_EQ(dump_["header"]["missionType"]["text"], "Training");
    EXPECT_EQ(dump_["header"]["timeLimitMinutes"], 0);
    EXPECT_EQ(dump_["header"]["iffNames[0]"], "");
    EXPECT_EQ(dump_["header"]["reserved@103"].get<std::string>().size(), 2u * 61);
    // Each team's global goals by their fields, the texts of the goals the game never plays as
    // bytes.
    ASSERT_EQ(dump_["globalGoals"].size(), 10u);
    ASSERT_EQ(dump_["globalGoals"][9]["goals"].size(), 3u);
    EXPECT_EQ(dump_["globalGoals"][9]["goals"][0].size(),
              GlobalGoalFields().size() + GlobalGoalTextFields().size());
    EXPECT_EQ(dump_["globalGoals"][9]["unplayedGoalTexts"].get<std::string>().size(), 2u * 4 * 768);
    ASSERT_EQ(dump_["teams"].size(), 10u);
    EXPECT_EQ(dump_["teams"][9].size(), TeamFields().size());
    EXPECT_EQ(dump_["briefings"].size(), 8u);
    EXPECT_EQ(dump_["trailing"], "");
}

} // namespace
} // namespace sortiecraft
