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
inline constexpr int RADIO_MESSAGE_EDITOR = 118;
inline constexpr int APPLICATION_ICON = 126;
inline constexpr int ABOUT_BOX = 127;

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

// Radio Message Editor.
inline constexpr int IDC_MESSAGE_DELAY = 1017;
inline constexpr int IDC_MESSAGE_TRIGGER = 1034;
inline constexpr int IDC_MESSAGE_DEPEND_TYPE = 1035;
inline constexpr int IDC_MESSAGE_TARGET = 1058;
inline constexpr int IDC_MESSAGE_DONE = 1078;
inline constexpr int IDC_MESSAGE_TEXT = 1079;
inline constexpr int IDC_MESSAGE_SHORT_DESCRIPTION = 1080;

// About box.
inline constexpr int IDC_ABOUT_OK = 1083;

} // namespace sortiecraft::resources
