/*
 * Puts places that name a flight group by slot into words, rewrites those slots when flight groups
 * move or go, and lists who names a given one. Renumbering and the user list run on the same walk
 * over the mission, with a callback that sees one place at a time. Renumbering writes through the
 * pointers the walk hands out and removes briefing events only once the walk is over.
 */
#include "model/flight_group_references.hpp"

#include "common/little_endian.hpp"
#include "model/briefing_events.hpp"
#include "model/flight_group_reference_walk.hpp"
#include "model/text_field.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace sortiecraft {

namespace {

using Holder = ReferencePlace::Holder;

// A number of 0 leaves the text alone: "order" with 2 gives "order 2", with 0 just "order".
std::string Numbered(const char* text, int number) {
    std::string numbered = text;
    if (number != 0) {
        numbered += ' ';
        numbered += std::to_string(number);
    }
    return numbered;
}

} // namespace

namespace {

// The holder as a place names it in full ("radio message 4 \"Ambush\"", "team 1, global goal
// 2") or as a list of users names it ("message 4", "team 1 global goal 2").
std::string HolderText(const ReferencePlace& place, const MissionDocument& document, bool full) {
    switch (place.holder) {
    case Holder::FlightGroup: {
        if (full) {
            return FlightGroupPlace(document, place.index);
        }
        std::string name =
            ReadText(document.flightGroups[static_cast<std::size_t>(place.index)].designation);
        // Without a designation the position has to serve, or the user would have no name: slot 2
        // reads "flight group 3".
        return name.empty() ? Numbered("flight group", place.index + 1) : name;
    }
    case Holder::RadioMessage:
        return full ? RadioMessagePlace(document, place.index)
                    : Numbered("message", place.index + 1);
    case Holder::GlobalGoal: {
        std::string text = Numbered("team", place.index + 1);
        text += full ? ", " : " ";
        text += Numbered("global goal", place.goal);
        return text;
    }
    case Holder::Briefing:
        break;
    }
    return Numbered("briefing", place.index + 1);
}

} // namespace

std::string ReferencePlace::where(const MissionDocument& document) const {
    std::string text = HolderText(*this, document, true);
    const std::pair<const char*, int> parts[] = {{part, partNumber}, {detail, detailNumber}};
    for (const auto& [name, number] : parts) {
        if (*name != '\0') {
            text += ", ";
            text += Numbered(name, number);
        }
    }
    return text;
}

// The detail is left out, so two targets of one order give the same text, which FlightGroupUsers
// then lists once.
std::string ReferencePlace::user(const MissionDocument& document) const {
    std::string text = HolderText(*this, document, false);
    if (*part != '\0') {
        text += ' ';
        text += Numbered(part, partNumber);
    }
    return text;
}

void ForEachFlightGroupReference(MissionDocument& document,
                                 const std::function<void(const FlightGroupReference&)>& visit) {
    WalkFlightGroupReferences(document, visit);
}

void ForEachFlightGroupReference(
    const MissionDocument& document,
    const std::function<void(const ConstFlightGroupReference&)>& visit) {
    WalkFlightGroupReferences(document, visit);
}

// newSlot is given slots as they were before the change and its answer is written at once, so the
// walk must visit a place only once or it would be renumbered twice. The document's flight group
// count must still be the old one, since slots at or beyond it are skipped.
void RenumberFlightGroupReferences(MissionDocument& document,
                                   const std::function<int(int)>& newSlot) {
    // Removing a briefing event moves the later ones, so the removals wait for the end of the
    // walk and run from the last event back.
    std::vector<std::pair<int, std::size_t>> removedEvents;
    ForEachFlightGroupReference(document, [&](const FlightGroupReference& reference) {
        const int slot = reference.slot();
        if (slot < 0 || slot >= document.flightGroupCount) {
            return;
        }
        const int renumbered = newSlot(slot);
        if (renumbered < 0 && reference.wide) {
            const auto& bytes =
                document.sections.briefings[static_cast<std::size_t>(reference.place.index)];
            // The event goes as a whole later, so its word is not rewritten here; an offset into
            // the briefing is enough to find it again.
            removedEvents.emplace_back(reference.place.index,
                                       static_cast<std::size_t>(reference.value - bytes.data()));
            return;
        }
        // Clearing the kind matters because a value of 0 still means flight group 0 where the slot
        // is stored without plusOne.
        if (renumbered < 0 && reference.kind != nullptr) {
            *reference.kind = 0;
        }
        // Slot 4 is stored as 5 under plusOne and as 4 elsewhere; a removed one is stored as 0,
        // which slot() reads as -1 under plusOne.
        const int stored = renumbered < 0 ? 0 : renumbered + (reference.plusOne ? 1 : 0);
        if (reference.wide) {
            WriteLeUint16(reference.value, static_cast<std::uint16_t>(stored));
        } else {
            *reference.value = static_cast<std::uint8_t>(stored);
        }
    });
    // With events at offsets 10 and 30, removing the one at 10 first would shift the other away
    // from 30. The order relies on the walk giving a briefing's events by ascending offset.
    for (auto removed = removedEvents.rbegin(); removed != removedEvents.rend(); ++removed) {
        auto& bytes = document.sections.briefings[static_cast<std::size_t>(removed->first)];
        // The walk gave the tag event's flight group word; the event starts before it.
        const std::size_t event = removed->second - BRIEFING_TAG_FLIGHT_GROUP_AT;
        const std::uint16_t type = ReadLeUint16(&bytes[event + 2]);
        RemoveBriefingEvent(
            bytes,
            BriefingEvent{event, type, static_cast<std::size_t>(BriefingEventVariableCount(type))});
    }
}

std::vector<std::string> FlightGroupUsers(const MissionDocument& document, int slot) {
    std::vector<std::string> users;
    ForEachFlightGroupReference(document, [&](const ConstFlightGroupReference& reference) {
        const ReferencePlace& place = reference.place;
        // A place whose kind is zero may still hold a slot but names nobody, and a flight group's
        // references to itself do not count as users.
        if (reference.slot() != slot || !reference.inUse() ||
            (place.holder == ReferencePlace::Holder::FlightGroup && place.index == slot)) {
            return;
        }
        std::string user = place.user(document);
        if (std::find(users.begin(), users.end(), user) == users.end()) {
            users.push_back(std::move(user));
        }
    });
    return users;
}

namespace {

// "kind 3 \"name\"", written at the end of text, the name read up to its terminator as ReadText
// reads it, without a copy: the check writes one into the line of each finding.
template <std::size_t N>
void AppendRecordPlace(std::string& text, const char* kind, int slot, const char (&name)[N]) {
    // Twelve characters hold the longest 32-bit number, 11 with its sign. to_chars writes no
    // terminator, so the length comes from written.ptr.
    char number[12];
    const auto written = std::to_chars(number, number + sizeof number, slot + 1);
    text += kind;
    text += ' ';
    text.append(number, static_cast<std::size_t>(written.ptr - number));
    text += " \"";
    // A name that fills its field has no terminator; the search then finds nothing and all N
    // characters are taken.
    const auto* end = static_cast<const char*>(std::memchr(name, 0, N));
    text.append(name, end != nullptr ? static_cast<std::size_t>(end - name) : N);
    text += '"';
}

std::string Place(void (*append)(std::string&, const MissionDocument&, int),
                  const MissionDocument& document, int slot) {
    std::string place;
    place.reserve(64);
    append(place, document, slot);
    return place;
}

} // namespace

// The slot indexes the array unchecked, so it must lie from 0 to MAX_FLIGHT_GROUPS - 1.
void AppendFlightGroupPlace(std::string& text, const MissionDocument& document, int slot) {
    AppendRecordPlace(text, "flight group", slot,
                      document.flightGroups[static_cast<std::size_t>(slot)].designation);
}

void AppendRadioMessagePlace(std::string& text, const MissionDocument& document, int slot) {
    AppendRecordPlace(text, "radio message", slot,
                      document.radioMessages[static_cast<std::size_t>(slot)].shortDescription);
}

std::string FlightGroupPlace(const MissionDocument& document, int slot) {
    return Place(AppendFlightGroupPlace, document, slot);
}

std::string RadioMessagePlace(const MissionDocument& document, int slot) {
    return Place(AppendRadioMessagePlace, document, slot);
}

} // namespace sortiecraft
