#include "shell/application.hpp"

#include "editors/flight_group_editor.hpp"
#include "editors/radio_message_editor.hpp"
#include "model/mission_file.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"
#include "shell/about_box.hpp"
#include "shell/control_operations.hpp"
#include "shell/description_page.hpp"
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

// Every window is built here, once, in a fixed order; afterwards windows are only shown and
// hidden.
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

    flightGroupEditor_ =
        std::make_unique<editors::FlightGroupEditor>(desktop_, *document_, *flightGroupsWindow_);
    RefreshFlightGroupList(*flightGroupsWindow_, *document_);
    radioMessageEditor_ =
        std::make_unique<editors::RadioMessageEditor>(desktop_, *document_, *radioMessagesWindow_);
    aboutBox_ = std::make_unique<AboutBox>(desktop_);
    FillRadioMessageEditorLists(radioMessageEditor_->window());
    RefreshRadioMessageList(*radioMessagesWindow_, *document_);

    flightGroupsPage_ = std::make_unique<FlightGroupsPage>(*flightGroupsWindow_, desktop_,
                                                           *document_, *flightGroupEditor_);
    radioMessagesPage_ = std::make_unique<RadioMessagesPage>(*radioMessagesWindow_, desktop_,
                                                             *document_, *radioMessageEditor_);
    descriptionPage_ = std::make_unique<DescriptionPage>(*descriptionWindow_, desktop_, *document_);
    mainDialog_ =
        std::make_unique<MainDialog>(*mainDialogWindow_, *flightGroupsWindow_,
                                     *radioMessagesWindow_, *descriptionWindow_, *document_);
    mainWindow_->setListener(this);
    mainWindow_->show();
}

Application::~Application() = default;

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
    aboutBox_->show();
}

// New and Open start from an empty mission. The current path stays, so a later save goes to the
// last file opened or saved; the editors close, as their records are gone.
void Application::newMission() {
    ClearFlightGroupList(*flightGroupsWindow_);
    ClearRadioMessageList(*radioMessagesWindow_);
    ResetMission(*document_);
    flightGroupEditor_->missionReplaced();
    radioMessageEditor_->missionReplaced();
    refreshLists();
    descriptionPage_->showEmpty();
}

void Application::refreshLists() {
    RefreshFlightGroupList(*flightGroupsWindow_, *document_);
    RefreshRadioMessageList(*radioMessagesWindow_, *document_);
}

} // namespace sortiecraft::shell
