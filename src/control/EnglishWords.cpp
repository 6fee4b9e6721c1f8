// SPDX-License-Identifier: GPL-3.0-or-later
// The English words: names that take an article, not a case, and phrases in English order.
#include <array>

#include "control/TableLayout.h"
#include "control/Words.h"

namespace tarvel {

namespace {

constexpr std::array<const char*, kRanks> kRankNames{"ace", "2", "3",  "4",    "5",     "6",   "7",
                                                     "8",   "9", "10", "jack", "queen", "king"};
constexpr std::array<const char*, kSuits> kSuitNames{"clubs", "diamonds", "hearts", "spades"};
// The arms of the cross by pile number, and the foundations' corners by theirs.
constexpr std::array<const char*, kArms> kArmNames{"top", "right", "bottom", "left"};
constexpr std::array<const char*, kArms> kCornerNames{"top-left", "top-right", "bottom-right",
                                                      "bottom-left"};

bool isCard(const Card& card) {
    return card.present && card.rank >= 0 && card.rank < kRanks && card.suit >= 0 &&
           card.suit < kSuits;
}

// A pile as a sentence names it, with its article: "Row 3", "the store", "the left inner",
// "the top-left foundation"; empty for a pile that is not there.
std::string pileName(PileRef pile) {
    const bool arm = pile.pile >= 0 && pile.pile < kArms;
    const auto armName = [&] {
        return std::string(kArmNames[static_cast<std::size_t>(pile.pile)]);
    };
    switch (pile.group) {
        case Row:
            if (pile.pile >= 0 && pile.pile < kRowPiles) {
                return "Row " + std::to_string(pile.pile + 1);
            }
            break;
        case Store:
            if (pile.pile == 0) {
                return "the store";
            }
            break;
        case Inner:
            if (arm) {
                return "the " + armName() + " inner";
            }
            break;
        case Outer:
            if (arm) {
                return "the " + armName() + " outer";
            }
            break;
        case Foundation:
            if (arm) {
                return std::string("the ") + kCornerNames[static_cast<std::size_t>(pile.pile)] +
                       " foundation";
            }
            break;
        default:
            break;
    }
    return {};
}

// The name as a title: no article, a capital first letter.
std::string titled(std::string name) {
    if (name.starts_with("the ")) {
        name.erase(0, 4);
    }
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') {
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    }
    return name;
}

class EnglishWords final : public Words {
public:
    std::string placeTitle(std::int32_t place) const override {
        if (place == kDeckPlace) {
            return "Deck";
        }
        if (place < 0 || place >= kPlaceCount) {
            return {};
        }
        return titled(pileName(placePiles[static_cast<std::size_t>(place)]));
    }

    std::string cardName(const Card& card) const override {
        if (!isCard(card)) {
            return {};
        }
        return std::string(kRankNames[static_cast<std::size_t>(card.rank)]) + " of " +
               kSuitNames[static_cast<std::size_t>(card.suit)];
    }

    std::string cardCount(std::int32_t count) const override {
        return std::to_string(count) + (count == 1 ? " card" : " cards");
    }

    std::string passText(std::int32_t passesLeft) const override {
        if (passesLeft <= 0) {
            return "no passes left";
        }
        return "pass " + std::to_string(kStartingPasses + 1 - passesLeft) + " of " +
               std::to_string(kStartingPasses);
    }

    std::string pileContents(const GameState& state, PileRef pile) const override {
        const std::int32_t count = pileSize(state, pile.group, pile.pile);
        if (count == 0) {
            return "empty";
        }
        std::string contents = cardName(*peekTop(state, pile.group, pile.pile));
        if (count > 1) {
            contents += ", " + cardCount(count);
        }
        return contents;
    }

    std::string placeName(const GameState& state, std::int32_t place) const override {
        if (place < 0 || place >= kPlaceCount) {
            return {};
        }
        std::string name = placeTitle(place) + ": ";
        if (place == kDeckPlace) {
            const std::int32_t count = state.deck.size();
            name += (count > 0 ? cardCount(count) : "empty") + ", " + passText(state.passesLeft);
        } else {
            name += pileContents(state, placePiles[static_cast<std::size_t>(place)]);
        }
        return name;
    }

    std::string selectedText(const GameState& state, PileRef pile) const override {
        return "selected: " + selectionWords(state, pile);
    }

    std::string selectionDroppedText() const override { return "selection cleared"; }

    std::string nothingSelectedText() const override { return "nothing selected"; }

    std::string nothingToTakeText(PileRef pile) const override {
        return pile.group == Foundation ? "cards can't be taken from the foundations"
                                        : "no cards here";
    }

    std::string movedText(const GameState& state, PileRef from, PileRef to) const override {
        std::string text =
            moveWords(peekTop(state, to.group, to.pile), from, to) + "; " + pileName(from);
        if (hasCards(state, from.group, from.pile)) {
            text += " shows " + pileContents(state, from);
        } else {
            text += " is empty";
        }
        if (allCardsOnFoundations(state)) {
            text += "; " + allHome();
        }
        return text;
    }

    std::string refusedText(const GameState& state, PileRef from, PileRef to) const override {
        return "can't: " + refusalReason(refusalOf(state, from, to), to);
    }

    std::string deckUsedText(const GameState& state, bool gathered,
                             bool selectionDropped) const override {
        std::vector<std::string> parts;
        if (gathered) {
            parts.emplace_back("Row gathered into the deck");
        }
        std::vector<std::string> cards;
        for (const Card& card : cardsFed(state, gathered)) {
            cards.push_back(cardName(card));
        }
        if (!cards.empty()) {
            parts.push_back("dealt " + joined(cards, ", "));
        }
        parts.push_back(deckLeft(state));
        if (selectionDropped) {
            parts.push_back(selectionDroppedText());
        }
        return joined(parts, "; ");
    }

    std::string undoneText(const GameState& state, const StepUndo& step) const override {
        switch (step.kind) {
            case StepUndo::Kind::Move: {
                const Card* back = peekTop(state, step.movedFrom.group, step.movedFrom.pile);
                return "move undone: " + (back != nullptr ? cardName(*back) + ' ' : std::string()) +
                       "back in " + pileName(step.movedFrom);
            }
            case StepUndo::Kind::Feed:
                return "deal undone: " + cardCount(step.lastRowDealt + 1) +
                       " returned to the deck; " + deckLeft(state);
            case StepUndo::Kind::Gather:
                break;
        }
        return "gathering undone: " + deckLeft(state) + "; Row: " + rowTops(state);
    }

    std::string redoneText(const GameState& state, const StepUndo& step,
                           bool selectionDropped) const override {
        std::string text = "redone: ";
        if (step.kind != StepUndo::Kind::Move) {
            return text +
                   deckUsedText(state, step.kind == StepUndo::Kind::Gather, selectionDropped);
        }
        text += movedText(state, step.movedFrom, step.movedTo);
        if (selectionDropped) {
            text += "; " + selectionDroppedText();
        }
        return text;
    }

    std::string dealtText(const GameState& state) const override {
        return "New game. " + crossReading(state) + " The Row is empty; " + deckLeft(state) + '.';
    }

    std::string rowReading(const GameState& state) const override {
        return "Row: " + rowTops(state) + '.';
    }

    std::string crossReading(const GameState& state) const override {
        std::vector<std::string> arms;
        for (std::int32_t arm = 0; arm < kArms; ++arm) {
            arms.push_back(titled(kArmNames[static_cast<std::size_t>(arm)]) +
                           " outer: " + pileContents(state, {Outer, arm}) +
                           "; inner: " + pileContents(state, {Inner, arm}) + '.');
        }
        return joined(arms, " ");
    }

    // The word "foundation" once, at the start: the corners alone name the others.
    std::string foundationsReading(const GameState& state) const override {
        std::vector<std::string> piles;
        for (std::int32_t pile = 0; pile < kArms; ++pile) {
            const std::string corner = kCornerNames[static_cast<std::size_t>(pile)];
            piles.push_back((pile == 0 ? titled(corner) + " foundation" : corner) + ": " +
                            pileContents(state, {Foundation, pile}));
        }
        return joined(piles, "; ") + '.';
    }

    std::string deckAndStoreReading(const GameState& state) const override {
        std::string text =
            placeName(state, kDeckPlace) + ". " + placeName(state, placeOf({Store, 0})) + ". ";
        const PileRef selection = state.selection;
        if (selection.group != kNone && hasCards(state, selection.group, selection.pile)) {
            text += "Selected: " + selectionWords(state, selection) + '.';
        } else {
            text += "Nothing selected.";
        }
        return text;
    }

    std::string edgeText() const override { return "edge"; }

    std::string nothingToUndoText() const override { return "nothing to undo"; }

    std::string nothingToRedoText() const override { return "nothing to redo"; }

    std::string stepText(const GameState& before, const Step& step) const override {
        if (step.kind == Step::Kind::Deck) {
            if (allCardsOnFoundations(before)) {
                return allHome();
            }
            return before.deck.hasCards() ? "deal from the deck to the Row"
                                          : "gather the Row into the deck";
        }
        return moveWords(peekTop(before, step.from.group, step.from.pile), step.from, step.to);
    }

    const AdvicePhrases& advicePhrases() const override {
        static const AdvicePhrases phrases{
            .hint = "hint: %1",
            .guess = "hint (a guess): %1",
            .noHint = "no hint: this game can no longer be won",
            .winnable = "can be won",
            .unknown = "unknown",
            .lost = "can no longer be won",
            .lostFromTheDeal = "can no longer be won: lost from the deal",
            .lostAtStep = "can no longer be won: lost at move %1",
            .winProvedUpTo = "can no longer be won: a win is proved up to move %1",
            .neverWinnable = "This deal could not be won from the very start.",
            .noWinnablePosition =
                "No position in this game was found from which it could have been won.",
            .lostBy = "The game was lost at move %1 (%2). Until that move it could have been won.",
            .probablyLostBy =
                "The game was probably lost at move %1 (%2). Until that move it "
                "could have been won; after it, no win was found.",
            .stillWinnable = "This game can still be won.",
            .cannotTell = "Could not tell whether this game can still be won.",
            .noSolution = "This game can no longer be won: there is no solution.",
            .noSolutionFound = "No solution found: whether this game can still be won is unknown.",
        };
        return phrases;
    }

private:
    static std::string allHome() { return "all cards are on the foundations"; }

    // "king of clubs from Row 3 to the store".
    std::string moveWords(const Card* card, PileRef from, PileRef to) const {
        return (card != nullptr ? cardName(*card) + ' ' : std::string()) + "from " +
               pileName(from) + " to " + pileName(to);
    }

    std::string refusalReason(const Refusal& refusal, PileRef to) const {
        switch (refusal.rule) {
            case BrokenRule::NoCardToMove:
                return "no cards at the selected place";
            case BrokenRule::EmptyFoundationTakesKing:
                return "an empty foundation takes only a king";
            case BrokenRule::SuitHasFoundation:
                return std::string(kSuitNames[static_cast<std::size_t>(refusal.card.suit)]) +
                       " already have a foundation";
            case BrokenRule::EmptyOuterTakesFromInner:
                return std::string("the empty ") + kArmNames[static_cast<std::size_t>(to.pile)] +
                       " outer takes cards only from " + pileName({Inner, to.pile});
            case BrokenRule::EmptyStoreTakesAce:
                return "the empty store takes only an ace";
            case BrokenRule::InnerTakesNothing:
                return "no cards go onto the inner piles";
            case BrokenRule::OnlyDeckFeedsRow:
                return "only the deck deals to the Row";
            case BrokenRule::StoreFeedsFoundationsOnly:
                return "cards from the store go only to the foundations";
            case BrokenRule::FoundationTakesNext:
            case BrokenRule::PileTakesNext:
                break;
        }
        return pileName(to) + " takes only the " + cardName(refusal.card);
    }

    std::string deckLeft(const GameState& state) const {
        const std::int32_t count = state.deck.size();
        return (count > 0 ? cardCount(count) + " in the deck" : std::string("the deck is empty")) +
               ", " + passText(state.passesLeft);
    }

    std::string rowTops(const GameState& state) const {
        std::vector<std::string> piles;
        for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
            piles.push_back(pileContents(state, {Row, pile}));
        }
        return joined(piles, "; ");
    }

    // The selected card and where it lies: "queen of hearts in Row 3".
    std::string selectionWords(const GameState& state, PileRef pile) const {
        const Card* top = peekTop(state, pile.group, pile.pile);
        return (top != nullptr ? cardName(*top) : std::string("nothing")) + " in " + pileName(pile);
    }
};

}  // namespace

const Words& englishWords() {
    static const EnglishWords words;
    return words;
}

}  // namespace tarvel
