// SPDX-License-Identifier: GPL-3.0-or-later
// What the Windows probes of the tests share: the visible top-level windows of tarvel.exe, and
// their texts in UTF-8.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tarvel::probe {

// Walks the desktop's top-level windows and keeps the visible ones whose process image is
// tarvel.exe. gameWindows() drives the enumeration and asks ofTheGame() about each visible window;
// windowText() and utf8() then turn a handle into text fit for printing. The handles are a
// snapshot: a window may close before its caller comes to it.
inline bool ofTheGame(HWND window) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    const HANDLE handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process);
    if (handle == nullptr) {
        return false;
    }
    wchar_t path[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(handle, 0, path, &size) != 0;
    CloseHandle(handle);
    const std::wstring name(path, size);
    // The length check comes first and keeps the pointer inside the string. Only the last 10
    // characters are compared, so neither folder nor letter case matters.
    return named && name.size() >= 10 &&
           _wcsicmp(name.c_str() + name.size() - 10, L"tarvel.exe") == 0;
}

inline std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

inline std::wstring windowText(HWND window) {
    // The extra place is for the closing null; the resize then cuts the text to what was copied,
    // so an untitled window gives an empty string.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline std::vector<HWND> gameWindows() {
    std::vector<HWND> found;
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            if (IsWindowVisible(window) && ofTheGame(window)) {
                reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace tarvel::probe
