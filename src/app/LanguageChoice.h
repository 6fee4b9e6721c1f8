// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the game speaks: the player's choice, or else the desktop's, and where the
// choice is put into effect at start.
#pragma once

#include <QTranslator>

#include <string>
#include <string_view>
#include <vector>

#include "model/Language.h"

namespace tarvel {

// The "language" option ("" as the desktop, "ru", "en") and the desktop's languages, most
// wanted first (as QLocale::uiLanguages() gives them: "en-GB", "ru", "C"), to the language the
// game speaks. The desktop's first language that the game has decides; without one, Russian.
Language chooseLanguage(std::string_view option, const std::vector<std::string>& uiLanguages);

// Whether a locale variable's value is the C or POSIX locale, with or without a codeset
// ("C", "C.UTF-8", "POSIX"), which names no language.
bool namesNoLanguage(std::string_view locale);

// The language of this start: the stored option and the system's languages. Needs an
// application object.
Language languageOfThisStart();

// Puts the language into effect for the application object that exists: the screen reader's
// words and the help in that language; English installs the game's English translation
// through `translator`, which must outlive the object, and Russian, the texts' own language,
// needs no translation.
void applyLanguage(Language language, QTranslator& translator);

}  // namespace tarvel
