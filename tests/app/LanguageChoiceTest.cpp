// SPDX-License-Identifier: GPL-3.0-or-later
// The language of a start: the player's option first, then the desktop's first language that
// the game has, Russian otherwise.
#include "app/LanguageChoice.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Checks how a language is chosen from the player's option and the desktop's list, and which
// locale names count as naming no language. The choice is tested by a table with one named test
// for each row, the locale names by two loops, one for those to be recognised and one for those to
// be turned down.
struct LanguageCase {
    const char* name;
    const char* option;
    std::vector<std::string> uiLanguages;
    Language expected;
};

class LanguageChoiceTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoiceTest, ChoosesTheLanguage) {
    const LanguageCase& c = GetParam();
    EXPECT_EQ(chooseLanguage(c.option, c.uiLanguages), c.expected);
}

using enum Language;
// Order decides between two languages the game has: ru, en gives Russian and en-GB, ru gives
// English. Others are passed over, so de-DE, de, en-US gives English.
const LanguageCase kCases[] = {
    {"unset", "", {}, Russian},
    {"c_locale", "", {"C"}, Russian},
    {"english_desktop", "", {"en-US", "en"}, English},
    {"british_underscore", "", {"en_GB"}, English},
    {"russian_desktop", "", {"ru-RU", "ru"}, Russian},
    {"untranslated_then_english", "", {"de-DE", "de", "en-US"}, English},
    {"russian_before_english", "", {"ru", "en"}, Russian},
    {"english_before_russian", "", {"en-GB", "ru"}, English},
    {"only_untranslated", "", {"de-DE", "fr"}, Russian},
    {"esperanto_is_not_english", "", {"eo"}, Russian},
    {"word_english_is_no_code", "", {"english"}, Russian},
    {"english_chosen_on_russian_desktop", "en", {"ru-RU"}, English},
    {"russian_chosen_on_english_desktop", "ru", {"en-US"}, Russian},
};
INSTANTIATE_TEST_SUITE_P(Cases, LanguageChoiceTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageChoice, TheCAndPosixLocalesNameNoLanguage) {
    for (const char* locale : {"C", "C.UTF-8", "C.utf8", "POSIX", "POSIX.UTF-8", "C@euro"}) {
        EXPECT_TRUE(namesNoLanguage(locale)) << locale;
    }
    // Near misses: CA and Ca_ES begin with C, and POSIXLY with POSIX, but the name does not end
    // there or go on with a dot or an at sign.
    for (const char* locale : {"", "en_US.UTF-8", "ru_RU.UTF-8", "ru", "Ca_ES", "CA", "POSIXLY"}) {
        EXPECT_FALSE(namesNoLanguage(locale)) << locale;
    }
}

}  // namespace
}  // namespace tarvel
