/*
 * Turns a briefing's events, and its texts or labels, into single-line rows for lists. An event's
 * row is its time and type name, followed by what EventDetail makes of its variables. Stored
 * indices count from 0 while the rows count from 1, and an index that names nothing is spelled out
 * as missing instead of being looked up.
 */
#include "shell/briefing_rows.hpp"

#include "lists/briefing_event_types.hpp"
#include "model/waypoint_coordinates.hpp"

#include <cctype>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace sortiecraft::shell {

namespace {

// The parts one after the other.
std::string Concatenated(std::initializer_list<std::string_view> parts) {
    // The parts are copied, since callers pass views of temporary strings that end with the
    // calling expression.
    std::string joined;
    for (const std::string_view part : parts) {
        joined.append(part);
    }
    return joined;
}

// An entry in one line: its line breaks become spaces.
std::string OneLine(std::string_view characters) {
    std::string line;
    for (const char character : characters) {
        // Dropping the carriage return makes a CR LF pair one space instead of two.
        if (character == '\r') {
            continue;
        }
        line += character == '\n' ? ' ' : character;
    }
    return line;
}

// Index 2 of the labels gives the label's characters, or "label 3 (empty)" when it has none. The
// range is checked before the entry is read, so an index past the end gives only its number and
// "(missing)".
std::string EntryNamed(std::span<const std::uint8_t> briefing, BriefingEntryKind kind, int index) {
    const std::string number = Concatenated(
        {kind == BriefingEntryKind::Tag ? "label " : "text ", std::to_string(index + 1)});
    if (index < 0 || index >= BriefingEntryCount(kind)) {
        return Concatenated({number, " (missing)"});
    }
    const std::string_view characters = BriefingEntry(briefing, kind, index);
    return characters.empty() ? Concatenated({number, " (empty)"}) : OneLine(characters);
}

// With three groups, index 5 gives "flight group 6 (missing)".
std::string GroupNamed(std::span<const std::string> groupNames, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= groupNames.size()) {
        return Concatenated({"flight group ", std::to_string(index + 1), " (missing)"});
    }
    return groupNames[static_cast<std::size_t>(index)];
}

std::string PositionText(std::int16_t x, std::int16_t y) {
    return Concatenated({FormatCoordinate(x, Axis::X, BRIEFING_SCALE), ", ",
                         FormatCoordinate(y, Axis::Y, BRIEFING_SCALE)});
}

// A value outside the colour list keeps its number, as in "colour 9", so the row still tells what
// is stored.
std::string ColourName(int colour) {
    const std::string_view* name = BriefingLabelColourList.find(colour);
    if (name == nullptr) {
        return Concatenated({"colour ", std::to_string(colour)});
    }
    std::string lower(*name);
    for (char& character : lower) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold,
        // hence the cast to unsigned char.
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    return lower;
}

// What the event names or sets, after its type's name; empty for a type that takes nothing.
std::string EventDetail(std::span<const std::uint8_t> briefing,
                        std::span<const std::string> groupNames, const BriefingEventEntry& event) {
    const std::vector<std::int16_t>& words = event.variables;
    // Read unsigned, as the fields of the event do: -1 becomes 65535 and is reported as missing
    // number 65536.
    const auto index = [&](std::size_t at) { return static_cast<std::uint16_t>(words[at]); };
    if (event.type >= BRIEFING_FIRST_FLIGHT_GROUP_TAG &&
        event.type <= BRIEFING_LAST_FLIGHT_GROUP_TAG) {
        return GroupNamed(groupNames, index(0));
    }
    if (const std::optional<BriefingEntryKind> kind = BriefingEntryNamedBy(event.type)) {
        const std::string entry = EntryNamed(briefing, *kind, index(0));
        // A text has only its index; a label goes on with its place in variables 1 and 2 and its
        // colour in 3.
        if (*kind == BriefingEntryKind::Text) {
            return entry;
        }
        return Concatenated(
            {entry, " at ", PositionText(words[1], words[2]), " (", ColourName(words[3]), ")"});
    }
    if (event.type == BRIEFING_MOVE_TYPE) {
        return PositionText(words[0], words[1]);
    }
    // Zoom values are pixels, so they are shown as stored and not converted to kilometres.
    if (event.type == BRIEFING_ZOOM_TYPE) {
        return Concatenated({std::to_string(words[0]), ", ", std::to_string(words[1])});
    }
    return {};
}

} // namespace

std::vector<std::string> BriefingEventRows(std::span<const std::uint8_t> briefing,
                                           std::span<const std::string> groupNames) {
    std::vector<std::string> rows;
    // One row for each event BriefingEvents yields, in the same order, so a row's number is also
    // the event's position in that sequence.
    for (const BriefingEventEntry& event : BriefingEvents(briefing)) {
        std::string row =
            Concatenated({BriefingTimeText(event.time), "  ", BriefingEventTypeName(event.type)});
        // A type without detail ends at its name, with no colon after it.
        if (const std::string detail = EventDetail(briefing, groupNames, event); !detail.empty()) {
            row.append(": ").append(detail);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> BriefingEntryRows(std::span<const std::uint8_t> briefing,
                                           BriefingEntryKind kind) {
    std::vector<std::string> rows;
    // Empty entries get a row too. BriefingEventFields stores the selected row as the entry's
    // index, so leaving one out would shift those after it.
    for (int index = 0; index < BriefingEntryCount(kind); ++index) {
        std::string row = Concatenated({std::to_string(index + 1), ":"});
        if (const std::string_view characters = BriefingEntry(briefing, kind, index);
            !characters.empty()) {
            row.append(" ").append(OneLine(characters));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace sortiecraft::shell
