// Times the editor's work on the Win32 backend under Wine, where Google Benchmark is not built:
// each measure is repeated and its median printed as a "name | value" line for scripts/bench's
// table.
#include "editors/flight_group_editor.hpp"
#include "largest_mission_file.hpp"
#include "platform/win32/wide_1252.hpp"
#include "platform/win32/win32_desktop.hpp"
#include "platform/win32/win32_window.hpp"
#include "resources/ids.hpp"
#include "resources/menu_windows.hpp"
#include "resources/templates.hpp"
#include "shell/application.hpp"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

namespace {

constexpr int LAST_FLIGHT_GROUP = 127;
constexpr int REPETITIONS = 200;

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 /
           static_cast<double>(frequency.QuadPart);
}

// The work is timed; what follows it, to set up the next run, is not.
double MedianMilliseconds(const std::function<void()>& work,
                          const std::function<void()>& untimedAfter = {}) {
    std::vector<double> times;
    for (int run = 0; run < REPETITIONS; ++run) {
        LARGE_INTEGER start{};
        LARGE_INTEGER end{};
        QueryPerformanceCounter(&start);
        work();
        QueryPerformanceCounter(&end);
        times.push_back(Milliseconds(start, end));
        if (untimedAfter) {
            untimedAfter();
        }
    }
    std::nth_element(times.begin(), times.begin() + REPETITIONS / 2, times.end());
    return times[REPETITIONS / 2];
}

} // namespace

int main() {
    using namespace sortiecraft;
    win32::Win32Desktop desktop(L"Software\\Sortiecraft\\Benchmarks");
    shell::Application application(desktop);
    application.openFile(bench::TheLargestMissionFile().path);
    desktop.processWaitingMessages();
    if (application.document().flightGroupCount <= LAST_FLIGHT_GROUP) {
        std::fprintf(stderr, "the largest mission has no flight group %d\n", LAST_FLIGHT_GROUP);
        return 1;
    }
    // The editor's window is shown and drawn once, as it is when the user first opens it; each
    // timed open then loads every page for the flight group and lets the window draw.
    const double open = MedianMilliseconds([&application, &desktop] {
        application.flightGroupEditor().open(LAST_FLIGHT_GROUP);
        desktop.processWaitingMessages();
    });
    std::printf("open Flight Group Editor on flight group 127, Win32 (median of %d) | %.3f ms\n",
                REPETITIONS, open);
    // Flight groups 126 and 127 wait for different kinds of targets, so each open fills the
    // target selectors anew, as switching between flight groups does.
    int next = 0;
    const double alternating = MedianMilliseconds([&application, &desktop, &next] {
        application.flightGroupEditor().open(LAST_FLIGHT_GROUP - (next++ % 2));
        desktop.processWaitingMessages();
    });
    std::printf("open Flight Group Editor on flight groups 126 and 127 in turn, Win32 (median of "
                "%d) | %.3f ms\n",
                REPETITIONS, alternating);
    // The map of the whole mission, fitted to its canvas, drawn again as a change of the view or a
    // step of a drag has it drawn: the window logic's drawing and its painting with GDI.
    application.onMenuCommand(resources::ID_MAP);
    desktop.processWaitingMessages();
    win32::Win32Window* map =
        win32::Win32Window::Of(FindWindowW(nullptr, win32::WideFrom1252("Map").c_str()));
    if (map == nullptr) {
        std::fprintf(stderr, "the Map window did not open\n");
        return 1;
    }
    const double redrawMap = MedianMilliseconds([map, &desktop] {
        map->canvas(resources::IDC_MAP_CANVAS).redraw();
        desktop.processWaitingMessages();
    });
    std::printf("redraw the map of 128 flight groups, Win32 (median of %d) | %.3f ms\n",
                REPETITIONS, redrawMap);
    SendMessageW(map->handle(), WM_CLOSE, 0, 0);
    desktop.processWaitingMessages();
    // Each window the menus open, opened (timed) and closed by its close box (not timed).
    for (const resources::MenuWindow& window : resources::MENU_WINDOWS) {
        const std::string_view caption = resources::WindowTemplateById(window.templateId).caption;
        const double menuWindow = MedianMilliseconds(
            [&application, &desktop, &window] {
                application.onMenuCommand(window.command);
                desktop.processWaitingMessages();
            },
            [&desktop, caption] {
                SendMessageW(FindWindowW(nullptr, win32::WideFrom1252(caption).c_str()), WM_CLOSE,
                             0, 0);
                desktop.processWaitingMessages();
            });
        std::printf("open %.*s, Win32 (median of %d) | %.3f ms\n", static_cast<int>(caption.size()),
                    caption.data(), REPETITIONS, menuWindow);
    }
    return 0;
}
