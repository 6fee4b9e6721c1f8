// SPDX-License-Identifier: GPL-3.0-or-later
// startwatch: starts a program on the X display and reports, from the X server's own events,
// how long it took until its window (the first one mapped that carries its process id) was
// mapped, exposed and drawn into, until the screen stopped changing (the last drawing into
// any top-level window, the window manager's frames included, before QUIET_MS without any),
// and the program's resident memory once it has settled. Nothing here polls: it waits on the
// X connection for MapNotify, Expose and DAMAGE events.
//
//   startwatch SETTLE_MS QUIET_MS PROGRAM [ARGUMENT...]
//   prints: map_ms expose_ms paint_ms settled_ms rss_kib
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// A window may be gone before it is watched (a short-lived one): that error is no failure.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// Whether the window is the program's own (its _NET_WM_PID), not a window manager's frame.
bool ownedBy(Display* display, Window window, pid_t pid) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type,
                                         &format, &count, &after, &data) == Success;
    const bool owned = read && data != nullptr && format == 32 && count == 1 &&
                       static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data != nullptr) {
        XFree(data);
    }
    return owned;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: startwatch SETTLE_MS QUIET_MS PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    const int quietMs = std::atoi(argv[2]);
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
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    double mapMs = -1;
    double exposeMs = -1;
    double paintMs = -1;
    double settledMs = -1;
    Window client = 0;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    // Until the first drawing, then until QUIET_MS pass without another one.
    while (millisecondsSince(start) < 20000) {
        if (XPending(display) == 0) {
            const double quietFor = millisecondsSince(start) - settledMs;
            if (paintMs >= 0 && quietFor >= quietMs) {
                break;
            }
            poll(&connection, 1, paintMs < 0 ? 100 : std::max(1, quietMs - int(quietFor)));
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root &&
            !event.xcreatewindow.override_redirect) {
            // Watched from its creation on, so that its map, first Expose and drawing cannot
            // slip by; a window manager's frames are top-level windows too.
            XSelectInput(display, event.xcreatewindow.window, ExposureMask | StructureNotifyMask);
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && event.xmap.event == event.xmap.window &&
                   client == 0 && ownedBy(display, event.xmap.window, pid)) {
            mapMs = millisecondsSince(start);
            client = event.xmap.window;
        } else if (event.type == Expose && event.xexpose.window == client && exposeMs < 0) {
            exposeMs = millisecondsSince(start);
        } else if (event.type == damageEvent + XDamageNotify && client != 0) {
            const auto& damage = reinterpret_cast<XDamageNotifyEvent&>(event);
            // Acknowledged, so that the next drawing is reported again.
            XDamageSubtract(display, damage.damage, None, None);
            settledMs = millisecondsSince(start);
            if (paintMs < 0 && damage.drawable == client) {
                paintMs = settledMs;
            }
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long rss = residentKib(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("%.1f %.1f %.1f %.1f %ld\n", mapMs, exposeMs, paintMs, settledMs, rss);
    return paintMs < 0 ? 1 : 0;
}
