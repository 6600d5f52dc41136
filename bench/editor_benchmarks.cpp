// The Flight Group Editor on the largest mission, on the headless backend: the window logic's own
// cost, with no toolkit under it. qt_editor_benchmarks.cpp measures the same on real widgets.
#include "editors/flight_group_editor.hpp"
#include "largest_mission_file.hpp"
#include "model/text_field.hpp"
#include "model/undo_history.hpp"
#include "platform/headless/headless_desktop.hpp"
#include "resources/ids.hpp"
#include "shell/application.hpp"
#include "shell/list_operations.hpp"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>

namespace sortiecraft::bench {
namespace {

using namespace sortiecraft::resources;

constexpr int LAST_FLIGHT_GROUP = 127;
constexpr int DEPEND_TYPE_NONE = 0;
constexpr int DEPEND_TYPE_FLIGHT_GROUP = 1;

// The editor with the largest mission opened through the File menu, as a user opens it.
struct OpenedMission {
    OpenedMission() : app(desktop) {
        desktop.answerNextFileDialog(TheLargestMissionFile().path);
        desktop.mainWindow().userChooseMenu(ID_OPEN_MISSION);
        if (app.document().flightGroupCount != 128) {
            throw std::runtime_error("the largest mission did not open");
        }
    }

    headless::HeadlessDesktop desktop;
    shell::Application app;
};

void BM_HeadlessOpenFlightGroupEditor(benchmark::State& state) {
    OpenedMission mission;
    for (auto _ : state) {
        mission.app.flightGroupEditor().open(LAST_FLIGHT_GROUP);
    }
}
BENCHMARK(BM_HeadlessOpenFlightGroupEditor)->Unit(benchmark::kMicrosecond);

// Done stores the pages, rebuilds the flight group list and hides the editor; the open before
// each Done is not timed.
void BM_HeadlessStoreFlightGroupPages(benchmark::State& state) {
    OpenedMission mission;
    editors::FlightGroupEditor& editor = mission.app.flightGroupEditor();
    for (auto _ : state) {
        state.PauseTiming();
        editor.open(LAST_FLIGHT_GROUP);
        state.ResumeTiming();
        editor.onClicked(IDC_EDITOR_DONE);
    }
}
BENCHMARK(BM_HeadlessStoreFlightGroupPages)->Unit(benchmark::kMicrosecond);

// The first arrival condition's Depend Type set to "Flight Group", which rebuilds its target
// selector with a row per flight group; the untimed step sets it back to "None" first.
void BM_HeadlessDependTypeToFlightGroup(benchmark::State& state) {
    OpenedMission mission;
    mission.app.flightGroupEditor().open(LAST_FLIGHT_GROUP);
    headless::HeadlessWindow& page = mission.desktop.window(ARRIVAL_CONDITIONS_PAGE);
    for (auto _ : state) {
        state.PauseTiming();
        page.userPickRow(IDC_FIRST_CONDITION_DEPEND_TYPE, DEPEND_TYPE_NONE);
        state.ResumeTiming();
        page.userPickRow(IDC_FIRST_CONDITION_DEPEND_TYPE, DEPEND_TYPE_FLIGHT_GROUP);
    }
}
BENCHMARK(BM_HeadlessDependTypeToFlightGroup)->Unit(benchmark::kMicrosecond);

void BM_HeadlessRefreshFlightGroupList(benchmark::State& state) {
    OpenedMission mission;
    headless::HeadlessWindow& page = mission.desktop.window(FLIGHT_GROUPS_PAGE);
    for (auto _ : state) {
        shell::RefreshFlightGroupList(page, mission.app.document());
    }
}
BENCHMARK(BM_HeadlessRefreshFlightGroupList)->Unit(benchmark::kMicrosecond);

// The memory of 1,000 undo steps, each an editor's store into one flight group of the largest
// mission (a new designation and a changed count of craft), taken in turn over its 128 flight
// groups. Reported: the bytes the history holds beyond the mission itself, all of it and per
// step; the time is that of recording one step.
void BM_UndoHistoryOfEditorStores(benchmark::State& state) {
    constexpr int STEPS = 1000;
    OpenedMission mission;
    MissionDocument& document = mission.app.document();
    std::size_t held = 0;
    for (auto _ : state) {
        UndoHistory history(document);
        for (int step = 0; step < STEPS; ++step) {
            FlightGroup& group = document.flightGroups[static_cast<std::size_t>(step % 128)];
            FillTextField(group.designation, sizeof group.designation,
                          "Store " + std::to_string(step));
            group.shipCount = static_cast<std::uint8_t>(1 + step % 6);
            history.record(document, "Edit Flight Group");
        }
        held = history.bytesHeld();
    }
    // The copy of the document the history keeps, apart from the steps.
    const std::size_t copy = UndoHistory(document).bytesHeld();
    state.counters["history_bytes"] = static_cast<double>(held);
    state.counters["copy_bytes"] = static_cast<double>(copy);
    state.counters["bytes_per_step"] = static_cast<double>(held - copy) / STEPS;
    state.SetItemsProcessed(state.iterations() * STEPS);
}
BENCHMARK(BM_UndoHistoryOfEditorStores)->Unit(benchmark::kMillisecond);

// What the map asks of the painter for the largest mission, 128 groups of 14 points, with the
// last group selected: the window logic's share of a redraw, with nothing painted.
void BM_HeadlessPaintMap(benchmark::State& state) {
    OpenedMission mission;
    mission.app.onMenuCommand(ID_MAP);
    headless::HeadlessWindow& map = mission.desktop.window(MAP_WINDOW);
    map.userPickRow(IDC_MAP_GROUP, LAST_FLIGHT_GROUP);
    headless::HeadlessCanvas& canvas = map.canvas(IDC_MAP_CANVAS);
    for (auto _ : state) {
        canvas.paint();
    }
    state.counters["drawn_items"] = static_cast<double>(canvas.drawn().size());
}
BENCHMARK(BM_HeadlessPaintMap)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace sortiecraft::bench

BENCHMARK_MAIN();
