/*
 * Loads one briefing event into the window's controls and builds an edited event back from them.
 * Both directions go through TakesOf, which says what a type uses besides its time, so show and
 * read agree on which controls count. The picked rows and typed numbers land at fixed places in
 * the event's variables: an index first, X and Y next to each other, a colour at 3. Nothing is
 * written to the mission here: read works on a copy of the event last shown and returns either
 * that copy or a problem with the control to fix.
 */
#include "shell/briefing_event_fields.hpp"

#include "lists/briefing_event_types.hpp"
#include "model/waypoint_coordinates.hpp"
#include "platform/row_operations.hpp"
#include "resources/ids.hpp"
#include "shell/briefing_rows.hpp"
#include "shell/briefing_seconds.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace sortiecraft::shell {

using namespace resources;

namespace {

// At 0.05 seconds a frame, 499.95 seconds is frame 9999.
constexpr std::string_view TIME_PROBLEM =
    "The time must be a number of seconds from 0 to 499.95, in whole frames of 0.05 seconds "
    "(the briefing ends at 499.95).";
constexpr std::string_view POSITION_PROBLEM = "X and Y must be numbers of kilometres.";
constexpr std::string_view ZOOM_PROBLEM = "The zoom must be a whole number of pixels from 1 to "
                                          "32767.";

// What the type takes besides its time.
struct Takes {
    // Which list of the briefing the first variable indexes, texts or labels; none for a type that
    // names neither.
    std::optional<BriefingEntryKind> entry;
    bool group = false;
    bool position = false;
    bool zoom = false;
    bool colour = false;

    // Lets read compare the needs of two types: two flight group marks of different numbers are
    // equal, a move and a zoom are not.
    bool operator==(const Takes&) const = default;
};

// Both ends of the range are marks.
bool MarksGroup(std::uint16_t type) {
    return type >= BRIEFING_FIRST_FLIGHT_GROUP_TAG && type <= BRIEFING_LAST_FLIGHT_GROUP_TAG;
}

// A label takes the most: its index in variable 0, X and Y in 1 and 2, its colour in 3. A move and
// a zoom have X and Y in 0 and 1.
Takes TakesOf(std::uint16_t type) {
    const std::optional<BriefingEntryKind> entry = BriefingEntryNamedBy(type);
    const bool label = entry == BriefingEntryKind::Tag;
    return {.entry = entry,
            .group = MarksGroup(type),
            .position = label || type == BRIEFING_MOVE_TYPE,
            .zoom = TakesZoom(type),
            .colour = label};
}

// from_chars skips no leading spaces and ignores the locale. It stops at the first character that
// doesn't fit, so the end is compared to refuse "1.5km", and it accepts "inf" and "nan", which the
// finite test refuses.
std::optional<double> Number(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

bool TakesZoom(std::uint16_t type) {
    return type == BRIEFING_ZOOM_TYPE;
}

std::vector<std::int16_t> StartingVariables(std::uint16_t type) {
    if (TakesZoom(type)) {
        return {BRIEFING_START_ZOOM, BRIEFING_START_ZOOM};
    }
    return std::vector<std::int16_t>(static_cast<std::size_t>(BriefingEventVariableCount(type)), 0);
}

// The type rows are the same for every event, so they are loaded once here; the other selectors
// are refilled by show.
BriefingEventFields::BriefingEventFields(platform::Window& window) : window_(window) {
    platform::ReplaceRows(window_.comboBox(IDC_BRIEFING_TYPE), BriefingEventTypeList.rows);
}

// With no event, takes stays all false, and that is what keeps word and index, which read through
// the pointer, from being called.
void BriefingEventFields::show(std::span<const std::uint8_t> briefing,
                               const BriefingEventEntry* event,
                               std::span<const std::string> groupNames) {
    const Takes takes = event != nullptr ? TakesOf(event->type) : Takes{};
    const auto word = [&](std::size_t at) { return event->variables[at]; };
    // An index is read unsigned: a stored -1 becomes 65535, past the end of a shorter list, and so
    // selects nothing.
    const auto index = [&](std::size_t at) { return static_cast<std::uint16_t>(word(at)); };

    window_.setEnabled(IDC_BRIEFING_TIME, event != nullptr);
    window_.edit(IDC_BRIEFING_TIME)
        .setText(event != nullptr ? BriefingSecondsText(event->time) : std::string());
    window_.setEnabled(IDC_BRIEFING_TYPE, event != nullptr);
    window_.comboBox(IDC_BRIEFING_TYPE)
        .setSelection(event != nullptr ? BriefingEventTypeList.rowOf(event->type) : -1);

    // The new rows must be in place before the row is checked, as rowCount has to count them and
    // not those of the event shown before.
    const auto showChoice = [&](int id, bool taken, const auto& rows, int row) {
        window_.setEnabled(id, taken);
        if (taken) {
            platform::ReplaceRows(window_.comboBox(id), rows);
        } else {
            platform::ClearRows(window_.comboBox(id));
        }
        // A missing group, text or colour selects nothing, and stays as it is (see read).
        window_.comboBox(id).setSelection(
            taken && row >= 0 && row < window_.comboBox(id).rowCount() ? row : -1);
    };
    const bool text = takes.entry == BriefingEntryKind::Text;
    const bool label = takes.entry == BriefingEntryKind::Tag;
    showChoice(IDC_BRIEFING_TEXT, text, BriefingEntryRows(briefing, BriefingEntryKind::Text),
               text ? index(0) : -1);
    showChoice(IDC_BRIEFING_GROUP, takes.group,
               std::vector<std::string>(groupNames.begin(), groupNames.end()),
               takes.group ? index(0) : -1);
    showChoice(IDC_BRIEFING_LABEL, label, BriefingEntryRows(briefing, BriefingEntryKind::Tag),
               label ? index(0) : -1);
    showChoice(IDC_BRIEFING_COLOUR, takes.colour, BriefingLabelColourList.rows,
               takes.colour ? word(3) : -1);

    const bool xy = takes.position || takes.zoom;
    // A label's own index fills variable 0, which moves its X and Y to 1 and 2.
    const std::size_t first = label ? 1 : 0;
    window_.setEnabled(IDC_BRIEFING_X, xy);
    window_.setEnabled(IDC_BRIEFING_Y, xy);
    window_.staticText(IDC_BRIEFING_X_LABEL).setText(takes.zoom ? "Zoom X:" : "&X:");
    window_.staticText(IDC_BRIEFING_Y_LABEL).setText(takes.zoom ? "Zoom Y:" : "&Y:");
    // These stay empty for a type with neither place nor zoom, so that the text of the event shown
    // before is cleared.
    std::string x;
    std::string y;
    if (takes.zoom) {
        x = std::to_string(word(0));
        y = std::to_string(word(1));
    } else if (takes.position) {
        x = FormatCoordinate(word(first), Axis::X, BRIEFING_SCALE);
        y = FormatCoordinate(word(first + 1), Axis::Y, BRIEFING_SCALE);
    }
    window_.edit(IDC_BRIEFING_X).setText(x);
    window_.edit(IDC_BRIEFING_Y).setText(y);
}

// No selection gives nothing, which read takes to mean that the event keeps its type.
std::optional<std::uint16_t> BriefingEventFields::pickedType() const {
    const int row = window_.comboBox(IDC_BRIEFING_TYPE).selection();
    if (row < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(BriefingEventTypeList.valueOf(row));
}

// read passes over an empty X or Y, so after a change from a zoom to a move the event gets the
// starting values unless the user types new ones.
void BriefingEventFields::clearPosition() {
    window_.edit(IDC_BRIEFING_X).setText("");
    window_.edit(IDC_BRIEFING_Y).setText("");
}

// Stops at the first problem, in the order time, X, Y. The event shown is left alone.
BriefingEventFields::Reading BriefingEventFields::read(const BriefingEventEntry& shown) const {
    const std::optional<int> time =
        ParseBriefingSeconds(window_.edit(IDC_BRIEFING_TIME).text(), BRIEFING_LAST_EVENT_TIME);
    if (!time) {
        return {std::nullopt, TIME_PROBLEM, IDC_BRIEFING_TIME};
    }
    BriefingEventEntry event = shown;
    event.time = static_cast<std::uint16_t>(*time);
    const std::optional<std::uint16_t> picked = pickedType();
    if (!picked) {
        // A type nobody adds keeps what it holds.
        return {event, {}, 0};
    }
    event.type = *picked;
    const Takes takes = TakesOf(event.type);
    // A type that takes what the shown one took keeps its variables, from one marker to another.
    event.variables = StartingVariables(event.type);
    // A move and a zoom both use variables 0 and 1, but their needs differ, so a place is never
    // carried over as pixels. The sizes must match too, because the steps below write at fixed
    // places in the variables.
    if (takes == TakesOf(shown.type) && shown.variables.size() == event.variables.size()) {
        event.variables = shown.variables;
    }
    // A selector that selects nothing leaves its variable as it was.
    const auto choose = [&](int id, std::size_t at) {
        // The rows stand in index order, so the row is the value itself: the third flight group is
        // stored as 2.
        if (const int row = window_.comboBox(id).selection(); row >= 0) {
            event.variables[at] = static_cast<std::int16_t>(row);
        }
    };
    if (takes.entry) {
        choose(*takes.entry == BriefingEntryKind::Text ? IDC_BRIEFING_TEXT : IDC_BRIEFING_LABEL, 0);
    }
    if (takes.group) {
        choose(IDC_BRIEFING_GROUP, 0);
    }
    if (takes.colour) {
        choose(IDC_BRIEFING_COLOUR, 3);
    }
    const std::size_t first = takes.entry ? 1 : 0;
    for (const auto& [id, axis] : {std::pair{IDC_BRIEFING_X, Axis::X}, {IDC_BRIEFING_Y, Axis::Y}}) {
        const std::string text = window_.edit(id).text();
        // An empty field is no error: the variable keeps the value chosen above.
        if (text.empty() || !(takes.position || takes.zoom)) {
            continue;
        }
        const std::optional<double> number = Number(text);
        const std::size_t at = first + (axis == Axis::X ? 0 : 1);
        if (takes.zoom) {
            // 12.5 differs from its floor, 12, and is refused; the upper limit makes the cast to
            // 16 bits exact.
            if (!number || *number != std::floor(*number) || *number < 1 ||
                *number > std::numeric_limits<std::int16_t>::max()) {
                return {std::nullopt, ZOOM_PROBLEM, id};
            }
            event.variables[at] = static_cast<std::int16_t>(*number);
        } else {
            // The result of ParseCoordinate is stored as it comes, so text that is no number has
            // to be turned away first.
            if (!number) {
                return {std::nullopt, POSITION_PROBLEM, id};
            }
            event.variables[at] = ParseCoordinate(text, axis, BRIEFING_SCALE);
        }
    }
    return {event, {}, 0};
}

} // namespace sortiecraft::shell
