// SPDX-License-Identifier: GPL-3.0-or-later
// The search for a winning line.
//
// A depth-first search over positions, with a table of the positions already entered. Every
// step is the model's own: moves are those isLegalMove allows and are made with performMove,
// the deck is clicked with deckAction, the goal is the win that checkForWin would announce,
// and the way back is undoLast, fed the record the step left (the search restores that
// record before each undo, since the steps below have written it over since).
//
// The question is whether a won position can be reached from the start. The search runs many
// times from the start, each run entering at most a unit times the Luby sequence 1, 1, 2, 1,
// 1, 2, 4, ... positions. The first run tries the steps of a position in the order of a
// weight that guesses which is likeliest to win; later runs draw the order at random, heavier
// steps likelier first. Short runs in different orders find the many wins that one fixed
// order walks past.
//
// Within a run, a position entered once is not entered again: the run's table tells its
// number, and a step that leads back to a position still on the run's stack (a cycle: moves
// between the outer arms can come back to where they began) or on to one met before is not
// taken again. What a run proves is kept: a position all of whose steps were tried and
// which reaches no position entered before it is lost, together with every position the run
// entered after it and has not yet shown lost (Tarjan's strongly connected components: those
// reach nothing outside the subtree, and nothing in it wins). Lost positions stay marked for
// the later runs, which do not enter them again, and a run that finds the start lost has
// shown that no line wins. Forgetting marks when the table is full only costs work: a
// forgotten position is entered again. A line longer than kMaxDepth steps is cut, and
// nothing above a cut is marked lost, since a forgotten mark could otherwise send a run
// round a cycle for ever.
//
// Positions are remembered by their 128-bit PositionKey. Two different positions share it
// with a chance of 2^-128 per pair: far below anything worth counting, over every position
// any number of solves can meet.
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
#include "solve/Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <ctime>
#include <optional>
#include <vector>

#include "model/Rules.h"
#include "model/Undo.h"
#include "solve/PositionKey.h"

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

// What the search knows of the positions it has entered, in buckets of four. A position is
// either on the current run's stack (on the current line, or left but not yet known to be
// lost: it can reach a position further up the line) with the number the run gave it, or
// known to be lost for good. Entries carry the number of the run that wrote them: a run
// ignores another run's stack, and a solve ignores everything an earlier solve wrote, so
// that neither has to clear the table. A full bucket forgets first what is ignored, then a
// lost position, and only last a position on the stack.
class PositionTable {
public:
    enum class Mark { New, Lost, OnStack };

    explicit PositionTable(std::size_t entries)
        : slots_(std::bit_floor(std::max(entries, kBucketSize))) {
        mask_ = slots_.size() / kBucketSize - 1;
    }

    void startSolve() {
        startRun();
        solveStart_ = run_;
    }

    void startRun() {
        if (++run_ == 0) {
            std::fill(slots_.begin(), slots_.end(), Slot{});
            run_ = solveStart_ = 1;
        }
    }

    // What is known of the position. A new one is put on the stack with the given number;
    // for one on the stack, `number` becomes the number it was given.
    Mark enter(const PositionKey& key, std::uint32_t& number) {
        Slot* bucket = bucketOf(key);
        Slot* victim = &bucket[0];
        for (std::size_t i = 0; i < kBucketSize; ++i) {
            Slot& slot = bucket[i];
            if (worth(slot) > 0 && slot.high == key.high && slot.low == key.low) {
                if ((slot.flags & kLost) != 0) {
                    return Mark::Lost;
                }
                number = slot.number;
                return Mark::OnStack;
            }
            if (worth(slot) < worth(*victim)) {
                victim = &slot;
            }
        }
        *victim = Slot{key.high, key.low, run_, number, kOnStack};
        return Mark::New;
    }

    void markLost(const PositionKey& key) {
        Slot* bucket = bucketOf(key);
        for (std::size_t i = 0; i < kBucketSize; ++i) {
            Slot& slot = bucket[i];
            if (worth(slot) > 0 && slot.high == key.high && slot.low == key.low) {
                slot.flags = kLost;
                return;
            }
        }
    }

private:
    static constexpr std::size_t kBucketSize = 4;
    static constexpr std::uint16_t kOnStack = 1;
    static constexpr std::uint16_t kLost = 2;

    struct Slot {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::uint32_t run = 0;
        std::uint32_t number = 0;
        std::uint16_t flags = 0;
    };

    // 0: to be ignored; 1: lost; 2: on this run's stack.
    int worth(const Slot& slot) const {
        if (slot.run < solveStart_ || slot.flags == 0) {
            return 0;
        }
        if ((slot.flags & kLost) != 0) {
            return 1;
        }
        return slot.run == run_ ? 2 : 0;
    }

    Slot* bucketOf(const PositionKey& key) { return &slots_[(key.high & mask_) * kBucketSize]; }

    std::vector<Slot> slots_;
    std::uint64_t mask_ = 0;
    std::uint32_t run_ = 0;
    std::uint32_t solveStart_ = 0;
};

namespace {

// A step as the search takes it: the step itself, then every safe move it opened.
struct Taken {
    StepRecord record;
    std::size_t closureBegin = 0;  // where its safe moves begin in the list of them
};

// The sequence 1, 1, 2, 1, 1, 2, 4, 1, 1, 2, ...: run i is given luby(i) times the unit.
// Mostly short runs, for many orders, with ever longer ones among them.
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
    // `next` to the next frame's `first`), the step being tried, and what the run has
    // learnt of it: its number, the lowest number of a position on the stack that its
    // subtree reaches (kCut once a line below it was cut), and where the positions entered
    // after it begin on the stack.
    struct Frame {
        PositionKey key;
        std::size_t first = 0;
        std::size_t next = 0;
        Taken taken;
        std::int64_t number = 0;
        std::int64_t lowest = 0;
        std::size_t stackBase = 0;
    };

    static constexpr std::int64_t kCut = -1;

    // One run from the start, entering at most luby(run) times kRunUnit positions. Says
    // nothing when it stopped at its limit or at the budget's, or cut a line.
    //
    // Which positions are lost is learnt as in Tarjan's search for strongly connected
    // components: a position whose subtree reaches no position entered before it, once all
    // its steps are tried without a win, is lost, and so is every position entered after it
    // that is still on the stack (those reach nothing but each other and it). A position
    // that reaches one entered before it stays on the stack: whether it is lost depends on
    // that one. Lost positions are remembered across runs, so each run starts where the
    // others left off; a run that finds the start lost has shown that the game cannot be won.
    std::optional<Verdict> searchOnce(std::uint64_t run) {
        state_ = start_;
        frames_.clear();
        steps_.clear();
        closure_.clear();
        gatheredRows_.clear();
        stack_.clear();
        numbered_ = 0;
        table_.startRun();
        draws_ = Draws(run);
        random_ = run > 1;
        const std::uint64_t runEnd = nodes_ + luby(run) * kRunUnit;
        playSafeMoves();
        rootClosureEnd_ = closure_.size();
        if (allCardsOnFoundations(state_)) {
            return Verdict::Winnable;
        }
        const PositionKey rootKey = positionKey(state_);
        std::uint32_t number = numbered_;
        if (table_.enter(rootKey, number) != PositionTable::Mark::New) {
            return Verdict::NotWinnable;
        }
        ++nodes_;
        push(rootKey);
        while (!frames_.empty()) {
            Frame& frame = frames_.back();
            if (frame.next == steps_.size()) {
                if (finish(frame) && frames_.size() == 1) {
                    return Verdict::NotWinnable;
                }
                const std::int64_t lowest = frame.lowest;
                steps_.resize(frame.first);
                frames_.pop_back();
                if (frames_.empty()) {
                    break;
                }
                frames_.back().lowest = std::min(frames_.back().lowest, lowest);
                stepBack(frames_.back().taken);
                continue;
            }
            const Step step = steps_[frame.next++];
            take(step, frame.taken);
            if (allCardsOnFoundations(state_)) {
                return Verdict::Winnable;
            }
            if (frames_.size() >= kMaxDepth) {
                frame.lowest = kCut;
                stepBack(frame.taken);
                continue;
            }
            const PositionKey key = positionKey(state_);
            number = numbered_;
            const PositionTable::Mark mark = table_.enter(key, number);
            if (mark != PositionTable::Mark::New) {
                if (mark == PositionTable::Mark::OnStack) {
                    frame.lowest = std::min(frame.lowest, std::int64_t{number});
                }
                stepBack(frame.taken);
                continue;
            }
            ++nodes_;
            if (nodes_ >= runEnd || outOfBudget()) {
                return std::nullopt;
            }
            push(key);
        }
        return std::nullopt;
    }

    // All steps of the position on top of the line are tried. True when that shows it lost.
    bool finish(const Frame& frame) {
        if (frame.lowest != frame.number) {
            return false;
        }
        for (std::size_t i = frame.stackBase; i < stack_.size(); ++i) {
            table_.markLost(stack_[i]);
        }
        stack_.resize(frame.stackBase);
        return true;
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
        const std::int64_t number = numbered_++;
        frames_.push_back(
            Frame{key, steps_.size(), steps_.size(), {}, number, number, stack_.size()});
        stack_.push_back(key);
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
    std::vector<PositionKey> stack_;
    std::uint32_t numbered_ = 0;
    std::uint64_t nodes_ = 0;
    double deadline_ = 0;
};

}  // namespace

Solver::Solver(std::size_t remembered) : table_(std::make_unique<PositionTable>(remembered)) {}

Solver::~Solver() = default;

SolveResult Solver::solve(const GameState& start, const SolveLimits& limits) {
    table_->startSolve();
    return Search(start, limits, *table_).run();
}

}  // namespace tarvel
