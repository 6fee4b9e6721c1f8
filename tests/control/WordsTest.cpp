// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the language the control layer speaks: English throughout a game, and Russian
// back exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "ModelFixtures.h"
#include "RandomPlayer.h"
#include "SpeechRecorder.h"
#include "SpokenLanguage.h"
#include "control/EventRecorder.h"
#include "control/Narration.h"
#include "control/PlaceNames.h"
#include "control/TableLayout.h"

namespace tarvel {
namespace {

using Said = std::vector<std::string>;

// Tells the two languages apart by their bytes: Russian letters in UTF-8 use bytes from 0x80 up,
// English text stays below. One test gathers the same list of phrases in Russian, in English and
// in Russian again, and compares them by index; the other collects what a narrator says during
// random play. The phrase functions are passed no language but speak the one in use, so a list
// depends on when it is gathered.
bool isAscii(const std::string& text) {
    // Where char is signed, the byte 0xD0 would be -48 and pass as below 0x80 without the cast. An
    // empty text passes too.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Every kind of phrase the layer has for one position, without a step taken.
Said phrasesOf(const GameState& state) {
    Said said;
    for (std::int32_t place = 0; place < kPlaceCount; ++place) {
        said.push_back(placeName(state, place));
    }
    const WhereLost lost{WhereLost::Answer::Step, 0, true};
    const PlayedStep losing{state, Step::move({Row, 2}, {Store, 0})};
    // The order is fixed, so one index means the same phrase in each list gathered from the same
    // state.
    said.insert(said.end(),
                {rowReading(state), crossReading(state), foundationsReading(state),
                 deckAndStoreReading(state), dealtText(state), selectedText(state, {Row, 2}),
                 refusedText(state, {Row, 2}, {Foundation, 0}),
                 refusedText(state, {Row, 2}, {Outer, 1}), nothingToTakeText({Foundation, 0}),
                 selectionDroppedText(), nothingSelectedText(), edgeText(), nothingToUndoText(),
                 nothingToRedoText(), hintText(state, {Verdict::Undecided, Step::deck()}),
                 verdictText(Verdict::NotWinnable, lost), whereLostText(lost, losing),
                 notLostText(Verdict::Undecided), noSolutionText(Verdict::NotWinnable)});
    return said;
}

TEST(Words, RussianAfterEnglishIsExactlyTheRussianOfBefore) {
    GameState state = test::emptyTable();
    test::lay(state, Row, 2, {"2S", "KC"});
    test::lay(state, Outer, 1, {"4H"});
    test::lay(state, Foundation, 3, {"KD"});
    test::stock(state, {"5S", "JH"});
    state.passesLeft = 3;
    const Said russian = phrasesOf(state);
    Said english;
    {
        // English lasts only to the end of this block; the later comparison with the first Russian
        // list needs it gone by then.
        const test::SpokenLanguage inEnglish(Language::English);
        english = phrasesOf(state);
    }
    // The loop indexes both lists by the size of one, so unequal sizes must stop the test here.
    ASSERT_EQ(english.size(), russian.size());
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_NE(english[i], russian[i]);
        EXPECT_TRUE(isAscii(english[i])) << english[i];
    }
    EXPECT_EQ(phrasesOf(state), russian);
    useLanguage(Language::Russian);
    EXPECT_EQ(phrasesOf(state), russian) << "choosing Russian when it is in use changes nothing";
}

// Long random play, each step's result and the readings after it: an untranslated word would
// show as a Russian letter.
TEST(Words, AGameInEnglishSpeaksOnlyEnglish) {
    const test::SpokenLanguage english(Language::English);
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        EventRecorder surface;
        TableController game(surface, seed * 104729U);
        game.setUnlimitedUndo(true);
        test::SpeechRecorder speech;
        Narrator narrator(game, speech);
        game.setObserver(&narrator);
        test::RandomPlayer player(seed);
        Said heard;
        for (int step = 0; step < 3000; ++step) {
            // 0 to 84 clicks, 85 to 92 undoes, 93 to 98 redoes, and 99 alone starts a new game.
            const int action = player.pick(0, 99);
            if (action < 85) {
                player.click(game);
            } else if (action < 93) {
                game.undo();
            } else if (action < 99) {
                game.redo();
            } else {
                game.newGame();
            }
            surface.take();
            const Said said = speech.take();
            heard.insert(heard.end(), said.begin(), said.end());
        }
        const Said readings = phrasesOf(game.state());
        heard.insert(heard.end(), readings.begin(), readings.end());
        // Without this, a narrator that said nothing would leave only the final readings to check,
        // and the test would still pass.
        ASSERT_GT(heard.size(), 1000u);
        for (const std::string& text : heard) {
            // isAscii accepts an empty text, so a phrase that came out blank needs its own check.
            EXPECT_FALSE(text.empty());
            EXPECT_TRUE(isAscii(text)) << text;
        }
    }
}

}  // namespace
}  // namespace tarvel
