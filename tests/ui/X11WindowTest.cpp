// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a real X server with a window manager (run through under-x11.sh): what
// only a real window system does, minimising, restoring and uncovering.
#include <gtest/gtest.h>

#include <QTest>

#include <memory>

#include "WindowFixtures.h"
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

}  // namespace
}  // namespace tarvel
