// The Flight Group Editor on the largest mission, on the Qt backend with real widgets on the
// offscreen platform: the figure to hold against one frame (16.7 ms).
#include "editors/flight_group_editor.hpp"
#include "largest_mission_file.hpp"
#include "platform/qt/desktop_dialogs.hpp"
#include "platform/qt/qt_desktop.hpp"
#include "resources/ids.hpp"
#include "resources/menu_windows.hpp"
#include "resources/templates.hpp"
#include "resources/window_template.hpp"
#include "shell/application.hpp"
#include "shell/list_operations.hpp"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace sortiecraft::bench {
namespace {

using namespace sortiecraft::resources;

constexpr int LAST_FLIGHT_GROUP = 127;
constexpr int DEPEND_TYPE_NONE = 0;
constexpr int DEPEND_TYPE_FLIGHT_GROUP = 1;

// Answers every Open with the largest mission; a message box means the open went wrong.
class OpenLargestMission final : public qt::DesktopDialogs {
  public:
    void showMessage(std::string_view text, std::string_view, platform::MessageKind) override {
        throw std::runtime_error(std::string(text));
    }
    std::size_t ask(std::string_view text, std::string_view,
                    std::span<const std::string_view>) override {
        throw std::runtime_error(std::string(text));
    }
    std::optional<std::string> chooseOpenPath(const std::string&) override {
        return TheLargestMissionFile().path;
    }
    std::optional<std::string> chooseSavePath(const std::string&) override { return {}; }
};

struct OpenedMission {
    OpenedMission() : desktop(std::make_unique<OpenLargestMission>()), app(desktop) {
        app.onMenuCommand(ID_OPEN_MISSION);
        QApplication::processEvents();
        if (app.document().flightGroupCount != 128) {
            throw std::runtime_error("the largest mission did not open");
        }
    }

    qt::QtDesktop desktop;
    shell::Application app;
};

QComboBox* FirstDependType() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* page =
            window->findChild<QWidget*>(QStringLiteral("window_%1").arg(ARRIVAL_CONDITIONS_PAGE));
        if (page != nullptr) {
            auto* selector = page->findChild<QComboBox*>(
                QStringLiteral("control_%1").arg(IDC_FIRST_CONDITION_DEPEND_TYPE));
            if (selector != nullptr) {
                return selector;
            }
        }
    }
    throw std::logic_error("no Depend Type selector on the Arrival Conditions page");
}

// A pick from the list: the row becomes current, then the selector reports it as activated,
// which is what a click in the open list does.
void Pick(QComboBox* selector, int row) {
    selector->setCurrentIndex(row);
    emit selector->activated(row);
}

void BM_QtOpenFlightGroupEditor(benchmark::State& state) {
    OpenedMission mission;
    for (auto _ : state) {
        mission.app.flightGroupEditor().open(LAST_FLIGHT_GROUP);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_QtOpenFlightGroupEditor)->Unit(benchmark::kMillisecond);

void BM_QtStoreFlightGroupPages(benchmark::State& state) {
    OpenedMission mission;
    editors::FlightGroupEditor& editor = mission.app.flightGroupEditor();
    for (auto _ : state) {
        state.PauseTiming();
        editor.open(LAST_FLIGHT_GROUP);
        QApplication::processEvents();
        state.ResumeTiming();
        editor.onClicked(IDC_EDITOR_DONE);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_QtStoreFlightGroupPages)->Unit(benchmark::kMillisecond);

void BM_QtDependTypeToFlightGroup(benchmark::State& state) {
    OpenedMission mission;
    mission.app.flightGroupEditor().open(LAST_FLIGHT_GROUP);
    QComboBox* dependType = FirstDependType();
    for (auto _ : state) {
        state.PauseTiming();
        Pick(dependType, DEPEND_TYPE_NONE);
        state.ResumeTiming();
        Pick(dependType, DEPEND_TYPE_FLIGHT_GROUP);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_QtDependTypeToFlightGroup)->Unit(benchmark::kMillisecond);

// The application keeps its own flight groups page to itself, so this refreshes a second page
// built from the same template, with the same widgets, in a top-level window of its own.
void BM_QtRefreshFlightGroupList(benchmark::State& state) {
    OpenedMission mission;
    std::unique_ptr<platform::Window> host =
        mission.desktop.createWindow(WindowTemplateById(FLIGHT_GROUP_EDITOR), nullptr, NO_ID);
    std::unique_ptr<platform::Window> page =
        mission.desktop.createWindow(WindowTemplateById(FLIGHT_GROUPS_PAGE), host.get(), NO_ID);
    for (auto _ : state) {
        shell::RefreshFlightGroupList(*page, mission.app.document());
        QApplication::processEvents();
    }
}
BENCHMARK(BM_QtRefreshFlightGroupList)->Unit(benchmark::kMillisecond);

// Each window the menus open, opened on the largest mission (timed) and closed with Done (not
// timed); the argument is its place in the menu's list.
void BM_QtOpenMenuWindow(benchmark::State& state) {
    OpenedMission mission;
    const resources::MenuWindow& opened = MENU_WINDOWS[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(WindowTemplateById(opened.templateId).caption));
    const QString name = QStringLiteral("window_%1").arg(opened.templateId);
    for (auto _ : state) {
        mission.app.onMenuCommand(opened.command);
        QApplication::processEvents();
        state.PauseTiming();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name) {
                for (QPushButton* button : window->findChildren<QPushButton*>()) {
                    if (button->text() == QStringLiteral("Done")) {
                        button->click();
                    }
                }
            }
        }
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_QtOpenMenuWindow)
    ->DenseRange(0, static_cast<int>(std::size(MENU_WINDOWS)) - 1)
    ->Unit(benchmark::kMillisecond);

// Redrawing the map of the largest mission, 128 groups of 14 points, fitted to the canvas: the
// window logic's drawing and the toolkit's painting of it, as a change of the view or a step of a
// drag repaints it.
void BM_QtRedrawMap(benchmark::State& state) {
    OpenedMission mission;
    mission.app.onMenuCommand(ID_MAP);
    QApplication::processEvents();
    QWidget* canvas = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("window_%1").arg(MAP_WINDOW)) {
            for (QWidget* child : window->findChildren<QWidget*>()) {
                canvas = child->accessibleName() == QStringLiteral("Map") ? child : canvas;
            }
        }
    }
    if (canvas == nullptr) {
        throw std::runtime_error("the map has no canvas");
    }
    for (auto _ : state) {
        canvas->repaint();
    }
}
BENCHMARK(BM_QtRedrawMap)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sortiecraft::bench

int main(int argc, char** argv) {
    // Real widgets without a display: the offscreen platform lays out and paints as a screen
    // would, so the figures include the toolkit's work.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
