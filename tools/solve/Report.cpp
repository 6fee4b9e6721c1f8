// SPDX-License-Identifier: GPL-3.0-or-later
// The lines and the summary tarvel-solve prints.
#include "tools/solve/Report.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "tools/solve/Statistics.h"

namespace tarvel {

namespace {

// Words the results of solves: one line for a deal and, for a range, a summary of shares and
// times. printOutcome builds its line on describe, while printSummary gathers verdicts and seconds
// from the outcomes and hands the verdicts to printVerdictShares, once for the first solves and
// once more when a retry was asked for. Shares are divided by the number of deals, so a summary
// needs at least one outcome. Number formats stay set on the stream, so a figure is printed with
// the precision set last before it.
const char* verdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Winnable:
            return "winnable";
        case Verdict::NotWinnable:
            return "not winnable";
        case Verdict::Undecided:
            break;
    }
    return "undecided";
}

void printShare(const char* what, std::uint64_t count, std::uint64_t total, std::ostream& out) {
    const Interval interval = wilsonInterval(count, total);
    // Starting from 100.0 makes the division a floating-point one: 25 of 200 prints as 12.50,
    // where count / total in integers would be 0. The width holds for one field only and is
    // therefore set before each, while fixed and the precision last for the whole line.
    out << "  " << std::left << std::setw(14) << what << std::right << std::setw(7) << count
        << std::fixed << std::setprecision(2) << std::setw(8) << 100.0 * count / total
        << " %   95 % CI " << 100 * interval.low << " - " << 100 * interval.high << " %\n";
}

// What the verdicts say of the share of deals that can be won: at least those shown winnable,
// at most all but those shown lost; each bound with the 95 % interval of its own share.
void printWinnableBracket(std::uint64_t won, std::uint64_t lost, std::uint64_t total,
                          std::ostream& out) {
    const Interval wonInterval = wilsonInterval(won, total);
    // The interval of the lost share is turned round for the upper bound: if between 0.10 and 0.16
    // of the deals are lost, between 0.84 and 0.90 are not, so its high end gives the low figure.
    const Interval lostInterval = wilsonInterval(lost, total);
    // Undecided deals make the gap between the bounds: with 60 won, 10 lost and 30 undecided of
    // 100, at least 60.00 % and at most 90.00 % can be won.
    out << std::fixed << std::setprecision(2) << "  can be won: at least " << 100.0 * won / total
        << " % (95 % CI " << 100 * wonInterval.low << " - " << 100 * wonInterval.high
        << " %), at most " << 100.0 * static_cast<double>(total - lost) / total << " % (95 % CI "
        << 100 * (1 - lostInterval.high) << " - " << 100 * (1 - lostInterval.low) << " %)\n";
}

void printVerdictShares(const std::vector<Verdict>& verdicts, std::ostream& out) {
    const std::uint64_t total = verdicts.size();
    auto count = [&verdicts](Verdict verdict) {
        return static_cast<std::uint64_t>(std::count(verdicts.begin(), verdicts.end(), verdict));
    };
    for (const Verdict verdict : {Verdict::Winnable, Verdict::NotWinnable, Verdict::Undecided}) {
        printShare(verdictText(verdict), count(verdict), total, out);
    }
    printWinnableBracket(count(Verdict::Winnable), count(Verdict::NotWinnable), total, out);
}

}  // namespace

std::string describe(const SolveResult& result) {
    std::ostringstream text;
    text << verdictText(result.verdict) << ", " << result.nodes << " nodes, " << result.relaxedNodes
         << " relaxed, " << std::fixed << std::setprecision(3) << result.seconds << " s";
    return text.str();
}

void printOutcome(std::uint32_t seed, const Outcome& outcome, const Options& options,
                  std::ostream& out) {
    out << "seed " << seed << ": " << describe(outcome.first);
    // A retried result is there only when options.retry was set, as solveSeed fills it under that
    // condition; the dereference of options.retry relies on this.
    if (outcome.retried) {
        out << "; at " << options.retry->count() << " ms: " << describe(*outcome.retried);
    }
    out << "; greedy " << (outcome.greedyWon ? "won" : "lost");
    // The outer test asks whether the line was replayed at all, the inner one how the replay
    // ended.
    if (outcome.lineWins) {
        out << "; line " << (*outcome.lineWins ? "wins" : "FAILS");
    }
    out << '\n';
}

void printSummary(const std::vector<Outcome>& outcomes, const Options& options, std::ostream& out) {
    const std::uint64_t total = outcomes.size();
    const std::string budget = budgetText(options.budget);
    out << "\nseeds " << options.first << "-" << options.last << ": " << total << " deals, "
        << budget << " each, " << options.jobs << (options.jobs == 1 ? " job" : " jobs") << '\n';
    // Verdicts and times here come from the first solve alone, so that the figures headed by the
    // budget do not mix in the retry.
    std::vector<Verdict> verdicts;
    std::vector<double> seconds;
    std::uint64_t greedyWon = 0;
    std::uint64_t retried = 0;
    std::uint64_t linesChecked = 0;
    std::uint64_t linesWon = 0;
    for (const Outcome& outcome : outcomes) {
        verdicts.push_back(outcome.first.verdict);
        seconds.push_back(outcome.first.seconds);
        greedyWon += outcome.greedyWon ? 1 : 0;
        retried += outcome.retried ? 1 : 0;
        linesChecked += outcome.lineWins ? 1 : 0;
        // A deal whose line was not replayed counts in neither linesChecked nor linesWon.
        linesWon += outcome.lineWins.value_or(false) ? 1 : 0;
    }
    out << "at " << budget << ":\n";
    printVerdictShares(verdicts, out);
    if (options.retry) {
        std::vector<Verdict> final;
        // Deals decided the first time keep their verdict, so these shares again cover the whole
        // range and can be compared with the ones above.
        for (const Outcome& outcome : outcomes) {
            final.push_back(outcome.verdict());
        }
        out << "after solving the " << retried << " undecided again at " << options.retry->count()
            << " ms:\n";
        printVerdictShares(final, out);
    }
    out << "greedy player:\n";
    printShare("won", greedyWon, total, out);
    // Times need finer digits than the two decimals printShare leaves set; this precision also
    // holds for the lines that follow.
    out << std::setprecision(4) << "time at " << budget << ": median " << quantile(seconds, 0.5)
        << " s, 99th percentile " << quantile(seconds, 0.99) << " s, most "
        << quantile(seconds, 1.0) << " s\n";
    std::vector<double> decided;
    for (const Outcome& outcome : outcomes) {
        if (outcome.first.verdict != Verdict::Undecided) {
            decided.push_back(outcome.first.seconds);
        }
    }
    // With no deal decided there is no quantile to take, as quantile needs at least one value.
    if (!decided.empty()) {
        out << "deals decided at " << budget << ": " << decided.size() << ", their time: median "
            << quantile(decided, 0.5) << " s, 99th percentile " << quantile(decided, 0.99)
            << " s\n";
    }
    const double bounds[] = {0.001, 0.01, 0.1, 1.0, 10.0};
    out << "time distribution at " << budget << ":";
    // Each class takes its lower bound and leaves out its upper one, so a solve of exactly 0.01 s
    // counts under 0.01 to 0.1 and no solve counts twice. After the loop below is 10, where the
    // open last class starts.
    double below = 0;
    for (const double bound : bounds) {
        out << "  " << below << "-" << bound
            << " s: " << std::count_if(seconds.begin(), seconds.end(), [&](double s) {
                   return s >= below && s < bound;
               });
        below = bound;
    }
    out << "  over " << below << " s: "
        << std::count_if(seconds.begin(), seconds.end(), [&](double s) { return s >= below; })
        << '\n';
    if (options.checkLines) {
        out << "winning lines replayed: " << linesWon << " of " << linesChecked
            << " end in the win\n";
    }
}

}  // namespace tarvel
