#pragma once

#include "contract/contract_templates.hpp"
#include "platform/window.hpp"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft::contract {

// The row rules hold for selectors and list boxes alike, so row tests run on each of these.
inline constexpr int ROW_CONTROLS[] = {IDC_SELECTOR, IDC_EDITABLE_SELECTOR, IDC_SORTED_LIST};

inline platform::RowControl& Rows(platform::Window& window, int id) {
    if (id == IDC_SORTED_LIST) {
        return window.listBox(id);
    }
    return window.comboBox(id);
}

// Appends the rows in the order given.
inline void Fill(platform::RowControl& rows, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) {
        rows.insertRow(rows.rowCount(), text);
    }
}

inline std::vector<std::string> RowTexts(const platform::RowControl& rows) {
    std::vector<std::string> texts;
    for (int row = 0; row < rows.rowCount(); ++row) {
        texts.push_back(rows.rowText(row));
    }
    return texts;
}

} // namespace sortiecraft::contract
