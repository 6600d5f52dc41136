#pragma once

#include <functional>
#include <optional>

namespace sortiecraft::editors {

// Told when an editor has stored its record on Done or on closing, so that its owner can show
// the record's new state wherever it lists it.
using RecordStored = std::function<void()>;

// The record an editor has open, kept apart from the document's edit index because New and Open
// reset that index: an editor must never store into a record other than the one it opened.
class EditedRecord {
  public:
    explicit EditedRecord(int& documentIndex) : documentIndex_(documentIndex) {}

    void open(int index) {
        slot_ = index;
        documentIndex_ = index;
    }
    void close() { slot_.reset(); }
    std::optional<int> slot() const { return slot_; }
    explicit operator bool() const { return slot_.has_value(); }
    int operator*() const { return *slot_; }

    // Follows the open record when one before it is deleted. Returns false when the deleted
    // record is the open one: the editor then has nothing left to store into and must close.
    bool recordDeleted(int index) {
        if (!slot_ || index > *slot_) {
            return true;
        }
        if (index == *slot_) {
            return false;
        }
        open(*slot_ - 1);
        return true;
    }

  private:
    int& documentIndex_;
    std::optional<int> slot_;
};

} // namespace sortiecraft::editors
