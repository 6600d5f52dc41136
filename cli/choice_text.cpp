/*
 * Turns the number in a choice byte into the row text that stands for it, and finds the numbers
 * behind a text by trying each byte value in turn. Some rows are built from the mission document,
 * the others come from the field's fixed list. The reverse search runs through the forward lookup,
 * so the two agree by construction.
 */
#include "cli/choice_text.hpp"

#include "lists/choice_lists.hpp"
#include "lists/iff_names.hpp"
#include "lists/target_rows.hpp"

namespace sortiecraft {

std::optional<std::string> ChoiceText(const MissionDocument& document,
                                      std::span<const std::uint8_t> record, const FieldInfo& field,
                                      int value) {
    switch (field.list) {
    case ValueList::FlightGroup:
        return TargetRowText(document, DEPEND_TYPE_FLIGHT_GROUP, true, value);
    case ValueList::Target:
    case ValueList::PlainTarget:
        // The kind of target is read from another byte of the same record, so record must reach at
        // least as far as dependTypeOffset.
        return TargetRowText(document, record[field.dependTypeOffset],
                             field.list == ValueList::PlainTarget, value);
    case ValueList::Iff:
        if (IffList.find(value) != nullptr) {
            return IffName(document, value);
        }
        break;
    default:
        break;
    }
    const std::string_view* row = FieldChoices(field).find(value);
    if (row == nullptr) {
        return std::nullopt;
    }
    return std::string(*row);
}

ChoiceRows ChoiceRowsOf(const MissionDocument& document, std::span<const std::uint8_t> record,
                        const FieldInfo& field, const std::string& text) {
    ChoiceRows rows;
    for (int value = 0; value <= 255; ++value) {
        std::optional<std::string> row = ChoiceText(document, record, field, value);
        if (!row) {
            continue;
        }
        // Several values may share one text, so named can end up with more than one number, or
        // with none.
        if (*row == text) {
            rows.named.push_back(value);
        }
        rows.all.push_back(std::move(*row));
    }
    return rows;
}

bool RowsComeFromMission(const FieldInfo& field) {
    switch (field.list) {
    case ValueList::FlightGroup:
    case ValueList::Target:
    case ValueList::PlainTarget:
    case ValueList::Iff:
        return true;
    default:
        return false;
    }
}

} // namespace sortiecraft
