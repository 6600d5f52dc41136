/*
 * Paints a briefing at one moment from a state worked out beforehand. PaintBriefing goes from back
 * to front: background, flight groups, labels, narration, then the time, so later layers cover
 * earlier ones. Groups and labels are placed by BriefingCanvasPoint, which applies the state's
 * centre and zoom, while the narration and the time keep to the canvas edges. Positions and names
 * come from the document, and what is marked, labelled or narrated comes from the state.
 */
#include "shell/briefing_scene.hpp"

#include "model/briefing_entries.hpp"
#include "model/briefing_time_text.hpp"
#include "model/flight_group_points.hpp"
#include "model/text_field.hpp"
#include "model/waypoint_coordinates.hpp"
#include "shell/map_colours.hpp"
#include "shell/map_scene.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>
#include <vector>

namespace sortiecraft::shell {

namespace {

using platform::CanvasPoint;
using platform::Colour;

// Label colours 0 to 4; a value the game has no colour for is drawn grey.
constexpr std::array<Colour, 5> LABEL_COLOURS = {map_colours::GREEN, map_colours::RED,
                                                 map_colours::YELLOW, map_colours::BLUE,
                                                 map_colours::PURPLE};

// The gap in pixels between the canvas edge and the narration or the time.
constexpr int MARGIN = 8;
constexpr int LINE_HEIGHT = 16;
// The painter cannot measure text, so the narration is wrapped on the width of an average
// character of the window's font.
constexpr int CHARACTER_WIDTH = 7;
// Half the diamond's width and height: its corners lie 4 pixels from the group's point.
constexpr int SYMBOL_SIZE = 4;
constexpr int MARKER_RING = 9;
constexpr int NAME_OFFSET = 8;

// The range is tested before the lookup, so -1 and 5 both give grey.
Colour LabelColour(int colour) {
    return colour >= 0 && static_cast<std::size_t>(colour) < LABEL_COLOURS.size()
               ? LABEL_COLOURS[static_cast<std::size_t>(colour)]
               : map_colours::GREY;
}

// Markers hold flight group indices counted from 0, the same numbers PaintGroups loops over.
bool IsMarked(const BriefingState& state, int group) {
    return std::find(state.markers.begin(), state.markers.end(), group) != state.markers.end();
}

void PaintGroup(platform::Painter& painter, CanvasPoint at, const FlightGroup& group, bool marked) {
    const Colour colour = MapColour(group);
    const CanvasPoint diamond[] = {{at.x, at.y - SYMBOL_SIZE},
                                   {at.x + SYMBOL_SIZE, at.y},
                                   {at.x, at.y + SYMBOL_SIZE},
                                   {at.x - SYMBOL_SIZE, at.y}};
    painter.polygon(diamond, colour);
    if (marked) {
        painter.circle(at, MARKER_RING, map_colours::HIGHLIGHT, false);
    }
    painter.text({at.x + NAME_OFFSET, at.y - NAME_OFFSET}, ReadText(group.designation), colour);
}

// The groups without a marker first, so that the marked ones stand over them.
void PaintGroups(platform::Painter& painter, int width, int height, const MissionDocument& document,
                 std::size_t briefing, const BriefingState& state) {
    // Each briefing has a waypoint of its own in every flight group: briefing 0 uses the first
    // briefing waypoint, briefing 2 the one two further on.
    const int point = FIRST_BRIEFING_WAYPOINT + static_cast<int>(briefing);
    for (const bool marked : {false, true}) {
        for (int index = 0; index < document.flightGroupCount; ++index) {
            const FlightGroup& group = document.flightGroups[static_cast<std::size_t>(index)];
            // A group is drawn in the one pass that matches its marking. One whose point for this
            // briefing is not enabled is left out of both, even when marked.
            if (IsMarked(state, index) != marked || !IsPointEnabled(group, point)) {
                continue;
            }
            const StoredPoint place = PointOf(group, point);
            PaintGroup(painter, BriefingCanvasPoint(state, width, height, place.x, place.y), group,
                       marked);
        }
    }
}

void PaintLabels(platform::Painter& painter, int width, int height,
                 std::span<const std::uint8_t> bytes, const BriefingState& state) {
    for (const BriefingLabel& label : state.labels) {
        // A negative tag means no text, and must be caught before the cast turns it into a huge
        // index.
        const std::string_view tag = label.tag < 0
                                         ? std::string_view{}
                                         : BriefingTag(bytes, static_cast<std::size_t>(label.tag));
        if (!tag.empty()) {
            painter.text(BriefingCanvasPoint(state, width, height, label.x, label.y), tag,
                         LabelColour(label.colour));
        }
    }
}

// The text in lines of at most budget characters, broken at spaces where a line has one.
std::vector<std::string_view> WrappedLines(std::string_view text, std::size_t budget) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        if (text.size() <= budget) {
            lines.push_back(text);
            break;
        }
        // The search starts at position budget, one past the longest line, so a line that fits
        // exactly stays whole: with a budget of 10, "Proceed to the buoy" gives "Proceed to" and
        // "the buoy"; with 9 it gives "Proceed", "to the" and "buoy".
        const std::size_t space = text.rfind(' ', budget);
        // A word longer than the budget is cut at the budget, and a space at 0 is passed over
        // because it would give an empty line. The budget must be at least 1, or nothing would be
        // removed and the loop would not end.
        const std::size_t end = space == std::string_view::npos || space == 0 ? budget : space;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        // The spaces at the break belong to neither line.
        while (!text.empty() && text.front() == ' ') {
            text.remove_prefix(1);
        }
    }
    return lines;
}

void PaintNarration(platform::Painter& painter, int width, int height,
                    std::span<const std::uint8_t> bytes, const BriefingState& state) {
    if (state.narration < 0) {
        return;
    }
    // A width of 300 gives (300 - 16) / 7 = 40 characters. The minimum of 1 is what WrappedLines
    // needs on a canvas narrower than its margins.
    const std::size_t budget =
        static_cast<std::size_t>(std::max((width - 2 * MARGIN) / CHARACTER_WIDTH, 1));
    const std::vector<std::string_view> lines =
        WrappedLines(BriefingText(bytes, static_cast<std::size_t>(state.narration)), budget);
    // The block grows upwards from the bottom margin: two lines on a height of 200 start at 200 -
    // 8 - 32 = 160, the second at 176.
    int y = height - MARGIN - static_cast<int>(lines.size()) * LINE_HEIGHT;
    for (const std::string_view line : lines) {
        painter.text({MARGIN, y}, line, map_colours::HIGHLIGHT);
        y += LINE_HEIGHT;
    }
}

} // namespace

// The state's centre falls on the middle of the canvas, and a zoom is the number of pixels for 256
// units. At zoom 48, a point 512 units right of the centre lies 512 * 48 / 256 = 96 pixels right
// of the middle, at x 296 on a width of 400. X and Y have separate zooms.
CanvasPoint BriefingCanvasPoint(const BriefingState& state, int width, int height, int x, int y) {
    const auto pixels = [](int units, int zoom) {
        constexpr double UNITS_PER_ZOOM = 256;
        // Multiplying as double before dividing keeps the fraction for the rounding.
        return static_cast<int>(std::lround(static_cast<double>(units) * zoom / UNITS_PER_ZOOM));
    };
    return {width / 2 + pixels(x - state.centreX, state.zoomX),
            height / 2 + pixels(y - state.centreY, state.zoomY)};
}

void PaintBriefing(platform::Painter& painter, int width, int height,
                   const MissionDocument& document, std::size_t briefing,
                   const BriefingState& state) {
    // briefing must be the number of a briefing the document holds, counted from 0.
    const std::span<const std::uint8_t> bytes = document.sections.briefings[briefing];
    painter.fill(map_colours::BACKGROUND);
    PaintGroups(painter, width, height, document, briefing, state);
    PaintLabels(painter, width, height, bytes, state);
    PaintNarration(painter, width, height, bytes, state);
    painter.text({MARGIN, MARGIN},
                 BriefingTimeText(state.frame) + " / " + BriefingTimeText(state.duration),
                 map_colours::LEGEND);
}

} // namespace sortiecraft::shell
