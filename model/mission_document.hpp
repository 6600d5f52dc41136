#pragma once

#include "common/outcome.hpp"
#include "model/flight_group.hpp"
#include "model/mission_sections.hpp"
#include "model/radio_message.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft {

inline constexpr int MAX_FLIGHT_GROUPS = 128;
inline constexpr int MAX_RADIO_MESSAGES = 64;
inline constexpr std::size_t DESCRIPTION_SIZE = 1024;

// The one mission an editor session works on. Records are kept without gaps from slot 0; a slot
// number is a record's identity, and other records refer to flight groups by it. Slots at and
// beyond a count keep whatever they last held until an add or a load gives them a record.
struct MissionDocument {
    int flightGroupCount = 0;
    std::array<FlightGroup, MAX_FLIGHT_GROUPS> flightGroups{};
    // Each flight group's goal strings belong to it and move with it.
    std::array<FlightGroupGoalStrings, MAX_FLIGHT_GROUPS> flightGroupGoalStrings{};
    int radioMessageCount = 0;
    std::array<RadioMessage, MAX_RADIO_MESSAGES> radioMessages{};
    // The description field, as wide as the mission's game has it: DESCRIPTION_SIZE, or
    // EXPANSION_TEXT_SIZE in an expansion mission.
    std::vector<char> description = std::vector<char>(DESCRIPTION_SIZE);
    std::string currentPath;
    int editedFlightGroupIndex = 0;
    int editedMessageIndex = 0;
    MissionSections sections = NewMissionSections();
};

inline constexpr const char* FLIGHT_GROUPS_FULL_MESSAGE =
    "This mission already has 128 flight groups, the most a mission can hold.";
inline constexpr const char* RADIO_MESSAGES_FULL_MESSAGE =
    "This mission already has 64 radio messages, the most a mission can hold.";

// Which game a mission is for: the tag at the start of its file says it, and a new mission is
// for XvT.
enum class MissionGame { XvT, BalanceOfPower };
MissionGame GameOf(const MissionDocument& document);
std::string_view GameName(MissionGame game);

// Empties the mission for New and Open. The sections the editor does not show go back to a new
// mission's content, so nothing of the previous file reaches the next save.
void ResetMission(MissionDocument& document);

// Appends a new flight group named "New Flightgroup n". A full mission refuses.
Outcome AddFlightGroup(MissionDocument& document);

// Removes a flight group; the later ones move down one slot, taking their goal strings with
// them, and every reference in the mission follows its flight group. References to the removed
// flight group name none afterwards. An index outside the mission's flight groups changes
// nothing.
void DeleteFlightGroup(MissionDocument& document, int index);

// Where a record in slot goes when the record in deleted is removed: one slot down when it was
// later, -1 when it is the one removed.
int SlotAfterDelete(int slot, int deleted);
// Where a record in slot goes when the record in from moves to to.
int SlotAfterMove(int slot, int from, int to);

// Moves the record at from to the slot to, the records between moving one slot towards from;
// references follow their flight group, goal strings their record, and messages are numbered by
// their new positions. A slot outside the records, or from equal to to, changes nothing and
// gives false.
bool MoveFlightGroup(MissionDocument& document, int from, int to);
bool MoveRadioMessage(MissionDocument& document, int from, int to);

// The game files each message in the slot its messageIndex names, so a message whose index is
// not its position is lost in the game. Adding and deleting renumber every message.
void NumberMessagesByPosition(MissionDocument& document);

// Appends a new radio message named "New Radio n". A full mission refuses.
Outcome AddRadioMessage(MissionDocument& document);

void DeleteRadioMessage(MissionDocument& document, int index);

std::string DescriptionText(const MissionDocument& document);

// Stores text as the description, cut so that it and its terminator fit the field. The rest of
// the field is cleared, so no part of an earlier text reaches the file.
void SetDescriptionText(MissionDocument& document, std::string_view text);

} // namespace sortiecraft
