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
    virtual std::string hintText(const GameState& position, const Hint& hint) const = 0;
    virtual std::string verdictText(Verdict verdict,
                                    const std::optional<WhereLost>& whereLost) const = 0;
    virtual std::string whereLostText(const WhereLost& answer,
                                      const std::optional<PlayedStep>& losingStep) const = 0;
    virtual std::string notLostText(Verdict verdict) const = 0;
    virtual std::string noSolutionText(Verdict verdict) const = 0;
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
