/*
 * Holds the fixed rows that a mission field's value is chosen from. Each table of names becomes a
 * ChoiceList; where the stored numbers do not simply run 0, 1, 2 with the rows, a second table
 * gives them, one per row in the same order. FixedChoiceList leads from a field's ValueList to one
 * of these shared lists, and FieldChoices copies that list and puts in the field's own numbers
 * where it has them. RoleCodeRow goes from the letters of a role code to its row.
 */
#include "lists/choice_lists.hpp"

#include <algorithm>
#include <array>

namespace sortiecraft {

namespace {

// A row's position is the ship type's number, so the "None" rows in the middle must stay: without
// rows 10 and 11, "Missile Boat" would slip from 12 to 10 and every later type with it. Several
// rows share the name "None", so a name alone does not tell the number. The array's size is
// written out: a row too many does not compile, but a row too few leaves an empty name at the end.
constexpr std::array<std::string_view, 89> ShipTypeListRows{
    "None",
    "X-Wing",
    "Y-Wing",
    "A-Wing",
    "B-Wing",
    "TIE Fighter",
    "TIE Interceptor",
    "TIE Bomber",
    "TIE Advanced",
    "TIE Defender",
    "None",
    "None",
    "Missile Boat",
    "T-Wing",
    "Z-95 Headhunter",
    "R-41 Starchaser",
    "Assault Gunboat",
    "Shuttle",
    "Escort Shuttle",
    "Patrol Craft",
    "Scout Craft",
    "Transport",
    "Assault Transport",
    "Escort Transport",
    "Tug",
    "Combat Utility Vehicle",
    "Container A",
    "Container B",
    "Container C",
    "Container D",
    "Heavy Lifter",
    "None",
    "Freighter",
    "Cargo Ferry",
    "Modular Conveyor",
    "Container Transport",
    "None",
    "Muurian Transport",
    "Corellian Transport",
    "None",
    "Corellian Corvette",
    "Modified Covette",
    "Nebulon B Frigate",
    "Modified Frigate",
    "C-3 Passenger Liner",
    "Carrack Cruiser",
    "Strike Cruiser",
    "Escort Carrier",
    "Dreadnaught",
    "Calamari Cruiser",
    "Light Calamari Cruiser",
    "Interdictor",
    "Victory Star Destroyer",
    "Imperial Star Destroyer",
    "Super Star Destroyer",
    "Container E",
    "Container F",
    "Container G",
    "Container H",
    "Container I",
    "Platform XQ1",
    "Platform XQ2",
    "Platform XQ3",
    "Platform XQ4",
    "Platform XQ5",
    "Platform XQ6",
    "R+D Facility",
    "Laser Battery",
    "Warhead Launcher",
    "X7 Factory",
    "Comm Sat 1",
    "Comm Sat 2",
    "Comm Sat 3",
    "Comm Sat 4",
    "Comm Sat 5",
    "Mine Type A",
    "Mine Type B",
    "Mine Type C",
    "Mine Type D",
    "Mine Type E",
    "Probe Type A",
    "Probe Type B",
    "Probe Type C",
    "Nav Buoy Type A",
    "Nav Buoy Type B",
    "Pilot?",
    "Astroid",
    "Planet",
    "Obstacle",
};

// The number in an "Unknown" row is the row's own position, which makes a shifted table easy to
// spot: "Unknown (9)" is row 9 and "Unknown (19)" is row 19.
constexpr std::array<std::string_view, 21> StatusListRows{
    "Normal",
    "2x Missiles",
    "1/2 Missiles",
    "Shlds Off Damaged",
    "Shlds .5 Damaged",
    "Lasers Damaged",
    "Hyperdrive Out",
    "Shields Recharging",
    "Shields Added",
    "Unknown (9)",
    "Unknown (10)",
    "Unknown (11)",
    "Unknown (12)",
    "Unknown (13)",
    "Unknown (14)",
    "Unknown (15)",
    "Unknown (16)",
    "Unknown (17)",
    "Shields 200%",
    "Unknown (19)",
    "Invincible",
};

constexpr std::array<std::string_view, 8> IffListRows{
    "Rebel",
    "Imperial",
    "Pirate",
    "Neutral 1",
    "Neutral 2",
    "Neutral 3",
    "Neutral 4",
    "Neutral 5",
};

// These rows are not in the order of their numbers: ColourListValues gives "Green" 3 and "Red" 0.
// A row moved here needs its number moved there too.
constexpr std::array<std::string_view, 5> ColourListRows{
    "Green",
    "Red",
    "Gold",
    "Blue",
    "Purple",
};

// "Unknown" holds place 17, so that the three formations after it keep the numbers 18 to 20.
constexpr std::array<std::string_view, 21> FormationListRows{
    "Vic",
    "Finger Four",
    "Line Astern",
    "Line Abreast",
    "Echelon Rt",
    "Echelon Lt",
    "Double Astern",
    "Diamond",
    "Stacked",
    "High X",
    "Vic Abreast",
    "High Vic",
    "Reverse High Vic",
    "Close Parade",
    "Spread Stacked",
    "High S",
    "High ?",
    "Unknown",
    "Cruzified",
    "Double Top",
    "Double Bottom",
};

constexpr std::array<std::string_view, 5> BeamListRows{
    "None",
    "Tractor Beam",
    "Jammer Beam",
    "Decoy Beam",
    "Energy Beam",
};

constexpr std::array<std::string_view, 9> MissileListRows{
    "None",
    "Heavy Bomb",
    "Heavy Rocket",
    "Concussion",
    "Torpedo",
    "Adv. Concussion",
    "Adv. Torpedo",
    "Mag Pulse",
    "Ion Pulse",
};

constexpr std::array<std::string_view, 3> CountermeasureListRows{
    "None",
    "Chaff",
    "Flare",
};

constexpr std::array<std::string_view, 6> AiRankListRows{
    "Rookie",
    "Officer",
    "Veteran",
    "Ace",
    "Top Ace",
    "Jedi",
};

// Several orders share a name, such as "Wait" at 19 and 20 and "SS Hold" at 28, 30, 34 and 38.
// They are still different numbers, so rows with the same text must not be merged. The rows from
// 40 to 50 give a name to numbers that are no order.
constexpr std::array<std::string_view, 51> OrderListRows{
    "Hold Steady",
    "Fly Home",
    "Fly Loop 1",
    "Fly Loop 2",
    "Rendezvous",
    "Sit Disabled",
    "Wait for Boarding",
    "Attack Target FG",
    "Attack Escort FG",
    "Protect Target FG",
    "Escort",
    "Disable Target FG",
    "Board to Give",
    "Board to Take",
    "Board to Exchange",
    "Board to Capture",
    "Board to Destroy",
    "Board to Pick Up",
    "Drop Off",
    "Wait",
    "Wait",
    "SS Fly Loop",
    "SS Return",
    "SS Create",
    "SS Protect 1",
    "SS Protect 2",
    "SS Attack",
    "SS Disable",
    "SS Hold",
    "SS Fly Home",
    "SS Hold",
    "SS Board to Contact",
    "SS Board to Repair",
    "SS Hold Station",
    "SS Hold",
    "SS Hold Station",
    "SS Self-Destruct",
    "SS Kamikaze",
    "SS Hold",
    "SS Do Nothing",
    "Not an Order (40)",
    "Not an Order (41)",
    "Not an Order (42)",
    "Not an Order (43)",
    "Not an Order (44)",
    "Not an Order (45)",
    "Not an Order (46)",
    "Not an Order (47)",
    "Not an Order (48)",
    "Not an Order (49)",
    "Not an Order (50)",
};

// The "except" rows are separate types and not a flag on the plain ones, and they do not follow
// the same order: "Team" is 12 and "All Teams except" 21, while "IFF Code" is 5 and "All except
// IFF" 19.
constexpr std::array<std::string_view, 24> DependTypeListRows{
    "None",
    "Flight Group",
    "Ship Type",
    "Craft Category",
    "Object Category",
    "IFF Code",
    "First Order",
    "Unknown (7)",
    "Global Group",
    "AI Rank",
    "Status",
    "All Flight Groups",
    "Team",
    "Never (13)",
    "Never (14)",
    "All FGs except",
    "All Ship Types except",
    "All except Craft Category",
    "All except Object Category",
    "All except IFF",
    "All except Global Group",
    "All Teams except",
    "Never (22)",
    "Global Unit",
};

// Position is the number here as well, with the "Never" rows filling the gaps: "Never (25)" is row
// 25, so "Not Attacked" is 26. Both "Always" at 0 and "None" at 10 are kept, as each is a number
// of its own.
constexpr std::array<std::string_view, 38> TriggerListRows{
    "Always",
    "Created",
    "Destroyed",
    "Attacked",
    "Captured",
    "Identified",
    "Boarded",
    "Docked",
    "Disabled",
    "No Craft Lost",
    "None",
    "Never (11)",
    "Completed and Left",
    "Primary Goals Complete",
    "Primary Goals Failed",
    "Never (15)",
    "Never (16)",
    "Bonus Complete (Team: Failed)",
    "Bonus Goals Failed",
    "Never (19)",
    "Called Reinforcements",
    "Shields Down",
    "50% Hull Damage",
    "Out of Warheads",
    "Cannons Disabled",
    "Never (25)",
    "Not Attacked",
    "Not Disabled",
    "Not Captured",
    "Ended Before Identified",
    "Was Boarded",
    "Not Boarded",
    "Began Docking",
    "Not Docked",
    "Shields down to 50%",
    "Shields down to 25%",
    "25% Hull Damage",
    "75% Hull Damage",
};

// Position and number agree only up to row 10. Row 11, "66%", is stored as 16 and row 12, "33%",
// as 17, so code must not take the row for the amount.
constexpr std::array<std::string_view, 13> AmountListRows{
    "100%",
    "75%",
    "50%",
    "25%",
    "At Least 1",
    "All But 1",
    "Unknown (6)",
    "Unknown (7)",
    "Unknown (8)",
    "Unknown (9)",
    "Unknown (10)",
    "66%",
    "33%",
};

// The wording is a goal's, but up to row 19 the numbers run beside those of TriggerListRows: 12 is
// "Finish and Leave" here and "Completed and Left" there. After that they part, as row 20, "Be
// Gone", is stored as 43 while trigger 20 is "Called Reinforcements".
constexpr std::array<std::string_view, 24> GoalListRows{
    "No Goal",
    "Arrive",
    "Destory",
    "Attack",
    "Capture",
    "Inspect",
    "Board",
    "Dock",
    "Disable",
    "Lose No Craft",
    "No Goal",
    "Never (11)",
    "Finish and Leave",
    "Complete Primary Goals",
    "Fail Primary Goals",
    "Never (15)",
    "Never (16)",
    "Complete Bonus Goals",
    "Fail Bonus Goals",
    "Never (19)",
    "Be Gone",
    "Be Captured and Leave",
    "Not Depart",
    "Be Delivered",
};

// The game has four colours, numbered otherwise than the rows; "Purple" stands for none of them.
constexpr std::array<std::uint8_t, ColourListRows.size()> ColourListValues{3, 0, 1, 2, 4};

// "66%" and "33%" stand for the game's own numbers of those amounts.
constexpr std::array<std::uint8_t, AmountListRows.size()> AmountListValues{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17};

// The last four goals are numbered apart from the others in the game.
constexpr std::array<std::uint8_t, GoalListRows.size()> GoalListValues{
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 43, 44, 45, 46};

constexpr std::array<std::string_view, 5> ShipSetListRows{
    "None",
    "All Ships",
    "All Rebel",
    "All Imperial",
    "Ships Defined",
};

// The names count from 1 and the rows from 0, so "Team #1" is number 0 and "Team #8" is number 7.
constexpr std::array<std::string_view, 8> TeamListRows{
    "Team #1",
    "Team #2",
    "Team #3",
    "Team #4",
    "Team #5",
    "Team #6",
    "Team #7",
    "Team #8",
};

constexpr std::array<std::string_view, 2> NoYesListRows{
    "No",
    "Yes",
};

constexpr std::array<std::string_view, 5> MissionTypeListRows{
    "Training",
    "Simulator 1",
    "Melee",
    "Simulator 2",
    "Combat",
};

constexpr std::array<std::string_view, 3> ConditionSlotListRows{
    "Start 1",
    "Start 2",
    "Depart",
};

// Global goals: a team's goals in the order its block holds them.
constexpr std::array<std::string_view, 3> GlobalGoalListRows{
    "Primary",
    "Prevent",
    "Bonus",
};

// The flight group's craft, command and timing options.

// "None" ends the roles; the others are the characters the game reads.
constexpr std::array<std::string_view, 14> RoleTeamListRows{
    "None",   "Team 1",    "Team 2",       "Team 3",       "Team 4",
    "Team 5", "Team 6",    "Team 7",       "Team 8",       "Team 9",
    "All",    "Own Team",  "Allied Teams", "Hostile Teams",
};
// Apart from the 0 of "None", these are character codes and not small numbers: "Team 1" is '1',
// which is 49 in ASCII, and not 1.
constexpr std::array<std::uint8_t, RoleTeamListRows.size()> RoleTeamListValues{
    0, '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'O', 'F', 'H'};

// Each row must begin with its three-letter code in capitals. RoleCodeRow compares just those
// letters and raises only the code it is given, so a row written in small letters would never be
// found.
constexpr std::array<std::string_view, 12> RoleCodeListRows{
    "COM Command Ship",
    "BAS Base",
    "STA Station",
    "MIS Mission Critical",
    "CON Convoy",
    "STR Strike Craft",
    "REL Reload Craft",
    "PRI Primary Target",
    "SEC Secondary Target",
    "TER Tertiary Target",
    "RES Resource Center",
    "MAN Manufacturing",
};

// One run of numbers covers both teams and players: teams 1 to 8 are rows 1 to 8 and players 1 to
// 8 are rows 9 to 16. "Player 1" is therefore 9 here but 1 in PlayerNumberListRows.
constexpr std::array<std::string_view, 17> RadioListRows{
    "None",     "Team 1",   "Team 2",   "Team 3",   "Team 4",   "Team 5",
    "Team 6",   "Team 7",   "Team 8",   "Player 1", "Player 2", "Player 3",
    "Player 4", "Player 5", "Player 6", "Player 7", "Player 8",
};

constexpr std::array<std::string_view, 4> StopArrivingListRows{
    "Departure Only",
    "One Has Left",
    "Primary Complete",
    "Primary Failed",
};

constexpr std::array<std::string_view, 9> PlayerNumberListRows{
    "No",       "Player 1", "Player 2", "Player 3", "Player 4",
    "Player 5", "Player 6", "Player 7", "Player 8",
};

// The numbers are not bits to be combined: "Medium + Hard" is 4 and "Easy + Medium" is 5, each a
// choice of its own.
constexpr std::array<std::string_view, 8> DifficultyListRows{
    "All",           "Easy",          "Medium",    "Hard",
    "Medium + Hard", "Easy + Medium", "Never (6)", "Never (7)",
};

// Some names also appear in TriggerListRows under other numbers, so the two lists cannot stand in
// for each other: "Shields Down" is 1 here and 21 there.
constexpr std::array<std::string_view, 10> AbortTriggerListRows{
    "Never",
    "Shields Down",
    "Cannons Down",
    "Out of Warheads",
    "50% Hull Damage",
    "Attacked",
    "Shields down to 50%",
    "Shields down to 25%",
    "25% Hull Damage",
    "75% Hull Damage",
};

constexpr std::size_t ROLE_CODE_LENGTH = 3;

// Lists of the goals' and orders' further fields.
// A goal's kind: what meeting it means for its teams.
constexpr std::array<std::string_view, 3> GoalKindListRows{
    "Primary (must)",
    "Prevent (must NOT)",
    "Bonus",
};

} // namespace

const ChoiceList ShipTypeList{"ShipTypeList", ShipTypeListRows};
const ChoiceList StatusList{"StatusList", StatusListRows};
const ChoiceList IffList{"IffList", IffListRows};
const ChoiceList ColourList{"ColourList", ColourListRows, ColourListValues};
const ChoiceList FormationList{"FormationList", FormationListRows};
const ChoiceList BeamList{"BeamList", BeamListRows};
const ChoiceList MissileList{"MissileList", MissileListRows};
const ChoiceList CountermeasureList{"CountermeasureList", CountermeasureListRows};
const ChoiceList AiRankList{"AiRankList", AiRankListRows};
const ChoiceList OrderList{"OrderList", OrderListRows};
const ChoiceList DependTypeList{"DependTypeList", DependTypeListRows};
const ChoiceList TriggerList{"TriggerList", TriggerListRows};
const ChoiceList AmountList{"AmountList", AmountListRows, AmountListValues};
const ChoiceList GoalList{"GoalList", GoalListRows, GoalListValues};
const ChoiceList ShipSetList{"ShipSetList", ShipSetListRows};
const ChoiceList TeamList{"TeamList", TeamListRows};
const ChoiceList NoYesList{"NoYesList", NoYesListRows};
const ChoiceList MissionTypeList{"MissionTypeList", MissionTypeListRows};
// FixedChoiceList has no case for this list or for GlobalGoalList, so code that needs them must
// name them directly.
const ChoiceList ConditionSlotList{"ConditionSlotList", ConditionSlotListRows};
// Global goals.
const ChoiceList GlobalGoalList{"GlobalGoalList", GlobalGoalListRows};
const ChoiceList RoleTeamList{"RoleTeamList", RoleTeamListRows, RoleTeamListValues};
const ChoiceList RoleCodeList{"RoleCodeList", RoleCodeListRows};
const ChoiceList RadioList{"RadioList", RadioListRows};
const ChoiceList StopArrivingList{"StopArrivingList", StopArrivingListRows};
const ChoiceList PlayerNumberList{"PlayerNumberList", PlayerNumberListRows};
const ChoiceList DifficultyList{"DifficultyList", DifficultyListRows};
const ChoiceList AbortTriggerList{"AbortTriggerList", AbortTriggerListRows};

// Returns the row whose first three letters equal the code, whatever the case of the code's
// letters: "bas" gives 1, for "BAS Base". The code has to be exactly three characters long, so
// "BA", "BASE" and an empty code all give -1.
int RoleCodeRow(std::string_view code) {
    // Only a to z are raised, by the 32 that lies between small and capital letters in ASCII, so
    // the result does not depend on the locale.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    for (std::size_t row = 0; row < RoleCodeListRows.size(); ++row) {
        const std::string_view rowCode = RoleCodeListRows[row].substr(0, ROLE_CODE_LENGTH);
        // The sizes are compared first because this form of std::equal takes its length from the
        // code alone and would read past the row's three letters if the code were longer.
        if (code.size() == rowCode.size() &&
            std::equal(code.begin(), code.end(), rowCode.begin(),
                       [&upper](char a, char b) { return upper(a) == b; })) {
            return static_cast<int>(row);
        }
    }
    return -1;
}
// Lists of the goals' and orders' further fields.
const ChoiceList GoalKindList{"GoalKindList", GoalKindListRows};

} // namespace sortiecraft

namespace sortiecraft {

// Returns a pointer to one of the shared lists above, which live as long as the program and must
// not be deleted, or null when the value has no fixed list. A new ValueList needs a case here; as
// the switch has no default, a compiler that checks enum switches can warn when one is left out.
const ChoiceList* FixedChoiceList(ValueList list) {
    switch (list) {
    case ValueList::ShipType:
        return &ShipTypeList;
    case ValueList::Status:
        return &StatusList;
    case ValueList::Iff:
        return &IffList;
    case ValueList::Colour:
        return &ColourList;
    case ValueList::Formation:
        return &FormationList;
    case ValueList::Beam:
        return &BeamList;
    case ValueList::Missile:
        return &MissileList;
    case ValueList::Countermeasure:
        return &CountermeasureList;
    case ValueList::AiRank:
        return &AiRankList;
    case ValueList::Order:
        return &OrderList;
    case ValueList::DependType:
        return &DependTypeList;
    case ValueList::Trigger:
        return &TriggerList;
    case ValueList::Amount:
        return &AmountList;
    case ValueList::Goal:
        return &GoalList;
    case ValueList::ShipSet:
        return &ShipSetList;
    case ValueList::Team:
        return &TeamList;
    case ValueList::NoYes:
        return &NoYesList;
    case ValueList::MissionType:
        return &MissionTypeList;
    case ValueList::RoleTeam:
        return &RoleTeamList;
    case ValueList::RoleCode:
        return &RoleCodeList;
    case ValueList::Radio:
        return &RadioList;
    case ValueList::StopArriving:
        return &StopArrivingList;
    case ValueList::PlayerNumber:
        return &PlayerNumberList;
    case ValueList::Difficulty:
        return &DifficultyList;
    case ValueList::AbortTrigger:
        return &AbortTriggerList;
    case ValueList::GoalKind:
        return &GoalKindList;
    // These values have no table here, so the caller gets null and must check for it, as
    // FieldChoices does.
    case ValueList::None:
    case ValueList::FlightGroup:
    case ValueList::Target:
    case ValueList::PlainTarget:
        return nullptr;
    }
    // Reached only if list holds a number that matches none of the cases.
    return nullptr;
}

// Gives the choices for one field by value, so that changes made for the field do not reach the
// shared list. A field without a fixed list gets an empty ChoiceList and not an error.
ChoiceList FieldChoices(const FieldInfo& field) {
    const ChoiceList* list = FixedChoiceList(field.list);
    if (list == nullptr) {
        return {};
    }
    ChoiceList choices = *list;
    if (!field.rowValues.empty()) {
        // Only the numbers are replaced and the names stay, so the field's rowValues must follow
        // the row order of the shared list. They take the place of the list's own numbers, if it
        // has some.
        choices.values = field.rowValues;
    }
    return choices;
}

} // namespace sortiecraft
