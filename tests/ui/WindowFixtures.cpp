// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the window tests.
#include "WindowFixtures.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QRegion>
#include <QSettings>
#include <QTest>

#include <algorithm>

#include "ModelFixtures.h"
#include "app/LanguageChoice.h"
#include "control/Words.h"
#include "model/Invariants.h"
#include "ui/art/CardImages.h"
#include "ui/help/HelpWindow.h"
#include "ui/table/TableCanvas.h"

namespace tarvel {

// Sets up what a window test runs against and reads back what the window shows, says and saves.
// The language, the settings folder and the accessibility switch belong to the whole process, so
// the objects that set them are made before the window they are meant for, as
// SpeakingWindow::start does with its settings. Other helpers run the event loop while they wait,
// or compare pixels after turning widget coordinates into device pixels with the surface's ratio.
void PrintTo(Language language, std::ostream* out) {
    *out << test::languageName(language);
}

}  // namespace tarvel

namespace tarvel::test {

// The ASSERT leaves this function alone: after an inconsistent layout the window keeps its former
// position and the calling test runs on. The deck is filled after `lay`, since it takes whatever
// cards the layout has not placed.
void layOutByHand(MainWindow& window, const std::function<void(GameState&)>& lay) {
    GameState state = emptyTable();
    lay(state);
    fillDeckWithTheRest(state);
    ASSERT_EQ(findInconsistency(state), "");
    window.controller().loadPosition(state);
    window.controller().paintTable();
}

std::vector<QPoint> pixelsOverTheSurface(TableCanvas& canvas) {
    const QImage shown = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage surface = canvas.surface().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = surface.devicePixelRatio();
    QRegion controls;
    // Direct children only, because a deeper widget's geometry is relative to its own parent.
    // Geometry is in widget units: at ratio 1.5 a control at (10, 20) is left out from device
    // pixel (15, 30).
    for (const QWidget* control : canvas.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls += QRect((QPointF(control->geometry().topLeft()) * ratio).toPoint(),
                          (QSizeF(control->geometry().size()) * ratio).toSize());
    }
    std::vector<QPoint> differing;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (shown.pixel(x, y) != surface.pixel(x, y) && !controls.contains(QPoint(x, y))) {
                differing.emplace_back(x, y);
            }
        }
    }
    return differing;
}

void SpeakingWindow::start(const QByteArray& conf, DealNumber deal) {
    settings = std::make_unique<PrivateSettings>(conf);
    window = std::make_unique<MainWindow>(messages, gIdentity, deal);
    window->createSettingsDialog();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    comeBack();
    // Connected last, so `spoken` holds nothing of what was said while the window was opening.
    QObject::connect(&window->canvas(), &TableCanvas::resultSpoken, &listener,
                     [this](const QString& text) { spoken << text; });
}

void SpeakingWindow::comeBack() {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

GameLanguage::GameLanguage(Language language) {
    applyLanguage(language, translator_);
}

// The translator leaves the application as it goes.
GameLanguage::~GameLanguage() {
    // Russian whatever the language was before, so an object nested inside another does not bring
    // the outer one's language back.
    useLanguage(Language::Russian);
}

PrivateSettings::PrivateSettings(const QByteArray& conf) {
    const QString config = dir_.path() + QStringLiteral("/config");
    // Opening a file for writing does not create its folder, so this path must agree with the one
    // in file().
    QDir().mkpath(config + QStringLiteral("/Ombrelux"));
    qputenv("HOME", QFile::encodeName(dir_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path() + QStringLiteral("/data")));
    // An empty text leaves no file at all, which is a different start from an empty file.
    if (!conf.isEmpty()) {
        QFile out(file());
        if (out.open(QIODevice::WriteOnly)) {
            out.write(conf);
        }
    }
}

QString PrivateSettings::file() const {
    return dir_.path() + QStringLiteral("/config/Ombrelux/Tarvel1.2.conf");
}

QString PrivateSettings::value(const char* key) const {
    // QSettings keeps what it read of a file for the whole process, by path: a copy under a
    // new name is read from the disk.
    static int copies = 0;
    // The counter is shared by all objects and rises before use (read-1, read-2), so no path is
    // read twice.
    const QString copy = dir_.path() + QStringLiteral("/read-%1.conf").arg(++copies);
    if (!QFile::copy(file(), copy)) {
        return {};
    }
    const QSettings settings(copy, QSettings::IniFormat);
    const QVariant value = settings.value(QString::fromLatin1(key));
    return value.isValid() ? value.toString() : QString();
}

QByteArray PrivateSettings::bytes() const {
    QFile in(file());
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A message box's own event loop still fires this timer, which is how a box that blocks the test
// gets answered. The timer is a member, so polling ends with the object.
BoxAnswerer::BoxAnswerer(std::function<void()> seen) : seen_(std::move(seen)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (seen_) {
                seen_();
            }
            // Noted before the click, since the box may be gone once it is answered. The box must
            // have an OK button.
            boxes.push_back({box->windowTitle(), box->text(), box->icon(),
                             static_cast<int>(box->buttons().size())});
            box->button(QMessageBox::Ok)->click();
        }
    });
    timer_.start();
}

bool eventually(const std::function<bool()>& condition, int timeoutMs) {
    return QTest::qWaitFor(condition, timeoutMs);
}

bool showsPicture(const QImage& surface, int picture, QPoint origin) {
    const qreal ratio = surface.devicePixelRatio();
    const QImage expected =
        CardImages::render(picture, ratio).toImage().convertToFormat(QImage::Format_RGB32);
    // The origin is in units before scaling: (10, 20) at ratio 2 is compared from device pixel
    // (20, 40). The picture is rendered at the same ratio, so the sizes agree.
    const QPoint device = (QPointF(origin) * ratio).toPoint();
    const QImage shown =
        surface.copy(QRect(device, expected.size())).convertToFormat(QImage::Format_RGB32);
    return shown == expected;
}

// The offsets use `scale`, which is therefore declared first. A 1540 by 536 canvas gives min(2, 1)
// = 1, left 385 and top 0, so table point (10, 20) lies at (395, 20).
ExpectedFit::ExpectedFit(QSize canvas, qreal ratio)
    : scale(std::min(canvas.width() / 770.0, canvas.height() / 536.0)),
      left((canvas.width() - 770 * scale) / 2),
      top((canvas.height() - 536 * scale) / 2),
      ratio(ratio) {}

QPointF ExpectedFit::onWidget(QPointF table) const {
    return {left + table.x() * scale, top + table.y() * scale};
}

// A zero step on a green pixel would never end. A start outside the surface comes back unchanged.
QPoint firstNotGreen(const QImage& surface, QPoint from, QPoint step) {
    QPoint at = from;
    while (surface.rect().contains(at) && surface.pixelColor(at) == kGreen) {
        at += step;
    }
    return at;
}

// Top-level widgets include hidden ones, so the window found need not be on show.
HelpWindow* existingHelpWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<HelpWindow*>(widget)) {
            return window;
        }
    }
    return nullptr;
}

ScreenReader::ScreenReader() {
    QAccessible::setActive(true);
}

ScreenReader::~ScreenReader() {
    QAccessible::setActive(false);
}

// Qt keeps ownership of the interface; callers must not delete it.
QAccessibleTextInterface* textOf(QWidget* widget) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(widget);
    return interface != nullptr ? interface->textInterface() : nullptr;
}

QStringList readLines(QAccessibleTextInterface& text) {
    QStringList lines;
    int offset = 0;
    while (offset >= 0) {
        int start = -1;
        int end = -1;
        const QString line = text.textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        // The end counts as inside, so an empty line, where start equals end, passes.
        EXPECT_TRUE(start <= offset && offset <= end)
            << offset << " not in " << start << "-" << end;
        EXPECT_EQ(text.text(start, end), line) << "line " << lines.size();
        lines << line;
        int next = -1;
        text.textAfterOffset(offset, QAccessible::LineBoundary, &next, &end);
        // An offset that does not advance would repeat the same line for ever; -1, left when no
        // line follows, ends the loop normally.
        if (next >= 0 && next <= offset) {
            ADD_FAILURE() << "the line after " << offset << " starts at " << next;
            break;
        }
        offset = next;
    }
    return lines;
}

QString caretLine(QAccessibleTextInterface& text) {
    int start = -1;
    int end = -1;
    return text.textAtOffset(text.cursorPosition(), QAccessible::LineBoundary, &start, &end);
}

}  // namespace tarvel::test
