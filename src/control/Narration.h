// SPDX-License-Identifier: GPL-3.0-or-later
// What the table says to a player who plays by ear, in the language in use: the result of each
// step of play, short and most important first, and the readings of a part of the table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "assist/Assistant.h"
#include "control/TableController.h"

namespace tarvel {

// Where the words go: a screen reader speaks them.
class Speech {
public:
    virtual ~Speech() = default;
    virtual void say(std::string_view text) = 0;
};

// The results of the steps, as the game stands right after them.
std::string selectedText(const GameState& state, PileRef pile);
std::string selectionDroppedText();
std::string nothingSelectedText();
std::string nothingToTakeText(PileRef pile);
std::string movedText(const GameState& state, PileRef from, PileRef to);
// Why the move is refused, from the rule it broke: what the target takes.
std::string refusedText(const GameState& state, PileRef from, PileRef to);
std::string deckUsedText(const GameState& state, bool gathered, bool selectionDropped);
std::string undoneText(const GameState& state, const StepUndo& step);
// What the step taken again did, as it said when it was first taken.
std::string redoneText(const GameState& state, const StepUndo& step, bool selectionDropped);
std::string dealtText(const GameState& state);

// The readings of a part of the table, which leave the cursor where it is.
std::string rowReading(const GameState& state);
std::string crossReading(const GameState& state);
std::string foundationsReading(const GameState& state);
std::string deckAndStoreReading(const GameState& state);
// An arrow that leads nowhere from the cursor's place.
std::string edgeText();
// Undo asked for while there is nothing to take back.
std::string nothingToUndoText();
// Redo asked for while there is nothing to take again.
std::string nothingToRedoText();

// A step of a line, as the object of a sentence: "король треф с Ряда 3 на склад", "сдать из
// колоды в ряд", "собрать ряд в колоду".
std::string stepText(const GameState& before, const Step& step);
// "подсказка: король треф с Ряда 3 на склад"; a guess says so; a lost position has no step.
std::string hintText(const GameState& position, const Hint& hint);
// "можно выиграть", "уже не выиграть", "неизвестно"; for a lost one, where it was lost, once
// that is known: "уже не выиграть: проиграна ходом 12", or where no win is proved any more.
std::string verdictText(Verdict verdict, const std::optional<WhereLost>& whereLost = {});
// Where the game was lost, the steps counted from the course's start; for a step, that step
// with the position it was taken in.
std::string whereLostText(const WhereLost& answer, const std::optional<PlayedStep>& losingStep);
// Where it was lost asked of a position not proved lost.
std::string notLostText(Verdict verdict);
// The solution asked for in a position from which no win is proved.
std::string noSolutionText(Verdict verdict);

// Puts each step the controller reports into words.
class Narrator : public PlayObserver {
public:
    Narrator(const TableController& game, Speech& speech) : game_(game), speech_(speech) {}

    void selected(PileRef pile) override;
    void selectionDropped() override;
    void nothingSelected() override;
    void nothingToTake(PileRef pile) override;
    void moved(PileRef from, PileRef to) override;
    void refused(PileRef from, PileRef to) override;
    void deckUsed(bool gathered, bool selectionDropped) override;
    void undone(const StepUndo& step) override;
    void redone(const StepUndo& step, bool selectionDropped) override;
    void dealt() override;

private:
    const TableController& game_;
    Speech& speech_;
};

}  // namespace tarvel
