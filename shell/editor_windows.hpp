#pragma once

#include "editors/edited_record.hpp"
#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"

#include <memory>

namespace sortiecraft::editors {
class FlightGroupEditor;
class MissionSettingsEditor;
class RadioMessageEditor;
class TeamsWindow;
} // namespace sortiecraft::editors

namespace sortiecraft::shell {

class AboutBox;

// The windows that start hidden and open on request: the Flight Group Editor, the Radio Message
// Editor, the Mission Settings window, the Teams window and the About box. Together they hold most
// of the program's controls, so building them before the main window shows would keep the user
// waiting for windows nobody sees yet; they are built after the main window is first drawn, or the
// moment one is asked for, if that is sooner. Either way they are built once, with their fixed
// lists, and live until the program ends.
class EditorWindows {
  public:
    // Each editor tells its own listener when Done or closing stored what it holds, and all tell
    // refused of the texts a store refused and edited of a change in what they hold.
    EditorWindows(platform::Desktop& desktop, MissionDocument& document,
                  editors::RecordStored flightGroupStored, editors::RecordStored messageStored,
                  editors::RecordStored settingsStored, editors::RecordStored teamStored,
                  editors::TextsRefused refused, editors::EditsChanged edited);
    ~EditorWindows();
    EditorWindows(const EditorWindows&) = delete;
    EditorWindows& operator=(const EditorWindows&) = delete;

    // Builds the windows unless they are built already.
    void build();

    // Before a change of the records, an undo, a save or anything that replaces the mission, the
    // editors keep what their controls hold in their open records, the Mission Settings window in
    // the header and the Teams window in its shown team; false when a text was refused.
    bool storeOpenRecords();
    // Whether an editor holds what would change its open record or the header; one not built
    // yet holds nothing, and asking does not build it.
    bool flightGroupHeld() const;
    bool radioMessageHeld() const;
    bool settingsHeld() const;
    bool teamHeld() const;

    editors::FlightGroupEditor& flightGroupEditor();
    editors::RadioMessageEditor& radioMessageEditor();
    editors::MissionSettingsEditor& missionSettings();
    editors::TeamsWindow& teamsWindow();
    AboutBox& aboutBox();

  private:
    platform::Desktop& desktop_;
    MissionDocument& document_;
    editors::RecordStored flightGroupStored_;
    editors::RecordStored messageStored_;
    editors::RecordStored settingsStored_;
    editors::RecordStored teamStored_;
    editors::TextsRefused refused_;
    editors::EditsChanged edited_;

    std::unique_ptr<editors::FlightGroupEditor> flightGroupEditor_;
    std::unique_ptr<editors::RadioMessageEditor> radioMessageEditor_;
    std::unique_ptr<editors::MissionSettingsEditor> missionSettings_;
    std::unique_ptr<editors::TeamsWindow> teamsWindow_;
    std::unique_ptr<AboutBox> aboutBox_;
};

} // namespace sortiecraft::shell
