#pragma once

#include "model/flight_group_references.hpp"
#include "model/mission_document.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft {

enum class Severity { Error, Warning, Note };

// One thing the game would do otherwise than the mission maker likely means.
struct Finding {
    Severity severity = Severity::Note;
    // The record and the part of it concerned, so that an editor can open there.
    RecordSpot spot;
    // The lines of all the findings of one check, which they share, so that a check with
    // hundreds of findings writes them into one text; and where this finding's line, its
    // sentence and its end are in it.
    std::shared_ptr<const char[]> lines;
    std::size_t lineAt = 0;
    std::size_t textAt = 0;
    std::size_t lineEnd = 0;

    // "error: flight group 3 \"Red\", start 1: It names ...".
    std::string_view line() const { return {lines.get() + lineAt, lineEnd - lineAt}; }
    // Where, for a person: "mission", "flight group 3 \"Red\", start 1".
    std::string_view where() const;
    // A plain sentence a mission maker understands.
    std::string_view text() const { return {lines.get() + textAt, lineEnd - textAt}; }
};

// Every finding for the mission, errors first, then warnings, then notes, each kind in mission
// order. The document is only read.
std::vector<Finding> CheckMission(const MissionDocument& document);

const char* SeverityName(Severity severity); // "error", "warning", "note"

// The finding as one line: "error: flight group 3 \"Red\", start 1: It names ...".
std::string FindingLine(const Finding& finding);

} // namespace sortiecraft
