// SPDX-License-Identifier: GPL-3.0-or-later
// What the application shows of itself outside its windows: the title of its taskbar entry
// and message boxes, its icon, and the help-file setting.
#pragma once

#include <QCoreApplication>
#include <QIcon>
#include <QObject>
#include <QString>

namespace tarvel {

inline QString applicationTitle() {
    return QCoreApplication::translate("tarvel::AppIdentity", "Пасьянс \"Тарвель\"");
}

// The application's title and icon are what its taskbar entry shows; they are state of their
// own, not of a window, and a desktop adapter reflects each change onto the taskbar. A null
// icon stands for "no icon of its own": the desktop shows its default application icon.
class AppIdentity : public QObject {
    Q_OBJECT

public:
    const QString& title() const { return title_; }
    void setTitle(const QString& title);

    const QIcon& icon() const { return icon_; }
    void setIcon(const QIcon& icon);

    // The help file the last help request named; empty before the first one.
    const QString& helpFile() const { return helpFile_; }
    void setHelpFile(const QString& path) { helpFile_ = path; }

Q_SIGNALS:
    // The title or the icon was set.
    void changed();

private:
    QString title_;
    QIcon icon_;
    QString helpFile_;
};

}  // namespace tarvel
