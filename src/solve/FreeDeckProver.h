// SPDX-License-Identifier: GPL-3.0-or-later
// Proving a position lost through a relaxed game in which the deck and the Row lie open.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "model/Table.h"
#include "solve/FaceStack.h"

namespace tarvel {

// The free-deck relaxation. Every card of the deck and of the Row is open: any of them may be
// played at any time, to wherever the rules let a Row card go (onto a foundation it builds
// down on, onto an outer arm with cards that it builds up on in suit, into the store as an
// Ace or building up on its suit), with no passes and no order of feeding. All else is the
// game's own: the inner arms only give cards; an empty outer arm takes any card of its own
// inner arm and no other; the store takes cards from the arms and open cards, one suit at a
// time, and gives them only to the foundations; the foundations are built down by suit. Open
// cards never need to go back onto the deck or the Row.
//
// Every line of the real game is a line of this one: a move from the Row is the same card
// played open, a move from any other pile is the same move, and a click on the deck only
// moves cards between the deck and the Row, both of which the relaxed game sees as one heap
// of open cards. So a position whose relaxed game cannot be won is lost. What the relaxation
// cannot see is a loss caused by the deck's order (a card fed under the one it must wait for,
// passes running out): those take a search over the passes.
//
// On the last pass the Row keeps its piles. Nothing goes back from the Row into the deck any
// more (the click that would gather it ends the game, Prunings.h), and a Row pile only gives
// its top card, so each Row card can leave only after every card the check found above it;
// the deck's cards stay open. A real line is still a line of this game: a card the deck feeds
// later is played as an open card, and one the check found on a Row pile is that pile's top
// when the real line plays it. The Row piles are places that only give, as the inner arms, but
// never to an empty outer arm.
//
// The search over the relaxed game takes one kind of step, a chain: a card g from an inner
// arm, an outer arm or the store goes onto a pile, after the open cards that bridge the gap
// between that pile's top and g have been laid there one by one (none when g fits at once;
// the bridge is fixed by the pile's top and g, except that on a foundation or along a build
// it may run once more round the suit through the twin copies). Between steps it plays at
// once the suits whose remaining cards are all open, and the safe moves of Prunings.cpp. No
// win is lost by this:
//
// - The open cards. Take a winning line and an open card f laid on a pile P. Until the next
//   step that lays a card on f or takes f away, no step looks at P: its top is f. And f is
//   open the whole time. So f can be laid just before that step instead, and the line stays
//   legal and still wins. If that step takes f away, it takes it to a foundation, to an outer
//   arm with cards or into the store (the only places an outer arm or the store sends cards),
//   where f can be laid straight from the open cards: the detour is dropped. If no step
//   touches f again, f ends the line on its foundation. Repeating this moves steps later or
//   drops them, so it ends, with every open card laid directly before the card laid on it.
//   Up to the last step of a card that is not open, the line is then made of chains; after
//   it, only open cards go onto the foundations, every card left being open: those are the
//   suits played off.
// - The suits played off. Only a card of its own suit is ever laid on an open card, so open
//   cards of a suit with no other card left serve nothing but their foundation.
// - The safe moves: the argument of Prunings.cpp holds here for every card, open ones
//   included (its exception for the Row is about gathers, which this game does not have).
//
// None of the three makes a winning line longer, so a winnable position always has a step
// to one with a shorter winning line. The search is depth-first with Tarjan's strongly
// connected components, as the solver's own (chains between the outer arms can come back to
// a position): a set of positions that reach only each other and positions known lost holds
// no winnable one, by that shortening, and is marked lost.
enum class Proof {
    Lost,  // the relaxed game cannot be won, so neither can the real one
    Open,  // the relaxed game can be won, or the budget ran out first
};

// A position as the relaxed game sees it. Its places are the piles a card can leave other
// than the open heap: inner arms 0-3, outer arms 0-3 (places 4-7), the store (place 8), and
// on the last pass the Row's piles (places 9-13, empty before).
inline constexpr std::int32_t kOpenDeckPlaces = 9 + kRowPiles;

// What the relaxed game makes of the Row on the last pass: open as before it, or kept on its
// piles, the stronger proof and the dearer one (bench/README.md).
enum class LastPassRow { Open, OnPiles };

// Whether the relaxed game keeps the Row on its piles, for a position with these passes left.
inline bool rowStaysOnItsPiles(std::int32_t passesLeft, LastPassRow lastPass) {
    return lastPass == LastPassRow::OnPiles && passesLeft <= 1;
}

struct OpenDeckPosition {
    std::array<FaceStack, kOpenDeckPlaces> piles;
    std::array<std::int32_t, kSuits> built{};  // cards on each suit's foundation
    std::array<std::uint8_t, kFaces> open{};   // copies of each face in the deck or the Row
};

PileRef pileOfOpenDeckPlace(std::int32_t place);
OpenDeckPosition openDeckPosition(const GameState& state, LastPassRow lastPass);

class FreeDeckProver {
public:
    // Remembers up to `remembered` relaxed positions (rounded down to a power of two, 32
    // bytes each) in a PositionTable, and forgets some when that is full.
    explicit FreeDeckProver(std::size_t remembered = kDefaultRemembered);
    ~FreeDeckProver();
    FreeDeckProver(const FreeDeckProver&) = delete;
    FreeDeckProver& operator=(const FreeDeckProver&) = delete;

    // Searches the relaxed game of the position, entering at most `budget` relaxed positions
    // that it does not know yet, and stopping early once `timeUp` says so (it is asked every
    // kPositionsBetweenTimeChecks positions). A position whose search ran out of budget or
    // time is Open at once to any later call with a budget no larger than it used.
    Proof prove(const OpenDeckPosition& position, std::uint64_t budget,
                const std::function<bool()>& timeUp = {});
    // The state's relaxed game keeps the Row on its piles on the last pass.
    Proof prove(const GameState& state, std::uint64_t budget,
                const std::function<bool()>& timeUp = {});

    static constexpr std::uint64_t kPositionsBetweenTimeChecks = 1024;

    // Forgets everything learnt, so that what follows depends on nothing before it.
    void forget();

    // Relaxed positions entered since the last forget().
    std::uint64_t positions() const;

    static constexpr std::size_t kDefaultRemembered = std::size_t{1} << 21;

private:
    class Search;
    std::unique_ptr<Search> search_;
};

}  // namespace tarvel
