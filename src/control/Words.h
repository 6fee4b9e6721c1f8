// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the control layer in each language the game speaks: one catalogue per language,
// wording the names and the parts of the phrases in its own grammar; the phrases, built alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assist/Assistant.h"
#include "model/Language.h"
#include "model/Table.h"
#include "model/Undo.h"

namespace tarvel {

// The rule a refused move broke, which the refusal names.
enum class BrokenRule {
    NoCardToMove,
    FoundationTakesNext,  // the card under its top
    EmptyFoundationTakesKing,
    SuitHasFoundation,  // the moved card's suit
    EmptyOuterTakesFromInner,
    EmptyStoreTakesAce,
    InnerTakesNothing,
    OnlyDeckFeedsRow,
    StoreFeedsFoundationsOnly,
    PileTakesNext,  // the card over its top
};

struct Refusal {
    BrokenRule rule;
    // The card the target takes, or the moved one, as the rule needs.
    Card card;
};

std::string joined(const std::vector<std::string>& parts, std::string_view separator);

// What the advice says, in one language: the phrases that Narration.cpp's hint, verdict and
// where-lost texts choose from, with %1 and %2 standing for a step's number and words. The
// choice is the same in every language; only the words differ.
struct AdvicePhrases {
    const char* hint;   // %1: the step
    const char* guess;  // %1: the step
    const char* noHint;
    const char* winnable;
    const char* unknown;
    const char* lost;
    const char* lostFromTheDeal;
    const char* lostAtStep;     // %1: the step's number
    const char* winProvedUpTo;  // %1: the step's number
    const char* neverWinnable;
    const char* noWinnablePosition;
    const char* lostBy;          // %1: the step's number, %2: the step
    const char* probablyLostBy;  // %1: the step's number, %2: the step
    const char* stillWinnable;
    const char* cannotTell;
    const char* noSolution;
    const char* noSolutionFound;
};

// The phrase with %1 and %2 replaced by the values.
std::string filledIn(std::string_view phrase, std::string_view first, std::string_view second = {});

// The fixed words of play and of the readings in one language, which Words' own phrases choose
// from and fill in, %1 and %2 as in AdvicePhrases.
struct PlayPhrases {
    const char* empty;  // what a pile or the deck holds when it holds nothing
    const char* pass;   // %1: this pass's number, %2: how many passes there are
    const char* noPassesLeft;
    const char* selected;         // %1: the selection
    const char* selectedReading;  // %1: the selection
    const char* nothingSelectedReading;
    const char* selectionDropped;
    const char* nothingSelected;
    const char* noCardsHere;
    const char* notFromFoundations;
    const char* refused;  // %1: the reason
    const char* gathered;
    const char* fed;     // %1: the cards fed
    const char* redone;  // %1: what the step did
    const char* dealt;   // %1: the cross, %2: what the deck holds
    const char* row;     // %1: the Row's piles
    const char* allHome;
    const char* deal;    // the deck's step while it holds cards
    const char* gather;  // the deck's step once it is empty
    const char* edge;
    const char* nothingToUndo;
    const char* nothingToRedo;
};

// Russian builds its names from cases and genders, English from articles and its own order of
// words, so each language words the names and the parts of a phrase itself. Which parts a phrase
// has, and when it says which, is the same in every language: Words' own members build it once,
// from those parts and the language's PlayPhrases. Each phrase is what the function of
// Narration.h or PlaceNames.h of the same name says.
class Words {
public:
    virtual ~Words() = default;

    virtual std::string placeTitle(std::int32_t place) const = 0;
    virtual std::string cardName(const Card& card) const = 0;
    virtual std::string cardCount(std::int32_t count) const = 0;
    virtual std::string undoneText(const GameState& state, const StepUndo& step) const = 0;
    virtual std::string crossReading(const GameState& state) const = 0;
    virtual std::string foundationsReading(const GameState& state) const = 0;
    virtual const PlayPhrases& playPhrases() const = 0;
    virtual const AdvicePhrases& advicePhrases() const = 0;

    std::string passText(std::int32_t passesLeft) const;
    std::string pileContents(const GameState& state, PileRef pile) const;
    std::string placeName(const GameState& state, std::int32_t place) const;
    std::string selectedText(const GameState& state, PileRef pile) const;
    std::string nothingToTakeText(PileRef pile) const;
    std::string movedText(const GameState& state, PileRef from, PileRef to) const;
    std::string refusedText(const GameState& state, PileRef from, PileRef to) const;
    std::string deckUsedText(const GameState& state, bool gathered, bool selectionDropped) const;
    std::string redoneText(const GameState& state, const StepUndo& step,
                           bool selectionDropped) const;
    std::string dealtText(const GameState& state) const;
    std::string rowReading(const GameState& state) const;
    std::string deckAndStoreReading(const GameState& state) const;
    std::string stepText(const GameState& before, const Step& step) const;

protected:
    // The selected card and where it lies: "дама червей, Ряд 3".
    virtual std::string selectionWords(const GameState& state, PileRef pile) const = 0;
    // A move as the object of a sentence, the card named when there is one: "король треф с
    // Ряда 3 на склад".
    virtual std::string moveWords(const Card* card, PileRef from, PileRef to) const = 0;
    // What the source of a move shows once the move is made: "в Ряду 3 открылась двойка пик".
    virtual std::string sourceAfterMove(const GameState& state, PileRef from) const = 0;
    // What the target of a refused move takes, by the rule the move broke.
    virtual std::string refusalReason(const Refusal& refusal, PileRef to) const = 0;
    // What the deck holds, and the pass: "в колоде 7, проход 1 из 5".
    virtual std::string deckLeft(const GameState& state) const = 0;

    // What lies on each pile of the Row, in order.
    std::string rowTops(const GameState& state) const;
};

const Words& russianWords();
const Words& englishWords();

// The language the control layer speaks from now on; Russian until this is called. The game
// chooses it once, at start, before any word is said.
void useLanguage(Language language);
// The language useLanguage last set: Russian until it is called.
Language languageInUse();
const Words& words();

}  // namespace tarvel
