// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a real X server with a window manager (run through under-x11.sh): what
// only a real window system does, minimising, restoring, uncovering and maximising.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <memory>

#include "WindowFixtures.h"
#include "assist/Assistant.h"
#include "control/EventRecorder.h"
#include "control/TableLayout.h"
#include "ui/table/MainWindow.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {
namespace {

class OnX11Server : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "needs an X server with a window manager: tests/ui/under-x11.sh";
        }
        window = std::make_unique<MainWindow>(messages, test::gIdentity, 11);
        window->createSettingsDialog();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents();
    }

    QColor pixel(QPoint at) const {
        const QImage& surface = window->canvas().surface();
        return surface.pixelColor((QPointF(at) * surface.devicePixelRatio()).toPoint());
    }

    // A frame a flash left behind on Outer 2, which nothing redraws.
    QPoint leaveAFrame() {
        const Point origin = *pileOrigin({Outer, 2});
        const QPoint onFrame(origin.x - 1, origin.y - 1);
        window->canvas().drawFrame(QPoint(origin.x, origin.y), test::kRed);
        EXPECT_EQ(pixel(onFrame), test::kRed);
        return onFrame;
    }

    test::PrivateSettings settings{test::kPlainSettings};
    EventRecorder messages;
    std::unique_ptr<MainWindow> window;
};

TEST_F(OnX11Server, RestoringFromMinimisedClearsALeftoverFrame) {
    const QPoint onFrame = leaveAFrame();
    window->showMinimized();
    // Qt notes the state at once; the window is gone from the screen only once the window
    // manager has done it.
    ASSERT_TRUE(test::eventually(
        [&] { return window->isMinimized() && !window->windowHandle()->isExposed(); }));
    window->showNormal();
    ASSERT_TRUE(test::eventually(
        [&] { return !window->isMinimized() && window->windowHandle()->isExposed(); }));
    EXPECT_TRUE(test::eventually([&] { return pixel(onFrame) == test::kGreen; }));
    EXPECT_TRUE(test::showsPicture(window->canvas().surface(),
                                   topImageIndex(window->controller().state(), Outer, 2),
                                   QPoint(pileOrigin({Outer, 2})->x, pileOrigin({Outer, 2})->y)));
}

TEST_F(OnX11Server, UncoveringTheWindowClearsALeftoverFrame) {
    const QPoint onFrame = leaveAFrame();
    // Another window over the table, then gone: the X server asks for what it uncovers.
    QWidget cover;
    cover.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    cover.setGeometry(QRect(window->canvas().mapToGlobal(QPoint(0, 0)), QSize(600, 500)));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    QCoreApplication::processEvents();
    EXPECT_EQ(pixel(onFrame), test::kRed) << "covering alone changes nothing";
    cover.hide();
    EXPECT_TRUE(test::eventually([&] { return pixel(onFrame) == test::kGreen; }));
}

// The window manager maximises the window and restores it: a table that grows with the window
// fills the screen, then its old size again; switched off while maximised, the window is the
// original's again.
TEST_F(OnX11Server, AHintOnShowIsDrawnAgainWhereTheTableIsUncovered) {
    const std::optional<Hint> hint = Assistant().hint(window->controller().state());
    ASSERT_TRUE(hint && hint->verdict != Verdict::NotWinnable);
    const PileRef framed = hint->step.kind == Step::Kind::Deck ? kNoPile : hint->step.from;
    const Point origin = placeOrigin(framed == kNoPile ? kDeckPlace : placeOf(framed));
    const QPoint onFrame(origin.x - 1, origin.y + 40);
    const QColor aqua(0, 255, 255);
    window->hintAction().trigger();
    // The search takes many times longer under the sanitizers.
    ASSERT_TRUE(test::eventually([&] { return pixel(onFrame) == aqua; }, 60'000));
    QElapsedTimer shown;
    shown.start();
    QWidget cover;
    cover.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    cover.setGeometry(QRect(window->canvas().mapToGlobal(QPoint(0, 0)), QSize(600, 500)));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    // Uncovered past the frames' blink, while they stay (two seconds from their start).
    QTest::qWait(600);
    QSignalSpy cleared(&window->canvas(), &TableCanvas::surfaceCleared);
    cover.hide();
    ASSERT_TRUE(cleared.wait(1000));
    if (shown.elapsed() > 1800) {
        GTEST_SKIP() << "the X server took too long: the hint's frames had gone by then";
    }
    EXPECT_EQ(pixel(onFrame), aqua);
}

TEST_F(OnX11Server, AGrowingTableFollowsMaximisingAndRestoring) {
    const QSize original = window->size();
    window->preferences().options.tableScaling = true;
    window->applyOptions();
    QCoreApplication::processEvents();
    const QRect available = window->screen()->availableGeometry();
    const QSize normal = (available.size() - QSize(100, 100)).expandedTo(window->minimumSizeHint());
    window->resize(normal);
    ASSERT_TRUE(test::eventually([&] { return window->size() == normal; }));
    TableCanvas& canvas = window->canvas();
    // The deck's left edge and Outer 2's bottom edge, where the scale for the canvas puts them.
    const auto tableFits = [&] {
        const QImage& surface = canvas.surface();
        const test::ExpectedFit fit(canvas.size(), surface.devicePixelRatio());
        if (surface.size() != (QSizeF(canvas.size()) * fit.ratio).toSize()) {
            return false;
        }
        const QPoint deck = fit.onSurface({59, 58}).toPoint();
        const QPoint outer2 = fit.onSurface({349, 486}).toPoint();
        const int left = test::firstNotGreen(surface, QPoint(0, deck.y()), {1, 0}).x();
        const int bottom =
            test::firstNotGreen(surface, QPoint(outer2.x(), surface.height() - 1), {0, -1}).y();
        return std::abs(left - fit.onSurface({24, 0}).x()) <= 1 &&
               std::abs(bottom + 1 - fit.onSurface({0, 534}).y()) <= 1;
    };
    EXPECT_TRUE(test::eventually(tableFits));

    window->showMaximized();
    ASSERT_TRUE(test::eventually(
        [&] { return window->isMaximized() && window->width() > normal.width(); }));
    EXPECT_GT(window->frameGeometry().width(), available.width() - 10) << "the screen's width";
    EXPECT_TRUE(test::eventually(tableFits)) << "maximised";
    EXPECT_EQ(window->normalGeometry().size(), normal) << "what is kept for the next start";

    window->showNormal();
    ASSERT_TRUE(
        test::eventually([&] { return !window->isMaximized() && window->size() == normal; }));
    EXPECT_TRUE(test::eventually(tableFits)) << "restored";

    window->showMaximized();
    ASSERT_TRUE(test::eventually([&] { return window->isMaximized(); }));
    window->preferences().options.tableScaling = false;
    window->applyOptions();
    EXPECT_TRUE(
        test::eventually([&] { return !window->isMaximized() && window->size() == original; }));
    EXPECT_TRUE(test::eventually([&] {
        return test::showsPicture(canvas.surface(),
                                  topImageIndex(window->controller().state(), Outer, 2),
                                  QPoint(pileOrigin({Outer, 2})->x, pileOrigin({Outer, 2})->y));
    })) << "the original's table";
}

}  // namespace
}  // namespace tarvel
