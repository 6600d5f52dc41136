#pragma once

namespace sortiecraft::json_keys {

// The names a mission's JSON gives its parts, for the dump that writes them, the build that reads
// them, the diff that compares them and the schema that describes them. Fields within a record are
// named by its field table.

// Names the schema of a hand-written file for an editor of JSON; the build passes over it.
inline constexpr const char* SCHEMA = "$schema";
inline constexpr const char* GAME = "game";
inline constexpr const char* FLIGHT_GROUP_COUNT = "flightGroupCount";
inline constexpr const char* RADIO_MESSAGE_COUNT = "radioMessageCount";
inline constexpr const char* HEADER = "header";
inline constexpr const char* FLIGHT_GROUPS = "flightGroups";
inline constexpr const char* GOAL_TEXTS = "goalTexts"; // within a flight group
inline constexpr const char* RADIO_MESSAGES = "radioMessages";
inline constexpr const char* GLOBAL_GOALS = "globalGoals";
inline constexpr const char* GOAL_COUNT = "count";                      // within a team's goals
inline constexpr const char* GOALS = "goals";                           // within a team's goals
inline constexpr const char* UNPLAYED_GOAL_TEXTS = "unplayedGoalTexts"; // within a team's goals
inline constexpr const char* TEAMS = "teams";
inline constexpr const char* BRIEFINGS = "briefings";
inline constexpr const char* DESCRIPTION = "description";
inline constexpr const char* TRAILING = "trailing";
// A choice as the dump writes it: the stored byte and the row it selects (null when none does).
inline constexpr const char* CHOICE_VALUE = "value";
inline constexpr const char* CHOICE_TEXT = "text";
// Appended to a text field's name for all its bytes, written when some follow the terminator.
inline constexpr const char* RAW_SUFFIX = "@raw";

} // namespace sortiecraft::json_keys
