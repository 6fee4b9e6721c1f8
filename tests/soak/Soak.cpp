// SPDX-License-Identifier: GPL-3.0-or-later
// The soak: a long random walk through the game by the table controller, as a player's
// session of hours would drive it. After every action the invariant checker runs. With
// one-step undo, after every action that makes Undo available, the undo is taken on a copy of
// the state and the position compared with the one before the action; without a limit, every
// undo and redo is compared with the position of its place on the line of steps. Any message
// but the win and the loss is a fault. Stops at the first fault with the seed and action that
// reproduce it.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "ModelFixtures.h"
#include "PositionLine.h"
#include "RandomPlayer.h"
#include "control/EventRecorder.h"
#include "control/TableController.h"
#include "model/Invariants.h"
#include "model/Play.h"
#include "model/Undo.h"

namespace tarvel {
namespace {

struct Options {
    std::int64_t actions = 1'000'000;
    std::uint32_t seed = 1;
    bool unlimitedUndo = false;
};

[[noreturn]] void usage(const char* program) {
    std::cerr << "usage: " << program << " [--actions N] [--seed S] [--undo one|unlimited]\n";
    std::exit(2);
}

Options parseOptions(int argc, char** argv) {
    Options options;
    if (argc % 2 == 0) {
        usage(argv[0]);
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view name = argv[i];
        const std::string_view value = argv[i + 1];
        if (name == "--actions") {
            options.actions = std::strtoll(argv[i + 1], nullptr, 10);
        } else if (name == "--seed") {
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
        } else if (name == "--undo" && (value == "one" || value == "unlimited")) {
            options.unlimitedUndo = value == "unlimited";
        } else {
            usage(argv[0]);
        }
    }
    return options;
}

// A card given back to the deck takes the first free slot of its face. Where its twin had
// left from a lower slot, it lands there: per face, the deck may then hold the card in the
// lower of the two slots instead of the upper one, and in no other way differ.
std::string deckDifference(const test::Position& before, const test::Position& after) {
    std::vector<bool> explained(before.deck.size(), false);
    for (std::size_t lower = 0; lower < before.deck.size(); ++lower) {
        if (before.deck[lower] == after.deck[lower] || explained[lower]) {
            continue;
        }
        const int face = after.deck[lower];
        std::size_t upper = lower + 1;
        while (upper < before.deck.size() && before.deck[upper] != face) {
            ++upper;
        }
        const bool twinSwap = before.deck[lower] == -1 && face >= 0 && upper < before.deck.size() &&
                              after.deck[upper] == -1;
        if (!twinSwap) {
            return "deck slot " + std::to_string(lower) + " held " +
                   std::to_string(before.deck[lower]) + " and holds " +
                   std::to_string(after.deck[lower]);
        }
        explained[upper] = true;
    }
    return {};
}

std::string undoDifference(const GameState& beforeState, const GameState& undone) {
    const test::Position before = test::positionOf(beforeState);
    const test::Position after = test::positionOf(undone);
    for (std::size_t pile = 0; pile < before.piles.size(); ++pile) {
        if (before.piles[pile] != after.piles[pile]) {
            return "pile " + std::to_string(pile / kPilesPerGroup) + ' ' +
                   std::to_string(pile % kPilesPerGroup) + " is not as before";
        }
    }
    if (before.counts != after.counts) {
        return "the counters are not as before";
    }
    if (before.passesLeft != after.passesLeft) {
        return "passes left " + std::to_string(before.passesLeft) + " became " +
               std::to_string(after.passesLeft);
    }
    return deckDifference(before, after);
}

class Sink : public MessageSink {
public:
    void showMessage(std::string_view text) override { texts.emplace_back(text); }
    std::vector<std::string> texts;
};

struct Figures {
    std::int64_t actions = 0;
    std::int64_t clicks = 0;
    std::int64_t ticks = 0;
    std::int64_t newGames = 0;
    std::int64_t undoCommands = 0;
    std::int64_t redoCommands = 0;
    std::int64_t undoCommandsCompared = 0;
    std::int64_t undosCompared = 0;
    std::int64_t gathers = 0;
    std::int64_t losses = 0;
    std::int64_t wins = 0;
};

int fault(std::int64_t action, const std::string& what) {
    std::cerr << "FAULT at action " << action << ": " << what << '\n';
    return 1;
}

int soak(const Options& options) {
    EventRecorder surface;
    TableController controller(surface, options.seed);
    controller.setUnlimitedUndo(options.unlimitedUndo);
    test::PositionLine line(controller);
    controller.setObserver(options.unlimitedUndo ? &line : nullptr);
    test::RandomPlayer player(options.seed);
    Figures figures;

    // The position before the last action that made Undo available: the Undo command must
    // bring it back, whatever selections, refusals and ticks came in between.
    GameState undoBase;
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t action = 0; action < options.actions; ++action) {
        const GameState before = controller.state();
        const bool undoWasAvailable = controller.undoAvailable();
        const int kind = player.pick(0, 999);
        if (kind < 800) {
            player.click(controller);
            ++figures.clicks;
        } else if (kind < 940) {
            // The window's timer only ticks while it is on.
            if (controller.timerActive()) {
                controller.flashTick();
            }
            ++figures.ticks;
        } else if (kind < 941) {
            controller.newGame();
            ++figures.newGames;
        } else if (options.unlimitedUndo && kind >= 975) {
            // Without a limit, a part of Undo's share goes to Redo.
            controller.redo();
            ++figures.redoCommands;
        } else {
            controller.undo();
            ++figures.undoCommands;
            if (undoWasAvailable && !options.unlimitedUndo) {
                if (const std::string difference = undoDifference(undoBase, controller.state());
                    !difference.empty()) {
                    return fault(action,
                                 "the Undo command did not restore the position: " + difference);
                }
                ++figures.undoCommandsCompared;
            }
        }
        const std::vector<std::string> events = surface.take();

        for (const std::string& event : events) {
            if (!event.starts_with("message ")) {
                continue;
            }
            const std::string_view text = std::string_view(event).substr(8);
            if (text == kTextLoss) {
                ++figures.losses;
            } else if (text == kTextWin) {
                ++figures.wins;
            } else {
                return fault(action, "a message that is not the game's: " + std::string(text));
            }
        }
        if (const std::string problem = findInconsistency(controller.state()); !problem.empty()) {
            return fault(action, problem);
        }
        if (!line.fault().empty()) {
            return fault(action, line.fault());
        }
        figures.gathers += controller.state().passesLeft < before.passesLeft ? 1 : 0;

        if (options.unlimitedUndo) {
            if (controller.undoAvailable() != (line.stepsDone() > 0) ||
                controller.redoAvailable() != (line.stepsUndone() > 0)) {
                return fault(action,
                             "Undo or Redo is available without a step to take, or not "
                             "available with one");
            }
            ++figures.actions;
            continue;
        }
        const bool undoOffered = std::find(events.begin(), events.end(), "undo 1") != events.end();
        if (undoOffered) {
            if (!controller.undoAvailable()) {
                return fault(action, "Undo was offered but is not available");
            }
            GameState undone = controller.state();
            Sink sink;
            undoLast(undone, sink);
            if (!sink.texts.empty()) {
                return fault(action, "undo reported: " + sink.texts.front());
            }
            if (const std::string difference = undoDifference(before, undone);
                !difference.empty()) {
                return fault(action, "undo did not restore the position: " + difference);
            }
            ++figures.undosCompared;
            undoBase = before;
        }
        ++figures.actions;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::cout << "seed " << options.seed << ": " << figures.actions << " actions in " << seconds
              << " s, " << static_cast<std::int64_t>(figures.actions / seconds) << " actions/s\n"
              << "  clicks " << figures.clicks << ", ticks " << figures.ticks << ", new games "
              << figures.newGames << ", undo commands " << figures.undoCommands;
    if (options.unlimitedUndo) {
        std::cout << ", redo commands " << figures.redoCommands << '\n'
                  << "  undos compared with the line of steps " << line.undosCompared << ", redos "
                  << line.redosCompared;
    } else {
        std::cout << '\n'
                  << "  undos compared on a copy " << figures.undosCompared
                  << ", by the Undo command " << figures.undoCommandsCompared;
    }
    std::cout << ", gathers " << figures.gathers << ", losses " << figures.losses << ", wins "
              << figures.wins << '\n';
    return 0;
}

}  // namespace
}  // namespace tarvel

int main(int argc, char** argv) {
    return tarvel::soak(tarvel::parseOptions(argc, argv));
}
