#pragma once

#include "model/mission_document.hpp"

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace sortiecraft {

// The whole mission as JSON: every field of every record under its field table name, in table
// order, with choices shown as their value and row text, and every section the editor does not
// show as hex, so that nothing of the mission is left out.
nlohmann::ordered_json MissionJson(const MissionDocument& document);

// The same JSON as text, one field to a line, as the dump command writes it.
void WriteMissionJson(std::ostream& out, const MissionDocument& document);
std::string MissionJsonText(const MissionDocument& document);

} // namespace sortiecraft
