/*
 * Turns a Depend Type into the rows its target selector shows. KindOf maps the type to a
 * TargetKind, a row count paired with a function that writes one row's text. TargetRows calls that
 * function for every row below the count, while TargetRowText calls it for a single row, so a
 * stored value reads the same as its line in the list. The row functions index their sources
 * unchecked and rely on the count as their bound.
 */
#include "lists/target_rows.hpp"

#include "common/format_text.hpp"
#include "lists/choice_lists.hpp"
#include "lists/iff_names.hpp"
#include "lists/team_names.hpp"
#include "model/text_field.hpp"

#include <string_view>

namespace sortiecraft {

namespace {

// The rows of a Depend Type, each found by its number, so that a whole list and one row of it
// come from the same place.
struct TargetKind {
    int count;
    std::string (*text)(const MissionDocument& document, int row);
};

std::string WithAny(std::string_view text) {
    return "Any " + std::string(text);
}

std::string NoTarget(const MissionDocument&, int) {
    return "None";
}

std::string FlightGroupName(const MissionDocument& document, int row) {
    return ReadText(document.flightGroups[static_cast<std::size_t>(row)].designation);
}

// The game matches a ship-type target as craft type value + 1, so a target's value 0 is the
// ship type list's row 1 ("X-Wing") and the list's "None" is no target's.
std::string ShipType(const MissionDocument&, int row) {
    return std::string(ShipTypeList.rows[static_cast<std::size_t>(row) + 1]);
}
std::string AnyShipType(const MissionDocument& document, int row) {
    return WithAny(ShipType(document, row));
}

std::string Iff(const MissionDocument& document, int row) {
    return IffName(document, row);
}
std::string AnyIff(const MissionDocument& document, int row) {
    return WithAny(Iff(document, row));
}

std::string Team(const MissionDocument& document, int row) {
    return TeamName(document, row);
}

std::string Unknown(const MissionDocument&, int row) {
    return FormatText("Unknown (%d)", row);
}

TargetKind KindOf(const MissionDocument& document, int dependType, bool plainNames) {
    // The ship type list's row 0 is left out, so there is one target row fewer than the list has;
    // ShipType adds the 1 back.
    const int shipTypes = static_cast<int>(ShipTypeList.size()) - 1;
    // Read as signed, 0x0105 gives 5, the IFF rows, and 0xFF gives -1, which has no case and lists
    // the numbered unknown rows.
    switch (static_cast<signed char>(dependType & 0xFF)) {
    case DEPEND_TYPE_NONE:
        return {1, NoTarget};
    case DEPEND_TYPE_FLIGHT_GROUP:
        return {document.flightGroupCount, FlightGroupName};
    case DEPEND_TYPE_SHIP_TYPE:
        return {shipTypes, plainNames ? ShipType : AnyShipType};
    case DEPEND_TYPE_ALL_SHIP_TYPES_EXCEPT:
        return {shipTypes, ShipType};
    case DEPEND_TYPE_IFF:
        return {static_cast<int>(IffList.size()), plainNames ? Iff : AnyIff};
    case DEPEND_TYPE_TEAM:
        return {static_cast<int>(TeamList.size()), Team};
    default:
        return {UNKNOWN_TARGET_ROWS, Unknown};
    }
}

} // namespace

std::vector<std::string> FlightGroupNameRows(const MissionDocument& document) {
    // The last argument has no effect here, since KindOf looks at it for ship types and IFFs
    // alone.
    return TargetRows(document, DEPEND_TYPE_FLIGHT_GROUP, true);
}

std::vector<std::string> TargetRows(const MissionDocument& document, int dependType,
                                    bool plainNames) {
    const TargetKind kind = KindOf(document, dependType, plainNames);
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(kind.count));
    for (int row = 0; row < kind.count; ++row) {
        rows.push_back(kind.text(document, row));
    }
    return rows;
}

std::optional<std::string> TargetRowText(const MissionDocument& document, int dependType,
                                         bool plainNames, int row) {
    const TargetKind kind = KindOf(document, dependType, plainNames);
    // Tested before the call because the row functions do not test it: with three flight groups,
    // rows 0 to 2 have text and row 3 has none.
    if (row < 0 || row >= kind.count) {
        return std::nullopt;
    }
    return kind.text(document, row);
}

} // namespace sortiecraft
