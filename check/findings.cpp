/*
 * Turns the collected findings into the final list, errors first, then warnings, then notes, each
 * group in the order found, with every finding holding a share of the one text buffer.
 */
#include "check/findings.hpp"

namespace sortiecraft::check {

std::vector<Finding> Findings::sorted() && {
    if (found_.empty()) {
        return {};
    }
    const std::shared_ptr<const char[]> lines = lines_.shared();
    std::vector<Finding> all;
    all.reserve(found_.size());
    for (const Severity severity : {Severity::Error, Severity::Warning, Severity::Note}) {
        for (const Found& found : found_) {
            if (found.severity == severity) {
                all.push_back(
                    {severity, found.spot, lines, found.lineAt, found.textAt, found.lineEnd});
            }
        }
    }
    return all;
}

} // namespace sortiecraft::check
