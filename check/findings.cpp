#include "check/findings.hpp"

namespace sortiecraft::check {

void Findings::keep(Severity severity, RecordSpot spot, std::size_t lineAt, std::size_t textAt) {
    // Most missions have a few findings or none, some have hundreds: room for several dozen at
    // the first spares the smallest steps of growing.
    if (found_.empty()) {
        found_.reserve(64);
    }
    found_.push_back({severity, spot, lineAt, textAt, lines_.size()});
}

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

void FlightGroupWhere::operator()(Text& text) const {
    text.flightGroup(document, slot);
    if (!part.empty()) {
        text << ", " << part;
        if (number != 0) {
            text << " " << number;
        }
    }
}

} // namespace sortiecraft::check
