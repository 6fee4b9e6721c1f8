// SPDX-License-Identifier: GPL-3.0-or-later
// The table of disguise programs: its order, its one Cyrillic caption, and the icon of any row
// number a settings file may hold.
#include "ui/desktop/DisguiseProgram.h"

#include <QString>

#include <gtest/gtest.h>

#include <climits>

#include "ui/art/AppIcons.h"

namespace tarvel {
namespace {

TEST(DisguiseProgram, TheListIsInAlphabeticalOrderIgnoringCase) {
    for (std::size_t row = 1; row < kDisguisePrograms.size(); ++row) {
        const QString before = QString::fromUtf8(kDisguisePrograms[row - 1].listText);
        const QString after = QString::fromUtf8(kDisguisePrograms[row].listText);
        EXPECT_LT(before.compare(after, Qt::CaseInsensitive), 0)
            << before.toStdString() << " / " << after.toStdString();
    }
}

TEST(DisguiseProgram, TheBuildersCaptionStartsWithACyrillicEs) {
    const QString caption = QString::fromUtf8(kDisguisePrograms[2].defaultCaption);
    EXPECT_EQ(caption.front(), QChar(0x0421));
    EXPECT_EQ(caption.mid(1), QStringLiteral("++Builder 5"));
}

TEST(DisguiseProgram, EveryRowNumberHasAnIconOrExplicitlyNone) {
    for (std::int32_t row = 0; row < 20; ++row) {
        EXPECT_FALSE(loadIcon(QString::fromLatin1(disguiseIconName(row))).isNull()) << row;
    }
    EXPECT_STREQ(disguiseIconName(-1), "MAINICON");
    for (const std::int32_t row : {-2, 20, INT_MIN, INT_MAX}) {
        EXPECT_STREQ(disguiseIconName(row), "") << row;
        EXPECT_TRUE(loadIcon(QString::fromLatin1(disguiseIconName(row))).isNull()) << row;
    }
}

}  // namespace
}  // namespace tarvel
