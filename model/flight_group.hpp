#pragma once

#include "common/little_endian.hpp"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace sortiecraft {

inline constexpr std::size_t FLIGHT_GROUP_SIZE = 1378;
inline constexpr int FLIGHT_ORDER_COUNT = 4;
inline constexpr int FLIGHT_GOAL_COUNT = 8;
inline constexpr int WAYPOINT_COUNT = 22;
// An order's text: the game reads at most 15 characters and a terminator.
inline constexpr std::size_t ORDER_TEXT_SIZE = 16;
inline constexpr std::size_t FLIGHT_GROUP_TEXT_SIZE = 20;
inline constexpr std::uint8_t TRIGGER_NONE = 10;
inline constexpr std::uint8_t GOAL_NONE = 10;
// An AND/OR byte of 1 joins its pair with OR; "Use Both Start Conditions?" of 1 lets either
// start pair start the group.
inline constexpr std::uint8_t CONDITIONS_OR = 1;
inline constexpr int SELECTION_SLOT_COUNT = 10;
inline constexpr int ROLE_COUNT = 4;
inline constexpr std::size_t ROLE_SIZE = 4; // a team selector and a three-letter code
inline constexpr int SELECTION_MISSILE_COUNT = 8;
inline constexpr int SELECTION_BEAM_COUNT = 6;
inline constexpr int SELECTION_COUNTER_COUNT = 4;

// "amount of target is trigger", with target read through dependType.
struct TriggerCondition {
    std::uint8_t trigger;
    std::uint8_t dependType;
    std::uint8_t target;
    std::uint8_t amount;
};
static_assert(sizeof(TriggerCondition) == 4);

// Targets 3 and 4 are interleaved while 1 and 2 are stored pair by pair; the game's layout.
struct FlightOrder {
    std::uint8_t order;
    std::uint8_t throttle;
    std::uint8_t delay;
    std::uint8_t attempts;
    std::uint8_t reserved4[2];
    std::uint8_t target3DependType;
    std::uint8_t target4DependType;
    std::uint8_t target3;
    std::uint8_t target4;
    std::uint8_t ignore34;
    std::uint8_t reserved11;
    std::uint8_t target1DependType;
    std::uint8_t target1;
    std::uint8_t target2DependType;
    std::uint8_t target2;
    std::uint8_t ignore12;
    std::uint8_t reserved17;
    // The commanded speed in units of ORDER_SPEED_UNIT; 0 keeps the throttle's speed.
    std::uint8_t speed;
    // The first order's text names the group's assignment before the mission starts.
    char text[ORDER_TEXT_SIZE];
    // Nothing the game reads; a file written with a 40-byte order tag keeps its tail here.
    std::uint8_t reserved35[47];
};
static_assert(sizeof(FlightOrder) == 82);

inline constexpr int GOAL_TEAM_COUNT = 10;
inline constexpr int BONUS_POINTS_UNIT = 250;
inline constexpr int ORDER_SPEED_UNIT = 5;
// A goal's time limit counts units of this many seconds.
inline constexpr int GOAL_TIME_UNIT = 5;

struct FlightGoal {
    // 0 primary ("must"), 1 prevent ("must NOT"), 2 bonus; the game counts no other kind.
    std::uint8_t kind;
    std::uint8_t goal;
    std::uint8_t amount;
    // Signed, in units of BONUS_POINTS_UNIT points.
    std::uint8_t bonusPoints;
    // Non-zero where the goal applies to that team; a goal with none set applies to nobody.
    std::uint8_t teams[GOAL_TEAM_COUNT];
    // Met only within this many GOAL_TIME_UNIT; 0 = no limit.
    std::uint8_t timeLimit;
    std::uint8_t reserved15[63];
};
static_assert(sizeof(FlightGoal) == 78);

// One flight group exactly as the mission file holds it, except that waves is one higher here.
struct FlightGroup {
    char designation[20];
    // Up to four roles, each a team selector character and a three-letter code, then four bytes
    // the game does not read.
    char roles[ROLE_COUNT][ROLE_SIZE];
    std::uint8_t reserved36[4];
    char primaryCargo[20];
    char hiddenCargo[20];
    // The craft of each wave that carries the hidden cargo, from 0; one the wave does not have
    // means none. The random flag draws it at mission start instead.
    std::uint8_t specialCraft;
    std::uint8_t randomSpecialCraft;
    std::uint8_t shipType;
    std::uint8_t shipCount;
    std::uint8_t status;
    std::uint8_t missile;
    std::uint8_t beam;
    std::uint8_t iff;
    std::uint8_t team;
    std::uint8_t aiRank;
    std::uint8_t colour;
    std::uint8_t radio;
    std::uint8_t reserved92;
    std::uint8_t formation;
    std::uint8_t formationSpacing;
    std::uint8_t globalGroup;
    std::uint8_t reserved96;
    std::uint8_t waves;
    std::uint8_t reserved98;
    std::uint8_t stopArrivingWhen;
    // 0: the computer flies it; 1 to 8: that player may.
    std::uint8_t playerFlyable;
    std::uint8_t arriveOnlyIfHuman;
    std::uint8_t playerCraft;
    // Static objects only; 256 is a full turn.
    std::uint8_t yaw;
    std::uint8_t pitch;
    std::uint8_t roll;
    std::uint8_t reserved106[3];
    std::uint8_t arrivalDifficulty;
    TriggerCondition start1A;
    TriggerCondition start1B;
    std::uint8_t reserved118[2];
    // The AND/OR bytes: 1 combines the pair's two conditions with OR, any other value with AND.
    std::uint8_t start1AndOr;
    TriggerCondition start2A;
    TriggerCondition start2B;
    std::uint8_t reserved129[2];
    std::uint8_t start2AndOr;
    // 0: both start pairs must hold; 1: either pair starts the group.
    std::uint8_t useBothStarts;
    // At most this much is added at random to the start delay; its seconds lie at 150.
    std::uint8_t randomDelayMinutes;
    std::uint8_t startDelayMinutes;
    std::uint8_t startDelaySeconds;
    TriggerCondition departA;
    TriggerCondition departB;
    std::uint8_t reserved144[2];
    std::uint8_t departAndOr;
    std::uint8_t departureDelayMinutes;
    std::uint8_t departureDelaySeconds;
    std::uint8_t abortTrigger;
    std::uint8_t randomDelaySeconds;
    std::uint8_t reserved151[3];
    std::uint8_t arrivalMothership;
    std::uint8_t arrivalMethod;
    std::uint8_t departureMothership;
    std::uint8_t departureMethod;
    std::uint8_t altArrivalMothership;
    std::uint8_t altArrivalMethod;
    std::uint8_t altDepartureMothership;
    std::uint8_t altDepartureMethod;
    FlightOrder orders[FLIGHT_ORDER_COUNT];
    // When this pair holds, the group goes on with its fourth order.
    TriggerCondition skipA;
    TriggerCondition skipB;
    std::uint8_t reserved498[2];
    std::uint8_t skipAndOr;
    FlightGoal goals[FLIGHT_GOAL_COUNT];
    std::uint8_t reserved1125;
    LeInt16 waypointX[WAYPOINT_COUNT];
    LeInt16 waypointY[WAYPOINT_COUNT];
    LeInt16 waypointZ[WAYPOINT_COUNT];
    LeInt16 waypointEnabled[WAYPOINT_COUNT];
    std::uint8_t reserved1302[10];
    std::uint8_t noWaveNumbers;
    // The mission time at which the group departs; 0:00 is none.
    std::uint8_t departureClockMinutes;
    std::uint8_t departureClockSeconds;
    std::uint8_t countermeasure;
    // A destroyed craft breaks up for about five seconds a unit; 0 is a random time.
    std::uint8_t explosionTime;
    std::uint8_t status2;
    std::uint8_t globalUnit;
    std::uint8_t reserved1319[9];
    std::uint8_t selectionMissiles[SELECTION_MISSILE_COUNT];
    std::uint8_t selectionBeams[SELECTION_BEAM_COUNT];
    std::uint8_t selectionCounters[SELECTION_COUNTER_COUNT];
    std::uint8_t shipSet;
    std::uint8_t selectionShipTypes[SELECTION_SLOT_COUNT];
    std::uint8_t selectionShipCounts[SELECTION_SLOT_COUNT];
    std::uint8_t selectionWaves[SELECTION_SLOT_COUNT];
    std::uint8_t reserved1377;
};

static_assert(std::is_standard_layout_v<FlightGroup> && std::is_trivially_copyable_v<FlightGroup>);
static_assert(sizeof(FlightGroup) == FLIGHT_GROUP_SIZE && alignof(FlightGroup) == 1);
static_assert(offsetof(FlightGroup, shipType) == 82);
static_assert(offsetof(FlightGroup, waves) == 97);
static_assert(offsetof(FlightGroup, playerFlyable) == 100);
static_assert(offsetof(FlightGroup, start1A) == 110);
static_assert(offsetof(FlightGroup, start1AndOr) == 120);
static_assert(offsetof(FlightGroup, start2A) == 121);
static_assert(offsetof(FlightGroup, start2B) == 125);
static_assert(offsetof(FlightGroup, start2AndOr) == 131);
static_assert(offsetof(FlightGroup, startDelayMinutes) == 134);
static_assert(offsetof(FlightGroup, departA) == 136);
static_assert(offsetof(FlightGroup, departAndOr) == 146);
static_assert(offsetof(FlightGroup, arrivalMothership) == 154);
static_assert(offsetof(FlightGroup, orders) == 162);
static_assert(offsetof(FlightGroup, goals) == 501);
static_assert(offsetof(FlightGroup, waypointX) == 1126);
static_assert(offsetof(FlightGroup, waypointY) == 1170);
static_assert(offsetof(FlightGroup, waypointZ) == 1214);
static_assert(offsetof(FlightGroup, waypointEnabled) == 1258);
static_assert(offsetof(FlightGroup, countermeasure) == 1315);
static_assert(offsetof(FlightGroup, arrivalDifficulty) == 109);
static_assert(offsetof(FlightGroup, departureDelayMinutes) == 147);
static_assert(offsetof(FlightGroup, skipA) == 490 && offsetof(FlightGroup, skipAndOr) == 500);
static_assert(offsetof(FlightGroup, noWaveNumbers) == 1312);
static_assert(offsetof(FlightGroup, globalUnit) == 1318);
static_assert(offsetof(FlightGroup, selectionMissiles) == 1328);
static_assert(offsetof(FlightGroup, selectionBeams) == 1336);
static_assert(offsetof(FlightGroup, selectionCounters) == 1342);
static_assert(offsetof(FlightGroup, shipSet) == 1346);
static_assert(offsetof(FlightGroup, selectionShipTypes) == 1347);
static_assert(offsetof(FlightGroup, selectionShipCounts) == 1357);
static_assert(offsetof(FlightGroup, selectionWaves) == 1367);
static_assert(offsetof(FlightOrder, target1DependType) == 12);
static_assert(offsetof(FlightOrder, speed) == 18 && offsetof(FlightOrder, text) == 19);
static_assert(offsetof(FlightGoal, amount) == 2 && offsetof(FlightGoal, bonusPoints) == 3);
static_assert(offsetof(FlightGoal, teams) == 4 && offsetof(FlightGoal, timeLimit) == 14);

// Gives a record the values of a new flight group. The whole record is cleared first, so no byte
// of a record that used the slot before reaches the new one or the file.
void InitFlightGroup(FlightGroup& record);

} // namespace sortiecraft
