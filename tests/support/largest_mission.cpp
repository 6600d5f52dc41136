/*
 * Fills a mission's sections from loop indices alone, so every run gives the same content. Helpers
 * turn an index into field values, wrapped by modulo to stay in range, and into numbered texts
 * padded to a chosen length. LargestMission gathers the resulting records and blocks into one
 * MissionContent, which LargestMissionBytes passes to Assemble to get the file's bytes.
 */
#include "support/largest_mission.hpp"

#include "support/game_values.hpp"

#include <cstdio>
#include <string>

namespace sortiecraft::fixture {

namespace {

constexpr std::size_t FLIGHT_GROUPS = 128;
constexpr std::size_t MESSAGES = 64;

// A text of exactly length characters that starts with a label, so every text differs.
std::string Filled(const std::string& label, std::size_t length) {
    // The suffix is added until the text is long enough, then the excess is cut: "Cargo 0" at 19
    // becomes "Cargo 0 and more an". A label longer than length would be cut too, and could lose
    // the number that makes it unique.
    std::string text = label;
    while (text.size() < length) {
        text += " and more";
    }
    text.resize(length);
    return text;
}

// The format must hold exactly one conversion for a std::size_t, such as %zu. Results past 63
// characters are cut.
std::string Numbered(const char* format, std::size_t number) {
    char text[64];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

std::uint8_t Byte(std::size_t value) {
    return static_cast<std::uint8_t>(value % 256);
}

FlightGroup FullFlightGroup(std::size_t i) {
    // Ship types run from 1 to 90 and ship counts from 1 to 12; group 127 gets type 38 and 8
    // ships.
    FlightGroup group = Craft(Numbered("Flight group %03zu", i), Byte(1 + i % 90), Byte(1 + i % 12),
                              Byte(i % 8), Byte(i % 6));
    // Every text field holds as much as the editor writes: 19 characters and a terminator; three
    // roles of four.
    SetText(group.roles[0], sizeof group.roles, "1STR2PRIASEC");
    SetText(group.primaryCargo, Filled(Numbered("Cargo %zu", i), 19));
    SetText(group.hiddenCargo, Filled(Numbered("Hidden %zu", i), 19));
    group.waves = Byte(1 + i % 5);
    // The modulo keeps the target an existing group: group 127 waits on group 0.
    group.start1A = {TRIGGER_DESTROYED, DEPEND_FLIGHT_GROUP, Byte((i + 1) % FLIGHT_GROUPS), 0};
    group.start2A = {TRIGGER_ATTACKED, DEPEND_SHIP_TYPE, SHIP_X_WING, AMOUNT_HALF};
    group.useBothStarts = 1;
    group.startDelayMinutes = Byte(i % 10);
    group.startDelaySeconds = Byte(i % 60);
    for (std::size_t k = 0; k < FLIGHT_ORDER_COUNT; ++k) {
        FlightOrder& order = group.orders[k];
        // Replaces the whole order, so the fields below have to be set after it.
        order = Order(Byte(1 + (i + k) % 39), 100, Byte((i + k + 1) % FLIGHT_GROUPS));
        order.delay = Byte(k * 5);
        order.attempts = Byte(k + 1);
        order.target2DependType = DEPEND_SHIP_TYPE;
        order.target2 = SHIP_TIE_FIGHTER;
        order.target3DependType = DEPEND_FLIGHT_GROUP;
        order.target3 = Byte((i + 2) % FLIGHT_GROUPS);
        order.target4DependType = DEPEND_FLIGHT_GROUP;
        order.target4 = Byte((i + 3) % FLIGHT_GROUPS);
        // Multiplying by the orders per group keeps the number unique across the mission, not just
        // within one group.
        SetText(order.text, Filled(Numbered("Order %zu", i * FLIGHT_ORDER_COUNT + k), 15));
    }
    for (std::size_t k = 0; k < FLIGHT_GOAL_COUNT; ++k) {
        group.goals[k] = Goal(Byte(k % 6), Byte(1 + k), static_cast<std::int8_t>(k));
    }
    for (int k = 0; k < WAYPOINT_COUNT; ++k) {
        // Group 127's waypoint 14 gets base 1284 and z 2568, well inside 16 bits even when
        // doubled.
        const auto base = static_cast<std::int16_t>(static_cast<int>(i) * 10 + k);
        Waypoint(group, k, base, static_cast<std::int16_t>(-base),
                 static_cast<std::int16_t>(2 * base));
    }
    group.countermeasure = 1;
    group.shipSet = 4;
    for (std::size_t k = 0; k < SELECTION_SLOT_COUNT; ++k) {
        group.selectionShipTypes[k] = Byte(1 + k);
        group.selectionShipCounts[k] = Byte(1 + k % 4);
        group.selectionWaves[k] = Byte(1 + k % 3);
    }
    return group;
}

RadioMessage FullMessage(std::size_t j) {
    RadioMessage message{};
    message.messageIndex.set(static_cast<std::int16_t>(j));
    SetText(message.text, Filled(Numbered("Message %zu:", j), 62));
    message.teams[0] = 1;
    message.trigger = TRIGGER_CREATED;
    message.dependType = DEPEND_FLIGHT_GROUP;
    // The last message, 63, targets group 126, so every target exists.
    message.target = Byte(j * 2);
    SetText(message.shortDescription, Filled(Numbered("Radio %zu", j), 13));
    message.delay = Byte(j);
    return message;
}

Briefing FullBriefing(std::size_t team) {
    Briefing briefing;
    briefing.runningTime = static_cast<std::uint16_t>(1000 + team);
    // A new Briefing already holds an end event, which would otherwise come before the captions.
    briefing.events.clear();
    // Caption events of three words fill the event array up to the end event's two words.
    for (std::uint16_t k = 0; briefing.events.size() + 3 + 2 <= BRIEFING_EVENT_WORDS; ++k) {
        // The loop stops after 132 captions, or 396 words; the end event makes 398, and one more
        // caption would need 401 of the 400 allowed. Caption arguments wrap at 32 to match the 32
        // strings added below.
        briefing.events.insert(briefing.events.end(),
                               {static_cast<std::uint16_t>(k * 10), EVENT_CAPTION,
                                static_cast<std::uint16_t>(k % 32)});
    }
    briefing.events.insert(briefing.events.end(), {EVENT_END_TIME, EVENT_END});
    briefing.teams.fill(1);
    for (std::size_t k = 0; k < BRIEFING_TEXT_COUNT; ++k) {
        // Tags grow from 20 to 51 characters and strings from 100 to 255, so the stored lengths
        // vary.
        briefing.tags.push_back(Filled(Numbered("Tag %zu", team * 100 + k), 20 + k));
        briefing.strings.push_back(Filled(Numbered("String %zu", team * 100 + k), 100 + 5 * k));
    }
    return briefing;
}

Bytes FullGoalStrings(const char* label, std::size_t owner, std::size_t slots,
                      std::size_t blockSize) {
    std::vector<std::string> texts;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        // One character short of the slot leaves a zero byte as terminator. The factor 1000
        // exceeds both slot counts, 24 and 84, so numbers never repeat between owners.
        texts.push_back(Filled(Numbered(label, owner * 1000 + slot), GOAL_STRING_SIZE - 1));
    }
    return GoalStringsBytes(texts, blockSize);
}

} // namespace

MissionContent LargestMission() {
    MissionContent content;
    // The header's counts are written as given, so they must match the records pushed by the two
    // loops below.
    content.header = GameHeaderBytes(FLIGHT_GROUPS, MESSAGES);
    for (std::size_t i = 0; i < FLIGHT_GROUPS; ++i) {
        content.flightGroups.push_back(FullFlightGroup(i));
        content.flightGroupGoalStrings.push_back(FullGoalStrings(
            "Goal text %zu", i, FLIGHT_GROUP_GOAL_STRING_SLOTS, FLIGHT_GROUP_GOAL_STRINGS_BYTES));
    }
    for (std::size_t j = 0; j < MESSAGES; ++j) {
        content.messages.push_back(FullMessage(j));
    }
    content.globalBlocks = GameGlobalBlocksBytes();
    std::vector<std::string> teams;
    for (std::size_t team = 0; team < TEAM_COUNT; ++team) {
        teams.push_back(Numbered("Squadron %zu", team + 1));
    }
    content.teamBlocks = GameTeamBlocksBytes(teams);
    // Assemble writes no more than eight briefings, fewer than the ten teams.
    for (std::size_t team = 0; team < 8; ++team) {
        content.briefings.push_back(FullBriefing(team));
    }
    content.globalGoalStrings.clear();
    for (std::size_t team = 0; team < TEAM_COUNT; ++team) {
        // Each team's block is 84 slots of 64 bytes, 5376 in all; ten of them make the section's
        // 53760 bytes.
        const Bytes strings =
            FullGoalStrings("Team goal %zu", team, TEAM_GOAL_STRING_SLOTS, TEAM_GOAL_STRINGS_BYTES);
        content.globalGoalStrings.insert(content.globalGoalStrings.end(), strings.begin(),
                                         strings.end());
    }
    content.description =
        DescriptionField(Filled("The largest mission: every slot of every section in use", 900));
    return content;
}

Bytes LargestMissionBytes() {
    return Assemble(LargestMission()).bytes;
}

} // namespace sortiecraft::fixture
