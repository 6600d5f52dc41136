#include "check/mission_check.hpp"

#include "check/condition_rules.hpp"
#include "common/little_endian.hpp"
#include "model/flight_group_reference_walk.hpp"
#include "model/flight_group_references.hpp"
#include "model/mission_sections.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

namespace sortiecraft {

namespace {

// The game corrupts its data past this many flight groups, keeps at most this many craft in
// flight, and crashes drawing a briefing text tag this long.
constexpr int MOST_FLIGHT_GROUPS_IN_GAME = 46;
constexpr int MOST_CRAFT_IN_FLIGHT = 32;
constexpr int MOST_CRAFT_PER_GROUP = 6;
constexpr int MOST_PLAYERS = 8;
constexpr std::size_t LONGEST_BRIEFING_TAG = 39;
constexpr std::size_t BRIEFING_TAG_COUNT = 32;
constexpr std::uint8_t ORDER_HOLD_STEADY = 0;

// The findings of each severity apart, in the order found, so that putting errors first takes
// no sort.
class Findings {
  public:
    void add(Severity severity, std::string where, std::string text, RecordSpot spot = {}) {
        found_[static_cast<std::size_t>(severity)].push_back(
            {severity, std::move(where), std::move(text), spot});
    }
    std::vector<Finding> sorted() && {
        std::vector<Finding> all = std::move(found_[0]);
        for (std::size_t severity = 1; severity < found_.size(); ++severity) {
            std::move(found_[severity].begin(), found_[severity].end(), std::back_inserter(all));
        }
        return all;
    }

  private:
    std::array<std::vector<Finding>, 3> found_;
};

RecordSpot FlightGroupSpot(int slot, FlightGroupPart part = FlightGroupPart::General,
                           int partSlot = 0) {
    return {slot, -1, part, partSlot};
}

RecordSpot MessageSpot(int slot) {
    RecordSpot spot;
    spot.radioMessage = slot;
    return spot;
}

const FlightGroup& Group(const MissionDocument& document, int slot) {
    return document.flightGroups[static_cast<std::size_t>(slot)];
}

void CheckReferences(const MissionDocument& document, Findings& findings) {
    WalkFlightGroupReferences(document, [&](const ConstFlightGroupReference& reference) {
        const int slot = reference.slot();
        if (slot >= document.flightGroupCount) {
            findings.add(Severity::Error, reference.place.where(document),
                         "It names flight group " + std::to_string(slot + 1) +
                             ", which the mission does not have.",
                         reference.place.spot);
        }
    });
}

void CheckMissionSize(const MissionDocument& document, Findings& findings) {
    if (document.flightGroupCount > MOST_FLIGHT_GROUPS_IN_GAME) {
        findings.add(Severity::Error, "mission",
                     "It has " + std::to_string(document.flightGroupCount) +
                         " flight groups; the game corrupts its data past " +
                         std::to_string(MOST_FLIGHT_GROUPS_IN_GAME) + ".");
    }
}

// A briefing is 820 fixed bytes, then 32 tags and 32 strings, each a 16-bit length and its text.
void CheckBriefingTags(const MissionDocument& document, Findings& findings) {
    for (std::size_t briefing = 0; briefing < BRIEFING_COUNT; ++briefing) {
        const std::vector<std::uint8_t>& bytes = document.sections.briefings[briefing];
        std::size_t at = BRIEFING_FIXED_SIZE;
        for (std::size_t tag = 0; tag < BRIEFING_TAG_COUNT && at + 2 <= bytes.size(); ++tag) {
            const std::size_t length = ReadLeUint16(&bytes[at]);
            if (length > LONGEST_BRIEFING_TAG) {
                findings.add(Severity::Error,
                             "briefing " + std::to_string(briefing + 1) + ", text tag " +
                                 std::to_string(tag + 1),
                             "It is " + std::to_string(length) +
                                 " characters long; the game crashes drawing a tag of 40 or "
                                 "more.");
            }
            at += 2 + length;
        }
    }
}

void CheckPlayers(const MissionDocument& document, Findings& findings) {
    std::array<int, MOST_PLAYERS + 1> groupOfPlayer{};
    groupOfPlayer.fill(-1);
    bool anyPlayer = false;
    for (int slot = 0; slot < document.flightGroupCount; ++slot) {
        const int player = Group(document, slot).playerFlyable;
        if (player == 0) {
            continue;
        }
        if (player > MOST_PLAYERS) {
            findings.add(Severity::Error, FlightGroupPlace(document, slot),
                         "Its player number is " + std::to_string(player) +
                             "; the game has players 1 to 8.",
                         FlightGroupSpot(slot));
            continue;
        }
        anyPlayer = true;
        int& first = groupOfPlayer[static_cast<std::size_t>(player)];
        if (first >= 0) {
            findings.add(Severity::Warning, FlightGroupPlace(document, slot),
                         "Player " + std::to_string(player) + " already flies " +
                             FlightGroupPlace(document, first) + ".",
                         FlightGroupSpot(slot));
        } else {
            first = slot;
        }
    }
    if (!anyPlayer) {
        findings.add(Severity::Warning, "mission", "No flight group is flown by a player.");
    }
}

void CheckFlightGroups(const MissionDocument& document, Findings& findings) {
    int craftAtStart = 0;
    for (int slot = 0; slot < document.flightGroupCount; ++slot) {
        const FlightGroup& group = Group(document, slot);
        // Named only for a finding, as most flight groups have none.
        const auto place = [&document, slot] { return FlightGroupPlace(document, slot); };
        if (ArrivesAtOnce(group)) {
            craftAtStart += group.shipCount;
        }
        if (group.shipCount > MOST_CRAFT_PER_GROUP) {
            findings.add(Severity::Warning, place(),
                         "It has " + std::to_string(group.shipCount) +
                             " craft; the game's formations misbehave past 6.",
                         FlightGroupSpot(slot));
        }
        for (const PairFinding& pair : FlightGroupPairFindings(group)) {
            findings.add(Severity::Warning, place() + ", " + pair.where, pair.text,
                         FlightGroupSpot(slot, FlightGroupPart::Conditions, pair.slot));
        }
        const struct {
            std::uint8_t method;
            std::uint8_t mothership;
            const char* name;
        } arrivals[] = {
            {group.arrivalMethod, group.arrivalMothership, "arrival mothership"},
            {group.altArrivalMethod, group.altArrivalMothership, "alternative arrival mothership"}};
        for (const auto& arrival : arrivals) {
            if (arrival.method != 0 && arrival.mothership == slot) {
                findings.add(Severity::Warning, place() + ", " + arrival.name,
                             "The group is to arrive from itself.",
                             FlightGroupSpot(slot, FlightGroupPart::ArrivalDeparture));
            }
        }
        for (int index = 0; index < FLIGHT_GOAL_COUNT; ++index) {
            const FlightGoal& goal = group.goals[index];
            const bool isGoal = goal.goal != 0 && goal.goal != GOAL_NONE;
            if (isGoal && std::all_of(std::begin(goal.teams), std::end(goal.teams),
                                      [](std::uint8_t team) { return team == 0; })) {
                findings.add(Severity::Warning, place() + ", goal " + std::to_string(index + 1),
                             "The goal applies to no team.",
                             FlightGroupSpot(slot, FlightGroupPart::Goals, index));
            }
        }
        if (std::all_of(
                std::begin(group.orders), std::end(group.orders),
                [](const FlightOrder& order) { return order.order == ORDER_HOLD_STEADY; })) {
            findings.add(Severity::Note, place(), "It has no orders: all four are \"Hold Steady\".",
                         FlightGroupSpot(slot, FlightGroupPart::Orders));
        }
    }
    if (craftAtStart > MOST_CRAFT_IN_FLIGHT) {
        findings.add(Severity::Warning, "mission",
                     std::to_string(craftAtStart) +
                         " craft are in flight at the start; the game keeps at most 32.");
    }
}

void CheckMessages(const MissionDocument& document, Findings& findings) {
    for (int slot = 0; slot < document.radioMessageCount; ++slot) {
        const RadioMessage& message = document.radioMessages[static_cast<std::size_t>(slot)];
        const auto place = [&document, slot] { return RadioMessagePlace(document, slot); };
        const bool heard = std::any_of(std::begin(message.teams), std::end(message.teams),
                                       [](std::uint8_t team) { return team != 0; });
        if (!heard) {
            findings.add(Severity::Warning, place(), "No team hears it, so it never plays.",
                         MessageSpot(slot));
        } else if (!MessageCanPlay(message)) {
            findings.add(Severity::Warning, place(),
                         "Its conditions can never be true, so it never plays.", MessageSpot(slot));
        }
    }
    if (document.radioMessageCount == 0) {
        findings.add(Severity::Note, "mission", "It has no in-flight messages.");
    }
}

} // namespace

std::vector<Finding> CheckMission(const MissionDocument& document) {
    Findings findings;
    CheckMissionSize(document, findings);
    CheckReferences(document, findings);
    CheckBriefingTags(document, findings);
    CheckPlayers(document, findings);
    CheckFlightGroups(document, findings);
    CheckMessages(document, findings);
    if (DescriptionText(document).empty()) {
        findings.add(Severity::Note, "mission", "It has no description.");
    }
    return std::move(findings).sorted();
}

std::string FindingLine(const Finding& finding) {
    std::string line = SeverityName(finding.severity);
    line += ": ";
    line += finding.where;
    line += ": ";
    line += finding.text;
    return line;
}

const char* SeverityName(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return "error";
    case Severity::Warning:
        return "warning";
    case Severity::Note:
        return "note";
    }
    return "note";
}

} // namespace sortiecraft
