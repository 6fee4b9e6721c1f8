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
    return {Store, 0};
}

OpenDeckPosition openDeckPosition(const GameState& state) {
    OpenDeckPosition position;
    for (std::int32_t place = 0; place < kPlaces; ++place) {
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
    for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
        forEachCard(pileOf(state, Row, pile), addOpen);
    }
    return position;
}

namespace {

// The open copies of one suit's faces, by rank, for a chain to use up.
std::array<std::uint8_t, kRanks> openOfSuit(const OpenDeckPosition& position, std::int32_t suit) {
    std::array<std::uint8_t, kRanks> open{};
    for (std::int32_t rank = 0; rank < kRanks; ++rank) {
        open[static_cast<std::size_t>(rank)] = position.open[faceOf(suit, rank)];
    }
    return open;
}

void appendFoundationChains(const OpenDeckPosition& position, std::int32_t from,
                            std::vector<Chain>& out) {
    const std::uint8_t card = position.piles[static_cast<std::size_t>(from)].top();
    std::array<std::uint8_t, kRanks> open = openOfSuit(position, suitOf(card));
    for (std::int32_t built = position.built[static_cast<std::size_t>(suitOf(card))], bridge = 0;
         built < kSuitCards; ++built, ++bridge) {
        const auto rank = static_cast<std::size_t>(rankAt(built));
        if (rankAt(built) == rankOf(card)) {
            out.push_back({from, kFoundationPlace, bridge});
        }
        if (open[rank] == 0) {
            return;
        }
        --open[rank];
    }
}

// Chains building up in the card's suit from `below`, the rank the target shows (a King for
// the empty store, whose first card is an Ace).
void appendBuildChains(const OpenDeckPosition& position, std::int32_t from, std::int32_t to,
                       std::int32_t below, std::vector<Chain>& out) {
    const std::uint8_t card = position.piles[static_cast<std::size_t>(from)].top();
    std::array<std::uint8_t, kRanks> open = openOfSuit(position, suitOf(card));
    for (std::int32_t rank = nextUp(below), bridge = 0;; rank = nextUp(rank), ++bridge) {
        if (rank == rankOf(card)) {
            out.push_back({from, to, bridge});
        }
        if (open[static_cast<std::size_t>(rank)] == 0) {
            return;
        }
        --open[static_cast<std::size_t>(rank)];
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
        for (std::int32_t to = kFirstOuterPlace; to < kPlaces; ++to) {
            if (to != from) {
                appendChainsOnto(position, from, to, out);
            }
        }
    }
}

void layOnFoundation(OpenDeckPosition& position, std::int32_t suit) {
    ++position.built[static_cast<std::size_t>(suit)];
}

OpenDeckPosition play(const OpenDeckPosition& position, const Chain& chain) {
    OpenDeckPosition next = position;
    const std::uint8_t card = next.piles[static_cast<std::size_t>(chain.from)].pop();
    const std::int32_t suit = suitOf(card);
    if (chain.to == kFoundationPlace) {
        for (std::int32_t i = 0; i < chain.bridge; ++i) {
            --next.open[faceOf(suit, rankAt(next.built[static_cast<std::size_t>(suit)]))];
            layOnFoundation(next, suit);
        }
        layOnFoundation(next, suit);
        return next;
    }
    FaceStack& target = next.piles[static_cast<std::size_t>(chain.to)];
    std::int32_t rank = target.empty() ? kKing : rankOf(target.top());
    for (std::int32_t i = 0; i < chain.bridge; ++i) {
        rank = nextUp(rank);
        --next.open[faceOf(suit, rank)];
        target.push(faceOf(suit, rank));
    }
    target.push(card);
    return next;
}

bool suitOnlyOpen(const OpenDeckPosition& position, std::int32_t suit) {
    for (const FaceStack& pile : position.piles) {
        for (std::int32_t i = 0; i < pile.size; ++i) {
            if (suitOf(pile.faces[static_cast<std::size_t>(i)]) == suit) {
                return false;
            }
        }
    }
    return true;
}

// One safe move or one suit played off, where there is one.
bool playOneSafeStep(OpenDeckPosition& position) {
    for (std::int32_t suit = 0; suit < kSuits; ++suit) {
        const std::int32_t built = position.built[static_cast<std::size_t>(suit)];
        if (built == kSuitCards) {
            continue;
        }
        const std::uint8_t next = faceOf(suit, rankAt(built));
        if (position.open[next] > 0 &&
            (built >= kSafeFoundationSize || suitOnlyOpen(position, suit))) {
            --position.open[next];
            layOnFoundation(position, suit);
            return true;
        }
        if (built < kSafeFoundationSize) {
            continue;
        }
        for (FaceStack& pile : position.piles) {
            if (!pile.empty() && pile.top() == next) {
                pile.pop();
                layOnFoundation(position, suit);
                return true;
            }
        }
    }
    return false;
}

void playSafeSteps(OpenDeckPosition& position) {
    while (playOneSafeStep(position)) {
    }
}

bool won(const OpenDeckPosition& position) {
    return std::all_of(position.piles.begin(), position.piles.end(),
                       [](const FaceStack& pile) { return pile.empty(); }) &&
           std::all_of(position.open.begin(), position.open.end(),
                       [](std::uint8_t copies) { return copies == 0; });
}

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

// Each pile's size, then its faces; the cards on each suit's foundation; the open copies of
// each face.
PositionKey keyOf(const OpenDeckPosition& position) {
    KeyBuilder key;
    for (const FaceStack& pile : position.piles) {
        key.add(static_cast<std::uint64_t>(pile.size));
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
        OpenDeckPosition root = position;
        playSafeSteps(root);
        if (won(root)) {
            return Proof::Open;
        }
        const PositionKey rootKey = keyOf(root);
        table_.startRun();
        std::uint32_t number = 0;
        if (table_.enter(rootKey, number) == PositionTable::Mark::Lost) {
            return Proof::Lost;
        }
        if (openBudget(rootKey) >= budget) {
            return Proof::Open;
        }
        return search(root, rootKey, budget, timeUp);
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

    // A position on the current line, with its chains still to try (in chains_ from `next`
    // to the next frame's `first`), and what Tarjan's search has learnt of it: its number,
    // the lowest number of a position on the stack that it reaches, and where the positions
    // entered after it begin on the stack.
    struct Frame {
        OpenDeckPosition position;
        PositionKey key;
        std::size_t first = 0;
        std::size_t next = 0;
        std::uint32_t number = 0;
        std::uint32_t lowest = 0;
        std::size_t stackBase = 0;
    };

    // The root is in the table already, on the stack with number 0.
    Proof search(const OpenDeckPosition& root, const PositionKey& rootKey, std::uint64_t budget,
                 const std::function<bool()>& timeUp) {
        frames_.clear();
        chains_.clear();
        stack_.clear();
        numbered_ = 0;
        push(root, rootKey);
        std::uint64_t entered = 1;
        while (!frames_.empty()) {
            Frame& frame = frames_.back();
            if (frame.next == chains_.size()) {
                pop();
                continue;
            }
            OpenDeckPosition next = play(frame.position, chains_[frame.next++]);
            playSafeSteps(next);
            const PositionKey key = keyOf(next);
            if (won(next) || openBudget(key) == kWinnable) {
                return winnable();
            }
            std::uint32_t number = numbered_;
            const PositionTable::Mark mark = table_.enter(key, number);
            if (mark == PositionTable::Mark::OnStack) {
                frame.lowest = std::min(frame.lowest, number);
            }
            if (mark != PositionTable::Mark::New) {
                continue;
            }
            if (entered >= budget ||
                (timeUp && entered % kPositionsBetweenTimeChecks == 0 && timeUp())) {
                markOpen(rootKey, entered);
                return Proof::Open;
            }
            ++entered;
            push(next, key);
        }
        return Proof::Lost;
    }

    void push(const OpenDeckPosition& position, const PositionKey& key) {
        ++positions_;
        const std::uint32_t number = numbered_++;
        frames_.push_back(
            {position, key, chains_.size(), chains_.size(), number, number, stack_.size()});
        stack_.push_back(key);
        const std::size_t first = chains_.size();
        appendChains(position, chains_);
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
    return prove(openDeckPosition(state), budget, timeUp);
}

void FreeDeckProver::forget() {
    search_->forget();
}

std::uint64_t FreeDeckProver::positions() const {
    return search_->positions();
}

}  // namespace tarvel
