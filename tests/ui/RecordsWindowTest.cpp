// SPDX-License-Identifier: GPL-3.0-or-later
// What the game keeps besides its settings, through the window as the player meets it: the game
// kept for the next start with its undo history, and the statistics after games won and lost.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "ModelFixtures.h"
#include "WindowFixtures.h"
#include "control/EventRecorder.h"
#include "control/TableLayout.h"
#include "records/RecordFile.h"
#include "ui/statistics/StatisticsDialog.h"
#include "ui/table/MainWindow.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {
namespace {

// Resuming is switched on here. An undoSteps of 0 does not turn undo off: the first test takes its
// steps back to the deal under it.
const QByteArray kKeeping = test::kPlainSettings + "resumeGame=1\nundoSteps=0\n";

// Each test fills in `settings` before it calls open(), as the window takes its settings up when
// it is built. Windows are locals of the tests, so they are gone before the recorder and the
// settings they work with.
class RecordsWindowTest : public ::testing::Test {
protected:
    // Uses EXPECT, not ASSERT, because a fatal assertion returns without a value and so cannot
    // stand in a function that gives back the window.
    std::unique_ptr<MainWindow> open(std::uint32_t seed) {
        auto window = std::make_unique<MainWindow>(messages, test::gIdentity, seed);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }
    static void key(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window.windowHandle(), key, modifiers);
    }
    // The texts keep the order of counterLabels(), so comparing two lists compares counter by
    // counter.
    static QStringList counters(const MainWindow& window) {
        QStringList texts;
        for (const QLabel* label : window.counterLabels()) {
            texts << label->text();
        }
        return texts;
    }

    // A pointer, since the tests start from different contents.
    std::unique_ptr<test::PrivateSettings> settings;
    EventRecorder messages;
};

// The two windows never live at once, so what the second shows can only come from what the first
// stored.
TEST_F(RecordsWindowTest, TheNextStartLaysTheKeptGameOutWithItsUndoHistory) {
    settings = std::make_unique<test::PrivateSettings>(kKeeping);
    std::unique_ptr<MainWindow> first = open(1798718400);
    // take() also empties the recorder, so the later check for silence covers the second start
    // alone.
    ASSERT_EQ(messages.take().size(), 1u) << "no game kept yet, which the first start says";
    for (const Qt::Key step :
         {Qt::Key_Space, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_Left,
          Qt::Key_Space, Qt::Key_Home, Qt::Key_Space, Qt::Key_Space}) {
        key(*first, step);
    }
    // One step taken back leaves history on both sides, to undo and to redo.
    key(*first, Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(first->redoAction().isEnabled());
    // The picture and counts are taken once the timer has stopped, so that they are not caught
    // halfway through a change.
    ASSERT_TRUE(test::eventually([&] { return !first->controller().timerActive(); }));
    const QImage table = first->canvas().surface();
    const QStringList counts = counters(*first);
    const test::Position position = test::positionOf(first->controller().state());
    first->leaving();
    first.reset();

    // Another seed than the first: a deal numbered 1798718400 below cannot be a fresh one.
    std::unique_ptr<MainWindow> second = open(7);
    EXPECT_EQ(messages.messages(), std::vector<std::string>{}) << "nothing to tell";
    EXPECT_EQ(test::positionOf(second->controller().state()), position);
    EXPECT_EQ(second->controller().state().deal, (DealNumber{1798718400, 0}));
    EXPECT_EQ(second->canvas().surface(), table) << "the same pictures";
    EXPECT_EQ(counters(*second), counts);
    EXPECT_TRUE(second->undoAction().isEnabled());
    EXPECT_TRUE(second->redoAction().isEnabled());
    // Ten presses are enough even if each of the ten keys above had been a step; presses beyond
    // the deal must change nothing.
    for (int i = 0; i < 10; ++i) {
        key(*second, Qt::Key_Z, Qt::ControlModifier);
    }
    EXPECT_FALSE(second->undoAction().isEnabled()) << "back to the deal";
    EXPECT_EQ(second->controller().state().deck.size(), 60);
    // The first step dealt five cards, so redoing it takes the deck from 60 to 55.
    key(*second, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(second->controller().state().deck.size(), 55) << "the first step taken again";
}

TEST_F(RecordsWindowTest, ADamagedKeptGameIsToldOfAndANewDealLaid) {
    settings = std::make_unique<test::PrivateSettings>(kKeeping);
    const QString file = recordsFolder() + QStringLiteral("/game");
    QFile damaged(file);
    // QFile creates no folders, so the path must exist before the file is opened for writing.
    ASSERT_TRUE(QDir().mkpath(recordsFolder()));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The text breaks off after the deal line. Its deal is 5 and the window's seed 11, so the
    // number laid tells which was used.
    damaged.write("tarvel-game 1\ndeal 5 0\n");
    damaged.close();
    std::unique_ptr<MainWindow> window = open(11);
    // Fatal, because the next line reads the first message.
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_NE(messages.messages()[0].find("не удалось разложить"), std::string::npos);
    EXPECT_EQ(window->controller().state().deal, DealNumber{11});
    EXPECT_FALSE(QFile::exists(file)) << "set aside";
}

TEST_F(RecordsWindowTest, TheStatisticsDialogShowsTheGamesWonAndLost) {
    settings = std::make_unique<test::PrivateSettings>(test::kPlainSettings);
    std::unique_ptr<MainWindow> window = open(3);
    GameState nearlyWon = test::foundationsShort({0, 0, 0, 1});
    test::lay(nearlyWon, Row, 0, {"AS"});
    window->controller().loadPosition(nearlyWon);
    // The first click chooses the ace, the second puts it on the last foundation, which completes
    // the game.
    for (const PileRef pile : {PileRef{Row, 0}, PileRef{Foundation, 3}}) {
        const Point centre = placeCentre(placeOf(pile));
        QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, QPoint(centre.x, centre.y));
    }
    key(*window, Qt::Key_Home);
    // The win is announced and a new deal laid, which the same key deals from: a step of the
    // new game, which New game then ends, lost.
    key(*window, Qt::Key_Space);
    EXPECT_EQ(messages.messages(), std::vector<std::string>{kTextWin});
    key(*window, Qt::Key_N, Qt::ControlModifier);

    QStringList shown;
    // Queued before the trigger, because the modal dialog holds trigger() until it closes: the
    // timer fires inside the dialog's own event loop, reads the figures and rejects it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<StatisticsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (int row = 0; row < 4; ++row) {
            shown << dialog->figure(row, 0);
        }
        dialog->reject();
    });
    window->statisticsAction().trigger();
    // Two games, one won and one lost: 1 of 2 is 50 %.
    EXPECT_EQ(shown, (QStringList{"2", "1", "1", "50 %"}));
}

// A kept game that had help is taken up with it, and ends counted with the games with help.
TEST_F(RecordsWindowTest, AKeptGameWithHelpCountsWithHelpWhenItEnds) {
    settings = std::make_unique<test::PrivateSettings>(kKeeping);
    std::unique_ptr<MainWindow> first = open(5);
    key(*first, Qt::Key_Space);
    first->leaving();
    first.reset();
    messages.take();
    QFile kept(recordsFolder() + QStringLiteral("/game"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    QByteArray text = kept.readAll();
    kept.close();
    // The leading line break ties the match to the start of a line. The search for the next break
    // therefore starts one further on, and the new line goes in right behind the progress line.
    const qsizetype progress = text.indexOf("\nprogress 1 0 0 ");
    // A missing line gives -1, which would put the insertion after the file's first line instead.
    ASSERT_GE(progress, 0);
    text.insert(text.indexOf('\n', progress + 1) + 1, "assisted\n");
    // WriteOnly empties the file first, so the whole text is written anew.
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write(text);
    kept.close();

    std::unique_ptr<MainWindow> second = open(7);
    ASSERT_EQ(second->controller().state().deal, DealNumber{5}) << "the kept game";
    // New game ends the resumed game as lost, which enters it in the statistics.
    key(*second, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(messages.messages(), std::vector<std::string>{}) << "nothing to tell";
    QStringList shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<StatisticsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Figures go in by pairs, games and losses for each column: 0 and 0, 0 and 0, then 1 and 1
        // in the last column, which counts games with help.
        for (int column = 0; column < 3; ++column) {
            shown << dialog->figure(0, column) << dialog->figure(2, column);
        }
        dialog->reject();
    });
    second->statisticsAction().trigger();
    EXPECT_EQ(shown, (QStringList{"0", "0", "0", "0", "1", "1"}));
}

}  // namespace
}  // namespace tarvel
