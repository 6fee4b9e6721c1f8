// SPDX-License-Identifier: GPL-3.0-or-later
// The English words: names that take an article, not a case, and phrases in English order.
#include <array>

#include "control/TableLayout.h"
#include "control/Words.h"

namespace tarvel {

namespace {

// Indexed by Card::rank, so the ace is rank 0, the jack 10 and the king 12. A name too many does
// not compile; one too few would leave a null pointer at the end.
constexpr std::array<const char*, kRanks> kRankNames{"ace", "2", "3",  "4",    "5",     "6",   "7",
                                                     "8",   "9", "10", "jack", "queen", "king"};
// Indexed by Card::suit. cardName checks the suit first, but refusalReason uses it as it comes.
constexpr std::array<const char*, kSuits> kSuitNames{"clubs", "diamonds", "hearts", "spades"};
// The arms of the cross by pile number, and the foundations' corners by theirs.
constexpr std::array<const char*, kArms> kArmNames{"top", "right", "bottom", "left"};
// Both lists run clockwise over the same numbers, so one range check in pileName serves the arms
// and the corners alike.
constexpr std::array<const char*, kArms> kCornerNames{"top-left", "top-right", "bottom-right",
                                                      "bottom-left"};

// Guards the name tables: the numbers are cast to an unsigned index, so a rank of -1 would
// otherwise become a huge one.
bool isCard(const Card& card) {
    return card.present && card.rank >= 0 && card.rank < kRanks && card.suit >= 0 &&
           card.suit < kSuits;
}

// A pile as a sentence names it, with its article: "Row 3", "the store", "the left inner",
// "the top-left foundation"; empty for a pile that is not there.
std::string pileName(PileRef pile) {
    // Checked once for the three groups that have one pile per arm or corner. armName does not
    // check again, so call it only where `arm` holds.
    const bool arm = pile.pile >= 0 && pile.pile < kArms;
    const auto armName = [&] {
        return std::string(kArmNames[static_cast<std::size_t>(pile.pile)]);
    };
    switch (pile.group) {
        case Row:
            if (pile.pile >= 0 && pile.pile < kRowPiles) {
                // Piles count from 0 in the model and from 1 in speech: pile 2 is "Row 3".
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
    // Reached by an unknown group and by a number outside its group, such as pile 1 of the store.
    // The sentences below put the empty name in as it is.
    return {};
}

// The name as a title: no article, a capital first letter.
std::string titled(std::string name) {
    // "the top-left foundation" becomes "Top-left foundation", while "Row 3" has no article and
    // starts with a capital, so it passes through unchanged.
    if (name.starts_with("the ")) {
        name.erase(0, 4);
    }
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') {
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    }
    return name;
}

// Holds no state, so one object can serve every caller. Words itself supplies the sentences not
// overridden here, such as selectedText and movedText; the overrides under `private` are reached
// through Words only. Lower-case fragments without a full stop are meant to go inside a longer
// text.
class EnglishWords final : public Words {
public:
    std::string placeTitle(std::int32_t place) const override {
        // The deck is no pile and its entry in placePiles names none, so it has to be answered
        // before the lookup.
        if (place == kDeckPlace) {
            return "Deck";
        }
        if (place < 0 || place >= kPlaceCount) {
            return {};
        }
        // Place 1 holds Row pile 0 and gives "Row 1"; place 7 holds Inner pile 0, "the top inner",
        // and gives "Top inner".
        return titled(pileName(placePiles[static_cast<std::size_t>(place)]));
    }

    std::string cardName(const Card& card) const override {
        // An absent or out-of-range card has an empty name. Otherwise rank 11 with suit 2 gives
        // "queen of hearts".
        if (!isCard(card)) {
            return {};
        }
        return std::string(kRankNames[static_cast<std::size_t>(card.rank)]) + " of " +
               kSuitNames[static_cast<std::size_t>(card.suit)];
    }

    std::string cardCount(std::int32_t count) const override {
        // Just 1 takes the singular, so an empty count reads "0 cards".
        return std::to_string(count) + (count == 1 ? " card" : " cards");
    }

    // Expects the state after the undo: the card is looked up where it has returned to, and the
    // deck is counted with its cards back.
    std::string undoneText(const GameState& state, const StepUndo& step) const override {
        switch (step.kind) {
            case StepUndo::Kind::Move: {
                const Card* back = peekTop(state, step.movedFrom.group, step.movedFrom.pile);
                // With no card on that pile the name and its space both drop out: "move undone:
                // back in Row 3".
                return "move undone: " + (back != nullptr ? cardName(*back) + ' ' : std::string()) +
                       "back in " + pileName(step.movedFrom);
            }
            case StepUndo::Kind::Feed:
                // lastRowDealt is a pile index counted from 0, so 4 means that five cards went
                // back.
                return "deal undone: " + cardCount(step.lastRowDealt + 1) +
                       " returned to the deck; " + deckLeft(state);
            case StepUndo::Kind::Gather:
                break;
        }
        // Undoing a gathering spreads the Row out again, so its tops are read as well as the deck.
        // A kind added to StepUndo without a case of its own would also end up with this text.
        return "gathering undone: " + deckLeft(state) + "; Row: " + rowTops(state);
    }

    std::string crossReading(const GameState& state) const override {
        std::vector<std::string> arms;
        for (std::int32_t arm = 0; arm < kArms; ++arm) {
            // One sentence per arm, clockwise from the top, the outer pile before the inner: "Top
            // outer: ...; inner: ...." The arm is named once for both piles.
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
        // The four piles make a single sentence, so the full stop is added once here, where
        // crossReading ends each arm with its own.
        return joined(piles, "; ") + '.';
    }

    const PlayPhrases& playPhrases() const override {
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid. Designated initializers must follow the order of the struct's members, and one
        // left out takes its default without an error.
        static const PlayPhrases phrases{
            .empty = "empty",
            .pass = "pass %1 of %2",
            .noPassesLeft = "no passes left",
            .selected = "selected: %1",
            .selectedReading = "Selected: %1.",
            .nothingSelectedReading = "Nothing selected.",
            .selectionDropped = "selection cleared",
            .nothingSelected = "nothing selected",
            .noCardsHere = "no cards here",
            .notFromFoundations = "cards can't be taken from the foundations",
            .refused = "can't: %1",
            .gathered = "Row gathered into the deck",
            .fed = "dealt %1",
            .redone = "redone: %1",
            .dealt = "New game. %1 The Row is empty; %2.",
            .row = "Row: %1.",
            .allHome = "all cards are on the foundations",
            .deal = "deal from the deck to the Row",
            .gather = "gather the Row into the deck",
            .edge = "edge",
            .nothingToUndo = "nothing to undo",
            .nothingToRedo = "nothing to redo",
        };
        return phrases;
    }

    const AdvicePhrases& advicePhrases() const override {
        // Each %1 and %2 must match the arguments given to filledIn: in lostBy and probablyLostBy
        // the move's number comes first and its description second. The short entries from
        // `winnable` to `winProvedUpTo` are what verdictText returns; those after them are whole
        // sentences.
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
    // The selected card and where it lies: "queen of hearts in Row 3".
    std::string selectionWords(const GameState& state, PileRef pile) const override {
        const Card* top = peekTop(state, pile.group, pile.pile);
        // An empty pile gives "nothing in Row 3", so the text still names the place.
        return (top != nullptr ? cardName(*top) : std::string("nothing")) + " in " + pileName(pile);
    }

    std::string moveWords(const Card* card, PileRef from, PileRef to) const override {
        // Without a card the phrase starts at "from": "from Row 3 to the store".
        return (card != nullptr ? cardName(*card) + ' ' : std::string()) + "from " +
               pileName(from) + " to " + pileName(to);
    }

    // Expects the state after the move, so the contents read are those the moved card has
    // uncovered.
    std::string sourceAfterMove(const GameState& state, PileRef from) const override {
        if (hasCards(state, from.group, from.pile)) {
            return pileName(from) + " shows " + pileContents(state, from);
        }
        return pileName(from) + " is empty";
    }

    std::string refusalReason(const Refusal& refusal, PileRef to) const override {
        switch (refusal.rule) {
            case BrokenRule::NoCardToMove:
                return "no cards at the selected place";
            case BrokenRule::EmptyFoundationTakesKing:
                return "an empty foundation takes only a king";
            case BrokenRule::SuitHasFoundation:
                // The suit is not checked here, so a refusal for this rule must carry a valid one.
                return std::string(kSuitNames[static_cast<std::size_t>(refusal.card.suit)]) +
                       " already have a foundation";
            case BrokenRule::EmptyOuterTakesFromInner:
                // An outer pile and its inner one share the arm's number: for pile 3, "the empty
                // left outer takes cards only from the left inner". The number must be a valid
                // arm, as it is used unchecked.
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
        // For these two rules refusal.card is the card the pile is waiting for, not the one the
        // player tried to move.
        return pileName(to) + " takes only the " + cardName(refusal.card);
    }

    std::string deckLeft(const GameState& state) const override {
        const std::int32_t count = state.deck.size();
        // Starts in lower case because undoneText puts it after a semicolon; the passes follow in
        // either case.
        return (count > 0 ? cardCount(count) + " in the deck" : std::string("the deck is empty")) +
               ", " + passText(state.passesLeft);
    }
};

}  // namespace

const Words& englishWords() {
    static const EnglishWords words;
    return words;
}

}  // namespace tarvel
