#pragma once

#include "editors/edited_record.hpp"
#include "editors/field_binding.hpp"
#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"

#include <memory>
#include <optional>

namespace sortiecraft::editors {

// The Radio Message Editor: one window for the whole run, shown on one message at a time. Its
// controls are the working copy; the message is written only on Done, on closing, and when the
// Depend Type list is opened.
class RadioMessageEditor : public platform::WindowListener {
  public:
    // Builds the editor's window, hidden, with its fixed lists. stored is told after Done or
    // closing, so a new name can show at once.
    RadioMessageEditor(platform::Desktop& desktop, MissionDocument& document, RecordStored stored);

    platform::Window& window() { return *window_; }

    // Shows the message at index, dropping whatever was typed for a message shown before.
    void open(int index);

    // The message the editor shows, or none while it is hidden.
    std::optional<int> openRecord() const { return record_.slot(); }

    // The editor must never write over a message other than the one it opened: when the
    // mission is replaced, or its message deleted, it closes without storing; when an earlier
    // message is deleted it follows its own to the new position.
    void missionReplaced();
    void recordDeleted(int index);

    void onClicked(int controlId) override;
    void onDropDown(int controlId) override;
    void onSelectionChanged(int controlId) override;
    void onCloseRequested() override;

  private:
    void store();
    void finish();
    void close();
    RadioMessage& openMessage();

    MissionDocument& document_;
    RecordStored stored_;
    EditedRecord record_;
    std::unique_ptr<platform::Window> window_;
    PageBindings bindings_;
};

} // namespace sortiecraft::editors
