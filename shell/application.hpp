#pragma once

#include "model/mission_document.hpp"
#include "platform/desktop.hpp"
#include "platform/window.hpp"

#include <memory>

namespace sortiecraft::editors {
class FlightGroupEditor;
class RadioMessageEditor;
} // namespace sortiecraft::editors

namespace sortiecraft::shell {

class CheckWindow;
class DescriptionPage;
class EditorWindows;
class FlightGroupsPage;
class MainDialog;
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

    void onMenuCommand(int commandId) override;
    // Closing the main window ends the program, as Quit does; nothing asks about unsaved changes.
    void onCloseRequested() override;

  private:
    void newMission();
    void openMission();
    void saveMission();
    void saveMissionAs();
    void writeMission();
    void showAbout();
    void showCheck();
    void moveSelected(int delta);
    void refreshLists();

    platform::Desktop& desktop_;
    std::unique_ptr<MissionDocument> document_;

    std::unique_ptr<EditorWindows> editorWindows_;
    std::unique_ptr<FlightGroupsPage> flightGroupsPage_;
    std::unique_ptr<RadioMessagesPage> radioMessagesPage_;
    std::unique_ptr<DescriptionPage> descriptionPage_;
    std::unique_ptr<MainDialog> mainDialog_;
    // Built when the mission is first checked.
    std::unique_ptr<CheckWindow> checkWindow_;

    // The windows come last so that they go first, each before the logic it reports to, and
    // each page before the window that holds it.
    std::unique_ptr<platform::Window> mainWindow_;
    std::unique_ptr<platform::Window> mainDialogWindow_;
    std::unique_ptr<platform::Window> flightGroupsWindow_;
    std::unique_ptr<platform::Window> radioMessagesWindow_;
    std::unique_ptr<platform::Window> descriptionWindow_;
};

} // namespace sortiecraft::shell
