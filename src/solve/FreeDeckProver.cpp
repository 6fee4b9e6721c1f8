// SPDX-License-Identifier: GPL-3.0-or-later
// The relaxed game with the deck and the Row open, its chains, and the search for a proof
// that it cannot be won.
#include "solve/FreeDeckProver.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

#include "solve/PositionKey.h"
#include "solve/PositionTable.h"
#include "solve/Prunings.h"
#include "solve/SmallSort.h"

namespace tarvel {

namespace {

constexpr std::int32_t kPlaces = kOpenDeckPlaces;
constexpr std::int32_t kFirstOuterPlace = 4;
constexpr std::int32_t kStorePlace = 8;
constexpr std::int32_t kFirstRowPlace = 9;
// The target of a chain onto the foundation of the card's suit.
constexpr std::int32_t kFoundationPlace = -1;
constexpr std::int32_t kSuitCards = 2 * kRanks;

// The rank a foundation takes when it holds `built` cards: King down to Ace, twice.
std::int32_t rankAt(std::int32_t built) {
    return kKing - built % kRanks;
}
std::int32_t nextUp(std::int32_t rank) {
    return (rank + 1) % kRanks;
}

// A card laid last from a pile, onto a place or its foundation, after `bridge` open cards.
struct Chain {
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::int32_t bridge = 0;
};

// The present slots of a pile run unbroken from slot 0 (Table.h): reading stops at the first
// free one.
template <typename Visit>
void forEachCard(const Pile& pile, Visit visit) {
    for (const Card& slot : pile) {
        if (!slot.present) {
            return;
        }
        visit(faceOf(slot));
    }
}

}  // namespace

PileRef pileOfOpenDeckPlace(std::int32_t place) {
    if (place < kFirstOuterPlace) {
        return {Inner, place};
    }
    if (place < kStorePlace) {
        return {Outer, place - kFirstOuterPlace};
    }
    if (place == kStorePlace) {
        return {Store, 0};
    }
    return {Row, place - kFirstRowPlace};
}

OpenDeckPosition openDeckPosition(const GameState& state, LastPassRow lastPass) {
    OpenDeckPosition position;
    const std::int32_t places =
        rowStaysOnItsPiles(state.passesLeft, lastPass) ? kPlaces : kFirstRowPlace;
    for (std::int32_t place = 0; place < places; ++place) {
        const PileRef pile = pileOfOpenDeckPlace(place);
        FaceStack& stack = position.piles[static_cast<std::size_t>(place)];
        forEachCard(pileOf(state, pile.group, pile.pile),
                    [&stack](std::uint8_t face) { stack.push(face); });
    }
    for (std::int32_t pile = 0; pile < kArms; ++pile) {
        std::int32_t size = 0;
        std::int32_t suit = 0;
        forEachCard(pileOf(state, Foundation, pile), [&](std::uint8_t face) {
            ++size;
            suit = suitOf(face);
        });
        if (size > 0) {
            position.built[static_cast<std::size_t>(suit)] = size;
        }
    }
    auto addOpen = [&position](std::uint8_t face) { ++position.open[face]; };
    for (const Card& slot : state.deck.slots) {
        if (slot.present) {
            addOpen(faceOf(slot));
        }
    }
    if (places == kFirstRowPlace) {
        for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
            forEachCard(pileOf(state, Row, pile), addOpen);
        }
    }
    return position;
}

namespace {

// The open copies of one suit's faces, by rank, for a chain to use up.
// Whether a bridge that has laid `bridge` cards can go on with the card of this face: a
// bridge runs round its suit, so it has used that face once for each round it has made.
bool bridgeGoesOn(const OpenDeckPosition& position, std::uint8_t face, std::int32_t bridge) {
    return position.open[face] > bridge / kRanks;
}

void appendFoundationChains(const OpenDeckPosition& position, std::int32_t from,
                            std::vector<Chain>& out) {
    const std::uint8_t card = position.piles[static_cast<std::size_t>(from)].top();
    const std::int32_t suit = suitOf(card);
    for (std::int32_t built = position.built[static_cast<std::size_t>(suit)], bridge = 0;
         built < kSuitCards; ++built, ++bridge) {
        if (rankAt(built) == rankOf(card)) {
            out.push_back({from, kFoundationPlace, bridge});
        }
        if (!bridgeGoesOn(position, faceOf(suit, rankAt(built)), bridge)) {
            return;
        }
    }
}

// Chains building up in the card's suit from `below`, the rank the target shows (a King for
// the empty store, whose first card is an Ace).
void appendBuildChains(const OpenDeckPosition& position, std::int32_t from, std::int32_t to,
                       std::int32_t below, std::vector<Chain>& out) {
    const std::uint8_t card = position.piles[static_cast<std::size_t>(from)].top();
    const std::int32_t suit = suitOf(card);
    for (std::int32_t rank = nextUp(below), bridge = 0;; rank = nextUp(rank), ++bridge) {
        if (rank == rankOf(card)) {
            out.push_back({from, to, bridge});
        }
        if (!bridgeGoesOn(position, faceOf(suit, rank), bridge)) {
            return;
        }
    }
}

void appendChainsOnto(const OpenDeckPosition& position, std::int32_t from, std::int32_t to,
                      std::vector<Chain>& out) {
    const FaceStack& target = position.piles[static_cast<std::size_t>(to)];
    const std::uint8_t card = position.piles[static_cast<std::size_t>(from)].top();
    if (target.empty()) {
        if (to == kStorePlace) {
            appendBuildChains(position, from, to, kKing, out);
        } else if (to == from + kFirstOuterPlace) {
            out.push_back({from, to, 0});
        }
        return;
    }
    if (suitOf(target.top()) == suitOf(card)) {
        appendBuildChains(position, from, to, rankOf(target.top()), out);
    }
}

void appendChains(const OpenDeckPosition& position, std::vector<Chain>& out) {
    for (std::int32_t from = 0; from < kPlaces; ++from) {
        if (position.piles[static_cast<std::size_t>(from)].empty()) {
            continue;
        }
        appendFoundationChains(position, from, out);
        if (from == kStorePlace) {
            continue;
        }
        for (std::int32_t to = kFirstOuterPlace; to <= kStorePlace; ++to) {
            if (to != from) {
                appendChainsOnto(position, from, to, out);
            }
        }
    }
}

// The relaxed position the search stands on, changed in place by each chain and its safe
// steps, and changed back from a log of what they did: a position is some thousand bytes,
// a chain and its safe steps a handful of changes.
class Board {
public:
    void setUp(const OpenDeckPosition& position) {
        position_ = position;
        held_.fill(0);
        for (const FaceStack& pile : position_.piles) {
            for (std::int32_t i = 0; i < pile.size; ++i) {
                ++held_[static_cast<std::size_t>(suitOf(pile.faces[static_cast<std::size_t>(i)]))];
            }
        }
        changes_.clear();
    }

    const OpenDeckPosition& position() const { return position_; }

    // Where the log stands, for undoTo to come back to.
    std::size_t mark() const { return changes_.size(); }

    void undoTo(std::size_t mark) {
        while (changes_.size() > mark) {
            const Change change = changes_.back();
            changes_.pop_back();
            switch (change.kind) {
                case Change::Kind::Pushed:
                    pile(change.place).pop();
                    --held(change.face);
                    break;
                case Change::Kind::Popped:
                    pile(change.place).push(change.face);
                    ++held(change.face);
                    break;
                case Change::Kind::TookOpen:
                    ++position_.open[change.face];
                    break;
                case Change::Kind::Built:
                    --position_.built[static_cast<std::size_t>(suitOf(change.face))];
                    break;
            }
        }
    }

    void play(const Chain& chain) {
        const std::uint8_t card = pop(chain.from);
        const std::int32_t suit = suitOf(card);
        if (chain.to == kFoundationPlace) {
            for (std::int32_t i = 0; i < chain.bridge; ++i) {
                const std::uint8_t face = nextOnFoundation(suit);
                takeOpen(face);
                build(face);
            }
            build(card);
            return;
        }
        const FaceStack& target = pile(chain.to);
        std::int32_t rank = target.empty() ? kKing : rankOf(target.top());
        for (std::int32_t i = 0; i < chain.bridge; ++i) {
            rank = nextUp(rank);
            takeOpen(faceOf(suit, rank));
            push(chain.to, faceOf(suit, rank));
        }
        push(chain.to, card);
    }

    void playSafeSteps() {
        while (playOneSafeStep()) {
        }
    }

    bool won() const {
        return std::all_of(held_.begin(), held_.end(), [](std::uint8_t n) { return n == 0; }) &&
               std::all_of(position_.open.begin(), position_.open.end(),
                           [](std::uint8_t copies) { return copies == 0; });
    }

private:
    struct Change {
        enum class Kind : std::uint8_t { Pushed, Popped, TookOpen, Built };
        Kind kind;
        std::uint8_t place;
        std::uint8_t face;
    };

    FaceStack& pile(std::int32_t place) { return position_.piles[static_cast<std::size_t>(place)]; }
    std::uint8_t& held(std::uint8_t face) { return held_[static_cast<std::size_t>(suitOf(face))]; }

    std::uint8_t nextOnFoundation(std::int32_t suit) const {
        return faceOf(suit, rankAt(position_.built[static_cast<std::size_t>(suit)]));
    }

    std::uint8_t pop(std::int32_t place) {
        const std::uint8_t face = pile(place).pop();
        --held(face);
        changes_.push_back({Change::Kind::Popped, static_cast<std::uint8_t>(place), face});
        return face;
    }
    void push(std::int32_t place, std::uint8_t face) {
        pile(place).push(face);
        ++held(face);
        changes_.push_back({Change::Kind::Pushed, static_cast<std::uint8_t>(place), face});
    }
    void takeOpen(std::uint8_t face) {
        --position_.open[face];
        changes_.push_back({Change::Kind::TookOpen, 0, face});
    }
    void build(std::uint8_t face) {
        ++position_.built[static_cast<std::size_t>(suitOf(face))];
        changes_.push_back({Change::Kind::Built, 0, face});
    }

    // One safe move or one suit played off, where there is one.
    bool playOneSafeStep() {
        for (std::int32_t suit = 0; suit < kSuits; ++suit) {
            const std::int32_t built = position_.built[static_cast<std::size_t>(suit)];
            if (built == kSuitCards) {
                continue;
            }
            const std::uint8_t next = nextOnFoundation(suit);
            if (position_.open[next] > 0 &&
                (built >= kSafeFoundationSize || held_[static_cast<std::size_t>(suit)] == 0)) {
                takeOpen(next);
                build(next);
                return true;
            }
            if (built < kSafeFoundationSize) {
                continue;
            }
            for (std::int32_t place = 0; place < kPlaces; ++place) {
                if (pile(place).topOrNone() == next) {
                    pop(place);
                    build(next);
                    return true;
                }
            }
        }
        return false;
    }

    OpenDeckPosition position_;
    // The cards of each suit on the piles: none left means a suit only open.
    std::array<std::uint8_t, kSuits> held_{};
    std::vector<Change> changes_;
};

// Adds the first `count` bytes to the key eight to a word, so that it mixes a few words
// rather than every byte; the bytes after them in a last word count as zeros.
template <std::size_t size>
void addBytes(KeyBuilder& key, const std::array<std::uint8_t, size>& bytes, std::size_t count) {
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    for (std::size_t at = 0; at < count; at += kWord) {
        std::uint64_t word = 0;
        if (at + kWord <= size) {
            std::memcpy(&word, bytes.data() + at, kWord);
        } else {
            for (std::size_t i = at; i < size; ++i) {
                word |= std::uint64_t{bytes[i]} << (8 * (i - at));
            }
        }
        if (count - at < kWord) {
            word &= (std::uint64_t{1} << (8 * (count - at))) - 1;
        }
        key.add(word);
    }
}

// Each pile's size, then its faces, a Row pile only when it has cards, with its place beside
// its size (so that a relaxed game with the Row open keeps the key it had before the Row had
// places); the cards on each suit's foundation; the open copies of each face.
PositionKey keyOf(const OpenDeckPosition& position) {
    KeyBuilder key;
    for (std::int32_t place = 0; place < kPlaces; ++place) {
        const FaceStack& pile = position.piles[static_cast<std::size_t>(place)];
        const auto size = static_cast<std::uint64_t>(pile.size);
        if (place < kFirstRowPlace) {
            key.add(size);
        } else if (size > 0) {
            key.add(static_cast<std::uint64_t>(place) << 8 | size);
        }
        addBytes(key, pile.faces, static_cast<std::size_t>(pile.size));
    }
    std::uint64_t built = 0;
    for (const std::int32_t cards : position.built) {
        built = built << 8 | static_cast<std::uint64_t>(cards);
    }
    key.add(built);
    addBytes(key, position.open, position.open.size());
    return key.finish();
}

// Chains onto a foundation first, then those that take a card off an inner arm, then the
// rest; shorter bridges first within each. Foundations and inner arms are where a relaxed
// game mostly goes, so a winnable one is mostly found down the first line tried.
int weightOf(const Chain& chain) {
    const int kind = chain.to == kFoundationPlace ? 0 : chain.from < kFirstOuterPlace ? 1 : 2;
    return kind * kSuitCards * 2 + chain.bridge;
}

}  // namespace

class FreeDeckProver::Search {
public:
    explicit Search(std::size_t remembered) : table_(remembered), open_(kOpenSlots) {}

    Proof prove(const OpenDeckPosition& position, std::uint64_t budget,
                const std::function<bool()>& timeUp) {
        board_.setUp(position);
        board_.playSafeSteps();
        if (board_.won()) {
            return Proof::Open;
        }
        const PositionKey rootKey = keyOf(board_.position());
        table_.startRun();
        std::uint32_t number = 0;
        if (table_.enter(rootKey, number) == PositionTable::Mark::Lost) {
            return Proof::Lost;
        }
        if (openBudget(rootKey) >= budget) {
            return Proof::Open;
        }
        return search(rootKey, budget, timeUp);
    }

    void forget() {
        table_.startSolve();
        std::fill(open_.begin(), open_.end(), OpenSlot{});
        positions_ = 0;
    }

    std::uint64_t positions() const { return positions_; }

private:
    // A position known to lead to a relaxed win (budget kWinnable), or one whose search ran
    // out of the budget given. One slot per key's low bits, the newest kept: a forgotten one
    // only costs a search again.
    struct OpenSlot {
        PositionKey key;
        std::uint64_t budget = 0;
    };
    static constexpr std::size_t kOpenSlots = std::size_t{1} << 16;
    static constexpr std::uint64_t kWinnable = std::numeric_limits<std::uint64_t>::max();

    // A position on the current line, with where the board's log stood before the chain that
    // led to it, its chains still to try (in chains_ from `next` to the next frame's `first`),
    // and what Tarjan's search has learnt of it: its number, the lowest number of a position
    // on the stack that it reaches, and where the positions entered after it begin on the
    // stack.
    struct Frame {
        std::size_t boardBefore = 0;
        PositionKey key;
        std::size_t first = 0;
        std::size_t next = 0;
        std::uint32_t number = 0;
        std::uint32_t lowest = 0;
        std::size_t stackBase = 0;
    };

    // The root, on the board, is in the table already, on the stack with number 0.
    Proof search(const PositionKey& rootKey, std::uint64_t budget,
                 const std::function<bool()>& timeUp) {
        frames_.clear();
        chains_.clear();
        stack_.clear();
        numbered_ = 0;
        push(board_.mark(), rootKey);
        std::uint64_t entered = 1;
        while (!frames_.empty()) {
            Frame& frame = frames_.back();
            if (frame.next == chains_.size()) {
                pop();
                continue;
            }
            const std::size_t before = board_.mark();
            board_.play(chains_[frame.next++]);
            board_.playSafeSteps();
            const PositionKey key = keyOf(board_.position());
            if (board_.won()) {
                return winnable();
            }
            std::uint32_t number = numbered_;
            const PositionTable::Mark mark = table_.enter(key, number);
            if (mark == PositionTable::Mark::OnStack) {
                frame.lowest = std::min(frame.lowest, number);
            }
            if (mark != PositionTable::Mark::New) {
                board_.undoTo(before);
                continue;
            }
            // Only a position new to this search can be known to win: one on its stack was
            // not when it was entered, and a lost one never is.
            if (openBudget(key) == kWinnable) {
                return winnable();
            }
            if (entered >= budget ||
                (timeUp && entered % kPositionsBetweenTimeChecks == 0 && timeUp())) {
                markOpen(rootKey, entered);
                return Proof::Open;
            }
            ++entered;
            push(before, key);
        }
        return Proof::Lost;
    }

    // The position on the board, entered after the chain played from where the log stood
    // at `boardBefore`.
    void push(std::size_t boardBefore, const PositionKey& key) {
        ++positions_;
        const std::uint32_t number = numbered_++;
        frames_.push_back(
            {boardBefore, key, chains_.size(), chains_.size(), number, number, stack_.size()});
        stack_.push_back(key);
        const std::size_t first = chains_.size();
        appendChains(board_.position(), chains_);
        sortSmall(chains_.begin() + static_cast<std::ptrdiff_t>(first), chains_.end(),
                  [](const Chain& a, const Chain& b) { return weightOf(a) < weightOf(b); });
    }

    // Every chain of the top position is tried. If it reaches no position entered before it,
    // it is lost, and so is every position entered after it that is still on the stack.
    void pop() {
        const Frame& frame = frames_.back();
        if (frame.lowest == frame.number) {
            for (std::size_t i = frame.stackBase; i < stack_.size(); ++i) {
                table_.markLost(stack_[i]);
            }
            stack_.resize(frame.stackBase);
        }
        const std::uint32_t lowest = frame.lowest;
        chains_.resize(frame.first);
        board_.undoTo(frame.boardBefore);
        frames_.pop_back();
        if (!frames_.empty()) {
            frames_.back().lowest = std::min(frames_.back().lowest, lowest);
        }
    }

    // Every position on the current line leads to the win.
    Proof winnable() {
        for (const Frame& frame : frames_) {
            markOpen(frame.key, kWinnable);
        }
        return Proof::Open;
    }

    OpenSlot& openSlot(const PositionKey& key) { return open_[key.low & (kOpenSlots - 1)]; }

    std::uint64_t openBudget(const PositionKey& key) {
        const OpenSlot& slot = openSlot(key);
        return slot.key == key ? slot.budget : 0;
    }

    void markOpen(const PositionKey& key, std::uint64_t budget) {
        OpenSlot& slot = openSlot(key);
        slot.budget = slot.key == key ? std::max(slot.budget, budget) : budget;
        slot.key = key;
    }

    PositionTable table_;
    Board board_;
    std::vector<OpenSlot> open_;
    std::vector<Frame> frames_;
    std::vector<Chain> chains_;
    std::vector<PositionKey> stack_;
    std::uint32_t numbered_ = 0;
    std::uint64_t positions_ = 0;
};

FreeDeckProver::FreeDeckProver(std::size_t remembered)
    : search_(std::make_unique<Search>(remembered)) {}

FreeDeckProver::~FreeDeckProver() = default;

Proof FreeDeckProver::prove(const OpenDeckPosition& position, std::uint64_t budget,
                            const std::function<bool()>& timeUp) {
    return search_->prove(position, budget, timeUp);
}

Proof FreeDeckProver::prove(const GameState& state, std::uint64_t budget,
                            const std::function<bool()>& timeUp) {
    return prove(openDeckPosition(state, LastPassRow::OnPiles), budget, timeUp);
}

void FreeDeckProver::forget() {
    search_->forget();
}

std::uint64_t FreeDeckProver::positions() const {
    return search_->positions();
}

}  // namespace tarvel
