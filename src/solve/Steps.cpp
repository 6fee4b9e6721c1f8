// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a step through the model's play actions.
#include "solve/Steps.h"

namespace tarvel {

void takeStep(GameState& state, const Step& step, PlayFeedback& window) {
    if (step.kind == Step::Kind::Deck) {
        deckAction(state, window);
        return;
    }
    state.selection = step.from;
    performMove(state, step.to.group, step.to.pile, window);
    state.selection.group = kNone;
}

}  // namespace tarvel
