/*
 * Tests that values past the game's tables are reported, and how severely. The first test
 * generates a case for each field that has a plain upper limit; the second lists values whose
 * severity or wording depends on the value itself. All changes are made to flight group 2.
 */
#include "check_fixture.hpp"

#include <gtest/gtest.h>

// Values past the end of the game's tables: errors, but for values real missions carry, which
// the game plays.
namespace sortiecraft::check_test {
namespace {


TEST(LimitCheck, FlightGroupValuesPastTheGamesTables) {
    // Each value is the first one past its table, so the highest allowed is value - 1: craft type
    // 96 must be reported as "0 to 95". The pointer to member lets one function set whichever
    // field the row names.
    const struct {
        const char* name;
        std::uint8_t FlightGroup::*field;
        std::uint8_t value;
    } limits[] = {
        {"craft type", &FlightGroup::shipType, 96},
        {"warhead", &FlightGroup::missile, 11},
        {"beam", &FlightGroup::beam, 6},
        {"IFF", &FlightGroup::iff, 6},
        {"team", &FlightGroup::team, 10},
        {"formation", &FlightGroup::formation, 34},
        {"countermeasure", &FlightGroup::countermeasure, 4},
    };
    std::vector<Case> cases;
    // The changes hold a reference into limits, which outlives the CheckCases call at the end of
    // the test.
    for (const auto& limit : limits) {
        cases.push_back(
            {limit.name,
             [&limit](MissionDocument& d) { Group(d, 1).*limit.field = limit.value; },
             {{Severity::Error, G2,
               "Its " + std::string(limit.name) + " value is " + std::to_string(limit.value) +
                   "; the game's are 0 to " + std::to_string(limit.value - 1) +
                   ", and it reads outside its tables for more.",
               GroupSpot(1)}}});
    }
    CheckCases(cases);
}

TEST(LimitCheck, RanksCraftAndDifficulties) {
    // One field can give two severities: AI ranks 6 and 7 are errors, while 255 is only a warning.
    CheckCases({
        {"AI rank 6",
         [](MissionDocument& d) { Group(d, 1).aiRank = 6; },
         {{Severity::Error, G2, "for 6 and 7 it writes past its kill counters.", GroupSpot(1)}}},
        {"AI rank 7",
         [](MissionDocument& d) { Group(d, 1).aiRank = 7; },
         {{Severity::Error, G2, "Its AI rank value is 7;", GroupSpot(1)}}},
        {"AI rank 255, as real missions carry",
         [](MissionDocument& d) { Group(d, 1).aiRank = 255; },
         {{Severity::Warning, G2, "Its AI rank value is 255, outside the game's ranks 0 to 5",
           GroupSpot(1)}}},
        {"arrival difficulty 10, as real missions carry",
         [](MissionDocument& d) { GroupByte(d, 1, ARRIVAL_DIFFICULTY) = 10; },
         {{Severity::Warning, G2, "Its arrival difficulty (byte 109) is 10, outside the game's",
           GroupSpot(1)}}},
        {"7 craft per wave",
         [](MissionDocument& d) { Group(d, 1).shipCount = 7; },
         {{Severity::Error, G2,
           "It has 7 craft per wave; the game's formations have 6 places, and it reads outside "
           "them for more.",
           GroupSpot(1)}}},
        {"9 by 9 mines",
         [](MissionDocument& d) {
             // For mines the craft count is the side of a square, so 9 means 9 by 9 and the limit
             // is 8, not the 6 places of a formation.
             Group(d, 1).shipType = 77;
             Group(d, 1).shipCount = 9;
         },
         {{Severity::Error, G2, "It lays 9 by 9 mines; the game lays at most 8 by 8",
           GroupSpot(1)}}},
    });
}

} // namespace
} // namespace sortiecraft::check_test
