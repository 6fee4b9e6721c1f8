// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks.
#include "app/LanguageChoice.h"

#include <QCoreApplication>
#include <QLocale>

#include "control/Words.h"
#include "settings/SettingsStore.h"

namespace tarvel {
namespace {

// "en", "en-GB" and "en_US" are English; "eo" and "english" are not.
bool isOf(std::string_view uiLanguage, std::string_view code) {
    return uiLanguage.substr(0, code.size()) == code &&
           (uiLanguage.size() == code.size() || uiLanguage[code.size()] == '-' ||
            uiLanguage[code.size()] == '_');
}

// The locale variable that decides the messages' language, as the C library takes it: the
// first of them that is set.
std::string messagesLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const QByteArray value = qgetenv(variable); !value.isEmpty()) {
            return value.toStdString();
        }
    }
    return {};
}

}  // namespace

bool namesNoLanguage(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX";
}

Language chooseLanguage(std::string_view option, const std::vector<std::string>& uiLanguages) {
    if (option == kLanguageEnglish) {
        return Language::English;
    }
    if (option == kLanguageRussian) {
        return Language::Russian;
    }
    for (const std::string& uiLanguage : uiLanguages) {
        if (isOf(uiLanguage, kLanguageEnglish)) {
            return Language::English;
        }
        if (isOf(uiLanguage, kLanguageRussian)) {
            return Language::Russian;
        }
    }
    return Language::Russian;
}

Language languageOfThisStart() {
    std::vector<std::string> uiLanguages;
    // The C and POSIX locales name no language, whatever language Qt gives them: Qt for
    // Windows, under Wine, reads a "C.UTF-8" as the Windows user's language.
    if (!namesNoLanguage(messagesLocale()) && QLocale::system().language() != QLocale::C) {
        for (const QString& uiLanguage : QLocale::system().uiLanguages()) {
            uiLanguages.push_back(uiLanguage.toStdString());
        }
    }
    return chooseLanguage(storedLanguage(), uiLanguages);
}

void applyLanguage(Language language, QTranslator& translator) {
    useLanguage(language);
    if (language == Language::English && translator.load(QStringLiteral(":/i18n/tarvel_en.qm"))) {
        QCoreApplication::installTranslator(&translator);
    }
}

}  // namespace tarvel
