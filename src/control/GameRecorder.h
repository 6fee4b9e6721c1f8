// SPDX-License-Identifier: GPL-3.0-or-later
// The game in play followed for the statistics, from the steps the controller reports: a game
// counts once it has had a step, and it ends with its last card home (a win), the loss text, a
// new deal of any kind, or the player leaving it.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "control/TableController.h"
#include "model/GameProgress.h"

namespace tarvel {

class GameRecorder : public PlayObserver {
public:
    // `clock` gives seconds that only go forward; `ended` takes each game that ends.
    GameRecorder(const TableController& game, std::function<std::int64_t()> clock,
                 std::function<void(const GameResult&)> ended);

    // Whether the next deal is one the player chose by its number (a restart lays the same
    // deal again, chosen as it was); the deals after a win and New game's never are.
    void nextDealChosen(bool chosen) { nextChosen_ = chosen; }
    // The player took a hint, watched the solution or went back to a position that can still be
    // won: the game in play counts with help, though this alone does not start it.
    void helped();
    // The player leaves the game in play without keeping it.
    void leave();
    // How far the game in play has come, for keeping it; and a kept game taken up again.
    GameProgress progress() const;
    void resume(const GameProgress& progress);

    void moved(PileRef from, PileRef to) override;
    void deckUsed(bool gathered, bool selectionDropped) override;
    void redone(const StepUndo& step, bool selectionDropped) override;
    void dealt() override;

private:
    void stepTaken();
    void end(bool won);

    const TableController& game_;
    std::function<std::int64_t()> clock_;
    std::function<void(const GameResult&)> ended_;
    GameProgress progress_;
    // When this run of the program began to count the game's time.
    std::int64_t since_ = 0;
    bool nextChosen_ = false;
};

// Tells each of several observers every step, in their order.
class PlayObservers : public PlayObserver {
public:
    PlayObservers(std::initializer_list<PlayObserver*> observers) : observers_(observers) {}

    void selected(PileRef pile) override { tell(&PlayObserver::selected, pile); }
    void selectionDropped() override { tell(&PlayObserver::selectionDropped); }
    void nothingSelected() override { tell(&PlayObserver::nothingSelected); }
    void nothingToTake(PileRef pile) override { tell(&PlayObserver::nothingToTake, pile); }
    void moved(PileRef from, PileRef to) override { tell(&PlayObserver::moved, from, to); }
    void refused(PileRef from, PileRef to) override { tell(&PlayObserver::refused, from, to); }
    void deckUsed(bool gathered, bool dropped) override {
        tell(&PlayObserver::deckUsed, gathered, dropped);
    }
    void undone(const StepUndo& step) override { tell(&PlayObserver::undone, step); }
    void redone(const StepUndo& step, bool dropped) override {
        tell(&PlayObserver::redone, step, dropped);
    }
    void dealt() override { tell(&PlayObserver::dealt); }

private:
    template <typename... Parameters, typename... Arguments>
    void tell(void (PlayObserver::*report)(Parameters...), Arguments&&... arguments) {
        for (PlayObserver* observer : observers_) {
            (observer->*report)(arguments...);
        }
    }

    std::vector<PlayObserver*> observers_;
};

}  // namespace tarvel
