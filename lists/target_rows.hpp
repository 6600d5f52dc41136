#pragma once

#include "model/mission_document.hpp"

#include <optional>
#include <string>
#include <vector>

namespace sortiecraft {

inline constexpr int DEPEND_TYPE_NONE = 0;
inline constexpr int DEPEND_TYPE_FLIGHT_GROUP = 1;
inline constexpr int DEPEND_TYPE_SHIP_TYPE = 2;
inline constexpr int DEPEND_TYPE_IFF = 5;
inline constexpr int DEPEND_TYPE_ALL_SHIP_TYPES_EXCEPT = 16;
inline constexpr int DEPEND_TYPE_TEAM = 21;
inline constexpr int UNKNOWN_TARGET_ROWS = 100;

// The names of the document's flight groups in slot order, each as stored (an empty name gives
// an empty row).
std::vector<std::string> FlightGroupNameRows(const MissionDocument& document);

// The rows a target selector lists for a Depend Type. Only the low 8 bits of dependType count,
// taken as a signed byte. Both ship-type Depend Types list the ship types from "X-Wing", as the
// game reads their value 0 as the X-Wing. With plainNames the ship types and IFFs of "Ship Type"
// and "IFF Code" go without their "Any" prefix; "All Ship Types except" never has it.
std::vector<std::string> TargetRows(const MissionDocument& document, int dependType,
                                    bool plainNames);

// Row row of those rows, or nothing when they have no such row: what a selector shows for a
// stored value, without building every row.
std::optional<std::string> TargetRowText(const MissionDocument& document, int dependType,
                                         bool plainNames, int row);

} // namespace sortiecraft
