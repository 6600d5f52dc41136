/*
 * Words the error for a reference already found to name a missing flight group, turning its
 * zero-based slot into a number from 1.
 */
#include "check/reference_rules.hpp"

namespace sortiecraft::check {

void MissingFlightGroups::report(const ConstFlightGroupReference& reference) const {
    findings_.add(
        Severity::Error, reference.place.where(document_),
        [&](Text& text) {
            text << "It names flight group " << reference.slot() + 1
                 << ", which the mission does not have.";
        },
        reference.place.spot);
}

} // namespace sortiecraft::check
