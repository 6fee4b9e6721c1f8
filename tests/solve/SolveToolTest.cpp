// SPDX-License-Identifier: GPL-3.0-or-later
// tarvel-solve: winning lines of real deals replayed by tarvel-replay's code, the scripts it
// writes, its command line, and the figures of its summary.
#include <gtest/gtest.h>

#include <sstream>

#include "solve/Solver.h"
#include "tools/solve/LineScript.h"
#include "tools/solve/Options.h"
#include "tools/solve/SolveTool.h"
#include "tools/solve/Statistics.h"

namespace tarvel {
namespace {

// A budget in positions, without a time limit, makes a solve the same on every machine and
// under the sanitizers.
constexpr SolveLimits kDealLimits{std::chrono::milliseconds::max(), 200000};

// Solves the deal and turns the winning line into script text. The solver is new on each call, so
// no deal can lean on positions remembered from another.
std::string solvedScript(DealNumber deal) {
    Solver solver(std::size_t{1} << 18);
    const SolveResult result = solver.solve(dealtGame(deal), kDealLimits);
    // A fatal ASSERT cannot stand in a function that returns a value, so a verdict other than
    // Winnable is recorded here and a script is still returned. Callers must cope with one that
    // does not win.
    EXPECT_EQ(result.verdict, Verdict::Winnable) << "seed " << dealNumberText(deal);
    return lineScript(deal, result.line);
}

// Deals whose wins the first order finds, deals that need later runs in drawn orders, and
// deals after New games, whose scripts reach them by New games too.
TEST(WinningLines, ReplayToTheWinInTheGame) {
    for (const DealNumber deal :
         {DealNumber(8), DealNumber(16), DealNumber(22), DealNumber(58), DealNumber(131),
          DealNumber(26), DealNumber(5), DealNumber(8, 2)}) {
        SCOPED_TRACE("seed " + dealNumberText(deal));
        EXPECT_TRUE(scriptEndsInWin(solvedScript(deal)));
    }
}

TEST(WinningLines, FailWhenPlayedAgainstAnotherDealCutShortOrGoingOn) {
    const std::string script = solvedScript(16);
    // The unchanged script has to win first, or the refusals below would prove nothing about the
    // changes made to it.
    ASSERT_TRUE(scriptEndsInWin(script));

    std::string otherDeal = script;
    // The 9 is the length of "start 16\n", newline included. Were that text missing, find would
    // give npos and replace would throw.
    otherDeal.replace(otherDeal.find("start 16\n"), 9, "start 17\n");
    EXPECT_FALSE(scriptEndsInWin(otherDeal));

    // The inner rfind gives the start of the closing comment. Searching back from the character
    // before it finds the click that ends the last move. A move is two clicks, so its first click
    // stays in the script.
    const std::size_t lastMove = script.rfind("click", script.rfind("# Every card") - 1);
    // The text from the last '#' on is put back, so the closing comment and the announcing click
    // are still there and only the move is missing.
    EXPECT_FALSE(scriptEndsInWin(script.substr(0, lastMove) + script.substr(script.rfind('#'))))
        << "without the last move";

    EXPECT_FALSE(scriptEndsInWin(script + "jump\n")) << "a malformed line";

    // The script already ends with the click that announces the win, so with one more the
    // announcement no longer comes at the final click.
    EXPECT_FALSE(scriptEndsInWin(script + "click 650 100 left\n"))
        << "the win announced at a click before the last";
}

TEST(LineScript, ClicksTheMiddleOfEachPictureAndThenTheBareTable) {
    // A deck step becomes one click and a move two, source then target: the three steps give 1 + 2
    // + 2 = 5 clicks, and the closing one on the bare table makes six. The header counts steps,
    // not clicks. The steps need not be playable, since lineScript gets no position to check them
    // against.
    const Line line = {Step::deck(), Step::move({Row, 1}, {Store, 0}),
                       Step::move({Inner, 0}, {Foundation, 3})};
    EXPECT_EQ(lineScript(7, line),
              "# A winning line found by tarvel-solve: 3 steps.\n"
              "start 7\n"
              "click 59 58 left\n"
              "click 221 58 left\n"
              "click 59 174 left\n"
              "click 349 280 left\n"
              "click 261 448 left\n"
              "# Every card lies on the foundations: the next click announces the win.\n"
              "click 650 100 left\n");
    // The second number of the deal becomes that many "new" lines, here two, between the start and
    // the first click.
    EXPECT_TRUE(lineScript(DealNumber(7, 2), line)
                    .starts_with("# A winning line found by tarvel-solve: 3 steps.\n"
                                 "start 7\nnew\nnew\nclick 59 58 left\n"));
}

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool inside the test process with string streams for its output. The arguments begin
// with the first option, without a program name.
ToolRun runTool(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runSolveTool(arguments, out, err);
    return {status, out.str(), err.str()};
}

std::string joined(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& word : arguments) {
        line += word + ' ';
    }
    return line;
}

TEST(SolveTool, BadArgumentsGiveTheUsageAndStatus2) {
    // The long numbers are each one past a limit: 4294967296 is 2^32, 2147483648 is 2^31 and
    // 18446744073709551616 is 2^64. Other cases pair an option with the wrong one of --seed and
    // --seeds, or give both budgets, in either order because the clash must be noticed whichever
    // comes second.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--seed"},
        {"--seed", "x1"},
        {"--seed", "4294967296"},
        {"--seed", "-1"},
        {"--seed", "5/"},
        {"--seed", "5/2147483648"},
        {"--seed", "1-2"},
        {"--seeds", "1/2-3"},
        {"--seeds", "5"},
        {"--seeds", "5-1"},
        {"--seeds", "1-"},
        {"--seed", "1", "--seeds", "1-2"},
        {"--seed", "1", "--jobs", "2"},
        {"--seed", "1", "--retry-ms", "100"},
        {"--seeds", "1-2", "--line", "out.replay"},
        {"--seeds", "1-2", "--jobs", "0"},
        {"--seeds", "1-2", "--jobs", "65"},
        {"--seed", "1", "--budget-ms", "0"},
        {"--seed", "1", "--budget-nodes", "0"},
        {"--seed", "1", "--budget-nodes", "2e5"},
        {"--seed", "1", "--budget-nodes", "18446744073709551616"},
        {"--seed", "1", "--budget-ms", "100", "--budget-nodes", "100"},
        {"--seeds", "1-2", "--budget-nodes", "100", "--budget-ms", "100"},
        {"--seed", "1", "--frobnicate", "2"},
        {"stray"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(joined(arguments));
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        // The usage is searched for, not compared whole, because a message about the particular
        // argument may stand with it.
        EXPECT_NE(run.err.find("usage: tarvel-solve --seed N"), std::string::npos) << run.err;
    }
}

// --help asks for the usage alone, after valid options or before anything; as the value of an
// option it is only that value.
TEST(SolveTool, HelpPrintsTheUsageAndStatus0) {
    const std::vector<std::vector<std::string>> cases = {
        {"--help"},
        {"--seeds", "1-2", "--help"},
        {"--help", "--frobnicate"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        SCOPED_TRACE(joined(arguments));
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, kUsage);
        EXPECT_EQ(run.err, "");
    }
    // The word after --seed is taken as its value before it could count as an option, so this is a
    // bad deal number and not a request for help.
    const ToolRun asAValue = runTool({"--seed", "--help"});
    EXPECT_EQ(asAValue.status, 2);
    EXPECT_NE(asAValue.err.find("--seed wants a deal number, not: --help"), std::string::npos)
        << asAValue.err;
}

// With a budget in positions the verdict and the positions printed are those of the solver
// given the same budget, whatever the machine: a deal won within it, one that uses it up, and
// one shown lost.
TEST(SolveTool, OneSeedPrintsTheVerdictAndThePositionsOfItsBudget) {
    struct Case {
        DealNumber deal;
        std::uint64_t positions;
        Verdict verdict;
        const char* printed;
    };
    const Case cases[] = {
        {16, 200000, Verdict::Winnable, "winnable"},
        {1, 5000, Verdict::Undecided, "undecided"},
        {14, 5000, Verdict::NotWinnable, "not winnable"},
        {DealNumber(8, 2), 200000, Verdict::Winnable, "winnable"},
    };
    for (const Case& c : cases) {
        const std::string number = dealNumberText(c.deal);
        SCOPED_TRACE("seed " + number);
        // The node count is compared exactly below, and the size of the table can change how many
        // positions a search visits, so this solver keeps its default size.
        Solver solver;
        const SolveResult solved =
            solver.solve(dealtGame(c.deal), {std::chrono::milliseconds::max(), c.positions});
        // Checks the table of cases against the solver itself, so that a wrong case is not
        // mistaken for a fault of the tool.
        ASSERT_EQ(solved.verdict, c.verdict) << "the case is not what it says";
        const ToolRun run =
            runTool({"--seed", number, "--budget-nodes", std::to_string(c.positions)});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // The seconds differ from run to run, so only the text before them and the closing unit
        // are compared.
        const std::string expected =
            "seed " + number + ": " + c.printed + ", " + std::to_string(solved.nodes) + " nodes, ";
        EXPECT_TRUE(run.out.starts_with(expected)) << run.out;
        EXPECT_TRUE(run.out.ends_with(" s\n")) << run.out;
    }
}

TEST(SolveTool, ARangePrintsEachSeedInOrderAndASummary) {
    const ToolRun run =
        runTool({"--seeds", "21-22", "--budget-nodes", "20000", "--jobs", "2", "--check-lines"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::istringstream lines(run.out);
    std::string first;
    std::string second;
    // With two jobs the second seed may be finished first; its line must still come second.
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_TRUE(first.starts_with("seed 21: undecided, 20000 nodes, ")) << run.out;
    EXPECT_NE(first.find("; greedy lost"), std::string::npos) << run.out;
    EXPECT_TRUE(second.starts_with("seed 22: winnable, ")) << run.out;
    EXPECT_NE(second.find("; line wins"), std::string::npos) << run.out;
    // The parts break off where measured times begin. One win in two deals gives 50 %, and the
    // undecided deal might be a win too, so the upper bound is 2 of 2, or 100 %. Its interval
    // starts at 34.24 %, the mirror image of the 65.76 % that ends the one for 0 of 2.
    for (const char* part : {"\nseeds 21-22: 2 deals, 20000 positions each, 2 jobs\n"
                             "at 20000 positions:\n"
                             "  winnable            1   50.00 %   95 % CI 9.45 - 90.55 %\n"
                             "  not winnable        0    0.00 %   95 % CI 0.00 - 65.76 %\n"
                             "  undecided           1   50.00 %   95 % CI 9.45 - 90.55 %\n"
                             "  can be won: at least 50.00 % (95 % CI 9.45 - 90.55 %), at most "
                             "100.00 % (95 % CI 34.24 - 100.00 %)\n"
                             "greedy player:\n"
                             "  won                 0    0.00 %   95 % CI 0.00 - 65.76 %\n"
                             "time at 20000 positions: median ",
                             "deals decided at 20000 positions: 1, their time: median ",
                             "time distribution at 20000 positions:",
                             "\nwinning lines replayed: 1 of 1 end in the win\n"}) {
        EXPECT_NE(run.out.find(part), std::string::npos) << part << " in:\n" << run.out;
    }
}

TEST(Statistics, WilsonIntervalsAtNinetyFivePercent) {
    struct Case {
        std::uint64_t count;
        std::uint64_t total;
        double low;
        double high;
    };
    // None and all of ten mirror each other: 0.277533 = 1 - 0.722467. For 1 in 10000 the plain
    // normal interval would reach below zero, while Wilson's stays above it.
    const Case cases[] = {
        {0, 10, 0.0, 0.277533},          {5, 10, 0.236593, 0.763407},    {10, 10, 0.722467, 1.0},
        {150, 1000, 0.129210, 0.173469}, {1, 10000, 0.000018, 0.000566},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.total));
        const Interval interval = wilsonInterval(c.count, c.total);
        EXPECT_NEAR(interval.low, c.low, 1e-6);
        EXPECT_NEAR(interval.high, c.high, 1e-6);
    }
}

TEST(Statistics, QuantilesByNearestRank) {
    std::vector<double> hundred;
    // Filled from 100 down to 1, so the quantile comes out right only if the order of the values
    // given does not matter.
    for (int i = 100; i >= 1; --i) {
        hundred.push_back(i);
    }
    EXPECT_EQ(quantile(hundred, 0.5), 50);
    EXPECT_EQ(quantile(hundred, 0.99), 99);
    EXPECT_EQ(quantile(hundred, 1.0), 100);
    // The rank is the share times the count, rounded up: 0.5 * 3 = 1.5 gives the second smallest,
    // 2. For four values it is exactly 2, so the answer is the second value and not the mean 2.5
    // of the middle two.
    EXPECT_EQ(quantile({3, 1, 2}, 0.5), 2);
    EXPECT_EQ(quantile({4, 1, 3, 2}, 0.5), 2);
    EXPECT_EQ(quantile({7}, 0.99), 7);
}

}  // namespace
}  // namespace tarvel
