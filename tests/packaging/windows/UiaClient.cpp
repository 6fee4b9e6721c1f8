// SPDX-License-Identifier: GPL-3.0-or-later
// uia-client: asks tarvel.exe's windows for their UI Automation as a screen reader does, which
// wakes the game's accessibility, and reads back what the game's main window says of itself.
//
//   uia-client wake    sends each visible top-level window of tarvel.exe the request for its
//                      UI Automation root; one line per window: its text and whether it answered
//   uia-client name    the name UI Automation reads of the game's main window
#include <windows.h>

#include <oleauto.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameWindows.h"

namespace {

using namespace tarvel::probe;

// UI Automation's own numbers, from its documentation (MinGW's header of its core cannot be
// read as C++): the object id of a window's UI Automation root, and the name property.
constexpr LPARAM kRootObjectId = -25;
constexpr int kNameProperty = 30005;

// The main window is the one whose text carries the version.
HWND mainWindow() {
    for (HWND window : gameWindows()) {
        if (windowText(window).find(L"1.2") != std::wstring::npos) {
            return window;
        }
    }
    return nullptr;
}

int wake() {
    const std::vector<HWND> windows = gameWindows();
    for (HWND window : windows) {
        DWORD_PTR answer = 0;
        const bool answered = SendMessageTimeoutW(window, WM_GETOBJECT, 0, kRootObjectId,
                                                  SMTO_ABORTIFHUNG, 5000, &answer) != 0;
        std::printf("%s\t%s\n", utf8(windowText(window)).c_str(),
                    answered && answer != 0 ? "answered" : "silent");
    }
    return windows.empty() ? 1 : 0;
}

// The client side of UI Automation's core, which MinGW's headers do not declare.
using Node = void*;
using NodeFromHandle = HRESULT(WINAPI*)(HWND, Node*);
using GetPropertyValue = HRESULT(WINAPI*)(Node, int, VARIANT*);
using NodeRelease = BOOL(WINAPI*)(Node);

template <typename Function>
Function resolve(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// The node's name, empty where it has none.
std::string nameOf(HMODULE core, Node node) {
    const auto property = resolve<GetPropertyValue>(core, "UiaGetPropertyValue");
    VARIANT value;
    VariantInit(&value);
    std::string name;
    if (property != nullptr && SUCCEEDED(property(node, kNameProperty, &value)) &&
        value.vt == VT_BSTR) {
        name = utf8(value.bstrVal);
    }
    VariantClear(&value);
    return name;
}

void release(HMODULE core, Node node) {
    if (const auto nodeRelease = resolve<NodeRelease>(core, "UiaNodeRelease")) {
        nodeRelease(node);
    }
}

int name(HMODULE core) {
    const HWND window = mainWindow();
    const auto fromHandle = resolve<NodeFromHandle>(core, "UiaNodeFromHandle");
    Node node = nullptr;
    if (window == nullptr || fromHandle == nullptr || FAILED(fromHandle(window, &node))) {
        std::fprintf(stderr, "UI Automation gives no node for the main window\n");
        return 1;
    }
    std::printf("%s\n", nameOf(core, node).c_str());
    release(core, node);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "wake") {
        return wake();
    }
    const HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    if (core != nullptr && command == "name") {
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        const int status = name(core);
        CoUninitialize();
        return status;
    }
    std::fprintf(stderr, "usage: uia-client wake | name\n");
    return 2;
}
