// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the control layer in each language the game speaks: one catalogue per language,
// each building whole phrases in its own grammar from the table and the step it is told of.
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

Refusal refusalOf(const GameState& state, PileRef from, PileRef to);
// The cards a deck action put on the Row, in Row order.
std::vector<Card> cardsFed(const GameState& state, bool gathered);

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

// Russian builds its phrases from cases and genders, English from articles and its own order
// of words, so each language builds whole phrases rather than filling in shared ones. Each
// phrase is what the function of Narration.h or PlaceNames.h of the same name says.
class Words {
public:
    virtual ~Words() = default;

    virtual std::string placeTitle(std::int32_t place) const = 0;
    virtual std::string cardName(const Card& card) const = 0;
    virtual std::string cardCount(std::int32_t count) const = 0;
    virtual std::string passText(std::int32_t passesLeft) const = 0;
    virtual std::string pileContents(const GameState& state, PileRef pile) const = 0;
    virtual std::string placeName(const GameState& state, std::int32_t place) const = 0;

    virtual std::string selectedText(const GameState& state, PileRef pile) const = 0;
    virtual std::string selectionDroppedText() const = 0;
    virtual std::string nothingSelectedText() const = 0;
    virtual std::string nothingToTakeText(PileRef pile) const = 0;
    virtual std::string movedText(const GameState& state, PileRef from, PileRef to) const = 0;
    virtual std::string refusedText(const GameState& state, PileRef from, PileRef to) const = 0;
    virtual std::string deckUsedText(const GameState& state, bool gathered,
                                     bool selectionDropped) const = 0;
    virtual std::string undoneText(const GameState& state, const StepUndo& step) const = 0;
    virtual std::string redoneText(const GameState& state, const StepUndo& step,
                                   bool selectionDropped) const = 0;
    virtual std::string dealtText(const GameState& state) const = 0;

    virtual std::string rowReading(const GameState& state) const = 0;
    virtual std::string crossReading(const GameState& state) const = 0;
    virtual std::string foundationsReading(const GameState& state) const = 0;
    virtual std::string deckAndStoreReading(const GameState& state) const = 0;
    virtual std::string edgeText() const = 0;
    virtual std::string nothingToUndoText() const = 0;
    virtual std::string nothingToRedoText() const = 0;

    virtual std::string stepText(const GameState& before, const Step& step) const = 0;
    virtual const AdvicePhrases& advicePhrases() const = 0;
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
