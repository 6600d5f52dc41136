#pragma once

#include "platform/controls.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft::headless {

// A position outside the rows is the window logic's mistake. A real toolkit ignores it quietly,
// which hides the mistake, so here it throws std::logic_error naming the control.
[[noreturn]] void ThrowRowOutOfRange(int controlId, std::string_view action, int position);

// The rows of a list box or selector, kept the way a Win32 list keeps them: in insertion
// order, with the selection following its row when rows are inserted or deleted above it.
template <class Base> class HeadlessRows : public Base {
  public:
    explicit HeadlessRows(int id) : id_(id) {}

    int id() const { return id_; }

    void insertRow(int position, std::string_view text) override {
        if (position < 0 || position > rowCount()) {
            ThrowRowOutOfRange(id_, "insert a row at", position);
        }
        rows_.insert(rows_.begin() + position, std::string(text));
        if (selected_ >= position) {
            ++selected_;
        }
    }

    void deleteRow(int position) override {
        checkRow("delete row", position);
        rows_.erase(rows_.begin() + position);
        if (selected_ == position) {
            selected_ = -1;
        } else if (selected_ > position) {
            --selected_;
        }
    }

    int rowCount() const override { return static_cast<int>(rows_.size()); }

    std::string rowText(int row) const override {
        checkRow("read row", row);
        return rows_[static_cast<std::size_t>(row)];
    }

    void setSelection(int row) override { selected_ = row >= 0 && row < rowCount() ? row : -1; }

    int selection() const override { return selected_; }

    // The user can only act on a row that is there to see.
    void checkRow(std::string_view action, int row) const {
        if (row < 0 || row >= rowCount()) {
            ThrowRowOutOfRange(id_, action, row);
        }
    }

  private:
    int id_;
    std::vector<std::string> rows_;
    int selected_ = -1;
};

using HeadlessListBox = HeadlessRows<platform::ListBox>;

} // namespace sortiecraft::headless
