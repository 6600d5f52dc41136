#pragma once

#include "editors/edited_record.hpp"
#include "editors/editing_window.hpp"
#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace sortiecraft::editors {
class FlightGroupEditor;
class GlobalGoalsWindow;
class MissionSettingsEditor;
class RadioMessageEditor;
class TeamsWindow;
} // namespace sortiecraft::editors

namespace sortiecraft::shell {

class AboutBox;

// Told after an editing window stored what it holds, with the name of the undo step the store is.
using StepStored = std::function<void(std::string_view step)>;

// The windows that start hidden and open on request: the editing windows (the Flight Group
// Editor, the Radio Message Editor, the Mission Settings window, the Teams window, the Global
// Goals window) and the About box. Together they hold most of the program's controls, so building
// them before the main window shows would keep the user waiting for windows nobody sees yet; they
// are built after the main window is first drawn, or the moment one is asked for, if that is
// sooner. Either way they are built once, with their fixed lists, and live until the program ends.
class EditorWindows {
  public:
    // stored is told of every store an editing window made on Done, on closing or on a change of
    // what it shows; refused, of the texts a store refused; edited, of a change in what a window
    // holds.
    EditorWindows(platform::Desktop& desktop, MissionDocument& document, StepStored stored,
                  editors::TextsRefused refused, editors::EditsChanged edited);
    ~EditorWindows();
    EditorWindows(const EditorWindows&) = delete;
    EditorWindows& operator=(const EditorWindows&) = delete;

    // Builds the windows unless they are built already.
    void build();
    // Told of the Flight Group Editor's Show on Map, with its flight group.
    void setShowOnMap(std::function<void(int flightGroup)> showOnMap);

    // Before a change of the records, an undo, a save or anything that replaces the mission, every
    // editing window keeps what its controls hold, each as a step of its own; false when a text
    // was refused. Windows not built yet hold nothing.
    bool storeOpenRecords();
    // The step Undo would take first if the open windows stored now: the last of them, in the
    // order storeOpenRecords stores, that holds a change. Asking builds nothing.
    std::optional<std::string_view> heldStep() const;
    // The mission was replaced (New, Open): every editing window closes without storing.
    void missionReplaced();
    // An undo or a redo changed the mission: every editing window shows it afresh.
    void missionRestored();

    editors::FlightGroupEditor& flightGroupEditor();
    editors::RadioMessageEditor& radioMessageEditor();
    editors::MissionSettingsEditor& missionSettings();
    editors::TeamsWindow& teamsWindow();
    editors::GlobalGoalsWindow& globalGoalsWindow();
    AboutBox& aboutBox();

  private:
    // An editing window and the undo step its stores are.
    struct Editing {
        editors::EditingWindow* window;
        std::string_view step;
    };

    // Each store is a step, and the other windows show the names it may have changed.
    void stored(std::string_view step);

    platform::Desktop& desktop_;
    MissionDocument& document_;
    StepStored stored_;
    editors::TextsRefused refused_;
    editors::EditsChanged edited_;
    std::function<void(int flightGroup)> showOnMap_;

    std::unique_ptr<editors::FlightGroupEditor> flightGroupEditor_;
    std::unique_ptr<editors::RadioMessageEditor> radioMessageEditor_;
    std::unique_ptr<editors::MissionSettingsEditor> missionSettings_;
    std::unique_ptr<editors::TeamsWindow> teamsWindow_;
    std::unique_ptr<editors::GlobalGoalsWindow> globalGoalsWindow_;
    std::unique_ptr<AboutBox> aboutBox_;
    // In the order they store: the flight group, the message, the settings, the team, the global
    // goal.
    std::vector<Editing> editing_;
};

} // namespace sortiecraft::shell
