// SPDX-License-Identifier: GPL-3.0-or-later
// The search for a winning line.
//
// A depth-first search over positions, with a table of the positions already entered. Every
// step is the model's own: moves are those isLegalMove allows and are made with performMove,
// the deck is clicked with deckAction, the goal is the win that checkForWin would announce,
// and the way back is undoLast, fed the record the step left (the search restores that
// record before each undo, since the steps below have written it over since).
//
// The question is whether a won position can be reached from the start. A search that marks
// each position as it enters it and never enters a marked one again visits every position
// reachable from the start before it gives up. So a marked position is skipped whether it was
// given up on or is still being searched further up the current line (a cycle: moves between
// the outer arms can come back to where they began). Forgetting marks when the table is full
// only costs a second visit. A line longer than kMaxDepth steps is cut, and a cut search says
// "undecided", never "not winnable": a forgotten mark on the current line could otherwise
// make it go round a cycle for ever.
//
// The search runs many times from the start, each run with a fresh table and a limit on the
// positions it may enter (a unit times the Luby sequence 1, 1, 2, 1, 1, 2, 4, ...). The first
// run tries the steps of a position in the order of a weight that guesses which is likeliest
// to win; later runs draw the order at random, heavier steps likelier first. Short runs in
// different orders find the many wins that one fixed order walks past; the runs keep getting
// longer, so one of them can go through every position. Only a run that went through every
// position without a cut answers "not winnable".
//
// Positions are remembered by 96 bits of their PositionKey. Two different positions share
// them with a chance of 2^-96 per pair; a run that meets ten million positions compares each
// with four remembered ones, so the chance that any mark is taken for another position's is
// below 10^-21.
//
// What the search leaves out, and why no win is lost by it:
//
// 1. Mirror moves. A King goes only onto the first empty foundation; the four corners obey
//    the same rules, so a line that uses another is this line with the corners renamed. The
//    key reads foundations by suit, so renamed positions are one position.
// 2. Twin cards. The key reads cards by face: the two packs' copies of a card are
//    indistinguishable to every rule, so positions that differ only by which copy lies where
//    are one position.
// 3. Pointless deck clicks. A click that finds the deck and the Row empty only uses up a
//    pass: the deck and the Row stay empty for good, so passes no longer matter. A click
//    that finds the deck empty with one pass left gathers the Row into the deck, where no
//    pass is left to feed it from, and the game is lost; the only way to win after that click
//    would be a Row that was empty, which is the pointless click again. So the solver never
//    counts a win reached after the loss text: there is none that is not also reached
//    without it.
// 4. Safe moves to the foundations, played at once, after every step and at the start, as
//    part of that step. A foundation that holds 14 or more cards is in its second round, and
//    the card it takes next, X, is the last copy of its face that the game needs; both copies
//    of the card one rank above X (wrapping from King to Ace), the only card that could ever
//    be built on X on an outer arm or in the store, already lie on foundations. So X serves
//    nothing where it is: it covers the cards below it, and no other card of its suit reaches
//    a foundation before it. Any winning line from here puts X on that foundation some time;
//    the same line with X's own steps left out is legal after putting X there now (every pile
//    a step takes from or builds on shows the same card, or shows X where that line could
//    build nothing), and it ends in the same win. The one exception is a card on a Row pile:
//    if it were gathered back into the deck instead, every later card of that deck would be
//    fed to another pile, a game the forced move would never see. So Row cards are never
//    forced.
#include "Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <ctime>
#include <optional>
#include <vector>

#include "PositionKey.h"
#include "Rules.h"
#include "Undo.h"

namespace tarvel {

namespace {

constexpr std::size_t kMaxDepth = 4096;
constexpr std::int32_t kSafeFoundationSize = 14;
constexpr std::uint64_t kNodesBetweenClockReads = 1024;

double threadSeconds() {
    timespec now{};
#ifdef CLOCK_THREAD_CPUTIME_ID
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
#else
    timespec_get(&now, TIME_UTC);
#endif
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// What undoLast needs to take a step back: the undo record as the step left it.
struct StepRecord {
    Step step;
    std::int32_t passesAtDeckAction = 0;
    std::int32_t lastRowDealt = 0;
    std::array<std::int32_t, kRowPiles> rowCountsBeforeGather{};
    bool gathered = false;
};

}  // namespace

// The marks of the positions entered, in buckets of four; a bucket that is full forgets one
// of its positions that is not on the current line, in turn. A mark carries the number of
// the solve that made it, so that a new solve starts with none without clearing the table.
class PositionTable {
public:
    explicit PositionTable(std::size_t entries)
        : slots_(std::bit_floor(std::max(entries, kBucketSize))) {
        mask_ = slots_.size() / kBucketSize - 1;
    }

    void forgetAll() { ++solve_; }

    // False when the position is marked already; otherwise marks it as on the current line.
    bool enter(const PositionKey& key) {
        Slot* bucket = bucketOf(key);
        Slot* free = nullptr;
        for (std::size_t i = 0; i < kBucketSize; ++i) {
            if (!isMarked(bucket[i])) {
                free = free != nullptr ? free : &bucket[i];
            } else if (holds(bucket[i], key)) {
                return false;
            }
        }
        if (free == nullptr) {
            free = victim(bucket);
        }
        *free = Slot{key.high, static_cast<std::uint32_t>(key.low), (solve_ << 1) | kOnLine};
        return true;
    }

    void leave(const PositionKey& key) {
        Slot* bucket = bucketOf(key);
        for (std::size_t i = 0; i < kBucketSize; ++i) {
            if (isMarked(bucket[i]) && holds(bucket[i], key)) {
                bucket[i].stamp &= ~kOnLine;
                return;
            }
        }
    }

private:
    static constexpr std::size_t kBucketSize = 4;
    static constexpr std::uint32_t kOnLine = 1;

    struct Slot {
        std::uint64_t high = 0;
        std::uint32_t low = 0;
        std::uint32_t stamp = 0;  // the solve's number, shifted left, and kOnLine
    };

    bool isMarked(const Slot& slot) const { return (slot.stamp >> 1) == solve_; }
    static bool holds(const Slot& slot, const PositionKey& key) {
        return slot.high == key.high && slot.low == static_cast<std::uint32_t>(key.low);
    }

    Slot* bucketOf(const PositionKey& key) { return &slots_[(key.high & mask_) * kBucketSize]; }

    Slot* victim(Slot* bucket) {
        for (std::size_t tried = 0; tried < kBucketSize; ++tried) {
            Slot* slot = &bucket[(turn_++) % kBucketSize];
            if ((slot->stamp & kOnLine) == 0) {
                return slot;
            }
        }
        return &bucket[(turn_++) % kBucketSize];
    }

    std::vector<Slot> slots_;
    std::uint64_t mask_ = 0;
    std::size_t turn_ = 0;
    std::uint32_t solve_ = 0;
};

namespace {

// A step as the search takes it: the step itself, then every safe move it opened.
struct Taken {
    StepRecord record;
    std::size_t closureBegin = 0;  // where its safe moves begin in the list of them
};

// The sequence 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, ...: run i of a search that restarts is given
// luby(i) times the unit. Short runs with different orders find the wins a first order
// misses, and the long runs that keep coming can go through everything.
std::uint64_t luby(std::uint64_t i) {
    for (;;) {
        std::uint64_t k = 1;
        while ((std::uint64_t{1} << k) - 1 < i) {
            ++k;
        }
        if (i == (std::uint64_t{1} << k) - 1) {
            return std::uint64_t{1} << (k - 1);
        }
        i -= (std::uint64_t{1} << (k - 1)) - 1;
    }
}

// The random draws of the later runs: xorshift64, started from the run's number, so that a
// solve is the same every time it is given the same budget in positions.
class Draws {
public:
    explicit Draws(std::uint64_t run) : state_(run * 0x9E3779B97F4A7C15ULL + 1) {}

    // Uniform in (0, 1].
    double uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<double>((state_ >> 11) + 1) * 0x1.0p-53;
    }

private:
    std::uint64_t state_;
};

class Search {
public:
    Search(const GameState& start, const SolveLimits& limits, PositionTable& table)
        : start_(start), limits_(limits), table_(table) {
        start_.selection.group = kNone;
    }

    SolveResult run() {
        const double started = threadSeconds();
        deadline_ = started + std::chrono::duration<double>(limits_.time).count();
        SolveResult result;
        result.verdict = Verdict::Undecided;
        for (std::uint64_t run = 1; !outOfBudget(); ++run) {
            const std::optional<Verdict> verdict = searchOnce(run);
            if (verdict) {
                result.verdict = *verdict;
                break;
            }
        }
        result.nodes = nodes_;
        result.seconds = threadSeconds() - started;
        if (result.verdict == Verdict::Winnable) {
            result.line = currentLine();
        }
        return result;
    }

private:
    // One position on the current line: its key, its steps still to try (in steps_ from
    // `next` to the next frame's `first`) and the step being tried.
    struct Frame {
        PositionKey key;
        std::size_t first = 0;
        std::size_t next = 0;
        Taken taken;
    };

    // One run from the start, entering at most luby(run) times kRunUnit positions. Says
    // nothing when it stopped at its limit or at the budget's, or cut a line.
    std::optional<Verdict> searchOnce(std::uint64_t run) {
        state_ = start_;
        frames_.clear();
        steps_.clear();
        closure_.clear();
        gatheredRows_.clear();
        table_.forgetAll();
        draws_ = Draws(run);
        random_ = run > 1;
        const std::uint64_t runEnd = nodes_ + luby(run) * kRunUnit;
        playSafeMoves();
        rootClosureEnd_ = closure_.size();
        if (allCardsOnFoundations(state_)) {
            return Verdict::Winnable;
        }
        bool cut = false;
        const PositionKey rootKey = positionKey(state_);
        table_.enter(rootKey);
        ++nodes_;
        push(rootKey);
        while (!frames_.empty()) {
            Frame& frame = frames_.back();
            if (frame.next == steps_.size()) {
                table_.leave(frame.key);
                steps_.resize(frame.first);
                frames_.pop_back();
                if (!frames_.empty()) {
                    stepBack(frames_.back().taken);
                }
                continue;
            }
            const Step step = steps_[frame.next++];
            take(step, frame.taken);
            if (allCardsOnFoundations(state_)) {
                return Verdict::Winnable;
            }
            const PositionKey key = positionKey(state_);
            if (frames_.size() >= kMaxDepth) {
                cut = true;
                stepBack(frame.taken);
                continue;
            }
            if (!table_.enter(key)) {
                stepBack(frame.taken);
                continue;
            }
            ++nodes_;
            if (nodes_ >= runEnd || outOfBudget()) {
                return std::nullopt;
            }
            push(key);
        }
        return cut ? std::nullopt : std::optional(Verdict::NotWinnable);
    }

    bool outOfBudget() {
        if (limits_.nodes != 0 && nodes_ >= limits_.nodes) {
            return true;
        }
        return nodes_ % kNodesBetweenClockReads == 0 && threadSeconds() > deadline_;
    }

    // A new position on the line, with its steps in the order they are tried: by weight in
    // the first run, in a random order drawn by weight in the others (each step gets the key
    // u^(1 / weight) for a uniform u, and the keys are sorted, largest first).
    void push(const PositionKey& key) {
        frames_.push_back(Frame{key, steps_.size(), steps_.size(), {}});
        moves_.clear();
        appendLegalMoves(state_, moves_);
        if (deckClickCanHelp()) {
            moves_.push_back(Step::deck());
        }
        ordered_.clear();
        for (const Step& step : moves_) {
            const double weight = weightOf(step);
            ordered_.push_back({random_ ? std::log(draws_.uniform()) / weight : weight, step});
        }
        std::stable_sort(ordered_.begin(), ordered_.end(),
                         [](const Ordered& a, const Ordered& b) { return a.key > b.key; });
        for (const Ordered& candidate : ordered_) {
            steps_.push_back(candidate.step);
        }
    }

    // How promising a step looks, from play: cards onto the foundations first, then cards off
    // the Row before the next feed covers them and cards off the inner arms, which uncover
    // others; then the other moves, the deck, and last a card passed between two outer arms
    // without emptying one, which leaves both arms showing the cards they showed.
    double weightOf(const Step& step) const {
        if (step.kind == Step::Kind::Deck) {
            return 0.5;
        }
        if (step.to.group == Foundation) {
            return 30;
        }
        if (step.from.group == Row || step.from.group == Inner) {
            return 10;
        }
        if (step.from.group == Outer && step.to.group == Outer &&
            pileSize(state_, Outer, step.from.pile) > 1) {
            return 0.3;
        }
        return 3;
    }

    bool deckClickCanHelp() const {
        if (state_.deck.hasCards()) {
            return true;
        }
        if (state_.passesLeft <= 1) {
            return false;
        }
        for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
            if (hasCards(state_, Row, pile)) {
                return true;
            }
        }
        return false;
    }

    // A legal move onto a foundation in its second round from a pile other than the Row.
    std::optional<Step> findSafeMove() {
        for (std::int32_t foundation = 0; foundation < kArms; ++foundation) {
            if (pileSize(state_, Foundation, foundation) < kSafeFoundationSize) {
                continue;
            }
            for (const PileRef& from : kSourcePiles) {
                if (from.group == Row || !hasCards(state_, from.group, from.pile)) {
                    continue;
                }
                state_.selection = from;
                const bool legal = isLegalMove(state_, Foundation, foundation);
                state_.selection.group = kNone;
                if (legal) {
                    return Step::move(from, {Foundation, foundation});
                }
            }
        }
        return std::nullopt;
    }

    void playSafeMoves() {
        while (const std::optional<Step> move = findSafeMove()) {
            takeStep(state_, *move, window_);
            closure_.push_back(*move);
        }
    }

    void take(const Step& step, Taken& taken) {
        taken.closureBegin = closure_.size();
        takeStep(state_, step, window_);
        record(step, taken.record);
        playSafeMoves();
    }

    void record(const Step& step, StepRecord& record) {
        record.step = step;
        if (step.kind == Step::Kind::Deck) {
            record.passesAtDeckAction = state_.passesAtDeckAction;
            record.lastRowDealt = state_.lastRowDealt;
            record.rowCountsBeforeGather = state_.rowCountsBeforeGather;
            record.gathered = state_.passesAtDeckAction != state_.passesLeft;
            if (record.gathered) {
                gatheredRows_.push_back(state_.rowBeforeGather);
            }
        }
    }

    void stepBack(const Taken& taken) {
        while (closure_.size() > taken.closureBegin) {
            undoMove(closure_.back());
            closure_.pop_back();
        }
        const StepRecord& record = taken.record;
        if (record.step.kind == Step::Kind::Move) {
            undoMove(record.step);
            return;
        }
        state_.lastActionWasDeck = true;
        state_.passesAtDeckAction = record.passesAtDeckAction;
        state_.lastRowDealt = record.lastRowDealt;
        state_.rowCountsBeforeGather = record.rowCountsBeforeGather;
        if (record.gathered) {
            state_.rowBeforeGather = gatheredRows_.back();
            gatheredRows_.pop_back();
        }
        undoLast(state_, window_);
    }

    void undoMove(const Step& move) {
        state_.lastActionWasDeck = false;
        state_.undoTo = move.from;
        state_.undoFrom = move.to;
        undoLast(state_, window_);
    }

    Line currentLine() const {
        Line line(closure_.begin(),
                  closure_.begin() + static_cast<std::ptrdiff_t>(rootClosureEnd_));
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Taken& taken = frames_[i].taken;
            line.push_back(taken.record.step);
            const std::size_t end =
                i + 1 < frames_.size() ? frames_[i + 1].taken.closureBegin : closure_.size();
            line.insert(line.end(),
                        closure_.begin() + static_cast<std::ptrdiff_t>(taken.closureBegin),
                        closure_.begin() + static_cast<std::ptrdiff_t>(end));
        }
        return line;
    }

    struct Ordered {
        double key;
        Step step;
    };

    static constexpr std::uint64_t kRunUnit = 300;

    GameState start_;
    GameState state_;
    SolveLimits limits_;
    PositionTable& table_;
    QuietWindow window_;
    Draws draws_{0};
    bool random_ = false;
    std::vector<Frame> frames_;
    std::vector<Step> steps_;
    std::vector<Step> moves_;
    std::vector<Ordered> ordered_;
    std::vector<Step> closure_;
    std::size_t rootClosureEnd_ = 0;
    std::vector<RowPiles> gatheredRows_;
    std::uint64_t nodes_ = 0;
    double deadline_ = 0;
};

}  // namespace

Solver::Solver(std::size_t remembered) : table_(std::make_unique<PositionTable>(remembered)) {}

Solver::~Solver() = default;

SolveResult Solver::solve(const GameState& start, const SolveLimits& limits) {
    table_->forgetAll();
    return Search(start, limits, *table_).run();
}

}  // namespace tarvel
