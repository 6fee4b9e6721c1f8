// SPDX-License-Identifier: GPL-3.0-or-later
// Taking a step through the model's play actions, and the table of the faces each top accepts.
#include "solve/Steps.h"

namespace tarvel {

const FacesAccepted& FacesAccepted::table() {
    static const FacesAccepted built;
    return built;
}

// Piles 0 and 1 of each group stand for any two piles of different numbers, pile 0 of both
// for two of the same number.
FacesAccepted::FacesAccepted() {
    for (std::int32_t targetGroup = 0; targetGroup < kGroups; ++targetGroup) {
        for (std::int32_t sourceGroup = 0; sourceGroup < kGroups; ++sourceGroup) {
            const PileRef from{sourceGroup, 0};
            auto facesFitting = [&](PileRef to, const Card* top, bool suitOnAFoundation) {
                std::uint64_t faces = 0;
                for (std::uint8_t face = 0; face < kFaces; ++face) {
                    if (isLegalPlay(from, cardOf(face), to, top, suitOnAFoundation)) {
                        faces |= std::uint64_t{1} << face;
                    }
                }
                return faces;
            };
            auto& onto = onto_[index(targetGroup)][index(sourceGroup)];
            for (std::uint8_t top = 0; top < kFaces; ++top) {
                const Card card = cardOf(top);
                onto[top] = facesFitting({targetGroup, 1}, &card, false);
            }
            auto& ontoEmpty = ontoEmpty_[index(targetGroup)][index(sourceGroup)];
            for (const bool samePile : {false, true}) {
                for (const bool suitOnAFoundation : {false, true}) {
                    ontoEmpty[samePile][suitOnAFoundation] =
                        facesFitting({targetGroup, samePile ? 0 : 1}, nullptr, suitOnAFoundation);
                }
            }
        }
    }
}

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
