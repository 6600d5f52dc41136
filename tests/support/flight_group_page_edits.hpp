#pragma once

#include "model/flight_group.hpp"
#include "support/mission_bytes.hpp"

#include <functional>
#include <span>
#include <vector>

namespace sortiecraft::fixture {

// What a person does on one control of a Flight Group Editor page, for a backend's test to carry
// out through its real controls.
struct PageStep {
    enum class Act {
        TypeOver,     // selects the edit's text and types the text over it
        PickRow,      // picks the row of the selector, which reads as the text
        Click,        // clicks the button
        SeesDisabled, // finds the control greyed
    };
    Act act;
    int control;
    const char* text = "";
    int row = -1;
};

// One field changed on one page, and what the change means for the flight group's record.
struct PageEdit {
    const char* what;
    int tab;
    int page;
    std::vector<PageStep> steps;
    std::function<void(FlightGroup& record)> expect;
};

// The flight group of the realistic mission that the page edits change.
inline constexpr int EDITED_FLIGHT_GROUP = 0;

// A change on each page of the editor, which together touch fields all over the record.
std::span<const PageEdit> FlightGroupPageEdits();

// The mission as saved after every page edit: the flight group changed as each edit says, and
// the signature every save appends after the description. Throws std::logic_error for an edit
// that would leave the record as it was, which the file could not tell from no edit at all.
MissionContent AfterPageEdits(const MissionContent& original);

} // namespace sortiecraft::fixture
