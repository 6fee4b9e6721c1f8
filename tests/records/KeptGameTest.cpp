// SPDX-License-Identifier: GPL-3.0-or-later
// The game kept for the next start: its text reads back as the same game, with its undo and
// its history, and whatever is not a sound game of this version is refused; its file too.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <string>

#include "ModelFixtures.h"
#include "RandomPlayer.h"
#include "control/EventRecorder.h"
#include "control/TableLayout.h"
#include "records/KeptGameFile.h"

namespace tarvel {
namespace {

// A game played at random for a while, kept as the window keeps it.
KeptGame playedGame(std::uint32_t seed, bool unlimited, int clicks, int undos) {
    EventRecorder surface;
    TableController game(surface, DealNumber{seed, 2});
    game.setUnlimitedUndo(unlimited);
    // One seed serves both the deal and the player, so the seed in a failure message names the
    // case.
    test::RandomPlayer player(seed);
    for (int i = 0; i < clicks; ++i) {
        player.click(game);
    }
    for (int i = 0; i < undos; ++i) {
        game.undo();
    }
    // The last braces are the progress. Its 75 seconds are what the tests below expect to read
    // back, and help is not among what is set.
    KeptGame kept{game.state(),         game.undoAvailable(), game.redoAvailable(),
                  game.unlimitedUndo(), game.historySteps(),  {true, false, false, 75}};
    // A random click may have left a pile selected; the kept game has none.
    kept.state.selection = kNoPile;
    return kept;
}

TEST(KeptGame, ReadsBackAsTheSameGameWithItsUndoAndHistory) {
    for (const bool unlimited : {false, true}) {
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " unlimited " << unlimited);
            // seed % 4 asks for 0 to 3 undos, so the twelve seeds cover games with nothing taken
            // back (4, 8, 12) as well as games with steps to redo.
            const KeptGame kept = playedGame(seed, unlimited, 300, seed % 4);
            const std::string text = keptGameText(kept);
            const KeptGameReading reading = readKeptGame(text);
            ASSERT_TRUE(reading.game) << reading.problem;
            // Writing the read game again must give the same text. That alone would miss a field
            // the text leaves out, so the checks below compare with the kept game itself.
            EXPECT_EQ(keptGameText(*reading.game), text);
            const KeptGame& read = *reading.game;
            EXPECT_EQ(test::positionOf(read.state), test::positionOf(kept.state));
            EXPECT_EQ(read.state.deal, kept.state.deal);
            EXPECT_EQ(read.undoAvailable, kept.undoAvailable);
            EXPECT_EQ(read.redoAvailable, kept.redoAvailable);
            EXPECT_EQ(read.history.done.size(), kept.history.done.size());
            EXPECT_EQ(read.history.undone.size(), kept.history.undone.size());
            EXPECT_EQ(read.progress.seconds, 75);

            // Taken up again, the game undoes and redoes as the kept one does.
            EventRecorder first;
            EventRecorder second;
            TableController original(first, 1);
            TableController resumed(second, 1);
            for (TableController* game : {&original, &resumed}) {
                game->setUnlimitedUndo(unlimited);
            }
            // One controller takes up the kept game, the other the one read from its text, so a
            // difference between them in the loop below comes from the text.
            original.takeUp(kept.state, kept.undoAvailable, kept.unlimitedUndo, kept.history);
            resumed.takeUp(read.state, read.undoAvailable, read.unlimitedUndo, read.history);
            // Five undos are asked for even where fewer steps are left: an undo with nothing to
            // take back must also leave both tables alike.
            for (int i = 0; i < 5; ++i) {
                original.undo();
                resumed.undo();
                EXPECT_EQ(test::positionOf(resumed.state()), test::positionOf(original.state()));
            }
        }
    }
}

// Each line changed as a hand or another program might change it.
TEST(KeptGame, WhatIsNoSoundGameIsRefused) {
    // The pieces of text looked for below, such as "deal 3 2" and "undo 1 1", belong to the game
    // these arguments give. With another seed or number of clicks they may have to be chosen anew.
    const std::string good = keptGameText(playedGame(3, true, 120, 2));
    ASSERT_TRUE(readKeptGame(good).game);
    // Replaces the first occurrence only. A piece that is not found fails the test at once, since
    // the unchanged text would otherwise pass for a damaged one.
    const auto changed = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // The + 1 steps over the line end that was part of the search, so deck holds the whole line
    // without the line ends around it.
    const std::size_t deckLine = good.find("\ndeck ") + 1;
    const std::string deck = good.substr(deckLine, good.find('\n', deckLine) - deckLine);
    const std::string piles = "pile 0 0";
    // Each case breaks one rule in a text that is otherwise good. Cutting 4 characters removes
    // "end" and its line end, cutting 1 only the line end. 4294967296 is 2^32, one more than 32
    // bits hold. "passes 6" is put before the count already there, so 1 would become 61. In the
    // "undo" line the first number says whether undo is unlimited, the second whether a step can
    // be taken back.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another version", changed("tarvel-game 1", "tarvel-game 2")},
        {"without its end", good.substr(0, good.size() - 4)},
        {"lines after the end", good + "end\n"},
        {"a line without its end", good.substr(0, good.size() - 1)},
        {"Windows line ends", changed("\n", "\r\n")},
        {"a seed beyond 32 bits", changed("deal 3 2", "deal 4294967296 2")},
        {"passes beyond five", changed("passes ", "passes 6")},
        {"a card more", changed(piles, piles + " 5")},
        {"a card of no face", changed(piles, piles + " 52")},
        {"a card on a pile beyond the table", changed("pile 0 4", "pile 0 4 7")},
        {"a deck card taken twice",
         changed(deck, deck.substr(0, deck.find('+')) + "-" + deck.substr(deck.find('+') + 1))},
        {"the piles out of order", changed("pile 0 1", "pile 0 2")},
        {"a step of no kind", changed("done move", "done jump")},
        {"Undo against the history", changed("undo 1 1", "undo 1 0")},
        {"history in one-step undo", changed("undo 1 1", "undo 0 1")},
    };
    for (const auto& c : cases) {
        const KeptGameReading reading = readKeptGame(c.text);
        EXPECT_FALSE(reading.game) << c.what;
        // A refusal has to give its reason as well.
        EXPECT_FALSE(reading.problem.empty()) << c.what;
    }
}

// Whether the game had help is a line after its progress, there only when it had: a game kept
// without help, as every file kept before help was counted, reads as a game played alone.
TEST(KeptGame, KeepsWhetherTheGameHadHelpAndReadsTheFilesFromBefore) {
    KeptGame kept = playedGame(5, true, 200, 1);
    const std::string alone = keptGameText(kept);
    kept.progress.assisted = true;
    const std::string helped = keptGameText(kept);
    // Finds the start of the progress line, then its end, and steps past it: the place where the
    // line for help belongs.
    const std::size_t afterProgress = alone.find('\n', alone.find("\nprogress ") + 1) + 1;
    EXPECT_EQ(helped, std::string(alone).insert(afterProgress, "assisted\n"));

    for (const auto& [text, assisted] : {std::pair{alone, false}, std::pair{helped, true}}) {
        const KeptGameReading reading = readKeptGame(text);
        ASSERT_TRUE(reading.game) << reading.problem;
        EXPECT_EQ(reading.game->progress.assisted, assisted);
        EXPECT_EQ(reading.game->progress.seconds, 75);
        // Writing back must not add the line to a game that lacked it, nor drop it from one that
        // had it.
        EXPECT_EQ(keptGameText(*reading.game), text);
    }

    // The line is accepted in one form and one place only; each case moves, doubles or extends it.
    const struct {
        const char* what;
        std::string text;
    } wrong[] = {
        {"with a word", std::string(alone).insert(afterProgress, "assisted 1\n")},
        {"twice", std::string(helped).insert(afterProgress, "assisted\n")},
        {"before the progress", std::string(alone).insert(alone.find("progress "), "assisted\n")},
        {"after the end", alone + "assisted\n"},
    };
    for (const auto& c : wrong) {
        const KeptGameReading reading = readKeptGame(c.text);
        EXPECT_FALSE(reading.game) << c.what;
        EXPECT_FALSE(reading.problem.empty()) << c.what;
    }
}

// A history whose steps do not undo from the table to where the rules allowed them, or a step
// taken back that the rules do not allow, is refused though every line reads.
TEST(KeptGame, AHistoryThatDoesNotLeadToItsTableIsRefused) {
    EventRecorder surface;
    TableController game(surface, 1);
    game.setUnlimitedUndo(true);
    GameState state = test::emptyTable();
    test::lay(state, Row, 2, {"2S", "KC"});
    // The rest of the pack goes into the deck, so that the position is a whole game and reads as
    // sound until its history is changed.
    test::fillDeckWithTheRest(state);
    game.loadPosition(state);
    // The first two clicks carry the King from Row 2 to foundation 0, the third is on the deck.
    // The undo after the loop takes back the deck step, which leaves one step done and one undone.
    for (const std::int32_t place : {placeOf({Row, 2}), placeOf({Foundation, 0}), kDeckPlace}) {
        game.pointerReleased(MouseButton::Left, placeCentre(place).x, placeCentre(place).y);
    }
    game.undo();
    const KeptGame kept{game.state(), true, true, true, game.historySteps(), {}};
    // The unchanged game must read, so that each refusal below is owed to its one changed step.
    ASSERT_TRUE(readKeptGame(keptGameText(kept)).game);
    ASSERT_EQ(kept.history.done.size(), 1u);
    ASSERT_EQ(kept.history.undone.size(), 1u);

    KeptGame backwards = kept;
    // The King said to have gone from the foundation onto the Row, which no rule allows.
    std::swap(backwards.history.done[0].movedFrom, backwards.history.done[0].movedTo);
    // Here the step done stays right and the one taken back is replaced; the next case keeps that
    // step and changes only its kind.
    KeptGame wrongUndone = kept;
    wrongUndone.history.undone[0] = {StepUndo::Kind::Move, {Foundation, 0}, {Row, 1}};
    KeptGame gatherWithCards = kept;
    gatherWithCards.history.undone[0].kind = StepUndo::Kind::Gather;
    for (const KeptGame* wrong : {&backwards, &wrongUndone, &gatherWithCards}) {
        const KeptGameReading reading = readKeptGame(keptGameText(*wrong));
        EXPECT_FALSE(reading.game);
        EXPECT_FALSE(reading.problem.empty());
    }
}

// Takes one file through its states in order: missing, kept, read back, damaged, set aside. Each
// step needs the file as the step before left it.
TEST(KeptGameFile, KeepsLoadsAndSetsADamagedFileAside) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const KeptGameFile file(folder.path() + QStringLiteral("/game"));
    const KeptGameFile::Loaded missing = file.load();
    EXPECT_FALSE(missing.game);
    EXPECT_FALSE(missing.problem.isEmpty()) << "a missing game is told of";

    const KeptGame kept = playedGame(9, true, 150, 1);
    // An empty string means that the game was written.
    EXPECT_EQ(file.keep(kept), QString());
    const KeptGameFile::Loaded loaded = file.load();
    ASSERT_TRUE(loaded.game) << loaded.problem.toStdString();
    EXPECT_EQ(keptGameText(*loaded.game), keptGameText(kept));

    // The game itself stays whole; the line added after its end is enough for the file to be
    // refused.
    QFile damaged(file.path());
    ASSERT_TRUE(damaged.open(QIODevice::Append));
    damaged.write("trailing\n");
    damaged.close();
    const KeptGameFile::Loaded refused = file.load();
    EXPECT_FALSE(refused.game);
    EXPECT_TRUE(refused.problem.contains(QStringLiteral("отложен")))
        << refused.problem.toStdString();
    // The pattern leaves the end of the name open and asks only that there is exactly one such
    // file.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("game.damaged-*")}).size(), 1);
    // load() has moved the file, not copied it, so the next load does not meet the same damage
    // again.
    EXPECT_FALSE(QFile::exists(file.path()));
}

}  // namespace
}  // namespace tarvel
