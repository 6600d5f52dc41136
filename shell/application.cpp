#include "shell/application.hpp"

#include "common/utf8_path.hpp"
#include "editors/flight_group_editor.hpp"
#include "editors/global_goals_window.hpp"
#include "editors/mission_settings_editor.hpp"
#include "editors/radio_message_editor.hpp"
#include "editors/teams_window.hpp"
#include "model/mission_file.hpp"
#include "resources/ids.hpp"
#include "resources/templates.hpp"
#include "shell/about_box.hpp"
#include "shell/briefing_window.hpp"
#include "shell/check_window.hpp"
#include "shell/description_page.hpp"
#include "shell/edit_history.hpp"
#include "shell/editor_windows.hpp"
#include "shell/flight_groups_page.hpp"
#include "shell/list_operations.hpp"
#include "shell/main_dialog.hpp"
#include "shell/map_window.hpp"
#include "shell/message_texts.hpp"
#include "shell/radio_messages_page.hpp"
#include "shell/recent_files.hpp"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sortiecraft::shell {

using namespace resources;

namespace {

// The main window's pages in the order of their tabs; each tab shows its page's caption.
constexpr std::array MAIN_PAGES = {FLIGHT_GROUPS_PAGE, RADIO_MESSAGES_PAGE, DESCRIPTION_PAGE};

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
    for (std::size_t tab = 0; tab < MAIN_PAGES.size(); ++tab) {
        tabs.insertTab(static_cast<int>(tab), WindowTemplateById(MAIN_PAGES[tab]).caption);
    }
    const auto createPage = [&](int templateId) {
        return desktop_.createWindow(WindowTemplateById(templateId), mainDialogWindow_.get(),
                                     IDC_MAIN_TABS);
    };
    flightGroupsWindow_ = createPage(FLIGHT_GROUPS_PAGE);
    radioMessagesWindow_ = createPage(RADIO_MESSAGES_PAGE);
    descriptionWindow_ = createPage(DESCRIPTION_PAGE);

    history_ =
        std::make_unique<EditHistory>(*mainWindow_, *document_, [this] { return heldStep(); });
    recentFiles_ = std::make_unique<RecentFiles>(desktop_, *mainWindow_);

    // Each store of an editing window is a step, and a new designation or message name shows in
    // its list at once.
    editorWindows_ = std::make_unique<EditorWindows>(
        desktop_, *document_,
        [this](std::string_view step) {
            recordStep(step, nullptr);
            refreshLists();
        },
        [this](std::string_view message) { ShowError(desktop_, message); },
        [this] { history_->heldChanged(); });
    editorWindows_->setShowOnMap([this](int flightGroup) { showMap(flightGroup); });
    refreshLists();

    const auto changed = [this](std::string_view step, StepShown shown) {
        recordStep(step, std::move(shown));
    };
    flightGroupsPage_ = std::make_unique<FlightGroupsPage>(
        *flightGroupsWindow_, desktop_, *document_, *editorWindows_, changed,
        [this](const std::function<int(int)>& newSlot) {
            for (MissionFollower* follower : followers_) {
                follower->flightGroupsMoved(newSlot);
            }
        });
    radioMessagesPage_ = std::make_unique<RadioMessagesPage>(*radioMessagesWindow_, desktop_,
                                                             *document_, *editorWindows_, changed);
    descriptionPage_ = std::make_unique<DescriptionPage>(
        *descriptionWindow_, desktop_, *document_, changed, [this] { history_->heldChanged(); });
    descriptionPage_->showDescription();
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

editors::MissionSettingsEditor& Application::missionSettings() {
    return editorWindows_->missionSettings();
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
        quit();
        break;
    case ID_UNDO:
        undo();
        break;
    case ID_REDO:
        redo();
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
    case ID_MISSION_SETTINGS:
        missionSettings().open();
        break;
    case ID_TEAMS:
        editorWindows_->teamsWindow().open();
        break;
    case ID_GLOBAL_GOALS:
        editorWindows_->globalGoalsWindow().open();
        break;
    case ID_MAP:
        showMap(-1);
        break;
    case ID_BRIEFING:
        showBriefing(0);
        break;
    default:
        if (const std::optional<std::string> path = recentFiles_->pathOf(commandId)) {
            openRecent(*path);
        }
        break;
    }
}

void Application::onCloseRequested() {
    quit();
}

void Application::onFileDropped(const std::string& path) {
    openFile(path);
}

void Application::openFile(const std::string& path) {
    if (mayDiscardChanges()) {
        openPath(path);
    }
}

bool Application::takeOpenEdits() {
    const bool editorsStored = editorWindows_->storeOpenRecords();
    const bool briefingTaken = !briefingWindow_ || briefingWindow_->takeTyped();
    return descriptionPage_->takeText() && editorsStored && briefingTaken;
}

bool Application::mayDiscardChanges() {
    if (!takeOpenEdits()) {
        return false;
    }
    if (!history_->isModified()) {
        return true;
    }
    std::string question = "Save changes to ";
    question += MissionName(*document_);
    question += '?';
    constexpr std::string_view CHOICES[] = {"Save", "Discard", "Cancel"};
    switch (desktop_.ask(question, INFORMATION_CAPTION, CHOICES)) {
    case 0:
        return saveMission();
    case 1:
        return true;
    default:
        return false;
    }
}

void Application::quit() {
    if (mayDiscardChanges()) {
        desktop_.quit(0);
    }
}

void Application::openMission() {
    if (!mayDiscardChanges()) {
        return;
    }
    if (const std::optional<std::string> path = desktop_.chooseOpenPath(document_->currentPath)) {
        openPath(*path);
    }
}

// A recent mission that is gone is reported and leaves the list; nothing else changes.
void Application::openRecent(const std::string& path) {
    if (!std::filesystem::exists(PathFromUtf8(path))) {
        std::string message = "The mission ";
        message += path;
        message += " no longer exists. It has been taken off the recent missions.";
        ShowError(desktop_, message);
        recentFiles_->remove(path);
        return;
    }
    openFile(path);
}

// A name that does not exist yet starts a new mission under that name, which the first save
// then creates; every other failure is reported, and the lists show whatever the load left.
// A file that could not be taken at all does not stay the save target: a plain Save would
// otherwise write the empty mission over the very file the user tried to open.
void Application::openPath(const std::string& path) {
    document_->currentPath = path;
    clearMission();
    const LoadResult loaded = LoadMission(*document_, document_->currentPath);
    if (loaded.status == LoadStatus::Rejected || loaded.status == LoadStatus::Unreadable) {
        document_->currentPath.clear();
    }
    if (loaded.status != LoadStatus::Loaded && loaded.status != LoadStatus::NotFound) {
        ShowError(desktop_, loaded.message);
    }
    if (loaded.status == LoadStatus::Loaded) {
        recentFiles_->add(path);
    }
    history_->reset();
    checkAgainIfShown();
    refreshLists();
    descriptionPage_->showDescription();
}

bool Application::saveMission() {
    if (!takeOpenEdits()) {
        return false;
    }
    if (document_->currentPath.empty()) {
        return saveMissionAs();
    }
    return writeMission();
}

// A save that fails under the new name leaves the mission under its old one.
bool Application::saveMissionAs() {
    if (!takeOpenEdits()) {
        return false;
    }
    std::optional<std::string> path = desktop_.chooseSavePath(document_->currentPath);
    if (!path) {
        return false;
    }
    std::string previous = std::exchange(document_->currentPath, std::move(*path));
    if (!writeMission()) {
        document_->currentPath = std::move(previous);
        return false;
    }
    return true;
}

bool Application::writeMission() {
    if (const Outcome saved = SaveMission(*document_, document_->currentPath); !saved.ok) {
        ShowError(desktop_, saved.message);
        return false;
    }
    history_->saved();
    recentFiles_->add(document_->currentPath);
    return true;
}

void Application::showAbout() {
    desktop_.playSound(AboutSound());
    editorWindows_->aboutBox().show();
}

void Application::showCheck() {
    if (!checkWindow_) {
        checkWindow_ =
            std::make_unique<CheckWindow>(desktop_, *document_, *editorWindows_,
                                          [this](std::size_t briefing) { showBriefing(briefing); });
    }
    checkWindow_->show();
}

// The map's changes are steps like any other; an open editor shows the points they moved.
void Application::showMap(int flightGroup) {
    if (!takeOpenEdits()) {
        return;
    }
    if (!mapWindow_) {
        mapWindow_ = std::make_unique<MapWindow>(
            desktop_, *document_,
            MapPanelEvents{.selectionChanged = nullptr,
                           .mayChange = [this] { return takeOpenEdits(); },
                           .changed =
                               [this](std::string_view step) {
                                   recordStep(step, nullptr);
                                   editorWindows_->missionRestored();
                               },
                           .opened =
                               [this](int opened) {
                                   flightGroupEditor().open(opened, FlightGroupPart::Waypoints, 0);
                               }});
        followers_.push_back(mapWindow_.get());
    }
    mapWindow_->open(flightGroup);
}

void Application::showBriefing(std::size_t briefing) {
    if (!takeOpenEdits()) {
        return;
    }
    if (!briefingWindow_) {
        briefingWindow_ = std::make_unique<BriefingWindow>(
            desktop_, *document_,
            BriefingWindowEvents{
                .mayChange = [this] { return takeOpenEdits(); },
                .changed = [this](std::string_view step) { recordStep(step, nullptr); },
                .edited = [this] { history_->heldChanged(); }});
        followers_.push_back(briefingWindow_.get());
    }
    briefingWindow_->open(briefing);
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

// A new mission has no file yet, so its first save asks for a name rather than writing over the
// mission that was open before.
void Application::newMission() {
    if (!mayDiscardChanges()) {
        return;
    }
    document_->currentPath.clear();
    clearMission();
    history_->reset();
    checkAgainIfShown();
}

// Empties the mission for New and Open; the editors close, as their records are gone.
void Application::clearMission() {
    ClearFlightGroupList(*flightGroupsWindow_);
    ClearRadioMessageList(*radioMessagesWindow_);
    ResetMission(*document_);
    editorWindows_->missionReplaced();
    for (MissionFollower* follower : followers_) {
        follower->missionReplaced();
    }
    refreshLists();
    descriptionPage_->showDescription();
}

// What an open editor or the description page holds is taken first, as a step of its own, so
// that Undo takes back the last thing the user did and nothing typed is lost without a way back.
void Application::undo() {
    if (!takeOpenEdits()) {
        return;
    }
    if (const std::optional<StepShown> shown = history_->undo(*document_)) {
        showRestoredDocument(*shown, true);
    }
}

void Application::redo() {
    if (!takeOpenEdits()) {
        return;
    }
    if (const std::optional<StepShown> shown = history_->redo(*document_)) {
        showRestoredDocument(*shown, false);
    }
}

void Application::recordStep(std::string_view step, StepShown shown) {
    history_->record(step, std::move(shown));
    checkAgainIfShown();
    for (MissionFollower* follower : followers_) {
        follower->missionChanged();
    }
}

// takeOpenEdits takes the editing windows' edits, then the Briefing window's, then the
// description, each a step, so the last of them that holds a change is the step Undo then takes
// back.
std::optional<std::string_view> Application::heldStep() const {
    if (briefingWindow_) {
        if (const std::optional<std::string_view> step = briefingWindow_->heldStep()) {
            return step;
        }
    }
    if (descriptionPage_) {
        if (const std::optional<std::string_view> step = descriptionPage_->heldStep()) {
            return step;
        }
    }
    return editorWindows_ ? editorWindows_->heldStep() : std::nullopt;
}

// An open Check Mission window keeps showing the mission as it is.
void Application::checkAgainIfShown() {
    if (checkWindow_) {
        checkWindow_->checkAgainIfShown();
    }
}

// The lists, the description and the editing windows show the document as the step left it; an
// editor whose record the step took away closes.
void Application::showRestoredDocument(const StepShown& shown, bool undone) {
    editorWindows_->missionRestored();
    refreshLists();
    if (shown) {
        shown(undone);
    }
    descriptionPage_->showDescription();
    checkAgainIfShown();
    for (MissionFollower* follower : followers_) {
        follower->missionChanged();
    }
}

void Application::refreshLists() {
    RefreshFlightGroupList(*flightGroupsWindow_, *document_);
    RefreshRadioMessageList(*radioMessagesWindow_, *document_);
}

} // namespace sortiecraft::shell
