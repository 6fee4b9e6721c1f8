// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the application's title and icon on the desktop's taskbar, through the main window.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

#ifdef Q_OS_WIN
#include "ui/desktop/WindowsTaskbar.h"
#endif

class QWidget;

namespace tarvel {

class AppIdentity;

// The desktop id the game's desktop entry is installed under; Wayland desktops take the
// game's icon and name from that entry.
inline const QString kDesktopFileName = QStringLiteral("org.example.ombrelux.Tarvel");

// The application's name, which Qt gives X11 as its windows' class (WM_CLASS): the desktop
// entry's StartupWMClass, by which docks put the running game on its launcher. Set, not taken
// from the name the program was started by, so that a link of another name keeps it.
inline const QString kApplicationName = QStringLiteral("tarvel");

// A desktop shows a taskbar entry per window, not per application, so the application's
// identity is carried by the main window, without touching what its title bar shows:
//  - X11: the title is the window's icon name (_NET_WM_ICON_NAME), which taskbars built on
//    libwnck (Xfce, MATE, GNOME Flashback) show on the button; the icon is the window icon
//    (_NET_WM_ICON). X11 keeps one icon per window, so the title bar's icon follows it.
//  - Taskbars that show the window title instead (KDE Plasma, GNOME): while the window is
//    minimised its title bar is off the screen, so then, and only then, the window title
//    carries the application title too; the caption comes back at restore.
//  - Wayland has no icon name and, for a client of this Qt, no icon of its own: the desktop
//    entry gives the icon, and the title follows the minimised rule above, as far as the
//    compositor lets the program know that it is minimised.
//  - Windows labels a button with a window's own text and icon: an application-level window
//    owns the button and the main window (see TaskbarButtonOwner). Until start() the button
//    shows the main window's caption and own icon, as a Linux taskbar does.
class DesktopIdentity : public QObject {
public:
    // Gives the window its own caption at once; the application's identity shows from
    // start() on.
    DesktopIdentity(const AppIdentity& identity, QWidget& window, QString caption);

    // The window's own icon, before it is shown, so that it is framed with it.
    void showOwnIcon(const QIcon& icon);

    // Until the game is first activated, the application's identity is what the start-up left
    // (the settings dialog shows the chosen program's icon); the activation brings the game's
    // own back. Showing the identity from the first activation on spares the desktop a
    // passing icon and a second drawing of the title bar.
    void start();
    bool started() const { return started_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reflect();

    const AppIdentity& identity_;
    QWidget& window_;
    QString caption_;
    bool started_ = false;
    bool iconShown_ = false;
    qint64 shownIconKey_ = 0;
#ifdef Q_OS_WIN
    std::unique_ptr<TaskbarButtonOwner> taskbarButton_;
#endif
};

}  // namespace tarvel
