#include "support/flight_group_page_edits.hpp"

#include "model/mission_file.hpp"
#include "resources/ids.hpp"
#include "support/game_values.hpp"
#include "support/realistic_mission.hpp"

#include <cstring>
#include <stdexcept>
#include <string>

namespace sortiecraft::fixture {
namespace {

using namespace resources;
using Act = PageStep::Act;

const std::vector<PageEdit>& Edits() {
    static const std::vector<PageEdit> edits = {
        {"type a designation",
         0,
         GENERAL_PAGE,
         {{Act::TypeOver, IDC_DESIGNATION, "Rogue"}},
         [](FlightGroup& record) { SetText(record.designation, "Rogue"); }},
        // The countermeasure is byte 1315; the departure clock before it stays as it was.
        {"pick Chaff",
         0,
         GENERAL_PAGE,
         {{Act::PickRow, IDC_GENERAL_COUNTERMEASURE, "Chaff", 1}},
         [](FlightGroup& record) { record.countermeasure = 1; }},
        {"pick a condition trigger",
         1,
         ARRIVAL_CONDITIONS_PAGE,
         {{Act::PickRow, IDC_FIRST_CONDITION_TRIGGER, "Destroyed", TRIGGER_DESTROYED}},
         [](FlightGroup& record) { record.start1A.trigger = TRIGGER_DESTROYED; }},
        // "Start 2" is its own four bytes from 121, and its pair joins with AND as 0.
        {"on Start 2, pick a trigger and click AND",
         1,
         ARRIVAL_CONDITIONS_PAGE,
         {{Act::PickRow, IDC_CONDITION_SLOT, "Start 2", 1},
          {Act::PickRow, IDC_FIRST_CONDITION_TRIGGER, "Attacked", TRIGGER_ATTACKED},
          {Act::Click, IDC_CONDITIONS_AND}},
         [](FlightGroup& record) {
             record.start2A.trigger = TRIGGER_ATTACKED;
             record.start2AndOr = 0;
         }},
        {"click Mothership",
         2,
         ARRIVAL_DEPARTURE_PAGE,
         {{Act::Click, IDC_ARRIVAL_BY_MOTHERSHIP}},
         [](FlightGroup& record) { record.arrivalMethod = 1; }},
        // 2.5 map units of 160 each.
        {"type a waypoint coordinate",
         3,
         WAYPOINTS_PAGE,
         {{Act::TypeOver, WAYPOINT_ROWS[WAYPOINT_FIRST].x, "2.5"}},
         [](FlightGroup& record) { record.waypointX[WAYPOINT_FIRST].set(400); }},
        {"pick a goal",
         4,
         GOALS_PAGE,
         {{Act::PickRow, IDC_GOAL_TYPE, "Attack", 3}},
         [](FlightGroup& record) { record.goals[0].goal = 3; }},
        // The amount at goal +2 in the game's numbers; the bonus in units of 250 points at +3.
        {"pick an amount and type a bonus",
         4,
         GOALS_PAGE,
         {{Act::PickRow, IDC_GOAL_AMOUNT, "33%", 12},
          {Act::TypeOver, IDC_GOAL_BONUS_POINTS, "500"},
          {Act::SeesDisabled, IDC_GOAL_BONUS_IFF}},
         [](FlightGroup& record) {
             record.goals[0].amount = 17;
             record.goals[0].bonusPoints = 2;
         }},
        // A goal that counted for no team counts for player 1's (Red's team 1) once it has a
        // condition; a click adds team 3.
        {"give goal 2 a condition and a team",
         4,
         GOALS_PAGE,
         {{Act::PickRow, IDC_GOAL_SLOT, "Goal 2", 1},
          {Act::PickRow, IDC_GOAL_TYPE, "Destory", 2},
          {Act::Click, IDC_GOAL_TEAMS[2]}},
         [](FlightGroup& record) {
             record.goals[1].goal = 2;
             record.goals[1].teams[0] = 1;
             record.goals[1].teams[2] = 1;
         }},
        // The kind at goal +0; the limit at +14 in units of 5 seconds.
        {"on goal 2, pick a kind and type a time limit",
         4,
         GOALS_PAGE,
         {{Act::PickRow, IDC_GOAL_KIND, "Bonus", 2}, {Act::TypeOver, IDC_GOAL_TIME_LIMIT, "90"}},
         [](FlightGroup& record) {
             record.goals[1].kind = 2;
             record.goals[1].timeLimit = 18;
         }},
        {"type a throttle",
         5,
         ORDERS_PAGE,
         {{Act::TypeOver, IDC_ORDER_THROTTLE, "75"}},
         [](FlightGroup& record) { record.orders[0].throttle = 75; }},
        // The speed at +18 in units of 5. The text writes itself and its terminator over the
        // start of "Guard the cargo" and leaves the rest of its 16 bytes.
        {"type a speed and a text",
         5,
         ORDERS_PAGE,
         {{Act::TypeOver, IDC_ORDER_SPEED, "50"}, {Act::TypeOver, IDC_ORDER_TEXT, "Escort"}},
         [](FlightGroup& record) {
             record.orders[0].speed = 10;
             std::memcpy(record.orders[0].text, "Escort", sizeof "Escort");
         }},
        {"pick a missile type",
         6,
         SELECTIONS_PAGE,
         {{Act::PickRow, IDC_SELECTIONS_MISSILE, "Adv. Torpedo", 6}},
         [](FlightGroup& record) { record.selectionMissiles[0] = 6; }},
        {"on beam 6, pick a beam type",
         6,
         SELECTIONS_PAGE,
         {{Act::PickRow, IDC_BEAM_SLOT, "Beam 6", 5},
          {Act::PickRow, IDC_SELECTIONS_BEAM, "Jammer Beam", 2}},
         [](FlightGroup& record) { record.selectionBeams[5] = 2; }},
        // A role is a team's character and a three-letter code at bytes 20 to 23; the teams are
        // listed by the mission's names.
        {"give role 1 a team and a code",
         7,
         CRAFT_PAGE,
         {{Act::PickRow, IDC_ROLE_TEAMS[0], "Imperial Navy", 2},
          {Act::PickRow, IDC_ROLE_CODES[0], "PRI Primary Target", 7}},
         [](FlightGroup& record) { std::memcpy(record.roles[0], "2PRI", ROLE_SIZE); }},
        {"type a departure clock",
         8,
         OPTIONS_PAGE,
         {{Act::TypeOver, IDC_DEPARTURE_CLOCK_MINUTES, "12"}},
         [](FlightGroup& record) { record.departureClockMinutes = 12; }},
    };
    return edits;
}

} // namespace

std::span<const PageEdit> FlightGroupPageEdits() {
    return Edits();
}

MissionContent AfterPageEdits(const MissionContent& original) {
    MissionContent edited = original;
    FlightGroup& record = edited.flightGroups[EDITED_FLIGHT_GROUP];
    for (const PageEdit& edit : Edits()) {
        const FlightGroup before = record;
        edit.expect(record);
        if (std::memcmp(&before, &record, sizeof record) == 0) {
            throw std::logic_error(std::string("The page edit \"") + edit.what +
                                   "\" leaves the record as it was");
        }
    }
    edited.description = DescriptionField(std::string(REALISTIC_DESCRIPTION) + SAVE_SIGNATURE);
    return edited;
}

} // namespace sortiecraft::fixture
