// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics: how games add up, their text, and their file as a player's copies of the game
// read and write it, damaged files and two copies at once included.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "records/StatisticsFile.h"

namespace tarvel {
namespace {

// Builds finished games by hand and follows them through three layers: the tallies they add up to,
// the text of those tallies, and the file that holds the text. win(), loss() and helped() supply
// the games. A Tally is written in the order played, won, lost, present run, longest run, fastest
// win. The file tests share a fixture with a temporary folder, and mostly open a new
// StatisticsFile for each step, so that what they compare has been through the disk.
GameResult win(std::int64_t seconds, bool chosen = false) {
    return {chosen, true, seconds};
}
GameResult loss(bool chosen = false) {
    // The 0 seconds of a loss never become a fastest time: the tallies below with losses alone
    // have none.
    return {chosen, false, 0};
}
GameResult helped(GameResult game) {
    game.assisted = true;
    return game;
}

TEST(Statistics, GamesAddUpToTheCountsStreaksAndFastestWin) {
    const struct {
        const char* what;
        std::vector<GameResult> games;
        // Two wins, a loss and a win, traced: the run goes 1, 2, 0, 1, so the present run is 1 and
        // the longest 2. Of 300, 200 and 250 seconds the fastest is 200.
        Tally tally;
        // Without games there is no percentage at all, while a single loss gives 0. One win in
        // three gives 33: the fraction is dropped.
        std::optional<std::int64_t> percent;
    } cases[] = {
        {"none", {}, {}, std::nullopt},
        {"a loss", {loss()}, {1, 0, 1, 0, 0, std::nullopt}, 0},
        {"two wins, a loss, a win",
         {win(300), win(200), loss(), win(250)},
         {4, 3, 1, 1, 2, 200},
         75},
        {"a win breaks no earlier run",
         {win(90), loss(), win(95), win(80), win(99)},
         {5, 4, 1, 3, 3, 80},
         80},
        {"a win at a clock gone backwards counts as none", {win(-5)}, {1, 1, 0, 1, 1, 0}, 100},
        {"a third won", {win(10), loss(), loss()}, {3, 1, 2, 0, 1, 10}, 33},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tally tally;
        for (const GameResult& game : c.games) {
            tally.add(game);
        }
        EXPECT_EQ(tally, c.tally);
        EXPECT_EQ(tally.percentWon(), c.percent);
    }
    Statistics statistics;
    // The same two games go to different tallies by their chosen flag alone, so a loss in one
    // leaves the run of the other standing.
    statistics.add(win(60, true));
    statistics.add(loss());
    EXPECT_EQ(statistics.chosen, (Tally{1, 1, 0, 1, 1, 60})) << "a deal chosen by number";
    EXPECT_EQ(statistics.shuffled, (Tally{1, 0, 1, 0, 0, std::nullopt}));
}

// A game with help counts with help only, whichever way its deal came, and leaves the streaks
// and the fastest win of the games played alone as they were.
TEST(Statistics, GamesWithHelpCountApartFromTheGamesPlayedAlone) {
    Statistics statistics;
    // The three kinds are mixed so that a game counted in the wrong place shows. The win with help
    // in 20 seconds would beat the 90 of the shuffled deals, and the one in 15 the 50 of the
    // chosen ones.
    for (const GameResult& game : {win(100), helped(win(20)), helped(loss()), win(90),
                                   helped(win(15, true)), loss(true), win(50, true)}) {
        statistics.add(game);
    }
    EXPECT_EQ(statistics.shuffled, (Tally{2, 2, 0, 2, 2, 90})) << "a loss with help breaks no run";
    EXPECT_EQ(statistics.chosen, (Tally{2, 1, 1, 1, 1, 50}))
        << "a chosen deal with help is not here";
    // The run with help goes 1, 0, 1. The win in 90 seconds between the last two was played alone
    // and does not lengthen it.
    EXPECT_EQ(statistics.assisted, (Tally{3, 2, 1, 1, 1, 15}));
    // Two of three is 66.67 percent, so this also tells dropping the fraction from rounding to the
    // nearest.
    EXPECT_EQ(statistics.assisted.percentWon(), 66);
}

TEST(Statistics, TheTextReadsBackAndNothingElseReads) {
    Statistics statistics;
    for (const GameResult& game : {win(300), loss(), win(41, true)}) {
        statistics.add(game);
    }
    statistics.add(helped(win(25, true)));
    const std::string text = statisticsText(statistics);
    // Compared to the letter, because this is the form files on disk have: a version line, then
    // one line for each tally with its six values in the order of Tally.
    EXPECT_EQ(text,
              "tarvel-statistics 2\nshuffled 2 1 1 0 1 300\nchosen 1 1 0 1 1 41\n"
              "assisted 1 1 0 1 1 25\n");
    EXPECT_EQ(parseStatistics(text), statistics);
    // Empty statistics have no fastest win, so this covers the "-" written in place of a time.
    EXPECT_EQ(parseStatistics(statisticsText({})), Statistics{});
    // The first version, from before games with help were counted apart, reads as games played
    // alone.
    const std::optional<Statistics> first =
        parseStatistics("tarvel-statistics 1\nshuffled 2 1 1 0 1 300\nchosen 1 1 0 1 1 41\n");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->shuffled, statistics.shuffled);
    EXPECT_EQ(first->chosen, statistics.chosen);
    // The missing third line reads as an empty tally, not as damage; in version 2 the same gap is
    // refused below.
    EXPECT_EQ(first->assisted, Tally{});

    // Besides wrong order and sums, these fix a single spelling for each number: no sign, no
    // leading zero, one space between, and a line end after the last line. The tally with
    // 9223372036854775807 losses agrees with itself and is still refused; that is the greatest
    // 64-bit count, and one more game would overflow it.
    const char* const damaged[] = {
        "",
        "tarvel-statistics 1\n",
        "tarvel-statistics 2\nshuffled 0 0 0 0 0 -\nchosen 0 0 0 0 0 -\n",
        "tarvel-statistics 1\nshuffled 0 0 0 0 0 -\nchosen 0 0 0 0 0 -",
        "tarvel-statistics 1\r\nshuffled 0 0 0 0 0 -\r\nchosen 0 0 0 0 0 -\r\n",
        "tarvel-statistics 1\nchosen 0 0 0 0 0 -\nshuffled 0 0 0 0 0 -\n",
        "tarvel-statistics 1\nshuffled 0 0 0 0 0 -\nchosen 0 0 0 0 0 -\n\n",
        "tarvel-statistics 1\nshuffled 2 1 0 0 1 5\nchosen 0 0 0 0 0 -\n",  // 1 + 0 is not 2
        "tarvel-statistics 1\nshuffled 1 1 0 2 2 5\nchosen 0 0 0 0 0 -\n",  // a run of 2 in 1
        "tarvel-statistics 1\nshuffled 1 1 0 1 1 -\nchosen 0 0 0 0 0 -\n",  // a win, no time
        "tarvel-statistics 1\nshuffled 1 0 1 0 0 7\nchosen 0 0 0 0 0 -\n",  // no win, a time
        "tarvel-statistics 1\nshuffled -1 0 -1 0 0 -\nchosen 0 0 0 0 0 -\n",
        "tarvel-statistics 1\nshuffled 01 0 01 0 0 -\nchosen 0 0 0 0 0 -\n",
        "tarvel-statistics 1\nshuffled +1 0 1 0 0 -\nchosen 0 0 0 0 0 -\n",
        "tarvel-statistics 1\nshuffled 0  0 0 0 0 -\nchosen 0 0 0 0 0 -\n",
        "tarvel-statistics 1\nshuffled 9223372036854775807 0 9223372036854775807 0 0 -\n"
        "chosen 0 0 0 0 0 -\n",
        "tarvel-statistics 1\nshuffled 0 0 0 0 0 -\nchosen 0 0 0 0 0 - x\n",
        // The first version with a line it never had, a version to come, a line for help of
        // another name or place, and counts with help that contradict one another.
        "tarvel-statistics 1\nshuffled 0 0 0 0 0 -\nchosen 0 0 0 0 0 -\nassisted 0 0 0 0 0 -\n",
        "tarvel-statistics 3\nshuffled 0 0 0 0 0 -\nchosen 0 0 0 0 0 -\nassisted 0 0 0 0 0 -\n",
        "tarvel-statistics 2\nshuffled 0 0 0 0 0 -\nchosen 0 0 0 0 0 -\nhelped 0 0 0 0 0 -\n",
        "tarvel-statistics 2\nshuffled 0 0 0 0 0 -\nassisted 0 0 0 0 0 -\nchosen 0 0 0 0 0 -\n",
        "tarvel-statistics 2\nshuffled 0 0 0 0 0 -\nchosen 0 0 0 0 0 -\nassisted 2 2 1 0 1 5\n",
        "tarvel-statistics 2\nshuffled 0 0 0 0 0 -\nchosen 0 0 0 0 0 -\nassisted 1 1 0 1 1 -\n",
        "tarvel-statistics 2\nshuffled 0 0 0 0 0 -\nchosen 0 0 0 0 0 -\nassisted 0 0 0 0 0\n",
    };
    for (const char* text : damaged) {
        EXPECT_EQ(parseStatistics(text), std::nullopt) << text;
    }
}

class StatisticsFileTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString path(const QString& name = QStringLiteral("statistics")) const {
        return folder.path() + u'/' + name;
    }
    // A file that cannot be opened also gives an empty array, so the tests make sure that a file
    // exists before they compare its bytes.
    QByteArray bytes(const QString& file) const {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // Replaces whatever the file held. The file is closed, and its contents written out, when the
    // function returns, before the code under test opens it.
    void put(const QByteArray& contents) const {
        QFile out(path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(contents), contents.size());
    }
    // Lists what lies beside the statistics and their lock, which in these tests is what was set
    // aside. QDir::System is needed for the link to a device, which QDir::Files alone would leave
    // out.
    QStringList others() const {
        QStringList names = QDir(folder.path()).entryList(QDir::Files | QDir::System);
        names.removeAll(QStringLiteral("statistics"));
        names.removeAll(QStringLiteral("statistics.lock"));
        return names;
    }

    QTemporaryDir folder;
};

TEST_F(StatisticsFileTest, GamesAreAddedToWhatTheFileHolds) {
    const StatisticsFile file(path());
    EXPECT_EQ(file.load().statistics, Statistics{}) << "no file yet";
    EXPECT_EQ(file.add(win(120)).problem, QString());
    EXPECT_EQ(file.add(loss(true)).problem, QString());
    // A new object reads the file, so the counts cannot come from something the first one
    // remembered.
    const StatisticsReport loaded = StatisticsFile(path()).load();
    EXPECT_EQ(loaded.problem, QString());
    EXPECT_EQ(loaded.statistics.shuffled, (Tally{1, 1, 0, 1, 1, 120}));
    EXPECT_EQ(loaded.statistics.chosen, (Tally{1, 0, 1, 0, 0, std::nullopt}));
    EXPECT_EQ(file.reset().statistics, Statistics{});
    // Loaded again, because the reset must have reached the file and not just the report it
    // returned.
    EXPECT_EQ(file.load().statistics, Statistics{});
    EXPECT_EQ(others(), QStringList{}) << "nothing else beside the file";
}

// A damaged file is kept aside under a name the player is told, and counting starts afresh.
TEST_F(StatisticsFileTest, ADamagedFileIsKeptAsideAndCountingStartsAfresh) {
    // An empty file is damage, unlike a missing one, which is a plain start. The second has 1 won
    // and 1 lost of 1 played. The last is given its length, as its first byte is a null that would
    // otherwise end it.
    const QByteArray damaged[] = {
        QByteArray(),
        QByteArray("tarvel-statistics 1\nshuffled 1 1 1 0 0 -\nchosen 0 0 0 0 0 -\n"),
        QByteArray(5000, 'x'),
        QByteArray("\x00\xff\xfe", 3),
    };
    for (const QByteArray& contents : damaged) {
        SCOPED_TRACE(contents.left(40).toStdString());
        put(contents);
        // The report names a problem and the game is counted all the same: the tally loaded
        // further down holds this one win.
        const StatisticsReport report = StatisticsFile(path()).add(win(30));
        EXPECT_TRUE(report.problem.contains(QStringLiteral("повреждён")))
            << report.problem.toStdString();
        const QStringList aside = others();
        // Must hold before aside[0] is used below.
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(report.problem.contains(aside[0])) << "the player is told where it went";
        EXPECT_EQ(bytes(path(aside[0])), contents) << "kept as it was";
        EXPECT_EQ(StatisticsFile(path()).load().statistics.shuffled, (Tally{1, 1, 0, 1, 1, 30}));
        // Clears the folder for the next round, which again expects exactly one file set aside.
        ASSERT_TRUE(QFile::remove(path(aside[0])));
    }
}

// A file of the first version is counted on and written back in the present one; one of a
// version to come, or of the present one damaged, is kept aside as any damaged file.
TEST_F(StatisticsFileTest, TheFirstVersionIsWrittenBackInThePresentOne) {
    const QByteArray firstVersion =
        "tarvel-statistics 1\nshuffled 2 1 1 0 1 300\nchosen 1 1 0 1 1 41\n";
    put(firstVersion);
    const StatisticsReport first = StatisticsFile(path()).load();
    EXPECT_EQ(first.problem, QString());
    EXPECT_EQ(first.statistics.shuffled.played, 2);
    EXPECT_EQ(bytes(path()), firstVersion) << "reading alone writes nothing";
    // The first write turns the file into version 2: the old lines keep their numbers, and the
    // loss with help makes the third.
    EXPECT_EQ(StatisticsFile(path()).add(helped(loss())).problem, QString());
    EXPECT_EQ(bytes(path()),
              "tarvel-statistics 2\nshuffled 2 1 1 0 1 300\nchosen 1 1 0 1 1 41\n"
              "assisted 1 0 1 0 0 -\n");
    EXPECT_EQ(others(), QStringList{});

    // The first text has an unknown version, the second names version 2 but lacks its third line.
    for (const QByteArray& contents :
         {QByteArray("tarvel-statistics 3\nshuffled 0 0 0 0 0 -\nchosen 0 0 0 0 0 -\n"
                     "assisted 0 0 0 0 0 -\n"),
          QByteArray("tarvel-statistics 2\nshuffled 2 1 1 0 1 300\nchosen 1 1 0 1 1 41\n")}) {
        SCOPED_TRACE(contents.toStdString());
        put(contents);
        const StatisticsReport report = StatisticsFile(path()).add(helped(win(8)));
        EXPECT_TRUE(report.problem.contains(QStringLiteral("повреждён")));
        const QStringList aside = others();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(bytes(path(aside[0])), contents);
        // Nothing is saved from the refused file, not even the readable lines of the second text:
        // only the new win with help is counted.
        EXPECT_EQ(StatisticsFile(path()).load().statistics,
                  (Statistics{{}, {}, {1, 1, 0, 1, 1, 8}}));
        ASSERT_TRUE(QFile::remove(path(aside[0])));
    }
}

TEST_F(StatisticsFileTest, WhatIsNoRegularFileIsMovedAsideNeverWrittenThrough) {
    // Writing through this link would seem to succeed while the game was lost, as the device
    // discards what it is given.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path()));
    const StatisticsReport report = StatisticsFile(path()).add(loss());
    EXPECT_TRUE(report.problem.contains(QStringLiteral("повреждён")));
    const QStringList aside = others();
    ASSERT_EQ(aside.size(), 1);
    // The link itself was moved and still points to the device.
    EXPECT_EQ(QFileInfo(path(aside[0])).symLinkTarget(), QStringLiteral("/dev/null"));
    EXPECT_EQ(StatisticsFile(path()).load().statistics.shuffled.played, 1);

    // A folder where the records' folder should be: nothing can be written, and that is said.
    put("not a folder");
    const StatisticsReport unwritable =
        StatisticsFile(path() + QStringLiteral("/statistics")).add(loss());
    EXPECT_FALSE(unwritable.problem.isEmpty());
}

TEST_F(StatisticsFileTest, TwoCopiesAddingAtOnceLoseNoGame) {
    constexpr int kGames = 200;
    // The child is a second process with the same folder path, so the two meet only through the
    // files.
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        for (int i = 0; i < kGames; ++i) {
            // A failed expectation in the child would not reach the parent's results, so the child
            // reports through its exit status.
            if (!StatisticsFile(path()).add(loss(true)).problem.isEmpty()) {
                _exit(1);
            }
        }
        // _exit runs no destructors; a normal return would let the child remove the temporary
        // folder while the parent still uses it.
        _exit(0);
    }
    for (int i = 0; i < kGames; ++i) {
        // Expected, not asserted: an assertion would leave the test before the child has been
        // waited for.
        EXPECT_EQ(StatisticsFile(path()).add(win(i + 1)).problem, QString());
    }
    int status = 0;
    // The child must have ended before the file is read, or some of its games might still be
    // missing.
    ASSERT_EQ(waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other copy failed";
    const Statistics statistics = StatisticsFile(path()).load().statistics;
    // Each copy writes to a tally of its own, so a lost game shows in one count or the other. The
    // wins took 1 to 200 seconds, which makes 1 the fastest, and the child's losses do not break
    // their run of 200.
    EXPECT_EQ(statistics.shuffled, (Tally{kGames, kGames, 0, kGames, kGames, 1}));
    EXPECT_EQ(statistics.chosen.played, kGames);
}

}  // namespace
}  // namespace tarvel
