#pragma once

#include "editors/edited_record.hpp"
#include "editors/editing_window.hpp"
#include "editors/field_binding.hpp"
#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"

#include <memory>
#include <optional>

namespace sortiecraft::editors {

// The Teams window: one team at a time, picked in its team selector, with the team's name, whom
// it is allied with and its end-of-mission messages. Its controls are the working copy; the team
// is written on Done, on closing, when another team is picked, and before anything that needs
// the mission as the user left it.
class TeamsWindow : public platform::WindowListener, public EditingWindow {
  public:
    // Builds the window, hidden. stored is told after every store, so a new name can show
    // wherever teams are listed; refused, whenever a store left a text out; edited, whenever
    // what the controls hold may have come to differ from the team or ceased to.
    TeamsWindow(platform::Desktop& desktop, MissionDocument& document, RecordStored stored,
                TextsRefused refused, EditsChanged edited);

    platform::Window& window() { return *window_; }

    // Shows the window on the first team.
    void open();

    // The team the window shows, or none while it is hidden.
    std::optional<int> shownTeam() const { return team_; }

    // EditingWindow, on the shown team.
    bool storeOpenRecord() override;
    void missionReplaced() override;
    void missionRestored() override;
    bool holdsChange() const override;

    void onClicked(int controlId) override;
    void onSelectionChanged(int controlId) override;
    void onEdited(int controlId) override;
    void onCloseRequested() override;

  private:
    bool store();
    void show(int team);
    void showTeamNames();
    void finish();
    void close();

    MissionDocument& document_;
    RecordStored stored_;
    TextsRefused refused_;
    EditsChanged edited_;
    std::optional<int> team_;
    std::unique_ptr<platform::Window> window_;
    PageBindings bindings_;
};

} // namespace sortiecraft::editors
