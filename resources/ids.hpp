#pragma once

// Numeric ids of the windows, resources, menu commands and controls. The window logic finds
// controls by these ids; the templates give each id its kind, text and place.
namespace sortiecraft::resources {

// Templates and resources.
inline constexpr int MAIN_DIALOG = 104;
inline constexpr int FLIGHT_GROUPS_PAGE = 105;
inline constexpr int RADIO_MESSAGES_PAGE = 106;
inline constexpr int DESCRIPTION_PAGE = 107;
inline constexpr int ABOUT_SOUND = 109;
inline constexpr int FLIGHT_GROUP_EDITOR = 110;
inline constexpr int GENERAL_PAGE = 111;
inline constexpr int ARRIVAL_CONDITIONS_PAGE = 112;
inline constexpr int ARRIVAL_DEPARTURE_PAGE = 113;
inline constexpr int WAYPOINTS_PAGE = 114;
inline constexpr int GOALS_PAGE = 115;
inline constexpr int ORDERS_PAGE = 116;
inline constexpr int SELECTIONS_PAGE = 117;
inline constexpr int RADIO_MESSAGE_EDITOR = 118;
inline constexpr int APPLICATION_ICON = 126;
inline constexpr int ABOUT_BOX = 127;
inline constexpr int CHECK_MISSION_WINDOW = 128;
inline constexpr int MISSION_SETTINGS_WINDOW = 129;
inline constexpr int TEAMS_WINDOW = 131;
inline constexpr int GLOBAL_GOALS_WINDOW = 150;
inline constexpr int MAP_WINDOW = 151;
inline constexpr int BRIEFING_WINDOW = 152;
// The Flight Group Editor's Craft and Options pages.
inline constexpr int CRAFT_PAGE = 140;
inline constexpr int OPTIONS_PAGE = 141;

// Menu commands.
inline constexpr int ID_NEW_MISSION = 40001;
inline constexpr int ID_OPEN_MISSION = 40002;
inline constexpr int ID_SAVE_MISSION = 40003;
inline constexpr int ID_SAVE_MISSION_AS = 40004;
inline constexpr int ID_QUIT = 40005;
inline constexpr int ID_CUT = 40006;
inline constexpr int ID_COPY = 40007;
inline constexpr int ID_PASTE = 40008;
inline constexpr int ID_OPTIONS = 40009;
inline constexpr int ID_HELP_TOPICS = 40010;
inline constexpr int ID_HELP_CONTENTS = 40011;
inline constexpr int ID_ABOUT = 40012;
inline constexpr int ID_MOVE_UP = 40013;
inline constexpr int ID_MOVE_DOWN = 40014;
inline constexpr int ID_CHECK_MISSION = 40015;
inline constexpr int ID_UNDO = 40016;
inline constexpr int ID_REDO = 40017;
inline constexpr int ID_MISSION_SETTINGS = 40018;
// The File menu's recent missions, most recent first.
inline constexpr int ID_RECENT_FILE_FIRST = 40020;
inline constexpr int RECENT_FILE_COUNT = 8;
inline constexpr int ID_TEAMS = 40030;
inline constexpr int ID_GLOBAL_GOALS = 40040;
inline constexpr int ID_MAP = 40041;
inline constexpr int ID_BRIEFING = 40042;

// Main dialog.
inline constexpr int IDC_MAIN_TABS = 1000;

// Flightgroups page.
inline constexpr int IDC_ADD_FLIGHT_GROUP = 1007;
inline constexpr int IDC_DELETE_FLIGHT_GROUP = 1008;
inline constexpr int IDC_COUNT_TEXT = 1009; // on both list pages
inline constexpr int IDC_FLIGHT_GROUP_LIST = 1010;
inline constexpr int IDC_EDIT_FLIGHT_GROUP = 1016;

// Radio Messages page.
inline constexpr int IDC_EDIT_RADIO_MESSAGE = 1012;
inline constexpr int IDC_ADD_RADIO_MESSAGE = 1013;
inline constexpr int IDC_DELETE_RADIO_MESSAGE = 1015;
inline constexpr int IDC_RADIO_MESSAGE_LIST = 1077;

// Description page.
inline constexpr int IDC_CLEAR_DESCRIPTION = 1076;
inline constexpr int IDC_UPDATE_DESCRIPTION = 1077;
inline constexpr int IDC_DESCRIPTION_TEXT = 1080;
inline constexpr int IDC_SHORT_DESCRIPTION = 1081;

// Flight Group Editor frame.
inline constexpr int IDC_EDITOR_TABS = 1017;
inline constexpr int IDC_EDITOR_DONE = 1078;

// Flight Group Editor pages. The pages reuse numbers for different roles, so a role that
// appears on more than one page carries its page's name.

// General page.
inline constexpr int IDC_GENERAL_SHIP_COUNT = 1019;
inline constexpr int IDC_AI_RANK = 1032;
inline constexpr int IDC_GENERAL_SHIP_TYPE = 1042;
inline constexpr int IDC_STATUS = 1043;
inline constexpr int IDC_GENERAL_IFF = 1044;
inline constexpr int IDC_COLOUR = 1045;
inline constexpr int IDC_FORMATION = 1046;
inline constexpr int IDC_GENERAL_MISSILE = 1047;
inline constexpr int IDC_GENERAL_BEAM = 1048;
inline constexpr int IDC_GENERAL_COUNTERMEASURE = 1049;
inline constexpr int IDC_DESIGNATION = 1050;
inline constexpr int IDC_PRIMARY_CARGO = 1051;
inline constexpr int IDC_HIDDEN_CARGO = 1052;
inline constexpr int IDC_GENERAL_WAVES = 1054;

// Arrival Conditions page. The first and second condition are the two conditions of the pair
// that the condition slot selector shows.
inline constexpr int IDC_SECOND_CONDITION_AMOUNT = 1021;
inline constexpr int IDC_CONDITIONS_AND = 1035;
inline constexpr int IDC_CONDITIONS_OR = 1036;
inline constexpr int IDC_USE_BOTH_STARTS = 1055;
inline constexpr int IDC_CONDITION_SLOT = 1056;
inline constexpr int IDC_FIRST_CONDITION_AMOUNT = 1057;
inline constexpr int IDC_FIRST_CONDITION_TARGET = 1058;
inline constexpr int IDC_FIRST_CONDITION_TRIGGER = 1059;
inline constexpr int IDC_SECOND_CONDITION_TARGET = 1060;
inline constexpr int IDC_SECOND_CONDITION_TRIGGER = 1061;
inline constexpr int IDC_FIRST_CONDITION_DEPEND_TYPE = 1064;
inline constexpr int IDC_SECOND_CONDITION_DEPEND_TYPE = 1065;
inline constexpr int IDC_START_DELAY_MINUTES = 1070;
inline constexpr int IDC_START_DELAY_SECONDS = 1071;

// Arrival/Departure page: a flight group selector and a "Hyperspace"/"Mothership" radio pair
// for each of the four ways in and out.
inline constexpr int IDC_ARRIVAL_MOTHERSHIP = 1034;
inline constexpr int IDC_ARRIVAL_BY_HYPERSPACE = 1035;
inline constexpr int IDC_ARRIVAL_BY_MOTHERSHIP = 1036;
inline constexpr int IDC_DEPARTURE_BY_HYPERSPACE = 1040;
inline constexpr int IDC_DEPARTURE_BY_MOTHERSHIP = 1041;
inline constexpr int IDC_DEPARTURE_MOTHERSHIP = 1042;
inline constexpr int IDC_ALT_ARRIVAL_BY_HYPERSPACE = 1043;
inline constexpr int IDC_ALT_ARRIVAL_BY_MOTHERSHIP = 1044;
inline constexpr int IDC_ALT_ARRIVAL_MOTHERSHIP = 1045;
inline constexpr int IDC_ALT_DEPARTURE_BY_HYPERSPACE = 1046;
inline constexpr int IDC_ALT_DEPARTURE_BY_MOTHERSHIP = 1047;
inline constexpr int IDC_ALT_DEPARTURE_MOTHERSHIP = 1048;

// Waypoints page: row k shows position k of the record's waypoint arrays. The numbers follow
// no single stride, so the rows are listed rather than computed.
struct WaypointRowIds {
    int enabled; // check box
    int x;
    int y;
    int z;
};
inline constexpr int WAYPOINT_ROW_COUNT = 22;
inline constexpr WaypointRowIds WAYPOINT_ROWS[WAYPOINT_ROW_COUNT] = {
    {1038, 1057, 1058, 1059}, // Initial Start
    {1039, 1061, 1062, 1063}, // Alternative Start 1
    {1040, 1065, 1066, 1067}, // Alternative Start 2
    {1041, 1069, 1070, 1071}, // Alternative Start 3
    {1042, 1073, 1074, 1075}, // Waypoint 1
    {1043, 1077, 1078, 1079}, // Waypoint 2
    {1044, 1081, 1082, 1083}, // Waypoint 3
    {1045, 1085, 1086, 1087}, // Waypoint 4
    {1046, 1089, 1090, 1091}, // Waypoint 5
    {1048, 1093, 1094, 1095}, // Waypoint 6
    {1052, 1097, 1098, 1099}, // Waypoint 7
    {1056, 1100, 1101, 1102}, // Waypoint 8
    {1060, 1103, 1104, 1105}, // Rendezvous
    {1064, 1106, 1107, 1108}, // Hyperspace
    {1068, 1109, 1110, 1111}, // Team #1 Briefing
    {1072, 1112, 1113, 1114}, // Team #2 Briefing
    {1076, 1115, 1116, 1117}, // Team #3 Briefing
    {1080, 1118, 1119, 1120}, // Team #4 Briefing
    {1084, 1121, 1122, 1123}, // Team #5 Briefing
    {1088, 1124, 1125, 1126}, // Team #6 Briefing
    {1092, 1127, 1128, 1129}, // Team #7 Briefing
    {1096, 1130, 1131, 1132}, // Team #8 Briefing
};

// Goals page.
inline constexpr int IDC_GOAL_BONUS_IFF = 1044;
inline constexpr int IDC_GOAL_AMOUNT = 1057;
inline constexpr int IDC_GOAL_SLOT = 1062;
inline constexpr int IDC_GOAL_TYPE = 1063; // the goal's `goal` byte
inline constexpr int IDC_GOAL_BONUS_POINTS = 1072;
// The ten "counts for team" check boxes, team 1 first.
inline constexpr int GOAL_TEAM_FLAG_COUNT = 10;
inline constexpr int IDC_GOAL_TEAMS[GOAL_TEAM_FLAG_COUNT] = {1140, 1141, 1142, 1143, 1144,
                                                             1145, 1146, 1147, 1148, 1149};

// Orders page. Target n is paired with the Depend Type above it in the same row.
inline constexpr int IDC_ORDER_DELAY = 1017;
inline constexpr int IDC_ORDER_ATTEMPTS = 1018;
inline constexpr int IDC_ORDER_TARGET3_DEPEND_TYPE = 1026;
inline constexpr int IDC_ORDER_TARGET4_DEPEND_TYPE = 1027;
inline constexpr int IDC_ORDER_TARGET1 = 1028;
inline constexpr int IDC_ORDER_TARGET2 = 1029;
inline constexpr int IDC_ORDER_TARGET3 = 1030;
inline constexpr int IDC_ORDER_IGNORE_12 = 1038;
inline constexpr int IDC_ORDER_IGNORE_34 = 1043;
inline constexpr int IDC_ORDER_TARGET1_DEPEND_TYPE = 1064;
inline constexpr int IDC_ORDER_TARGET2_DEPEND_TYPE = 1065;
inline constexpr int IDC_ORDER_TARGET4 = 1066;
inline constexpr int IDC_ORDER_SLOT = 1067;
inline constexpr int IDC_ORDER_TYPE = 1068; // the order's `order` byte
inline constexpr int IDC_ORDER_THROTTLE = 1074;

// Selections page.
inline constexpr int IDC_SHIP_SLOT = 1020;
inline constexpr int IDC_MISSILE_SLOT = 1024;
inline constexpr int IDC_BEAM_SLOT = 1025;
inline constexpr int IDC_SELECTIONS_MISSILE = 1026;
inline constexpr int IDC_SELECTIONS_BEAM = 1027;
inline constexpr int IDC_COUNTERMEASURE_SLOT = 1030;
inline constexpr int IDC_SELECTIONS_COUNTERMEASURE = 1031;
inline constexpr int IDC_TEAM = 1034;
inline constexpr int IDC_PLAYER_FLYABLE = 1035;
inline constexpr int IDC_SELECTIONS_SHIP_TYPE = 1042;
inline constexpr int IDC_SELECTIONS_WAVES = 1054;
inline constexpr int IDC_SHIP_SET = 1069;
inline constexpr int IDC_SELECTIONS_SHIP_COUNT = 1073;

// Radio Message Editor.
inline constexpr int IDC_MESSAGE_DELAY = 1017;
inline constexpr int IDC_MESSAGE_TRIGGER = 1034;
inline constexpr int IDC_MESSAGE_DEPEND_TYPE = 1035;
inline constexpr int IDC_MESSAGE_TARGET = 1058;
inline constexpr int IDC_MESSAGE_DONE = 1078;
inline constexpr int IDC_MESSAGE_TEXT = 1079;
inline constexpr int IDC_MESSAGE_SHORT_DESCRIPTION = 1080;

// Radio Message Editor: the teams that hear the message and its two pairs of conditions.
inline constexpr int MESSAGE_TEAM_FLAG_COUNT = 10;
inline constexpr int IDC_MESSAGE_TEAMS[MESSAGE_TEAM_FLAG_COUNT] = {1600, 1601, 1602, 1603, 1604,
                                                                   1605, 1606, 1607, 1608, 1609};
// The controls of one condition, "[amount] of [target] is [trigger]" with its Depend Type. The
// first condition of the first pair keeps the ids the editor has always had for its one condition.
struct ConditionIds {
    int amount;
    int target;
    int trigger;
    int dependType;
};
inline constexpr int MESSAGE_CONDITION_COUNT = 4;
inline constexpr ConditionIds IDC_MESSAGE_CONDITIONS[MESSAGE_CONDITION_COUNT] = {
    {1610, IDC_MESSAGE_TARGET, IDC_MESSAGE_TRIGGER, IDC_MESSAGE_DEPEND_TYPE}, // pair 1, A
    {1611, 1612, 1613, 1614},                                                 // pair 1, B
    {1615, 1616, 1617, 1618},                                                 // pair 2, A
    {1619, 1620, 1621, 1622},                                                 // pair 2, B
};
// The AND and OR buttons that join each pair's two conditions, and the two pairs.
inline constexpr int IDC_MESSAGE_PAIR1_AND = 1630;
inline constexpr int IDC_MESSAGE_PAIR1_OR = 1631;
inline constexpr int IDC_MESSAGE_PAIR2_AND = 1632;
inline constexpr int IDC_MESSAGE_PAIR2_OR = 1633;
inline constexpr int IDC_MESSAGE_PAIRS_AND = 1634;
inline constexpr int IDC_MESSAGE_PAIRS_OR = 1635;

// About box.
inline constexpr int IDC_ABOUT_OK = 1083;

// Check Mission window.
inline constexpr int IDC_FINDING_LIST = 1201;
inline constexpr int IDC_FINDING_COUNT = 1202;
inline constexpr int IDC_CHECK_AGAIN = 1203;
inline constexpr int IDC_CHECK_CLOSE = 1204;

// Mission Settings window.
inline constexpr int IDC_SETTINGS_MISSION_TYPE = 1220;
inline constexpr int IDC_SETTINGS_TIME_LIMIT = 1221;
inline constexpr int IDC_SETTINGS_GOALS_UNIMPORTANT = 1222;
inline constexpr int IDC_SETTINGS_BACKDROP_SEED = 1223;
// The names of IFF 2 to 5, one id each from here.
inline constexpr int IDC_SETTINGS_IFF_NAME_FIRST = 1224;
inline constexpr int IDC_SETTINGS_DONE = 1228;
// The expansion's debriefings, shown only for its missions.
inline constexpr int IDC_SETTINGS_SUCCESSFUL_DEBRIEFING = 1229;
inline constexpr int IDC_SETTINGS_FAILED_DEBRIEFING = 1230;

// Teams window.
inline constexpr int TEAMS_ALLY_COUNT = 10;
inline constexpr int IDC_TEAMS_TEAM = 1301;
inline constexpr int IDC_TEAMS_NAME = 1302;
inline constexpr int IDC_TEAMS_ALLIES[TEAMS_ALLY_COUNT] = {1310, 1311, 1312, 1313, 1314,
                                                           1315, 1316, 1317, 1318, 1319};
inline constexpr int TEAM_END_MESSAGES_SHOWN = 6;
inline constexpr int IDC_TEAMS_END_MESSAGES[TEAM_END_MESSAGES_SHOWN] = {1320, 1321, 1322,
                                                                        1323, 1324, 1325};
inline constexpr int IDC_TEAMS_DONE = 1330;

// Global Goals window: the goal of the team that the two selectors pick. Condition k is the
// goal's k-th condition (the first pair's two, then the second pair's); join 0 joins the first
// pair, join 1 the second, join 2 the two pairs.
inline constexpr int GLOBAL_GOAL_CONDITIONS_SHOWN = 4;
inline constexpr int GLOBAL_GOAL_JOINS = 3;
inline constexpr int GLOBAL_GOAL_TEXT_STATES_SHOWN = 3;
inline constexpr int IDC_GLOBAL_GOAL_TEAM = 1701;
inline constexpr int IDC_GLOBAL_GOAL_GOAL = 1702;
inline constexpr int IDC_GLOBAL_GOAL_POINTS = 1703;
inline constexpr int IDC_GLOBAL_GOAL_AMOUNTS[GLOBAL_GOAL_CONDITIONS_SHOWN] = {1710, 1711, 1712,
                                                                              1713};
inline constexpr int IDC_GLOBAL_GOAL_TARGETS[GLOBAL_GOAL_CONDITIONS_SHOWN] = {1720, 1721, 1722,
                                                                              1723};
inline constexpr int IDC_GLOBAL_GOAL_TRIGGERS[GLOBAL_GOAL_CONDITIONS_SHOWN] = {1730, 1731, 1732,
                                                                               1733};
inline constexpr int IDC_GLOBAL_GOAL_DEPEND_TYPES[GLOBAL_GOAL_CONDITIONS_SHOWN] = {1740, 1741, 1742,
                                                                                   1743};
inline constexpr int IDC_GLOBAL_GOAL_ANDS[GLOBAL_GOAL_JOINS] = {1750, 1752, 1754};
inline constexpr int IDC_GLOBAL_GOAL_ORS[GLOBAL_GOAL_JOINS] = {1751, 1753, 1755};
// The texts of condition k, while open, met and failed.
inline constexpr int IDC_GLOBAL_GOAL_TEXTS[GLOBAL_GOAL_CONDITIONS_SHOWN]
                                          [GLOBAL_GOAL_TEXT_STATES_SHOWN] = {
                                              {1760, 1761, 1762},
                                              {1763, 1764, 1765},
                                              {1766, 1767, 1768},
                                              {1769, 1770, 1771},
};
inline constexpr int IDC_GLOBAL_GOAL_DONE = 1790;
// Craft page: the four roles, each a team selector and a code, then the craft and command options.
inline constexpr int IDC_ROLE_TEAMS[4] = {1400, 1401, 1402, 1403};
inline constexpr int IDC_ROLE_CODES[4] = {1404, 1405, 1406, 1407};
inline constexpr int IDC_SPECIAL_CRAFT = 1410;
inline constexpr int IDC_RANDOM_SPECIAL_CRAFT = 1411;
inline constexpr int IDC_PLAYER_CRAFT = 1412;
inline constexpr int IDC_STATUS_2 = 1413;
inline constexpr int IDC_EXPLOSION_TIME = 1414;
inline constexpr int IDC_YAW = 1415;
inline constexpr int IDC_PITCH = 1416;
inline constexpr int IDC_ROLL = 1417;
inline constexpr int IDC_RADIO = 1418;
inline constexpr int IDC_FORMATION_SPACING = 1419;
inline constexpr int IDC_GLOBAL_GROUP = 1420;
inline constexpr int IDC_GLOBAL_UNIT = 1421;
inline constexpr int IDC_NO_WAVE_NUMBERS = 1422;

// Options page: arrival and departure options, and the pair that skips to the fourth order.
inline constexpr int IDC_ARRIVAL_DIFFICULTY = 1430;
inline constexpr int IDC_RANDOM_DELAY_MINUTES = 1431;
inline constexpr int IDC_RANDOM_DELAY_SECONDS = 1432;
inline constexpr int IDC_ONLY_IF_HUMAN = 1433;
inline constexpr int IDC_DEPARTURE_DELAY_MINUTES = 1434;
inline constexpr int IDC_DEPARTURE_DELAY_SECONDS = 1435;
inline constexpr int IDC_DEPARTURE_CLOCK_MINUTES = 1436;
inline constexpr int IDC_DEPARTURE_CLOCK_SECONDS = 1437;
inline constexpr int IDC_ABORT_TRIGGER = 1438;
inline constexpr int IDC_STOP_ARRIVING = 1439;
inline constexpr int IDC_SKIP_FIRST_AMOUNT = 1440;
inline constexpr int IDC_SKIP_FIRST_TARGET = 1441;
inline constexpr int IDC_SKIP_FIRST_TRIGGER = 1442;
inline constexpr int IDC_SKIP_FIRST_DEPEND_TYPE = 1443;
inline constexpr int IDC_SKIP_SECOND_AMOUNT = 1444;
inline constexpr int IDC_SKIP_SECOND_TARGET = 1445;
inline constexpr int IDC_SKIP_SECOND_TRIGGER = 1446;
inline constexpr int IDC_SKIP_SECOND_DEPEND_TYPE = 1447;
inline constexpr int IDC_SKIP_AND = 1448;
inline constexpr int IDC_SKIP_OR = 1449;
// Further fields of the Goals and Orders pages.
inline constexpr int IDC_GOAL_KIND = 1500;
inline constexpr int IDC_GOAL_TIME_LIMIT = 1501;
// The goal's texts in flight: while incomplete, once complete, once failed.
inline constexpr int GOAL_TEXT_EDIT_COUNT = 3;
inline constexpr int IDC_GOAL_TEXTS[GOAL_TEXT_EDIT_COUNT] = {1502, 1503, 1504};
inline constexpr int IDC_ORDER_SPEED = 1510;
inline constexpr int IDC_ORDER_TEXT = 1511;
// The Waypoints page's way to the map.
inline constexpr int IDC_SHOW_ON_MAP = 1520;

// Map window.
inline constexpr int IDC_MAP_CANVAS = 1800;
inline constexpr int IDC_MAP_VIEW = 1801;
inline constexpr int IDC_MAP_ZOOM_IN = 1802;
inline constexpr int IDC_MAP_ZOOM_OUT = 1803;
inline constexpr int IDC_MAP_FIT = 1804;
inline constexpr int IDC_MAP_GROUP = 1805;
inline constexpr int IDC_MAP_POINT = 1806;
inline constexpr int IDC_MAP_POINT_ENABLED = 1807;
inline constexpr int IDC_MAP_POSITION = 1808;
inline constexpr int IDC_MAP_CLOSE = 1809;

// Briefing window: the briefing, its events, the selected event, its labels and texts, the
// preview.
inline constexpr int IDC_BRIEFING_NUMBER = 1900;
inline constexpr int IDC_BRIEFING_DURATION = 1901;
inline constexpr int BRIEFING_TEAM_BOXES = 10;
inline constexpr int IDC_BRIEFING_TEAMS[BRIEFING_TEAM_BOXES] = {1902, 1903, 1904, 1905, 1906,
                                                                1907, 1908, 1909, 1910, 1911};
inline constexpr int IDC_BRIEFING_EVENTS = 1912;
inline constexpr int IDC_BRIEFING_ADD = 1913;
inline constexpr int IDC_BRIEFING_DELETE = 1914;
inline constexpr int IDC_BRIEFING_UP = 1915;
inline constexpr int IDC_BRIEFING_DOWN = 1916;
inline constexpr int IDC_BRIEFING_TIME = 1917;
inline constexpr int IDC_BRIEFING_TYPE = 1918;
inline constexpr int IDC_BRIEFING_TEXT = 1919;
inline constexpr int IDC_BRIEFING_GROUP = 1920;
inline constexpr int IDC_BRIEFING_LABEL = 1921;
inline constexpr int IDC_BRIEFING_X = 1922;
inline constexpr int IDC_BRIEFING_Y = 1923;
inline constexpr int IDC_BRIEFING_COLOUR = 1924;
// The labels of the X and Y edits, which say "Zoom X:" and "Zoom Y:" for a zoom.
inline constexpr int IDC_BRIEFING_X_LABEL = 1925;
inline constexpr int IDC_BRIEFING_Y_LABEL = 1926;
// The lists of the briefing's labels (its tags) and texts, each with an edit of the selected
// entry and its buttons.
inline constexpr int IDC_BRIEFING_TAGS = 1927;
inline constexpr int IDC_BRIEFING_TAG_EDIT = 1928;
inline constexpr int IDC_BRIEFING_TAG_DELETE = 1929;
inline constexpr int IDC_BRIEFING_TAG_UP = 1930;
inline constexpr int IDC_BRIEFING_TAG_DOWN = 1931;
inline constexpr int IDC_BRIEFING_TEXTS = 1932;
inline constexpr int IDC_BRIEFING_TEXT_EDIT = 1933;
inline constexpr int IDC_BRIEFING_TEXT_DELETE = 1934;
inline constexpr int IDC_BRIEFING_TEXT_UP = 1935;
inline constexpr int IDC_BRIEFING_TEXT_DOWN = 1936;
inline constexpr int IDC_BRIEFING_CANVAS = 1937;
inline constexpr int IDC_BRIEFING_PLAY = 1938;
inline constexpr int IDC_BRIEFING_TO_START = 1939;
inline constexpr int IDC_BRIEFING_CLOSE = 1940;

} // namespace sortiecraft::resources
