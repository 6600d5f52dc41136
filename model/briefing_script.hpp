#pragma once

#include "model/briefing_entries.hpp"
#include "model/briefing_events.hpp"
#include "model/briefing_playback.hpp"
#include "model/briefing_time_text.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// One briefing read and edited as its parts: the duration, the teams it is shown to, the events
// in time order and its tags and texts. Every function works on the briefing's bytes as the
// mission holds them (document.sections.briefings[b]); a briefing nobody edits keeps every byte,
// and an edit writes only what it changes. An edit is either done or refused, and a refused one
// changes nothing.
namespace sortiecraft {

inline constexpr std::size_t BRIEFING_EVENT_WORD_COUNT =
    (BRIEFING_EVENTS_END - BRIEFING_EVENTS_BEGIN) / 2;
inline constexpr std::size_t BRIEFING_TEAM_COUNT = 10;
// The game keeps a tag in a buffer of 40 characters and a text in one of 320, terminator included.
inline constexpr std::size_t BRIEFING_TAG_BUFFER = 40;
inline constexpr std::size_t BRIEFING_TEXT_BUFFER = 320;
// The latest time an event a person adds may have: the end event comes at BRIEFING_END_TIME.
inline constexpr std::uint16_t BRIEFING_LAST_EVENT_TIME = BRIEFING_END_TIME - 1;

// The entries of a briefing: its tags (the labels the text tag events place on the map) and its
// texts (the title and the narration).
enum class BriefingEntryKind { Tag, Text };

// How many entries of the kind a briefing has, how many characters one may hold at most, and how
// a person names it ("text tag", "text").
int BriefingEntryCount(BriefingEntryKind kind);
std::size_t BriefingEntryLongest(BriefingEntryKind kind);
const char* BriefingEntryName(BriefingEntryKind kind);

// An event: its time in frames, its type and the type's variables, as many as the type takes.
struct BriefingEventEntry {
    std::uint16_t time = 0;
    std::uint16_t type = 0;
    std::vector<std::int16_t> variables;

    bool operator==(const BriefingEventEntry&) const = default;
};

// Why an edit was refused.
enum class BriefingRefusal {
    None,
    // The events do not close with the end event (a damaged file): its event words are left
    // as they are.
    NoEnd,
    // The events, the end event's two words included, would need more than the 400 words.
    EventsFull,
    // An event's time is not within 0 to BRIEFING_LAST_EVENT_TIME.
    TimeOutOfRange,
    // The type is not one a person adds (see BriefingTypeAddable).
    TypeNotAddable,
    // The variables are not as many as the type takes.
    WrongVariableCount,
    // No event or entry of that number.
    NoSuchEvent,
    NoSuchEntry,
    // The first event cannot move up, the last one down; nor the first or last entry.
    NoPlaceToMove,
    // The characters are as many as the game's buffer holds, or more.
    EntryTooLong,
};

// An edit of the events: refused, or done with the event's number among the events after it.
struct BriefingEdit {
    BriefingRefusal refusal = BriefingRefusal::None;
    int event = -1;

    bool done() const { return refusal == BriefingRefusal::None; }
};

// The types a person may add: all the game knows but the end and those that do nothing (0, 2
// and 26 to 33).
bool BriefingTypeAddable(std::uint16_t type);

// Which entry an event's first variable names, if any: a text for the title and the narration,
// a tag for the text tags.
std::optional<BriefingEntryKind> BriefingEntryNamedBy(std::uint16_t type);

// The frames played before the briefing starts over, as BriefingDuration reads them.
void SetBriefingDuration(std::vector<std::uint8_t>& briefing, std::int16_t frames);

// Whether team (0 to 9) is shown the briefing. Setting a flag already set keeps its byte.
bool BriefingTeamFlag(std::span<const std::uint8_t> briefing, int team);
void SetBriefingTeamFlag(std::vector<std::uint8_t>& briefing, int team, bool shown);

// The events before the end event, in the briefing's order; when there is no end event, those
// that can be read.
std::vector<BriefingEventEntry> BriefingEvents(std::span<const std::uint8_t> briefing);
// Whether the events close with the end event.
bool BriefingHasEnd(std::span<const std::uint8_t> briefing);
// The event words in use, the end event included.
std::size_t BriefingEventWordsUsed(std::span<const std::uint8_t> briefing);

// Adds the event after the events of its time and of earlier times.
BriefingEdit InsertBriefingEvent(std::vector<std::uint8_t>& briefing,
                                 const BriefingEventEntry& event);
// Gives event number index (from 0) the time, type and variables of event. It keeps its place
// unless its time changes; then it goes after the events of its new time. A type may stay what
// it was even when a person could not add it.
BriefingEdit ReplaceBriefingEvent(std::vector<std::uint8_t>& briefing, int index,
                                  const BriefingEventEntry& event);
BriefingRefusal RemoveBriefingEventAt(std::vector<std::uint8_t>& briefing, int index);
// Moves event index one place earlier (step -1) or later (step 1). Past an event of another time
// it takes that event's time, so that the events stay in time order.
BriefingEdit MoveBriefingEvent(std::vector<std::uint8_t>& briefing, int index, int step);

// Tag or text number index (from 0): its characters, Windows-1252, as BriefingTag and
// BriefingText read them.
std::string_view BriefingEntry(std::span<const std::uint8_t> briefing, BriefingEntryKind kind,
                               int index);
BriefingRefusal SetBriefingEntry(std::vector<std::uint8_t>& briefing, BriefingEntryKind kind,
                                 int index, std::string_view characters);
// How many events name the entry.
int BriefingEntryUsers(std::span<const std::uint8_t> briefing, BriefingEntryKind kind, int index);
// Removes the entry: the later ones move up one and the last becomes empty. The events that
// name it go with it, and those naming later entries follow them.
BriefingRefusal RemoveBriefingEntry(std::vector<std::uint8_t>& briefing, BriefingEntryKind kind,
                                    int index);
// Swaps the entry with the one before it (step -1) or after it (step 1); the events naming
// either follow it.
BriefingRefusal MoveBriefingEntry(std::vector<std::uint8_t>& briefing, BriefingEntryKind kind,
                                  int index, int step);

} // namespace sortiecraft
