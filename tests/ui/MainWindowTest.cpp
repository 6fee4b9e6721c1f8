// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a player sees it: the pixels of the table, the counters, frames and their
// flash, the menu commands and their shortcuts.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <optional>
#include <ostream>

#include "ModelFixtures.h"
#include "WindowFixtures.h"
#include "control/EventRecorder.h"
#include "control/TableLayout.h"
#include "model/Invariants.h"
#include "model/Rules.h"
#include "ui/about/AboutBox.h"
#include "ui/art/PictureNumbers.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/table/MainWindow.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {
namespace {

using test::kGreen;
using test::kRed;
using test::kYellow;

// The result of pileOrigin is dereferenced unchecked, so the pile must be one that has a place in
// the table layout. The point is in logical pixels of the canvas, the top-left corner of the
// pile's picture.
QPoint originOf(PileRef pile) {
    const Point origin = *pileOrigin(pile);
    return QPoint(origin.x, origin.y);
}

// The window is built in SetUp and not in a constructor, so that a derived fixture can prepare the
// surroundings, such as the language, before calling this SetUp.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(messages, test::gIdentity, 2718);
        window->show();
        // A fatal failure here keeps the test body from running, since every test reads a window
        // that must already be on the screen. The events still queued after the exposure are then
        // handled before the first pixel is read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QCoreApplication::processEvents();
    }

    // Takes logical coordinates and reads the surface in device pixels: at a ratio of 2 the point
    // (10, 300) is read at (20, 600). The tests can therefore use the same numbers at every scale.
    QColor pixel(int x, int y) const {
        const QImage& surface = window->canvas().surface();
        const qreal ratio = surface.devicePixelRatio();
        return surface.pixelColor((QPointF(x, y) * ratio).toPoint());
    }

    // The five points a frame of the pile runs through, from its top-left corner round.
    std::vector<QPoint> framePoints(PileRef pile) const {
        // The picture is 71 by 96, so its two-pixel band takes offsets -2 and -1 on the left and
        // top, 71 and 72 on the right, 96 and 97 at the bottom. The points are three corners, the
        // bottom left and one just below the start, all inside that band.
        const QPoint o = originOf(pile);
        return {o + QPoint(-1, -1), o + QPoint(72, -1), o + QPoint(72, 97), o + QPoint(-1, 97),
                o + QPoint(-1, 1)};
    }

    // Called with kGreen it proves the opposite, that no frame is left round the pile. The checks
    // are not fatal, so one run reports each of the points that is wrong.
    void expectFrame(PileRef pile, const QColor& colour) const {
        for (const QPoint& point : framePoints(pile)) {
            EXPECT_EQ(pixel(point.x(), point.y()), colour)
                << "frame of " << pile.group << " " << pile.pile << " at " << point.x() << ","
                << point.y();
        }
    }

    // The offset (35, 48) is the middle of the 71 by 96 picture, and it works for an empty pile as
    // well. The events go straight to the canvas, past the choice of the widget under the pointer;
    // the test of the counters goes through the window for that reason.
    void click(PileRef pile, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&window->canvas(), button, {}, originOf(pile) + QPoint(35, 48));
    }
    // The deck's picture is drawn at (24, 10), so (50, 50) lies 26 pixels to the right and 40 down
    // inside it.
    void clickDeck() { QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, QPoint(50, 50)); }

    // Lays out a small table by hand and shows it.
    void layOut(const std::function<void(GameState&)>& lay) { test::layOutByHand(*window, lay); }

    // What the player sees of the table is the surface: the widget's own rendering equals it
    // pixel for pixel, but under the controls that lie on the table.
    void expectWidgetShowsTheSurface() {
        // Grabbing makes the canvas paint itself into a fresh pixmap. Both images are brought to
        // one format first, because images of different formats do not compare equal.
        TableCanvas& canvas = window->canvas();
        const qreal ratio = canvas.surface().devicePixelRatio();
        QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage surface = canvas.surface().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.devicePixelRatio(), ratio);
        ASSERT_EQ(shown.size(), surface.size());
        for (const QWidget* control : canvas.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect covered(control->geometry().topLeft() * ratio,
                                control->geometry().size() * ratio);
            for (QImage* image : {&shown, &surface}) {
                // The rectangle is already in device pixels. With the image's own ratio left on,
                // the painter would scale it a second time, and at a ratio of 2 it would black out
                // the wrong area. Both images get the same black patch, so the controls drop out
                // of the comparison.
                image->setDevicePixelRatio(1);
                QPainter(image).fillRect(covered, Qt::black);
            }
        }
        EXPECT_TRUE(shown == surface);
    }

    // The order is the one counterLabels gives: the first four are the Outer piles and the last
    // four the Inner ones, which is how the expected lists in the tests are written.
    QStringList counterTexts() const {
        QStringList texts;
        for (const QLabel* label : window->counterLabels()) {
            texts << label->text();
        }
        return texts;
    }

    // Members are destroyed in reverse order, so the window goes first, while the recorder it
    // reports to and the settings are still there. Keep the window last.
    test::PrivateSettings settings{test::kPlainSettings};
    EventRecorder messages;
    std::unique_ptr<MainWindow> window;
};

// What the window says in a language: its title, the store's caption, the counters' name, and
// the loss's message box.
struct WindowTexts {
    Language language;
    // Compared exactly, the blank at the end of the title included.
    QString title;
    QString store;
    QString counters;
    QString gameTitle;
    QString loss;
};

// GoogleTest finds this function by the argument's type and prints a parameter with it, so a
// failure names the language instead of dumping the bytes of the struct.
void PrintTo(const WindowTexts& texts, std::ostream* out) {
    *out << test::languageName(texts.language);
}

// The window opens in the language and is closed before the game speaks Russian again.
class MainWindowInEachLanguage : public MainWindowTest,
                                 public ::testing::WithParamInterface<WindowTexts> {
protected:
    // The language must be in force before the base builds the window, because the tests expect
    // the window's texts in it from the start.
    void SetUp() override {
        language_.emplace(texts.language);
        MainWindowTest::SetUp();
    }
    // The language object belongs to this class and would be destroyed before the base's window.
    // Closing the window here keeps the language in force for as long as the window exists.
    void TearDown() override { window.reset(); }

    // GoogleTest sets the parameter before it constructs the fixture, so an initializer may
    // already read it. The reference stays valid for the whole test.
    const WindowTexts& texts = GetParam();

private:
    std::optional<test::GameLanguage> language_;
};

// Every TEST_P of the fixture runs once for each entry, so a further language needs a complete set
// of texts here.
INSTANTIATE_TEST_SUITE_P(
    EachLanguage, MainWindowInEachLanguage,
    ::testing::Values(WindowTexts{Language::Russian, "Пасьянс \"Тарвель\" (версия 1.2) ", "СКЛАД",
                                  "Количество карт в \"кресте\"", "Пасьянс \"Тарвель\"",
                                  "Все попытки исчерпаны. Увы, пасьянс не сошелся."},
                      WindowTexts{Language::English, "Tarvel Patience (version 1.2) ", "STORE",
                                  "Cards in the cross", "Tarvel Patience",
                                  "All five passes are used up. Sorry, the game is lost."}),
    test::nameOfLanguageRun);

// At the deal the Foundation piles, the Row and the Store are empty and show picture 52, while
// each Outer pile counts one card and each Inner pile ten.
TEST_P(MainWindowInEachLanguage, StartShowsTheDealWithEmptyPlacesAndTheChosenBack) {
    EXPECT_EQ(window->windowTitle(), texts.title);
    EXPECT_EQ(counterTexts(), (QStringList{"1", "1", "1", "1", "10", "10", "10", "10"}));
    const QImage& surface = window->canvas().surface();
    for (std::int32_t pile = 0; pile < kArms; ++pile) {
        EXPECT_TRUE(test::showsPicture(surface, 52, originOf({Foundation, pile}))) << pile;
    }
    for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
        EXPECT_TRUE(test::showsPicture(surface, 52, originOf({Row, pile}))) << pile;
    }
    EXPECT_TRUE(test::showsPicture(surface, 52, originOf({Store, 0})));
    EXPECT_TRUE(test::showsPicture(surface, backImage(12), QPoint(24, 10)));
    // The pictures of the dealt piles are asked of the model, so the test compares the surface
    // with the state and does not depend on which cards were dealt.
    const GameState& state = window->controller().state();
    EXPECT_TRUE(test::showsPicture(surface, topImageIndex(state, Inner, 2), originOf({Inner, 2})));
    EXPECT_TRUE(test::showsPicture(surface, topImageIndex(state, Outer, 3), originOf({Outer, 3})));
    EXPECT_EQ(pixel(10, 300), kGreen);
    EXPECT_FALSE(window->undoAction().isEnabled());
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(MainWindowInEachLanguage, TheLayoutFitsTheClientArea) {
    EXPECT_GE(window->canvas().width(), 770);
    EXPECT_GE(window->canvas().height(), 536);
    const QWidget* store = window->findChild<QLabel*>(QStringLiteral("storeCaption"));
    ASSERT_NE(store, nullptr);
    // The same rectangle is expected in both languages, so a longer or shorter caption must not
    // move or resize the label. The canvas itself may be larger than the least size checked above.
    EXPECT_EQ(store->geometry(), QRect(25, 225, 68, 22));
    EXPECT_EQ(static_cast<const QLabel*>(store)->text(), texts.store);
}

TEST_F(MainWindowTest, SelectedPilesGetAYellowFrameDirectlyOutsideThePicture) {
    layOut([](GameState& state) {
        test::lay(state, Row, 3, {"9C"});
        test::lay(state, Store, 0, {"AH"});
    });
    click({Row, 3});
    expectFrame({Row, 3}, kYellow);
    // Exactly the two pixels outside the picture: the third one out stays green and the
    // picture is whole.
    EXPECT_EQ(pixel(346, 8), kYellow);
    // The pile's origin is at x 348, so the band covers 346 and 347 on the left and 419 and 420 on
    // the right. This makes 345 and 421 the first columns that must stay green.
    EXPECT_EQ(pixel(345, 9), kGreen);
    EXPECT_EQ(pixel(421, 108), kGreen);
    EXPECT_TRUE(test::showsPicture(window->canvas().surface(), 8, originOf({Row, 3})));
    // The right button cancels the selection, and the frame must be painted over in the table's
    // green at once, without a wait for a timer.
    click({Row, 3}, Qt::RightButton);
    expectFrame({Row, 3}, kGreen);
    click({Store, 0});
    expectFrame({Store, 0}, kYellow);
    // The literal point pins the Store at (24, 126). The other checks take their places from the
    // layout itself and would move along with it.
    EXPECT_EQ(framePoints({Store, 0}).front(), QPoint(23, 125));
}

// The counters and the store's caption are controls of their own: a release of any button
// over them, delivered as the platform delivers it (to the window, at a point), leaves the
// table as it was.
TEST_F(MainWindowTest, ReleasesOverTheCountersAndTheStoreCaptionAreNotTableClicks) {
    layOut([](GameState& state) { test::lay(state, Row, 3, {"9C"}); });
    // The chosen pile serves as the probe: a release that reached the table could change the
    // selection or its frame, and a right click would cancel it, as the last step of the test
    // shows.
    click({Row, 3});
    ASSERT_EQ(window->controller().state().selection, (PileRef{Row, 3}));
    // A deep copy, since the canvas hands out a reference to the surface it goes on drawing on; a
    // reference kept here would be compared with itself.
    const QImage before = window->canvas().surface().copy();

    std::vector<std::pair<QString, QPoint>> places;
    for (const char* name : {"storeCaption", "countersBox"}) {
        const QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        places.emplace_back(QString::fromLatin1(name) + QStringLiteral(" centre"),
                            control->geometry().center());
    }
    const QWidget* group = window->findChild<QWidget*>(QStringLiteral("countersBox"));
    places.emplace_back(QStringLiteral("countersBox caption"),
                        group->geometry().topLeft() + QPoint(30, 5));
    places.emplace_back(QStringLiteral("countersBox corner"),
                        group->geometry().bottomLeft() + QPoint(4, -4));
    const QList<QFrame*> panels = group->findChildren<QFrame*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panels.size(), 8);
    // The point (1, 1) lies on the panel's bevel and the centre on its label. With the four places
    // above this makes 20 points, each tried with three buttons. The panels are nested in the
    // group, so their points have to be mapped to the canvas.
    for (const QFrame* panel : panels) {
        places.emplace_back(panel->objectName() + QStringLiteral(" edge"),
                            panel->mapTo(&window->canvas(), QPoint(1, 1)));
        places.emplace_back(panel->objectName() + QStringLiteral(" label"),
                            panel->mapTo(&window->canvas(), panel->rect().center()));
    }
    for (const auto& [where, point] : places) {
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
            SCOPED_TRACE(testing::Message() << where.toStdString() << " button " << button);
            // The click goes to the window's handle, so Qt itself picks the widget under the
            // point. Sent to the canvas directly, it would bypass the controls that are being
            // tested.
            const QPoint inWindow = window->canvas().mapTo(window.get(), point);
            QTest::mouseClick(window->windowHandle(), button, {}, inWindow);
            EXPECT_EQ(window->controller().state().selection, (PileRef{Row, 3}));
            EXPECT_TRUE(window->canvas().surface() == before);
        }
    }
    EXPECT_TRUE(messages.messages().empty());
    // and a release on the table itself still is a click
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      window->canvas().mapTo(window.get(), QPoint(300, 500)));
    EXPECT_EQ(window->controller().state().selection.group, -1);
}

// The counter panels: a raised bevel three pixels wide, light above and left, dark below and
// right, with the panel's face inside it; each named as its place in the cross, and the group of
// them as what they count.
TEST_P(MainWindowInEachLanguage, TheCounterPanelsHaveTheirBevelsAndNames) {
    const auto* group = window->findChild<QGroupBox*>(QStringLiteral("countersBox"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), texts.counters);
    // The places form a cross: four panels in the column at x 80, with y 16, 56, 96 and 136, and
    // four in the row at y 80, with x 16, 48, 112 and 144. Panels and labels are looked up by
    // object name, so renaming one in the window breaks this test.
    const struct {
        const char* panel;
        QPoint position;
        const char* label;
    } panels[] = {
        {"panel20", {80, 16}, "lbl20"},  {"panel00", {80, 56}, "lbl00"},
        {"panel02", {80, 96}, "lbl02"},  {"panel22", {80, 136}, "lbl22"},
        {"panel01", {112, 80}, "lbl01"}, {"panel21", {144, 80}, "lbl21"},
        {"panel03", {48, 80}, "lbl03"},  {"panel23", {16, 80}, "lbl23"},
    };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.panel);
        QWidget* panel = window->findChild<QWidget*>(QString::fromLatin1(p.panel));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->geometry(), QRect(p.position, QSize(25, 33)));
        EXPECT_NE(panel->findChild<QLabel*>(QString::fromLatin1(p.label)), nullptr);

        const QImage image = panel->grab().toImage();
        // A logical pixel, read at the middle of its device pixels.
        const auto shown = [&image](int x, int y) {
            // The half pixel moves the reading away from the edge between two colours: at a ratio
            // of 1.5 the column x 3 is read at 3.5 * 1.5 = 5.25, device pixel 5, which lies within
            // that column.
            const qreal ratio = image.devicePixelRatio();
            return image.pixel(static_cast<int>((x + 0.5) * ratio),
                               static_cast<int>((y + 0.5) * ratio));
        };
        // The expected colours come from the panel's own palette, so the test holds under any
        // palette that the window is given.
        const QRgb light = panel->palette().color(QPalette::Light).rgb();
        const QRgb dark = panel->palette().color(QPalette::Dark).rgb();
        const QRgb face = panel->palette().color(QPalette::Button).rgb();
        const int y = 27;  // below the counter's text
        for (int x : {0, 1, 2}) {
            EXPECT_EQ(shown(x, y), light) << "left bevel at x " << x;
            // The panel is 25 wide, so 24 - x reads columns 24, 23 and 22, and column 21 is the
            // first of the face.
            EXPECT_EQ(shown(24 - x, y), dark) << "right bevel at x " << 24 - x;
        }
        EXPECT_EQ(shown(3, y), face);
        EXPECT_EQ(shown(21, y), face);
        // Row 2 is the last of the top bevel and row 3 the first of the face. With a height of 33
        // the bottom bevel takes rows 30 to 32, so row 30 is its inner edge.
        EXPECT_EQ(shown(12, 2), light) << "top bevel";
        EXPECT_EQ(shown(12, 3), face);
        EXPECT_EQ(shown(12, 30), dark) << "bottom bevel";
    }
}

TEST_F(MainWindowTest, ButtonsOtherThanTheThreeAreNoClicks) {
    // The deck click fills the Row first. On an empty pile a stray click would choose nothing, and
    // the check of the selection would prove little.
    clickDeck();
    const test::Position before = test::positionOf(window->controller().state());
    QTest::mouseClick(&window->canvas(), Qt::BackButton, {}, QPoint(50, 50));
    click({Row, 0}, Qt::ForwardButton);
    EXPECT_EQ(test::positionOf(window->controller().state()), before);
    EXPECT_EQ(window->controller().state().selection.group, kNone);
    expectFrame({Row, 0}, kGreen);
}

// Compares three states: the fresh deal, a yellow selection frame, and a red frame while its flash
// is still running. The pile Outer 2 is empty in this layout, and the 9C is refused there.
TEST_F(MainWindowTest, TheWidgetShowsTheSurfaceAtThePixelRatio) {
    expectWidgetShowsTheSurface();
    layOut([](GameState& state) { test::lay(state, Row, 1, {"9C"}); });
    click({Row, 1});
    expectFrame({Row, 1}, kYellow);
    expectWidgetShowsTheSurface();
    click({Outer, 2});
    expectFrame({Outer, 2}, kRed);
    expectWidgetShowsTheSurface();
}

TEST_F(MainWindowTest, ARefusedMoveFlashesRedAndTheTimerErasesIt) {
    layOut([](GameState& state) { test::lay(state, Row, 1, {"9C"}); });
    const test::Position before = test::positionOf(window->controller().state());
    click({Row, 1});
    click({Outer, 2});
    expectFrame({Outer, 2}, kRed);
    // The refusal drops the selection at once, so the source is already green while the target is
    // still red.
    expectFrame({Row, 1}, kGreen);
    EXPECT_TRUE(window->controller().timerActive());
    // Waits for the timer to stop instead of for a fixed time. Afterwards the position is the old
    // one and undo is still disabled, because a refused move leaves nothing to take back.
    ASSERT_TRUE(test::eventually([&] { return !window->controller().timerActive(); }, 2000));
    expectFrame({Outer, 2}, kGreen);
    EXPECT_EQ(test::positionOf(window->controller().state()), before);
    EXPECT_FALSE(window->undoAction().isEnabled());
}

TEST_F(MainWindowTest, AnAcceptedMoveFlashesYellowAndUpdatesTheCounters) {
    layOut([](GameState& state) {
        // The last card listed lies on top, so the 7C goes onto the 6C. The counter of Outer 0
        // rises from 1 to 2 and that of Inner 0 falls from 2 to 1; picture 6, checked below, is
        // the 7C.
        test::lay(state, Inner, 0, {"5H", "7C"});
        test::lay(state, Outer, 0, {"6C"});
    });
    EXPECT_EQ(counterTexts(), (QStringList{"1", "0", "0", "0", "2", "0", "0", "0"}));
    click({Inner, 0});
    click({Outer, 0});
    expectFrame({Outer, 0}, kYellow);
    expectFrame({Inner, 0}, kGreen);
    EXPECT_EQ(counterTexts(), (QStringList{"2", "0", "0", "0", "1", "0", "0", "0"}));
    EXPECT_TRUE(test::showsPicture(window->canvas().surface(), 6, originOf({Outer, 0})));
    EXPECT_TRUE(window->undoAction().isEnabled());
    ASSERT_TRUE(test::eventually([&] { return !window->controller().timerActive(); }, 2000));
    expectFrame({Outer, 0}, kGreen);
}

TEST_F(MainWindowTest, AWholeRepaintClearsLeftoverFramesAndRedrawsTheSelection) {
    layOut([](GameState& state) {
        test::lay(state, Row, 1, {"9C"});
        test::lay(state, Row, 2, {"4D"});
    });
    click({Row, 2});
    // A frame left on another pile, as a flash leaves one on an earlier target.
    window->canvas().drawFrame(originOf({Outer, 2}), kRed);
    expectFrame({Outer, 2}, kRed);
    expectFrame({Row, 2}, kYellow);
    // A new size makes the platform ask for the whole window.
    window->resize(window->size() + QSize(40, 30));
    QCoreApplication::processEvents();
    // The surface has to follow the new size in device pixels before its pixels mean anything,
    // hence the fatal check.
    ASSERT_EQ(window->canvas().surface().size(),
              (QSizeF(window->canvas().size()) * window->canvas().devicePixelRatioF()).toSize());
    expectFrame({Outer, 2}, kGreen);
    expectFrame({Row, 2}, kYellow);
    EXPECT_TRUE(test::showsPicture(window->canvas().surface(), 8, originOf({Row, 1})));
}

TEST_F(MainWindowTest, AnEmptyDeckShowsTheEmptyDeckPicture) {
    GameState emptied = window->controller().state();
    // Only the deck's slots are marked as absent and the other piles keep their cards, so this is
    // a position for the picture and not one to play on from.
    for (Card& slot : emptied.deck.slots) {
        slot.present = false;
    }
    window->controller().loadPosition(emptied);
    window->controller().paintTable();
    EXPECT_TRUE(test::showsPicture(window->canvas().surface(), kEmptyDeckImage, QPoint(24, 10)));
}

TEST_F(MainWindowTest, NewGameDropsTheSelectionAndDisablesUndo) {
    // The deck click gives both things the new game has to clear: a move to undo and a card in Row
    // 2 that can be chosen.
    clickDeck();
    ASSERT_TRUE(window->undoAction().isEnabled());
    click({Row, 2});
    expectFrame({Row, 2}, kYellow);
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    expectFrame({Row, 2}, kGreen);
    EXPECT_FALSE(window->undoAction().isEnabled());
    EXPECT_EQ(counterTexts(), (QStringList{"1", "1", "1", "1", "10", "10", "10", "10"}));
    EXPECT_TRUE(test::showsPicture(window->canvas().surface(), 52, originOf({Row, 2})));
    const test::Position afterNewGame = test::positionOf(window->controller().state());
    // Undo must not reach back into the game before: the shortcut of the disabled action leaves
    // the new deal as it is.
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(test::positionOf(window->controller().state()), afterNewGame);
}

TEST_F(MainWindowTest, CtrlZUndoesOnlyWhileUndoIsAvailable) {
    const test::Position atStart = test::positionOf(window->controller().state());
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(test::positionOf(window->controller().state()), atStart);
    clickDeck();
    // Fatal, because the undo below would prove nothing if the deck click had not changed the
    // position.
    ASSERT_NE(test::positionOf(window->controller().state()), atStart);
    QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(test::positionOf(window->controller().state()), atStart);
    EXPECT_FALSE(window->undoAction().isEnabled());
    EXPECT_TRUE(test::showsPicture(window->canvas().surface(), 52, originOf({Row, 0})));
}

// In each language: the menu bar's items and the drop-down menus' commands in their order, with
// their shortcuts, and no access key twice within a menu.
TEST_F(MainWindowTest, TheMenuHasItsCommandsInOrderInEachLanguage) {
    // Each entry is the text with its access key, a bar and the shortcut; nothing after the bar
    // means no shortcut, and "-" is a separator. The items of all drop-down menus run on in one
    // list, in the order of the menu bar.
    const struct {
        Language language;
        QStringList bar;
        QStringList items;
    } cases[] = {
        {Language::Russian,
         {"&Игра|", "От&менить ход|Ctrl+Z", "&Настройки|Ctrl+S", "&Справка|"},
         {"&Новая игра|Ctrl+N", "Начать эту партию &заново|", "Выбрать &партию...|", "-",
          "П&одсказка|H", "Показать &решение|", "&Где проиграна партия...|", "-", "С&татистика...|",
          "-", "В&ыход|F10", "Пр&авила игры...|F1", "-", "&О программе...|Ctrl+A"}},
        {Language::English,
         {"&Game|", "&Undo Move|Ctrl+Z", "&Settings|Ctrl+S", "&Help|"},
         {"&New Game|Ctrl+N", "&Restart This Deal|", "&Choose Deal...|", "-", "&Hint|H",
          "Show &Solution|", "&Where Was It Lost...|", "-", "S&tatistics...|", "-", "E&xit|F10",
          "&How to Play...|F1", "-", "&About...|Ctrl+A"}},
    };
    for (const auto& c : cases) {
        // Declared before the window, so in each round the window is built after the language is
        // set and destroyed before it is given back.
        const test::GameLanguage language(c.language);
        MainWindow shown(messages, test::gIdentity, 2718);
        QStringList bar;
        for (const QAction* action : shown.menuBar()->actions()) {
            if (action->isVisible()) {
                bar << action->text() + "|" + action->shortcut().toString();
            }
        }
        EXPECT_EQ(bar, c.bar);
        QStringList items;
        for (const QAction* top : shown.menuBar()->actions()) {
            // Undo and the settings stand on the bar as plain commands without a menu, so they
            // have nothing to list here.
            if (top->menu() == nullptr) {
                continue;
            }
            // A new set for each menu, because an access key has to be unique only within its own
            // menu: in English both "&Hint" and "&How to Play..." use H.
            QSet<QChar> keys;
            for (const QAction* action : top->menu()->actions()) {
                items << (action->isSeparator()
                              ? QStringLiteral("-")
                              : action->text() + "|" + action->shortcut().toString());
                const qsizetype amp = action->text().indexOf(QLatin1Char('&'));
                if (amp >= 0) {
                    EXPECT_FALSE(keys.contains(action->text().at(amp + 1).toLower()))
                        << action->text().toStdString();
                    keys.insert(action->text().at(amp + 1).toLower());
                }
            }
        }
        EXPECT_EQ(items, c.items);
    }
}

// Whatever happened in one About box, the next is a new one: the first was deleted on closing.
TEST_F(MainWindowTest, CtrlAOpensAFreshAboutBoxEachTime) {
    // A QPointer becomes null when its object is deleted, which is how the test sees that a box is
    // gone and not merely hidden.
    std::vector<QPointer<AboutBox>> boxes;
    std::vector<QColor> linkColours;
    QTimer answerer;
    answerer.setInterval(10);
    // The box is modal and the key click that opens it returns only after it closes, so the answer
    // has to come from a timer that runs inside the box's own event loop.
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
        // The timer may fire again while the same box is still open; each box is handled once.
        // After the first box is deleted its pointer is null, so the second one is taken as new
        // even at the same address.
        if (box == nullptr || (!boxes.empty() && boxes.back() == box)) {
            return;
        }
        boxes.emplace_back(box);
        auto* home = box->findChild<QLabel*>(QStringLiteral("homeLink"));
        auto* mail = box->findChild<QLabel*>(QStringLiteral("mailLink"));
        ASSERT_TRUE(home != nullptr && mail != nullptr);
        linkColours.push_back(home->palette().color(QPalette::WindowText));
        linkColours.push_back(mail->palette().color(QPalette::WindowText));
        if (boxes.size() == 1) {
            // Left red: the button is held while the box goes by its close box.
            QTest::mousePress(home, Qt::LeftButton, {}, QPoint(5, 5));
            linkColours.push_back(home->palette().color(QPalette::WindowText));
            box->close();
        } else {
            QTest::keyClick(box->findChild<QPushButton*>(QStringLiteral("okButton")),
                            Qt::Key_Return);
        }
    });
    answerer.start();
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_TRUE(test::eventually([&] { return boxes[0].isNull(); })) << "deleted on closing";
    // Ends the press that began in the first box, so that Qt does not go on with a button held
    // down.
    QTest::mouseRelease(&window->canvas(), Qt::LeftButton, {}, QPoint(700, 500));
    // The offscreen platform has no window manager to give the activation back.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_TRUE(test::eventually([&] { return boxes[1].isNull(); }));
    const QColor blue(0, 0, 255);
    // Two links of the first box, its pressed link in red, then two links of the second box: the
    // red must not carry over to the new box.
    EXPECT_EQ(linkColours, (std::vector<QColor>{blue, blue, kRed, blue, blue}));
}

// Plays one game through the window with the mouse: every legal move found is made, and the
// deck is clicked when none is left, until the fifth pass is used up and the loss's message box
// opens, titled as the start-up titles the game.
TEST_P(MainWindowInEachLanguage, APlaythroughWithTheMouseEndsInTheLossText) {
    test::gIdentity.setTitle(applicationTitle());
    MessageBoxes boxes(test::gIdentity);
    // Replaces the window of SetUp, which reports to the recorder, by one that opens real message
    // boxes. The answerer stands ready before the first click, since an open box would otherwise
    // hold up the test.
    window = std::make_unique<MainWindow>(boxes, test::gIdentity, 2718);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    test::BoxAnswerer answerer;
    int clicks = 0;
    // The limit on clicks ends a game that does not finish; the check after the loop then fails
    // instead of the test running on for ever.
    while (answerer.boxes.empty() && clicks < 5000) {
        // A copy to ask the rules with: a selection is tried on it for each source.
        GameState state = window->controller().state();
        bool moved = false;
        for (const HitRow& source : hitTable) {
            // After a move the copied state is out of date, so the remaining sources are skipped
            // and the next round takes a fresh copy. Cards on a Foundation pile are not taken as a
            // source.
            if (moved || source.pile.group == Foundation ||
                !hasCards(state, source.pile.group, source.pile.pile)) {
                continue;
            }
            // Moves onto Outer piles are left out: two of them can pass a card to and fro
            // for ever.
            for (const HitRow& target : hitTable) {
                // isLegalMove is given only the target and finds the source in the state's
                // selection, so the selection has to be set before each question.
                state.selection = source.pile;
                const bool legal = target.pile != source.pile && target.pile.group != Outer &&
                                   isLegalMove(state, target.pile.group, target.pile.pile);
                if (legal) {
                    click(source.pile);
                    click(target.pile);
                    clicks += 2;
                    moved = true;
                    break;
                }
            }
        }
        if (!moved) {
            clickDeck();
            ++clicks;
        }
        // The model is checked after every step, so a broken position is reported at the move that
        // caused it and not at the end of the game.
        ASSERT_EQ(findInconsistency(window->controller().state()), "");
    }
    ASSERT_EQ(answerer.boxes.size(), 1U);
    EXPECT_EQ(answerer.boxes.front().text, texts.loss);
    EXPECT_EQ(answerer.boxes.front().title, texts.gameTitle);
    EXPECT_GT(clicks, 134) << "at least five passes of deck clicks";
    EXPECT_EQ(window->controller().state().passesLeft, 0);
    // The final counts depend on how the game went, so the labels are compared with the model's
    // own numbers.
    QStringList counts;
    for (const std::int32_t count : window->controller().state().crossCounts) {
        counts << QString::number(count);
    }
    EXPECT_EQ(counterTexts(), counts);
    for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
        EXPECT_TRUE(test::showsPicture(window->canvas().surface(), 52, originOf({Row, pile})));
    }
    // The boxes are local to this body and are gone when it ends, while the fixture would keep the
    // window until TearDown.
    window.reset();  // before the boxes it speaks through
}

TEST_F(MainWindowTest, TheSurfaceIsDrawnAtTheScreensPixelRatio) {
    const qreal ratio = window->canvas().devicePixelRatioF();
    // The variable lets the same tests run at another scale; when it is set, the window must
    // really have taken that ratio.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    const QImage& surface = window->canvas().surface();
    EXPECT_EQ(surface.devicePixelRatio(), ratio);
    EXPECT_EQ(surface.size(), (QSizeF(window->canvas().size()) * ratio).toSize());
    EXPECT_TRUE(test::showsPicture(surface, backImage(12), QPoint(24, 10)));
    click({Inner, 1});
    // Two logical pixels of frame are 2 * ratio device pixels, sharp-edged.
    const QPoint o = originOf({Inner, 1});
    const int r = static_cast<int>(ratio);
    // At a ratio of 2 the band is four device pixels wide: distances 1 to 4 from the picture's
    // edge are yellow, and distance 5, checked after the loop, is green again. A smoothed edge
    // would give a mixed colour at one of them.
    for (int d = 1; d <= 2 * r; ++d) {
        EXPECT_EQ(surface.pixelColor(o.x() * r - d, o.y() * r + 10), kYellow) << d;
    }
    EXPECT_EQ(surface.pixelColor(o.x() * r - 2 * r - 1, o.y() * r + 10), kGreen);
}

}  // namespace
}  // namespace tarvel
