// SPDX-License-Identifier: MIT
// Measures a window program from outside, as a person sees it: the time from starting
// the process until its window is mapped and the centre of its drawing surface shows
// white, the peak resident memory by then, and how often it wakes while idle.
//
// usage: startup_probe RUNS PROGRAM [PROGRAM...]   (DISPLAY must name an X server)
// Programs run alternately so that both see the same machine; medians are printed.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double startupMs = 0;
    long peakKiB = 0;
    double idleWakeupsPerSecond = 0;
};

long StatusField(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0)
            return std::strtol(line.c_str() + length + 1, nullptr, 10);
    return -1;
}

// Wake-ups of every thread of the process: its context switches.
long ContextSwitches(pid_t pid)
{
    long total = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
    for (int tid = pid; tid < pid + 64; ++tid) {
        std::ifstream status(tasks + std::to_string(tid) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                total += std::strtol(line.c_str() + line.find(':') + 1, nullptr, 10);
    }
    return total;
}

// A top-level window of the connection's screen that is viewable and has the given size.
xcb_window_t FindWindow(xcb_connection_t* c, xcb_window_t root, int width, int minHeight)
{
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr), &std::free);
    if (!tree)
        return XCB_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr), &std::free);
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(c, xcb_get_geometry(c, children[i]), nullptr), &std::free);
        if (geometry && geometry->width == width && geometry->height > minHeight)
            return children[i];
    }
    return XCB_NONE;
}

bool PixelIsWhite(xcb_connection_t* c, xcb_window_t window, int x, int y)
{
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
        xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, 1, 1, ~0u), nullptr), &std::free);
    if (!image || xcb_get_image_data_length(image.get()) < 3)
        return false;
    const std::uint8_t* p = xcb_get_image_data(image.get());
    return p[0] == 0xFF && p[1] == 0xFF && p[2] == 0xFF;
}

Run Measure(xcb_connection_t* c, xcb_window_t root, const char* program)
{
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Run run;
    xcb_window_t window = XCB_NONE;
    const Clock::time_point deadline = start + std::chrono::seconds(30);
    while (Clock::now() < deadline) {
        if (window == XCB_NONE)
            window = FindWindow(c, root, 386, 470);
        if (window != XCB_NONE) {
            std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
                xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
            const int menu = geometry ? geometry->height - 470 : 0;
            if (PixelIsWhite(c, window, 8 + 184, menu + 8 + 184)) {
                run.startupMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (run.startupMs == 0)
        std::fprintf(stderr, "%s: no painted window within 30 s\n", program);

    // Give the window the keyboard focus, as a window manager would, so that the focused
    // box blinks its cursor; let start-up work settle, then count wake-ups while idle.
    if (window != XCB_NONE) {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(c);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long before = ContextSwitches(pid);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    run.idleWakeupsPerSecond = (ContextSwitches(pid) - before) / 2.0;
    run.peakKiB = StatusField(pid, "VmHWM:");

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return run;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM [PROGRAM...]\n", argv[0]);
        return 2;
    }
    // One connection for the whole run: an X server with no clients left resets itself.
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const int runs = std::atoi(argv[1]);
    const int programs = argc - 2;
    std::vector<std::vector<Run>> results(programs);
    for (int i = 0; i < runs; ++i)
        for (int p = 0; p < programs; ++p)
            results[p].push_back(Measure(c, root, argv[2 + p]));

    std::printf("%-40s %14s %14s %16s\n", "program", "startup ms", "peak RSS KiB", "idle wakeups/s");
    for (int p = 0; p < programs; ++p) {
        std::vector<double> ms, kib, wake;
        for (const Run& r : results[p]) {
            ms.push_back(r.startupMs);
            kib.push_back(static_cast<double>(r.peakKiB));
            wake.push_back(r.idleWakeupsPerSecond);
        }
        std::printf("%-40s %14.1f %14.0f %16.1f\n", argv[2 + p], Median(ms), Median(kib), Median(wake));
    }
    xcb_disconnect(c);
    return 0;
}
