// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for laying out tables by hand in tests.
#include "ModelFixtures.h"

#include <algorithm>
#include <stdexcept>

namespace tarvel::test {

// Lays out card tables for tests from short names and reads them back as plain numbers. The
// ready-made tables start from emptyTable(), where the deck slots are absent but keep their faces;
// lay() and stock() turn names into cards here, and foundationsShort() takes cards back off a won
// table. Reading goes through faces() into a Position that can be compared. A name is split before
// its last letter, so 10H gives the rank text 10, index 9, and H, index 2 in CDHS: Card(2, 9). A
// name that matches nothing throws.
Card card(std::string_view name) {
    static constexpr std::string_view kRankNames[] = {"A", "2", "3",  "4", "5", "6", "7",
                                                      "8", "9", "10", "J", "Q", "K"};
    static constexpr std::string_view kSuitNames = "CDHS";
    if (name.size() < 2) {
        throw std::invalid_argument("bad card name");
    }
    const std::string_view rankName = name.substr(0, name.size() - 1);
    const std::size_t suit = kSuitNames.find(name.back());
    for (std::int32_t rank = 0; rank < kRanks; ++rank) {
        if (kRankNames[rank] == rankName && suit != std::string_view::npos) {
            return Card(static_cast<std::int32_t>(suit), rank);
        }
    }
    throw std::invalid_argument("bad card name: " + std::string(name));
}

std::vector<int> faces(const GameState& state, std::int32_t group, std::int32_t pile) {
    std::vector<int> result;
    for (const Card& slot : pileOf(state, group, pile)) {
        if (slot.present) {
            result.push_back(faceImage(slot));
        }
    }
    return result;
}

std::vector<int> deckFaces(const GameState& state) {
    std::vector<int> result;
    for (const Card& slot : state.deck.slots) {
        if (slot.present) {
            result.push_back(faceImage(slot));
        }
    }
    return result;
}

int deckSize(const GameState& state) {
    return static_cast<int>(deckFaces(state).size());
}

// An absent deck slot is kept as -1, so two decks with the same cards in different slots compare
// unequal; deckCards() is the view that ignores the slots.
Position positionOf(const GameState& state) {
    Position position;
    for (std::int32_t group = 0; group < kGroups; ++group) {
        for (std::int32_t pile = 0; pile < kPilesPerGroup; ++pile) {
            position.piles.push_back(faces(state, group, pile));
        }
    }
    for (const Card& slot : state.deck.slots) {
        position.deck.push_back(slot.present ? faceImage(slot) : -1);
    }
    position.counts = state.crossCounts;
    position.passesLeft = state.passesLeft;
    return position;
}

std::vector<int> deckCards(const Position& position) {
    std::vector<int> cards;
    std::copy_if(position.deck.begin(), position.deck.end(), std::back_inserter(cards),
                 [](int face) { return face >= 0; });
    std::sort(cards.begin(), cards.end());
    return cards;
}

GameState emptyTable() {
    GameState state;
    // Only the presence flag is cleared. The slots must keep their faces, by which stock(),
    // laySmallGame() and fillDeckWithTheRest() find them later.
    for (Card& slot : state.deck.slots) {
        slot.present = false;
    }
    state.selection = kNoPile;
    state.undoTo = kNoPile;
    state.undoFrom = kNoPile;
    state.flashTarget = kNoPile;
    state.flashPhase = 1;
    state.passesLeft = 5;
    state.passesAtDeckAction = 5;
    state.lastRowDealt = kNone;
    return state;
}

GameState allOnFoundations() {
    GameState state = emptyTable();
    for (std::int32_t suit = 0; suit < kSuits; ++suit) {
        for (int pack = 0; pack < 2; ++pack) {
            for (std::int32_t rank = kKing; rank >= kAce; --rank) {
                pushCard(state, Foundation, suit, Card(suit, rank));
            }
        }
    }
    return state;
}

GameState foundationsShort(const std::array<int, kSuits>& missing) {
    GameState state = allOnFoundations();
    SilentFeedback messages;
    for (std::int32_t suit = 0; suit < kSuits; ++suit) {
        // Cards come off the top: a count of 3 takes the Ace, the two and the three, and a count
        // above 13 goes on into the first round.
        for (int i = 0; i < missing[static_cast<std::size_t>(suit)]; ++i) {
            topCard(state, Foundation, suit, false, messages);
        }
    }
    return state;
}

void lay(GameState& state, std::int32_t group, std::int32_t pile,
         const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) {
        pushCard(state, group, pile, card(name));
        adjustCrossCount(state, {group, pile}, +1);
    }
}

void stock(GameState& state, const std::vector<std::string_view>& names) {
    for (const std::string_view name : names) {
        const Card wanted = card(name);
        for (Card& slot : state.deck.slots) {
            // Passing over present slots lets a name given twice fill both slots of its face; with
            // no absent slot left, the name changes nothing.
            if (!slot.present && slot.sameFace(wanted)) {
                slot.present = true;
                break;
            }
        }
    }
}

// Each card on a pile cancels one deck slot of its face: with one clubs Ace laid, the first clubs
// Ace slot is emptied and the second filled. The deck's earlier contents are overwritten, so lay
// the piles first.
void fillDeckWithTheRest(GameState& state) {
    std::vector<int> onTable(kFaces, 0);
    for (const auto& group : state.table) {
        for (const Pile& pile : group) {
            for (const Card& slot : pile) {
                onTable[static_cast<std::size_t>(faceImage(slot))] += slot.present ? 1 : 0;
            }
        }
    }
    for (Card& slot : state.deck.slots) {
        int& taken = onTable[static_cast<std::size_t>(faceImage(slot))];
        if (taken > 0) {
            --taken;
            slot.present = false;
        } else {
            slot.present = true;
        }
    }
}

void laySmallGame(GameState& state, std::mt19937& random, int mostCards, int mostPerSuit,
                  std::span<const PileRef> places) {
    // Both ends can be drawn. An empty list of places or a negative limit per suit would put the
    // low end above the high one, which the distribution does not allow.
    auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    std::array<std::int32_t, kArms> corners = {0, 1, 2, 3};
    std::shuffle(corners.begin(), corners.end(), random);
    // Places number a suit's 26 cards in building order: 0 is the King, 12 the Ace, 13 the second
    // King.
    auto rankAt = [](int place) { return kKing - place % kRanks; };
    std::vector<Card> cards;
    for (std::int32_t suit = 0; suit < kSuits; ++suit) {
        const int built = pick(0, 2 * kRanks - 1);
        for (int place = 0; place < built; ++place) {
            pushCard(state, Foundation, corners[static_cast<std::size_t>(suit)],
                     Card(suit, rankAt(place)));
        }
        // With 24 built, just the two and the Ace remain, so at most 2 are taken. The total is
        // used up in suit order, so later suits may get none.
        const int next = std::min(
            {pick(0, mostPerSuit), 2 * kRanks - built, mostCards - static_cast<int>(cards.size())});
        for (int place = built; place < built + next; ++place) {
            cards.emplace_back(suit, rankAt(place));
        }
    }
    std::shuffle(cards.begin(), cards.end(), random);
    for (const Card& card : cards) {
        const PileRef place =
            places[static_cast<std::size_t>(pick(0, static_cast<int>(places.size()) - 1))];
        if (place.group == kNone) {
            for (Card& slot : state.deck.slots) {
                if (!slot.present && slot.sameFace(card)) {
                    slot.present = true;
                    break;
                }
            }
        } else {
            pushCard(state, place.group, place.pile, card);
            adjustCrossCount(state, place, +1);
        }
    }
}

GameState lostByHand() {
    // Clubs, hearts and spades each lack their second two and Ace; the six cards laid below are
    // exactly those.
    GameState state = foundationsShort({2, 0, 2, 2});
    lay(state, Inner, 0, {"2C", "2H", "2S", "AS"});
    lay(state, Outer, 0, {"AC"});
    lay(state, Store, 0, {"AH"});
    return state;
}

GameState spadesAceTooSoon() {
    // kRanks + 1 is 14: the second round and the first round's Ace come off, so spades stand at
    // the two and want an Ace next. The spades laid below, 1 + 3 + 10, make up the 14.
    GameState state = foundationsShort({0, 0, 3, kRanks + 1});
    lay(state, Inner, 1, {"AH", "2H", "3H"});
    lay(state, Outer, 0, {"AS"});
    lay(state, Row, 0, {"KS", "AS", "2S"});
    lay(state, Outer, 2, {"3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "QS"});
    state.passesLeft = 1;
    state.passesAtDeckAction = 1;
    return state;
}

}  // namespace tarvel::test
