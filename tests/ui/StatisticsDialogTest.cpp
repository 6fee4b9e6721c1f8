// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics dialog as the player reads it: the figures of both kinds of deal and of the
// games with help, the reset that asks first, and what it says of a damaged file.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "WindowFixtures.h"
#include "ui/statistics/StatisticsDialog.h"

namespace tarvel {
namespace {

class StatisticsDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QTemporaryDir folder;
    StatisticsFile file{folder.path() + QStringLiteral("/statistics")};
    QStringList told;
    bool answer = false;
    int asked = 0;
    std::function<void(const QString&)> tell = [this](const QString& text) { told << text; };
    std::function<bool(QWidget*)> confirm = [this](QWidget*) {
        ++asked;
        return answer;
    };
};

TEST_F(StatisticsDialogTest, ShowsBothKindsOfDealAndResetsOnlyWhenTheAnswerIsYes) {
    for (const GameResult& game : {GameResult{false, true, 185}, GameResult{false, true, 3725},
                                   GameResult{false, false, 0}, GameResult{true, true, 42}}) {
        ASSERT_EQ(file.add(game).problem, QString());
    }
    StatisticsDialog dialog(file, tell, confirm);
    const QStringList shuffled{"3", "2", "1", "66 %", "0", "2", "3 мин 05 с"};
    const QStringList chosen{"1", "1", "0", "100 %", "1", "1", "42 с"};
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(dialog.figure(row, 0), shuffled[row]) << "row " << row;
        EXPECT_EQ(dialog.figure(row, 1), chosen[row]) << "row " << row;
    }
    dialog.resetButton().click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog.figure(0, 0), QStringLiteral("3")) << "no: nothing is reset";
    EXPECT_EQ(file.load().statistics.shuffled.played, 3);
    answer = true;
    dialog.resetButton().click();
    EXPECT_EQ(dialog.figure(0, 0), QStringLiteral("0"));
    EXPECT_EQ(dialog.figure(3, 0), QStringLiteral("—")) << "no share before a game";
    EXPECT_EQ(dialog.figure(6, 1), QStringLiteral("—"));
    EXPECT_EQ(file.load().statistics, Statistics{});
    EXPECT_TRUE(told.isEmpty());
}

// A game with help is shown with help only, a deal chosen by number too; and no figure or title
// is cut, the widest the figures may grow to included.
TEST_F(StatisticsDialogTest, ShowsTheGamesWithHelpApartAndEveryTextWhole) {
    for (const GameResult& game :
         {GameResult{false, true, 185}, GameResult{false, true, 60, true},
          GameResult{true, false, 0, true}, GameResult{true, true, 42, true}}) {
        ASSERT_EQ(file.add(game).problem, QString());
    }
    StatisticsDialog dialog(file, tell, confirm);
    const QStringList columns[] = {
        {"1", "1", "0", "100 %", "1", "1", "3 мин 05 с"},
        {"0", "0", "0", "—", "0", "0", "—"},
        {"3", "2", "1", "66 %", "1", "1", "42 с"},
    };
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 7; ++row) {
            EXPECT_EQ(dialog.figure(row, column), columns[column][row])
                << "row " << row << " column " << column;
        }
    }

    QFile full(file.path());
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    constexpr std::int64_t kMost = (std::int64_t{1} << 62) - 1;
    const QByteArray most = QByteArray::number(kMost);
    const QByteArray line =
        ' ' + most + " 1 " + QByteArray::number(kMost - 1) + " 1 1 " + most + '\n';
    full.write("tarvel-statistics 2\nshuffled" + line + "chosen" + line + "assisted" + line);
    full.close();
    StatisticsDialog widest(file, tell, confirm);
    ASSERT_EQ(widest.figure(0, 2), QString::fromLatin1(most));
    widest.show();
    for (const QLabel* label : widest.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->width(), label->sizeHint().width()) << "cut";
        EXPECT_TRUE(widest.rect().contains(label->geometry()));
    }
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(StatisticsDialogTest, ADamagedFileIsToldOfAndCountingStartsAfresh) {
    QFile damaged(file.path());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("tarvel-statistics 1\ngarbage\n");
    damaged.close();
    StatisticsDialog dialog(file, tell, confirm);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("повреждён"))) << told[0].toStdString();
    EXPECT_EQ(dialog.figure(0, 0), QStringLiteral("0"));
}

TEST(StatisticsTimes, ReadAsThePlayerSaysThem) {
    const std::pair<std::int64_t, const char*> times[] = {
        {0, "0 с"},           {59, "59 с"},           {60, "1 мин 00 с"},
        {185, "3 мин 05 с"},  {3599, "59 мин 59 с"},  {3600, "1 ч 00 мин"},
        {3725, "1 ч 02 мин"}, {90061, "25 ч 01 мин"},
    };
    for (const auto& [seconds, text] : times) {
        EXPECT_EQ(StatisticsDialog::timeText(seconds), QString::fromUtf8(text)) << seconds;
    }
}

TEST(StatisticsTimes, ReadAsAnEnglishPlayerSaysThem) {
    const test::GameLanguage english(Language::English);
    const std::pair<std::int64_t, const char*> times[] = {
        {59, "59 s"}, {185, "3 min 05 s"}, {3725, "1 h 02 min"}, {90061, "25 h 01 min"}};
    for (const auto& [seconds, text] : times) {
        EXPECT_EQ(StatisticsDialog::timeText(seconds), QString::fromUtf8(text)) << seconds;
    }
}

}  // namespace
}  // namespace tarvel
