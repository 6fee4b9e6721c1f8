// SPDX-License-Identifier: GPL-3.0-or-later
// The places' spoken names, in the language in use.
#include "control/PlaceNames.h"

#include "control/Words.h"

namespace tarvel {

// Each function hands its arguments unchanged to the object words() returns at the time of the
// call, so the wording, the plural forms and the answer for a missing card or place are decided by
// that object alone.
std::string placeTitle(std::int32_t place) {
    return words().placeTitle(place);
}

std::string cardName(const Card& card) {
    return words().cardName(card);
}

std::string cardCount(std::int32_t count) {
    return words().cardCount(count);
}

std::string passText(std::int32_t passesLeft) {
    return words().passText(passesLeft);
}

std::string pileContents(const GameState& state, PileRef pile) {
    return words().pileContents(state, pile);
}

std::string placeName(const GameState& state, std::int32_t place) {
    return words().placeName(state, place);
}

}  // namespace tarvel
