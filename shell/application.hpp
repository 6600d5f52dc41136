#pragma once

#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"
#include "shell/document_changed.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortiecraft::editors {
class FlightGroupEditor;
class MissionSettingsEditor;
class RadioMessageEditor;
} // namespace sortiecraft::editors

namespace sortiecraft::shell {

class CheckWindow;
class EditHistory;
class RecentFiles;
class DescriptionPage;
class EditorWindows;
class FlightGroupsPage;
class MainDialog;
class BriefingWindow;
class MapWindow;
class MissionFollower;
class RadioMessagesPage;

// The editor as a whole: the one mission, every window built once, and the menu commands of the
// main window. Constructing it builds the main window with its pages and shows it; the windows
// that start hidden follow once the main window is drawn (EditorWindows), and the desktop's
// event loop does the rest.
class Application : public platform::WindowListener {
  public:
    explicit Application(platform::Desktop& desktop);
    ~Application() override;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    MissionDocument& document() { return *document_; }
    editors::FlightGroupEditor& flightGroupEditor();
    editors::RadioMessageEditor& radioMessageEditor();
    editors::MissionSettingsEditor& missionSettings();

    // Opens the file as Open does once the user has picked it, after the question about unsaved
    // changes: a file named at start or dropped on the main window.
    void openFile(const std::string& path);

    void onMenuCommand(int commandId) override;
    // Closing the main window ends the program, as Quit does.
    void onCloseRequested() override;
    void onFileDropped(const std::string& path) override;

  private:
    // Takes what the open editors and the description page hold into the mission, as Done and
    // Update would, each its own step, so that a save writes it and the question about unsaved
    // changes sees it. False when a text was refused (its message shown): the command that
    // asked then stops, leaving the text where the user typed it.
    bool takeOpenEdits();
    // Whether the mission may be replaced or the program end: the open edits are taken first,
    // then a modified mission asks "Save changes to NAME?" with Save, Discard and Cancel; a
    // refused text, or a failed or cancelled save, cancels.
    bool mayDiscardChanges();
    void quit();
    void newMission();
    void openMission();
    void openRecent(const std::string& path);
    void openPath(const std::string& path);
    // Each returns whether the mission was written.
    bool saveMission();
    bool saveMissionAs();
    bool writeMission();
    void clearMission();
    void undo();
    void redo();
    void showRestoredDocument(const StepShown& shown, bool undone);
    // Makes the change since the last step one step of undo.
    void recordStep(std::string_view step, StepShown shown);
    // The step that what the editors and the description page hold would become before Undo.
    std::optional<std::string_view> heldStep() const;
    void checkAgainIfShown();
    void showAbout();
    void showCheck();
    // Shows the Map window, built on first use, with the flight group selected (none for -1).
    // What the editors hold is taken first, so that the map shows what they show.
    void showMap(int flightGroup);
    // Shows the Briefing window, built on first use, on briefing number briefing (from 0).
    void showBriefing(std::size_t briefing);
    void moveSelected(int delta);
    void refreshLists();

    platform::Desktop& desktop_;
    std::unique_ptr<MissionDocument> document_;
    std::unique_ptr<EditHistory> history_;
    std::unique_ptr<RecentFiles> recentFiles_;

    std::unique_ptr<EditorWindows> editorWindows_;
    std::unique_ptr<FlightGroupsPage> flightGroupsPage_;
    std::unique_ptr<RadioMessagesPage> radioMessagesPage_;
    std::unique_ptr<DescriptionPage> descriptionPage_;
    std::unique_ptr<MainDialog> mainDialog_;
    // Built when the mission is first checked.
    std::unique_ptr<CheckWindow> checkWindow_;
    // Built when the map is first shown.
    std::unique_ptr<MapWindow> mapWindow_;
    // Built when a briefing is first shown.
    std::unique_ptr<BriefingWindow> briefingWindow_;
    // The windows built so far that show the mission as it is.
    std::vector<MissionFollower*> followers_;

    // The windows come last so that they go first, each before the logic it reports to, and
    // each page before the window that holds it.
    std::unique_ptr<platform::Window> mainWindow_;
    std::unique_ptr<platform::Window> mainDialogWindow_;
    std::unique_ptr<platform::Window> flightGroupsWindow_;
    std::unique_ptr<platform::Window> radioMessagesWindow_;
    std::unique_ptr<platform::Window> descriptionWindow_;
};

} // namespace sortiecraft::shell
