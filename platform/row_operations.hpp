#pragma once

#include "platform/controls.hpp"

#include <string_view>
#include <vector>

namespace sortiecraft::platform {

// Deletes every row of a list box or selector.
inline void ClearRows(RowControl& control) {
    control.replaceRows({});
}

// Replaces the rows, so that row i is rows[i], with no row selected.
template <typename Rows> void ReplaceRows(RowControl& control, const Rows& rows) {
    std::vector<std::string_view> texts;
    texts.reserve(std::size(rows));
    for (const auto& row : rows) {
        texts.emplace_back(row);
    }
    control.replaceRows(texts);
}

} // namespace sortiecraft::platform
