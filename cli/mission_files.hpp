#pragma once

#include "model/mission_document.hpp"

#include <ostream>
#include <string>

namespace sortiecraft {

// Opens a mission file as the editor's Open does: reset, then load. The editor starts a new
// mission under a name that does not exist yet, but a command given a missing input has nothing
// to work on, so here that is an error. What the user must hear goes to err; returns false when
// the command cannot go on.
bool OpenMission(MissionDocument& document, const std::string& path, std::ostream& err);

// Saves the mission as the editor's Save does, and gives the command's exit code: a failure's
// message goes to err.
int SaveMissionFile(const MissionDocument& document, const std::string& path, std::ostream& err);

} // namespace sortiecraft
