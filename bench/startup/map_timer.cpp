// Starts a program and reports how long it took until its window was mapped on the X display,
// and the program's peak resident memory a moment later; then stops the program. It waits for
// the server's map event instead of asking the server again and again, so the measured program
// has the processor to itself and the time is not rounded up to a polling interval.
//
//   map_timer TITLE SETTLE_MS PROGRAM [ARGUMENTS...]
//
// prints "MILLISECONDS PEAK_KIB": the time from just before the program was started until a
// top-level window named TITLE was mapped, and VmHWM read SETTLE_MS later. Exits with status 1
// when the display cannot be reached or the program ends without mapping that window.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <class Reply> using Owned = std::unique_ptr<Reply, FreeDeleter>;

std::string WindowName(xcb_connection_t* connection, xcb_window_t window) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, XCB_ATOM_WM_NAME,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                               nullptr));
    if (!reply) {
        return {};
    }
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

long PeakKib(pid_t program) {
    std::ifstream status("/proc/" + std::to_string(program) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

void Stop(pid_t program) {
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: map_timer TITLE SETTLE_MS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string title = argv[1];
    const int settleMs = std::atoi(argv[2]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "map_timer: cannot reach the X display\n");
        return 1;
    }
    // Top-level windows are children of the root window: without a window manager, their map
    // events reach whoever watches the root's substructure.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root,
                                                                       XCB_CW_EVENT_MASK, &mask));

    const Clock::time_point start = Clock::now();
    const pid_t program = fork();
    if (program == 0) {
        execvp(argv[3], argv + 3);
        std::perror("map_timer: cannot start the program");
        _exit(127);
    }

    while (true) {
        Owned<xcb_generic_event_t> event(xcb_poll_for_event(connection));
        if (!event) {
            if (xcb_connection_has_error(connection) != 0) {
                std::fprintf(stderr, "map_timer: lost the X display\n");
                Stop(program);
                return 1;
            }
            if (waitpid(program, nullptr, WNOHANG) == program) {
                std::fprintf(stderr, "map_timer: %s ended before mapping its window\n", argv[3]);
                return 1;
            }
            // The wait ends as soon as the server has something to say; the timeout only lets
            // the loop notice a program that ended.
            pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&display, 1, 50);
            continue;
        }
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) {
            continue;
        }
        const Clock::time_point mapped = Clock::now();
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        if (WindowName(connection, map->window) != title) {
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        const long peak = PeakKib(program);
        Stop(program);
        std::printf("%.1f %ld\n", std::chrono::duration<double, std::milli>(mapped - start).count(),
                    peak);
        xcb_disconnect(connection);
        return 0;
    }
}
