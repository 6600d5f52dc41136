#pragma once

#include "cli/json_problem.hpp"
#include "model/mission_document.hpp"

#include <string_view>

namespace sortiecraft {

// Makes the document the mission the JSON text describes, in the shape the dump writes. Whatever
// the JSON leaves out takes the value of a new mission, flight group or radio message; a choice
// may be given by its value, its row text or both. Returns what is wrong; when any of it is an
// error the document is no mission to save.
JsonProblems ReadMissionJson(std::string_view text, MissionDocument& document);

} // namespace sortiecraft
