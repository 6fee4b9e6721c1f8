// SPDX-License-Identifier: GPL-3.0-or-later
// The language in use, and what every language's words are built from alike.
#include "control/Words.h"

#include "model/Rules.h"

namespace tarvel {

namespace {

const Words* inUse = &russianWords();

// The card after this one on a pile built up in suit, and the one after it on a foundation,
// built down; both wrap between King and Ace.
Card cardAbove(const Card& card) {
    return {card.suit, card.rank == kKing ? kAce : card.rank + 1};
}
Card cardBelow(const Card& card) {
    return {card.suit, card.rank == kAce ? kKing : card.rank - 1};
}

}  // namespace

Refusal refusalOf(const GameState& state, PileRef from, PileRef to) {
    const Card* s = peekTop(state, from.group, from.pile);
    const Card* t = peekTop(state, to.group, to.pile);
    if (s == nullptr) {
        return {BrokenRule::NoCardToMove, {}};
    }
    switch (to.group) {
        case Foundation:
            if (t != nullptr) {
                return {BrokenRule::FoundationTakesNext, cardBelow(*t)};
            }
            if (s->rank != kKing) {
                return {BrokenRule::EmptyFoundationTakesKing, {}};
            }
            return {BrokenRule::SuitHasFoundation, *s};
        case Outer:
            if (t == nullptr) {
                return {BrokenRule::EmptyOuterTakesFromInner, {}};
            }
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
    if (!rules::isPlayingSource(from.group)) {
        return {BrokenRule::StoreFeedsFoundationsOnly, {}};
    }
    return {BrokenRule::PileTakesNext, cardAbove(*t)};
}

std::vector<Card> cardsFed(const GameState& state, bool gathered) {
    std::vector<Card> cards;
    // A feed fills piles 0 up to lastRowDealt; after a gather the piles it fed are those that
    // hold a card, all others having been emptied.
    const std::int32_t fed = gathered ? kRowPiles : state.lastRowDealt + 1;
    for (std::int32_t pile = 0; pile < fed && pile < kRowPiles; ++pile) {
        if (const Card* top = peekTop(state, Row, pile)) {
            cards.push_back(*top);
        }
    }
    return cards;
}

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
        if (!text.empty()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

void useLanguage(Language language) {
    inUse = language == Language::English ? &englishWords() : &russianWords();
}

const Words& words() {
    return *inUse;
}

Language languageInUse() {
    return inUse == &englishWords() ? Language::English : Language::Russian;
}

}  // namespace tarvel
