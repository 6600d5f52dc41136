#pragma once

#include "check/findings.hpp"
#include "model/flight_group_references.hpp"

namespace sortiecraft::check {

// Visits the places that name a flight group and gives an error for each that names one the
// mission does not have.
class MissingFlightGroups {
  public:
    MissingFlightGroups(const MissionDocument& document, Findings& findings)
        : document_(document), findings_(findings) {}

    // Inlined into the walk, which visits many places and finds few of them missing. The group
    // a drop-off names, stored as index + 1, is the order rules' to judge over the whole range
    // the game allows there. A mothership the game does not read is no fault.
    void operator()(const ConstFlightGroupReference& reference) const {
        if (!reference.plusOne && reference.inUse() &&
            reference.slot() >= document_.flightGroupCount) {
            report(reference);
        }
    }

  private:
    void report(const ConstFlightGroupReference& reference) const;

    const MissionDocument& document_;
    Findings& findings_;
};

} // namespace sortiecraft::check
