// SPDX-License-Identifier: GPL-3.0-or-later
// The language in use, and the phrases every language builds alike from its own words.
#include "control/Words.h"

#include "control/TableLayout.h"
#include "model/Rules.h"

namespace tarvel {

namespace {

// Points at a whole catalogue, so a change of language swaps every phrase at once; only
// useLanguage moves it.
const Words* inUse = &russianWords();

// The card after this one on a pile built up in suit, and the one after it on a foundation,
// built down; both wrap between King and Ace.
Card cardAbove(const Card& card) {
    return {card.suit, card.rank == kKing ? kAce : card.rank + 1};
}
Card cardBelow(const Card& card) {
    return {card.suit, card.rank == kAce ? kKing : card.rank - 1};
}

// Names the rule behind a move already refused; it does not judge whether a move is allowed. It
// reads the tops of both piles, so the state must be the one the move was refused in. The tests
// run in order, and the later ones rely on what the earlier ones ruled out.
Refusal refusalOf(const GameState& state, PileRef from, PileRef to) {
    const Card* s = peekTop(state, from.group, from.pile);
    const Card* t = peekTop(state, to.group, to.pile);
    if (s == nullptr) {
        return {BrokenRule::NoCardToMove, {}};
    }
    switch (to.group) {
        case Foundation:
            if (t != nullptr) {
                // The card wanted is one rank lower in the suit of the foundation's top: a nine of
                // hearts asks for the eight of hearts.
                return {BrokenRule::FoundationTakesNext, cardBelow(*t)};
            }
            if (s->rank != kKing) {
                return {BrokenRule::EmptyFoundationTakesKing, {}};
            }
            // A King turned away from an empty foundation leaves one reason: its suit is being
            // built on another. The moved card goes along to name the suit.
            return {BrokenRule::SuitHasFoundation, *s};
        case Outer:
            if (t == nullptr) {
                return {BrokenRule::EmptyOuterTakesFromInner, {}};
            }
            // Leaving the switch here means the target holds a card, which the last return
            // dereferences; the Store case keeps the same rule.
            break;
        case Store:
            if (t == nullptr) {
                return {BrokenRule::EmptyStoreTakesAce, {}};
            }
            break;
        case Inner:
            return {BrokenRule::InnerTakesNothing, {}};
        default:
            return {BrokenRule::OnlyDeckFeedsRow, {}};
    }
    // Asked only for an outer pile or the store that holds a card; for the other targets, and for
    // empty ones, the target's own rule has been named already.
    if (!rules::isPlayingSource(from.group)) {
        return {BrokenRule::StoreFeedsFoundationsOnly, {}};
    }
    // One rank higher in the same suit: a six of clubs on top asks for the seven, a King for the
    // Ace.
    return {BrokenRule::PileTakesNext, cardAbove(*t)};
}

// The cards a deck action put on the Row, in Row order.
std::vector<Card> cardsFed(const GameState& state, bool gathered) {
    std::vector<Card> cards;
    // A feed fills piles 0 up to lastRowDealt; after a gather the piles it fed are those that
    // hold a card, all others having been emptied.
    const std::int32_t fed = gathered ? kRowPiles : state.lastRowDealt + 1;
    // With lastRowDealt at 2 after a plain feed, piles 0 to 2 are read. The second bound keeps the
    // index within the Row whatever lastRowDealt holds.
    for (std::int32_t pile = 0; pile < fed && pile < kRowPiles; ++pile) {
        if (const Card* top = peekTop(state, Row, pile)) {
            cards.push_back(*top);
        }
    }
    return cards;
}

}  // namespace

// Replaces the first occurrence of each mark, %1 before %2; a mark the phrase lacks is passed
// over. The second search runs over the text with the first value already in it, so that value
// must not contain %2 itself.
std::string filledIn(std::string_view phrase, std::string_view first, std::string_view second) {
    std::string text(phrase);
    for (const auto& [mark, value] :
         {std::pair{std::string_view("%1"), first}, std::pair{std::string_view("%2"), second}}) {
        if (const std::size_t at = text.find(mark); at != std::string::npos) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // The separator goes in only once there is text before it, so none leads or trails: a, b
        // and c with a comma give "a,b,c".
        if (!text.empty()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

std::string Words::passText(std::int32_t passesLeft) const {
    const PlayPhrases& say = playPhrases();
    if (passesLeft <= 0) {
        return say.noPassesLeft;
    }
    // Turns passes left into the number of the current pass: if there were 5 in all, 5 left would
    // read as pass 1 and 1 left as pass 5.
    return filledIn(say.pass, std::to_string(kStartingPasses + 1 - passesLeft),
                    std::to_string(kStartingPasses));
}

std::string Words::pileContents(const GameState& state, PileRef pile) const {
    const std::int32_t count = pileSize(state, pile.group, pile.pile);
    if (count == 0) {
        return playPhrases().empty;
    }
    // The count is above zero here, so there is a top card to dereference. Only the top is named;
    // the count follows from two cards up.
    std::string contents = cardName(*peekTop(state, pile.group, pile.pile));
    if (count > 1) {
        contents += ", " + cardCount(count);
    }
    return contents;
}

std::string Words::placeName(const GameState& state, std::int32_t place) const {
    if (place < 0 || place >= kPlaceCount) {
        return {};
    }
    std::string name = placeTitle(place) + ": ";
    // The deck's entry in placePiles is kNoPile, which pileContents could not look up, so its
    // cards are counted from the deck itself and the pass is added.
    if (place == kDeckPlace) {
        const std::int32_t count = state.deck.size();
        name += (count > 0 ? cardCount(count) : playPhrases().empty) + ", " +
                passText(state.passesLeft);
    } else {
        name += pileContents(state, placePiles[static_cast<std::size_t>(place)]);
    }
    return name;
}

std::string Words::selectedText(const GameState& state, PileRef pile) const {
    return filledIn(playPhrases().selected, selectionWords(state, pile));
}

std::string Words::nothingToTakeText(PileRef pile) const {
    const PlayPhrases& say = playPhrases();
    // The group decides before the contents do, so an empty foundation too gets the foundations'
    // phrase.
    return pile.group == Foundation ? say.notFromFoundations : say.noCardsHere;
}

// Needs the state after the move: the moved card is read from the top of the target, and the
// source is described by what the move left there.
std::string Words::movedText(const GameState& state, PileRef from, PileRef to) const {
    std::string text = moveWords(peekTop(state, to.group, to.pile), from, to) + "; " +
                       sourceAfterMove(state, from);
    if (allCardsOnFoundations(state)) {
        text += std::string("; ") + playPhrases().allHome;
    }
    return text;
}

std::string Words::refusedText(const GameState& state, PileRef from, PileRef to) const {
    return filledIn(playPhrases().refused, refusalReason(refusalOf(state, from, to), to));
}

std::string Words::deckUsedText(const GameState& state, bool gathered,
                                bool selectionDropped) const {
    const PlayPhrases& say = playPhrases();
    std::vector<std::string> parts;
    if (gathered) {
        parts.emplace_back(say.gathered);
    }
    std::vector<std::string> cards;
    for (const Card& card : cardsFed(state, gathered)) {
        cards.push_back(cardName(card));
    }
    // When nothing was fed the part is left out altogether, so joined adds no separator for it.
    if (!cards.empty()) {
        parts.push_back(filledIn(say.fed, joined(cards, ", ")));
    }
    parts.push_back(deckLeft(state));
    if (selectionDropped) {
        parts.emplace_back(say.selectionDropped);
    }
    return joined(parts, "; ");
}

std::string Words::redoneText(const GameState& state, const StepUndo& step,
                              bool selectionDropped) const {
    const PlayPhrases& say = playPhrases();
    // Both kinds of deck step share one path, and deckUsedText words the dropped selection itself;
    // movedText knows nothing of selections, so for a move it is appended below.
    if (step.kind != StepUndo::Kind::Move) {
        return filledIn(say.redone,
                        deckUsedText(state, step.kind == StepUndo::Kind::Gather, selectionDropped));
    }
    std::string text = movedText(state, step.movedFrom, step.movedTo);
    if (selectionDropped) {
        text += std::string("; ") + say.selectionDropped;
    }
    return filledIn(say.redone, text);
}

std::string Words::dealtText(const GameState& state) const {
    return filledIn(playPhrases().dealt, crossReading(state), deckLeft(state));
}

std::string Words::rowReading(const GameState& state) const {
    return filledIn(playPhrases().row, rowTops(state));
}

std::string Words::deckAndStoreReading(const GameState& state) const {
    const PlayPhrases& say = playPhrases();
    std::string text =
        placeName(state, kDeckPlace) + ". " + placeName(state, placeOf({Store, 0})) + ". ";
    const PileRef selection = state.selection;
    // A selection whose pile has run empty reads as none, since there would be no card to name.
    // The group is tested first so that hasCards is not asked about kNone.
    if (selection.group != kNone && hasCards(state, selection.group, selection.pile)) {
        text += filledIn(say.selectedReading, selectionWords(state, selection));
    } else {
        text += say.nothingSelectedReading;
    }
    return text;
}

// Needs the state before the step, unlike movedText: the card is still on top of the source, and
// the deck still shows whether its step will deal or gather.
std::string Words::stepText(const GameState& before, const Step& step) const {
    const PlayPhrases& say = playPhrases();
    if (step.kind == Step::Kind::Deck) {
        // Tested before the deck, because with every card on the foundations the deck is empty and
        // the step would otherwise read as a gather.
        if (allCardsOnFoundations(before)) {
            return say.allHome;
        }
        return before.deck.hasCards() ? say.deal : say.gather;
    }
    return moveWords(peekTop(before, step.from.group, step.from.pile), step.from, step.to);
}

std::string Words::rowTops(const GameState& state) const {
    std::vector<std::string> piles;
    // Empty piles are worded too, so the position in the list tells the pile; cardsFed leaves them
    // out.
    for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
        piles.push_back(pileContents(state, {Row, pile}));
    }
    return joined(piles, "; ");
}

void useLanguage(Language language) {
    inUse = language == Language::English ? &englishWords() : &russianWords();
}

const Words& words() {
    return *inUse;
}

Language languageInUse() {
    // Compares addresses, so englishWords must return the same object at each call.
    return inUse == &englishWords() ? Language::English : Language::Russian;
}

}  // namespace tarvel
