// SPDX-License-Identifier: GPL-3.0-or-later
// The table played from the keyboard as a player's keys reach it, through the window system:
// the focus at start, keys against clicks on the surface's pixels, keys that a message box or
// the settings dialog takes, and the menu's shortcuts beside the table's keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <QTimer>

#include <map>

#include "ModelFixtures.h"
#include "WindowFixtures.h"
#include "control/EventRecorder.h"
#include "control/TableLayout.h"
#include "model/Invariants.h"
#include "ui/desktop/MessageBoxes.h"
#include "ui/settingsdialog/SettingsDialog.h"
#include "ui/table/MainWindow.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {
namespace {

constexpr std::int32_t kRow1 = 1;
constexpr std::int32_t kRow2 = 2;
constexpr std::int32_t kStore = 6;

// A main window on the screen, active, with the messages it shows.
struct ShownWindow {
    explicit ShownWindow(MessageSink& messages)
        : window(std::make_unique<MainWindow>(messages, test::gIdentity, 2718)) {
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The offscreen platform has no window manager to hand the activation over.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // A key as the window system delivers it: to the window, which passes it to its focus.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    void right(int times) const {
        for (int i = 0; i < times; ++i) {
            key(Qt::Key_Right);
        }
    }
    void click(std::int32_t place) const {
        const Point centre = placeCentre(place);
        QTest::mouseClick(&window->canvas(), Qt::LeftButton, {}, QPoint(centre.x, centre.y));
    }
    void layOut(const GameState& state) const {
        window->controller().loadPosition(state);
        window->controller().paintTable();
    }
    QImage surface() const {
        return window->canvas().surface().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<MainWindow> window;
};

GameState smallTable() {
    GameState state = test::emptyTable();
    test::lay(state, Row, 0, {"AD"});
    test::lay(state, Row, 1, {"9C"});
    test::lay(state, Inner, 2, {"KH", "6S"});
    test::fillDeckWithTheRest(state);
    return state;
}

class KeyboardTest : public ::testing::Test {
protected:
    test::PrivateSettings settings{test::kPlainSettings};
};

TEST_F(KeyboardTest, TheTableTakesTheFocusAtStartAndShowsNoCursorToTheMouse) {
    EventRecorder messages;
    ShownWindow shown(messages);
    EXPECT_EQ(QApplication::focusWidget(), &shown.window->canvas());
    shown.click(kRow1);
    EXPECT_FALSE(shown.window->keyboardCursor().shown());
    shown.key(Qt::Key_Right);
    EXPECT_TRUE(shown.window->keyboardCursor().shown());
    EXPECT_EQ(shown.window->keyboardCursor().place(), kRow1);
    shown.click(kRow2);
    EXPECT_FALSE(shown.window->keyboardCursor().shown()) << "a click on the table hides it";
}

// The same moves by keys in one window and by clicks in another: the same game, the same
// pixels of the table (the frames and their flash included) and the same messages.
TEST_F(KeyboardTest, KeysAndClicksLeaveTheSameTable) {
    EventRecorder keyMessages;
    EventRecorder clickMessages;
    ShownWindow keys(keyMessages);
    ShownWindow clicks(clickMessages);
    keys.layOut(smallTable());
    clicks.layOut(smallTable());
    // Compared once both flashes are over: each window's timer runs on its own, so in the middle
    // of a flash the two may stand at different steps. (The steps themselves, keys between them
    // included, are compared step by step with the controller's recorder.)
    const auto expectSame = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_TRUE(test::eventually([&] {
            return !keys.window->controller().timerActive() &&
                   !clicks.window->controller().timerActive();
        }));
        EXPECT_EQ(test::positionOf(keys.window->controller().state()),
                  test::positionOf(clicks.window->controller().state()));
        EXPECT_EQ(keys.window->controller().state().selection,
                  clicks.window->controller().state().selection);
        EXPECT_TRUE(keys.surface() == clicks.surface());
        EXPECT_EQ(keys.window->undoAction().isEnabled(), clicks.window->undoAction().isEnabled());
        EXPECT_EQ(keyMessages.messages(), clickMessages.messages());
    };

    keys.right(2);
    keys.key(Qt::Key_Space);  // Row 2
    clicks.click(kRow2);
    expectSame("Row 2 chosen");
    keys.key(Qt::Key_Left);
    keys.key(Qt::Key_Left);
    keys.key(Qt::Key_Down);
    keys.key(Qt::Key_Return);  // refused on the store, which flashes red
    clicks.click(kStore);
    expectSame("a refusal");
    keys.key(Qt::Key_Up);
    keys.key(Qt::Key_Right);
    keys.key(Qt::Key_Enter, Qt::KeypadModifier);  // Row 1, during the red flash
    clicks.click(kRow1);
    expectSame("Row 1 chosen during the flash");
    keys.key(Qt::Key_Escape);
    QTest::mouseClick(&clicks.window->canvas(), Qt::RightButton, {}, QPoint(700, 500));
    expectSame("Esc");
    keys.key(Qt::Key_Space);
    clicks.click(kRow1);
    keys.key(Qt::Key_Left);
    keys.key(Qt::Key_Down);
    keys.key(Qt::Key_Space);  // the Ace onto the store, which flashes yellow
    clicks.click(kStore);
    expectSame("a move and its flash");
    keys.key(Qt::Key_Home);
    keys.key(Qt::Key_Space);
    clicks.click(kDeckPlace);
    expectSame("the deck");
    // The menu's shortcuts are the menu's, whatever the table's keys do; they work in the
    // active window.
    keys.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(keys.window.get()));
    keys.key(Qt::Key_Z, Qt::ControlModifier);
    clicks.window->undoAction().trigger();
    expectSame("Ctrl+Z");
}

// The menu's access keys open the menu while the table has the keyboard, in each language with
// that language's key. Esc closes the menu and leaves the bar in its keyboard mode; a second Esc
// gives the keyboard back to the table, and neither reaches the table as its own Esc.
class KeyboardInEachLanguage : public test::InEachLanguage, public KeyboardTest {};

INSTANTIATE_TEST_SUITE_P(, KeyboardInEachLanguage, ::testing::ValuesIn(test::kLanguages),
                         test::nameOfLanguageRun);

TEST_P(KeyboardInEachLanguage, TheMenusAccessKeysStillOpenTheMenu) {
    // Each key goes with its text: Qt Test names only the Latin keys.
    const struct {
        Language language;
        Qt::Key key;
        QString text;
        QString title;
    } cases[] = {
        {Language::Russian, static_cast<Qt::Key>(0x0418), "И", "&Игра"},
        {Language::English, Qt::Key_G, "g", "&Game"},
    };
    const auto& c = inTheLanguage(cases);
    EventRecorder messages;
    ShownWindow shown(messages);
    shown.layOut(smallTable());
    shown.click(kRow2);
    QTest::sendKeyEvent(QTest::Click, shown.window->windowHandle(), c.key, c.text, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "Alt+" << c.text.toStdString() << " opens the game menu";
    EXPECT_EQ(qobject_cast<QMenu*>(menu)->title(), c.title);
    QTest::keyPress(menu, Qt::Key_Escape);
    ASSERT_TRUE(test::eventually([] { return QApplication::activePopupWidget() == nullptr; }));
    QTest::keyRelease(shown.window->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), shown.window->menuBar());
    shown.key(Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &shown.window->canvas());
    EXPECT_EQ(shown.window->controller().state().selection, (PileRef{Row, 1}));
    shown.key(Qt::Key_Escape);
    EXPECT_EQ(shown.window->controller().state().selection.group, kNone) << "now the table's";
}

// The cursor is a dotted ring of the table's light colour one pixel wide, with one pixel of
// green between it and the two-pixel band of a frame, at the screen's pixel ratio; on the
// chosen pile and beside it the yellow frame stays whole.
TEST_F(KeyboardTest, TheCursorIsADottedRingOutsideTheFrameBand) {
    EventRecorder messages;
    ShownWindow shown(messages);
    shown.layOut(smallTable());
    TableCanvas& canvas = shown.window->canvas();
    EXPECT_TRUE(test::pixelsOverTheSurface(canvas).empty()) << "no cursor before the first key";
    shown.right(2);
    shown.key(Qt::Key_Space);
    ASSERT_EQ(shown.window->controller().state().selection, (PileRef{Row, 1}));
    const qreal ratio = canvas.devicePixelRatioF();
    for (const std::int32_t place : {kRow2, kRow2 + 1}) {
        SCOPED_TRACE(place);
        if (place != shown.window->keyboardCursor().place()) {
            shown.key(Qt::Key_Right);
        }
        const Point origin = placeOrigin(place);
        const QRect ring = TableCanvas::cursorRing(QPoint(origin.x, origin.y));
        ASSERT_EQ(ring.topLeft(), QPoint(origin.x - 4, origin.y - 4));
        const QImage shownImage = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::map<int, int> lightBySide;
        for (const QPoint& device : test::pixelsOverTheSurface(canvas)) {
            const QPoint logical(static_cast<int>(device.x() / ratio),
                                 static_cast<int>(device.y() / ratio));
            const bool onRing =
                ring.contains(logical) && !ring.adjusted(1, 1, -1, -1).contains(logical);
            ASSERT_TRUE(onRing) << "at " << logical.x() << "," << logical.y();
            ASSERT_EQ(QColor(shownImage.pixel(device)), QColor(192, 192, 192));
            const int side = logical.y() == ring.top()      ? 0
                             : logical.y() == ring.bottom() ? 1
                             : logical.x() == ring.left()   ? 2
                                                            : 3;
            ++lightBySide[side];
        }
        for (int side = 0; side < 4; ++side) {
            const int length = side < 2 ? ring.width() : ring.height();
            // Dotted: some of each side light, and no more than half.
            EXPECT_GT(lightBySide[side], 0) << "side " << side;
            EXPECT_LE(lightBySide[side], (length / 2 + 1) * ratio * ratio) << side;
        }
        const QPoint chosen = QPoint(placeOrigin(kRow2).x, placeOrigin(kRow2).y);
        for (const QPoint& band : {chosen + QPoint(-1, 40), chosen + QPoint(-2, 40),
                                   chosen + QPoint(72, 40), chosen + QPoint(30, -2)}) {
            EXPECT_EQ(QColor(shownImage.pixel((QPointF(band) * ratio).toPoint())), test::kYellow);
        }
        EXPECT_EQ(QColor(shownImage.pixel((QPointF(chosen + QPoint(-3, 40)) * ratio).toPoint())),
                  test::kGreen)
            << "green between the frame and a ring round it";
    }
    shown.click(kRow1);
    EXPECT_TRUE(test::pixelsOverTheSurface(canvas).empty()) << "the mouse hides the cursor";
}

// The game's real message boxes, which wait for the player.
class BoxOfTheGame : public ::testing::Test {
protected:
    test::PrivateSettings settings{test::kPlainSettings};
    MessageBoxes boxes{test::gIdentity};
};

// A key for the table while a message box is open goes nowhere; the box's OK is pressed with
// Enter, whose release then reaches the table, and must not play there.
class BoxOfTheGameInEachLanguage : public test::InEachLanguage, public BoxOfTheGame {};

INSTANTIATE_TEST_SUITE_P(, BoxOfTheGameInEachLanguage, ::testing::ValuesIn(test::kLanguages),
                         test::nameOfLanguageRun);

TEST_P(BoxOfTheGameInEachLanguage, KeysDuringTheBoxAndTheReleaseOfItsEnterDoNotPlay) {
    const struct {
        Language language;
        QString win;
    } cases[] = {
        {Language::Russian, QString::fromUtf8(kTextWin)},
        {Language::English, "The game is won!"},
    };
    const QString& win = inTheLanguage(cases).win;
    ShownWindow shown(boxes);
    boxes.setParentWindow(shown.window.get());
    shown.layOut(test::allOnFoundations());
    std::int32_t placeDuringBox = -1;
    bool boxSeen = false;
    QTimer answerer;
    answerer.setInterval(10);
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || boxSeen) {
            return;
        }
        boxSeen = true;
        EXPECT_EQ(box->text(), win);
        shown.key(Qt::Key_Right);
        shown.key(Qt::Key_Space);
        placeDuringBox = shown.window->keyboardCursor().place();
        QTest::keyPress(box->windowHandle(), Qt::Key_Return);
    });
    answerer.start();
    shown.key(Qt::Key_Space);  // the deck: the win, announced in the box
    ASSERT_TRUE(boxSeen);
    answerer.stop();
    EXPECT_EQ(placeDuringBox, kDeckPlace) << "the table took no key while the box was open";
    // The deck action after the win ran on the new deal, as a click's does.
    const test::Position afterBox = test::positionOf(shown.window->controller().state());
    EXPECT_EQ(test::deckSize(shown.window->controller().state()), 55);
    QTest::keyRelease(shown.window->windowHandle(), Qt::Key_Return);
    EXPECT_EQ(test::positionOf(shown.window->controller().state()), afterBox);
    EXPECT_TRUE(shown.window->undoAction().isEnabled());
}

// The settings dialog open: no key reaches the table; Esc closes it and its release leaves the
// selection alone.
TEST_F(BoxOfTheGame, TheSettingsDialogTakesTheKeysAndItsEscStaysItsOwn) {
    ShownWindow shown(boxes);
    shown.window->createSettingsDialog();
    shown.layOut(smallTable());
    shown.click(kRow2);
    shown.key(Qt::Key_Right);
    ASSERT_EQ(shown.window->controller().state().selection, (PileRef{Row, 1}));
    bool dialogSeen = false;
    QTimer::singleShot(50, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        dialogSeen = qobject_cast<SettingsDialog*>(dialog) != nullptr;
        shown.key(Qt::Key_Right);
        shown.key(Qt::Key_Escape);
        EXPECT_EQ(shown.window->keyboardCursor().place(), kRow1);
        if (dialog != nullptr) {
            QTest::keyPress(dialog->windowHandle(), Qt::Key_Escape);
        }
    });
    shown.window->settingsAction().trigger();
    ASSERT_TRUE(dialogSeen);
    QTest::keyRelease(shown.window->windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(shown.window->controller().state().selection, (PileRef{Row, 1}));
    shown.key(Qt::Key_Escape);
    EXPECT_EQ(shown.window->controller().state().selection.group, kNone) << "a whole Esc cancels";
}

}  // namespace
}  // namespace tarvel
