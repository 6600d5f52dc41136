/*
 * Builds a mission the check finds nothing wrong with, gives tests direct access to its records
 * and raw bytes, and runs tables of changes against it. CheckCases builds a new mission for each
 * case, lets the case change it, runs CheckMission and compares the findings one by one in order.
 * Slot numbers passed to the accessors count from 0 and are used as they come, so a record must be
 * added before it is reached.
 */
#include "check_fixture.hpp"

#include <gtest/gtest.h>

namespace sortiecraft::check_test {

namespace {

void MakeSoundGroup(FlightGroup& group, int target) {
    group.shipType = X_WING;
    group.start1A.trigger = ALWAYS;
    group.orders[0].order = ORDER_ATTACK;
    group.orders[0].target1DependType = FLIGHT_GROUP;
    // Targets are stored as an index from 0: the value 1 that SoundMission passes for its first
    // group means flight group 2.
    group.orders[0].target1 = static_cast<std::uint8_t>(target);
    group.orders[0].ignore12 = OR;
}

} // namespace

std::unique_ptr<MissionDocument> SoundMission() {
    auto document = std::make_unique<MissionDocument>();
    EXPECT_TRUE(AddFlightGroup(*document).ok);
    // The target does not exist yet; AddSoundGroup below adds it, and the check runs only on the
    // finished mission.
    MakeSoundGroup(Group(*document, 0), 1);
    Group(*document, 0).playerFlyable = 1;
    FlightGoal& goal = Group(*document, 0).goals[0];
    goal.goal = ARRIVED;
    goal.teams[0] = 1;
    AddSoundGroup(*document);
    EXPECT_TRUE(AddRadioMessage(*document).ok);
    SetDescriptionText(*document, "Escort the convoy.");
    return document;
}

void AddSoundGroup(MissionDocument& document) {
    EXPECT_TRUE(AddFlightGroup(document).ok);
    // The count is read after the add, so count - 1 is the new group's slot.
    MakeSoundGroup(Group(document, document.flightGroupCount - 1), 0);
}

FlightGroup& Group(MissionDocument& document, int slot) {
    return document.flightGroups[static_cast<std::size_t>(slot)];
}

std::uint8_t& GroupByte(MissionDocument& document, int slot, std::size_t offset) {
    // The offset counts from the start of the struct in memory, so the named offsets hold only
    // while the layout of FlightGroup keeps to them.
    return reinterpret_cast<std::uint8_t*>(&Group(document, slot))[offset];
}

std::uint8_t& MessageByte(MissionDocument& document, int slot, std::size_t offset) {
    return reinterpret_cast<std::uint8_t*>(
        &document.radioMessages[static_cast<std::size_t>(slot)])[offset];
}

std::uint8_t& GlobalByte(MissionDocument& document, int team, std::size_t offset) {
    return document.sections
        .globalBlocks[static_cast<std::size_t>(team) * GLOBAL_BLOCK_SIZE + offset];
}

std::string Quoted(const ChoiceList& list, int value) {
    const std::string_view* row = list.find(value);
    // EXPECT rather than ASSERT, because ASSERT needs a function returning void. With no row the
    // test fails but goes on with an empty pair of quotes.
    EXPECT_NE(row, nullptr) << list.name << " has no row for " << value;
    // Appended piece by piece: g++ 12 at -O3 warns of overlapping copies in a chain of operator+
    // that starts with a literal.
    std::string quoted = "\"";
    quoted += row != nullptr ? *row : std::string_view();
    quoted += '"';
    return quoted;
}

RecordSpot GroupSpot(int slot, FlightGroupPart part, int partSlot) {
    // -1 stands for no record of that kind.
    return {slot, -1, part, partSlot};
}

RecordSpot MessageSpot(int slot) {
    return {-1, slot, FlightGroupPart::General, 0};
}

RecordSpot BriefingSpot(int briefing) {
    return {-1, -1, FlightGroupPart::General, 0, briefing};
}

std::string Describe(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& finding : findings) {
        text += FindingLine(finding) + "\n";
    }
    return text;
}

void CheckCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const auto document = SoundMission();
        c.change(*document);
        const std::vector<Finding> findings = CheckMission(*document);
        // The loop below indexes both lists by the same number, so a difference in length has to
        // stop here. ASSERT leaves the function, and the cases after this one do not run.
        ASSERT_EQ(findings.size(), c.findings.size()) << Describe(findings);
        for (std::size_t at = 0; at < findings.size(); ++at) {
            const Finding& found = findings[at];
            const Expected& expected = c.findings[at];
            SCOPED_TRACE(FindingLine(found));
            EXPECT_EQ(found.severity, expected.severity);
            EXPECT_EQ(found.where(), expected.where);
            EXPECT_NE(found.text().find(expected.says), std::string_view::npos) << expected.says;
            EXPECT_EQ(found.spot.flightGroup, expected.spot.flightGroup);
            EXPECT_EQ(found.spot.radioMessage, expected.spot.radioMessage);
            EXPECT_EQ(found.spot.part, expected.spot.part);
            EXPECT_EQ(found.spot.slot, expected.spot.slot);
            EXPECT_EQ(found.spot.briefing, expected.spot.briefing);
        }
    }
}

} // namespace sortiecraft::check_test
