#include "common/little_endian.hpp"
#include "model/flight_group_references.hpp"
#include "model/text_field.hpp"

#include <array>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Deleting and moving flight groups keeps every reference on its flight group. The places are
// written here by the raw offsets of the game's layout, not through the record structs.
namespace sortiecraft {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t FLIGHT_GROUP = 1;
constexpr std::uint8_t ALL_FLIGHT_GROUPS_EXCEPT = 15;
constexpr std::uint8_t DROP_OFF = 18;

// Flight groups A, B, C and D, and one radio message.
std::unique_ptr<MissionDocument> FourGroups() {
    auto document = std::make_unique<MissionDocument>();
    for (const char* name : {"A", "B", "C", "D"}) {
        EXPECT_TRUE(AddFlightGroup(*document).ok);
        FlightGroup& group =
            document->flightGroups[static_cast<std::size_t>(document->flightGroupCount - 1)];
        FillTextField(group.designation, sizeof group.designation, name);
    }
    EXPECT_TRUE(AddRadioMessage(*document).ok);
    return document;
}

std::uint8_t* GroupBytes(MissionDocument& document, int slot) {
    return reinterpret_cast<std::uint8_t*>(&document.flightGroups[static_cast<std::size_t>(slot)]);
}

// A place that names a flight group: the byte that says so (a variable type or a way in), the
// byte of the slot, and whether that byte holds the slot plus one.
struct Place {
    const char* name;
    std::function<std::uint8_t*(MissionDocument&)> holder;
    int kindOffset; // -1: none; the order type at orderOffset makes it a drop-off
    std::uint8_t kind;
    int valueOffset;
    bool plusOne;
    const char* user;
};

std::uint8_t* A(MissionDocument& d) {
    return GroupBytes(d, 0);
}

const Place PLACES[] = {
    {"start 1, first condition", A, 111, FLIGHT_GROUP, 112, false, "A start 1"},
    {"start 2, second condition", A, 126, FLIGHT_GROUP, 127, false, "A start 2"},
    {"depart, all flight groups except", A, 137, ALL_FLIGHT_GROUPS_EXCEPT, 138, false, "A depart"},
    {"skip to order 4, second condition", A, 495, FLIGHT_GROUP, 496, false, "A skip to order 4"},
    {"order 1, target 1", A, 162 + 12, FLIGHT_GROUP, 162 + 13, false, "A order 1"},
    {"order 2, target 2", A, 244 + 14, FLIGHT_GROUP, 244 + 15, false, "A order 2"},
    {"order 3, target 3", A, 326 + 6, ALL_FLIGHT_GROUPS_EXCEPT, 326 + 8, false, "A order 3"},
    {"order 4, target 4", A, 408 + 7, FLIGHT_GROUP, 408 + 9, false, "A order 4"},
    {"arrival mothership", A, 155, 1, 154, false, "A arrival mothership"},
    {"alternative departure mothership", A, 161, 1, 160, false,
     "A alternative departure mothership"},
    {"order 2 drops a flight group off", A, 244, DROP_OFF, 244 + 3, true, "A order 2"},
    {"radio message, third condition",
     [](MissionDocument& d) { return reinterpret_cast<std::uint8_t*>(&d.radioMessages[0]); }, 88,
     FLIGHT_GROUP, 89, false, "message 1"},
    {"team 2, global goal 3, first condition",
     [](MissionDocument& d) { return d.sections.globalBlocks.data() + 128 + 2 + 84; }, 1,
     FLIGHT_GROUP, 2, false, "team 2 global goal 3"},
};

void Name(MissionDocument& document, const Place& place, int slot) {
    std::uint8_t* bytes = place.holder(document);
    bytes[place.kindOffset] = place.kind;
    bytes[place.valueOffset] = static_cast<std::uint8_t>(slot + (place.plusOne ? 1 : 0));
}

// The slot the place names, or -1 when it names none.
int Named(MissionDocument& document, const Place& place) {
    std::uint8_t* bytes = place.holder(document);
    if (bytes[place.kindOffset] != place.kind) {
        EXPECT_EQ(bytes[place.valueOffset], 0) << "a cleared place keeps no slot";
        return -1;
    }
    return bytes[place.valueOffset] - (place.plusOne ? 1 : 0);
}

// An edit of the flight groups and the slot that a place naming slot 2 names after it.
struct Step {
    const char* what;
    std::function<void(MissionDocument&)> edit;
    int named;
};

const Step STEPS[] = {
    {"delete an earlier one", [](MissionDocument& d) { DeleteFlightGroup(d, 1); }, 1},
    {"delete a later one", [](MissionDocument& d) { DeleteFlightGroup(d, 3); }, 2},
    {"move it down", [](MissionDocument& d) { EXPECT_TRUE(MoveFlightGroup(d, 2, 3)); }, 3},
    {"move the one below up past it",
     [](MissionDocument& d) { EXPECT_TRUE(MoveFlightGroup(d, 3, 2)); }, 3},
    {"move another far", [](MissionDocument& d) { EXPECT_TRUE(MoveFlightGroup(d, 3, 1)); }, 3},
    {"delete it", [](MissionDocument& d) { DeleteFlightGroup(d, 2); }, -1},
};

TEST(FlightGroupReferences, EveryKindOfPlaceFollowsItsFlightGroup) {
    for (const Place& place : PLACES) {
        SCOPED_TRACE(place.name);
        for (const Step& step : STEPS) {
            SCOPED_TRACE(step.what);
            const auto document = FourGroups();
            Name(*document, place, 2);
            EXPECT_EQ(FlightGroupUsers(*document, 2), std::vector<std::string>{place.user});
            step.edit(*document);
            EXPECT_EQ(Named(*document, place), step.named);
        }
    }
}

// A mothership whose way in or out is hyperspace is shown in the editor and read by the game as
// soon as the way is set, so it follows its flight group too, and names none once it is deleted;
// it is no user of the group.
TEST(FlightGroupReferences, AMothershipOnHyperspaceFollowsItsFlightGroup) {
    for (const int mothership : {154, 156, 158, 160}) {
        SCOPED_TRACE(mothership);
        for (const Step& step : STEPS) {
            SCOPED_TRACE(step.what);
            const auto document = FourGroups();
            GroupBytes(*document, 0)[mothership] = 2;
            EXPECT_TRUE(FlightGroupUsers(*document, 2).empty());
            step.edit(*document);
            EXPECT_EQ(GroupBytes(*document, 0)[mothership], step.named < 0 ? 0 : step.named);
            EXPECT_EQ(GroupBytes(*document, 0)[mothership + 1], 0);
        }
    }
}

// A place naming a slot the mission does not have is left for the check to report.
TEST(FlightGroupReferences, ASlotTheMissionLacksIsLeftAsItIs) {
    const auto document = FourGroups();
    Name(*document, PLACES[0], 9);
    DeleteFlightGroup(*document, 1);
    EXPECT_EQ(Named(*document, PLACES[0]), 9);
    EXPECT_TRUE(MoveFlightGroup(*document, 0, 1));
    EXPECT_EQ(GroupBytes(*document, 1)[112], 9);
}

// A briefing shown to team 1 with the event words given, its count of event words in use at
// bytes 6 to 9.
Bytes BriefingWithEvents(const std::vector<std::uint16_t>& events, std::uint32_t countedWords) {
    Bytes bytes(820 + 64 * 2, 0);
    bytes[6] = static_cast<std::uint8_t>(countedWords);
    bytes[9] = static_cast<std::uint8_t>(countedWords >> 24);
    for (std::size_t word = 0; word < events.size(); ++word) {
        WriteLeUint16(&bytes[10 + 2 * word], events[word]);
    }
    bytes[810] = 1;
    return bytes;
}

Bytes BriefingWithEvents(const std::vector<std::uint16_t>& events) {
    return BriefingWithEvents(events, static_cast<std::uint32_t>(events.size()));
}

// Flight group tags 1 and 2 (types 9 and 10) name a flight group; a caption (type 5) names a
// text. A tag of the deleted flight group leaves the list, the later events moving up.
TEST(FlightGroupReferences, BriefingTagsFollowAndATagOfTheDeletedGroupLeaves) {
    const auto document = FourGroups();
    document->sections.briefings[1] = BriefingWithEvents({0, 9, 2, 5, 10, 1, 8, 5, 3, 9999, 34});
    EXPECT_EQ(FlightGroupUsers(*document, 1), std::vector<std::string>{"briefing 2 event 2"});

    DeleteFlightGroup(*document, 1);
    EXPECT_EQ(document->sections.briefings[1], BriefingWithEvents({0, 9, 1, 8, 5, 3, 9999, 34}));

    ASSERT_TRUE(MoveFlightGroup(*document, 1, 0));
    EXPECT_EQ(document->sections.briefings[1], BriefingWithEvents({0, 9, 0, 8, 5, 3, 9999, 34}));
}

// The events that do nothing or only wait for a person (types 1, 2 and 26 to 33) have their
// variables too: a tag after them is found and follows its group.
TEST(FlightGroupReferences, BriefingTagsAfterEveryKindOfEventFollow) {
    const auto document = FourGroups();
    document->sections.briefings[0] =
        BriefingWithEvents({0, 1, 0, 2, 7, 0, 26, 0, 33, 4, 9, 3, 4, 12, 1, 9999, 34});
    DeleteFlightGroup(*document, 1);
    EXPECT_EQ(document->sections.briefings[0],
              BriefingWithEvents({0, 1, 0, 2, 7, 0, 26, 0, 33, 4, 9, 2, 9999, 34}));
}

// The count of event words in use loses the words of the tags that leave with a deleted group,
// as far as it counted them; the rest of the briefing stays as it was.
TEST(FlightGroupReferences, DeletingAGroupKeepsTheCountOfBriefingEventWordsInUse) {
    // Tags 1 and 3 (types 9 and 11) of the deleted group C, tag 2 (type 10) of B between them.
    const std::vector<std::uint16_t> before = {0, 9, 2, 5, 10, 1, 8, 11, 2, 9999, 34};
    const std::vector<std::uint16_t> after = {5, 10, 1, 9999, 34};
    const struct {
        const char* what;
        std::uint32_t counted;
        std::uint32_t countedAfter;
    } cases[] = {
        {"every word in use counted", 11, 5},
        {"a count in the fourth byte", 11 | 1u << 24, 5 | 1u << 24},
        {"a count that stops in the second tag", 8, 3},
        {"a count that stops at the end of the first tag", 3, 0},
        {"a count that stops before the first tag", 0, 0},
        {"a count that stops in the tag between them", 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto document = FourGroups();
        document->sections.briefings[0] = BriefingWithEvents(before, c.counted);
        DeleteFlightGroup(*document, 2);
        EXPECT_EQ(document->sections.briefings[0], BriefingWithEvents(after, c.countedAfter));
    }
}

TEST(FlightGroupReferences, UsersAreListedOncePerPartAndNotTheGroupItself) {
    const auto document = FourGroups();
    Name(*document, PLACES[0], 2);
    Name(*document, PLACES[0 + 1], 2);
    Name(*document, PLACES[4], 2);
    Name(*document, PLACES[11], 2);
    // C's own depart condition names C.
    std::uint8_t* c = GroupBytes(*document, 2);
    c[137] = FLIGHT_GROUP;
    c[138] = 2;
    // The second condition of A's start 1 as well: still one "A start 1".
    GroupBytes(*document, 0)[115] = FLIGHT_GROUP;
    GroupBytes(*document, 0)[116] = 2;
    EXPECT_EQ(FlightGroupUsers(*document, 2),
              (std::vector<std::string>{"A start 1", "A start 2", "A order 1", "message 1"}));
    EXPECT_TRUE(FlightGroupUsers(*document, 3).empty());
}

TEST(RecordMoves, RecordsGoalStringsAndMessageNumbersMove) {
    const auto document = FourGroups();
    document->flightGroupGoalStrings[0][0] = 'a';
    document->flightGroupGoalStrings[1][0] = 'b';
    ASSERT_TRUE(MoveFlightGroup(*document, 0, 1));
    EXPECT_EQ(ReadText(document->flightGroups[0].designation), "B");
    EXPECT_EQ(ReadText(document->flightGroups[1].designation), "A");
    EXPECT_EQ(document->flightGroupGoalStrings[0][0], 'b');
    EXPECT_EQ(document->flightGroupGoalStrings[1][0], 'a');
    for (const auto& [from, to] : {std::pair{0, 0}, {-1, 0}, {3, 4}, {4, 3}}) {
        EXPECT_FALSE(MoveFlightGroup(*document, from, to)) << from << " to " << to;
    }

    ASSERT_TRUE(AddRadioMessage(*document).ok);
    ASSERT_TRUE(MoveRadioMessage(*document, 1, 0));
    EXPECT_EQ(ReadText(document->radioMessages[0].shortDescription), "New Radio 2");
    EXPECT_EQ(document->radioMessages[0].messageIndex.get(), 0);
    EXPECT_EQ(document->radioMessages[1].messageIndex.get(), 1);
    EXPECT_FALSE(MoveRadioMessage(*document, 1, 2));
}

} // namespace
} // namespace sortiecraft
