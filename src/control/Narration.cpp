// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken results of play and the readings of the table, in the language in use.
#include "control/Narration.h"

#include "control/Words.h"

namespace tarvel {

// Like the functions below, asks words() afresh on each call, so no text or language is held on to
// here.
std::string selectedText(const GameState& state, PileRef pile) {
    return words().selectedText(state, pile);
}

std::string selectionDroppedText() {
    return words().playPhrases().selectionDropped;
}

std::string nothingSelectedText() {
    return words().playPhrases().nothingSelected;
}

std::string nothingToTakeText(PileRef pile) {
    return words().nothingToTakeText(pile);
}

// `state` is the position after the move, as Narrator passes it; stepText, by contrast, takes the
// one before.
std::string movedText(const GameState& state, PileRef from, PileRef to) {
    return words().movedText(state, from, to);
}

std::string refusedText(const GameState& state, PileRef from, PileRef to) {
    return words().refusedText(state, from, to);
}

std::string deckUsedText(const GameState& state, bool gathered, bool selectionDropped) {
    return words().deckUsedText(state, gathered, selectionDropped);
}

std::string undoneText(const GameState& state, const StepUndo& step) {
    return words().undoneText(state, step);
}

std::string redoneText(const GameState& state, const StepUndo& step, bool selectionDropped) {
    return words().redoneText(state, step, selectionDropped);
}

std::string dealtText(const GameState& state) {
    return words().dealtText(state);
}

std::string rowReading(const GameState& state) {
    return words().rowReading(state);
}

std::string crossReading(const GameState& state) {
    return words().crossReading(state);
}

std::string foundationsReading(const GameState& state) {
    return words().foundationsReading(state);
}

std::string deckAndStoreReading(const GameState& state) {
    return words().deckAndStoreReading(state);
}

std::string edgeText() {
    return words().playPhrases().edge;
}

std::string nothingToUndoText() {
    return words().playPhrases().nothingToUndo;
}

std::string nothingToRedoText() {
    return words().playPhrases().nothingToRedo;
}

// Describes a step not yet taken in `before`, so the card is still on the pile it leaves.
std::string stepText(const GameState& before, const Step& step) {
    return words().stepText(before, step);
}

// `position` must be the one the hint was worked out for, as its step is described from there. A
// step that is not proved to win is announced as a guess, and for a lost game hint.step is not
// read at all.
std::string hintText(const GameState& position, const Hint& hint) {
    const AdvicePhrases& say = words().advicePhrases();
    switch (hint.verdict) {
        case Verdict::Winnable:
            return filledIn(say.hint, stepText(position, hint.step));
        case Verdict::Undecided:
            return filledIn(say.guess, stepText(position, hint.step));
        default:
            return say.noHint;
    }
}

std::string verdictText(Verdict verdict, const std::optional<WhereLost>& whereLost) {
    const AdvicePhrases& say = words().advicePhrases();
    switch (verdict) {
        case Verdict::Winnable:
            return say.winnable;
        case Verdict::Undecided:
            return say.unknown;
        default:
            break;
    }
    // Without an answer, or with one that proved nothing, only the loss itself can be stated.
    if (!whereLost || whereLost->answer == WhereLost::Answer::Unproved) {
        return say.lost;
    }
    if (whereLost->answer == WhereLost::Answer::FirstLost) {
        return say.lostFromTheDeal;
    }
    // The index counts from 0 and players count from 1: index 4 gives "lost at move 5" when that
    // step is proved to lose, and otherwise "a win is proved up to move 5".
    return filledIn(whereLost->provedLosing ? say.lostAtStep : say.winProvedUpTo,
                    std::to_string(whereLost->index + 1));
}

// losingStep must hold a value unless the answer is FirstLost or Unproved: past the switch it is
// dereferenced without a check.
std::string whereLostText(const WhereLost& answer, const std::optional<PlayedStep>& losingStep) {
    const AdvicePhrases& say = words().advicePhrases();
    switch (answer.answer) {
        case WhereLost::Answer::FirstLost:
            return say.neverWinnable;
        case WhereLost::Answer::Unproved:
            return say.noWinnablePosition;
        default:
            break;
    }
    // The number fills %1 and the step %2. The step is told from the position before it, where its
    // card has not yet moved.
    return filledIn(answer.provedLosing ? say.lostBy : say.probablyLostBy,
                    std::to_string(answer.index + 1),
                    stepText(losingStep->before, losingStep->step));
}

// For a game not known to be lost: every verdict but Winnable reads as "could not tell", so
// NotWinnable should not be passed in.
std::string notLostText(Verdict verdict) {
    const AdvicePhrases& say = words().advicePhrases();
    return verdict == Verdict::Winnable ? say.stillWinnable : say.cannotTell;
}

// Only a proved loss may say that there is no solution; any other verdict says merely that none
// was found.
std::string noSolutionText(Verdict verdict) {
    const AdvicePhrases& say = words().advicePhrases();
    return verdict == Verdict::NotWinnable ? say.noSolution : say.noSolutionFound;
}

// Here and in the reports below the state is read from the controller at the moment of the call,
// so the text fits the table as it then stands.
void Narrator::selected(PileRef pile) {
    speech_.say(selectedText(game_.state(), pile));
}

void Narrator::selectionDropped() {
    speech_.say(selectionDroppedText());
}

void Narrator::nothingSelected() {
    speech_.say(nothingSelectedText());
}

void Narrator::nothingToTake(PileRef pile) {
    speech_.say(nothingToTakeText(pile));
}

// The controller reports a move once it is made, so game_.state() already shows the card on `to`
// and what it uncovered on `from`.
void Narrator::moved(PileRef from, PileRef to) {
    speech_.say(movedText(game_.state(), from, to));
}

void Narrator::refused(PileRef from, PileRef to) {
    speech_.say(refusedText(game_.state(), from, to));
}

void Narrator::deckUsed(bool gathered, bool selectionDropped) {
    speech_.say(deckUsedText(game_.state(), gathered, selectionDropped));
}

// The game has already gone back by now, which undoneText relies on to find the returned card.
void Narrator::undone(const StepUndo& step) {
    speech_.say(undoneText(game_.state(), step));
}

void Narrator::redone(const StepUndo& step, bool selectionDropped) {
    speech_.say(redoneText(game_.state(), step, selectionDropped));
}

// Needs nothing but the state: the new table is described from scratch, whatever game came before.
void Narrator::dealt() {
    speech_.say(dealtText(game_.state()));
}

}  // namespace tarvel
