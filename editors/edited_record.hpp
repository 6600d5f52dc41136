#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace sortiecraft::editors {

// Told each time an editor has stored its record (Done, closing, a slot change, before a change
// of the records), so that its owner can keep the step and show the record's new state wherever
// it lists it.
using RecordStored = std::function<void()>;

// Told whenever what an editor's controls hold may have come to differ from its record, or ceased
// to: the user changed a control, or the editor showed a record or closed. Its owner can then ask
// the editor whether it holds a change (holdsChange) and show that before anything stores it.
using EditsChanged = std::function<void()>;

// Told when a store refused texts its fields cannot hold, with the message that names them
// (editors/text_refusal.hpp), so that its owner can show it.
using TextsRefused = std::function<void(std::string_view message)>;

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

    // Follows the open record to the slot a change of the records gave it. Returns false when
    // the change removed it (newSlot gives -1): the editor then has nothing left to store into
    // and must close.
    bool follow(const std::function<int(int)>& newSlot) {
        if (!slot_) {
            return true;
        }
        const int slot = newSlot(*slot_);
        if (slot < 0) {
            return false;
        }
        open(slot);
        return true;
    }

  private:
    int& documentIndex_;
    std::optional<int> slot_;
};

// The slot mapping after an undo or a redo left count records: a slot keeps its number while a
// record is still there, and is gone otherwise.
inline std::function<int(int)> SlotStillThere(int count) {
    return [count](int slot) { return slot < count ? slot : -1; };
}

} // namespace sortiecraft::editors
