/*
 * Pairs the names of briefing event types with the numbers events store, and turns a number back
 * into text, with a fallback for a number that has no row.
 */
#include "lists/briefing_event_types.hpp"

#include <array>
#include <string_view>

namespace sortiecraft {

namespace {

constexpr std::array<std::string_view, 24> EVENT_TYPE_ROWS{
    "Stop point",
    "Clear narration",
    "Title",
    "Narration",
    "Move map",
    "Zoom map",
    "Clear flight group marks",
    "Mark flight group 1",
    "Mark flight group 2",
    "Mark flight group 3",
    "Mark flight group 4",
    "Mark flight group 5",
    "Mark flight group 6",
    "Mark flight group 7",
    "Mark flight group 8",
    "Clear labels",
    "Label 1",
    "Label 2",
    "Label 3",
    "Label 4",
    "Label 5",
    "Label 6",
    "Label 7",
    "Label 8",
};

// Each number belongs to the row at the same position, so both tables must change together. The
// row number cannot stand in for it: type 2 has no row, so "Clear narration" is row 1 but number
// 3.
constexpr std::array<std::uint8_t, EVENT_TYPE_ROWS.size()> EVENT_TYPE_VALUES{
    1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

constexpr std::array<std::string_view, 5> LABEL_COLOUR_ROWS{"Green", "Red", "Yellow", "Blue",
                                                            "Purple"};

} // namespace

const ChoiceList BriefingEventTypeList{"BriefingEventType", EVENT_TYPE_ROWS, EVENT_TYPE_VALUES};
const ChoiceList BriefingLabelColourList{"BriefingLabelColour", LABEL_COLOUR_ROWS};

std::string BriefingEventTypeName(std::uint16_t type) {
    if (const std::string_view* name = BriefingEventTypeList.find(type)) {
        return std::string(*name);
    }
    return "Nothing (type " + std::to_string(type) + ")";
}

} // namespace sortiecraft
