// SPDX-License-Identifier: GPL-3.0-or-later
// The taskbar disguise on its own: the application's identity after a sequence of the
// application's events, with no window and no dialog, in each language the game speaks.
#include "ui/desktop/TaskbarDisguise.h"

#include <gtest/gtest.h>

#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

#include "WindowFixtures.h"
#include "ui/art/AppIcons.h"
#include "ui/desktop/AppIdentity.h"
#include "ui/desktop/DisguiseProgram.h"

namespace tarvel {
namespace {

const QString kStartTitle = QStringLiteral("as the start-up left it");

// What the taskbar reads in a language: the game's title, and the captions the settings dialog
// offers for some programs, as those programs' windows read on a desktop of the language.
struct DisguiseTexts {
    Language language;
    QString gameTitle;
    std::vector<std::pair<std::int32_t, QString>> offers;
};

void PrintTo(const DisguiseTexts& texts, std::ostream* out) {
    *out << test::languageName(texts.language);
}

const DisguiseTexts kDisguiseTexts[] = {
    {Language::Russian,
     "Пасьянс \"Тарвель\"",
     {{2, "\u0421++Builder 5"},
      {4, "Microsoft Excel - Книга 1"},
      {5, "Яндекс - Microsoft Internet Explorer"},
      {10, "[ Яндекс ] - Opera"},
      {19, "Документ1 - Microsoft Word"}}},
    {Language::English,
     "Tarvel Patience",
     {{2, "C++Builder 5"},
      {4, "Microsoft Excel - Book1"},
      {5, "MSN.com - Microsoft Internet Explorer"},
      {10, "[ Google ] - Opera"},
      {19, "Document1 - Microsoft Word"}}},
};

enum class AppEvent { Activate, Deactivate, Minimise, Restore, PreviewOpens, PreviewCloses };

// After the events the taskbar shows the game, in the language it speaks, or the disguise, with
// the caption as the player saved it.
enum class Shows { Game, Disguise };

struct DisguiseCase {
    const char* name;
    Preferences preferences;
    std::vector<AppEvent> events;
    Shows shows;
    const char* icon;  // nullptr: no icon of the game's own
};

void PrintTo(const DisguiseCase& c, std::ostream* out) {
    *out << c.name;
}

const Preferences kDisguised{7, true, 10, "Мой отчёт", {}, {}};
const Preferences kUndisguised{12, false, 19, "Документ1 - Microsoft Word", {}, {}};

void send(TaskbarDisguise& disguise, AppEvent event) {
    switch (event) {
        case AppEvent::Activate:
            disguise.activated();
            break;
        case AppEvent::Deactivate:
            disguise.deactivated();
            break;
        case AppEvent::Minimise:
            disguise.minimised();
            break;
        case AppEvent::Restore:
            disguise.restored();
            break;
        case AppEvent::PreviewOpens:
            disguise.setPreviewOpen(true);
            break;
        case AppEvent::PreviewCloses:
            disguise.setPreviewOpen(false);
            break;
    }
}

class TaskbarDisguiseTest
    : public ::testing::TestWithParam<std::tuple<DisguiseCase, DisguiseTexts>> {
protected:
    const DisguiseCase& c = std::get<0>(GetParam());
    const DisguiseTexts& texts = std::get<1>(GetParam());
    const test::GameLanguage language{texts.language};
};

// A caption the player saved is never translated, whatever language it is in.
TEST_P(TaskbarDisguiseTest, TheEventsMoveTheIdentityBetweenTheGameAndTheDisguise) {
    AppIdentity identity;
    identity.setTitle(kStartTitle);
    TaskbarDisguise disguise(identity, c.preferences);
    disguise.followEvents();
    disguise.activated();
    for (const AppEvent event : c.events) {
        send(disguise, event);
    }
    EXPECT_EQ(identity.title(), c.shows == Shows::Game
                                    ? texts.gameTitle
                                    : QString::fromStdString(c.preferences.disguiseCaption));
    if (c.icon == nullptr) {
        EXPECT_TRUE(identity.icon().isNull());
    } else {
        EXPECT_EQ(identity.icon().cacheKey(), loadIcon(QString::fromLatin1(c.icon)).cacheKey())
            << c.icon;
    }
}

using enum AppEvent;
using enum Shows;
const DisguiseCase kCases[] = {
    {"deactivated", kDisguised, {Deactivate}, Disguise, "OPERA"},
    {"deactivated_then_activated", kDisguised, {Deactivate, Activate}, Game, "MAINICON"},
    {"minimised", kDisguised, {Minimise}, Disguise, "OPERA"},
    {"minimised_then_deactivated", kDisguised, {Minimise, Deactivate}, Disguise, "OPERA"},
    {"deactivated_then_minimised", kDisguised, {Deactivate, Minimise}, Disguise, "OPERA"},
    {"activated_while_minimised", kDisguised, {Minimise, Activate}, Disguise, "OPERA"},
    {"restored", kDisguised, {Minimise, Restore}, Game, "MAINICON"},
    {"activated_then_restored", kDisguised, {Minimise, Activate, Restore}, Game, "MAINICON"},
    {"restored_then_activated", kDisguised, {Minimise, Restore, Activate}, Game, "MAINICON"},
    {"disguise_off_deactivated", kUndisguised, {Deactivate}, Game, "MAINICON"},
    {"disguise_off_minimised", kUndisguised, {Minimise}, Game, "MAINICON"},
    {"the_games_own_icon", {1, true, -1, "Книга", {}, {}}, {Deactivate}, Disguise, "MAINICON"},
    {"a_program_outside_the_table",
     {1, true, 40, "Книга", {}, {}},
     {Deactivate},
     Disguise,
     nullptr},
    {"an_empty_caption", {1, true, 3, "", {}, {}}, {Deactivate}, Disguise, "DREAMWIEVER"},
    // An offer the Russian game saved, in the English game too.
    {"a_saved_offer", {7, true, 10, "[ Яндекс ] - Opera", {}, {}}, {Deactivate}, Disguise, "OPERA"},
    // While the settings dialog previews, the events leave the identity alone but the
    // minimising is noted: an activation after the preview leaves the disguise in place.
    {"preview_open", kDisguised, {PreviewOpens, Deactivate, Minimise}, Game, "MAINICON"},
    {"minimised_during_the_preview",
     kDisguised,
     {PreviewOpens, Minimise, Activate, PreviewCloses, Deactivate, Activate},
     Disguise,
     "OPERA"},
    {"restored_after_the_preview",
     kDisguised,
     {PreviewOpens, Minimise, PreviewCloses, Deactivate, Restore},
     Game,
     "MAINICON"},
};

INSTANTIATE_TEST_SUITE_P(Events, TaskbarDisguiseTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::ValuesIn(kDisguiseTexts)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + '_' +
                                    test::languageName(std::get<1>(info.param).language);
                         });

class TaskbarDisguiseOffers : public ::testing::TestWithParam<DisguiseTexts> {
protected:
    const test::GameLanguage language{GetParam().language};
};

INSTANTIATE_TEST_SUITE_P(EachLanguage, TaskbarDisguiseOffers, ::testing::ValuesIn(kDisguiseTexts),
                         test::nameOfLanguageRun);

// The caption the settings dialog offers for a program, and saves with OK, is on the taskbar as
// that program's window reads on a desktop of the game's language.
TEST_P(TaskbarDisguiseOffers, AnOfferedCaptionReadsAsTheProgramOnThatDesktop) {
    for (const auto& [row, caption] : GetParam().offers) {
        const Preferences saved{7, true, row, offeredCaption(row).toStdString(), {}, {}};
        AppIdentity identity;
        TaskbarDisguise disguise(identity, saved);
        disguise.followEvents();
        disguise.deactivated();
        EXPECT_EQ(identity.title(), caption) << row;
    }
}

// Until the start-up has made the settings dialog, the identity stays as the start-up left it,
// whatever the events say (a first-run message runs the event loop while the window is built).
TEST(TaskbarDisguise, EventsBeforeTheStartUpIsDoneChangeNothing) {
    AppIdentity identity;
    identity.setTitle(kStartTitle);
    TaskbarDisguise disguise(identity, kDisguised);
    for (const AppEvent event : {Deactivate, Activate, Minimise, Restore}) {
        send(disguise, event);
    }
    EXPECT_EQ(identity.title(), kStartTitle);
    EXPECT_TRUE(identity.icon().isNull());
}

}  // namespace
}  // namespace tarvel
