/*
 * Tests CheckMission as a whole: silence on a sound mission and on odd but harmless bytes, the
 * notes, the order and wording of findings, and briefing text tags that are too long. Many of the
 * silent rows are the counterpart of a row in the other check tests, one value or one join away
 * from a finding, so a change to a rule can show up on either side. Tests that build several
 * records or need a findings list of their own call CheckMission directly instead of going through
 * CheckCases.
 */
#include "check_fixture.hpp"

#include <gtest/gtest.h>

// The check as a whole: a sound mission, what the game does as the mission says, the order of
// the findings and how each is written.
namespace sortiecraft::check_test {
namespace {

TEST(MissionCheck, ASoundMissionHasNoFindings) {
    const auto document = SoundMission();
    // Comparing the text with an empty string, not the list with an empty list, makes a failure
    // print the findings.
    EXPECT_EQ(Describe(CheckMission(*document)), "");
}

// Where the game does what the mission says, the check finds nothing, however odd the bytes look.
TEST(MissionCheck, FindsNothingWhereTheGameDoesWhatTheMissionSays) {
    const struct {
        const char* rule;
        std::function<void(MissionDocument&)> change;
    } cases[] = {
        {"a departure pair of zeros is not used",
         [](MissionDocument& d) {
             Group(d, 1).departA = {};
             Group(d, 1).departB = {};
             // Even joined by AND, two zeros must not count as a pair that is met at once, or the
             // group would leave on arrival.
             Group(d, 1).departAndOr = AND;
         }},
        {"a skip-to-order-4 pair of zeros is not used, whatever its join",
         [](MissionDocument& d) { GroupByte(d, 1, SKIP_JOIN) = OR; }},
        {"goal conditions 0 and 10 are no goal, whatever the goal's other bytes",
         [](MissionDocument& d) {
             // Kind 3 and amounts 8 and 9 are reported where a goal or condition is in use; here
             // condition 0 or 10 switches the goal off before they matter.
             Group(d, 1).goals[1] = {3, ALWAYS, 8, 0, {}, 0, {}};
             Group(d, 1).goals[2] = {5, NONE, 9, 0, {}, 0, {}};
         }},
        {"a global goal of conditions 0 and 10 only is not used",
         [](MissionDocument& d) {
             // Bytes 2, 6 and 13 are the first three conditions. Type 14 would be reported in a
             // condition that is used.
             GlobalByte(d, 0, 2) = NONE;
             GlobalByte(d, 0, 3) = 14; // a variable type that matches nothing
             GlobalByte(d, 0, 2 + 4) = ALWAYS;
             GlobalByte(d, 0, 2 + 11) = NONE;
         }},
        {"condition 39 second in a pair means no second condition",
         [](MissionDocument& d) {
             // AND would normally need both conditions. 39 drops out of the pair, so the group
             // waits for the first alone.
             Group(d, 1).start1A = {DESTROYED, FLIGHT_GROUP, 0, 0};
             Group(d, 1).start1B = {NO_SECOND_CONDITION, 0, 0, 0};
             Group(d, 1).start1AndOr = AND;
         }},
        {"a message waits for its first condition when the others are 0",
         [](MissionDocument& d) {
             // The joins are left as they are. Setting either byte 86 or byte 115 to OR turns this
             // same message into a warning, since the zeros then count as met.
             d.radioMessages[0].trigger = DESTROYED;
             d.radioMessages[0].dependType = FLIGHT_GROUP;
             d.radioMessages[0].target = 1;
         }},
        {"a group a player flies needs no start condition",
         [](MissionDocument& d) { Group(d, 0).start1A.trigger = NONE; }},
        {"a group another drops off needs no start condition",
         [](MissionDocument& d) {
             Group(d, 1).start1A.trigger = NONE;
             // A drop-off order names its group in attempts, counted from 1, while targets count
             // from 0: flight group 2 is 2 here but 1 in target1.
             Group(d, 0).orders[1].order = ORDER_DROP_OFF;
             Group(d, 0).orders[1].attempts = 2; // flight group 2, stored as its index + 1
         }},
        {"\"Always\" first in start 1 without a delay places the group, both pairs needed or not",
         [](MissionDocument& d) { Group(d, 1).useBothStarts = AND; }},
        {"\"Always\" AND a condition in the departure pair waits for the condition",
         [](MissionDocument& d) {
             // Condition 0 is met at once, but AND still holds the group until flight group 1 is
             // destroyed. Joined by OR, the pair is reported.
             Group(d, 1).departA = {ALWAYS, 0, 0, 0};
             Group(d, 1).departB = {DESTROYED, FLIGHT_GROUP, 0, 0};
             Group(d, 1).departAndOr = AND;
         }},
        {"a skip-to-order-4 pair that fires later leads to a fourth order",
         [](MissionDocument& d) {
             GroupByte(d, 1, SKIP_TO_ORDER_4) = DESTROYED;
             GroupByte(d, 1, SKIP_TO_ORDER_4 + 1) = FLIGHT_GROUP;
             // Index 3 is order 4, the one the skip leads to; it is filled so that the group has
             // an order to go on to.
             Group(d, 1).orders[3] = Group(d, 1).orders[0];
         }},
        {"a team no player flies for needs no primary goal",
         [](MissionDocument& d) { Group(d, 1).team = 1; }},
        {"an order that aims at nothing may leave its targets as they are",
         [](MissionDocument& d) {
             // Target 1 keeps naming flight group 1 and the join changes to AND, yet neither
             // matters once the order is one that takes no target.
             FlightOrder& order = Group(d, 1).orders[0];
             order.order = 1; // fly home
             order.ignore12 = AND;
         }},
        {"the last value of each of the game's tables",
         [](MissionDocument& d) {
             FlightGroup& group = Group(d, 1);
             // Craft type to countermeasure are each one below the value limit_check_test.cpp
             // reports: 95 against 96, 33 against 34, and so on. Throttle 11 is one below the 12
             // used as an error further down.
             group.shipType = 95;
             group.formation = 33;
             group.team = 9;
             group.iff = 5;
             group.missile = 10;
             group.beam = 5;
             group.countermeasure = 3;
             group.aiRank = 5;
             group.orders[0].throttle = 11;
             GroupByte(d, 1, ARRIVAL_DIFFICULTY) = 5;
         }},
        {"8 by 8 mines",
         [](MissionDocument& d) {
             Group(d, 1).shipType = 75;
             // 8 by 8 is the largest field of mines, though 8 craft would be too many for a
             // formation.
             Group(d, 1).shipCount = 8;
         }},
        {"the player flies the last craft of the group",
         [](MissionDocument& d) {
             Group(d, 0).shipCount = 3;
             // Craft are numbered from 0, so 2 is the third and last of three.
             GroupByte(d, 0, PLAYER_CRAFT) = 2;
         }},
        {"messages filed in slots in another order than their own",
         [](MissionDocument& d) {
             ASSERT_TRUE(AddRadioMessage(d).ok);
             // The words 1 and 0 are still one message to a slot within 0 to 1, which is all that
             // is asked of them.
             d.radioMessages[0].messageIndex.set(1);
             d.radioMessages[1].messageIndex.set(0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const auto document = SoundMission();
        c.change(*document);
        EXPECT_EQ(Describe(CheckMission(*document)), "");
    }
}

// Something left out is a note, not a warning, because the mission still plays. Each row takes
// away one thing the sound mission has.
TEST(MissionCheck, NotesOfAMissionWithoutSomething) {
    CheckCases({
        {"no description",
         [](MissionDocument& d) { SetDescriptionText(d, ""); },
         {{Severity::Note, "mission", "It has no description.", {}}}},
        {"no messages",
         [](MissionDocument& d) { DeleteRadioMessage(d, 0); },
         {{Severity::Note, "mission", "It has no in-flight messages.", {}}}},
        {"no orders",
         [](MissionDocument& d) { Group(d, 1).orders[0].order = 0; },
         {{Severity::Note, "flight group 2 \"New Flightgroup 2\"", "It has no orders",
           GroupSpot(1, FlightGroupPart::Orders)}}},
    });
}

// Errors come first, then warnings, then notes, each in mission order; every finding's line is
// its severity, its place and its sentence.
TEST(MissionCheck, ErrorsComeFirstAndALineIsSeverityPlaceAndSentence) {
    const auto document = SoundMission();
    // 49 is one more than the game holds, which gives the mission-wide error expected first.
    while (document->flightGroupCount < 49) {
        AddSoundGroup(*document);
        // Later, so that no more craft are in space at the start than the game has room for.
        Group(*document, document->flightGroupCount - 1).startDelaySeconds = 5;
    }
    // Index 5 is flight group 6 and index 7 is flight group 8. In mission order the note would
    // come before the second error, so the list comes out right only if severity is sorted first.
    Group(*document, 5).orders[0].order = 0;     // a note, found before the error in mission order
    Group(*document, 7).orders[0].throttle = 12; // an error of a flight group
    const std::vector<Finding> findings = CheckMission(*document);
    // Stops here unless there are three findings, since indexes 0 to 2 are read below.
    ASSERT_EQ(findings.size(), 3u) << Describe(findings);
    EXPECT_EQ(FindingLine(findings[0]),
              "error: mission: It has 49 flight groups; the game holds 48 and reads and writes "
              "outside its tables past them.");
    EXPECT_EQ(findings[1].severity, Severity::Error);
    EXPECT_EQ(findings[1].where(), "flight group 8 \"New Flightgroup 8\", order 1");
    EXPECT_EQ(findings[2].severity, Severity::Note);
    for (const Finding& finding : findings) {
        EXPECT_EQ(FindingLine(finding), std::string(SeverityName(finding.severity)) + ": " +
                                            std::string(finding.where()) + ": " +
                                            std::string(finding.text()));
    }
}

// The game crashes drawing a briefing text tag of 40 characters or more; the long tags of one
// briefing are one finding.
TEST(MissionCheck, BriefingTagsOf40CharactersOrMore) {
    // 39 and 40 sit on either side of the limit. The last row mixes long tags with a short one:
    // tag 3 must be left out, and tags 2 and 4 must share one finding worded in the plural.
    const struct {
        std::vector<std::pair<std::size_t, std::size_t>> tags; // tag number, length
        std::string where;
        std::string says;
    } cases[] = {
        {{{4, 39}}, "", ""},
        {{{4, 40}},
         "briefing 3, text tag 4",
         "It is 40 characters long; the game crashes drawing a tag of 40 or more."},
        {{{2, 45}, {3, 12}, {4, 40}},
         "briefing 3, text tags 2 and 4",
         "They are 45 and 40 characters long;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const auto document = SoundMission();
        std::vector<std::uint8_t>& briefing = document->sections.briefings[2];
        // Each tag is a 16-bit length and its text; the briefing's tags are empty until set.
        for (const auto& [number, length] : c.tags) {
            std::size_t at = BRIEFING_FIXED_SIZE;
            // Tags lie one after another, so the start of one is found by stepping over those
            // before it, 2 bytes of length plus the text. In the last row tag 2 starts 2 bytes
            // past the fixed part, tag 3 at 2 + 47 = 49, and tag 4 at 49 + 14 = 63.
            for (std::size_t before = 1; before < number; ++before) {
                at += 2u + briefing[at];
            }
            // Only the low byte of the length is written, which is enough for lengths up to 255.
            briefing[at] = static_cast<std::uint8_t>(length);
            // Inserting the text pushes the later tags back, so positions are worked out anew for
            // each tag.
            briefing.insert(briefing.begin() + static_cast<std::ptrdiff_t>(at + 2), length, 'T');
        }
        const std::vector<Finding> findings = CheckMission(*document);
        // An empty place marks a row that expects no finding.
        if (c.where.empty()) {
            EXPECT_EQ(Describe(findings), "");
            continue;
        }
        ASSERT_EQ(findings.size(), 1u) << Describe(findings);
        EXPECT_EQ(findings[0].severity, Severity::Error);
        EXPECT_EQ(findings[0].where(), c.where);
        EXPECT_NE(findings[0].text().find(c.says), std::string_view::npos) << findings[0].text();
    }
}

} // namespace
} // namespace sortiecraft::check_test
