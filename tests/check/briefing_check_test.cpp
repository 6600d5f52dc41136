/*
 * Builds briefings from event words, team flags, tags and texts, writes them into a document's
 * briefing slots and compares the findings of the mission check with those expected. Narrated
 * gives a sound briefing to vary, and SetBriefing turns the result into the alteration a case
 * applies. Slots, events, tags and texts count from 0 in the data and from 1 in the findings. A
 * second test runs the check over a whole realistic mission to catch findings where none belong.
 */
#include "check_fixture.hpp"
#include "model/mission_file.hpp"
#include "support/mission_bytes.hpp"
#include "support/realistic_mission.hpp"

#include <gtest/gtest.h>
#include <string>

// The briefings: shown to a team, events in order and closed, naming tags and texts that hold
// something, and tags and texts the game's buffers hold.
namespace sortiecraft::check_test {
namespace {

using fixture::Briefing;

// An event is a time, a code and then the code's own parameters, so a list can only be split by
// knowing how many each code takes: in these lists a narration has one, a zoom two and a text tag
// four.
constexpr std::uint16_t END_TIME = 9999;
constexpr std::uint16_t END = 34;
constexpr std::uint16_t CLEAR_NARRATION = 3;
constexpr std::uint16_t NARRATION = 5;
constexpr std::uint16_t ZOOM = 7;
constexpr std::uint16_t MARK_FLIGHT_GROUP_1 = 9;
constexpr std::uint16_t TEXT_TAG_1 = 18;

// Briefing 1 narrating its first text to team 1, with the events given before the end.
Briefing Narrated(std::vector<std::uint16_t> events) {
    Briefing briefing;
    briefing.events = std::move(events);
    // The end pair follows the caller's events, so a case that wants no end has to cut the last
    // two words off again.
    briefing.events.insert(briefing.events.end(), {END_TIME, END});
    briefing.teams[0] = 1;
    briefing.tags = {"Red"};
    briefing.strings = {"Escort the convoy"};
    return briefing;
}

std::function<void(MissionDocument&)> SetBriefing(std::size_t slot, Briefing briefing) {
    // The briefing is captured by value because the parameter is gone when the case runs; encoding
    // it then replaces the slot's whole content.
    return [slot, briefing](MissionDocument& d) {
        d.sections.briefings[slot] = fixture::BriefingBytes(briefing);
    };
}

TEST(BriefingCheck, BriefingsTheGameShowsAsTheyAreWritten) {
    Briefing unseen = Narrated({0, NARRATION, 0});
    unseen.teams[0] = 0;
    Briefing textOnly;
    textOnly.strings = {"", "Stand by"};
    Briefing laterForTeam1 = Narrated({});
    laterForTeam1.teams[3] = 1;
    // The times count 20 to the second: 60 is 0:03.0 and 30 is 0:01.5, so event 2 is the one out
    // of order. Event 3, at 90, is later than both.
    Briefing outOfOrder = Narrated({60, CLEAR_NARRATION, 30, CLEAR_NARRATION, 90, NARRATION, 0});
    Briefing noEnd = Narrated({0, NARRATION, 0, 10, 40});
    // Cuts seven words to five, which removes the end pair and leaves the event at time 10 as the
    // last.
    noEnd.events.resize(5);
    Briefing longTexts = Narrated({});
    // The lengths lie on both sides of the limit: 319 fits and 320 does not. Texts 2 and 4 share
    // one finding, so its wording is plural, unlike that for the single long text below.
    longTexts.strings = {"", std::string(320, 'x'), std::string(319, 'y'), std::string(400, 'z')};
    Briefing longText = Narrated({});
    longText.strings = {std::string(330, 'x')};
    Briefing emptyTags;
    emptyTags.tags = {"", std::string(45, 'T')};
    const std::string B1 = "briefing 1";
    const std::string E1 = "briefing 1, event 1";
    CheckCases({
        {"a briefing that names what it has, seen by team 1",
         SetBriefing(
             0, Narrated({0, NARRATION, 0, 0, TEXT_TAG_1, 0, 748, 0xFF01, 0, 20, ZOOM, 32, 48})),
         {}},
        {"an empty briefing no team sees", SetBriefing(4, Briefing{}), {}},
        {"shown to no team",
         SetBriefing(0, unseen),
         {{Severity::Warning, B1, "It is shown to no team", BriefingSpot(0)}}},
        {"only texts, shown to no team",
         SetBriefing(0, textOnly),
         {{Severity::Warning, B1, "It is shown to no team", BriefingSpot(0)}}},
        {"briefing 4 is shown to team 1 as well, and the last one wins",
         [](MissionDocument& d) {
             SetBriefing(0, Narrated({0, NARRATION, 0}))(d);
             // Sets only the flag of team 1 in the stored bytes and leaves the rest of briefing 4
             // as it was. The finding falls on briefing 1, the earlier one, which the team no
             // longer sees.
             d.sections.briefings[3][BRIEFING_TEAM_FLAGS_AT] = 1;
         },
         {{Severity::Warning, B1, "is shown a later briefing instead", BriefingSpot(0)}}},
        {"a later briefing for team 1 and team 4", SetBriefing(3, laterForTeam1), {}},
        {"events out of time order",
         SetBriefing(0, outOfOrder),
         {{Severity::Warning, "briefing 1, event 2",
           "It comes at 0:01.5, after an event at 0:03.0; the game needs the events in time "
           "order.",
           BriefingSpot(0)}}},
        {"a narration of an empty text",
         SetBriefing(0, Narrated({0, NARRATION, 3})),
         {{Severity::Warning, E1, "It names text 4, which is empty.", BriefingSpot(0)}}},
        {"a narration past the texts",
         SetBriefing(0, Narrated({0, NARRATION, 32})),
         {{Severity::Warning, E1, "It names text 33; a briefing has 32.", BriefingSpot(0)}}},
        {"a text tag of an empty tag",
         SetBriefing(0, Narrated({0, TEXT_TAG_1, 1, 0, 0, 0})),
         {{Severity::Warning, E1, "It names text tag 2, which is empty.", BriefingSpot(0)}}},
        {"a zoom of 0",
         SetBriefing(0, Narrated({0, ZOOM, 0, 32})),
         {{Severity::Warning, E1, "It zooms to 0 by 32; the game needs both above 0.",
           BriefingSpot(0)}}},
        {"a zoom below 0",
         SetBriefing(0, Narrated({0, ZOOM, 32, 0xFFFF})),
         {{Severity::Warning, E1, "It zooms to 32 by -1", BriefingSpot(0)}}},
        {"no end event",
         SetBriefing(0, noEnd),
         {{Severity::Warning, B1, "Its events do not close with the end event", BriefingSpot(0)}}},
        {"texts of 320 characters or more",
         SetBriefing(0, longTexts),
         {{Severity::Warning, "briefing 1, texts 2 and 4",
           "They are 320 and 400 characters long; the game's buffer for a text holds 319.",
           BriefingSpot(0)}}},
        {"one long text",
         SetBriefing(0, longText),
         {{Severity::Warning, "briefing 1, text 1", "It is 330 characters long;",
           BriefingSpot(0)}}},
        {"a long tag in a briefing nobody sees: the game still reads it",
         SetBriefing(6, emptyTags),
         {{Severity::Error, "briefing 7, text tag 2", "the game crashes", BriefingSpot(6)}}},
        {"a tag of a missing flight group is the reference rule's alone",
         SetBriefing(0, Narrated({0, MARK_FLIGHT_GROUP_1, 7})),
         {{Severity::Error, E1, "flight group 8", BriefingSpot(0)}}},
    });
}

// The realistic mission's briefings, each shown to its own team, give no finding.
TEST(BriefingCheck, TheRealisticMissionsBriefingsAreSound) {
    auto document = std::make_unique<MissionDocument>();
    // A failed load has to end the test here, or the loop could pass on a document that holds no
    // briefings.
    ASSERT_EQ(LoadMissionBytes(*document, fixture::RealisticMissionBytes()).status,
              LoadStatus::Loaded);
    for (const Finding& finding : CheckMission(*document)) {
        EXPECT_EQ(finding.spot.briefing, -1) << FindingLine(finding);
        // The wording is tested as well as the spot, so a briefing finding without a spot is
        // caught too. Findings on other parts of the mission are let through.
        EXPECT_NE(finding.where().substr(0, 8), "briefing") << FindingLine(finding);
    }
}

} // namespace
} // namespace sortiecraft::check_test
