// SPDX-License-Identifier: GPL-3.0-or-later
// The taskbar disguise on its own: the application's identity after a sequence of the
// application's events, with no window and no dialog.
#include "ui/desktop/TaskbarDisguise.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/art/AppIcons.h"
#include "ui/desktop/AppIdentity.h"

namespace tarvel {
namespace {

const QString kGameTitle = QStringLiteral("Пасьянс \"Тарвель\"");
const QString kCaption = QStringLiteral("Мой отчёт");
const QString kStartTitle = QStringLiteral("as the start-up left it");

enum class AppEvent { Activate, Deactivate, Minimise, Restore, PreviewOpens, PreviewCloses };

struct DisguiseCase {
    const char* name;
    Preferences preferences;
    std::vector<AppEvent> events;
    QString title;
    const char* icon;  // nullptr: no icon of the game's own
};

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

class TaskbarDisguiseTest : public ::testing::TestWithParam<DisguiseCase> {};

TEST_P(TaskbarDisguiseTest, TheEventsMoveTheIdentityBetweenTheGameAndTheDisguise) {
    const DisguiseCase& c = GetParam();
    AppIdentity identity;
    identity.setTitle(kStartTitle);
    TaskbarDisguise disguise(identity, c.preferences);
    disguise.followEvents();
    disguise.activated();
    for (const AppEvent event : c.events) {
        send(disguise, event);
    }
    EXPECT_EQ(identity.title(), c.title);
    if (c.icon == nullptr) {
        EXPECT_TRUE(identity.icon().isNull());
    } else {
        EXPECT_EQ(identity.icon().cacheKey(), loadIcon(QString::fromLatin1(c.icon)).cacheKey())
            << c.icon;
    }
}

using enum AppEvent;
const DisguiseCase kCases[] = {
    {"deactivated", kDisguised, {Deactivate}, kCaption, "OPERA"},
    {"deactivated_then_activated", kDisguised, {Deactivate, Activate}, kGameTitle, "MAINICON"},
    {"minimised", kDisguised, {Minimise}, kCaption, "OPERA"},
    {"minimised_then_deactivated", kDisguised, {Minimise, Deactivate}, kCaption, "OPERA"},
    {"deactivated_then_minimised", kDisguised, {Deactivate, Minimise}, kCaption, "OPERA"},
    {"activated_while_minimised", kDisguised, {Minimise, Activate}, kCaption, "OPERA"},
    {"restored", kDisguised, {Minimise, Restore}, kGameTitle, "MAINICON"},
    {"activated_then_restored", kDisguised, {Minimise, Activate, Restore}, kGameTitle, "MAINICON"},
    {"restored_then_activated", kDisguised, {Minimise, Restore, Activate}, kGameTitle, "MAINICON"},
    {"disguise_off_deactivated", kUndisguised, {Deactivate}, kGameTitle, "MAINICON"},
    {"disguise_off_minimised", kUndisguised, {Minimise}, kGameTitle, "MAINICON"},
    {"the_games_own_icon",
     {1, true, -1, "Книга", {}, {}},
     {Deactivate},
     QStringLiteral("Книга"),
     "MAINICON"},
    {"a_program_outside_the_table",
     {1, true, 40, "Книга", {}, {}},
     {Deactivate},
     QStringLiteral("Книга"),
     nullptr},
    {"an_empty_caption", {1, true, 3, "", {}, {}}, {Deactivate}, QString(), "DREAMWIEVER"},
    // While the settings dialog previews, the events leave the identity alone but the
    // minimising is noted: an activation after the preview leaves the disguise in place.
    {"preview_open", kDisguised, {PreviewOpens, Deactivate, Minimise}, kGameTitle, "MAINICON"},
    {"minimised_during_the_preview",
     kDisguised,
     {PreviewOpens, Minimise, Activate, PreviewCloses, Deactivate, Activate},
     kCaption,
     "OPERA"},
    {"restored_after_the_preview",
     kDisguised,
     {PreviewOpens, Minimise, PreviewCloses, Deactivate, Restore},
     kGameTitle,
     "MAINICON"},
};

INSTANTIATE_TEST_SUITE_P(Events, TaskbarDisguiseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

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
