// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-artsheet: one PNG with every card picture at 1x and 2x, every icon and the About art.
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

#include "ui/art/AppIcons.h"
#include "ui/art/ButtonGlyphs.h"
#include "ui/art/CardImages.h"
#include "ui/art/PictureNumbers.h"

namespace {

// Draws the art onto one tall green image, section by section, and saves the used part as a PNG. A
// running y goes by reference through every Sheet method that adds a section; each one draws from
// y downwards and moves it past what it drew, so the order of calls in main is the order on the
// sheet. The Sheet borrows the painter and shares its font and pen between methods. setWidth has
// to come before icons, which wraps its rows at that width.
constexpr int kMargin = 16;
constexpr int kPerRow = 13;  // one suit per row
constexpr int kLabel = 16;

// The pixels of a rendering exactly as rendered: drawn at ratio 1 so a 2x picture shows
// its own 142 x 192 pixels instead of being scaled back down.
QImage physical(const QPixmap& pixmap) {
    QImage image = pixmap.toImage();
    image.setDevicePixelRatio(1.0);
    return image;
}

// The drawing is stretched to the whole image, so the caller's size decides the proportions. The
// transparent fill is needed because a new QImage has undefined content, and it lets the sheet's
// background show through.
QImage renderSvg(const QString& path, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

class Sheet {
public:
    explicit Sheet(QPainter& painter) : painter_(painter) {}

    // The text baseline lies 20 pixels below y and the section starts at 32. The painter keeps its
    // font between calls, so the small label font is put back at the end; otherwise the labels
    // that follow would come out large and bold.
    void heading(const QString& text, int& y) {
        QFont font = painter_.font();
        font.setPixelSize(18);
        font.setBold(true);
        painter_.setFont(font);
        painter_.setPen(Qt::white);
        painter_.drawText(kMargin, y + 20, text);
        y += 32;
        label_font();
    }

    // Text is centred in a strip as wide as the picture above it.
    void label(const QString& text, int x, int y, int width) {
        painter_.setPen(QColor(230, 240, 230));
        painter_.drawText(QRect(x, y, width, kLabel), Qt::AlignCenter, text);
    }

    void label_font() {
        QFont font = painter_.font();
        font.setPixelSize(11);
        font.setBold(false);
        painter_.setFont(font);
    }

    // The card set at one ratio, laid out one suit per row.
    void cards(qreal ratio, int& y) {
        const int cw = static_cast<int>(tarvel::CardImages::kWidth * ratio);
        const int ch = static_cast<int>(tarvel::CardImages::kHeight * ratio);
        // With 71 by 96 cards at ratio 1, picture 15 falls in column 2 of row 1: x is 16 + 2 * 81
        // = 178 and top is y + 120.
        for (int n = 0; n < tarvel::kPictureCount; ++n) {
            const int x = kMargin + (n % kPerRow) * (cw + 10);
            const int top = y + (n / kPerRow) * (ch + kLabel + 8);
            painter_.drawImage(x, top, physical(tarvel::CardImages::render(n, ratio)));
            label(QString::number(n), x, top + ch + 2, cw);
        }
        // The division rounds up, so a last row that is only partly filled still gets its full
        // height: 14 pictures would take two rows.
        y += ((tarvel::kPictureCount + kPerRow - 1) / kPerRow) * (ch + kLabel + 8) + 8;
    }

    void icons(int& y) {
        int x = kMargin;
        int rowHeight = 0;
        for (const QString& name : tarvel::iconNames()) {
            const QSize natural = tarvel::iconNaturalSize(name);
            const QIcon icon = tarvel::loadIcon(name);
            // Room for the natural and the doubled picture plus 90 for gaps and the name. A 32
            // pixel icon gets a cell of 154, with the pictures at offsets 4 and 44, the second
            // ending at 108.
            const int cell = 2 * natural.width() + 90;
            // The finished row's height is added only on wrapping, because it is not known until
            // its tallest icon has been placed.
            if (x + cell > width_) {
                x = kMargin;
                y += rowHeight;
                rowHeight = 0;
            }
            // On light grey as a taskbar shows them, at natural size and doubled.
            painter_.fillRect(x, y, cell - 8, 2 * natural.height() + 8, QColor(212, 208, 200));
            // The ratio of 1.0 asks for exactly the natural pixel size, whatever the screen's
            // density.
            painter_.drawImage(x + 4, y + 4, icon.pixmap(natural, 1.0).toImage());
            painter_.drawImage(x + natural.width() + 12, y + 4,
                               renderSvg(QStringLiteral(":/icons/%1.svg").arg(name), natural * 2));
            label(name, x, y + 2 * natural.height() + 10, cell - 8);
            x += cell;
            rowHeight = std::max(rowHeight, 2 * natural.height() + 12 + kLabel + 8);
        }
        // The last row never reaches the wrap above, so its height is added here.
        y += rowHeight;
        // The game icon at the sizes a desktop asks for.
        x = kMargin;
        for (int size : {16, 24, 32, 48, 64, 128}) {
            painter_.drawImage(x, y,
                               renderSvg(QStringLiteral(":/icons/MAINICON.svg"), {size, size}));
            label(QStringLiteral("%1").arg(size), x, y + size + 2, size);
            x += size + 16;
        }
        // The row is as tall as its largest icon, 128, plus the label and a gap.
        y += 128 + kLabel + 12;
    }

    void about(int& y) {
        int x = kMargin;
        // Both ratios share one row, each as a portrait with the logo to its right.
        for (qreal ratio : {1.0, 2.0}) {
            const QSize logo(static_cast<int>(140 * ratio), static_cast<int>(50 * ratio));
            const QSize portrait(static_cast<int>(80 * ratio), static_cast<int>(310 * ratio));
            painter_.drawImage(x, y, renderSvg(QStringLiteral(":/about/portrait.svg"), portrait));
            x += portrait.width() + 12;
            painter_.drawImage(x, y, renderSvg(QStringLiteral(":/about/logo.svg"), logo));
            label(QStringLiteral("%1x").arg(ratio), x, y + logo.height() + 4, logo.width());
            x += logo.width() + 24;
        }
        // The tallest item is the portrait at ratio 2, 620 pixels high.
        y += 310 * 2 + 16;
    }

    // Each glyph on a button-grey square, at 1x, 2x and, disabled, at 2x.
    void buttons(int& y) {
        int x = kMargin;
        const QSize natural(18, 18);
        for (const auto glyph :
             {tarvel::ButtonGlyph::Ok, tarvel::ButtonGlyph::Cancel, tarvel::ButtonGlyph::Help}) {
            const QIcon icon = tarvel::buttonGlyph(glyph);
            for (const auto& [ratio, mode] :
                 {std::pair{1.0, QIcon::Normal}, {2.0, QIcon::Normal}, {2.0, QIcon::Disabled}}) {
                // The glyph is requested at 36 by 36 with ratio 1.0 for the doubled case, so the
                // larger drawing itself is shown, on a square 4 pixels wider on each side.
                const QSize size = natural * ratio;
                painter_.fillRect(QRect(QPoint(x, y), size + QSize(8, 8)), QColor(212, 208, 200));
                painter_.drawImage(x + 4, y + 4, icon.pixmap(size, 1.0, mode).toImage());
                x += size.width() + 16;
            }
            x += 16;
        }
        y += 2 * natural.height() + 24;
    }

    // Until this is called the width is 0 and every icon would start a new row.
    void setWidth(int width) { width_ = width; }

private:
    QPainter& painter_;
    int width_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform is chosen only when neither an X11 nor a Wayland display is
    // announced, so the tool also starts on a machine without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvel-artsheet OUT.png\n");
        return 2;
    }
    // Wide enough for a row of doubled cards: with 71 pixel cards, 32 + 13 * 152 = 2008.
    const int width = 2 * kMargin + kPerRow * (2 * tarvel::CardImages::kWidth + 10);
    // The height is a fixed upper bound, since the real one is known only after drawing; new
    // sections must still fit within it.
    QImage sheet(width, 4400, QImage::Format_RGB32);
    sheet.fill(QColor(0, 100, 0));
    int y = kMargin;
    {
        // The inner block ends the painter before the sheet is copied.
        QPainter painter(&sheet);
        Sheet drawer(painter);
        drawer.setWidth(width);
        drawer.heading(QStringLiteral("Card pictures at 1x (71 x 96)"), y);
        drawer.cards(1.0, y);
        drawer.heading(QStringLiteral("Card pictures at 2x (142 x 192)"), y);
        drawer.cards(2.0, y);
        drawer.heading(
            QStringLiteral("Icons at natural size and 2x; the game icon at desktop sizes"), y);
        drawer.icons(y);
        drawer.heading(QStringLiteral("About box pictures at 1x and 2x"), y);
        drawer.about(y);
        drawer.heading(QStringLiteral("Button glyphs at 1x, 2x and disabled"), y);
        drawer.buttons(y);
    }
    // Cuts off the unused part below the last section.
    const QImage out = sheet.copy(0, 0, width, y);
    if (!out.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "tarvel-artsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
