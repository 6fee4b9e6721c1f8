// SPDX-License-Identifier: GPL-3.0-or-later
// startwatch: starts a program on the X display and reports, from the X server's own events,
// how long it took until its first top-level window was mapped, exposed and drawn into, and
// the program's resident memory once it has settled. Nothing here polls: it waits on the
// X connection for MapNotify, Expose and DAMAGE events.
//
//   startwatch SETTLE_MS PROGRAM [ARGUMENT...]
//   prints: map_ms expose_ms paint_ms rss_kib
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startwatch SETTLE_MS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startwatch: cannot open the X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startwatch: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    double mapMs = -1;
    double exposeMs = -1;
    double paintMs = -1;
    Window watched = 0;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (paintMs < 0 && millisecondsSince(start) < 20000) {
        if (XPending(display) == 0) {
            poll(&connection, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
            !event.xcreatewindow.override_redirect) {
            // Watched from its creation on, so that the first Expose and drawing after its
            // map cannot slip by.
            XSelectInput(display, event.xcreatewindow.window, ExposureMask);
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && event.xmap.event == root && watched == 0 &&
                   !event.xmap.override_redirect) {
            mapMs = millisecondsSince(start);
            watched = event.xmap.window;
        } else if (event.type == Expose && event.xexpose.window == watched && exposeMs < 0) {
            exposeMs = millisecondsSince(start);
        } else if (event.type == damageEvent + XDamageNotify && watched != 0 &&
                   reinterpret_cast<XDamageNotifyEvent&>(event).drawable == watched) {
            paintMs = millisecondsSince(start);
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long rss = residentKib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %.1f %ld\n", mapMs, exposeMs, paintMs, rss);
    return paintMs < 0 ? 1 : 0;
}
