// SPDX-License-Identifier: GPL-3.0-or-later
// Icons by resource name: the disguise programs, the game's own icon, unknown names.
#include "AppIcons.h"
#include "ButtonGlyphs.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

struct IconCase {
    const char* name;
    int size;
};

// The disguise table's icons in its row order, then the game's own.
const IconCase kIcons[] = {
    {"ACCESS", 16},    {"ACROBAT", 16},  {"BCB", 16},       {"DREAMWIEVER", 16}, {"EXCEL", 16},
    {"IEXPLORER", 16}, {"AVPCENTR", 16}, {"AVPSCANER", 16}, {"NDD", 16},         {"NU", 16},
    {"OPERA", 16},     {"OUTLOOK", 16},  {"PHOTOSHOP", 16}, {"THEBATH", 16},     {"WINAMP", 16},
    {"WINCOM", 32},    {"WINRAR", 16},   {"WINZIP", 16},    {"WORD", 16},        {"WORDDOC", 16},
    {"MAINICON", 32},  {"AAMAIN", 32},
};

int paintedPixels(const QIcon& icon, int size) {
    const QImage image =
        icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            painted += qAlpha(image.pixel(x, y)) > 0;
        }
    }
    return painted;
}

TEST(AppIcons, EveryNamedIconLoadsAndPaints) {
    for (const IconCase& c : kIcons) {
        const QString name = QString::fromLatin1(c.name);
        const QIcon icon = loadIcon(name);
        ASSERT_FALSE(icon.isNull()) << c.name;
        EXPECT_EQ(iconNaturalSize(name), QSize(c.size, c.size)) << c.name;
        // more than a speck: at least a quarter of the icon is drawn
        EXPECT_GT(paintedPixels(icon, c.size), c.size * c.size / 4) << c.name;
        EXPECT_TRUE(iconNames().contains(name)) << c.name;
    }
    EXPECT_EQ(iconNames().size(), static_cast<qsizetype>(std::size(kIcons)));
}

TEST(AppIcons, IconsOfDifferentProgramsDiffer) {
    for (std::size_t i = 0; i + 1 < std::size(kIcons) - 1; ++i) {  // AAMAIN repeats MAINICON
        for (std::size_t j = i + 1; j < std::size(kIcons) - 1; ++j) {
            const QImage a = loadIcon(QString::fromLatin1(kIcons[i].name)).pixmap(16, 16).toImage();
            const QImage b = loadIcon(QString::fromLatin1(kIcons[j].name)).pixmap(16, 16).toImage();
            EXPECT_NE(a, b) << kIcons[i].name << " and " << kIcons[j].name;
        }
    }
}

TEST(AppIcons, UnknownNamesGiveANullIcon) {
    for (const char* name :
         {"", "NOTEPAD", "word", "MAINICON.svg", "../cards/00", "/icons/WORD", " WORD"}) {
        EXPECT_TRUE(loadIcon(QString::fromLatin1(name)).isNull()) << '"' << name << '"';
    }
}

TEST(ButtonGlyphs, EachGlyphPaintsAndDiffersFromTheOthers) {
    const ButtonGlyph glyphs[] = {ButtonGlyph::Ok, ButtonGlyph::Cancel, ButtonGlyph::Help};
    std::vector<QImage> images;
    for (const ButtonGlyph glyph : glyphs) {
        const QIcon icon = buttonGlyph(glyph);
        ASSERT_FALSE(icon.isNull());
        EXPECT_GT(paintedPixels(icon, 18), 18 * 18 / 8);
        images.push_back(icon.pixmap(18, 18).toImage());
    }
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[0], images[2]);
    EXPECT_NE(images[1], images[2]);
}

TEST(ButtonGlyphs, TheHelpGlyphHasADisabledImageOfItsOwn) {
    const QIcon help = buttonGlyph(ButtonGlyph::Help);
    const QImage normal = help.pixmap(QSize(18, 18), 1.0, QIcon::Normal).toImage();
    const QImage disabled = help.pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage();
    const QImage ownDisabled =
        QIcon(QStringLiteral(":/buttons/help-disabled.svg")).pixmap(18, 18).toImage();
    EXPECT_NE(normal, disabled);
    EXPECT_EQ(disabled.convertToFormat(QImage::Format_ARGB32),
              ownDisabled.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace tarvel
