/*
 * Reads and edits the events and the tag and text entries of a briefing held as raw bytes. An
 * event edit parses the list with ReadScript, changes a copy and lets WriteEvents lay it out
 * again; it needs a closing end event and is refused with a BriefingRefusal before any byte
 * changes. An entry edit rewrites the length-prefixed characters after the fixed part, which can
 * resize the vector. Removing or moving an entry then goes through RenumberEntryUsers, so that
 * events naming entries by index still name the same text. Nothing is cached: each call reads the
 * bytes afresh.
 */
#include "model/briefing_script.hpp"

#include "common/little_endian.hpp"
#include "model/mission_sections.hpp"

#include <algorithm>
#include <array>

namespace sortiecraft {

namespace {

constexpr std::size_t DURATION_AT = 0;

// The events as read, where each starts, and the end event's time when the list closes with it.
struct Script {
    std::vector<BriefingEventEntry> events;
    std::vector<std::size_t> offsets;
    // Unset when the walk stops anywhere but at an end event, or the briefing is shorter than its
    // fixed part. WriteEvents dereferences it, so the event edits refuse with NoEnd first.
    std::optional<std::uint16_t> endTime;
    std::size_t usedEnd = BRIEFING_EVENTS_BEGIN; // past the end event, or the last event read
};

std::uint16_t Word(std::span<const std::uint8_t> bytes, std::size_t at) {
    return ReadLeUint16(bytes.data() + at);
}

Script ReadScript(std::span<const std::uint8_t> briefing) {
    Script script;
    if (briefing.size() < BRIEFING_FIXED_SIZE) {
        return script;
    }
    ForEachBriefingEvent(briefing, [&](const BriefingEvent& event) {
        BriefingEventEntry entry{Word(briefing, event.offset), event.type, {}};
        for (std::size_t k = 0; k < event.variableCount; ++k) {
            entry.variables.push_back(
                static_cast<std::int16_t>(Word(briefing, event.offset + 4 + 2 * k)));
        }
        script.events.push_back(std::move(entry));
        script.offsets.push_back(event.offset);
        script.usedEnd = event.offset + event.size();
    });
    const std::size_t at = script.usedEnd;
    // The walk stops at the end type without visiting it, so the end event, if there is one,
    // starts where the last event stopped. An empty list has it at byte 10, which makes usedEnd 14
    // and the count of words 2.
    if (at + 4 <= BRIEFING_EVENTS_END && Word(briefing, at + 2) == BRIEFING_END_TYPE) {
        script.endTime = Word(briefing, at);
        script.usedEnd = at + 4;
    }
    return script;
}

void WriteWordCount(std::vector<std::uint8_t>& briefing, std::size_t usedEnd) {
    WriteLeUint32(briefing.data() + BRIEFING_EVENT_WORDS_AT,
                  static_cast<std::uint32_t>((usedEnd - BRIEFING_EVENTS_BEGIN) / 2));
}

// Writes the events and the end event over the old ones; the words the old ones used past the
// new end become zero, and the words after them stay as they are.
BriefingEdit WriteEvents(std::vector<std::uint8_t>& briefing, const Script& old,
                         const std::vector<BriefingEventEntry>& events, int event) {
    std::size_t words = 2;
    for (const BriefingEventEntry& entry : events) {
        words += 2 + entry.variables.size();
    }
    // Tested before the first write, so a refusal leaves the briefing as it was.
    if (words > BRIEFING_EVENT_WORD_COUNT) {
        return {BriefingRefusal::EventsFull};
    }
    std::size_t at = BRIEFING_EVENTS_BEGIN;
    const auto put = [&](std::uint16_t word) {
        WriteLeUint16(briefing.data() + at, word);
        at += 2;
    };
    for (const BriefingEventEntry& entry : events) {
        put(entry.time);
        put(entry.type);
        for (const std::int16_t variable : entry.variables) {
            put(static_cast<std::uint16_t>(variable));
        }
    }
    // The end event keeps the time it was read with and does not take BRIEFING_END_TIME.
    put(*old.endTime);
    put(BRIEFING_END_TYPE);
    // If the old list ended at byte 30 and the new one ends at 22, bytes 22 to 29 are cleared;
    // when the list has grown, max makes the range empty.
    std::fill(briefing.begin() + static_cast<std::ptrdiff_t>(at),
              briefing.begin() + static_cast<std::ptrdiff_t>(std::max(at, old.usedEnd)),
              std::uint8_t{0});
    WriteWordCount(briefing, at);
    return {BriefingRefusal::None, event};
}

// Whether the event may be written; in place of old, it may keep what a person could not give
// it: old's type, or a time the file gave it.
BriefingRefusal CheckEvent(const BriefingEventEntry& event,
                           const BriefingEventEntry* old = nullptr) {
    if (event.time > BRIEFING_LAST_EVENT_TIME && (old == nullptr || event.time != old->time)) {
        return BriefingRefusal::TimeOutOfRange;
    }
    // Passing this also means the type has a known variable count: an addable type has one, and
    // old's type was read through the same table.
    if (!BriefingTypeAddable(event.type) && (old == nullptr || event.type != old->type)) {
        return BriefingRefusal::TypeNotAddable;
    }
    if (static_cast<int>(event.variables.size()) != BriefingEventVariableCount(event.type)) {
        return BriefingRefusal::WrongVariableCount;
    }
    return BriefingRefusal::None;
}

// Where an event of the time goes: after the events of its time and of earlier ones.
int PlaceFor(const std::vector<BriefingEventEntry>& events, std::uint16_t time) {
    // Stops at the first later event even if the list is out of order: time 10 goes to index 3
    // among 0, 10, 10, 20, and time 30 to index 1 among 0, 50, 20.
    const auto later = std::find_if(events.begin(), events.end(),
                                    [time](const BriefingEventEntry& e) { return e.time > time; });
    return static_cast<int>(later - events.begin());
}

// Where each of the 64 entries starts: its length word. Nothing when the bytes end inside one.
std::optional<std::array<std::size_t, BRIEFING_ENTRY_COUNT>>
EntryOffsets(std::span<const std::uint8_t> briefing) {
    std::array<std::size_t, BRIEFING_ENTRY_COUNT> offsets{};
    std::size_t at = BRIEFING_FIXED_SIZE;
    for (std::size_t entry = 0; entry < BRIEFING_ENTRY_COUNT; ++entry) {
        offsets[entry] = at;
        // The length word must fit before it is read, and then the characters it counts. One entry
        // that runs over spoils the whole result, so EntryExists is false for every entry of such
        // a briefing.
        if (at + 2 > briefing.size() || at + 2u + Word(briefing, at) > briefing.size()) {
            return std::nullopt;
        }
        at += 2u + Word(briefing, at);
    }
    return offsets;
}

// Tags fill slots 0 to 31 and texts follow, so text 3 is slot 35.
std::size_t EntrySlot(BriefingEntryKind kind, int index) {
    return static_cast<std::size_t>(index) +
           (kind == BriefingEntryKind::Text ? BRIEFING_TAG_COUNT : 0);
}

bool EntryExists(std::span<const std::uint8_t> briefing, BriefingEntryKind kind, int index) {
    return index >= 0 && index < BriefingEntryCount(kind) && EntryOffsets(briefing).has_value();
}

// Gives the entry in slot (0 to 63) the characters, whatever their length.
void PutEntry(std::vector<std::uint8_t>& briefing, std::size_t slot, std::string_view characters) {
    // Dereferenced untested, so callers check EntryExists beforehand. The offsets are worked out
    // anew on each call because writing one entry can shift those after it.
    const std::size_t at = (*EntryOffsets(briefing))[slot];
    const auto begin = briefing.begin() + static_cast<std::ptrdiff_t>(at + 2);
    const std::size_t length = Word(briefing, at);
    if (length == characters.size() &&
        std::equal(characters.begin(), characters.end(), begin,
                   [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; })) {
        return;
    }
    // Erasing and inserting move the bytes behind the entry, so characters must not be a view into
    // briefing, and views into it taken earlier may no longer hold.
    briefing.erase(begin, begin + static_cast<std::ptrdiff_t>(length));
    briefing.insert(briefing.begin() + static_cast<std::ptrdiff_t>(at + 2), characters.begin(),
                    characters.end());
    WriteLeUint16(briefing.data() + at, static_cast<std::uint16_t>(characters.size()));
}

// The entries of the kind, all of them, and their bytes written back in their place.
std::vector<std::string> Entries(std::span<const std::uint8_t> briefing, BriefingEntryKind kind) {
    std::vector<std::string> entries;
    for (int index = 0; index < BriefingEntryCount(kind); ++index) {
        // Copied into strings of their own, because the views would not survive WriteEntries
        // changing the vector.
        entries.emplace_back(BriefingEntry(briefing, kind, index));
    }
    return entries;
}

void WriteEntries(std::vector<std::uint8_t>& briefing, BriefingEntryKind kind,
                  const std::vector<std::string>& entries) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        PutEntry(briefing, EntrySlot(kind, static_cast<int>(index)), entries[index]);
    }
}

// Calls renumber with every event that names an entry of the kind and the number it names; the
// number renumber returns replaces it, and none removes the event. The count of event words stays
// true when the events close with the end event.
template <typename Renumber>
void RenumberEntryUsers(std::vector<std::uint8_t>& briefing, BriefingEntryKind kind,
                        const Renumber& renumber) {
    const Script script = ReadScript(briefing);
    // Goes from last to first: removing an event shifts the ones behind it, while the offsets of
    // those still to be handled stay true.
    for (std::size_t k = script.events.size(); k-- > 0;) {
        const BriefingEventEntry& event = script.events[k];
        if (BriefingEntryNamedBy(event.type) != kind) {
            continue;
        }
        if (const std::optional<int> named = renumber(event.variables[0])) {
            WriteLeUint16(briefing.data() + script.offsets[k] + 4,
                          static_cast<std::uint16_t>(*named));
            continue;
        }
        // Works without an end event too, so entry edits have no need to refuse with NoEnd.
        RemoveBriefingEvent(briefing,
                            BriefingEvent{script.offsets[k], event.type, event.variables.size()});
    }
    const Script after = ReadScript(briefing);
    if (after.endTime) {
        WriteWordCount(briefing, after.usedEnd);
    }
}

} // namespace

int BriefingEntryCount(BriefingEntryKind kind) {
    return static_cast<int>(kind == BriefingEntryKind::Tag ? BRIEFING_TAG_COUNT
                                                           : BRIEFING_TEXT_COUNT);
}

std::size_t BriefingEntryLongest(BriefingEntryKind kind) {
    return (kind == BriefingEntryKind::Tag ? BRIEFING_TAG_BUFFER : BRIEFING_TEXT_BUFFER) - 1;
}

const char* BriefingEntryName(BriefingEntryKind kind) {
    return kind == BriefingEntryKind::Tag ? "text tag" : "text";
}

// Leaves 1 and 3 to 25. Types 26 to 33 have a variable count but are still refused, and the end
// type fails the first test with its -1.
bool BriefingTypeAddable(std::uint16_t type) {
    return BriefingEventVariableCount(type) >= 0 && type != 0 && type != 2 && type < 26;
}

std::optional<BriefingEntryKind> BriefingEntryNamedBy(std::uint16_t type) {
    if (type == BRIEFING_TITLE_TYPE || type == BRIEFING_NARRATION_TYPE) {
        return BriefingEntryKind::Text;
    }
    if (type >= BRIEFING_FIRST_TEXT_TAG && type <= BRIEFING_LAST_TEXT_TAG) {
        return BriefingEntryKind::Tag;
    }
    return std::nullopt;
}

void SetBriefingDuration(std::vector<std::uint8_t>& briefing, std::int16_t frames) {
    WriteLeUint16(briefing.data() + DURATION_AT, static_cast<std::uint16_t>(frames));
}

bool BriefingTeamFlag(std::span<const std::uint8_t> briefing, int team) {
    return briefing[BRIEFING_TEAM_FLAGS_AT + static_cast<std::size_t>(team)] != 0;
}

void SetBriefingTeamFlag(std::vector<std::uint8_t>& briefing, int team, bool shown) {
    // A flag stored as 5 already counts as shown, so setting it to shown leaves the 5 in place and
    // does not make it 1.
    if (BriefingTeamFlag(briefing, team) != shown) {
        briefing[BRIEFING_TEAM_FLAGS_AT + static_cast<std::size_t>(team)] = shown ? 1 : 0;
    }
}

std::vector<BriefingEventEntry> BriefingEvents(std::span<const std::uint8_t> briefing) {
    return ReadScript(briefing).events;
}

bool BriefingHasEnd(std::span<const std::uint8_t> briefing) {
    return ReadScript(briefing).endTime.has_value();
}

// Counted from the events themselves and not from the stored count: a narration event of three
// words and the end event give 5.
std::size_t BriefingEventWordsUsed(std::span<const std::uint8_t> briefing) {
    return (ReadScript(briefing).usedEnd - BRIEFING_EVENTS_BEGIN) / 2;
}

BriefingEdit InsertBriefingEvent(std::vector<std::uint8_t>& briefing,
                                 const BriefingEventEntry& event) {
    const Script script = ReadScript(briefing);
    if (!script.endTime) {
        return {BriefingRefusal::NoEnd};
    }
    if (const BriefingRefusal refusal = CheckEvent(event); refusal != BriefingRefusal::None) {
        return {refusal};
    }
    std::vector<BriefingEventEntry> events = script.events;
    const int place = PlaceFor(events, event.time);
    events.insert(events.begin() + place, event);
    return WriteEvents(briefing, script, events, place);
}

BriefingEdit ReplaceBriefingEvent(std::vector<std::uint8_t>& briefing, int index,
                                  const BriefingEventEntry& event) {
    const Script script = ReadScript(briefing);
    if (index < 0 || static_cast<std::size_t>(index) >= script.events.size()) {
        return {BriefingRefusal::NoSuchEvent};
    }
    // Refers into script.events and not the copy edited below, so the erase does not disturb it.
    // CheckEvent needs it, hence the index test comes first.
    const BriefingEventEntry& old = script.events[static_cast<std::size_t>(index)];
    if (const BriefingRefusal refusal = CheckEvent(event, &old); refusal != BriefingRefusal::None) {
        return {refusal};
    }
    if (!script.endTime) {
        return {BriefingRefusal::NoEnd};
    }
    std::vector<BriefingEventEntry> events = script.events;
    int place = index;
    // An unchanged time keeps the event's index even among others of the same time. A new time
    // places it afresh in the list without it: with times 0, 10 and 20, giving the first 15 leaves
    // 10, 15 and 20, and place is 1.
    if (event.time == old.time) {
        events[static_cast<std::size_t>(index)] = event;
    } else {
        events.erase(events.begin() + index);
        place = PlaceFor(events, event.time);
        events.insert(events.begin() + place, event);
    }
    return WriteEvents(briefing, script, events, place);
}

BriefingRefusal RemoveBriefingEventAt(std::vector<std::uint8_t>& briefing, int index) {
    const Script script = ReadScript(briefing);
    if (!script.endTime) {
        return BriefingRefusal::NoEnd;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= script.events.size()) {
        return BriefingRefusal::NoSuchEvent;
    }
    std::vector<BriefingEventEntry> events = script.events;
    events.erase(events.begin() + index);
    // The removed event has no index to report, so -1 fills the place and is dropped.
    return WriteEvents(briefing, script, events, -1).refusal;
}

BriefingEdit MoveBriefingEvent(std::vector<std::uint8_t>& briefing, int index, int step) {
    const Script script = ReadScript(briefing);
    if (!script.endTime) {
        return {BriefingRefusal::NoEnd};
    }
    const int count = static_cast<int>(script.events.size());
    if (index < 0 || index >= count) {
        return {BriefingRefusal::NoSuchEvent};
    }
    const int place = index + step;
    if ((step != -1 && step != 1) || place < 0 || place >= count) {
        return {BriefingRefusal::NoPlaceToMove};
    }
    std::vector<BriefingEventEntry> events = script.events;
    auto& moved = events[static_cast<std::size_t>(index)];
    auto& passed = events[static_cast<std::size_t>(place)];
    // Taking the neighbour's time before the swap keeps the times in order: with events at 10 and
    // 20, moving the first down leaves both at 20, and moving the second up leaves both at 10.
    moved.time = passed.time;
    std::swap(moved, passed);
    return WriteEvents(briefing, script, events, place);
}

// An index out of range gives an empty view; otherwise the view points into briefing and lasts
// until those bytes change.
std::string_view BriefingEntry(std::span<const std::uint8_t> briefing, BriefingEntryKind kind,
                               int index) {
    const auto at = static_cast<std::size_t>(index);
    return index < 0                        ? std::string_view()
           : kind == BriefingEntryKind::Tag ? BriefingTag(briefing, at)
                                            : BriefingText(briefing, at);
}

BriefingRefusal SetBriefingEntry(std::vector<std::uint8_t>& briefing, BriefingEntryKind kind,
                                 int index, std::string_view characters) {
    if (!EntryExists(briefing, kind, index)) {
        return BriefingRefusal::NoSuchEntry;
    }
    if (characters.size() > BriefingEntryLongest(kind)) {
        return BriefingRefusal::EntryTooLong;
    }
    PutEntry(briefing, EntrySlot(kind, index), characters);
    return BriefingRefusal::None;
}

// An event behind the point where the walk stops is not counted, just as RenumberEntryUsers does
// not reach it.
int BriefingEntryUsers(std::span<const std::uint8_t> briefing, BriefingEntryKind kind, int index) {
    const std::vector<BriefingEventEntry> events = BriefingEvents(briefing);
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& event) {
        return BriefingEntryNamedBy(event.type) == kind && event.variables[0] == index;
    }));
}

BriefingRefusal RemoveBriefingEntry(std::vector<std::uint8_t>& briefing, BriefingEntryKind kind,
                                    int index) {
    if (!EntryExists(briefing, kind, index)) {
        return BriefingRefusal::NoSuchEntry;
    }
    std::vector<std::string> entries = Entries(briefing, kind);
    entries.erase(entries.begin() + index);
    // An empty entry at the end keeps the count at 32, as the entries behind index each move down
    // by one.
    entries.emplace_back();
    WriteEntries(briefing, kind, entries);
    const int last = static_cast<int>(entries.size());
    RenumberEntryUsers(briefing, kind, [&](int named) -> std::optional<int> {
        if (named == index) {
            return std::nullopt;
        }
        // With tag 3 removed, an event naming 5 now names 4, one naming 2 is left alone, and one
        // naming 40, past the last entry, keeps its number.
        return named > index && named < last ? named - 1 : named;
    });
    return BriefingRefusal::None;
}

BriefingRefusal MoveBriefingEntry(std::vector<std::uint8_t>& briefing, BriefingEntryKind kind,
                                  int index, int step) {
    if (!EntryExists(briefing, kind, index)) {
        return BriefingRefusal::NoSuchEntry;
    }
    const int other = index + step;
    // Also refuses at either end of the list, where other is -1 or the count.
    if ((step != -1 && step != 1) || !EntryExists(briefing, kind, other)) {
        return BriefingRefusal::NoPlaceToMove;
    }
    std::vector<std::string> entries = Entries(briefing, kind);
    std::swap(entries[static_cast<std::size_t>(index)], entries[static_cast<std::size_t>(other)]);
    WriteEntries(briefing, kind, entries);
    RenumberEntryUsers(briefing, kind, [&](int named) -> std::optional<int> {
        // Both numbers change in one pass over a single reading of the events, so an event turned
        // from index to other is not turned back.
        return named == index ? other : named == other ? index : named;
    });
    return BriefingRefusal::None;
}

} // namespace sortiecraft
