// SPDX-License-Identifier: GPL-3.0-or-later
// Help requests.
#include "ui/help/Help.h"

#include <QCoreApplication>
#include <QDir>

#include "ui/desktop/AppIdentity.h"
#include "ui/help/HelpWindow.h"

namespace tarvel {

// Finds the help file from the executable's directory and hands its path and a topic to the shared
// help window.
QString helpFilePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(kHelpFileName);
}

void showHelpTopic(AppIdentity& identity, const QString& topic) {
    // Must come first: the next line reads the path back.
    identity.setHelpFile(helpFilePath());
    HelpWindow::instance().showTopic(identity.helpFile(), topic);
}

}  // namespace tarvel
