// SPDX-License-Identifier: GPL-3.0-or-later
// Help requests.
#include "ui/help/Help.h"

#include <QCoreApplication>
#include <QDir>

#include "control/Words.h"
#include "ui/desktop/AppIdentity.h"
#include "ui/help/HelpWindow.h"

namespace tarvel {

QString helpFileName(Language language) {
    // Without a default, the compiler names a language added without its help.
    switch (language) {
        case Language::English:
            return QStringLiteral("en/") + kHelpFileName;
        case Language::Russian:
            break;
    }
    return kHelpFileName;
}

QString helpFilePath(Language language) {
    return QDir(QCoreApplication::applicationDirPath()).filePath(helpFileName(language));
}

void showHelpTopic(AppIdentity& identity, const QString& topic) {
    identity.setHelpFile(helpFilePath(languageInUse()));
    HelpWindow::instance().showTopic(identity.helpFile(), topic);
}

}  // namespace tarvel
