#pragma once

#include "editors/edited_record.hpp"
#include "editors/editing_window.hpp"
#include "editors/field_binding.hpp"
#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace sortiecraft::editors {

// The Radio Message Editor: one window for the whole run, shown on one message at a time: its
// names and text, the teams that hear it, its delay and its two pairs of conditions. Its
// controls are the working copy; the message is written only on Done, on closing, when a
// Depend Type list is opened, and before a change of the records.
class RadioMessageEditor : public platform::WindowListener, public EditingWindow {
  public:
    // Builds the editor's window, hidden, with its fixed lists. stored is told after every
    // store, so a new name can show at once; refused, whenever a store left a text out; edited,
    // whenever what the controls hold may have come to differ from the message or ceased to.
    RadioMessageEditor(platform::Desktop& desktop, MissionDocument& document, RecordStored stored,
                       TextsRefused refused, EditsChanged edited);

    platform::Window& window() { return *window_; }

    // Shows the message at index, dropping whatever was typed for a message shown before.
    void open(int index);

    // The message the editor shows, or none while it is hidden.
    std::optional<int> openRecord() const { return record_.slot(); }

    // The editor must never write over a message other than the one it opened: when the
    // mission is replaced it closes without storing.
    void missionReplaced() override;
    // Around a change of the records (a delete or a move, which renumbers references), and
    // before a save or anything that replaces the mission: before it, storeOpenRecord keeps what
    // the controls hold in the open record, and gives false when a text was refused; after it,
    // recordsMoved follows the open record to newSlot of its slot and shows it afresh, or closes
    // without storing when newSlot gives -1.
    bool storeOpenRecord() override;
    void recordsMoved(const std::function<int(int)>& newSlot);
    // After an undo or a redo: the open record shows afresh, or the editor closes when the
    // record is gone.
    void missionRestored() override;
    // Whether storing now would change the open message: what the user typed or picked since it
    // was shown or stored, unless it comes to what the message holds.
    bool holdsChange() const override;
    // The team flags show the mission's team names, whatever they hold.
    void namesChanged() override;

    void onClicked(int controlId) override;
    void onDropDown(int controlId) override;
    void onSelectionChanged(int controlId) override;
    void onEdited(int controlId) override;
    void onCloseRequested() override;

  private:
    // Gives false when a text was refused.
    bool store();
    void load();
    void finish();
    void close();
    void nameTeamFlags();
    RadioMessage& openMessage();

    MissionDocument& document_;
    RecordStored stored_;
    TextsRefused refused_;
    EditsChanged edited_;
    EditedRecord record_;
    std::unique_ptr<platform::Window> window_;
    PageBindings bindings_;
};

} // namespace sortiecraft::editors
