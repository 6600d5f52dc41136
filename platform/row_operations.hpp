#pragma once

#include "platform/controls.hpp"

#include <cstddef>

namespace sortiecraft::platform {

// Deletes every row of a list box or selector.
inline void ClearRows(RowControl& control) {
    for (int rows = control.rowCount(); rows > 0; --rows) {
        control.deleteRow(0);
    }
}

// Replaces the rows, each inserted at its own position, so that row i is rows[i].
template <typename Rows> void ReplaceRows(RowControl& control, const Rows& rows) {
    ClearRows(control);
    int position = 0;
    for (const auto& row : rows) {
        control.insertRow(position++, row);
    }
}

} // namespace sortiecraft::platform
