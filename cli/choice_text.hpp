#pragma once

#include "model/field_table.hpp"
#include "model/mission_document.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sortiecraft {

// The row a choice byte of record selects, as the editor's selector for it would show it; nothing
// when no row stands for the value.
std::optional<std::string> ChoiceText(const MissionDocument& document,
                                      std::span<const std::uint8_t> record, const FieldInfo& field,
                                      int value);

// Every value 0 to 255 whose row is the text, and every row the field offers, in value order.
struct ChoiceRows {
    std::vector<int> named;
    std::vector<std::string> all;
};
ChoiceRows ChoiceRowsOf(const MissionDocument& document, std::span<const std::uint8_t> record,
                        const FieldInfo& field, const std::string& text);

// Whether the rows of the field's list come from the mission (flight group names, target rows,
// IFF names) rather than from a fixed list.
bool RowsComeFromMission(const FieldInfo& field);

} // namespace sortiecraft
