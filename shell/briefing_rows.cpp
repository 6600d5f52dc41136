#include "shell/briefing_rows.hpp"

#include "lists/briefing_event_types.hpp"
#include "model/waypoint_coordinates.hpp"

#include <cctype>
#include <cstddef>
#include <optional>
#include <string_view>

namespace sortiecraft::shell {

namespace {

// An entry in one line: its line breaks become spaces.
std::string OneLine(std::string_view characters) {
    std::string line;
    for (const char character : characters) {
        if (character == '\r') {
            continue;
        }
        line += character == '\n' ? ' ' : character;
    }
    return line;
}

std::string EntryNamed(std::span<const std::uint8_t> briefing, BriefingEntryKind kind,
                       int index) {
    const std::string number = std::string(kind == BriefingEntryKind::Tag ? "label " : "text ") +
                               std::to_string(index + 1);
    if (index < 0 || index >= BriefingEntryCount(kind)) {
        return number + " (missing)";
    }
    const std::string_view characters = BriefingEntry(briefing, kind, index);
    return characters.empty() ? number + " (empty)" : OneLine(characters);
}

std::string GroupNamed(std::span<const std::string> groupNames, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= groupNames.size()) {
        return "flight group " + std::to_string(index + 1) + " (missing)";
    }
    return groupNames[static_cast<std::size_t>(index)];
}

std::string PositionText(std::int16_t x, std::int16_t y) {
    return FormatCoordinate(x, Axis::X, BRIEFING_SCALE) + ", " +
           FormatCoordinate(y, Axis::Y, BRIEFING_SCALE);
}

std::string ColourName(int colour) {
    const std::string_view* name = BriefingLabelColourList.find(colour);
    if (name == nullptr) {
        return "colour " + std::to_string(colour);
    }
    std::string lower(*name);
    for (char& character : lower) {
        character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    return lower;
}

// What the event names or sets, after its type's name; empty for a type that takes nothing.
std::string EventDetail(std::span<const std::uint8_t> briefing,
                        std::span<const std::string> groupNames,
                        const BriefingEventEntry& event) {
    const std::vector<std::int16_t>& words = event.variables;
    const auto index = [&](std::size_t at) { return static_cast<std::uint16_t>(words[at]); };
    if (event.type >= BRIEFING_FIRST_FLIGHT_GROUP_TAG &&
        event.type <= BRIEFING_LAST_FLIGHT_GROUP_TAG) {
        return GroupNamed(groupNames, index(0));
    }
    if (const std::optional<BriefingEntryKind> kind = BriefingEntryNamedBy(event.type)) {
        const std::string entry = EntryNamed(briefing, *kind, index(0));
        if (*kind == BriefingEntryKind::Text) {
            return entry;
        }
        return entry + " at " + PositionText(words[1], words[2]) + " (" + ColourName(words[3]) +
               ")";
    }
    if (event.type == BRIEFING_MOVE_TYPE) {
        return PositionText(words[0], words[1]);
    }
    if (event.type == BRIEFING_ZOOM_TYPE) {
        return std::to_string(words[0]) + ", " + std::to_string(words[1]);
    }
    return {};
}

} // namespace

std::vector<std::string> BriefingEventRows(std::span<const std::uint8_t> briefing,
                                           std::span<const std::string> groupNames) {
    std::vector<std::string> rows;
    for (const BriefingEventEntry& event : BriefingEvents(briefing)) {
        std::string row = BriefingTimeText(event.time) + "  " + BriefingEventTypeName(event.type);
        if (const std::string detail = EventDetail(briefing, groupNames, event); !detail.empty()) {
            row += ": " + detail;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> BriefingEntryRows(std::span<const std::uint8_t> briefing,
                                           BriefingEntryKind kind) {
    std::vector<std::string> rows;
    for (int index = 0; index < BriefingEntryCount(kind); ++index) {
        std::string row = std::to_string(index + 1) + ":";
        if (const std::string_view characters = BriefingEntry(briefing, kind, index);
            !characters.empty()) {
            row += " " + OneLine(characters);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace sortiecraft::shell
