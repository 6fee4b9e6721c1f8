// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of the game in-process, through Qt's accessibility
// interfaces: the table's places, their names, states, events and press action, and a name on
// every control of the dialogs. (tests/ui/atspi-tree.py reads the same over AT-SPI.)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "ModelFixtures.h"
#include "WindowFixtures.h"
#include "control/EventRecorder.h"
#include "control/TableLayout.h"
#include "ui/about/AboutBox.h"
#include "ui/settingsdialog/SettingsDialog.h"
#include "ui/table/MainWindow.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {
namespace {

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(messages, test::gIdentity, 2718);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        table = QAccessible::queryAccessibleInterface(&window->canvas());
        ASSERT_NE(table, nullptr);
    }

    QAccessibleInterface* place(int index) const { return table->child(index); }
    QString name(int index) const { return place(index)->text(QAccessible::Name); }
    void key(Qt::Key key) const { QTest::keyClick(window->windowHandle(), key); }
    void click(PileRef pile) const {
        const Point centre = placeCentre(placeOf(pile));
        QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, QPoint(centre.x, centre.y));
    }
    void layOut(const GameState& state) const {
        window->controller().loadPosition(state);
        window->controller().paintTable();
    }
    // The names that changed since the last call.
    std::vector<QString> renamed() {
        std::vector<QString> changed;
        for (int index = 0; index < kPlaceCount; ++index) {
            const QString now = name(index);
            if (now != lastNames[static_cast<std::size_t>(index)]) {
                changed.push_back(now);
                lastNames[static_cast<std::size_t>(index)] = now;
            }
        }
        return changed;
    }

    std::array<QString, kPlaceCount> lastNames;
    test::PrivateSettings settings{test::kPlainSettings};
    EventRecorder messages;
    std::unique_ptr<MainWindow> window;
    QAccessibleInterface* table = nullptr;
};

TEST_F(AccessibilityTest, TheFocusIsOnTheCursorsPlaceShownOrNot) {
    EXPECT_EQ(table->focusChild(), place(kDeckPlace)) << "the cursor starts on the deck";
    key(Qt::Key_Right);
    EXPECT_TRUE(place(1)->state().focused);
    key(Qt::Key_Right);
    EXPECT_TRUE(place(2)->state().focused);
    EXPECT_FALSE(place(1)->state().focused);
    EXPECT_EQ(table->focusChild(), place(2));
    key(Qt::Key_Down);
    key(Qt::Key_Space);  // the upper left foundation: nothing to choose there
    key(Qt::Key_Down);
    key(Qt::Key_Space);  // the left inner pile
    EXPECT_TRUE(place(10)->state().selected) << name(10).toStdString();
    EXPECT_FALSE(place(2)->state().selected);
    key(Qt::Key_Escape);
    EXPECT_FALSE(place(10)->state().selected);
    click({Row, 0});
    EXPECT_FALSE(window->keyboardCursor().shown()) << "the mouse hid the cursor";
    EXPECT_EQ(table->focusChild(), place(10)) << "where the cursor stays";
    window->canvas().clearFocus();
    EXPECT_FALSE(place(10)->state().focused) << "not while the table lacks the keyboard";
    EXPECT_EQ(table->focusChild(), nullptr);
}

// In each language: the names of the table, its places, the menus and the dialogs' controls, and
// the words of each step.
class AccessibilityInEachLanguage : public test::InEachLanguage, public AccessibilityTest {};

INSTANTIATE_TEST_SUITE_P(, AccessibilityInEachLanguage, ::testing::ValuesIn(test::kLanguages),
                         test::nameOfLanguageRun);

TEST_P(AccessibilityInEachLanguage, TheTableHasItsNineteenPlacesThenItsStatusLine) {
    const struct {
        Language language;
        QString table;
        QString deck;
        QString row1;
        QString store;
        QString topLeftFoundation;
        QString topInnerTitle;
        QString tenCards;
    } cases[] = {
        {Language::Russian, "Стол", "Колода: 60 карт, проход 1 из 5", "Ряд 1: пусто",
         "Склад: пусто", "Левая верхняя база: пусто", "Верхняя внутренняя: ", ", 10 карт"},
        {Language::English, "Table", "Deck: 60 cards, pass 1 of 5", "Row 1: empty", "Store: empty",
         "Top-left foundation: empty", "Top inner: ", ", 10 cards"},
    };
    const auto& c = inTheLanguage(cases);
    EXPECT_EQ(table->text(QAccessible::Name), c.table);
    ASSERT_EQ(table->childCount(), kPlaceCount + 1);
    const GameState& state = window->controller().state();
    EXPECT_EQ(name(kDeckPlace), c.deck);
    EXPECT_EQ(name(1), c.row1);
    EXPECT_EQ(name(6), c.store);
    EXPECT_EQ(name(15), c.topLeftFoundation);
    EXPECT_TRUE(name(7).startsWith(c.topInnerTitle)) << name(7).toStdString();
    EXPECT_TRUE(name(7).endsWith(c.tenCards)) << name(7).toStdString();
    EXPECT_EQ(pileSize(state, Outer, 3), 1);
    EXPECT_FALSE(name(14).contains(QLatin1Char(',')))
        << "one card, no count: " << name(14).toStdString();
    for (int index = 0; index < kPlaceCount; ++index) {
        QAccessibleInterface* child = place(index);
        SCOPED_TRACE(name(index).toStdString());
        EXPECT_EQ(child->role(), QAccessible::Client) << "a role read without its own name";
        EXPECT_EQ(child->parent(), table);
        EXPECT_EQ(table->indexOfChild(child), index);
        const QRect rect = child->rect();
        EXPECT_EQ(table->childAt(rect.center().x(), rect.center().y()), child);
        ASSERT_NE(child->actionInterface(), nullptr);
        EXPECT_EQ(child->actionInterface()->actionNames(),
                  QStringList{QAccessibleActionInterface::pressAction()});
    }
    QAccessibleInterface* statusLine = table->child(kPlaceCount);
    EXPECT_EQ(statusLine->role(), QAccessible::StatusBar);
    EXPECT_EQ(statusLine->parent(), table);
    EXPECT_EQ(table->indexOfChild(statusLine), kPlaceCount);
    ASSERT_EQ(statusLine->childCount(), 1);
    EXPECT_EQ(statusLine->child(0)->role(), QAccessible::Notification);
    EXPECT_EQ(statusLine->child(0)->parent(), statusLine);
    EXPECT_EQ(table->child(kPlaceCount + 1), nullptr);
    EXPECT_EQ(table->child(-1), nullptr);
}

// A move, a refusal, a deck action and an undo rename the places they change, and only those.
// (That the renaming reaches a screen reader as events is read over AT-SPI, in
// atspi-tree.py: Qt's offscreen platform has no accessibility bridge to send them to.)
TEST_P(AccessibilityInEachLanguage, PlayRenamesThePlacesItChanges) {
    const struct {
        Language language;
        QString row1Empty;
        QString storeWithTheAce;
        QString row1WithTheAce;
        QString storeEmpty;
        QString deck;
        QString row1Title;
        QString twoCards;
    } cases[] = {
        {Language::Russian, "Ряд 1: пусто", "Склад: туз бубен", "Ряд 1: туз бубен", "Склад: пусто",
         "Колода: 97 карт, проход 1 из 5", "Ряд 1: ", ", 2 карты"},
        {Language::English, "Row 1: empty", "Store: ace of diamonds", "Row 1: ace of diamonds",
         "Store: empty", "Deck: 97 cards, pass 1 of 5", "Row 1: ", ", 2 cards"},
    };
    const auto& c = inTheLanguage(cases);
    GameState state = test::emptyTable();
    test::lay(state, Row, 0, {"AD"});
    test::lay(state, Row, 1, {"9C"});
    test::fillDeckWithTheRest(state);
    layOut(state);
    renamed();
    click({Row, 1});
    click({Store, 0});
    EXPECT_EQ(renamed(), std::vector<QString>{}) << "a refusal changes no place";
    click({Row, 0});
    click({Store, 0});
    EXPECT_EQ(renamed(), (std::vector<QString>{c.row1Empty, c.storeWithTheAce}));
    window->undoAction().trigger();
    EXPECT_EQ(renamed(), (std::vector<QString>{c.row1WithTheAce, c.storeEmpty}));
    key(Qt::Key_Home);
    key(Qt::Key_Space);
    const std::vector<QString> dealt = renamed();
    ASSERT_EQ(dealt.size(), 6U) << "the deck and the five Row piles";
    EXPECT_EQ(dealt[0], c.deck);
    EXPECT_TRUE(dealt[1].startsWith(c.row1Title)) << dealt[1].toStdString();
    EXPECT_TRUE(dealt[1].endsWith(c.twoCards)) << dealt[1].toStdString();
}

TEST_P(AccessibilityInEachLanguage, ThePressActionPlaysThePlace) {
    const struct {
        Language language;
        QString deck;
    } cases[] = {
        {Language::Russian, "Колода: 55 карт, проход 1 из 5"},
        {Language::English, "Deck: 55 cards, pass 1 of 5"},
    };
    place(8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(test::eventually([&] { return place(8)->state().selected; }));
    EXPECT_EQ(window->controller().state().selection, (PileRef{Inner, 1}));
    EXPECT_TRUE(place(8)->state().focused) << "the cursor went there";
    place(kDeckPlace)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(test::eventually([&] { return window->undoAction().isEnabled(); }));
    EXPECT_EQ(name(kDeckPlace), inTheLanguage(cases).deck);
}

// The words the table gives a screen reader, as it gives them. (That they reach it as a shown
// notification is read over AT-SPI in atspi-tree.py, and what Orca speaks of them in
// orca-speech.py: Qt's offscreen platform has no accessibility bridge.)
class SpokenWords {
public:
    explicit SpokenWords(TableCanvas& canvas) {
        QObject::connect(&canvas, &TableCanvas::resultSpoken, &receiver_,
                         [this](const QString& text) { spoken_ << text; });
    }
    // What was spoken since the last call, once the event loop has run.
    QStringList take() {
        QCoreApplication::processEvents();
        return std::exchange(spoken_, {});
    }

private:
    QObject receiver_;
    QStringList spoken_;
};

TEST_P(AccessibilityInEachLanguage, EachStepSpeaksItsResultOnceItIsOver) {
    const struct {
        Language language;
        QString selected;
        QString moved;
        QString edge;
        QString row;
        QString undone;
        QString nothingToUndo;
    } cases[] = {
        {Language::Russian, "выбрана: король треф, Ряд 3",
         "король треф с Ряда 3 на левую верхнюю базу; в Ряду 3 открылась двойка пик", "край",
         "Ряд: пусто; пусто; двойка пик; пусто; пусто.", "ход отменён: король треф снова в Ряду 3",
         "отменять нечего"},
        {Language::English, "selected: king of clubs in Row 3",
         "king of clubs from Row 3 to the top-left foundation; Row 3 shows 2 of spades", "edge",
         "Row: empty; empty; 2 of spades; empty; empty.",
         "move undone: king of clubs back in Row 3", "nothing to undo"},
    };
    const auto& c = inTheLanguage(cases);
    SpokenWords words(window->canvas());
    GameState state = test::emptyTable();
    test::lay(state, Row, 2, {"2S", "KC"});
    test::fillDeckWithTheRest(state);
    layOut(state);
    for (const Qt::Key step : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}) {
        key(step);
    }
    EXPECT_EQ(words.take(), QStringList{c.selected});
    key(Qt::Key_Left);
    key(Qt::Key_Down);
    key(Qt::Key_Space);
    EXPECT_EQ(words.take(), QStringList{c.moved});
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(words.take(), QStringList{c.edge});
    QTest::keyClick(window->windowHandle(), Qt::Key_1);
    EXPECT_EQ(words.take(), QStringList{c.row});
    window->undoAction().trigger();
    EXPECT_EQ(words.take(), QStringList{c.undone});
    QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(words.take(), QStringList{c.nothingToUndo}) << "the shortcut of an unavailable Undo";
}

// What is said while the table lacks the keyboard (a message box is open) waits for the
// player to come back, and ends with the place under the cursor.
TEST_P(AccessibilityInEachLanguage, WordsWaitForThePlayerToComeBackToTheTable) {
    const struct {
        Language language;
        QString newGame;
        QString row1;
    } cases[] = {
        {Language::Russian, "Новая игра. ", ". Ряд 1: пусто"},
        {Language::English, "New game. ", ". Row 1: empty"},
    };
    const auto& c = inTheLanguage(cases);
    SpokenWords words(window->canvas());
    key(Qt::Key_Right);
    words.take();
    window->canvas().clearFocus();
    window->controller().newGame();
    EXPECT_EQ(words.take(), QStringList{}) << "not while the table lacks the keyboard";
    window->canvas().setFocus();
    const QStringList spoken = words.take();
    ASSERT_EQ(spoken.size(), 1);
    EXPECT_TRUE(spoken[0].startsWith(c.newGame)) << spoken[0].toStdString();
    EXPECT_TRUE(spoken[0].endsWith(c.row1)) << spoken[0].toStdString();
    EXPECT_FALSE(spoken[0].contains(QStringLiteral(".."))) << "one full stop between sentences";
    window->canvas().clearFocus();
    window->canvas().setFocus();
    EXPECT_EQ(words.take(), QStringList{}) << "nothing left to say";
}

// The results of one step are spoken as one text, in their order: the win's new deal, then
// what the same click did on it.
TEST_P(AccessibilityInEachLanguage, OneStepSpeaksOnce) {
    const struct {
        Language language;
        QString newGame;
        QString dealt;
    } cases[] = {
        {Language::Russian, "Новая игра. ", ". в ряд: "},
        {Language::English, "New game. ", ". dealt "},
    };
    const auto& c = inTheLanguage(cases);
    SpokenWords words(window->canvas());
    window->controller().loadPosition(test::allOnFoundations());
    key(Qt::Key_Space);
    EXPECT_EQ(messages.messages(), std::vector<std::string>{kTextWin});
    const QStringList spoken = words.take();
    ASSERT_EQ(spoken.size(), 1);
    EXPECT_TRUE(spoken[0].startsWith(c.newGame)) << spoken[0].toStdString();
    EXPECT_TRUE(spoken[0].contains(c.dealt)) << spoken[0].toStdString();
    EXPECT_FALSE(spoken[0].contains(QStringLiteral(".."))) << "one full stop between sentences";
}

TEST_P(AccessibilityInEachLanguage, TheDropDownMenusAreNamedAsTheBarShowsThem) {
    const struct {
        Language language;
        QStringList names;
    } cases[] = {
        {Language::Russian, {"Игра", "Справка"}},
        {Language::English, {"Game", "Help"}},
    };
    QStringList names;
    for (const QAction* action : window->menuBar()->actions()) {
        if (action->menu() != nullptr) {
            names << QAccessible::queryAccessibleInterface(action->menu())->text(QAccessible::Name);
        }
    }
    EXPECT_EQ(names, inTheLanguage(cases).names);
}

// Every control a player can reach or read has a name, on every tab: the leaves of the
// dialog's tree of interfaces, and the lists, drop-down lists and edit boxes, whose entries or
// text are not their names. Qt's own parts of a control (named "qt_...": a scroll area's
// viewport, the tabs' stack) and separators are no controls, nor are the parts of a list, a
// drop-down list or an edit box (their entries, their scroll bars).
std::vector<QString> unnamedControls(QWidget* dialog) {
    std::vector<QString> unnamed;
    std::function<void(QAccessibleInterface*, const QString&)> visit =
        [&](QAccessibleInterface* node, const QString& path) {
            const QString here = path + QLatin1Char('/') +
                                 (node->object() ? node->object()->objectName() : QString());
            const QAccessible::Role role = node->role();
            const bool qtsOwn = node->object() != nullptr &&
                                node->object()->objectName().startsWith(QLatin1String("qt_"));
            const bool whole = role == QAccessible::List || role == QAccessible::ComboBox ||
                               role == QAccessible::EditableText;
            const bool needsName =
                !qtsOwn && role != QAccessible::Separator && (node->childCount() == 0 || whole);
            if (needsName && node->text(QAccessible::Name).trimmed().isEmpty()) {
                unnamed.push_back(here + QStringLiteral(" role ") + QString::number(role));
            }
            if (whole) {
                return;
            }
            for (int i = 0; i < node->childCount(); ++i) {
                visit(node->child(i), here);
            }
        };
    visit(QAccessible::queryAccessibleInterface(dialog), QString());
    return unnamed;
}

TEST_P(AccessibilityInEachLanguage, EveryControlOfTheDialogsHasAName) {
    window->createSettingsDialog();
    SettingsDialog* settingsDialog = window->settingsDialog();
    settingsDialog->show();
    EXPECT_EQ(unnamedControls(settingsDialog), std::vector<QString>{});
    settingsDialog->hide();
    AboutBox about(window.get());
    about.show();
    EXPECT_EQ(unnamedControls(&about), std::vector<QString>{});
}

}  // namespace
}  // namespace tarvel
