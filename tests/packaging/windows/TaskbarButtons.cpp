// SPDX-License-Identifier: GPL-3.0-or-later
// taskbar-buttons: what the Windows shell shows on its taskbar for tarvel.exe, read the way the
// shell reads it, and the clicks the shell sends to a button.
//
//   taskbar-buttons list           one line per visible top-level window of tarvel.exe:
//                                  "button" or "owned", "iconic" or "shown", and the
//                                  window's text (UTF-8), tab-separated
//
// The icons are read elsewhere: Wine answers no other process's WM_GETICON.
//   taskbar-buttons minimise       what a click on the button of the active program sends
//   taskbar-buttons restore        what a click on the button of a minimised program sends
//   taskbar-buttons away SECONDS   takes the activation with a window of its own for a while
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameWindows.h"

namespace {

using namespace tarvel::probe;

// The rule the shell applies: visible, and unowned or marked as an application window, and
// not a tool window.
bool hasButton(HWND window) {
    const LONG_PTR extended = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if ((extended & WS_EX_TOOLWINDOW) != 0) {
        return false;
    }
    return GetWindow(window, GW_OWNER) == nullptr || (extended & WS_EX_APPWINDOW) != 0;
}

int list() {
    for (const HWND window : gameWindows()) {
        std::printf("%s\t%s\t%s\n", hasButton(window) ? "button" : "owned",
                    IsIconic(window) ? "iconic" : "shown", utf8(windowText(window)).c_str());
    }
    return 0;
}

int click(WPARAM command) {
    for (const HWND window : gameWindows()) {
        if (hasButton(window)) {
            PostMessageW(window, WM_SYSCOMMAND, command, 0);
            return 0;
        }
    }
    std::fprintf(stderr, "no taskbar button of tarvel.exe\n");
    return 1;
}

int away(int seconds) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TaskbarButtonsAway";
    RegisterClassW(&windowClass);
    const HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, L"away", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        600, 500, 200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetForegroundWindow(window);
    const DWORD end = GetTickCount() + static_cast<DWORD>(seconds) * 1000;
    MSG message;
    while (GetTickCount() < end) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageW(&message);
        }
        Sleep(20);
    }
    DestroyWindow(window);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "list") {
        return list();
    }
    if (command == "minimise") {
        return click(SC_MINIMIZE);
    }
    if (command == "restore") {
        return click(SC_RESTORE);
    }
    if (command == "away" && argc > 2) {
        return away(std::atoi(argv[2]));
    }
    std::fprintf(stderr, "usage: taskbar-buttons list | minimise | restore | away SECONDS\n");
    return 2;
}
