/*
 * Builds the table that describes a FlightGroup record field by field, tying names to offsets,
 * kinds of value and, for values picked from a list, that list. BuildFlightGroupFields goes
 * through the record from its first byte to its last and leaves the repeated parts (roles, orders,
 * goals) to helpers that turn an index into a name prefix and a base offset. The offsets are taken
 * from the struct's members, so the table rests on the layout asserted in the header.
 * FlightGroupFields builds the table at its first call and hands every caller the same one.
 */
#include "model/field_table.hpp"
#include "model/field_table_builder.hpp"
#include "model/flight_group.hpp"

#include <cstdint>

namespace sortiecraft {

namespace {

using field_tables::OffsetOf;
using field_tables::TableBuilder;

// "Use Both Start Conditions?": "No" lets either start pair start the group, "Yes" needs both.
constexpr std::uint8_t USE_BOTH_STARTS_VALUES[] = {CONDITIONS_OR, 0};

// Describes one order, under names such as "orders[1].speed". The index runs from 0 to
// FLIGHT_ORDER_COUNT - 1; index 4 would give a base of 490, which is where the skip conditions
// lie.
void AddOrder(TableBuilder& table, int index) {
    using Order = FlightOrder;
    const std::string prefix = ElementName("orders", index) + ".";
    // The base places the order in the group, and the member pointers below place a field in the
    // order. Order 2 starts at 162 + 82 * 2 = 326, so its speed, 18 bytes in, lies at 344.
    const std::size_t base =
        OffsetOf(&FlightGroup::orders) + sizeof(Order) * static_cast<std::size_t>(index);
    table.choice(prefix + "order", base, &Order::order, ValueList::Order);
    table.number(prefix + "throttle", base, &Order::throttle);
    table.number(prefix + "delay", base, &Order::delay);
    table.number(prefix + "attempts", base, &Order::attempts);
    table.reserved(base, &Order::reserved4);
    // The calls follow the stored order, so the types of targets 3 and 4 both come before the two
    // targets.
    table.choice(prefix + "target3DependType", base, &Order::target3DependType,
                 ValueList::DependType);
    table.choice(prefix + "target4DependType", base, &Order::target4DependType,
                 ValueList::DependType);
    // A target byte has no meaning of its own: its type byte says what it counts, so the entry is
    // given both members.
    table.target(prefix + "target3", base, &Order::target3, &Order::target3DependType,
                 ValueList::PlainTarget);
    table.target(prefix + "target4", base, &Order::target4, &Order::target4DependType,
                 ValueList::PlainTarget);
    table.number(prefix + "ignore34", base, &Order::ignore34);
    table.reserved(base, &Order::reserved11);
    table.choice(prefix + "target1DependType", base, &Order::target1DependType,
                 ValueList::DependType);
    table.target(prefix + "target1", base, &Order::target1, &Order::target1DependType,
                 ValueList::PlainTarget);
    table.choice(prefix + "target2DependType", base, &Order::target2DependType,
                 ValueList::DependType);
    table.target(prefix + "target2", base, &Order::target2, &Order::target2DependType,
                 ValueList::PlainTarget);
    table.number(prefix + "ignore12", base, &Order::ignore12);
    table.reserved(base, &Order::reserved17);
    // The scale is set on the entry the call returns. A stored 20 stands for a speed of 100.
    table.unsignedNumber(prefix + "speed", base, &Order::speed).scale = ORDER_SPEED_UNIT;
    table.text(prefix + "text", base, &Order::text);
    // These 47 bytes start at 35 and so complete the order's 82; the next order begins right after
    // them.
    table.reserved(base, &Order::reserved35);
}

// Describes one goal, under names such as "goals[1].amount", for an index from 0 to
// FLIGHT_GOAL_COUNT - 1.
void AddGoal(TableBuilder& table, int index) {
    using Goal = FlightGoal;
    const std::string prefix = ElementName("goals", index) + ".";
    // Goal 1 starts at 501 + 78 = 579, so its teams[3] lies at 579 + 4 + 3 = 586.
    const std::size_t base =
        OffsetOf(&FlightGroup::goals) + sizeof(Goal) * static_cast<std::size_t>(index);
    table.choice(prefix + "kind", base, &Goal::kind, ValueList::GoalKind);
    table.choice(prefix + "goal", base, &Goal::goal, ValueList::Goal);
    table.choice(prefix + "amount", base, &Goal::amount, ValueList::Amount);
    // The byte is signed: 0xFE is -2 and stands for -500 points, where an unsigned reading would
    // give 63500.
    table.number(prefix + "bonusPoints", base, &Goal::bonusPoints).scale = BONUS_POINTS_UNIT;
    // Each team's flag gets its own entry, so the offset is worked out by hand from the array's
    // start and the team's index.
    for (int team = 0; team < GOAL_TEAM_COUNT; ++team) {
        const std::size_t offset = base + OffsetOf(&Goal::teams) + static_cast<std::size_t>(team);
        table.add(prefix + ElementName("teams", team), offset, 1, FieldKind::Number8);
    }
    // A stored 12 is a limit of 60 seconds.
    table.unsignedNumber(prefix + "timeLimit", base, &Goal::timeLimit).scale = GOAL_TIME_UNIT;
    table.reserved(base, &Goal::reserved15);
}

// Each role is its team selector character and its three-letter code, named "roles[1].team" and
// "roles[1].code"; the code is a text that fills its field.
void AddRoles(TableBuilder& table) {
    using Group = FlightGroup;
    for (int role = 0; role < ROLE_COUNT; ++role) {
        const std::string prefix = ElementName("roles", role) + ".";
        // The roles follow the 20 bytes of the designation. Role 2 starts at 20 + 4 * 2 = 28, with
        // its selector at 28 and its code at 29 to 31.
        const std::size_t base =
            OffsetOf(&Group::roles) + ROLE_SIZE * static_cast<std::size_t>(role);
        table.add(prefix + "team", base, 1, FieldKind::Choice, ValueList::RoleTeam);
        table.add(prefix + "code", base + 1, ROLE_SIZE - 1, FieldKind::Text, ValueList::RoleCode);
    }
    table.reserved(0, &Group::reserved36);
}

// Every member of the record has a call here, the reserved ones included, so a member added to
// FlightGroup or split off a reserved one needs its call too. Fields outside the repeated parts
// pass a base of 0, because their member pointers already count from the start of the group.
std::vector<FieldInfo> BuildFlightGroupFields() {
    using Group = FlightGroup;
    TableBuilder table(sizeof(Group));
    table.text("designation", 0, &Group::designation);
    AddRoles(table);
    table.text("primaryCargo", 0, &Group::primaryCargo);
    table.text("hiddenCargo", 0, &Group::hiddenCargo);
    table.unsignedNumber("specialCraft", 0, &Group::specialCraft);
    table.number("randomSpecialCraft", 0, &Group::randomSpecialCraft);
    table.choice("shipType", 0, &Group::shipType, ValueList::ShipType);
    table.number("shipCount", 0, &Group::shipCount);
    table.choice("status", 0, &Group::status, ValueList::Status);
    table.choice("missile", 0, &Group::missile, ValueList::Missile);
    table.choice("beam", 0, &Group::beam, ValueList::Beam);
    table.choice("iff", 0, &Group::iff, ValueList::Iff);
    table.choice("team", 0, &Group::team, ValueList::Team);
    table.choice("aiRank", 0, &Group::aiRank, ValueList::AiRank);
    table.choice("colour", 0, &Group::colour, ValueList::Colour);
    table.choice("radio", 0, &Group::radio, ValueList::Radio);
    table.reserved(0, &Group::reserved92);
    table.choice("formation", 0, &Group::formation, ValueList::Formation);
    table.unsignedNumber("formationSpacing", 0, &Group::formationSpacing);
    table.unsignedNumber("globalGroup", 0, &Group::globalGroup);
    table.reserved(0, &Group::reserved96);
    // The table describes the record in memory, where this count is one higher than the byte in
    // the mission file: a 0 in the file is 1 here.
    table.number("waves", 0, &Group::waves);
    table.reserved(0, &Group::reserved98);
    table.choice("stopArrivingWhen", 0, &Group::stopArrivingWhen, ValueList::StopArriving);
    table.choice("playerFlyable", 0, &Group::playerFlyable, ValueList::PlayerNumber);
    table.number("arriveOnlyIfHuman", 0, &Group::arriveOnlyIfHuman);
    table.unsignedNumber("playerCraft", 0, &Group::playerCraft);
    table.unsignedNumber("yaw", 0, &Group::yaw);
    table.unsignedNumber("pitch", 0, &Group::pitch);
    table.unsignedNumber("roll", 0, &Group::roll);
    table.reserved(0, &Group::reserved106);
    table.choice("arrivalDifficulty", 0, &Group::arrivalDifficulty, ValueList::Difficulty);
    // A condition is four bytes that belong together, so it is given by its offset alone: this one
    // covers 110 to 113 and the next 114 to 117.
    table.condition("start1A", OffsetOf(&Group::start1A));
    table.condition("start1B", OffsetOf(&Group::start1B));
    table.reserved(0, &Group::reserved118);
    table.number("start1AndOr", 0, &Group::start1AndOr);
    table.condition("start2A", OffsetOf(&Group::start2A));
    table.condition("start2B", OffsetOf(&Group::start2B));
    table.reserved(0, &Group::reserved129);
    table.number("start2AndOr", 0, &Group::start2AndOr);
    // The rows of this list are not the stored bytes: row 0, "No", stores 1 and row 1, "Yes",
    // stores 0. Without the row values the two answers would be swapped.
    table.choice("useBothStarts", 0, &Group::useBothStarts, ValueList::NoYes).rowValues =
        USE_BOTH_STARTS_VALUES;
    table.unsignedNumber("randomDelayMinutes", 0, &Group::randomDelayMinutes);
    table.number("startDelayMinutes", 0, &Group::startDelayMinutes);
    table.number("startDelaySeconds", 0, &Group::startDelaySeconds);
    table.condition("departA", OffsetOf(&Group::departA));
    table.condition("departB", OffsetOf(&Group::departB));
    table.reserved(0, &Group::reserved144);
    table.number("departAndOr", 0, &Group::departAndOr);
    table.unsignedNumber("departureDelayMinutes", 0, &Group::departureDelayMinutes);
    table.unsignedNumber("departureDelaySeconds", 0, &Group::departureDelaySeconds);
    table.choice("abortTrigger", 0, &Group::abortTrigger, ValueList::AbortTrigger);
    // The seconds belong to randomDelayMinutes, though they lie apart from it, at 150 instead of
    // next to 133.
    table.unsignedNumber("randomDelaySeconds", 0, &Group::randomDelaySeconds);
    table.reserved(0, &Group::reserved151);
    // The mothership is a flight group, so its choices come from the mission's groups; the method
    // byte that goes with it follows directly.
    table.choice("arrivalMothership", 0, &Group::arrivalMothership, ValueList::FlightGroup);
    table.number("arrivalMethod", 0, &Group::arrivalMethod);
    table.choice("departureMothership", 0, &Group::departureMothership, ValueList::FlightGroup);
    table.number("departureMethod", 0, &Group::departureMethod);
    table.choice("altArrivalMothership", 0, &Group::altArrivalMothership, ValueList::FlightGroup);
    table.number("altArrivalMethod", 0, &Group::altArrivalMethod);
    table.choice("altDepartureMothership", 0, &Group::altDepartureMothership,
                 ValueList::FlightGroup);
    table.number("altDepartureMethod", 0, &Group::altDepartureMethod);
    // The four orders fill 162 to 489, and skipA follows at 490.
    for (int order = 0; order < FLIGHT_ORDER_COUNT; ++order) {
        AddOrder(table, order);
    }
    table.condition("skipA", OffsetOf(&Group::skipA));
    table.condition("skipB", OffsetOf(&Group::skipB));
    table.reserved(0, &Group::reserved498);
    table.number("skipAndOr", 0, &Group::skipAndOr);
    for (int goal = 0; goal < FLIGHT_GOAL_COUNT; ++goal) {
        AddGoal(table, goal);
    }
    table.reserved(0, &Group::reserved1125);
    // The coordinates are four parallel arrays of two-byte values, but the entries are added point
    // by point: point 0 gives 1126, 1170, 1214 and 1258, then point 1 starts again at 1128. The
    // table's order is therefore not strictly by offset.
    for (int k = 0; k < WAYPOINT_COUNT; ++k) {
        table.numberAt("waypointX", 0, &Group::waypointX, k);
        table.numberAt("waypointY", 0, &Group::waypointY, k);
        table.numberAt("waypointZ", 0, &Group::waypointZ, k);
        table.numberAt("waypointEnabled", 0, &Group::waypointEnabled, k);
    }
    table.reserved(0, &Group::reserved1302);
    table.number("noWaveNumbers", 0, &Group::noWaveNumbers);
    table.unsignedNumber("departureClockMinutes", 0, &Group::departureClockMinutes);
    table.unsignedNumber("departureClockSeconds", 0, &Group::departureClockSeconds);
    table.choice("countermeasure", 0, &Group::countermeasure, ValueList::Countermeasure);
    table.unsignedNumber("explosionTime", 0, &Group::explosionTime);
    // The second status takes its values from the same list as the first.
    table.choice("status2", 0, &Group::status2, ValueList::Status);
    table.unsignedNumber("globalUnit", 0, &Group::globalUnit);
    table.reserved(0, &Group::reserved1319);
    // The three lists lie back to back with 8, 6 and 4 slots, from 1328 up to the ship set at
    // 1346.
    for (int slot = 0; slot < SELECTION_MISSILE_COUNT; ++slot) {
        table.choiceAt("selectionMissiles", 0, &Group::selectionMissiles, slot, ValueList::Missile);
    }
    for (int slot = 0; slot < SELECTION_BEAM_COUNT; ++slot) {
        table.choiceAt("selectionBeams", 0, &Group::selectionBeams, slot, ValueList::Beam);
    }
    for (int slot = 0; slot < SELECTION_COUNTER_COUNT; ++slot) {
        table.choiceAt("selectionCounters", 0, &Group::selectionCounters, slot,
                       ValueList::Countermeasure);
    }
    table.choice("shipSet", 0, &Group::shipSet, ValueList::ShipSet);
    // Like the waypoints, these are parallel arrays added slot by slot: slot 2 has its type at
    // 1349, its count at 1359 and its waves at 1369.
    for (int slot = 0; slot < SELECTION_SLOT_COUNT; ++slot) {
        table.choiceAt("selectionShipTypes", 0, &Group::selectionShipTypes, slot,
                       ValueList::ShipType);
        table.numberAt("selectionShipCounts", 0, &Group::selectionShipCounts, slot);
        table.numberAt("selectionWaves", 0, &Group::selectionWaves, slot);
    }
    table.reserved(0, &Group::reserved1377);
    return table.finish();
}

} // namespace

// The static local is built once, at the first call, even when several threads make it together.
// The reference stays good until the program ends, so callers may keep it.
const std::vector<FieldInfo>& FlightGroupFields() {
    static const std::vector<FieldInfo> fields = BuildFlightGroupFields();
    return fields;
}

} // namespace sortiecraft
