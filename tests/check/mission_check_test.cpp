#include "check/mission_check.hpp"
#include "model/text_field.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sortiecraft {
namespace {

constexpr std::uint8_t TRIGGER_ALWAYS = 0;
constexpr std::uint8_t TRIGGER_DESTROYED = 2;
constexpr std::uint8_t ORDER_ATTACK = 7;

// A mission with nothing to find: two flight groups, the first flown by player 1, each with an
// order and arriving when the mission starts; a message for team 1; a description.
std::unique_ptr<MissionDocument> SoundMission() {
    auto document = std::make_unique<MissionDocument>();
    for (int added = 0; added < 2; ++added) {
        EXPECT_TRUE(AddFlightGroup(*document).ok);
        FlightGroup& group = document->flightGroups[static_cast<std::size_t>(added)];
        group.start1A.trigger = TRIGGER_ALWAYS;
        group.orders[0].order = ORDER_ATTACK;
    }
    document->flightGroups[0].playerFlyable = 1;
    EXPECT_TRUE(AddRadioMessage(*document).ok);
    SetDescriptionText(*document, "Escort the convoy.");
    return document;
}

FlightGroup& Group(MissionDocument& document, int slot) {
    return document.flightGroups[static_cast<std::size_t>(slot)];
}

std::string Describe(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& finding : findings) {
        text += std::string(SeverityName(finding.severity)) + ": " + finding.where + ": " +
                finding.text + "\n";
    }
    return text;
}

TEST(MissionCheck, ASoundMissionHasNoFindings) {
    const auto document = SoundMission();
    EXPECT_EQ(Describe(CheckMission(*document)), "");
}

// Each rule, shown by the smallest change to the sound mission that breaks it: the one finding
// it gives, by severity, place and a part of its sentence.
TEST(MissionCheck, EachRuleFindsWhatItIsFor) {
    const struct {
        const char* rule;
        std::function<void(MissionDocument&)> change;
        Severity severity;
        std::string where;
        std::string says;
    } cases[] = {
        {"a condition names a missing flight group",
         [](MissionDocument& d) {
             Group(d, 1).departB = {TRIGGER_DESTROYED, 1, 5, 0};
         },
         Severity::Error, "flight group 2 \"New Flightgroup 2\", depart, second condition",
         "flight group 6, which the mission does not have"},
        {"an order names a missing flight group",
         [](MissionDocument& d) {
             Group(d, 0).orders[1].target2DependType = 15; // all flight groups except
             Group(d, 0).orders[1].target2 = 2;
         },
         Severity::Error, "flight group 1 \"New Flightgroup 1\", order 2, target 2",
         "flight group 3"},
        {"a mothership that is missing",
         [](MissionDocument& d) {
             Group(d, 1).departureMethod = 1;
             Group(d, 1).departureMothership = 9;
         },
         Severity::Error, "departure mothership", "flight group 10"},
        {"a drop-off of a missing flight group",
         [](MissionDocument& d) {
             Group(d, 0).orders[2].order = 18;
             Group(d, 0).orders[2].attempts = 3; // the slot plus one
         },
         Severity::Error, "order 3, group dropped off", "flight group 3"},
        {"a message names a missing flight group",
         [](MissionDocument& d) {
             d.radioMessages[0].dependType = 1;
             d.radioMessages[0].target = 4;
         },
         Severity::Error, "radio message 1 \"New Radio 1\", first condition", "flight group 5"},
        {"a global goal names a missing flight group",
         [](MissionDocument& d) {
             // Team 2's second goal, its second condition: variable type, then variable.
             const std::size_t condition = 128 + 2 + 42 + 4;
             d.sections.globalBlocks[condition + 1] = 1;
             d.sections.globalBlocks[condition + 2] = 7;
         },
         Severity::Error, "team 2, global goal 2, second condition", "flight group 8"},
        {"a briefing's flight group tag names a missing flight group",
         [](MissionDocument& d) {
             // At time 0, tag 1 (type 9) over flight group 4, then the end of the events.
             std::vector<std::uint8_t>& briefing = d.sections.briefings[2];
             const std::uint8_t events[] = {0, 0, 9, 0, 3, 0, 0x0F, 0x27, 34, 0};
             std::copy(std::begin(events), std::end(events), briefing.begin() + 10);
         },
         Severity::Error, "briefing 3, event 1", "flight group 4"},
        {"a player number above 8", [](MissionDocument& d) { Group(d, 1).playerFlyable = 9; },
         Severity::Error, "flight group 2", "players 1 to 8"},
        {"no player", [](MissionDocument& d) { Group(d, 0).playerFlyable = 0; }, Severity::Warning,
         "mission", "No flight group is flown by a player"},
        {"two groups for one player", [](MissionDocument& d) { Group(d, 1).playerFlyable = 1; },
         Severity::Warning, "flight group 2", "Player 1 already flies flight group 1"},
        {"more than 6 craft", [](MissionDocument& d) { Group(d, 1).shipCount = 7; },
         Severity::Warning, "flight group 2", "7 craft"},
        {"more than 32 craft at the start",
         [](MissionDocument& d) {
             Group(d, 0).shipCount = 6;
             for (int added = 0; added < 5; ++added) {
                 ASSERT_TRUE(AddFlightGroup(d).ok);
                 FlightGroup& group = Group(d, d.flightGroupCount - 1);
                 group.start1A.trigger = TRIGGER_ALWAYS;
                 group.orders[0].order = ORDER_ATTACK;
                 group.shipCount = 6;
             }
         },
         Severity::Warning, "mission", "37 craft are in flight at the start"},
        {"X AND None", [](MissionDocument& d) { Group(d, 1).start1AndOr = 0; }, Severity::Warning,
         "flight group 2 \"New Flightgroup 2\", start 1", "\"Always AND None\" can never be true"},
        {"X OR Always", [](MissionDocument& d) { Group(d, 1).start1B.trigger = TRIGGER_DESTROYED; },
         Severity::Warning, "start 1", "\"Always OR Destroyed\" is always true"},
        {"a variable type that never fires",
         [](MissionDocument& d) { Group(d, 1).start1A.dependType = 14; }, Severity::Warning,
         "start 1", "never fires in a trigger"},
        {"arriving from itself",
         [](MissionDocument& d) {
             Group(d, 1).arrivalMethod = 1;
             Group(d, 1).arrivalMothership = 1;
         },
         Severity::Warning, "flight group 2 \"New Flightgroup 2\", arrival mothership",
         "arrive from itself"},
        {"a goal for no team", [](MissionDocument& d) { Group(d, 0).goals[3].goal = 2; },
         Severity::Warning, "flight group 1 \"New Flightgroup 1\", goal 4", "no team"},
        {"a message no team hears", [](MissionDocument& d) { d.radioMessages[0].teams[0] = 0; },
         Severity::Warning, "radio message 1", "No team hears it"},
        {"a message whose conditions are never true",
         [](MissionDocument& d) { d.radioMessages[0].trigger = TRIGGER_NONE; }, Severity::Warning,
         "radio message 1", "can never be true"},
        {"no description", [](MissionDocument& d) { SetDescriptionText(d, ""); }, Severity::Note,
         "mission", "no description"},
        {"no messages", [](MissionDocument& d) { DeleteRadioMessage(d, 0); }, Severity::Note,
         "mission", "no in-flight messages"},
        {"no orders", [](MissionDocument& d) { Group(d, 1).orders[0].order = 0; }, Severity::Note,
         "flight group 2", "no orders"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const auto document = SoundMission();
        c.change(*document);
        const std::vector<Finding> findings = CheckMission(*document);
        ASSERT_EQ(findings.size(), 1u) << Describe(findings);
        EXPECT_EQ(findings[0].severity, c.severity);
        EXPECT_NE(findings[0].where.find(c.where), std::string::npos) << findings[0].where;
        EXPECT_NE(findings[0].text.find(c.says), std::string::npos) << findings[0].text;
    }
}

TEST(MissionCheck, MoreThan46FlightGroupsIsAnErrorAndErrorsComeFirst) {
    const auto document = SoundMission();
    while (document->flightGroupCount < 47) {
        ASSERT_TRUE(AddFlightGroup(*document).ok);
        FlightGroup& group = Group(*document, document->flightGroupCount - 1);
        group.orders[0].order = ORDER_ATTACK;
    }
    Group(*document, 5).orders[0].order = 0; // a note, found before the error in mission order
    const std::vector<Finding> findings = CheckMission(*document);
    ASSERT_EQ(findings.size(), 2u) << Describe(findings);
    EXPECT_EQ(findings[0].severity, Severity::Error);
    EXPECT_NE(findings[0].text.find("47 flight groups"), std::string::npos);
    EXPECT_EQ(findings[1].severity, Severity::Note);
}

TEST(MissionCheck, ABriefingTagOf40CharactersIsAnError) {
    for (const std::size_t length : {39u, 40u}) {
        SCOPED_TRACE(length);
        const auto document = SoundMission();
        std::vector<std::uint8_t>& briefing = document->sections.briefings[2];
        // The fourth tag: lengths of the three before it are 0.
        const std::size_t at = BRIEFING_FIXED_SIZE + 3 * 2;
        briefing[at] = static_cast<std::uint8_t>(length);
        briefing.insert(briefing.begin() + static_cast<std::ptrdiff_t>(at + 2), length, 'T');
        const std::vector<Finding> findings = CheckMission(*document);
        if (length < 40) {
            EXPECT_EQ(Describe(findings), "");
        } else {
            ASSERT_EQ(findings.size(), 1u) << Describe(findings);
            EXPECT_EQ(findings[0].where, "briefing 3, text tag 4");
            EXPECT_EQ(findings[0].severity, Severity::Error);
        }
    }
}

} // namespace
} // namespace sortiecraft
