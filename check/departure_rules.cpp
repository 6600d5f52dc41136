#include "check/departure_rules.hpp"

#include "check/record_bytes.hpp"

namespace sortiecraft::check {

void CheckDeparture(const MissionDocument& document, const MissionState& state, int slot,
                    Findings& findings) {
    const FlightGroup& group = document.flightGroups[static_cast<std::size_t>(slot)];
    // A new group's departure is "None" and "None": used, but never met, and asking nothing.
    const bool neverSet =
        group.departA.trigger == TRIGGER_NONE && group.departB.trigger == TRIGGER_NONE;
    if (!neverSet && PairIsUsed(group.departA, group.departB)) {
        const Expression depart{{group.departA, group.departB}, {group.departAndOr}, 0, 1};
        Reading reading;
        Read(depart, state, reading);
        const RecordSpot spot = FlightGroupSpot(slot, FlightGroupPart::Conditions, 2);
        const bool atOnce = reading.whole == Verdict::Met;
        ReportConditions(depart, reading, ExpressionPlace{{"depart", ""}, {spot, spot}},
                         FlightGroupWhere{document, slot}, document, !atOnce, findings);
        if (atOnce) {
            findings.add(
                Severity::Warning, FlightGroupWhere{document, slot, "depart"},
                [](Text& text) {
                    WriteFiresAtOnce(text, "the group leaves as soon as it arrives");
                },
                spot);
        }
    }
    // The editor does not show the departure clock, which makes the group leave at that mission
    // time; a file written by other rules may hold a countermeasure there.
    const std::uint8_t minutes = ByteAt(group, DEPARTURE_CLOCK_MINUTES);
    const std::uint8_t seconds = ByteAt(group, DEPARTURE_CLOCK_SECONDS);
    if (minutes != 0 || seconds != 0) {
        findings.add(
            Severity::Note, FlightGroupWhere{document, slot},
            [&](Text& text) {
                text << "Its departure clock (bytes 1313 and 1314), which the editor does not "
                        "show, makes it leave at mission time "
                     << minutes << ":" << (seconds < 10 ? "0" : "") << seconds << ".";
            },
            FlightGroupSpot(slot));
    }
}

} // namespace sortiecraft::check
