// SPDX-License-Identifier: GPL-3.0-or-later
// Icons by resource name: the disguise programs, the game's own icon, unknown names.
#include "ui/art/AppIcons.h"
#include "ui/art/ButtonGlyphs.h"
#include "ui/desktop/DisguiseProgram.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Counts every pixel whose alpha is above zero, so a faint antialiased edge weighs as much as a
// solid one. The fixed ratio of 1.0 makes size mean physical pixels, whatever the screen, so
// callers can compare the result with a share of size * size.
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

// Equality fails in both directions: on a resource that iconNames() omits and on a name that has
// no resource. Both lists are sorted first because QStringList compares element by element, in
// order.
TEST(AppIcons, TheResourcesHoldExactlyTheNamedIcons) {
    QStringList held = QDir(QStringLiteral(":/icons")).entryList();
    held.replaceInStrings(QStringLiteral(".svg"), QString());
    QStringList named = iconNames();
    held.sort();
    named.sort();
    EXPECT_EQ(held, named);
}

// The size an icon is declared to be drawn for is the size its picture was drawn at.
TEST(AppIcons, EveryNamedIconLoadsAndPaintsAtItsDeclaredSize) {
    for (const QString& name : iconNames()) {
        SCOPED_TRACE(name.toStdString());
        const QIcon icon = loadIcon(name);
        ASSERT_FALSE(icon.isNull());
        const QSize declared = iconNaturalSize(name);
        EXPECT_EQ(QSvgRenderer(QStringLiteral(":/icons/%1.svg").arg(name)).defaultSize(), declared);
        // more than a speck: at least a quarter of the icon is drawn
        const int size = declared.width();
        // The square comes from the width alone. At 16 pixels, more than 64 of the 256 must be
        // painted.
        EXPECT_GT(paintedPixels(icon, size), size * size / 4);
    }
}

TEST(AppIcons, TheDisguiseIconsAndTheGameIconAllDiffer) {
    QStringList names;
    for (const DisguiseProgram& program : kDisguisePrograms) {
        names.append(QString::fromLatin1(program.iconName));
    }
    names.append(QString::fromLatin1(kGameIconName));
    for (qsizetype i = 0; i < names.size(); ++i) {
        // Starting at i + 1 takes each pair once and never compares an icon with itself. A name
        // repeated in the list fails too, since its two images are equal.
        for (qsizetype j = i + 1; j < names.size(); ++j) {
            const QImage a = loadIcon(names[i]).pixmap(16, 16).toImage();
            const QImage b = loadIcon(names[j]).pixmap(16, 16).toImage();
            EXPECT_NE(a, b) << names[i].toStdString() << " and " << names[j].toStdString();
        }
    }
}

TEST(AppIcons, UnknownNamesGiveANullIcon) {
    // Lookup must be exact: a file suffix, a path or a leading space is not stripped to find a
    // match.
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
        // Integer division gives 324 / 8 = 40, so at least 41 pixels must be painted.
        EXPECT_GT(paintedPixels(icon, 18), 18 * 18 / 8);
        images.push_back(icon.pixmap(18, 18).toImage());
    }
    // A null icon ends the test at the assertion above, so all three images exist here, in the
    // order of glyphs.
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[0], images[2]);
    EXPECT_NE(images[1], images[2]);
}

TEST(ButtonGlyphs, TheHelpGlyphHasADisabledImageOfItsOwn) {
    const QIcon help = buttonGlyph(ButtonGlyph::Help);
    const QImage normal = help.pixmap(QSize(18, 18), 1.0, QIcon::Normal).toImage();
    const QImage disabled = help.pixmap(QSize(18, 18), 1.0, QIcon::Disabled).toImage();
    // Qt greys the normal picture when an icon has no disabled one, so differing from normal
    // proves little; the match with this file does.
    const QImage ownDisabled =
        QIcon(QStringLiteral(":/buttons/help-disabled.svg")).pixmap(18, 18).toImage();
    EXPECT_NE(normal, disabled);
    // QImage treats images of different formats as unequal, so both sides are brought to one
    // format.
    EXPECT_EQ(disabled.convertToFormat(QImage::Format_ARGB32),
              ownDisabled.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace tarvel
