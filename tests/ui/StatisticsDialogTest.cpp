// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics dialog as the player reads it: the figures of both kinds of deal and of the
// games with help, the reset that asks first, and what it says of a damaged file.
#include <gtest/gtest.h>

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <ostream>
#include <utility>
#include <vector>

#include "WindowFixtures.h"
#include "ui/statistics/StatisticsDialog.h"

namespace tarvel {
namespace {

// What the dialog says in a language: its title, headings, row titles and buttons, the figures
// that are words, and a word of the damaged file's message.
struct StatisticsTexts {
    Language language;
    QString title;
    // In the order of the dialog's figure columns 0 to 2. In the grid they stand one column
    // further right, after the row titles.
    QStringList headings;
    // The order is that of the row numbers figure() takes.
    QStringList rowTitles;
    QString reset;
    QString close;
    // Two wins in three games are 66.67 percent, and the dialog cuts the fraction off instead of
    // rounding to 67.
    QString twoThirds;
    QString all;
    QString threeMinutes;
    QString fortyTwoSeconds;
    // Only a fragment, sought with contains, so the message around it may be reworded.
    QString damaged;
};

void PrintTo(const StatisticsTexts& texts, std::ostream* out) {
    *out << test::languageName(texts.language);
}

const StatisticsTexts kStatisticsTexts[] = {
    {Language::Russian,
     "Статистика",
     {"Случайные раздачи", "Выбранные по номеру", "С помощью"},
     {"Сыграно партий:", "Выиграно:", "Проиграно:", "Доля выигрышей:", "Побед подряд сейчас:",
      "Самая длинная серия:", "Самая быстрая победа:"},
     "&Сбросить...",
     "&Закрыть",
     "66 %",
     "100 %",
     "3 мин 05 с",
     "42 с",
     "повреждён"},
    {Language::English,
     "Statistics",
     {"Random deals", "Chosen by number", "With help"},
     {"Games played:", "Won:", "Lost:", "Win rate:", "Current streak:", "Longest streak:",
      "Fastest win:"},
     "&Reset...",
     "&Close",
     "66%",
     "100%",
     "3 min 05 s",
     "42 s",
     "damaged"},
};

// Gives each test a statistics file in a temporary folder of its own, and callbacks in place of
// the message box and the reset question, which record what the dialog tells and how often it
// asks.
class StatisticsDialogTest : public ::testing::TestWithParam<StatisticsTexts> {
protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    const StatisticsTexts& texts = GetParam();
    const test::GameLanguage language{texts.language};
    QTemporaryDir folder;
    // Built from the folder's path, so folder must be declared before it.
    StatisticsFile file{folder.path() + QStringLiteral("/statistics")};
    QStringList told;
    bool answer = false;
    int asked = 0;
    std::function<void(const QString&)> tell = [this](const QString& text) { told << text; };
    // Reads answer at each call, so a test can change the reply while the dialog is open.
    std::function<bool(QWidget*)> confirm = [this](QWidget*) {
        ++asked;
        return answer;
    };
};

INSTANTIATE_TEST_SUITE_P(EachLanguage, StatisticsDialogTest, ::testing::ValuesIn(kStatisticsTexts),
                         test::nameOfLanguageRun);

// The text of the label the dialog's grid shows in a row and column.
QString gridText(const StatisticsDialog& dialog, int row, int column) {
    const auto* grid = dialog.findChild<QGridLayout*>();
    const QLayoutItem* item = grid != nullptr ? grid->itemAtPosition(row, column) : nullptr;
    const auto* label = item != nullptr ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
    // Matches no expected text, so a missing cell is reported as a mismatch instead of crashing on
    // a null pointer.
    return label != nullptr ? label->text() : QStringLiteral("(no label)");
}

TEST_P(StatisticsDialogTest, ShowsBothKindsOfDealAndResetsOnlyWhenTheAnswerIsYes) {
    // The first field picks the column: three random deals (won in 185 s, won in 3725 s, lost) and
    // one deal chosen by number, won in 42 s.
    for (const GameResult& game : {GameResult{false, true, 185}, GameResult{false, true, 3725},
                                   GameResult{false, false, 0}, GameResult{true, true, 42}}) {
        ASSERT_EQ(file.add(game).problem, QString());
    }
    StatisticsDialog dialog(file, tell, confirm);
    EXPECT_EQ(dialog.windowTitle(), texts.title);
    EXPECT_EQ(dialog.resetButton().text(), texts.reset);
    EXPECT_EQ(dialog.closeButton().text(), texts.close);
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(gridText(dialog, 0, column + 1), texts.headings[column]) << "column " << column;
    }
    // The loss came last, so the current streak is 0 while the longest stays 2. The fastest win is
    // 185 s, or 3 min 05 s; the lost game's 0 seconds do not count.
    const QStringList shuffled{"3", "2", "1", texts.twoThirds, "0", "2", texts.threeMinutes};
    const QStringList chosen{"1", "1", "0", texts.all, "1", "1", texts.fortyTwoSeconds};
    for (int row = 0; row < 7; ++row) {
        EXPECT_EQ(gridText(dialog, row + 1, 0), texts.rowTitles[row]) << "row " << row;
        EXPECT_EQ(dialog.figure(row, 0), shuffled[row]) << "row " << row;
        EXPECT_EQ(dialog.figure(row, 1), chosen[row]) << "row " << row;
    }
    dialog.resetButton().click();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog.figure(0, 0), QStringLiteral("3")) << "no: nothing is reset";
    // Loaded anew from the file, to show that the refusal left the stored figures alone and not
    // just the displayed ones.
    EXPECT_EQ(file.load().statistics.shuffled.played, 3);
    answer = true;
    // The same dialog must refresh its figures by itself after the reset; it is not opened again.
    dialog.resetButton().click();
    EXPECT_EQ(dialog.figure(0, 0), QStringLiteral("0"));
    EXPECT_EQ(dialog.figure(3, 0), QStringLiteral("—")) << "no share before a game";
    EXPECT_EQ(dialog.figure(6, 1), QStringLiteral("—"));
    EXPECT_EQ(file.load().statistics, Statistics{});
    EXPECT_TRUE(told.isEmpty());
}

// A game with help is shown with help only, a deal chosen by number too; and no figure or title
// is cut, the widest the figures may grow to included.
TEST_P(StatisticsDialogTest, ShowsTheGamesWithHelpApartAndEveryTextWhole) {
    // The fourth field marks help and outweighs the first: the last two games were chosen by
    // number, yet they count with help and leave the middle column empty.
    for (const GameResult& game :
         {GameResult{false, true, 185}, GameResult{false, true, 60, true},
          GameResult{true, false, 0, true}, GameResult{true, true, 42, true}}) {
        ASSERT_EQ(file.add(game).problem, QString());
    }
    StatisticsDialog dialog(file, tell, confirm);
    // With help the results are won, lost, won. The loss between the wins keeps both streaks at 1,
    // and the faster of 60 s and 42 s is shown.
    const QStringList columns[] = {
        {"1", "1", "0", texts.all, "1", "1", texts.threeMinutes},
        {"0", "0", "0", "—", "0", "0", "—"},
        {"3", "2", "1", texts.twoThirds, "1", "1", texts.fortyTwoSeconds},
    };
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 7; ++row) {
            EXPECT_EQ(dialog.figure(row, column), columns[column][row])
                << "row " << row << " column " << column;
        }
    }

    // Written by hand, since figures this large cannot be reached by adding games one at a time.
    QFile full(file.path());
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    constexpr std::int64_t kMost = (std::int64_t{1} << 62) - 1;
    const QByteArray most = QByteArray::number(kMost);
    // The first number is the games played, and the next two add up to it: 1 + (kMost - 1) =
    // kMost.
    const QByteArray line =
        ' ' + most + " 1 " + QByteArray::number(kMost - 1) + " 1 1 " + most + '\n';
    full.write("tarvel-statistics 2\nshuffled" + line + "chosen" + line + "assisted" + line);
    // Closing flushes the text to the disk before the dialog reads it.
    full.close();
    StatisticsDialog widest(file, tell, confirm);
    // Proves that the file was accepted; had it been rejected, the widths below would be measured
    // on short figures and show nothing.
    ASSERT_EQ(widest.figure(0, 2), QString::fromLatin1(most));
    // The layout gives the labels their final sizes only when the dialog is shown, so measuring
    // must wait for it.
    widest.show();
    for (const QLabel* label : widest.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->width(), label->sizeHint().width()) << "cut";
        EXPECT_TRUE(widest.rect().contains(label->geometry()));
    }
    EXPECT_TRUE(told.isEmpty());
}

TEST_P(StatisticsDialogTest, ADamagedFileIsToldOfAndCountingStartsAfresh) {
    QFile damaged(file.path());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("tarvel-statistics 1\ngarbage\n");
    damaged.close();
    StatisticsDialog dialog(file, tell, confirm);
    // The constructor itself reads the file and reports the damage, once. The assertion also
    // guards told[0] below.
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(texts.damaged)) << told[0].toStdString();
    EXPECT_EQ(dialog.figure(0, 0), QStringLiteral("0"));
}

// Under a minute only seconds are shown, under an hour minutes and seconds, and from an hour on
// hours and minutes with the seconds dropped: 3725 = 3600 + 2 * 60 + 5 gives 1 h 02 min. Hours
// never turn into days, so 90061 gives 25 h 01 min.
TEST(StatisticsTimes, ReadAsThePlayerSaysThemInEachLanguage) {
    const struct {
        Language language;
        std::vector<std::pair<std::int64_t, const char*>> times;
    } cases[] = {
        {Language::Russian,
         {{0, "0 с"},
          {59, "59 с"},
          {60, "1 мин 00 с"},
          {185, "3 мин 05 с"},
          {3599, "59 мин 59 с"},
          {3600, "1 ч 00 мин"},
          {3725, "1 ч 02 мин"},
          {90061, "25 ч 01 мин"}}},
        {Language::English,
         {{59, "59 s"}, {185, "3 min 05 s"}, {3725, "1 h 02 min"}, {90061, "25 h 01 min"}}},
    };
    for (const auto& c : cases) {
        // Made inside the loop so that each language ends with its own case.
        const test::GameLanguage language(c.language);
        for (const auto& [seconds, text] : c.times) {
            EXPECT_EQ(StatisticsDialog::timeText(seconds), QString::fromUtf8(text)) << seconds;
        }
    }
}

}  // namespace
}  // namespace tarvel
