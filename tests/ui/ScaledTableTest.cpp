// SPDX-License-Identifier: GPL-3.0-or-later
// The table that grows with the window, as the player sees it: its pixels at several sizes of
// the window, the pictures sharp inside their frames, clicks, the keyboard's ring and the places
// that assistive technology reads at scale, switching the option, maximising, and the window's
// size kept for the next start.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>

#include "ModelFixtures.h"
#include "WindowFixtures.h"
#include "app/TarvelApplication.h"
#include "control/EventRecorder.h"
#include "control/TableLayout.h"
#include "model/Invariants.h"
#include "ui/art/CardImages.h"
#include "ui/table/MainWindow.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {
namespace {

QPointF centreOf(std::int32_t place) {
    const Point centre = placeCentre(place);
    return {double(centre.x), double(centre.y)};
}

QPointF originOf(PileRef pile) {
    const Point origin = *pileOrigin(pile);
    return {double(origin.x), double(origin.y)};
}

// The sizes of the table's room (the window's inside below the menu bar) the tests try: the
// original's, wider and taller than the table's shape, a scale of one and a half, scales that
// fall between device pixels, and the smallest.
const QSize kRooms[] = {{770, 536}, {1540, 600}, {700, 1100}, {1155, 804},
                        {999, 701}, {1321, 907}, {385, 268}};

class ScaledTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(messages, test::gIdentity, 2718);
        show(*window);
    }

    static void show(MainWindow& shown) {
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        // The offscreen platform has no window manager to hand the activation over.
        shown.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
    }

    void setScaling(bool on) {
        window->preferences().options.tableScaling = on;
        window->applyOptions();
        QCoreApplication::processEvents();
    }

    TableCanvas& canvas() const { return window->canvas(); }
    const QImage& surface() const { return canvas().surface(); }
    qreal ratio() const { return canvas().devicePixelRatioF(); }
    test::ExpectedFit fit() const { return test::ExpectedFit(canvas().size(), ratio()); }

    // The window resized so that the table has that much room, and the table drawn there.
    void giveTheTable(QSize room) {
        window->resize(window->size() + room - canvas().size());
        ASSERT_TRUE(test::eventually([&] {
            return canvas().size() == room && surface().size() == (QSizeF(room) * ratio()).toSize();
        })) << "room "
            << canvas().width() << "x" << canvas().height();
        QCoreApplication::processEvents();
    }

    QPoint firstNotGreen(QPoint from, QPoint step) const {
        return test::firstNotGreen(surface(), from, step);
    }

    void layOut(const std::function<void(GameState&)>& lay) { test::layOutByHand(*window, lay); }

    void clickTable(QPointF table, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(&canvas(), button, {}, fit().onWidget(table).toPoint());
    }

    test::PrivateSettings settings{test::kPlainSettings};
    EventRecorder messages;
    std::unique_ptr<MainWindow> window;
};

// How far a device pixel found on the screen may lie from where the scale puts an edge: the
// edge's own rounding.
constexpr double kEdge = 1.0;

// The table's outermost pictures show where the table lies: the deck's left and top edges and
// the right and bottom edges of the lowest and rightmost arms of the cross.
TEST_F(ScaledTableTest, TheTableGrowsWithTheWindowCentredOnTheGreen) {
    setScaling(true);
    for (const QSize& room : kRooms) {
        SCOPED_TRACE(::testing::Message() << "room " << room.width() << "x" << room.height());
        giveTheTable(room);
        const test::ExpectedFit f = fit();
        const QPoint deck = f.onSurface(centreOf(kDeckPlace)).toPoint();
        const QPoint outer1 = f.onSurface(originOf({Outer, 1}) + QPointF(35, 48)).toPoint();
        const QPoint outer2 = f.onSurface(originOf({Outer, 2}) + QPointF(35, 48)).toPoint();
        const int deckLeft = firstNotGreen(QPoint(0, deck.y()), {1, 0}).x();
        const int deckTop = firstNotGreen(QPoint(deck.x(), 0), {0, 1}).y();
        const int right = firstNotGreen(QPoint(surface().width() - 1, outer1.y()), {-1, 0}).x();
        const int bottom = firstNotGreen(QPoint(outer2.x(), surface().height() - 1), {0, -1}).y();
        EXPECT_NEAR(deckLeft, f.onSurface({24, 0}).x(), kEdge);
        EXPECT_NEAR(deckTop, f.onSurface({0, 10}).y(), kEdge);
        EXPECT_NEAR(right + 1, f.onSurface({561, 0}).x(), kEdge);
        EXPECT_NEAR(bottom + 1, f.onSurface({0, 534}).y(), kEdge);
        // The card's rounded corner shows the green, as the art's does from its own size up,
        // and its edges do not.
        if (f.pixels() >= 1) {
            EXPECT_EQ(surface().pixelColor(deckLeft, deckTop), test::kGreen);
        }
        const int in = static_cast<int>(4 * f.pixels());
        EXPECT_NE(surface().pixelColor(deckLeft + in, deckTop + in), test::kGreen);
    }
}

// The store's caption and the counters panel lie where the scale puts them, their fonts grown
// with it; the counters' digits on the screen are as much taller as the table.
TEST_F(ScaledTableTest, TheCaptionAndTheCountersGrowWithTheTable) {
    const QWidget* caption = window->findChild<QWidget*>(QStringLiteral("storeCaption"));
    const QWidget* box = window->findChild<QWidget*>(QStringLiteral("countersBox"));
    ASSERT_TRUE(caption != nullptr && box != nullptr);
    QFrame* panel = window->findChild<QFrame*>(QStringLiteral("panel00"));
    ASSERT_NE(panel, nullptr);
    // The rows of the panel's face that show the blue of the digits, in device pixels.
    const auto digitRows = [panel] {
        const QImage image = panel->grab().toImage();
        int first = image.height();
        int last = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > c.red() + 80) {
                    first = std::min(first, y);
                    last = y;
                }
            }
        }
        return last - first + 1;
    };
    const double originalRows = digitRows() / ratio();
    ASSERT_GT(originalRows, 8) << "a counter shows its number";

    setScaling(true);
    for (const QSize& room : kRooms) {
        SCOPED_TRACE(::testing::Message() << "room " << room.width() << "x" << room.height());
        giveTheTable(room);
        const test::ExpectedFit f = fit();
        for (const auto& [control, area] : {std::pair{caption, QRectF(25, 225, 68, 22)},
                                            std::pair{box, QRectF(584, 120, 185, 177)}}) {
            SCOPED_TRACE(control->objectName().toStdString());
            const QRect geometry = control->geometry();
            EXPECT_NEAR(geometry.left(), f.onWidget(area.topLeft()).x(), kEdge);
            EXPECT_NEAR(geometry.top(), f.onWidget(area.topLeft()).y(), kEdge);
            EXPECT_NEAR(geometry.width(), area.width() * f.scale, 2 * kEdge);
            EXPECT_NEAR(geometry.height(), area.height() * f.scale, 2 * kEdge);
        }
        EXPECT_NEAR(caption->font().pixelSize(), 19 * f.scale, 0.5);
        EXPECT_NEAR(box->font().pixelSize(), 11 * f.scale, 0.5);
        EXPECT_NEAR(window->counterLabels()[0]->font().pixelSize(), 16 * f.scale, 0.5);
        EXPECT_NEAR(panel->lineWidth(), std::max(1.0, 3 * f.scale), 0.5) << "the bevel";
        const double rows = originalRows * f.pixels();
        EXPECT_NEAR(digitRows(), rows, std::max(2.0, 0.15 * rows)) << "the digits' height";
    }
}

// A chosen pile's yellow frame meets its picture at every scale, two of the original's pixels
// wide and sharp, and the picture inside is the art drawn for exactly its pixels, not a
// rendering stretched after it was made.
TEST_F(ScaledTableTest, APictureFillsItsFrameSharplyAtEveryScale) {
    setScaling(true);
    layOut([](GameState& state) { test::lay(state, Inner, 2, {"KH", "2S"}); });
    const std::int32_t picture = topImageIndex(window->controller().state(), Inner, 2);
    for (const QSize& room : kRooms) {
        SCOPED_TRACE(::testing::Message() << "room " << room.width() << "x" << room.height());
        giveTheTable(room);
        clickTable(centreOf(placeOf({Inner, 2})));
        ASSERT_EQ(window->controller().state().selection, (PileRef{Inner, 2}));
        const test::ExpectedFit f = fit();
        const QPoint middle = f.onSurface(centreOf(placeOf({Inner, 2}))).toPoint();
        // From the picture's middle out to the frame, each way.
        const auto toYellow = [&](QPoint step) {
            QPoint at = middle;
            while (surface().rect().contains(at) && surface().pixelColor(at) != test::kYellow) {
                at += step;
            }
            return at;
        };
        const QRect inside(QPoint(toYellow({-1, 0}).x() + 1, toYellow({0, -1}).y() + 1),
                           QPoint(toYellow({1, 0}).x() - 1, toYellow({0, 1}).y() - 1));
        EXPECT_NEAR(inside.left(), f.onSurface(originOf({Inner, 2})).x(), kEdge);
        EXPECT_NEAR(inside.width(), 71 * f.pixels(), 2 * kEdge);
        EXPECT_NEAR(inside.height(), 96 * f.pixels(), 2 * kEdge);
        const QImage shown = surface().copy(inside).convertToFormat(QImage::Format_RGB32).copy();
        QImage drawn = CardImages::renderImage(picture, inside.size());
        drawn.setDevicePixelRatio(shown.devicePixelRatio());
        EXPECT_TRUE(shown == drawn) << "the picture is drawn for its own pixels";
        // The band: all yellow, as wide as two of the original's pixels, then green.
        for (const auto& [from, step] :
             {std::pair{inside.topLeft() + QPoint(20, -1), QPoint(0, -1)},
              std::pair{inside.bottomLeft() + QPoint(20, 1), QPoint(0, 1)},
              std::pair{inside.topLeft() + QPoint(-1, 30), QPoint(-1, 0)},
              std::pair{inside.topRight() + QPoint(1, 30), QPoint(1, 0)}}) {
            int band = 0;
            QPoint at = from;
            while (surface().pixelColor(at) == test::kYellow) {
                ++band;
                at += step;
            }
            EXPECT_NEAR(band, 2 * f.pixels(), kEdge) << "band from " << from.x() << "," << from.y();
            EXPECT_EQ(surface().pixelColor(at), test::kGreen) << "sharp: green right after it";
        }
        clickTable(centreOf(placeOf({Inner, 2})), Qt::RightButton);
    }
}

// The same clicks in a scaled window, each at the place's middle as the scale puts it, and in
// the original's: the same game, the same selection and the same messages. A click on the green
// round a scaled table is a click beside the piles.
TEST_F(ScaledTableTest, ClicksOnAScaledTablePlayAsOnTheOriginal) {
    EventRecorder originalMessages;
    MainWindow original(originalMessages, test::gIdentity, 2718);
    show(original);
    setScaling(true);
    giveTheTable({1540, 600});
    const auto clickOriginal = [&original](QPointF table) {
        QTest::mouseClick(&original.canvas(), Qt::LeftButton, {}, table.toPoint());
    };
    const auto expectSame = [&](int step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(test::positionOf(window->controller().state()),
                  test::positionOf(original.controller().state()));
        EXPECT_EQ(window->controller().state().selection, original.controller().state().selection);
        EXPECT_EQ(messages.messages(), originalMessages.messages());
    };
    const std::int32_t places[] = {0, 9, 1, 0, 2, 7, 16, 0, 0, 3, 12, 6, 4, 13, 17, 5, 10, 8, 14};
    int step = 0;
    for (const std::int32_t place : places) {
        clickTable(centreOf(place));
        clickOriginal(centreOf(place));
        expectSame(++step);
    }
    // On the green left of the scaled table, where the original's deck would lie.
    const test::Position before = test::positionOf(window->controller().state());
    QTest::mouseClick(&canvas(), Qt::LeftButton, {}, centreOf(kDeckPlace).toPoint());
    EXPECT_EQ(test::positionOf(window->controller().state()), before);
}

// The keyboard's dotted ring grows with the table: it lies on the scaled outline one of the
// original's pixels wide, in the table's light colour, with some of it on every side and the
// scaled green gap between it and the chosen pile's frame.
TEST_F(ScaledTableTest, TheKeyboardsRingGrowsWithTheTable) {
    setScaling(true);
    layOut([](GameState& state) { test::lay(state, Row, 1, {"9C"}); });
    for (const QSize& room : {QSize(1155, 804), QSize(999, 701), QSize(385, 268)}) {
        SCOPED_TRACE(::testing::Message() << "room " << room.width() << "x" << room.height());
        giveTheTable(room);
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Space}) {
            QTest::keyClick(window->windowHandle(), key);
        }
        ASSERT_EQ(window->controller().state().selection, (PileRef{Row, 1}));
        ASSERT_EQ(window->keyboardCursor().place(), placeOf({Row, 1}));
        const test::ExpectedFit f = fit();
        const QRect ring = TableCanvas::cursorRing(originOf({Row, 1}).toPoint());
        const QRectF outer(f.onSurface(ring.topLeft()),
                           f.onSurface(ring.bottomRight() + QPoint(1, 1)));
        const QRectF inner = outer.adjusted(f.pixels(), f.pixels(), -f.pixels(), -f.pixels());
        const QImage shown = canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
        const std::vector<QPoint> over = test::pixelsOverTheSurface(canvas());
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        std::map<int, int> bySide;
        for (const QPoint& device : over) {
            const QPointF middle = QPointF(device) + QPointF(0.5, 0.5);
            ASSERT_TRUE(outer.adjusted(-kEdge, -kEdge, kEdge, kEdge).contains(middle) &&
                        !inner.adjusted(kEdge, kEdge, -kEdge, -kEdge).contains(middle))
                << "at " << device.x() << "," << device.y();
            ASSERT_EQ(QColor(shown.pixel(device)), QColor(192, 192, 192));
            const double away[] = {
                std::abs(middle.y() - outer.top()), std::abs(middle.y() - outer.bottom()),
                std::abs(middle.x() - outer.left()), std::abs(middle.x() - outer.right())};
            ++bySide[std::min_element(std::begin(away), std::end(away)) - std::begin(away)];
        }
        for (int side = 0; side < 4; ++side) {
            EXPECT_GT(bySide[side], 0) << "side " << side;
        }
        if (f.pixels() < 1) {
            continue;  // the gap of one of the original's pixels takes none of the screen's
        }
        // Between the frame's band and the ring: the gap of the original's one green pixel.
        const QPointF middle = f.onSurface(originOf({Row, 1}) + QPointF(-2.5, 40));
        const QPoint gap(static_cast<int>(middle.x()), static_cast<int>(middle.y()));
        EXPECT_EQ(QColor(shown.pixel(gap)), test::kGreen);
        EXPECT_EQ(QColor(shown.pixel(gap + QPoint(static_cast<int>(f.pixels()), 0))),
                  test::kYellow);
    }
}

// A screen reader's mouse review and highlighting find each place where it is drawn.
TEST_F(ScaledTableTest, ThePlacesOfAssistiveTechnologyLieWhereTheyAreDrawn) {
    setScaling(true);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&canvas());
    ASSERT_NE(table, nullptr);
    for (const QSize& room : {QSize(1540, 600), QSize(999, 701), QSize(385, 268)}) {
        SCOPED_TRACE(::testing::Message() << "room " << room.width() << "x" << room.height());
        giveTheTable(room);
        const test::ExpectedFit f = fit();
        for (int place = 0; place < kPlaceCount; ++place) {
            SCOPED_TRACE(place);
            QAccessibleInterface* child = table->child(place);
            const QRect rect = child->rect();
            const Point origin = placeOrigin(place);
            const QPoint drawn = canvas().mapToGlobal(
                QPointF(f.onWidget({double(origin.x), double(origin.y)})).toPoint());
            EXPECT_NEAR(rect.left(), drawn.x(), kEdge);
            EXPECT_NEAR(rect.top(), drawn.y(), kEdge);
            EXPECT_NEAR(rect.width(), 71 * f.scale, 2 * kEdge);
            EXPECT_NEAR(rect.height(), 96 * f.scale, 2 * kEdge);
            EXPECT_EQ(table->childAt(rect.center().x(), rect.center().y()), child);
        }
        const QRect statusLine = table->child(kPlaceCount)->rect();
        EXPECT_TRUE(
            QRect(canvas().mapToGlobal(QPoint(0, 0)), canvas().size()).contains(statusLine));
        EXPECT_NEAR(statusLine.width(), 186 * f.scale, 2 * kEdge);
    }
}

// Back off, the table is the original's again, pixel for pixel and control for control, in a
// window of the original's size, as in a window where the option was never on.
TEST_F(ScaledTableTest, SwitchingOnFillsTheWindowAsItIsAndOffGivesTheOriginalBack) {
    EventRecorder originalMessages;
    MainWindow original(originalMessages, test::gIdentity, 2718);
    show(original);
    QTest::mouseClick(&original.canvas(), Qt::LeftButton, {}, centreOf(8).toPoint());
    const QSize originalSize = window->size();
    ASSERT_EQ(originalSize, original.size());

    window->resize(originalSize + QSize(300, 200));
    ASSERT_TRUE(test::eventually([&] { return window->size() == originalSize + QSize(300, 200); }));
    const int deckRow = static_cast<int>(58 * ratio());
    EXPECT_EQ(firstNotGreen(QPoint(0, deckRow), {1, 0}).x(), qRound(24 * ratio()))
        << "off: the table stays at the top left";
    setScaling(true);
    EXPECT_EQ(window->size(), originalSize + QSize(300, 200)) << "on: the window as it is";
    ASSERT_TRUE(test::eventually([&] {
        return firstNotGreen(QPoint(0, fit().onSurface(centreOf(0)).toPoint().y()), {1, 0}).x() ==
               qRound(fit().onSurface({24, 0}).x());
    })) << "the table fills it";
    clickTable(centreOf(8));
    giveTheTable({500, 360});
    EXPECT_EQ(window->controller().state().selection, (PileRef{Inner, 1}));

    setScaling(false);
    EXPECT_EQ(window->size(), originalSize);
    EXPECT_EQ(canvas().minimumSize(), QSize(770, 536));
    ASSERT_TRUE(test::eventually([&] { return surface() == original.canvas().surface(); }))
        << "pixel for pixel the original's";
    const QList<QWidget*> controls = canvas().findChildren<QWidget*>();
    ASSERT_EQ(controls.size(), 18) << "the caption, the box, and its eight panels and counters";
    for (const QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        ASSERT_FALSE(control->objectName().isEmpty());
        const QWidget* same = original.canvas().findChild<QWidget*>(control->objectName());
        ASSERT_NE(same, nullptr);
        EXPECT_EQ(control->geometry(), same->geometry());
        EXPECT_EQ(control->font(), same->font());
    }
    EXPECT_EQ(window->findChild<QFrame*>(QStringLiteral("panel21"))->lineWidth(), 3);
}

TEST_F(ScaledTableTest, TheWindowMayBeMadeSmallOnlyWhileTheTableGrowsWithIt) {
    const QSize small(400, 320);
    window->resize(small);
    QCoreApplication::processEvents();
    EXPECT_GE(canvas().width(), 770);
    EXPECT_GE(canvas().height(), 536);
    setScaling(true);
    window->resize(small);
    ASSERT_TRUE(test::eventually([&] { return window->size() == small; }));
    EXPECT_LT(canvas().height(), 536);
    EXPECT_EQ(canvas().minimumSize(), QSize(385, 268)) << "half the table at the least";
}

// Maximised, the table fills the screen; restored, it is as before. Switched off while
// maximised, the window goes back to the original's size.
TEST_F(ScaledTableTest, MaximisingAndRestoring) {
    const QSize originalSize = window->size();
    setScaling(true);
    giveTheTable({700, 500});
    const QSize normal = window->size();
    window->showMaximized();
    ASSERT_TRUE(
        test::eventually([&] { return window->isMaximized() && window->size() != normal; }));
    QCoreApplication::processEvents();
    const auto deckLeft = [&] {
        return firstNotGreen(QPoint(0, fit().onSurface(centreOf(0)).toPoint().y()), {1, 0}).x();
    };
    ASSERT_TRUE(test::eventually(
        [&] { return surface().size() == (QSizeF(canvas().size()) * ratio()).toSize(); }));
    EXPECT_NEAR(deckLeft(), fit().onSurface({24, 0}).x(), kEdge);
    window->showNormal();
    ASSERT_TRUE(
        test::eventually([&] { return !window->isMaximized() && window->size() == normal; }));
    ASSERT_TRUE(test::eventually(
        [&] { return surface().size() == (QSizeF(canvas().size()) * ratio()).toSize(); }));
    EXPECT_NEAR(deckLeft(), fit().onSurface({24, 0}).x(), kEdge);

    window->showMaximized();
    ASSERT_TRUE(test::eventually([&] { return window->isMaximized(); }));
    setScaling(false);
    ASSERT_TRUE(test::eventually([&] { return !window->isMaximized(); }));
    EXPECT_TRUE(test::eventually([&] { return window->size() == originalSize; }));
}

// ---- The window's size and state, kept for the next start ----

TarvelApplication& app() {
    return *static_cast<TarvelApplication*>(QCoreApplication::instance());
}

// A game from start to F10, which runs `play` on its window first.
void playAndEnd(const std::function<void(MainWindow&)>& play) {
    const int code = runTarvel(app(), test::gIdentity, 1, [&play](MainWindow& window) {
        QTimer::singleShot(0, &window, [&window, &play] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            play(window);
            QTest::keyClick(&window, Qt::Key_F10);
        });
    });
    EXPECT_EQ(code, 0);
}

TEST(KeptPlacement, TheEndOfAGameKeepsTheWindowsSizeAndStateWhileTheTableGrowsWithIt) {
    test::PrivateSettings settings(test::kPlainSettings);
    playAndEnd([](MainWindow& window) {
        window.preferences().options.tableScaling = true;
        window.applyOptions();
        window.resize(1000, 700);
    });
    EXPECT_EQ(settings.value("windowWidth"), QStringLiteral("1000"));
    EXPECT_EQ(settings.value("windowHeight"), QStringLiteral("700"));
    EXPECT_EQ(settings.value("windowMaximised"), QStringLiteral("0"));

    playAndEnd([](MainWindow& window) {
        window.preferences().options.tableScaling = true;
        window.applyOptions();
        window.resize(900, 650);
        window.showMaximized();
        EXPECT_TRUE(test::eventually([&window] { return window.isMaximized(); }));
    });
    EXPECT_EQ(settings.value("windowWidth"), QStringLiteral("900")) << "the size to restore";
    EXPECT_EQ(settings.value("windowHeight"), QStringLiteral("650"));
    EXPECT_EQ(settings.value("windowMaximised"), QStringLiteral("1"));

    const QByteArray before = settings.bytes();
    playAndEnd([](MainWindow& window) { window.resize(1100, 800); });
    EXPECT_EQ(settings.bytes(), before) << "the original's table keeps nothing";
}

// With the option off, a kept size and state are left aside: the window is the original's.
TEST(KeptPlacement, TheOriginalsWindowLeavesAKeptPlacementAside) {
    EventRecorder messages;
    QSize plainSize;
    {
        test::PrivateSettings settings(test::kPlainSettings);
        plainSize = MainWindow(messages, test::gIdentity, 1).size();
    }
    test::PrivateSettings settings(test::kPlainSettings +
                                   "windowWidth=1200\nwindowHeight=900\nwindowMaximised=1\n");
    MainWindow window(messages, test::gIdentity, 1);
    EXPECT_EQ(window.preferences().window, (WindowPlacement{1200, 900, true}));
    EXPECT_EQ(window.size(), plainSize);
    EXPECT_FALSE(window.windowState().testFlag(Qt::WindowMaximized));
}

// The option itself is stored with the settings dialog's «Игра» tab: until the settings file
// switches it, a start cannot have it on.
TEST(KeptPlacement, AStartWithTheTableGrowingTakesTheKeptSizeAndState) {
    EventRecorder messages;
    const QByteArray scaled = test::kPlainSettings + "tableScaling=1\n";
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    const QSize kept = available - QSize(10, 40);
    const auto keptAs = [&scaled](QSize size, bool maximised) {
        return scaled + QStringLiteral("windowWidth=%1\nwindowHeight=%2\nwindowMaximised=%3\n")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(maximised ? 1 : 0)
                            .toLatin1();
    };
    {
        test::PrivateSettings settings(keptAs(kept, false));
        MainWindow window(messages, test::gIdentity, 1);
        ASSERT_TRUE(window.preferences().options.tableScaling) << "read from the settings";
        EXPECT_EQ(window.size(), kept);
        EXPECT_FALSE(window.windowState().testFlag(Qt::WindowMaximized));
    }
    {
        test::PrivateSettings settings(keptAs(kept - QSize(0, 20), true));
        MainWindow window(messages, test::gIdentity, 1);
        EXPECT_EQ(window.size(), kept - QSize(0, 20)) << "the size it is restored to";
        window.show();
        EXPECT_TRUE(test::eventually([&window] { return window.isMaximized(); }));
    }
    {
        // More than the screen holds: what it does hold.
        test::PrivateSettings settings(keptAs(available + QSize(5000, 5000), false));
        MainWindow window(messages, test::gIdentity, 1);
        EXPECT_EQ(window.size(), available.expandedTo(window.minimumSizeHint()));
    }
}

}  // namespace
}  // namespace tarvel
