// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's advice in the window: the hint's frames and words, the table answering while a
// hint is searched, the verdict in the menu bar's corner, where the game was lost with the
// return it offers, and the solution played until a key stops it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "ModelFixtures.h"
#include "WindowFixtures.h"
#include "assist/Assistant.h"
#include "assist/Search.h"
#include "control/EventRecorder.h"
#include "control/TableLayout.h"
#include "model/Deal.h"
#include "ui/table/MainWindow.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {
namespace {

// The frame colour the hint tests expect, compared exactly with pixels read back from the canvas,
// so a blended edge would not match.
const QColor kAqua(0, 255, 255);
// Searches take many times longer under the sanitizers: what waits for one waits this long.
constexpr int kSlowest = 60'000;

// A step's pile may have the group kNone, which stands for the deck here; placeOf is asked only
// about the other groups.
QPoint originOf(PileRef pile) {
    const Point origin = placeOrigin(pile.group == kNone ? kDeckPlace : placeOf(pile));
    return QPoint(origin.x, origin.y);
}

// The window exists only after start(), so each test calls that first, then plays through real key
// and mouse events. Searches end later, while the event loop runs, so their results are awaited
// with test::eventually and read from the canvas, the advisor or the collected spoken texts.
class AdviceWindowTest : public ::testing::Test, protected test::SpeakingWindow {
protected:
    // Seed 16's deal is proved winnable within a few hundred positions.
    void start(DealNumber deal = 16) { SpeakingWindow::start(test::kPlainSettings, deal); }

    // Destroys the window while the fixture is still whole, instead of leaving it to the order in
    // which the members are destroyed. A test that has already dropped its window loses nothing by
    // the second reset.
    void TearDown() override { window.reset(); }

    // Controller, advisor and picture are brought to the new position in turn. Moves are counted
    // from here: two calls of take() after it are moves 1 and 2.
    void layOut(GameState position) {
        window->controller().loadPosition(std::move(position));
        window->advisor().positionReplaced();
        window->controller().paintTable();
    }
    void key(Qt::Key key) { QTest::keyClick(window->windowHandle(), key); }
    void click(PileRef pile) {
        // The middle of the place: the frame points lie at -1 and 72 across and at -1 and 97 down,
        // so 35 and 48 fall about halfway.
        QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, originOf(pile) + QPoint(35, 48));
    }
    // Plays a move as a player would: the first click selects the source pile, the second names
    // the target.
    void take(const Step& step) {
        click(step.from);
        click(step.to);
    }
    QColor pixel(QPoint point) const {
        const QImage& surface = window->canvas().surface();
        // Points are in the canvas's logical units, the surface in device pixels. At a ratio of 2
        // the point (35, 48) is read at (70, 96); a fractional product is rounded.
        return surface.pixelColor((QPointF(point) * surface.devicePixelRatio()).toPoint());
    }
    // The colours of the frame round a place: its four corners and a point of its left side.
    std::vector<QColor> frameOf(PileRef pile) const {
        const QPoint o = originOf(pile);
        std::vector<QColor> colours;
        for (const QPoint& point : {o + QPoint(-1, -1), o + QPoint(72, -1), o + QPoint(72, 97),
                                    o + QPoint(-1, 97), o + QPoint(-1, 40)}) {
            colours.push_back(pixel(point));
        }
        return colours;
    }
    // Texts said in a row may be spoken as one.
    bool saidSomething(const QString& words) const {
        // Looks through everything collected so far, not only the latest text, so waiting for
        // words that were already spoken ends at once.
        return std::any_of(spoken.begin(), spoken.end(),
                           [&](const QString& text) { return text.contains(words); });
    }
};

TEST_F(AdviceWindowTest, TheHintFramesItsPlacesInAFrameOfItsOwnForAWhileAndIsSpoken) {
    start();
    const GameState position = window->controller().state();
    // A separate Assistant works out the answer here, directly from a copy of the position, and
    // the window's own search must arrive at the same hint.
    const std::optional<Hint> expected = Assistant().hint(position);
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->verdict, Verdict::Winnable);
    ASSERT_EQ(expected->step.kind, Step::Kind::Move);

    // Read before the key is pressed, so that the same flag found set afterwards can only come
    // from the hint.
    EXPECT_FALSE(window->keptGame().progress.assisted);
    EXPECT_FALSE(window->advisor().searching()) << "nothing is searched unasked";
    key(Qt::Key_H);
    ASSERT_TRUE(test::eventually([&] { return saidSomething("подсказка: "); }, kSlowest));
    EXPECT_EQ(spoken.back(), QString::fromStdString(hintText(position, *expected)));
    EXPECT_TRUE(window->keptGame().progress.assisted) << "the game counts as one with help";
    // One entry for each of the five points frameOf reads; a single point of another colour fails
    // the comparison.
    const std::vector<QColor> aqua(5, kAqua);
    EXPECT_EQ(frameOf(expected->step.from), aqua);
    EXPECT_EQ(frameOf(expected->step.to), aqua);
    EXPECT_EQ(window->controller().state().selection.group, kNone) << "the hint takes no step";

    // The frames blink once, stay for a while, then go: green for longer than the blink.
    const std::vector<QColor> green(5, test::kGreen);
    const auto gone = [&] {
        return frameOf(expected->step.from) == green && frameOf(expected->step.to) == green;
    };
    EXPECT_TRUE(test::eventually(
        [&] {
            if (!gone()) {
                return false;
            }
            // A gap in the blink looks just like the end. If the first look falls into one, the
            // frames are back when the second look comes, the answer is false and the polling goes
            // on.
            QTest::qWait(500);
            return gone();
        },
        kSlowest));
}

TEST_F(AdviceWindowTest, InEnglishTheHintTheVerdictAndTheSolutionAreSpokenInEnglish) {
    // Set before start(), so that the window is already built in English.
    const test::GameLanguage english(Language::English);
    start();
    const GameState position = window->controller().state();
    const std::optional<Hint> expected = Assistant().hint(position);
    ASSERT_TRUE(expected);
    key(Qt::Key_H);
    ASSERT_TRUE(test::eventually([&] { return saidSomething("hint: "); }, kSlowest));
    EXPECT_EQ(spoken.back(), QString::fromStdString(hintText(position, *expected)));
    window->preferences().options.showVerdict = true;
    window->applyOptions();
    ASSERT_TRUE(test::eventually(
        [&] { return window->verdictLabel().text() == QStringLiteral("can be won"); }, kSlowest));
    window->solutionAction().trigger();
    // The key must come while the solution is playing, and a first step in the course shows that
    // it is.
    ASSERT_TRUE(
        test::eventually([&] { return !window->advisor().course().steps().empty(); }, kSlowest));
    key(Qt::Key_Right);
    EXPECT_TRUE(test::eventually([&] { return saidSomething("solution stopped"); }));
}

// Seed 1's deal takes the hint's whole budget, far longer than the click takes to come.
TEST_F(AdviceWindowTest, TheTableAnswersAClickWhileAHintIsSearchedAndTheClickCancelsIt) {
    start(1);
    key(Qt::Key_H);
    // Without a search under way the click would have nothing to cancel, so the test ends here if
    // none is running.
    ASSERT_TRUE(window->advisor().searching());
    QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(window->advisor().course().steps().size(), 1u) << "the deck was clicked";
    EXPECT_FALSE(window->advisor().searching());
    // Silence cannot be awaited, so the test gives a result of the cancelled search time to turn
    // up before checking that none was spoken.
    QTest::qWait(1500);
    EXPECT_FALSE(saidSomething("подсказка"));
}

TEST_F(AdviceWindowTest, TheVerdictStandsInTheMenuBarsCornerWhileItsOptionIsOn) {
    start();
    EXPECT_FALSE(window->verdictLabel().isVisible());
    window->preferences().options.showVerdict = true;
    window->applyOptions();
    ASSERT_TRUE(test::eventually(
        [&] { return window->verdictLabel().text() == QStringLiteral("можно выиграть"); },
        kSlowest));
    EXPECT_TRUE(window->verdictLabel().isVisible());
    EXPECT_TRUE(test::eventually([&] { return saidSomething("можно выиграть"); }));
    const QRect corner = window->verdictLabel().geometry();
    // QRect::right() is the last column inside the rectangle, so a greater left edge means that
    // the two share no column.
    EXPECT_GT(corner.left(), window->menuBar()->actionGeometry(&window->undoAction()).right());
    // The label must be at least as wide as its text, or the verdict would be cut off.
    EXPECT_GE(corner.width(), window->verdictLabel().fontMetrics().horizontalAdvance(
                                  window->verdictLabel().text()));

    window->preferences().options.showVerdict = false;
    window->applyOptions();
    EXPECT_FALSE(window->verdictLabel().isVisible());
}

TEST_F(AdviceWindowTest, WhereTheGameWasLostOffersTheWayBackAndTheHintThereInEachLanguage) {
    const struct {
        Language language;
        const char* offer;
        const char* told;
        const char* hint;
    } cases[] = {
        {Language::Russian, "Вернуться к позиции, из которой можно выиграть",
         "Эту партию уже не выиграть. Партия проиграна ходом 2 (туз пик с верхней внешней на "
         "левую нижнюю базу). До этого хода её можно было выиграть.",
         "подсказка: "},
        {Language::English, "Go back to where it could still be won",
         "This game can no longer be won. The game was lost at move 2 (ace of spades from the "
         "top outer to the bottom-left foundation). Until that move it could have been won.",
         "hint: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(test::languageName(c.language));
        const test::GameLanguage language(c.language);
        start();
        layOut(test::spadesAceTooSoon());
        take(Step::move({Inner, 1}, {Foundation, 2}));
        // Kept after the first move and before the losing one: this is where the offered return
        // must lead.
        const test::Position winnable = test::positionOf(window->controller().state());
        take(Step::move({Outer, 0}, {Foundation, 3}));

        QString offered;
        QTimer answerer;
        answerer.setInterval(10);
        // The box is modal, so a timer answers it: it fires in whichever event loop is running,
        // and the test needs no control while the box is open. Ticks without a box do nothing. The
        // text is stored before the click that closes the box.
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            offered = box->text();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == QString::fromUtf8(c.offer)) {
                    button->click();
                }
            }
        });
        answerer.start();
        window->whereLostAction().trigger();
        ASSERT_TRUE(test::eventually([&] { return !offered.isEmpty(); }, kSlowest));
        // The window manager's part: the table has the keyboard again once the box is gone.
        window->activateWindow();
        ASSERT_TRUE(test::eventually([&] { return saidSomething(c.hint); }, kSlowest));
        EXPECT_EQ(offered, QString::fromUtf8(c.told));
        EXPECT_EQ(test::positionOf(window->controller().state()), winnable);
        // The first move was made before this position, yet after the return there is nothing to
        // undo.
        EXPECT_FALSE(window->undoAction().isEnabled());
        // The window goes while its language is still set, and the texts are cleared because
        // saidSomething would otherwise find those of the previous round.
        window.reset();
        spoken.clear();
    }
}

TEST_F(AdviceWindowTest, TheSolutionPlaysStepByStepUntilAKeyStopsItAndTheKeyDoesNothingElse) {
    start();
    window->solutionAction().trigger();
    // Two steps, not one, show that the solution goes on by itself after its first move.
    ASSERT_TRUE(
        test::eventually([&] { return window->advisor().course().steps().size() >= 2; }, kSlowest));
    const std::int32_t cursor = window->keyboardCursor().place();
    key(Qt::Key_Right);
    // Checked without waiting: the words must be out by the time the key press has been handled.
    EXPECT_TRUE(saidSomething("решение остановлено"));
    const test::Position stopped = test::positionOf(window->controller().state());
    // Long enough for a further step to show if the playing had not really stopped.
    QTest::qWait(1500);
    EXPECT_EQ(test::positionOf(window->controller().state()), stopped);
    EXPECT_EQ(window->keyboardCursor().place(), cursor);
    EXPECT_EQ(window->controller().state().selection.group, kNone);

    // The same key as before now moves the cursor, so it was the stopping that used up the first
    // press.
    key(Qt::Key_Right);
    EXPECT_NE(window->keyboardCursor().place(), cursor) << "keys play again";
}

// A deal by its number, laid without touching the game's random source.
GameState dealOf(DealNumber number) {
    // The number of shuffles is newGames plus one: a deal with newGames 0 takes one run, one with
    // newGames 2 takes three. The count is widened to 64 bits before the addition, so it cannot
    // wrap round in a narrower type.
    DealShuffle shuffle(number);
    shuffle.run(std::uint64_t{number.newGames} + 1);
    GameState deal;
    deal.deck = shuffle.deck();
    deal.deal = number;
    // dealAgain needs somewhere to report its messages; these are dropped with the recorder.
    EventRecorder messages;
    dealAgain(deal, messages);
    return deal;
}

// The verdict the game's own search gives a deal, as tarvel-solve searches it.
Verdict verdictOf(DealNumber number) {
    return searchWithin(dealOf(number), kHintBudget, {})->verdict;
}

TEST_F(AdviceWindowTest, WithOnlyWinnableDealsNewGameSkipsTheOthersAndCountsThem) {
    start(1);
    window->preferences().options.winnableOnly = true;
    window->applyOptions();
    DealNumber last = window->controller().state().deal;
    for (int game = 0; game < 2; ++game) {
        window->controller().newGame();
        const DealNumber dealt = window->controller().state().deal;
        ASSERT_EQ(dealt.seed, last.seed);
        // The loop below depends on this order: with 4 last and 7 now, it checks the skipped deals
        // 5 and 6.
        ASSERT_GT(dealt.newGames, last.newGames);
        EXPECT_EQ(test::positionOf(window->controller().state()), test::positionOf(dealOf(dealt)))
            << "the deal is the one its number names";
        EXPECT_EQ(verdictOf(dealt), Verdict::Winnable);
        for (std::uint32_t skipped = last.newGames + 1; skipped < dealt.newGames; ++skipped) {
            EXPECT_NE(verdictOf({dealt.seed, skipped}), Verdict::Winnable) << skipped;
        }
        // The next round counts its skipped deals from this one, not from the first deal.
        last = dealt;
    }
}

}  // namespace
}  // namespace tarvel
