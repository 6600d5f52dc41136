#pragma once

#include "model/flight_group_references.hpp"
#include "model/mission_document.hpp"

#include <string>
#include <vector>

namespace sortiecraft {

enum class Severity { Error, Warning, Note };

// One thing the game would do otherwise than the mission maker likely means.
struct Finding {
    Severity severity = Severity::Note;
    // Where, for a person: "mission", "flight group 3 \"Red\", start 1".
    std::string where;
    // A plain sentence a mission maker understands.
    std::string text;
    // The record and the part of it concerned, so that an editor can open there.
    RecordSpot spot;
};

// Every finding for the mission, errors first, then warnings, then notes, each kind in mission
// order. The document is only read.
std::vector<Finding> CheckMission(const MissionDocument& document);

const char* SeverityName(Severity severity); // "error", "warning", "note"

// The finding as one line: "error: flight group 3 \"Red\", start 1: It names ...".
std::string FindingLine(const Finding& finding);

} // namespace sortiecraft
