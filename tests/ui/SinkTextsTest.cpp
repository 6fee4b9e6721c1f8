// SPDX-License-Identifier: GPL-3.0-or-later
// The texts that the model and the settings store hand the message boxes: the window's list of
// them for the translations is theirs exactly, and each has its English.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <set>
#include <string>

#include "WindowFixtures.h"
#include "model/Cardunit.h"
#include "model/Play.h"
#include "model/Table.h"
#include "settings/SettingsStore.h"
#include "ui/desktop/MessageBoxes.h"

namespace tarvel {
namespace {

// What the model and the store really show. The first-run text carries the version: a new
// version changes it, and this list then disagrees with kSinkTexts until both it and the
// translation are brought up to date.
const std::set<std::string> kShownBySinks{
    kTextWin,       kTextLoss,     kTextEmptyDeckTake, kTextReturnFailed, kTextTakeFromEmptyPile,
    kTextMigration, kTextFirstRun,
};

TEST(SinkTexts, AreTheModelsAndTheStoresTextsExactly) {
    const std::set<std::string> listed(kSinkTexts.begin(), kSinkTexts.end());
    for (const std::string& text : kShownBySinks) {
        EXPECT_TRUE(listed.contains(text)) << "not in kSinkTexts, so never translated:\n" << text;
    }
    for (const std::string& text : listed) {
        EXPECT_TRUE(kShownBySinks.contains(text)) << "in kSinkTexts, but never shown:\n" << text;
    }
    EXPECT_EQ(listed.size(), kSinkTexts.size()) << "an entry twice";
}

TEST(SinkTexts, ReadInRussianAsTheyAreAndInEnglishTranslated) {
    for (const std::string& text : kShownBySinks) {
        SCOPED_TRACE(text);
        EXPECT_EQ(shownText(text).toStdString(), text);
        const test::GameLanguage english(Language::English);
        const QString shown = shownText(text);
        EXPECT_NE(shown.toStdString(), text) << "no English";
        EXPECT_EQ(shown.count(u'\n'), QString::fromStdString(text).count(u'\n'))
            << "the English breaks its lines elsewhere: " << shown.toStdString();
    }
}

// The store's errors are English texts already: shown as they are in either language.
TEST(SinkTexts, TheStoresErrorsAreShownAsTheyAre) {
    const std::string error = "Invalid data type for 'language'";
    EXPECT_EQ(shownText(error).toStdString(), error);
    const test::GameLanguage english(Language::English);
    EXPECT_EQ(shownText(error).toStdString(), error);
}

}  // namespace
}  // namespace tarvel
