// SPDX-License-Identifier: GPL-3.0-or-later
// The taskbar button's owner window, over the Win32 window API.
#include "ui/desktop/WindowsTaskbar.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <windows.h>

namespace tarvel {

namespace {

constexpr wchar_t kClassName[] = L"TarvelApplication";

HICON iconHandle(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
    return image.isNull() ? nullptr : image.toHICON();
}

}  // namespace

struct TaskbarButtonOwner::Native : QAbstractNativeEventFilter {
    HWND owner = nullptr;
    HWND main = nullptr;
    HICON bigIcon = nullptr;
    HICON smallIcon = nullptr;

    // Qt gives a window that it shows the owner Qt knows of, none for the main window. The
    // main window is told that it is about to show before it shows: owned from then on, it
    // never gets a button of its own.
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->hwnd == main && msg->message == WM_SHOWWINDOW && msg->wParam != FALSE &&
            GetWindow(main, GW_OWNER) != owner) {
            SetWindowLongPtrW(main, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
        }
        return false;
    }

    static LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<Native*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (self != nullptr) {
            LRESULT result = 0;
            if (self->handle(message, wParam, lParam, result)) {
                return result;
            }
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    // The button's clicks and menu act on the main window, as they would on its own button.
    bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        switch (message) {
            case WM_SYSCOMMAND:
                switch (wParam & 0xFFF0) {
                    case SC_MINIMIZE:
                        ShowWindow(main, SW_MINIMIZE);
                        return true;
                    case SC_RESTORE:
                        result = DefWindowProcW(owner, message, wParam, lParam);
                        ShowWindow(main, SW_RESTORE);
                        SetForegroundWindow(main);
                        return true;
                    case SC_CLOSE:
                        PostMessageW(main, WM_CLOSE, 0, 0);
                        return true;
                    default:
                        return false;
                }
            case WM_ACTIVATE:
                if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(owner) && IsWindowVisible(main)) {
                    SetActiveWindow(main);
                    return true;
                }
                return false;
            default:
                return false;
        }
    }

    void setIcons(HICON big, HICON small) {
        SendMessageW(owner, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
        SendMessageW(owner, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
        if (bigIcon != nullptr) {
            DestroyIcon(bigIcon);
        }
        if (smallIcon != nullptr) {
            DestroyIcon(smallIcon);
        }
        bigIcon = big;
        smallIcon = small;
    }
};

TaskbarButtonOwner::TaskbarButtonOwner(QWidget& window) : native_(std::make_unique<Native>()) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &Native::procedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    // A second owner in the same process finds the class made by the first.
    RegisterClassExW(&windowClass);
    // Centred on the screen, so that the shell's minimising and restoring animations run
    // from and to the middle; with no size, nothing of it shows.
    native_->owner =
        CreateWindowExW(0, kClassName, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                        nullptr, nullptr, instance, nullptr);
    if (native_->owner == nullptr) {
        return;
    }
    SetWindowLongPtrW(native_->owner, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native_.get()));
    native_->main = reinterpret_cast<HWND>(window.winId());
    SetWindowLongPtrW(native_->main, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(native_->owner));
    QCoreApplication::instance()->installNativeEventFilter(native_.get());
    ShowWindow(native_->owner, SW_SHOWNOACTIVATE);
}

TaskbarButtonOwner::~TaskbarButtonOwner() {
    if (native_->owner == nullptr) {
        return;
    }
    QCoreApplication::instance()->removeNativeEventFilter(native_.get());
    if (IsWindow(native_->main)) {
        SetWindowLongPtrW(native_->main, GWLP_HWNDPARENT, 0);
    }
    DestroyWindow(native_->owner);
    native_->setIcons(nullptr, nullptr);
}

void TaskbarButtonOwner::show(const QString& title, const QIcon& icon) {
    if (native_->owner == nullptr) {
        return;
    }
    SetWindowTextW(native_->owner, reinterpret_cast<const wchar_t*>(title.utf16()));
    native_->setIcons(iconHandle(icon, GetSystemMetrics(SM_CXICON)),
                      iconHandle(icon, GetSystemMetrics(SM_CXSMICON)));
}

void TaskbarButtonOwner::follow(bool minimised) {
    if (native_->owner == nullptr || minimised == (IsIconic(native_->owner) != FALSE)) {
        return;
    }
    // Minimising the owner hides the main window with it; restoring it shows it again.
    ShowWindow(native_->owner, minimised ? SW_MINIMIZE : SW_RESTORE);
}

}  // namespace tarvel
