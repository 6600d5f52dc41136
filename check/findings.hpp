#pragma once

#include "check/finding_text.hpp"
#include "check/mission_check.hpp"
#include "check/severity_names.hpp"

#include <concepts>
#include <string_view>
#include <vector>

// What every rule of the check uses to give a finding: the collection, and the places and spots
// an editor opens on. A rule writes only once it has found something, straight into the line of
// the finding, so a sound mission costs no text at all.
namespace sortiecraft::check {

// A finding's place or sentence: a text, or a function that writes it.
template <typename Part>
concept Writer = std::invocable<const Part&, Text&>;

inline void Write(Text& text, std::string_view part) {
    text << part;
}

template <Writer Part> void Write(Text& text, const Part& part) {
    part(text);
}

// The findings in the order found; putting errors first, then warnings, then notes takes one
// pass for each.
class Findings {
  public:
    // Keeps the finding "severity: place: sentence", its place and sentence given as texts or
    // written by functions.
    template <typename Where, typename Sentence>
    void add(Severity severity, const Where& where, const Sentence& sentence,
             RecordSpot spot = {}) {
        const std::size_t lineAt = lines_.size();
        Text text(lines_);
        text << SEVERITY_NAMES[static_cast<std::size_t>(severity)] << ": ";
        Write(text, where);
        text << ": ";
        const std::size_t textAt = lines_.size();
        Write(text, sentence);
        keep(severity, spot, lineAt, textAt);
    }

    // The findings, each sharing the lines.
    std::vector<Finding> sorted() &&;

  private:
    // A finding until the lines are done.
    struct Found {
        Severity severity;
        RecordSpot spot;
        std::size_t lineAt;
        std::size_t textAt;
        std::size_t lineEnd;
    };

    void keep(Severity severity, RecordSpot spot, std::size_t lineAt, std::size_t textAt) {
        // Most missions have a few findings or none, some have hundreds: room for several dozen
        // at the first spares the smallest steps of growing.
        if (found_.empty()) {
            found_.reserve(64);
        }
        found_.push_back({severity, spot, lineAt, textAt, lines_.size()});
    }

    Lines lines_;
    std::vector<Found> found_;
};

inline RecordSpot FlightGroupSpot(int slot, FlightGroupPart part = FlightGroupPart::General,
                                  int partSlot = 0) {
    return {slot, -1, part, partSlot};
}

inline RecordSpot MessageSpot(int slot) {
    return {-1, slot, FlightGroupPart::General, 0};
}

inline RecordSpot BriefingSpot(int briefing) {
    return {-1, -1, FlightGroupPart::General, 0, briefing};
}

// "flight group 3 \"Red\"", with the part after it when there is one: "flight group 3 \"Red\",
// order 2".
struct FlightGroupWhere {
    const MissionDocument& document;
    int slot;
    std::string_view part = {};
    int number = 0; // of the part, written when not 0

    void operator()(Text& text) const {
        text.flightGroup(document, slot);
        if (!part.empty()) {
            text << ", " << part;
            if (number != 0) {
                text << " " << number;
            }
        }
    }
};

} // namespace sortiecraft::check
