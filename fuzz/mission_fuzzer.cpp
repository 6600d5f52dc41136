// Feeds arbitrary bytes to the mission reader, and whatever it accepts to everything that reads a
// mission's insides: the mission check, the command line's JSON dump and the build back from it,
// the briefings' event walk, a briefing's events and texts edited as the Briefing window edits
// them, and a move and a delete of a flight group with their renumbering, each an undo step as in
// the editor. Undoing them must give back the loaded mission, and whatever the reader accepts must
// save as a file that reads back and saves again to the very same bytes.

#include "check/mission_check.hpp"
#include "cli/dump_json.hpp"
#include "cli/mission_from_json.hpp"
#include "common/little_endian.hpp"
#include "model/briefing_events.hpp"
#include "model/briefing_script.hpp"
#include "model/mission_file.hpp"
#include "model/undo_history.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using namespace sortiecraft;

// The document is large; the editor keeps one for its whole run, and so does the fuzzer, which
// also makes every load start from whatever the previous input left behind. The history too
// lives as long as the editor and starts again at every load, as at Open.
MissionDocument document;
UndoHistory history(document);

void Require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

// The check window and the command line show the findings in the order given: errors first,
// then warnings, then notes.
void CheckTheMission() {
    const std::vector<Finding> findings = CheckMission(document);
    Require(
        std::is_sorted(findings.begin(), findings.end(),
                       [](const Finding& a, const Finding& b) { return a.severity < b.severity; }));
}

// The mission a build makes from the JSON text.
MissionDocument built;

// Building from what the dump wrote must give the mission's very bytes, without a word of
// complaint; the JSON tree for code that looks into a mission must be what the text says.
void DumpAndBuildTheMission(const std::vector<std::uint8_t>& saved) {
    const std::string text = MissionJsonText(document);
    Require(ReadMissionJson(text, built).empty());
    Require(BuildMissionBytes(built) == saved);
    Require(nlohmann::ordered_json::parse(text) == MissionJson(document));
}

// The renumbering rewrites a tag event's flight group word where the walk points, so each event
// must follow the one before it within the event words, and the word inside its own event.
void WalkBriefingEvents() {
    for (const std::vector<std::uint8_t>& briefing : document.sections.briefings) {
        std::size_t next = BRIEFING_EVENTS_BEGIN;
        ForEachBriefingEvent(briefing, [&](const BriefingEvent& event) {
            const std::size_t end = event.offset + event.size();
            Require(event.offset == next && end <= BRIEFING_EVENTS_END && end <= briefing.size());
            const std::size_t flightGroup = event.flightGroupOffset();
            Require(flightGroup == 0 || flightGroup + 2 <= end);
            next = end;
        });
    }
}

// Whatever the file's events are, the edits either are done or refused: the briefing keeps its
// form (its tags and texts read to its very end, the events' count of words true once an edit
// of them was done), and undo gives back the loaded mission.
void EditABriefingAndUndo(std::span<const std::uint8_t> input,
                          const std::vector<std::uint8_t>& loaded) {
    std::vector<std::uint8_t>& briefing =
        document.sections.briefings[input.size() % BRIEFING_COUNT];
    if (BriefingLength(briefing) != briefing.size()) {
        return;
    }
    const int entry = static_cast<int>(input[input.size() / 2] % BRIEFING_TEXT_COUNT);
    const auto time = static_cast<std::uint16_t>(input[input.size() / 3] * 39);
    const BriefingEdit inserted = InsertBriefingEvent(
        briefing, {time, BRIEFING_NARRATION_TYPE, {static_cast<std::int16_t>(entry)}});
    SetBriefingEntry(briefing, BriefingEntryKind::Text, entry, "Proceed to the nav buoy");
    MoveBriefingEntry(briefing, BriefingEntryKind::Text, entry, 1);
    MoveBriefingEvent(briefing, 0, 1);
    RemoveBriefingEntry(briefing, BriefingEntryKind::Tag, entry);
    RemoveBriefingEventAt(briefing, 0);
    Require(BriefingLength(briefing) == briefing.size());
    Require(!inserted.done() || ReadLeUint32(briefing.data() + BRIEFING_EVENT_WORDS_AT) ==
                                    BriefingEventWordsUsed(briefing));
    history.record(document, "Briefing");
    while (history.canUndo()) {
        history.undo(document);
    }
    Require(!history.isModified() && BuildMissionBytes(document) == loaded);
}

int SlotFrom(std::size_t value, int count) {
    return static_cast<int>(value % static_cast<std::size_t>(count));
}

// The slots moved and deleted come from the input, so that different inputs edit different
// flight groups and not always the first. The move always goes somewhere else, so that it
// renumbers.
void EditAndUndo(std::span<const std::uint8_t> input, const std::vector<std::uint8_t>& loaded) {
    const int count = document.flightGroupCount;
    if (count == 0) {
        return;
    }
    if (count > 1) {
        const int from = SlotFrom(input[input.size() / 2], count);
        const int to = (from + 1 + SlotFrom(input[input.size() / 3], count - 1)) % count;
        MoveFlightGroup(document, from, to);
        history.record(document, "Move Flight Group");
    }
    DeleteFlightGroup(document, SlotFrom(input.size(), count));
    history.record(document, "Delete Flight Group");
    while (history.canUndo()) {
        history.undo(document);
    }
    Require(!history.isModified() && BuildMissionBytes(document) == loaded);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span input(data, size);
    const LoadResult first = LoadMissionBytes(document, input);
    const std::vector<std::uint8_t> saved = BuildMissionBytes(document);
    if (first.status == LoadStatus::Rejected) {
        Require(document.flightGroupCount == 0 && document.radioMessageCount == 0);
        return 0;
    }
    history.reset(document);
    CheckTheMission();
    DumpAndBuildTheMission(saved);
    WalkBriefingEvents();
    EditABriefingAndUndo(input, saved);
    EditAndUndo(input, saved);
    // The first save may differ from the input: the header's counts are rewritten, missing
    // sections are completed, the description gets its terminator and the signature. The saved
    // file already has all of that, so reading it must find it complete, and saving it again
    // must change nothing.
    const LoadResult second = LoadMissionBytes(document, saved);
    Require(second.status == LoadStatus::Loaded && BuildMissionBytes(document) == saved);
    return 0;
}
