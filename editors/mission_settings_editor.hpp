#pragma once

#include "editors/edited_record.hpp"
#include "editors/editing_window.hpp"
#include "editors/field_binding.hpp"
#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"

#include <memory>

namespace sortiecraft::editors {

// The Mission Settings window: what the game reads of the mission as a whole from the file's
// header (mission type, time limit, goals unimportant, backdrop seed, the IFF names). Like the
// record editors, its controls are the working copy; the header is written only on Done, on
// closing, and before an undo, a save or anything that replaces the mission.
class MissionSettingsEditor : public platform::WindowListener, public EditingWindow {
  public:
    // Builds the window, hidden, with its fixed lists. stored is told after every store,
    // refused whenever a store left a text out, edited whenever what the controls hold may have
    // come to differ from the header or ceased to.
    MissionSettingsEditor(platform::Desktop& desktop, MissionDocument& document,
                          RecordStored stored, TextsRefused refused, EditsChanged edited);

    platform::Window& window() { return *window_; }

    // Shows the settings; a window already open keeps what was typed in it.
    void open();
    bool isOpen() const { return open_; }

    // EditingWindow, on the header.
    void missionReplaced() override;
    bool storeOpenRecord() override;
    void missionRestored() override;
    bool holdsChange() const override;

    void onClicked(int controlId) override;
    void onSelectionChanged(int controlId) override;
    void onEdited(int controlId) override;
    void onCloseRequested() override;

  private:
    // Gives false when a text was refused.
    bool store();
    void load();
    bool hasDebriefings() const { return !document_.sections.debriefings.empty(); }
    void finish();
    void close();

    MissionDocument& document_;
    RecordStored stored_;
    TextsRefused refused_;
    EditsChanged edited_;
    bool open_ = false;
    std::unique_ptr<platform::Window> window_;
    PageBindings bindings_;
    // The expansion's debriefings, which only its missions have.
    PageBindings debriefingBindings_;
};

} // namespace sortiecraft::editors
