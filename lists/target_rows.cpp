#include "lists/target_rows.hpp"

#include "common/format_text.hpp"
#include "lists/choice_lists.hpp"
#include "model/text_field.hpp"

#include <span>
#include <string_view>

namespace sortiecraft {

namespace {

std::vector<std::string> ListRows(std::span<const std::string_view> texts, bool withAnyPrefix) {
    std::vector<std::string> rows;
    rows.reserve(texts.size());
    for (const std::string_view row : texts) {
        rows.push_back(withAnyPrefix ? "Any " + std::string(row) : std::string(row));
    }
    return rows;
}

// The game matches a ship-type target as craft type value + 1, so a target's value 0 is the
// ship type list's row 1 ("X-Wing") and the list's "None" is no target's.
std::vector<std::string> ShipTypeRows(bool withAnyPrefix) {
    return ListRows(ShipTypeList.rows.subspan(1), withAnyPrefix);
}

} // namespace

std::vector<std::string> FlightGroupNameRows(const MissionDocument& document) {
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(document.flightGroupCount));
    for (int slot = 0; slot < document.flightGroupCount; ++slot) {
        rows.push_back(ReadText(document.flightGroups[static_cast<std::size_t>(slot)].designation));
    }
    return rows;
}

std::vector<std::string> TargetRows(const MissionDocument& document, int dependType,
                                    bool plainNames) {
    switch (static_cast<signed char>(dependType & 0xFF)) {
    case DEPEND_TYPE_NONE:
        return {"None"};
    case DEPEND_TYPE_FLIGHT_GROUP:
        return FlightGroupNameRows(document);
    case DEPEND_TYPE_SHIP_TYPE:
        return ShipTypeRows(!plainNames);
    case DEPEND_TYPE_ALL_SHIP_TYPES_EXCEPT:
        return ShipTypeRows(false);
    case DEPEND_TYPE_IFF:
        return ListRows(IffList.rows, !plainNames);
    case DEPEND_TYPE_TEAM:
        return ListRows(TeamList.rows, false);
    default: {
        std::vector<std::string> rows;
        rows.reserve(UNKNOWN_TARGET_ROWS);
        for (int row = 0; row < UNKNOWN_TARGET_ROWS; ++row) {
            rows.push_back(FormatText("Unknown (%d)", row));
        }
        return rows;
    }
    }
}

} // namespace sortiecraft
