// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and reading played games, and random legal play.
#include "tools/solve/PlayedGames.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <sstream>

#include "model/Play.h"
#include "solve/Prunings.h"
#include "tools/solve/SolveTool.h"

namespace tarvel {

namespace {

// Converts played games to and from lines of text, and makes such games by random play. Reading
// does not trust the text: it deals the seed's game, then parses, checks and takes one step after
// another, since whether a step is allowed depends on those before it. The same legality check
// lists the choices from which random play draws.
std::string pileText(PileRef pile) {
    return std::to_string(pile.group) + std::to_string(pile.pile);
}

// A pile as two digits, group then pile, within the table's groups.
std::optional<PileRef> readPile(std::string_view text) {
    // The size is tested first, so the two characters can be indexed.
    if (text.size() != 2 || text[0] < '0' || text[0] >= '0' + kGroups || text[1] < '0' ||
        text[1] >= '0' + kPilesPerGroup) {
        return std::nullopt;
    }
    return PileRef{text[0] - '0', text[1] - '0'};
}

// For "02-13" the source is read from "02" and the target from "13". The size test must come
// before substr(3), which throws on a word shorter than three characters; substr(0, 2) is fine on
// any length.
std::optional<Step> readStep(std::string_view word) {
    if (word == "d") {
        return Step::deck();
    }
    const std::optional<PileRef> from = readPile(word.substr(0, 2));
    const std::optional<PileRef> to =
        word.size() == 5 && word[2] == '-' ? readPile(word.substr(3)) : std::nullopt;
    if (!from || !to) {
        return std::nullopt;
    }
    return Step::move(*from, *to);
}

// Sets the selection to the step's source for isLegalMove and leaves it at kNoPile afterwards,
// whatever it was before. A deck step always passes here; legalSteps applies its own test to it.
bool allows(GameState& state, const Step& step) {
    if (step.kind == Step::Kind::Deck) {
        return true;
    }
    state.selection = step.from;
    const bool legal = step.from != step.to && isLegalMove(state, step.to.group, step.to.pile);
    state.selection = kNoPile;
    return legal;
}

// The position the line leads to, or what is wrong with it.
std::string readLine(const std::string& line, GameState& position) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    std::uint32_t seed = 0;
    // Only a plain seed is read: "5/2" stops at the slash and is refused, as is a number too large
    // for 32 bits.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seed);
    if (error != std::errc() || end != word.data() + word.size()) {
        return "the seed is not a number from 0 to 4294967295: " + word;
    }
    position = dealtGame(seed);
    SilentFeedback window;
    // Steps count from 1, without the seed, for the error texts.
    for (int number = 1; words >> word; ++number) {
        const std::optional<Step> step = readStep(word);
        if (!step) {
            return "step " + std::to_string(number) + " is neither d nor GP-GP: " + word;
        }
        if (!allows(position, *step)) {
            return "step " + std::to_string(number) + " is not allowed: " + word;
        }
        takeStep(position, *step, window);
    }
    // An empty text means that the whole line was played.
    return {};
}

}  // namespace

std::string playedGameLine(const PlayedGame& game) {
    std::string line = std::to_string(game.seed);
    for (const Step& step : game.steps) {
        line += step.kind == Step::Kind::Deck ? " d"
                                              : ' ' + pileText(step.from) + '-' + pileText(step.to);
    }
    return line;
}

PlayedPositions readPlayedPositions(std::istream& text) {
    PlayedPositions read;
    std::string line;
    // Skipped lines are counted too, so the number in an error is the line's place in the text.
    for (long number = 1; std::getline(text, line); ++number) {
        // The blank test comes first, so line[0] exists when it is compared. A `#` counts only in
        // the first column.
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') {
            continue;
        }
        GameState position;
        if (std::string problem = readLine(line, position); !problem.empty()) {
            // Drops the positions already read, so a caller gets either all of them or an error.
            return {{}, "line " + std::to_string(number) + ": " + problem};
        }
        read.positions.push_back(std::move(position));
    }
    return read;
}

Line legalSteps(const GameState& state) {
    Line steps;
    // A copy, because allows writes to the selection and the caller's state is const.
    GameState asked = state;
    for (const PileRef from : kSourcePiles) {
        for (const PileRef to : kTargetPiles) {
            const Step move = Step::move(from, to);
            if (allows(asked, move)) {
                steps.push_back(move);
            }
        }
    }
    if (deckClickCanHelp(ModelView(state))) {
        steps.push_back(Step::deck());
    }
    return steps;
}

PlayedGame playAtRandom(std::uint32_t seed, int steps, std::mt19937& random) {
    PlayedGame game{seed, {}};
    GameState state = dealtGame(seed);
    SilentFeedback window;
    // Ends early on a win or when no step is left, so the game may hold fewer steps than asked
    // for.
    for (int i = 0; i < steps && !allCardsOnFoundations(state); ++i) {
        const Line choices = legalSteps(state);
        // Must come before the draw: with no choices, size() - 1 would wrap round to the largest
        // index.
        if (choices.empty()) {
            break;
        }
        // The standard leaves the distribution's algorithm open, so the same generator state may
        // give other games with another standard library.
        const Step step =
            choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
        takeStep(state, step, window);
        game.steps.push_back(step);
    }
    return game;
}

}  // namespace tarvel
