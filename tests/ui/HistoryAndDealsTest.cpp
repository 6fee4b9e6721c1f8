// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands for undo without limit and for the deals: Redo beside Undo on the menu
// bar and its keys while undo has no limit, the mode switched by the settings dialog mid-game,
// the deal laid out again, and a deal chosen by its number in its dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>

#include "ModelFixtures.h"
#include "WindowFixtures.h"
#include "app/TarvelApplication.h"
#include "control/EventRecorder.h"
#include "model/Deal.h"
#include "ui/dealdialog/DealDialog.h"
#include "ui/settingsdialog/SettingsDialog.h"
#include "ui/table/MainWindow.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {
namespace {

// The tests below take undoSteps=0 as undo without limit. The line is added after the plain
// settings, so a run with it differs from a plain run in this one key.
const QByteArray kUnlimitedUndo = test::kPlainSettings + "undoSteps=0\n";

// The deal as the game lays it by its number, for comparison.
test::Position dealOf(DealNumber number) {
    // layDeal needs somewhere to send its messages; they are dropped here, since only the
    // resulting position is compared.
    EventRecorder messages;
    GameState state;
    layDeal(state, number, messages);
    return test::positionOf(state);
}

// What the visible items of the menu bar and its drop-down menus say, with their shortcuts.
QStringList menuTexts(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        // Hidden items are left out, so a Redo that exists but is not visible is missing from the
        // list, which is how the tests tell the two undo modes apart.
        if (action->isVisible() && !action->isSeparator()) {
            // shortcut() gives only the first of an action's keys, so Redo reads "Ctrl+Y" though
            // it has a second one. An item without a shortcut ends in a bare bar, as "&Help|"
            // does.
            texts << action->text() + "|" + action->shortcut().toString();
        }
    }
    return texts;
}

// Holds one window at a time, begun by start() in each test with the settings that test needs.
// Steps are made through real clicks and keys, then judged by position(), the actions' state and
// what said() returns.
class HistoryAndDealsTest : public ::testing::Test, protected test::SpeakingWindow {
protected:
    // The deal number is fixed, so the layout does not change from run to run and tests can
    // compare against DealNumber(2718).
    void start(const QByteArray& conf) { SpeakingWindow::start(conf, DealNumber(2718)); }

    // TearDown runs before the fixture is destroyed, so the window goes while the rest of the
    // fixture still stands.
    void TearDown() override { window.reset(); }

    // To the window as the keyboard sends them: to the widget with the focus, the table.
    void keys(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    // The point is in the canvas's own coordinates and has to fall on the deck; if the table's
    // layout moves the deck, the clicks here no longer deal.
    void clickDeck() { QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, QPoint(50, 50)); }
    test::Position position() const { return test::positionOf(window->controller().state()); }
    // What the table said since the last call.
    QStringList said() {
        // Speech may still wait in the event queue, so it is delivered first. The exchange then
        // empties the list, which is why tests call said() and drop the result before the step
        // they want to hear.
        QCoreApplication::processEvents();
        return std::exchange(spoken, {});
    }

    // Runs `inside` once the modal dialog that `open` opens is up.
    void whileModal(const std::function<void()>& open,
                    const std::function<void(QWidget*)>& inside) {
        // `open` has to block until its dialog closes, because the callback uses this function's
        // locals by reference. The flag shows afterwards that the callback did run, since
        // otherwise the checks in `inside` would be skipped silently.
        bool ran = false;
        // The timer is set before the dialog opens, as open() does not return while the dialog is
        // up. It fires from the dialog's own event loop.
        QTimer::singleShot(0, window.get(), [&] {
            ran = true;
            QWidget* modal = QApplication::activeModalWidget();
            // A failed ASSERT leaves only this lambda, not the test that called whileModal.
            ASSERT_NE(modal, nullptr);
            inside(modal);
            // A dialog that `inside` left open would keep open() from returning, so it is closed
            // here.
            if (modal->isVisible()) {
                modal->close();
            }
        });
        open();
        EXPECT_TRUE(ran);
    }
};

// In each language: the menu bar's words, what undo and redo say, the deal dialog's and New
// game's words.
class HistoryAndDealsInEachLanguage : public test::InEachLanguage, public HistoryAndDealsTest {
protected:
    // How the words of a new game begin.
    static QString newGameWords() {
        const struct {
            Language language;
            QString words;
        } cases[] = {
            {Language::Russian, "Новая игра. "},
            {Language::English, "New game. "},
        };
        // Picks the row for the language of the current run. Callers compare with startsWith,
        // because more words may follow these.
        return inTheLanguage(cases).words;
    }
};

// Repeats the TEST_P tests for each language in kLanguages; the TEST_F tests of the base fixture
// run once.
INSTANTIATE_TEST_SUITE_P(, HistoryAndDealsInEachLanguage, ::testing::ValuesIn(test::kLanguages),
                         test::nameOfLanguageRun);

TEST_P(HistoryAndDealsInEachLanguage, RedoStandsBesideUndoOnlyWithoutALimit) {
    const struct {
        Language language;
        QStringList withALimit;
        QStringList withoutALimit;
    } cases[] = {
        {Language::Russian,
         {"&Игра|", "От&менить ход|Ctrl+Z", "&Настройки|Ctrl+S", "&Справка|"},
         {"&Игра|", "От&менить ход|Ctrl+Z", "&Вернуть ход|Ctrl+Y", "&Настройки|Ctrl+S",
          "&Справка|"}},
        {Language::English,
         {"&Game|", "&Undo Move|Ctrl+Z", "&Settings|Ctrl+S", "&Help|"},
         {"&Game|", "&Undo Move|Ctrl+Z", "Re&do Move|Ctrl+Y", "&Settings|Ctrl+S", "&Help|"}},
    };
    const auto& c = inTheLanguage(cases);
    start(test::kPlainSettings);
    EXPECT_EQ(menuTexts(window->menuBar()->actions()), c.withALimit);
    // The first window is gone before the second starts, so the second menu bar is built from the
    // new settings alone.
    window.reset();
    start(kUnlimitedUndo);
    EXPECT_EQ(menuTexts(window->menuBar()->actions()), c.withoutALimit);
    // The order matters: the first key is the one the menu shows, and menuTexts relies on it.
    EXPECT_EQ(window->redoAction().shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    // Visible but disabled, since nothing has been undone yet.
    EXPECT_FALSE(window->redoAction().isEnabled());

    // Redo's access key is no other item's, and within each menu every item has its own.
    std::vector<QList<QAction*>> menus{window->menuBar()->actions()};
    for (const QAction* top : window->menuBar()->actions()) {
        // Items such as Undo sit on the menu bar itself and have no drop-down menu to add.
        if (top->menu() != nullptr) {
            menus.push_back(top->menu()->actions());
        }
    }
    const auto accessKey = [](const QString& text) {
        // Takes the letter after the ampersand in lower case: in "Re&do Move" the ampersand is at
        // 2, so the key is the "d" at 3. Lower case makes "&Undo" and "re&united" clash as they
        // would for the user.
        return text.at(text.indexOf(QLatin1Char('&')) + 1).toLower();
    };
    const QChar redoKey = accessKey(window->redoAction().text());
    int redoKeys = 0;
    for (const QList<QAction*>& menu : menus) {
        // A set keeps a repeated key once, so two items sharing a letter make it smaller than the
        // list of texts.
        std::set<QChar> keys;
        const QStringList texts = menuTexts(menu);
        for (const QString& text : texts) {
            keys.insert(accessKey(text));
            // Counted across all the menus, Redo's own item included, so a total of one means no
            // other item uses the letter.
            redoKeys += accessKey(text) == redoKey ? 1 : 0;
        }
        EXPECT_EQ(keys.size(), static_cast<std::size_t>(texts.size()))
            << texts.join(' ').toStdString();
    }
    EXPECT_EQ(redoKeys, 1);
}

TEST_P(HistoryAndDealsInEachLanguage, CtrlZAndCtrlYWalkTheStepsAndSayWhenNothingIsLeft) {
    const struct {
        Language language;
        QString nothingToUndo;
        QString redoneDeal;
        QString nothingToRedo;
    } cases[] = {
        {Language::Russian, "отменять нечего", "ход возвращён: в ряд: ", "возвращать нечего"},
        {Language::English, "nothing to undo", "redone: dealt ", "nothing to redo"},
    };
    const auto& c = inTheLanguage(cases);
    start(kUnlimitedUndo);
    const test::Position dealt = position();
    clickDeck();
    const test::Position afterOne = position();
    clickDeck();
    const test::Position afterTwo = position();
    said();
    keys(Qt::Key_Z, Qt::ControlModifier);
    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(position(), dealt);
    EXPECT_FALSE(window->undoAction().isEnabled());
    EXPECT_TRUE(window->redoAction().isEnabled());
    said();
    // The undo action is disabled by now, yet the key must still get a spoken answer and not
    // silence.
    keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(said(), QStringList{c.nothingToUndo});

    keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(position(), afterOne);
    const QStringList redone = said();
    ASSERT_EQ(redone.size(), 1);
    // Only the beginning is checked; the cards named after it depend on the deal.
    EXPECT_TRUE(redone[0].startsWith(c.redoneDeal)) << redone[0].toStdString();
    // The second redo goes by the other shortcut, so both are shown to work.
    keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(position(), afterTwo);
    EXPECT_FALSE(window->redoAction().isEnabled());
    said();
    keys(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(position(), afterTwo);
    EXPECT_EQ(said(), QStringList{c.nothingToRedo});
}

// With a limit the redo keys are silent as well as without effect: no "nothing to redo" is said,
// unlike in the unlimited mode.
TEST_F(HistoryAndDealsTest, WithOneStepTheRedoKeysDoNothing) {
    start(test::kPlainSettings);
    const test::Position dealt = position();
    clickDeck();
    keys(Qt::Key_Z, Qt::ControlModifier);
    said();
    keys(Qt::Key_Y, Qt::ControlModifier);
    keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(position(), dealt);
    EXPECT_EQ(said(), QStringList{});
}

TEST_F(HistoryAndDealsTest, TheSettingsDialogSwitchesTheModeMidGame) {
    start(test::kPlainSettings);
    clickDeck();
    clickDeck();
    // Goes through the real dialog: the action opens it, whileModal sets the check box and presses
    // OK, and the new mode is in force once it returns.
    const auto switchTo = [this](bool unlimited) {
        whileModal([this] { window->settingsAction().trigger(); },
                   [&](QWidget*) {
                       window->settingsDialog()->unlimitedUndoCheck().setChecked(unlimited);
                       window->settingsDialog()->okButton().click();
                   });
        comeBack();
    };
    switchTo(true);
    EXPECT_TRUE(window->redoAction().isVisible());
    EXPECT_TRUE(window->undoAction().isEnabled()) << "one-step undo's step begins the history";
    // Two moves were made but one-step undo had kept just the last, so a single undo uses up the
    // history and leaves one step to redo.
    window->undoAction().trigger();
    EXPECT_FALSE(window->undoAction().isEnabled()) << "nothing before it was kept";
    EXPECT_TRUE(window->redoAction().isEnabled());

    // Switching now, with a step waiting to be redone, shows that this step is dropped and does
    // not reappear when the mode is switched back.
    switchTo(false);
    EXPECT_FALSE(window->redoAction().isVisible());
    EXPECT_FALSE(window->undoAction().isEnabled());
    switchTo(true);
    EXPECT_TRUE(window->redoAction().isVisible());
    EXPECT_FALSE(window->redoAction().isEnabled()) << "the history went with the mode";
}

TEST_P(HistoryAndDealsInEachLanguage, RestartLaysTheDealOutAgainAsANewGameDoes) {
    start(kUnlimitedUndo);
    const test::Position dealt = position();
    clickDeck();
    clickDeck();
    // Two moves and one undo leave a step in both directions, so the checks below prove that
    // Restart clears undo and redo alike.
    keys(Qt::Key_Z, Qt::ControlModifier);
    said();
    window->restartAction().trigger();
    EXPECT_EQ(position(), dealt);
    EXPECT_FALSE(window->undoAction().isEnabled());
    EXPECT_FALSE(window->redoAction().isEnabled());
    const QStringList words = said();
    ASSERT_EQ(words.size(), 1);
    EXPECT_TRUE(words[0].startsWith(newGameWords())) << words[0].toStdString();
}

TEST_P(HistoryAndDealsInEachLanguage, TheDealDialogGivesTheNumberAndRefusesBadOnesPlainly) {
    const struct {
        Language language;
        QString title;
        QString notDigits;
        QString nTooLarge;
        QString kTooLarge;
    } cases[] = {
        {Language::Russian, "Выбор партии",
         "Номер партии пишется цифрами: N или N/k, например 1767225600/3.",
         "Число N в номере партии не может быть больше 4294967295.",
         "Число k в номере партии не может быть больше 2147483647."},
        {Language::English, "Choose Deal",
         "A deal number is written in digits: N or N/k, such as 1767225600/3.",
         "N in a deal number cannot be more than 4294967295.",
         "k in a deal number cannot be more than 2147483647."},
    };
    const auto& c = inTheLanguage(cases);
    start(test::kPlainSettings);
    // Moves on from 2718 to 2718/1, so the dialog has to show a number with both parts.
    window->controller().newGame();
    const test::Position before = position();
    const struct {
        const char* typed;
        QString told;
    } bad[] = {
        {"abc", c.notDigits},
        {"-1", c.notDigits},
        {"12345678901234567890", c.nTooLarge},
        {"5/2147483648", c.kTooLarge},
    };
    whileModal([this] { window->chooseDealAction().trigger(); },
               [&](QWidget* modal) {
                   auto* dialog = qobject_cast<DealDialog*>(modal);
                   ASSERT_NE(dialog, nullptr);
                   EXPECT_EQ(dialog->windowTitle(), c.title);
                   EXPECT_EQ(dialog->numberEdit().text(), QStringLiteral("2718/1"));
                   // The whole number is selected, so typing replaces it; the test of a chosen
                   // deal types over it that way.
                   EXPECT_EQ(dialog->numberEdit().selectedText(), QStringLiteral("2718/1"));
                   EXPECT_TRUE(dialog->problemLabel().text().isEmpty());
                   // This `c` is a row of `bad` and hides the outer one with the language's words
                   // until the loop ends.
                   for (const auto& c : bad) {
                       SCOPED_TRACE(c.typed);
                       dialog->numberEdit().setText(QString::fromUtf8(c.typed));
                       dialog->okButton().click();
                       // A refused number keeps the dialog open with the reason in its label, so
                       // the next row can be tried in the same dialog.
                       EXPECT_TRUE(dialog->isVisible());
                       EXPECT_EQ(dialog->problemLabel().text(), c.told);
                   }
                   dialog->cancelButton().click();
               });
    EXPECT_EQ(position(), before);
    EXPECT_EQ(window->controller().state().deal, DealNumber(2718, 1));
}

TEST_P(HistoryAndDealsInEachLanguage, AChosenDealIsLaidAndNewGamesGoOnFromIt) {
    start(test::kPlainSettings);
    clickDeck();
    said();
    whileModal([this] { window->chooseDealAction().trigger(); },
               [](QWidget* modal) {
                   auto* dialog = qobject_cast<DealDialog*>(modal);
                   ASSERT_NE(dialog, nullptr);
                   QTest::keyClicks(&dialog->numberEdit(), "31/2");
                   // Return in the edit field accepts the number as OK does.
                   QTest::keyClick(&dialog->numberEdit(), Qt::Key_Return);
               });
    comeBack();
    EXPECT_EQ(window->controller().state().deal, DealNumber(31, 2));
    EXPECT_EQ(position(), dealOf(DealNumber(31, 2)));
    EXPECT_FALSE(window->undoAction().isEnabled());
    const QStringList words = said();
    ASSERT_EQ(words.size(), 1);
    EXPECT_TRUE(words[0].startsWith(newGameWords())) << words[0].toStdString();

    const std::uint64_t random = randomState();
    // New game counts on from the chosen deal, 31/2 to 31/3, and does not return to the 2718 the
    // window began with.
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(window->controller().state().deal, DealNumber(31, 3));
    EXPECT_EQ(position(), dealOf(DealNumber(31, 3)));
    EXPECT_NE(randomState(), random);
}

// A deal two million New games on takes seconds to shuffle: the progress shows, and its Cancel
// leaves the game as it was.
TEST_P(HistoryAndDealsInEachLanguage, AFarDealShowsItsProgressAndItsCancelChangesNothing) {
    const struct {
        Language language;
        QString title;
        QString label;
    } cases[] = {
        {Language::Russian, "Выбор партии", "Раскладывается партия 5/2000000..."},
        {Language::English, "Choose Deal", "Laying out deal 5/2000000..."},
    };
    const auto& c = inTheLanguage(cases);
    start(test::kPlainSettings);
    const test::Position before = position();
    const std::uint64_t random = randomState();
    bool progressShown = false;
    // whileModal answers a single dialog, but here two follow each other, so a repeating timer
    // looks at whichever is up. It is declared after the locals its handler uses and so is
    // destroyed before them.
    QTimer answerer;
    answerer.setInterval(20);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // With no modal widget up, both casts give null and the tick does nothing.
        if (auto* dialog = qobject_cast<DealDialog*>(modal)) {
            dialog->numberEdit().setText(QStringLiteral("5/2000000"));
            dialog->okButton().click();
        } else if (auto* progress = qobject_cast<QProgressDialog*>(modal)) {
            progressShown = true;
            EXPECT_EQ(progress->windowTitle(), c.title);
            EXPECT_EQ(progress->labelText(), c.label);
            // Nothing here presses the deal dialog's own Cancel, so trigger() returns only if
            // cancelling the progress ends the whole choice.
            progress->cancel();
        }
    });
    answerer.start();
    window->chooseDealAction().trigger();
    EXPECT_TRUE(progressShown);
    EXPECT_EQ(position(), before);
    // A deal given up halfway must not disturb the random state either.
    EXPECT_EQ(randomState(), random);
    EXPECT_EQ(window->controller().state().deal, DealNumber(2718));
}

TEST(StartWithADeal, TheWindowLaysTheDealItIsGiven) {
    test::PrivateSettings settings(test::kPlainSettings);
    // The cast relies on the test program having created its application object as a
    // TarvelApplication.
    auto& app = *static_cast<TarvelApplication*>(QCoreApplication::instance());
    DealNumber laid;
    test::Position position;
    const int code =
        runTarvel(app, test::gIdentity, DealNumber(1767225600, 3), [&](MainWindow& window) {
            // Copied out here because the window is at hand only inside this callback, while the
            // checks come after the run.
            laid = window.controller().state().deal;
            position = test::positionOf(window.controller().state());
            // A quit before the event loop runs would have no effect, so the timer delays it until
            // the loop is turning; runTarvel can then return its code.
            QTimer::singleShot(0, &window, &QCoreApplication::quit);
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(laid, DealNumber(1767225600, 3));
    EXPECT_EQ(position, dealOf(DealNumber(1767225600, 3)));
}

}  // namespace
}  // namespace tarvel
