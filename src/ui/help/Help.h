// SPDX-License-Identifier: GPL-3.0-or-later
// The game's help: the rules and the settings explained, topics of the help file that lies
// beside the program.
#pragma once

#include <QString>

#include "model/Language.h"

namespace tarvel {

class AppIdentity;

inline const QString kHelpFileName = QStringLiteral("HlpTarvel.hlp");
inline const QString kRulesTopic = QStringLiteral("SHM_contents0002");
inline const QString kSettingsTopic = QStringLiteral("SHM_contents0004");

// The help file of the language, by its path beside the program: the Russian help under its
// historical name, a translation under the same name in the folder of its language, so that
// the packages carry every help file the same way (TARVEL_HELP_FILES in CMakeLists.txt).
QString helpFileName(Language language);

// The help file of the language beside the program's own file, wherever the program was
// started from.
QString helpFilePath(Language language);

// A help request: the application's help-file setting becomes the help file's path, worked
// out afresh, and the topic is shown. Whatever goes wrong is reported by the help window
// itself; the caller learns nothing.
void showHelpTopic(AppIdentity& identity, const QString& topic);

}  // namespace tarvel
