// SPDX-License-Identifier: GPL-3.0-or-later
// The three ways play changes the table: a move, a click on the deck and a won game.
#pragma once

#include <cstdint>

#include "model/MessageSink.h"
#include "model/Table.h"

namespace tarvel {

// The window's part in the play actions, called at fixed points between the model's steps.
// The names are those the game's steps are written in ("draw a yellow frame"), but the model
// only announces what happened to which pile; the window decides how that looks.
class PlayFeedback : public MessageSink {
public:
    virtual void drawFrame(PileRef pile, FrameKind kind) = 0;
    virtual void startFlash() = 0;
    virtual void paintTable() = 0;
    virtual void setUndoAvailable(bool available) = 0;
};

// Feedback that shows nothing, for play that nobody watches: a search looking ahead, a
// benchmark.
class SilentFeedback : public PlayFeedback {
public:
    void showMessage(std::string_view) override {}
    void drawFrame(PileRef, FrameKind) override {}
    void startFlash() override {}
    void paintTable() override {}
    void setUndoAvailable(bool) override {}
};

inline constexpr const char* kTextLoss = "Все попытки исчерпаны. Увы, пасьянс не сошелся.";
inline constexpr const char* kTextWin = "Пасьянс успешно сошелся";

// Moves the selected pile's top card onto the target; isLegalMove must have allowed it.
void performMove(GameState& state, std::int32_t targetGroup, std::int32_t targetPile,
                 PlayFeedback& window);
// Feeds the Row, or gathers it back and uses up a pass. False when no pass was left.
bool deckAction(GameState& state, PlayFeedback& window);
// Whether every card lies on the foundations: the deck and all other piles are empty. Asks
// without announcing anything, for those that look ahead (the solver).
bool allCardsOnFoundations(const GameState& state);
// Announces a game whose cards all lie on the foundations and deals a new one, `skipped` deals
// after the next (newDeal).
bool checkForWin(GameState& state, PlayFeedback& window, std::uint32_t skipped = 0);

}  // namespace tarvel
