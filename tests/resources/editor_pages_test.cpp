/*
 * Compares the control templates of the editor's pages with tables of what they should hold: kind,
 * text, style, accessible name and place on the page. Each test takes a page by its number from
 * WindowTemplateById, finds a control in it by id and checks it against its row. The first two
 * tests also go the other way on six of the pages, from the template back to the table, so a
 * control or name without a row fails. The waypoint page is regular enough to be checked row by
 * row in a test of its own. The tests share no changing state and can run in any order.
 */
#include "platform/mnemonics.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"
#include "template_geometry.hpp"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The nine pages of the Flight Group Editor. The expected ids are written as numbers, not as the
// names of ids.hpp, so a name bound to the wrong number fails here too.
namespace sortiecraft::resources {
namespace {

// Gives the first group box whose title matches exactly, or null when there is none. Titles are
// compared as the template writes them, so a doubled ampersand has to be doubled in the argument
// too, as in "Team && Player Options". The result points into the window's own controls.
const ControlTemplate* FindGroup(const WindowTemplate& window, std::string_view title) {
    for (const ControlTemplate& control : window.controls) {
        if (control.kind == ControlKind::GroupBox && control.text == title) {
            return &control;
        }
    }
    return nullptr;
}

// What the user reads for a control: the label that names it, or else its own text.
std::string_view ShownText(const WindowTemplate& window, const ControlTemplate& control) {
    // Searches for the label whose labelFor holds this control's id. On page 111 the edit 1050
    // gives "&Designation:" that way, while on page 141 the radio button 1448 has no such label
    // and gives its own text, "AND". A selector with neither gives an empty text, which the table
    // below expects as "".
    const auto label = std::ranges::find(window.controls, control.id, &ControlTemplate::labelFor);
    return label == window.controls.end() ? control.text : label->text;
}

// The styles are compared as whole values, so a flag too many fails a test just as a missing one
// does. A new flag in a template needs a change here as well.
constexpr unsigned TEXT_BOX = STYLE_BORDER | STYLE_AUTO_HSCROLL | STYLE_TAB_STOP;
constexpr unsigned DIGITS_BOX = TEXT_BOX | STYLE_DIGITS_ONLY;
constexpr unsigned SELECTOR = STYLE_VSCROLL | STYLE_TAB_STOP;
// The control after a radio pair starts a new group, so arrow keys stay within the pair.
constexpr unsigned SELECTOR_AFTER_PAIR = SELECTOR | STYLE_GROUP;
// The group flag on the first button opens the pair, and it lasts until the next control that has
// the flag. On page 141 that is 1448 to open, 1449 inside and the selector 1444 to close it.
constexpr unsigned FIRST_RADIO = STYLE_TAB_STOP | STYLE_GROUP;
// No flags at all: a group flag here would split the pair in two.
constexpr unsigned SECOND_RADIO = STYLE_NONE;
constexpr unsigned CHECK = STYLE_TAB_STOP;

constexpr ControlKind EDIT = ControlKind::Edit;
constexpr ControlKind LIST = ControlKind::DropDownList;
constexpr ControlKind COMBO = ControlKind::DropDownCombo;
constexpr ControlKind CHECK_BOX = ControlKind::CheckBox;
constexpr ControlKind RADIO = ControlKind::RadioButton;

// The page logic finds each control by id and asks for its kind; a selector without the edit
// field where one belongs, or an edit that lets letters in, changes what the user can enter.
TEST(EditorPages, ControlsHaveTheirKindTextOrLabelAndStyle) {
    // Page and id together are the key of a row, because the pages reuse ids: 1042 is the ship
    // type list on page 111 and a mothership selector on page 113. The texts keep their mnemonic
    // ampersands, so moving a shortcut to another letter fails here even though the words stay the
    // same.
    const struct {
        int page;
        int id;
        ControlKind kind;
        std::string_view shown;
        unsigned style;
    } cases[] = {
        {111, 1050, EDIT, "&Designation:", TEXT_BOX},
        {111, 1051, EDIT, "&Primary Cargo:", TEXT_BOX},
        {111, 1052, EDIT, "&Hidden Cargo:", TEXT_BOX},
        {111, 1042, LIST, "&Ship Type:", SELECTOR},
        {111, 1019, EDIT, "&Number of Ships:", DIGITS_BOX},
        {111, 1054, EDIT, "&Waves:", DIGITS_BOX},
        {111, 1043, LIST, "Stat&us:", SELECTOR},
        {111, 1044, LIST, "&IFF:", SELECTOR},
        {111, 1045, LIST, "&Colour:", SELECTOR},
        {111, 1046, LIST, "&Formation:", SELECTOR},
        {111, 1047, LIST, "&Missile:", SELECTOR},
        {111, 1048, LIST, "&Beam:", SELECTOR},
        {111, 1049, LIST, "C&ounter:", SELECTOR},
        {111, 1032, LIST, "&AI:", SELECTOR},

        {140, 1400, LIST, "Role &1:", SELECTOR},
        {140, 1404, LIST, "", SELECTOR},
        {140, 1403, LIST, "Role &4:", SELECTOR},
        {140, 1407, LIST, "", SELECTOR},
        {140, 1410, EDIT, "&Special Craft:", DIGITS_BOX},
        {140, 1411, CHECK_BOX, "R&andom Special Craft", CHECK},
        {140, 1412, EDIT, "Player &Craft:", DIGITS_BOX},
        {140, 1413, LIST, "S&tatus 2:", SELECTOR},
        {140, 1414, EDIT, "E&xplosion Time:", DIGITS_BOX},
        {140, 1415, EDIT, "&Yaw:", DIGITS_BOX},
        {140, 1416, EDIT, "&Pitch:", DIGITS_BOX},
        {140, 1417, EDIT, "R&oll:", DIGITS_BOX},
        {140, 1418, LIST, "Ra&dio:", SELECTOR},
        {140, 1419, EDIT, "&Formation Spacing:", DIGITS_BOX},
        {140, 1420, EDIT, "&Global Group:", DIGITS_BOX},
        {140, 1421, EDIT, "Global &Unit:", DIGITS_BOX},
        {140, 1422, CHECK_BOX, "&No Wave Numbers", CHECK},

        {141, 1430, LIST, "&Difficulty:", SELECTOR},
        {141, 1431, EDIT, "&Random Delay:", DIGITS_BOX},
        {141, 1432, EDIT, "", DIGITS_BOX},
        {141, 1433, CHECK_BOX, "Only &If a Player Flies It", CHECK},
        {141, 1434, EDIT, "D&elay:", DIGITS_BOX},
        {141, 1435, EDIT, "", DIGITS_BOX},
        {141, 1436, EDIT, "&Clock:", DIGITS_BOX},
        {141, 1437, EDIT, "", DIGITS_BOX},
        {141, 1438, LIST, "&Abort When:", SELECTOR},
        {141, 1439, LIST, "&Stop Arriving:", SELECTOR},
        {141, 1440, LIST, "", SELECTOR},
        {141, 1441, LIST, "", SELECTOR},
        {141, 1442, LIST, "", SELECTOR},
        {141, 1443, LIST, "De&pend Type:", SELECTOR},
        {141, 1448, RADIO, "AND", FIRST_RADIO},
        {141, 1449, RADIO, "OR", SECOND_RADIO},
        {141, 1444, LIST, "", SELECTOR_AFTER_PAIR},
        {141, 1447, LIST, "Depe&nd Type:", SELECTOR},

        {112, 1070, EDIT, "&Mission Start Delay:", DIGITS_BOX},
        {112, 1071, EDIT, "", DIGITS_BOX},
        {112, 1055, COMBO, "&Use Both Start Conditions?", SELECTOR},
        {112, 1056, COMBO, "", SELECTOR},
        {112, 1057, COMBO, "&This Flight Group starts/departs when:", SELECTOR},
        {112, 1058, COMBO, "", SELECTOR},
        {112, 1059, COMBO, "", SELECTOR},
        {112, 1064, COMBO, "&Depend Type:", SELECTOR},
        {112, 1035, RADIO, "AND", FIRST_RADIO},
        {112, 1036, RADIO, "OR", SECOND_RADIO},
        {112, 1021, COMBO, "This &Flight Group starts/departs when:", SELECTOR_AFTER_PAIR},
        {112, 1060, COMBO, "", SELECTOR},
        {112, 1061, COMBO, "", SELECTOR},
        {112, 1065, COMBO, "De&pend Type:", SELECTOR},

        {113, 1034, LIST, "", SELECTOR},
        {113, 1035, RADIO, "Hyperspace", FIRST_RADIO},
        {113, 1036, RADIO, "Mothership", SECOND_RADIO},
        {113, 1042, LIST, "", SELECTOR_AFTER_PAIR},
        {113, 1040, RADIO, "Hyperspace", FIRST_RADIO},
        {113, 1041, RADIO, "Mothership", SECOND_RADIO},
        {113, 1045, LIST, "", SELECTOR_AFTER_PAIR},
        {113, 1043, RADIO, "Hyperspace", FIRST_RADIO},
        {113, 1044, RADIO, "Mothership", SECOND_RADIO},
        {113, 1048, LIST, "", SELECTOR_AFTER_PAIR},
        {113, 1046, RADIO, "Hyperspace", FIRST_RADIO},
        {113, 1047, RADIO, "Mothership", SECOND_RADIO},

        {115, 1062, COMBO, "", SELECTOR},
        {115, 1057, COMBO, "", SELECTOR},
        {115, 1063, LIST, "", SELECTOR},
        {115, 1500, LIST, "&Kind:", SELECTOR},
        {115, 1501, EDIT, "Time &Limit:", TEXT_BOX},
        {115, 1072, EDIT, "&Bonus Points:", TEXT_BOX},
        {115, 1502, EDIT, "&Incomplete:", TEXT_BOX},
        {115, 1503, EDIT, "&Complete:", TEXT_BOX},
        {115, 1504, EDIT, "&Failed:", TEXT_BOX},
        {115, 1044, COMBO, "Bonus IFF:", SELECTOR | STYLE_DISABLED},
        {115, 1140, CHECK_BOX, "Team 1", CHECK},
        {115, 1141, CHECK_BOX, "Team 2", CHECK},
        {115, 1142, CHECK_BOX, "Team 3", CHECK},
        {115, 1143, CHECK_BOX, "Team 4", CHECK},
        {115, 1144, CHECK_BOX, "Team 5", CHECK},
        {115, 1145, CHECK_BOX, "Team 6", CHECK},
        {115, 1146, CHECK_BOX, "Team 7", CHECK},
        {115, 1147, CHECK_BOX, "Team 8", CHECK},
        {115, 1148, CHECK_BOX, "Team 9", CHECK},
        {115, 1149, CHECK_BOX, "Team 10", CHECK},

        {116, 1067, COMBO, "", SELECTOR},
        {116, 1068, COMBO, "", SELECTOR},
        {116, 1074, EDIT, "&Throttle:", TEXT_BOX},
        {116, 1017, EDIT, "&Delay:", TEXT_BOX},
        {116, 1018, EDIT, "&Attempts:", TEXT_BOX},
        {116, 1510, EDIT, "&Commanded Speed:", TEXT_BOX},
        {116, 1511, EDIT, "Te&xt:", TEXT_BOX},
        {116, 1038, CHECK_BOX, "Ignore 1&&2", CHECK},
        {116, 1043, CHECK_BOX, "Ignore 3&&4", CHECK},
        {116, 1064, COMBO, "D&epend Type:", SELECTOR},
        {116, 1028, COMBO, "&Ship/Target:", SELECTOR},
        {116, 1065, COMBO, "De&pend Type:", SELECTOR},
        {116, 1029, COMBO, "S&hip/Target:", SELECTOR},
        {116, 1026, COMBO, "Depe&nd Type:", SELECTOR},
        {116, 1030, COMBO, "Sh&ip/Target:", SELECTOR},
        {116, 1027, COMBO, "Depend T&ype:", SELECTOR},
        {116, 1066, COMBO, "Ship/Ta&rget:", SELECTOR},

        {117, 1069, LIST, "&Ship Set:", SELECTOR},
        {117, 1020, LIST, "&Which Ship:", SELECTOR},
        {117, 1042, LIST, "Ship &Type:", SELECTOR},
        {117, 1073, EDIT, "&Number of Ships:", TEXT_BOX},
        {117, 1054, EDIT, "Number of Wa&ves:", TEXT_BOX},
        {117, 1024, LIST, "Which &Missile:", SELECTOR},
        {117, 1026, LIST, "Missile T&ype:", SELECTOR},
        {117, 1025, LIST, "Which &Beam:", SELECTOR},
        {117, 1027, LIST, "Beam Ty&pe:", SELECTOR},
        {117, 1030, LIST, "Which &Cntr:", SELECTOR},
        {117, 1031, LIST, "Cnt&r Type:", SELECTOR},
        {117, 1034, LIST, "Te&am:", SELECTOR},
        {117, 1035, LIST, "Craft &Flyable by Player:", SELECTOR},
    };
    // A control that cannot be found ends the whole test, since the lines after it read through
    // the pointer. A wrong kind, text or style is only recorded, so one run reports all such
    // differences up to that point.
    for (const auto& c : cases) {
        SCOPED_TRACE("template " + std::to_string(c.page) + ", control " + std::to_string(c.id));
        const WindowTemplate& page = WindowTemplateById(c.page);
        const ControlTemplate* control = FindControl(page, c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->kind, c.kind);
        EXPECT_EQ(ShownText(page, *control), c.shown);
        EXPECT_EQ(control->style, c.style);
    }
    // Every control with an id is in the table, so no control the page should not have slips in.
    for (const int page : {111, 112, 113, 115, 116, 117}) {
        // Pages 140 and 141 have rows above but are not in this list, because the table holds only
        // some of their controls: 1400 and 1403, for example, but not 1401, which the group test
        // looks up. Adding either page here means adding its other rows first. Page 114 is counted
        // in the waypoint test instead.
        SCOPED_TRACE(page);
        for (const ControlTemplate& control : WindowTemplateById(page).controls) {
            // Controls without an id have no row to match and are passed over.
            if (control.id != NO_ID) {
                EXPECT_TRUE(std::ranges::any_of(cases, [&](const auto& c) {
                    // Both parts are needed: with the id alone, a control wrongly put on one page
                    // could match the row of another page.
                    return c.page == page && c.id == control.id;
                })) << control.id;
            }
        }
    }
}

// A control that no label names, whose label says less than what it sets, or that stands beside a
// word of a sentence such as "of", is announced by the name it carries, which must say what it
// sets and which of like controls it is. The condition lines show whichever slot is picked, so
// they are condition 1 and 2; the four radio pairs say which way in or out they choose.
TEST(EditorPages, NamesOfTheirOwnSayWhatTheControlsSet) {
    // Like labels show why the names are needed: page 116 has four selectors labelled "Depend
    // Type:" that differ only in the shortcut letter, and the names "Target 1 Depend Type" to
    // "Target 4 Depend Type" tell them apart. Names are plain text without mnemonic ampersands.
    const struct {
        int page;
        int id;
        std::string_view name;
    } cases[] = {
        {112, 1070, "Mission Start Delay Minutes"},
        {112, 1071, "Mission Start Delay Seconds"},
        {112, 1056, "Condition slot"},
        {112, 1057, "Condition 1 amount"},
        {112, 1058, "Condition 1 target"},
        {112, 1059, "Condition 1 trigger"},
        {112, 1064, "Condition 1 depend type"},
        {112, 1021, "Condition 2 amount"},
        {112, 1060, "Condition 2 target"},
        {112, 1061, "Condition 2 trigger"},
        {112, 1065, "Condition 2 depend type"},

        {113, 1034, "Arrival mothership"},
        {113, 1035, "Arrival by hyperspace"},
        {113, 1036, "Arrival by mothership"},
        {113, 1042, "Departure mothership"},
        {113, 1040, "Departure by hyperspace"},
        {113, 1041, "Departure by mothership"},
        {113, 1045, "Alternative arrival mothership"},
        {113, 1043, "Alternative arrival by hyperspace"},
        {113, 1044, "Alternative arrival by mothership"},
        {113, 1048, "Alternative departure mothership"},
        {113, 1046, "Alternative departure by hyperspace"},
        {113, 1047, "Alternative departure by mothership"},

        {115, 1062, "Goal slot"},
        {115, 1057, "Goal amount"},
        {115, 1063, "Goal type"},

        {116, 1067, "Order slot"},
        {116, 1068, "Order type"},
        {116, 1064, "Target 1 Depend Type"},
        {116, 1028, "Target 1"},
        {116, 1065, "Target 2 Depend Type"},
        {116, 1029, "Target 2"},
        {116, 1026, "Target 3 Depend Type"},
        {116, 1030, "Target 3"},
        {116, 1027, "Target 4 Depend Type"},
        {116, 1066, "Target 4"},
    };
    // Checks the names in the table first; the loop over the pages below then looks for names that
    // the table lacks.
    for (const auto& c : cases) {
        SCOPED_TRACE("template " + std::to_string(c.page) + ", control " + std::to_string(c.id));
        const ControlTemplate* control = FindControl(WindowTemplateById(c.page), c.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->accessibleName, c.name);
    }
    // The other controls of these pages are announced by their labels or their own text.
    for (const int page : {111, 112, 113, 115, 116, 117}) {
        SCOPED_TRACE(page);
        for (const ControlTemplate& control : WindowTemplateById(page).controls) {
            // An empty name means that the control relies on its label or text. Giving a control
            // on one of these pages a name of its own therefore calls for a row above, even if the
            // name is right.
            if (!control.accessibleName.empty()) {
                EXPECT_TRUE(std::ranges::any_of(cases, [&](const auto& c) {
                    return c.page == page && c.id == control.id;
                })) << control.id;
            }
        }
    }
}

// A control outside its own group reads as part of the neighbouring one. Where the groups have
// an order, their controls are listed in it and must run top to bottom.
TEST(EditorPages, ControlsSitInTheirGroups) {
    // A group may have several rows. Controls that stand side by side cannot all run downwards, so
    // one row lists a column in order and another the controls beside it. On page 112 the group
    // "Options" has 1057, 1064, 1035, 1021 and 1065 in order, and 1058, 1059, 1036, 1060 and 1061
    // only as members.
    const struct {
        int page;
        std::string_view group;
        std::vector<int> ids;
        // When set, each control in ids must start strictly lower than the one before it; two on
        // the same line fail. When not set, the order of ids means nothing.
        bool topToBottom;
    } cases[] = {
        {111, "Designation and Cargo", {1050, 1051, 1052}, true},
        {111, "General Information", {1042, 1019, 1054}, true},
        {140, "Roles", {1400, 1402}, true},
        {140, "Roles", {1400, 1404, 1401, 1405, 1402, 1406, 1403, 1407}, false},
        {140, "Craft", {1410, 1411, 1412, 1413, 1414}, true},
        {140, "Orientation (256 a Turn)", {1415, 1416, 1417}, false},
        {140, "Command and Numbering", {1418, 1419, 1420, 1421, 1422}, true},
        {141, "Arrival", {1430, 1431, 1433}, true},
        {141, "Arrival", {1432}, false},
        {141, "Departure", {1434, 1436, 1438, 1439}, true},
        {141, "Departure", {1435, 1437}, false},
        {141, "Skip to Order 4 When", {1440, 1443, 1448, 1444, 1447}, true},
        {141, "Skip to Order 4 When", {1441, 1442, 1449, 1445, 1446}, false},
        {111, "Main Options", {1043, 1044, 1045, 1046, 1047, 1048, 1049, 1032}, true},
        {112, "Times and Overrides", {1070, 1071, 1055}, false},
        {112, "Selection", {1056}, false},
        {112, "Options", {1057, 1064, 1035, 1021, 1065}, true},
        {112, "Options", {1058, 1059, 1036, 1060, 1061}, false},
        {113, "Arrival", {1034, 1035, 1036}, true},
        {113, "Departure", {1042, 1040, 1041}, true},
        {113, "Alternative Arrival", {1045, 1043, 1044}, true},
        {113, "Alternative Departure", {1048, 1046, 1047}, true},
        {115, "Goal Selection", {1062}, false},
        {115, "Goal Setting", {1057, 1063, 1500, 1501}, false},
        {115, "Goal Setting", {1063, 1501}, true},
        {115, "Bonus", {1072, 1044}, true},
        {115, "In-Flight Texts", {1502, 1503, 1504}, true},
        {116, "Order Selection", {1067}, false},
        {116, "Order", {1068, 1074, 1510}, true},
        {116, "Order", {1511, 1018}, true},
        {116, "Order", {1017, 1018}, false},
        {116, "Targets", {1064, 1065, 1026, 1027}, true},
        {116, "Targets", {1028, 1029, 1030, 1066}, true},
        {117, "Ships", {1069, 1020, 1042, 1073, 1054}, true},
        {117, "Missiles", {1024, 1026}, true},
        {117, "Beams", {1025, 1027}, true},
        {117, "Countermeasures", {1030, 1031}, true},
        {117, "Team && Player Options", {1034, 1035}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("template " + std::to_string(c.page) + ", group " + std::string(c.group));
        const WindowTemplate& page = WindowTemplateById(c.page);
        const ControlTemplate* group = FindGroup(page, c.group);
        ASSERT_NE(group, nullptr);
        // Starts below zero so that a first control at the very top, y 0, still passes. It is set
        // anew for each row of the table, so the order is never compared between groups.
        int previousTop = -1;
        for (const int id : c.ids) {
            SCOPED_TRACE(id);
            const ControlTemplate* control = FindControl(page, id);
            ASSERT_NE(control, nullptr);
            // Membership is judged by the control's Footprint and the order below by its plain
            // rect, so the two checks can use different extents of the same control.
            EXPECT_TRUE(Contains(group->rect, Footprint(*control)));
            if (c.topToBottom) {
                EXPECT_GT(control->rect.y, previousTop);
                previousTop = control->rect.y;
            }
        }
    }
    // The two check boxes of the Orders page stand between its "Order" and "Targets" groups.
    const WindowTemplate& orders = WindowTemplateById(116);
    // Both boxes are held to the same band: top edge at or below the bottom of "Order", bottom
    // edge at or above the top of "Targets". Touching edges pass, so a group ending at y 80 would
    // allow a box that starts at y 80.
    for (const int id : {1038, 1043}) {
        SCOPED_TRACE(id);
        const Rect box = FindControl(orders, id)->rect;
        const Rect order = FindGroup(orders, "Order")->rect;
        EXPECT_GE(box.y, order.y + order.height);
        EXPECT_LE(box.y + box.height, FindGroup(orders, "Targets")->rect.y);
    }
}

// Each row reads label, check box, X, Y, Z from left to right; rows 0 to 11 run down the left
// column and rows 12 to 21 down the right one, under headings that name the three coordinates.
TEST(EditorPages, WaypointRowsRunDownTwoColumns) {
    // The ids are written out because they follow no fixed step: the X edits go up by 4 as far as
    // 1097 and by 3 from there on, and the check boxes change their step as well. The label
    // belongs to the check box, whose id is in enabled, and so the three edits need accessible
    // names.
    const struct {
        std::string_view label;
        int enabled, x, y, z;
    } rows[] = {
        {"&Initial Start:", 1038, 1057, 1058, 1059},
        {"A&lternative Start 1:", 1039, 1061, 1062, 1063},
        {"Alternative &Start 2:", 1040, 1065, 1066, 1067},
        {"Alter&native Start 3:", 1041, 1069, 1070, 1071},
        {"Waypoint &1:", 1042, 1073, 1074, 1075},
        {"Waypoint &2:", 1043, 1077, 1078, 1079},
        {"Waypoint &3:", 1044, 1081, 1082, 1083},
        {"Waypoint &4:", 1045, 1085, 1086, 1087},
        {"Waypoint &5:", 1046, 1089, 1090, 1091},
        {"Waypoint &6:", 1048, 1093, 1094, 1095},
        {"Waypoint &7:", 1052, 1097, 1098, 1099},
        {"Waypoint &8:", 1056, 1100, 1101, 1102},
        {"Ren&dezvous:", 1060, 1103, 1104, 1105},
        {"&Hyperspace:", 1064, 1106, 1107, 1108},
        {"&Team #1 Briefing:", 1068, 1109, 1110, 1111},
        {"T&eam #2 Briefing:", 1072, 1112, 1113, 1114},
        {"Te&am #3 Briefing:", 1076, 1115, 1116, 1117},
        {"Tea&m #4 Briefing:", 1080, 1118, 1119, 1120},
        {"Team #5 &Briefing:", 1084, 1121, 1122, 1123},
        {"Team #6 B&riefing:", 1088, 1124, 1125, 1126},
        {"Team #7 Brie&fing:", 1092, 1127, 1128, 1129},
        {"Team #8 Briefin&g:", 1096, 1130, 1131, 1132},
    };
    // The count expected below comes to 22 * 5 + 6 + 1 = 117. It takes in controls without an id,
    // so a stray label fails here although no lookup by id would find it.
    const WindowTemplate& page = WindowTemplateById(114);
    // 22 rows of a check box and three edits, a label each, three headings per column, and the
    // way to the map below the right column.
    EXPECT_EQ(page.controls.size(), std::size(rows) * 5 + 6 + 1);
    const ControlTemplate* map = FindControl(page, IDC_SHOW_ON_MAP);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(ShownText(page, *map), "Show on Ma&p");
    // One entry for each column, left then right, as both run from top to bottom on their own: row
    // 12 starts again at the top of the right column and must not be compared with row 11. In both
    // arrays -1 means that no row of the column has been seen yet.
    int previousTop[2] = {-1, -1};
    int columnX[2] = {-1, -1};
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const auto& row = rows[k];
        SCOPED_TRACE(row.label);
        const ControlTemplate* box = FindControl(page, row.enabled);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->kind, CHECK_BOX);
        EXPECT_EQ(box->style, CHECK);
        EXPECT_EQ(ShownText(page, *box), row.label);
        // ShownText gives only the label's text, and the checks below need its rectangle, so the
        // label is looked up again.
        const auto label =
            std::ranges::find(page.controls, row.enabled, &ControlTemplate::labelFor);
        ASSERT_NE(label, page.controls.end());

        // Builds the first part of the edits' names from the label. "Team #5 &Briefing:" becomes
        // "Team #5 Briefing:" without its mnemonic, then loses its last character, the colon that
        // ends every label in the table. The Y edit of that row must then be named "Team #5
        // Briefing Y".
        const std::string shown = platform::WithoutMnemonics(row.label);
        const std::string position = shown.substr(0, shown.size() - 1);
        // Holds the right edge of the last control passed while the checks go along the row:
        // label, check box, X, Y, Z. Each control must start at or after it, so neighbours may
        // touch but not overlap or change places.
        int left = label->rect.x + label->rect.width;
        EXPECT_LE(left, box->rect.x);
        left = box->rect.x + box->rect.width;
        const int axes[] = {row.x, row.y, row.z};
        for (int axis = 0; axis < 3; ++axis) {
            // Indexing the literal picks one character, 'X' for axis 0, and adding it appends that
            // character to the string.
            const std::string name = position + " " + "XYZ"[axis];
            SCOPED_TRACE(name);
            const ControlTemplate* edit = FindControl(page, axes[axis]);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->kind, EDIT);
            // Only the X edit of the initial start refuses other characters than digits.
            EXPECT_EQ(edit->style, k == 0 && axis == 0 ? DIGITS_BOX : TEXT_BOX);
            EXPECT_EQ(edit->accessibleName, name);
            EXPECT_LE(left, edit->rect.x);
            // The X edit sets the line for its row; Y and Z must have exactly the same top.
            EXPECT_EQ(edit->rect.y, FindControl(page, row.x)->rect.y);
            left = edit->rect.x + edit->rect.width;
            // The heading of this coordinate's column stands above the first row of edits.
            const bool headed = std::ranges::any_of(page.controls, [&](const ControlTemplate& c) {
                // The view has length 1 because the literal does not end after the wanted letter:
                // read as a C string, axis 0 would give "XYZ". The heading must share the edit's
                // left edge, which keeps the headings of the two columns apart, and must end at or
                // above the edit's top.
                return c.kind == ControlKind::Label &&
                       c.text == std::string_view(&"XYZ"[axis], 1) && c.rect.x == edit->rect.x &&
                       c.rect.y + c.rect.height <= edit->rect.y;
            });
            EXPECT_TRUE(headed);
        }

        // Row 11, "Waypoint &8:", is the last of the left column and row 12, "Ren&dezvous:", the
        // first of the right one. Moving a row from one column to the other means changing this
        // limit.
        const int column = k < 12 ? 0 : 1;
        EXPECT_GT(box->rect.y, previousTop[column]);
        previousTop[column] = box->rect.y;
        // The first row of a column sets the left edge that its later labels must match, so the
        // comparison below says something only from the second row on.
        if (columnX[column] < 0) {
            columnX[column] = label->rect.x;
        }
        EXPECT_EQ(label->rect.x, columnX[column]);
    }
    // Waits until both columns have set their left edge. The right labels must start more than 100
    // units after the left ones: with the left at 7, 107 would fail and 108 pass.
    EXPECT_LT(columnX[0] + 100, columnX[1]);
}

} // namespace
} // namespace sortiecraft::resources
