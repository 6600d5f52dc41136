/*
 * Builds one complete mission by hand, record by record, for tests that need believable content.
 * Each flight group has its own function, and RealisticMission() joins the groups with messages,
 * briefings and goal texts. Records refer to each other by position in the flight group list, so
 * the constants below, the list's order and the order of the goal texts must agree.
 * ExpansionMission() alters a copy of that mission, and RealisticMissionBytes() assembles the
 * mission into file bytes.
 */
#include "support/realistic_mission.hpp"

#include "support/game_values.hpp"

#include <string>

namespace sortiecraft::fixture {

namespace {

// Flight group positions, as the records refer to each other.
constexpr std::uint8_t RED = 0;
constexpr std::uint8_t GOLD = 1;
constexpr std::uint8_t BANTHA = 2;
constexpr std::uint8_t ALPHA = 3;
constexpr std::uint8_t TYRANT = 4;

FlightGroup RedGroup() {
    FlightGroup group = Craft("Red", SHIP_X_WING, 3, 0, IFF_REBEL);
    // The size given is that of the whole roles array, so the text is not held to the length of
    // roles[0].
    SetText(group.roles[0], sizeof group.roles, "1STR");
    SetText(group.primaryCargo, "Pilots");
    group.waves = 2;
    group.playerFlyable = 1;
    group.aiRank = 3;
    group.colour = 1;
    group.formation = 1;
    group.missile = 4;
    // A trigger holds its event, the kind of target, the target and the amount; TRIGGER_ALWAYS
    // waits for nothing, so the rest is 0.
    group.start1A = {TRIGGER_ALWAYS, 0, 0, 0};
    group.orders[0] = Order(ORDER_ESCORT, 100, BANTHA);
    SetText(group.orders[0].text, "Guard the cargo");
    group.orders[1] = Order(ORDER_ATTACK, 100, ALPHA);
    // target2 means what target2DependType says: here a ship type, in Alpha's first order a flight
    // group. Change the two together.
    group.orders[1].target2DependType = DEPEND_SHIP_TYPE;
    group.orders[1].target2 = SHIP_TIE_FIGHTER;
    group.orders[2] = Order(ORDER_FLY_HOME, 75, 0);
    group.goals[0] = Goal(AMOUNT_AT_LEAST_ONE, GOAL_ARRIVE, 0);
    Waypoint(group, WAYPOINT_START, 0, 800, -1600);
    Waypoint(group, WAYPOINT_FIRST, 1600, 800, 0);
    Waypoint(group, WAYPOINT_FIRST + 1, 3200, 0, 1600);
    Waypoint(group, WAYPOINT_HYPERSPACE, 8000, 0, 8000);
    Waypoint(group, WAYPOINT_TEAM_BRIEFING, 102, -51, 0);
    group.shipSet = 4;
    // The selection arrays run in parallel: entry 0 is three X-wings in 2 waves with missile 4,
    // entry 1 two A-wings in 1 wave with missile 3.
    group.selectionShipTypes[0] = SHIP_X_WING;
    group.selectionShipTypes[1] = SHIP_A_WING;
    group.selectionShipCounts[0] = 3;
    group.selectionShipCounts[1] = 2;
    group.selectionWaves[0] = 2;
    group.selectionWaves[1] = 1;
    group.selectionMissiles[0] = 4;
    group.selectionMissiles[1] = 3;
    group.selectionCounters[0] = 1;
    return group;
}

FlightGroup GoldGroup() {
    FlightGroup group = Craft("Gold", SHIP_Y_WING, 2, 0, IFF_REBEL);
    SetText(group.roles[0], sizeof group.roles, "1STR2PRI");
    group.colour = 2;
    group.missile = 4;
    group.beam = 0;
    // Gold comes once Alpha is gone, thirty seconds later.
    group.start1A = {TRIGGER_DESTROYED, DEPEND_FLIGHT_GROUP, ALPHA, AMOUNT_ALL};
    group.startDelaySeconds = 30;
    // Once the Tyrant is disabled, the same event triggers its departure and the last radio
    // message.
    group.orders[0] = Order(ORDER_DISABLE, 100, TYRANT);
    group.orders[1] = Order(ORDER_FLY_HOME, 100, 0);
    group.goals[0] = Goal(AMOUNT_ALL, GOAL_ARRIVE, 0);
    Waypoint(group, WAYPOINT_START, -4800, 0, 0);
    Waypoint(group, WAYPOINT_FIRST, 0, 320, 4800);
    Waypoint(group, WAYPOINT_HYPERSPACE, -8000, 0, 0);
    return group;
}

FlightGroup BanthaGroup() {
    FlightGroup group = Craft("Bantha", SHIP_CONTAINER_TRANSPORT, 4, 0, IFF_REBEL);
    SetText(group.roles[0], sizeof group.roles, "1CON");
    SetText(group.primaryCargo, "Medical Supplies");
    SetText(group.hiddenCargo, "Rebel Agents");
    group.formation = 2;
    group.start1A = {TRIGGER_ALWAYS, 0, 0, 0};
    group.orders[0] = Order(ORDER_FLY_HOME, 50, 0);
    group.orders[0].delay = 10;
    // Bantha has two goals, so its goal texts in RealisticMission() come in two sets of three, in
    // this order.
    group.goals[0] = Goal(AMOUNT_HALF, GOAL_ARRIVE, 2);
    group.goals[1] = Goal(AMOUNT_ALL, GOAL_ARRIVE, 6);
    group.goals[1].kind = 2; // a bonus goal
    Waypoint(group, WAYPOINT_START, 0, 0, -3200);
    Waypoint(group, WAYPOINT_FIRST, 0, 0, 0);
    Waypoint(group, WAYPOINT_FIRST + 1, 4800, -160, 3200);
    Waypoint(group, WAYPOINT_HYPERSPACE, 8000, 0, 8000);
    return group;
}

FlightGroup AlphaGroup() {
    FlightGroup group = Craft("Alpha", SHIP_TIE_FIGHTER, 3, 1, IFF_IMPERIAL);
    group.waves = 3;
    group.aiRank = 1;
    // Alpha launches from the Tyrant once the convoy is attacked, or at the latest after a minute.
    group.start1A = {TRIGGER_ATTACKED, DEPEND_FLIGHT_GROUP, BANTHA, AMOUNT_AT_LEAST_ONE};
    group.start2A = {TRIGGER_ALWAYS, 0, 0, 0};
    group.useBothStarts = 1;
    group.startDelayMinutes = 1;
    group.arrivalMothership = TYRANT;
    group.arrivalMethod = 1;
    group.departureMothership = TYRANT;
    group.departureMethod = 1;
    group.orders[0] = Order(ORDER_ATTACK, 100, BANTHA);
    // RED is 0, the same number as an empty field, so the depend type is needed to name Red as the
    // second target.
    group.orders[0].target2DependType = DEPEND_FLIGHT_GROUP;
    group.orders[0].target2 = RED;
    group.orders[0].attempts = 3;
    group.goals[0] = Goal(AMOUNT_ALL, GOAL_DESTROY, -1);
    // The same place as the Tyrant's start, as Alpha launches from it.
    Waypoint(group, WAYPOINT_START, 6400, 0, 6400);
    return group;
}

FlightGroup TyrantGroup() {
    FlightGroup group = Craft("Tyrant", SHIP_STAR_DESTROYER, 1, 1, IFF_IMPERIAL);
    SetText(group.primaryCargo, "TIE Fighters");
    group.status = 18; // shields at 200%
    group.start1A = {TRIGGER_ALWAYS, 0, 0, 0};
    // TYRANT is this group's own position: it leaves once it is itself disabled.
    group.departA = {TRIGGER_DISABLED, DEPEND_FLIGHT_GROUP, TYRANT, AMOUNT_ALL};
    group.orders[0] = Order(ORDER_HOLD_STATION, 0, 0);
    group.goals[0] = Goal(AMOUNT_ALL, GOAL_DISABLE, 4);
    group.goals[0].teams[1] = 1;
    Waypoint(group, WAYPOINT_START, 6400, 0, 6400);
    // The offset is the team's index: Red's briefing point is for team 0, this one for team 1.
    Waypoint(group, WAYPOINT_TEAM_BRIEFING + 1, 512, 0, 512);
    return group;
}

// Builds a message that waits on a flight group, so target must be one of the positions above.
// Fields not set here stay 0. index must be the message's place in the mission's list, 0 to 3.
RadioMessage Message(std::uint8_t index, std::string_view text, std::string_view name,
                     std::uint8_t trigger, std::uint8_t target, std::uint8_t delay) {
    RadioMessage message{};
    message.messageIndex.set(index);
    SetText(message.text, text);
    message.teams[0] = 1; // team 1 hears it
    message.trigger = trigger;
    message.dependType = DEPEND_FLIGHT_GROUP;
    message.target = target;
    SetText(message.shortDescription, name);
    message.delay = delay;
    return message;
}

std::vector<Briefing> Briefings() {
    Briefing rebels;
    rebels.runningTime = 200; // the game's default running time, kept by many missions
    rebels.startLength = 12;
    // The words run on as time, event and argument. A caption's argument is an index in strings,
    // so 180, EVENT_CAPTION, 3 shows the fourth text at time 180. EVENT_END_TIME and EVENT_END
    // close the list.
    rebels.events = {
        0, EVENT_TITLE,    0,        0, EVENT_CAPTION, 1, 90, EVENT_CAPTION, 2, 180, EVENT_CAPTION,
        3, EVENT_END_TIME, EVENT_END};
    rebels.teams[0] = 1;
    // The empty tag keeps its place, so Tyrant is tag 4 and not 3.
    rebels.tags = {"Red", "Gold", "Bantha convoy", "", "Tyrant", "Hyperspace point"};
    rebels.strings = {
        "Operation Kessel Run",
        "The convoy Bantha carries medical supplies to our base on Thyferra.",
        "Red group stays with the containers. Gold group follows as soon as the skies are clear.",
        // Longer than 255 characters, so its length takes both bytes, and shorter than the 320
        // the game holds.
        std::string("Intelligence reports that the Star Destroyer Tyrant patrols the route. Its "
                    "fighters will launch as soon as the convoy is attacked. Keep the TIEs "
                    "off the containers until Gold group has disabled the Tyrant, then escort "
                    "the convoy to its hyperspace point. Losing more than half of the convoy "
                    "ends the operation."),
    };

    Briefing imperials;
    imperials.runningTime = 450;
    imperials.events = {0, EVENT_TITLE, 0, 30, EVENT_CAPTION, 1, EVENT_END_TIME, EVENT_END};
    imperials.teams[1] = 1;
    imperials.tags = {"Alpha", "Tyrant"};
    imperials.strings = {"Intercept", "A Rebel convoy has been sighted. Alpha group will "
                                      "launch from the Tyrant and destroy it."};

    std::vector<Briefing> briefings{rebels, imperials};
    // The teams that take no part still have briefings; the game fills them with short notes.
    for (std::uint16_t team = 2; team < 8; ++team) {
        Briefing observers;
        observers.runningTime = static_cast<std::uint16_t>(100 + 25 * team);
        observers.events = {0, EVENT_CAPTION, 2, EVENT_END_TIME, EVENT_END};
        observers.teams[team] = 1;
        // Empty tags fill the places before the named one, so team index 2 has three tags and
        // index 7 has eight.
        observers.tags.assign(team, "");
        observers.tags.push_back("Nav buoy " + std::to_string(team));
        // The name counts teams from 1, so index 2 is Team 3. The last text grows with the index,
        // from 46 dots to 161, which gives these briefings different lengths.
        observers.strings = {"", "Team " + std::to_string(team + 1),
                             std::string(team * 23u, '.') + " stand by"};
        briefings.push_back(observers);
    }
    return briefings;
}

// Three texts per goal: while it is open, once it is met and once it has failed.
Bytes GoalTexts(const std::vector<std::string>& texts) {
    return GoalStringsBytes(texts, FLIGHT_GROUP_GOAL_STRINGS_BYTES);
}

// Lays the teams' fields end to end, each TEAM_GOAL_STRINGS_BYTES long: the first team's texts at
// the start, the second's right after. The rest stays 0.
Bytes GlobalGoalTexts() {
    Bytes strings(GLOBAL_GOAL_STRINGS_BYTES, 0);
    const Bytes rebels = GoalStringsBytes(
        {"Keep the convoy alive", "The convoy made the jump", "The convoy was lost"},
        TEAM_GOAL_STRINGS_BYTES);
    // The empty texts hold places 3 and 4, so the last one lands at place 5, the third of the
    // second set.
    const Bytes imperials = GoalStringsBytes({"Destroy the convoy", "The convoy is destroyed",
                                              "The convoy escaped", "", "", "Protect the Tyrant"},
                                             TEAM_GOAL_STRINGS_BYTES);
    std::copy(rebels.begin(), rebels.end(), strings.begin());
    std::copy(imperials.begin(), imperials.end(),
              strings.begin() + static_cast<std::ptrdiff_t>(TEAM_GOAL_STRINGS_BYTES));
    return strings;
}

} // namespace

MissionContent RealisticMission() {
    MissionContent content;
    // Five flight groups and four messages; both counts must match the lists below.
    content.header = GameHeaderBytes(5, 4);
    // The order is that of RED to TYRANT, 0 to 4. A group moved here without its constant would
    // leave triggers, orders and motherships pointing at another one.
    content.flightGroups = {RedGroup(), GoldGroup(), BanthaGroup(), AlphaGroup(), TyrantGroup()};
    content.messages = {
        Message(0, "Red Leader: Convoy in sight. Stay close to the containers.", "Convoy sight",
                TRIGGER_CREATED, BANTHA, 5),
        Message(1, "Tyrant launching fighters! Alpha group inbound.", "TIEs launch",
                TRIGGER_CREATED, ALPHA, 0),
        Message(2, "Gold Leader: Skies are clear, moving in on the Tyrant.", "Gold in",
                TRIGGER_CREATED, GOLD, 10),
        Message(3, "Bantha: All containers clear for the jump. Thank you, Red.", "Jump",
                TRIGGER_DISABLED, TYRANT, 20),
    };
    content.globalBlocks = GameGlobalBlocksBytes();
    content.teamBlocks = GameTeamBlocksBytes({"Rebel Alliance", "Imperial Navy"});
    content.briefings = Briefings();
    content.flightGroupGoalStrings = {
        GoalTexts({"Red must arrive", "Red has arrived", "Red never came"}),
        GoalTexts({"Gold must arrive", "Gold has arrived", "Gold never came"}),
        GoalTexts({"Half of Bantha must jump", "Bantha jumped", "Bantha was lost",
                   "All of Bantha must jump", "All of Bantha jumped", "Part of Bantha was lost"}),
        GoalTexts({"Destroy Alpha", "Alpha destroyed", "Alpha survived"}),
        GoalTexts({"Disable the Tyrant", "Tyrant disabled", "Tyrant escaped"}),
    };
    content.globalGoalStrings = GlobalGoalTexts();
    content.description = DescriptionField(REALISTIC_DESCRIPTION);
    return content;
}

MissionContent ExpansionMission() {
    MissionContent content = RealisticMission();
    // The header starts with the file tag, so only this byte of it changes.
    content.header[0] = 14;
    // The success text comes first and the failure text goes in behind it, so the second field
    // starts at byte 4096.
    content.debriefings = ExpansionTextField(EXPANSION_SUCCESS);
    const Bytes failure = ExpansionTextField(EXPANSION_FAILURE);
    content.debriefings.insert(content.debriefings.end(), failure.begin(), failure.end());
    content.description = ExpansionTextField(REALISTIC_DESCRIPTION);
    return content;
}

Bytes RealisticMissionBytes() {
    return Assemble(RealisticMission()).bytes;
}

} // namespace sortiecraft::fixture
