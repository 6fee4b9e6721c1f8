// SPDX-License-Identifier: GPL-3.0-or-later
// The application's identity on the taskbar.
#include "ui/desktop/DesktopIdentity.h"

#include <QEvent>
#include <QWidget>

#include <utility>

#include "ui/desktop/AppIdentity.h"
#include "ui/desktop/X11Desktop.h"

namespace tarvel {

// Carries the application's title and icon onto one window. Changes signalled by the identity and
// state changes of the window both end in reflect(), but only once start() has run; until then the
// window keeps its caption and the icon given to showOwnIcon().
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

void DesktopIdentity::showOwnIcon(const QIcon& icon) {
    window_.setWindowIcon(icon);
    // Remembering the key lets reflect() skip setting this icon again when the identity holds the
    // same one.
    shownIconKey_ = icon.cacheKey();
    iconShown_ = true;
#ifdef Q_OS_WIN
    if (!taskbarButton_) {
        taskbarButton_ = std::make_unique<TaskbarButtonOwner>(window_);
    }
    taskbarButton_->show(caption_, icon);
#endif
}

void DesktopIdentity::start() {
    if (!started_) {
        started_ = true;
        // Changes signalled before this point were ignored, so the current identity is applied at
        // once; a second call does nothing.
        reflect();
    }
}

bool DesktopIdentity::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
#ifdef Q_OS_WIN
        if (taskbarButton_) {
            taskbarButton_->follow(window_.isMinimized());
        }
#endif
        if (started_) {
            reflect();
        }
    }
    // The event is only observed here, so the window still handles it.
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
#ifdef Q_OS_WIN
    if (taskbarButton_) {
        taskbarButton_->show(identity_.title(), identity_.icon());
    }
#endif
    // Comes last, so that one flush carries the title and icon changes made above.
    sendToDisplay();
}

}  // namespace tarvel
