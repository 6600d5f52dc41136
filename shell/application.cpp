#include "shell/application.hpp"

#include "editors/flight_group_editor.hpp"
#include "editors/radio_message_editor.hpp"
#include "model/mission_file.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"
#include "shell/about_box.hpp"
#include "shell/check_window.hpp"
#include "shell/description_page.hpp"
#include "shell/editor_windows.hpp"
#include "shell/flight_groups_page.hpp"
#include "shell/list_operations.hpp"
#include "shell/main_dialog.hpp"
#include "shell/message_texts.hpp"
#include "shell/radio_messages_page.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sortiecraft::shell {

using namespace resources;

namespace {

constexpr std::array<std::string_view, 3> MAIN_TAB_TEXTS = {"Flightgroups", "Radio Messages",
                                                            "Description"};

} // namespace

// The main window and its pages are built here, once, in a fixed order, and the main window is
// shown; the hidden windows are built when it has been drawn. Afterwards windows are only shown
// and hidden.
Application::Application(platform::Desktop& desktop)
    : desktop_(desktop), document_(std::make_unique<MissionDocument>()) {
    mainWindow_ = desktop_.createMainWindow(MainWindow());
    mainDialogWindow_ =
        desktop_.createWindow(WindowTemplateById(MAIN_DIALOG), mainWindow_.get(), NO_ID);
    platform::TabControl& tabs = mainDialogWindow_->tabControl(IDC_MAIN_TABS);
    for (std::size_t tab = 0; tab < MAIN_TAB_TEXTS.size(); ++tab) {
        tabs.insertTab(static_cast<int>(tab), MAIN_TAB_TEXTS[tab]);
    }
    const auto createPage = [&](int templateId) {
        return desktop_.createWindow(WindowTemplateById(templateId), mainDialogWindow_.get(),
                                     IDC_MAIN_TABS);
    };
    flightGroupsWindow_ = createPage(FLIGHT_GROUPS_PAGE);
    radioMessagesWindow_ = createPage(RADIO_MESSAGES_PAGE);
    descriptionWindow_ = createPage(DESCRIPTION_PAGE);

    // A new designation or message name shows in its list as soon as the editor stores it.
    editorWindows_ = std::make_unique<EditorWindows>(
        desktop_, *document_, [this] { RefreshFlightGroupList(*flightGroupsWindow_, *document_); },
        [this] { RefreshRadioMessageList(*radioMessagesWindow_, *document_); });
    refreshLists();

    flightGroupsPage_ = std::make_unique<FlightGroupsPage>(*flightGroupsWindow_, desktop_,
                                                           *document_, *editorWindows_);
    radioMessagesPage_ = std::make_unique<RadioMessagesPage>(*radioMessagesWindow_, desktop_,
                                                             *document_, *editorWindows_);
    descriptionPage_ = std::make_unique<DescriptionPage>(*descriptionWindow_, desktop_, *document_);
    mainDialog_ =
        std::make_unique<MainDialog>(*mainDialogWindow_, *flightGroupsWindow_,
                                     *radioMessagesWindow_, *descriptionWindow_, *document_);
    mainWindow_->setListener(this);
    mainWindow_->show();
    mainWindow_->runWhenDrawn([this] { editorWindows_->build(); });
}

Application::~Application() = default;

editors::FlightGroupEditor& Application::flightGroupEditor() {
    return editorWindows_->flightGroupEditor();
}

editors::RadioMessageEditor& Application::radioMessageEditor() {
    return editorWindows_->radioMessageEditor();
}

void Application::onMenuCommand(int commandId) {
    switch (commandId) {
    case ID_NEW_MISSION:
        newMission();
        break;
    case ID_OPEN_MISSION:
        openMission();
        break;
    case ID_SAVE_MISSION:
        saveMission();
        break;
    case ID_SAVE_MISSION_AS:
        saveMissionAs();
        break;
    case ID_QUIT:
        desktop_.quit(0);
        break;
    case ID_ABOUT:
        showAbout();
        break;
    case ID_MOVE_UP:
        moveSelected(-1);
        break;
    case ID_MOVE_DOWN:
        moveSelected(1);
        break;
    case ID_CHECK_MISSION:
        showCheck();
        break;
    default:
        break;
    }
}

void Application::onCloseRequested() {
    desktop_.quit(0);
}

// A name that does not exist yet starts a new mission under that name, which the first save
// then creates; every other failure is reported, and the lists show whatever the load left.
// A file that could not be taken at all does not stay the save target: a plain Save would
// otherwise write the empty mission over the very file the user tried to open.
void Application::openMission() {
    std::optional<std::string> path = desktop_.chooseOpenPath(document_->currentPath);
    if (!path) {
        return;
    }
    document_->currentPath = std::move(*path);
    newMission();
    const LoadResult loaded = LoadMission(*document_, document_->currentPath);
    if (loaded.status == LoadStatus::Rejected || loaded.status == LoadStatus::Unreadable) {
        document_->currentPath.clear();
    }
    if (loaded.status != LoadStatus::Loaded && loaded.status != LoadStatus::NotFound) {
        ShowError(desktop_, loaded.message);
    }
    refreshLists();
    descriptionPage_->showDescription();
}

void Application::saveMission() {
    if (document_->currentPath.empty()) {
        saveMissionAs();
        return;
    }
    writeMission();
}

void Application::saveMissionAs() {
    std::optional<std::string> path = desktop_.chooseSavePath(document_->currentPath);
    if (!path) {
        return;
    }
    document_->currentPath = std::move(*path);
    writeMission();
}

void Application::writeMission() {
    if (const Outcome saved = SaveMission(*document_, document_->currentPath); !saved.ok) {
        ShowError(desktop_, saved.message);
    }
}

void Application::showAbout() {
    desktop_.playSound(AboutSound());
    editorWindows_->aboutBox().show();
}

void Application::showCheck() {
    if (!checkWindow_) {
        checkWindow_ = std::make_unique<CheckWindow>(desktop_, *document_, *editorWindows_);
    }
    checkWindow_->show();
}

// Move Up and Move Down act on the list that is shown.
void Application::moveSelected(int delta) {
    switch (mainDialog_->shownPage()) {
    case MainDialog::Page::FlightGroups:
        flightGroupsPage_->moveSelected(delta);
        break;
    case MainDialog::Page::RadioMessages:
        radioMessagesPage_->moveSelected(delta);
        break;
    case MainDialog::Page::Description:
        break;
    }
}

// New and Open start from an empty mission. The current path stays, so a later save goes to the
// last file opened or saved; the editors close, as their records are gone.
void Application::newMission() {
    ClearFlightGroupList(*flightGroupsWindow_);
    ClearRadioMessageList(*radioMessagesWindow_);
    ResetMission(*document_);
    flightGroupEditor().missionReplaced();
    radioMessageEditor().missionReplaced();
    refreshLists();
    descriptionPage_->showEmpty();
}

void Application::refreshLists() {
    RefreshFlightGroupList(*flightGroupsWindow_, *document_);
    RefreshRadioMessageList(*radioMessagesWindow_, *document_);
}

} // namespace sortiecraft::shell
