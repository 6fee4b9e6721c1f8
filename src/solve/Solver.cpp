// SPDX-License-Identifier: GPL-3.0-or-later
// The search for a winning line.
//
// A depth-first search over positions, with a table of the positions already entered
// (PositionTable.h). It walks compact positions (CompactPosition.h), whose moves are those
// the game's rule (isLegalPlay) allows; or, as the reference the compact walk is checked
// against, the model's own state, whose moves are those isLegalMove allows, made with
// performMove, whose deck is clicked with deckAction, and whose way back is undoStep, fed the
// record the model gave when the step was taken. Both walks are the same search, position for
// position. The goal is the win that checkForWin would announce.
//
// The question is whether a won position can be reached from the start. The search runs many
// times from the start, each run within its budget of positions (Restarts.h) and in its own
// order of steps (StepOrder.h).
//
// Within a run, a position entered once is not entered again: the run's table tells its
// number, and a step that leads back to a position still on the run's stack (a cycle: moves
// between the outer arms can come back to where they began) or on to one met before is not
// taken again. What a run proves is kept: a position all of whose steps were tried and
// which reaches no position entered before it is lost, together with every position the run
// entered after it and has not yet shown lost (Tarjan's strongly connected components: those
// reach nothing outside the subtree, and nothing in it wins). Lost positions stay marked for
// the later runs, which do not enter them again, and a run that finds the start lost has
// shown that no line wins. A line longer than kMaxDepth steps is cut, and nothing above a cut
// is marked lost, since a forgotten mark could otherwise send a run round a cycle for ever.
//
// Before the runs, a proof through the free-deck relaxation (FreeDeckProver.h) may show the
// game lost; during them, each new position gets a small budget of the same proof, and one
// shown lost is a dead end, marked lost in the table without being entered.
//
// What the search leaves out, and why no win is lost by it, is written where it is done:
// mirror moves in appendLegalMoves (Steps.h), twin cards in the position key
// (PositionKey.cpp), pointless deck clicks and safe moves to the foundations in Prunings.h,
// the relaxation's proofs in FreeDeckProver.h.
#include "solve/Solver.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

#include "model/Undo.h"
#include "solve/CompactPosition.h"
#include "solve/FreeDeckProver.h"
#include "solve/PositionKey.h"
#include "solve/PositionTable.h"
#include "solve/Prunings.h"
#include "solve/Restarts.h"
#include "solve/StepOrder.h"

namespace tarvel {

namespace {

constexpr std::size_t kMaxDepth = 4096;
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

// The model's state as the search walks it, beside CompactPosition, which it mirrors.
class ModelPosition {
public:
    using Record = StepUndo;

    explicit ModelPosition(const GameState& start) : state_(start) {
        state_.selection.group = kNone;
    }

    ModelView view() const { return ModelView(state_); }
    bool won() const { return allCardsOnFoundations(state_); }
    PositionKey key() const { return positionKey(state_); }
    OpenDeckPosition openDeck(LastPassRow lastPass) const {
        return openDeckPosition(state_, lastPass);
    }

    Record take(const Step& step) {
        takeStep(state_, step, window_);
        const StepUndo record = lastStepUndo(state_);
        if (record.kind == StepUndo::Kind::Gather) {
            gatheredRows_.push_back(state_.rowBeforeGather);
        }
        return record;
    }

    void stepBack(const Record& record) {
        if (record.kind != StepUndo::Kind::Gather) {
            undoStep(state_, record, nullptr, window_);
            return;
        }
        undoStep(state_, record, &gatheredRows_.back(), window_);
        gatheredRows_.pop_back();
    }

private:
    GameState state_;
    SilentFeedback window_;
    std::vector<RowPiles> gatheredRows_;
};

// What the move lists and the prunings read of a position the search walks.
ModelView viewOf(const ModelPosition& position) {
    return position.view();
}

const CompactPosition& viewOf(const CompactPosition& position) {
    return position;
}

// Position is ModelPosition or CompactPosition.
template <typename Position>
class Search {
public:
    Search(const GameState& start, const SolveLimits& limits, PositionTable& table,
           FreeDeckProver& prover)
        : start_(start), position_(start_), limits_(limits), table_(table), prover_(prover) {}

    SolveResult run() {
        const double started = threadSeconds();
        deadline_ = started + std::chrono::duration<double>(limits_.time).count();
        SolveResult result;
        result.verdict = provedLost(limits_.proofPositions, [this] { return timeUp(); })
                             ? Verdict::NotWinnable
                             : Verdict::Undecided;
        for (std::uint64_t run = 1; result.verdict == Verdict::Undecided && !outOfBudget(); ++run) {
            const std::optional<Verdict> verdict = searchOnce(run);
            if (verdict) {
                result.verdict = *verdict;
                break;
            }
        }
        result.nodes = nodes_;
        result.relaxedNodes = prover_.positions();
        result.seconds = threadSeconds() - started;
        if (result.verdict == Verdict::Winnable) {
            result.line = currentLine();
        } else if (result.verdict == Verdict::Undecided) {
            result.promising = promising_.empty() ? currentLine() : std::move(promising_);
        }
        return result;
    }

private:
    using Record = typename Position::Record;

    // A step as the search plays it, with what the position needs to take it back.
    struct Played {
        Step step;
        Record record;
    };

    // A step as the search takes it, then every safe move it opened.
    struct Taken {
        Played played;
        std::size_t closureBegin = 0;  // where its safe moves begin in the list of them
    };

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

    // One run from the start, entering at most runPositions(run) positions. Says nothing
    // when it stopped at its limit or at the budget's, or cut a line.
    //
    // Which positions are lost is learnt as in Tarjan's search for strongly connected
    // components: a position whose subtree reaches no position entered before it, once all
    // its steps are tried without a win, is lost, and so is every position entered after it
    // that is still on the stack (those reach nothing but each other and it). A position
    // that reaches one entered before it stays on the stack: whether it is lost depends on
    // that one. Lost positions are remembered across runs, so each run starts where the
    // others left off; a run that finds the start lost has shown that the game cannot be won.
    std::optional<Verdict> searchOnce(std::uint64_t run) {
        position_ = start_;
        frames_.clear();
        steps_.clear();
        closure_.clear();
        stack_.clear();
        numbered_ = 0;
        table_.startRun();
        order_.startRun(run);
        const std::uint64_t runEnd = nodes_ + runPositions(run);
        playSafeMoves();
        rootClosureEnd_ = closure_.size();
        if (position_.won()) {
            return Verdict::Winnable;
        }
        const PositionKey rootKey = position_.key();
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
            if (position_.won()) {
                return Verdict::Winnable;
            }
            if (frames_.size() >= kMaxDepth) {
                frame.lowest = kCut;
                stepBack(frame.taken);
                continue;
            }
            const PositionKey key = position_.key();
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
            // A click on the deck leaves the relaxed game as it was, and the position it was
            // made in has been checked already.
            if (frame.taken.played.step.kind == Step::Kind::Move &&
                provedLost(limits_.deadEndPositions)) {
                table_.markLost(key);
                stepBack(frame.taken);
                continue;
            }
            notePromising();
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

    // Whether the free-deck prover shows the current position lost within the budget.
    bool provedLost(std::uint64_t budget, const std::function<bool()>& timeUp = {}) {
        return budget != 0 && prover_.prove(position_.openDeck(limits_.lastPassRow), budget,
                                            timeUp) == Proof::Lost;
    }

    bool outOfBudget() {
        if (limits_.nodes != 0 && nodes_ >= limits_.nodes) {
            return true;
        }
        return nodes_ % kNodesBetweenClockReads == 0 && timeUp();
    }

    bool timeUp() const {
        return (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed)) ||
               threadSeconds() > deadline_;
    }

    // What an undecided solve offers instead of a winning line: cards on the foundations are
    // the game's one measure of progress, and the first line to bring the most there is the
    // one the search's own order found likeliest.
    void notePromising() {
        std::int32_t built = 0;
        for (std::int32_t pile = 0; pile < kArms; ++pile) {
            built += viewOf(position_).size({Foundation, pile});
        }
        if (built > promisingBuilt_) {
            promisingBuilt_ = built;
            promising_ = currentLine();
        }
    }

    // A new position on the line, with its steps in the order the run tries them.
    void push(const PositionKey& key) {
        const std::int64_t number = numbered_++;
        frames_.push_back(
            Frame{key, steps_.size(), steps_.size(), {}, number, number, stack_.size()});
        stack_.push_back(key);
        moves_.clear();
        appendLegalMoves(viewOf(position_), moves_);
        if (deckClickCanHelp(viewOf(position_))) {
            moves_.push_back(Step::deck());
        }
        order_.arrange(viewOf(position_), moves_, steps_);
    }

    void playSafeMoves() {
        while (const std::optional<Step> move = findSafeMove(viewOf(position_))) {
            closure_.push_back({*move, position_.take(*move)});
        }
    }

    void take(const Step& step, Taken& taken) {
        taken.closureBegin = closure_.size();
        taken.played = {step, position_.take(step)};
        playSafeMoves();
    }

    void stepBack(const Taken& taken) {
        while (closure_.size() > taken.closureBegin) {
            position_.stepBack(closure_.back().record);
            closure_.pop_back();
        }
        position_.stepBack(taken.played.record);
    }

    Line currentLine() const {
        Line line;
        auto appendClosure = [&](std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                line.push_back(closure_[i].step);
            }
        };
        appendClosure(0, rootClosureEnd_);
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Taken& taken = frames_[i].taken;
            line.push_back(taken.played.step);
            appendClosure(taken.closureBegin, i + 1 < frames_.size()
                                                  ? frames_[i + 1].taken.closureBegin
                                                  : closure_.size());
        }
        return line;
    }

    const Position start_;
    Position position_;
    SolveLimits limits_;
    PositionTable& table_;
    FreeDeckProver& prover_;
    StepOrder order_;
    std::vector<Frame> frames_;
    std::vector<Step> steps_;
    std::vector<Step> moves_;
    std::vector<Played> closure_;
    std::size_t rootClosureEnd_ = 0;
    std::vector<PositionKey> stack_;
    std::uint32_t numbered_ = 0;
    std::uint64_t nodes_ = 0;
    double deadline_ = 0;
    Line promising_;
    std::int32_t promisingBuilt_ = -1;
};

}  // namespace

Solver::Solver(std::size_t remembered, Positions positions)
    : table_(std::make_unique<PositionTable>(remembered)),
      prover_(std::make_unique<FreeDeckProver>(remembered)),
      positions_(positions) {}

Solver::~Solver() = default;

SolveResult Solver::solve(const GameState& start, const SolveLimits& limits) {
    table_->startSolve();
    prover_->forget();
    if (positions_ == Positions::Model) {
        return Search<ModelPosition>(start, limits, *table_, *prover_).run();
    }
    return Search<CompactPosition>(start, limits, *table_, *prover_).run();
}

}  // namespace tarvel
