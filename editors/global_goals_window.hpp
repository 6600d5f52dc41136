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

// The Global Goals window: one goal of one team at a time, picked in its team and goal
// selectors, with the goal's four conditions, their joins, its points and the texts the game's
// goals page shows for each condition. Its controls are the working copy; the goal is written
// on Done, on closing, when another team or goal is picked, and before anything that needs the
// mission as the user left it.
class GlobalGoalsWindow : public platform::WindowListener, public EditingWindow {
  public:
    // A team (0 to 9) and one of its goals (0 primary, 1 prevent, 2 bonus).
    struct ShownGoal {
        int team = 0;
        int goal = 0;
    };

    // Builds the window, hidden. stored is told after every store; refused, whenever a store
    // left a text out; edited, whenever what the controls hold may have come to differ from the
    // goal or ceased to.
    GlobalGoalsWindow(platform::Desktop& desktop, MissionDocument& document, RecordStored stored,
                      TextsRefused refused, EditsChanged edited);

    platform::Window& window() { return *window_; }

    // Shows the window on the first team's primary goal.
    void open();

    // The goal the window shows, or none while it is hidden.
    std::optional<ShownGoal> shownGoal() const { return shown_; }

    // EditingWindow, on the shown goal. missionRestored also follows flight groups deleted or
    // moved once the window stored; namesChanged shows team and flight group names.
    bool storeOpenRecord() override;
    void missionReplaced() override;
    void missionRestored() override;
    bool holdsChange() const override;
    void namesChanged() override;

    void onClicked(int controlId) override;
    void onSelectionChanged(int controlId) override;
    void onEdited(int controlId) override;
    void onCloseRequested() override;

  private:
    bool store();
    void show(ShownGoal goal);
    void showTeamNames();
    void showSelectors();
    void finish();
    void close();

    MissionDocument& document_;
    RecordStored stored_;
    TextsRefused refused_;
    EditsChanged edited_;
    std::optional<ShownGoal> shown_;
    std::unique_ptr<platform::Window> window_;
    // The goal's own bytes, and its texts, which the file keeps in a section of their own.
    PageBindings goalBindings_;
    PageBindings textBindings_;
};

} // namespace sortiecraft::editors
