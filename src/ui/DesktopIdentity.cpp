// SPDX-License-Identifier: GPL-3.0-or-later
// The application's identity on the taskbar.
#include "DesktopIdentity.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <utility>

#include "AppIdentity.h"

#ifdef TARVEL_X11_FLUSH
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace tarvel {

namespace {

// Qt's X11 connection sends what the program asked for only with its next own X request or
// event. A change made away from X event handling (a deactivation comes from a timer) could
// wait indefinitely on a quiet desktop, and the taskbar would show the old identity.
void sendToDisplay() {
#ifdef TARVEL_X11_FLUSH
    // Other platforms may answer for X11 too (the offscreen one does), without a connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 != nullptr && x11->connection() != nullptr) {
        xcb_flush(x11->connection());
    }
#endif
}

}  // namespace

DesktopIdentity::DesktopIdentity(const AppIdentity& identity, QWidget& window, QString caption)
    : identity_(identity), window_(window), caption_(std::move(caption)) {
    window_.setWindowTitle(caption_);
    window_.installEventFilter(this);
    connect(&identity_, &AppIdentity::changed, this, [this] {
        if (started_) {
            reflect();
        }
    });
}

void DesktopIdentity::start() {
    started_ = true;
    reflect();
}

bool DesktopIdentity::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange && started_) {
        reflect();
    }
    return QObject::eventFilter(watched, event);
}

void DesktopIdentity::reflect() {
    window_.setWindowIconText(identity_.title());
    // Setting an icon renders it anew at every size the desktop may use; the same icon is
    // the same QIcon (the icon loader keeps one per name).
    if (!iconShown_ || identity_.icon().cacheKey() != shownIconKey_) {
        window_.setWindowIcon(identity_.icon());
        shownIconKey_ = identity_.icon().cacheKey();
        iconShown_ = true;
    }
    window_.setWindowTitle(window_.isMinimized() ? identity_.title() : caption_);
    sendToDisplay();
}

}  // namespace tarvel
