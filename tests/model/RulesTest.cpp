// SPDX-License-Identifier: GPL-3.0-or-later
// Which single-card moves the rules allow.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "ModelFixtures.h"
#include "model/Rules.h"

namespace tarvel {
namespace {

// Checks one question of the rules, whether the top card of a selected pile may go to a target
// pile, against small hand-made positions. Each case lists its piles as Laid entries; the shared
// test body lays them on an empty table, records the source as the selection and compares
// isLegalMove with the expected verdict. The case arrays are split by target group, with a last
// one for moves refused because of the piles involved. caseName turns each description into a test
// name, so a new case needs only a new row.
struct Laid {
    std::int32_t group;
    std::int32_t pile;
    // Bottom card first: with {"AC", "2C", "3C"} the 3C is the one that moves.
    std::vector<std::string_view> cards;
};

// The description doubles as the test's name, so within one array no two may reduce to the same
// letters and digits. The source may name a pile that the table leaves empty.
struct MoveCase {
    const char* what;
    std::vector<Laid> table;
    PileRef source;
    PileRef target;
    bool legal;
};

class MoveRules : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveRules, JudgeTheMove) {
    const MoveCase& c = GetParam();
    SCOPED_TRACE(c.what);
    GameState state = test::emptyTable();
    for (const Laid& laid : c.table) {
        test::lay(state, laid.group, laid.pile, laid.cards);
    }
    // isLegalMove takes only the target as arguments and reads the source from the selection, so
    // this must be set before the call.
    state.selection = c.source;
    EXPECT_EQ(isLegalMove(state, c.target.group, c.target.pile), c.legal) << c.what;
}

// One case a line reads best as a table.
// clang-format off
const MoveCase kFoundationCases[] = {
    {"a King starts an empty foundation", {{Inner, 0, {"KH"}}}, {Inner, 0}, {Foundation, 2}, true},
    {"not while another foundation shows its suit",
     {{Inner, 0, {"KH"}}, {Foundation, 1, {"KH", "QH", "JH"}}}, {Inner, 0}, {Foundation, 2}, false},
    {"another suit on a foundation does not block",
     {{Inner, 0, {"KH"}}, {Foundation, 1, {"KD"}}}, {Inner, 0}, {Foundation, 2}, true},
    {"only a King starts a foundation", {{Row, 1, {"QH"}}}, {Row, 1}, {Foundation, 0}, false},
    {"Queen on the King of its suit", {{Row, 1, {"QS"}}, {Foundation, 0, {"KS"}}}, {Row, 1},
     {Foundation, 0}, true},
    {"Jack on a King", {{Row, 1, {"JS"}}, {Foundation, 0, {"KS"}}}, {Row, 1}, {Foundation, 0}, false},
    {"Queen of another suit", {{Row, 1, {"QD"}}, {Foundation, 0, {"KS"}}}, {Row, 1}, {Foundation, 0},
     false},
    {"King on the Ace of its suit starts the second run",
     {{Store, 0, {"KC"}}, {Foundation, 3, {"AC"}}}, {Store, 0}, {Foundation, 3}, true},
    {"the Store's top builds down onto a foundation",
     {{Store, 0, {"AC", "2C", "3C"}}, {Foundation, 3, {"4C"}}}, {Store, 0}, {Foundation, 3}, true},
    {"Outer and Inner piles feed foundations",
     {{Outer, 2, {"9H"}}, {Foundation, 1, {"10H"}}}, {Outer, 2}, {Foundation, 1}, true},
};

// An empty Outer pile takes cards only from the Inner pile of its own arm; one with cards builds
// up in suit from Inner, Row or another Outer pile. Ranks wrap, so AC goes on KC and then 2C on
// AC, while 2C straight on KC skips a step. The refused Store case has a fitting 2H on top, so
// only its source can be what rules it out.
const MoveCase kOuterCases[] = {
    {"any card from Inner k onto its empty Outer k", {{Inner, 2, {"5D"}}}, {Inner, 2}, {Outer, 2},
     true},
    {"not from another arm", {{Inner, 1, {"5D"}}}, {Inner, 1}, {Outer, 2}, false},
    {"not from a Row pile onto an empty Outer", {{Row, 0, {"5D"}}}, {Row, 0}, {Outer, 0}, false},
    {"Ace on the King of its suit wraps", {{Row, 4, {"AC"}}, {Outer, 1, {"KC"}}}, {Row, 4},
     {Outer, 1}, true},
    {"two on the Ace", {{Row, 4, {"2C"}}, {Outer, 1, {"KC", "AC"}}}, {Row, 4}, {Outer, 1}, true},
    {"two on the King", {{Row, 4, {"2C"}}, {Outer, 1, {"KC"}}}, {Row, 4}, {Outer, 1}, false},
    {"Outer onto another Outer", {{Outer, 3, {"8S"}}, {Outer, 0, {"7S"}}}, {Outer, 3}, {Outer, 0},
     true},
    {"Inner onto another arm's Outer with cards", {{Inner, 0, {"8S"}}, {Outer, 3, {"7S"}}},
     {Inner, 0}, {Outer, 3}, true},
    {"the Store is no source for an Outer pile", {{Store, 0, {"AH", "2H"}}, {Outer, 0, {"AH"}}},
     {Store, 0}, {Outer, 0}, false},
    {"a rank step of two", {{Row, 0, {"9D"}}, {Outer, 0, {"7D"}}}, {Row, 0}, {Outer, 0}, false},
    {"colour plays no part", {{Row, 0, {"8H"}}, {Outer, 0, {"7D"}}}, {Row, 0}, {Outer, 0}, false},
};

// The Ace is tried from Inner, Outer and Row because an empty Store limits the rank, not the
// source group. After that the Store climbs by one in suit: on AH, 2H only the 3H fits.
const MoveCase kStoreCases[] = {
    {"any Ace onto the empty Store from Inner", {{Inner, 3, {"AS"}}}, {Inner, 3}, {Store, 0}, true},
    {"from Outer", {{Outer, 3, {"AD"}}}, {Outer, 3}, {Store, 0}, true},
    {"from Row", {{Row, 2, {"AH"}}}, {Row, 2}, {Store, 0}, true},
    {"no other card starts the Store", {{Row, 2, {"2H"}}}, {Row, 2}, {Store, 0}, false},
    {"builds up in suit", {{Row, 2, {"3H"}}, {Store, 0, {"AH", "2H"}}}, {Row, 2}, {Store, 0}, true},
    {"a step of two is refused", {{Row, 2, {"4H"}}, {Store, 0, {"AH", "2H"}}}, {Row, 2}, {Store, 0},
     false},
    {"another suit is refused", {{Row, 2, {"3S"}}, {Store, 0, {"AH", "2H"}}}, {Row, 2}, {Store, 0},
     false},
};

// Where a source has a card, its rank and suit mostly fit the target, so that the refusal must
// come from the piles. The 10S on top of a foundation would suit an Outer pile showing 9S, and its
// 2S would suit a Store showing AS, yet cards on a foundation stay there.
const MoveCase kNeverCases[] = {
    {"onto an Inner pile", {{Row, 0, {"9D"}}, {Inner, 1, {"8D"}}}, {Row, 0}, {Inner, 1}, false},
    {"onto an empty Inner pile", {{Row, 0, {"KD"}}}, {Row, 0}, {Inner, 1}, false},
    {"onto a Row pile", {{Outer, 0, {"9D"}}, {Row, 3, {"8D"}}}, {Outer, 0}, {Row, 3}, false},
    {"from a selection that lost its cards", {{Foundation, 0, {"KS"}}}, {Row, 1}, {Foundation, 0},
     false},
    {"from a foundation onto another that it would build down on",
     {{Foundation, 0, {"KS", "QS"}}, {Foundation, 1, {"KS"}}}, {Foundation, 0}, {Foundation, 1},
     false},
    {"from a foundation onto an Outer pile that it would build up on",
     {{Foundation, 0, {"KS", "QS", "JS", "10S"}}, {Outer, 1, {"9S"}}}, {Foundation, 0}, {Outer, 1},
     false},
    {"from a foundation onto the Store that it would build up on",
     {{Foundation, 0, {"KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S"}},
      {Store, 0, {"AS"}}}, {Foundation, 0}, {Store, 0}, false},
};

// clang-format on

// Each case named after what it shows, so that a failure names its case.
std::string caseName(const ::testing::TestParamInfo<MoveCase>& info) {
    // GoogleTest accepts only letters, digits and underscores in a parameter name, so other
    // characters are dropped and the next one kept is capitalised: "two on the Ace" becomes
    // TwoOnTheAce.
    std::string name;
    bool upper = true;
    for (const char c : std::string_view(info.param.what)) {
        // The cast matters because the character functions are undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Foundation, MoveRules, ::testing::ValuesIn(kFoundationCases), caseName);
INSTANTIATE_TEST_SUITE_P(Outer, MoveRules, ::testing::ValuesIn(kOuterCases), caseName);
INSTANTIATE_TEST_SUITE_P(Store, MoveRules, ::testing::ValuesIn(kStoreCases), caseName);
INSTANTIATE_TEST_SUITE_P(Never, MoveRules, ::testing::ValuesIn(kNeverCases), caseName);

}  // namespace
}  // namespace tarvel
