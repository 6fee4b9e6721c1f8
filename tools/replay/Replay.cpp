// SPDX-License-Identifier: GPL-3.0-or-later
// Script reading, the recording surface and the state dump of tarvel-replay, and the printing
// of what a script's commands gave.
#include "tools/replay/Replay.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>
#include <vector>

#include "assist/Assistant.h"
#include "control/EventRecorder.h"
#include "control/TableController.h"

namespace tarvel {

namespace {

// Prints the recorded requests, one line each; a message's line breaks are written as "\n"
// so that each stays on its line.
void printEvents(const std::vector<std::string>& events, std::ostream& out) {
    for (const std::string& event : events) {
        for (const char c : event) {
            if (c == '\n') {
                out << "\\n";
            } else {
                out << c;
            }
        }
        out << '\n';
    }
}

// Writes the state as labelled lines in a fixed order, closed by "end", so that two dumps can be
// compared line by line. The last two facts come in as arguments because perform() gets them from
// the controller, not from the GameState.
void dumpState(const GameState& state, bool undoAvailable, bool timerActive, std::ostream& out) {
    out << "deck";
    for (const Card& slot : state.deck.slots) {
        // Every deck slot is written, absent cards too, with '+' or '-' telling them apart, so a
        // card keeps its column whether or not it is still there.
        out << ' ' << faceImage(slot) << (slot.present ? '+' : '-');
    }
    out << '\n';
    for (std::int32_t group = 0; group < kGroups; ++group) {
        for (std::int32_t pile = 0; pile < kPilesPerGroup; ++pile) {
            out << "pile " << group << ' ' << pile;
            // Unlike the deck, a pile shows only the cards present; an empty pile still gets its
            // line, "pile 0 3" with nothing after it.
            for (const Card& slot : pileOf(state, group, pile)) {
                if (slot.present) {
                    out << ' ' << faceImage(slot);
                }
            }
            out << '\n';
        }
    }
    out << "counts";
    for (const std::int32_t count : state.crossCounts) {
        out << ' ' << count;
    }
    out << "\npasses " << state.passesLeft << ' ' << state.passesAtDeckAction << '\n';
    // With nothing selected the line has the single number -1 and the pile is left out, so a
    // reader of dumps must expect one number or two.
    if (state.selection.group == kNone) {
        out << "selection -1\n";
    } else {
        out << "selection " << state.selection.group << ' ' << state.selection.pile << '\n';
    }
    out << "highlight " << static_cast<std::int32_t>(state.frameKind) << '\n';
    out << "flash " << state.flashPhase << ' ' << state.flashTarget.group << ' '
        << state.flashTarget.pile << ' ' << (timerActive ? 1 : 0) << '\n';
    // Six numbers: undo available, last action was the deck, then group and pile of undoTo before
    // those of undoFrom. "undo 1 0 0 3 1 2" has undoTo at 0 3 and undoFrom at 1 2.
    out << "undo " << (undoAvailable ? 1 : 0) << ' ' << (state.lastActionWasDeck ? 1 : 0) << ' '
        << state.undoTo.group << ' ' << state.undoTo.pile << ' ' << state.undoFrom.group << ' '
        << state.undoFrom.pile << '\n';
    out << "lastRowDealt " << state.lastRowDealt << '\n';
    out << "rowCountsBeforeGather";
    for (const std::int32_t count : state.rowCountsBeforeGather) {
        out << ' ' << count;
    }
    out << "\nend\n";
}

// The words are views into the caller's line and hold only as long as that text is unchanged. A
// '\r' counts as a space, so scripts with Windows line ends read the same; an empty or blank line
// gives no words.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t\r", pos);
        if (pos == std::string_view::npos) {
            return words;
        }
        // The last word has no separator after it: find_first_of then gives npos, which min()
        // brings down to the line's length. In "click 5" the second word starts at 6 and ends at
        // 7, and the next search from 7 finds nothing and returns.
        const std::size_t end = std::min(line.find_first_of(" \t\r", pos), line.size());
        words.push_back(line.substr(pos, end - pos));
        pos = end;
    }
}

// A malformed line: the text after "line N: ".
struct ScriptError {
    std::string what;
};

// Reads the whole word as a decimal number from low to high, both included. It parses into 64 bits
// first, so a value outside a 32-bit Number is seen before the cast could wrap it.
template <typename Number>
Number parseNumber(std::string_view word, Number low, Number high, std::string_view name) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The range error covers both a number too big for 64 bits and a complete number outside the
    // limits: "-1" as a SEED is out of range. A word such as "5x" stops early, fails the end test
    // here and is reported below as not a number; so is "+5", as from_chars takes no plus sign.
    if (error == std::errc::result_out_of_range ||
        (error == std::errc() && end == word.data() + word.size() &&
         (value < static_cast<std::int64_t>(low) || value > static_cast<std::int64_t>(high)))) {
        throw ScriptError{std::string(name) + " out of range: " + std::string(word)};
    }
    if (error != std::errc() || end != word.data() + word.size()) {
        throw ScriptError{std::string(name) + " is not a decimal number: " + std::string(word)};
    }
    return static_cast<Number>(value);
}

MouseButton parseButton(std::string_view word) {
    if (word == "left") {
        return MouseButton::Left;
    }
    if (word == "middle") {
        return MouseButton::Middle;
    }
    if (word == "right") {
        return MouseButton::Right;
    }
    throw ScriptError{"BUTTON must be left, middle or right, not: " + std::string(word)};
}

std::string hintLine(const Hint& hint) {
    // A lost game is answered before the step is looked at, as there is no move to name.
    if (hint.verdict == Verdict::NotWinnable) {
        return "hint lost";
    }
    const std::string_view verdict = hint.verdict == Verdict::Winnable ? "winnable" : "guess";
    const Step& step = hint.step;
    if (step.kind == Step::Kind::Deck) {
        return "hint deck " + std::string(verdict);
    }
    // Groups and piles are written from first, then to: "hint move 1 2 0 3 winnable" takes from
    // group 1 pile 2 to group 0 pile 3.
    return "hint move " + std::to_string(step.from.group) + ' ' + std::to_string(step.from.pile) +
           ' ' + std::to_string(step.to.group) + ' ' + std::to_string(step.to.pile) + ' ' +
           std::string(verdict);
}

// The argument count leaves out the command's own name and is the largest allowed; the usage text
// is what a wrong count is answered with.
struct Command {
    std::string_view name;
    std::size_t arguments;
    std::string_view usage;
    // How many of the last arguments may be left out.
    std::size_t optional = 0;
};

constexpr Command kCommands[] = {
    {"start", 1, "start SEED"},
    {"click", 3, "click X Y BUTTON"},
    {"tick", 0, "tick"},
    {"new", 0, "new"},
    {"undo", 0, "undo"},
    {"dump", 0, "dump"},
    {"option", 2, "option undo MODE"},
    {"redo", 0, "redo"},
    {"restart", 0, "restart"},
    {"hint", 1, "hint [P]", 1},
};

// Gives true for unlimited. It reads words[1] and words[2] unchecked, relying on findCommand()
// having held "option" to exactly two arguments.
bool parseUndoMode(const std::vector<std::string_view>& words) {
    if (words[1] != "undo") {
        throw ScriptError{"unknown option: " + std::string(words[1])};
    }
    if (words[2] == "one" || words[2] == "unlimited") {
        return words[2] == "unlimited";
    }
    throw ScriptError{"MODE must be one or unlimited, not: " + std::string(words[2])};
}

// Needs at least one word. Once it returns, the perform() branches can index their required
// arguments without checking the size again.
const Command& findCommand(const std::vector<std::string_view>& words) {
    for (const Command& command : kCommands) {
        if (command.name == words[0]) {
            // The 1 is the name itself. "click" needs exactly 4 words; "hint", with its one
            // argument optional, takes 1 or 2.
            const std::size_t least = command.arguments - command.optional + 1;
            if (words.size() < least || words.size() > command.arguments + 1) {
                throw ScriptError{std::string(words.size() < least ? "too few" : "too many") +
                                  " words, expected: " + std::string(command.usage)};
            }
            return command;
        }
    }
    throw ScriptError{"unknown command: " + std::string(words[0])};
}

// One game kept from line to line: the controller plays on the recording surface, and run()
// empties that surface into the answer after each command.
class Session {
public:
    ReplayedCommand run(const std::vector<std::string_view>& words) {
        ReplayedCommand done;
        perform(words, done);
        // The messages are read while the surface still holds the events, before take() hands them
        // over.
        done.messages = surface_.messages();
        done.events = surface_.take();
        return done;
    }

private:
    void perform(const std::vector<std::string_view>& words, ReplayedCommand& done) {
        const Command& command = findCommand(words);
        if (command.name == "start") {
            start(parseNumber<std::uint32_t>(words[1], 0, std::numeric_limits<std::uint32_t>::max(),
                                             "SEED"));
            return;
        }
        // Until the first "start" there is no controller to call. The name and word count have
        // been checked by now, so a misspelt command is reported as unknown even here.
        if (!controller_) {
            throw ScriptError{std::string(command.name) + " comes before the first start"};
        }
        if (command.name == "click") {
            click(words);
        } else if (command.name == "tick") {
            // A tick with no flash timer running does nothing, as no timer would have fired; it
            // still counts as a command and is answered without events.
            if (controller_->timerActive()) {
                controller_->flashTick();
            }
        } else if (command.name == "new") {
            controller_->newGame();
        } else if (command.name == "undo") {
            controller_->undo();
        } else if (command.name == "option") {
            controller_->setUnlimitedUndo(parseUndoMode(words));
        } else if (command.name == "redo") {
            controller_->redo();
        } else if (command.name == "restart") {
            controller_->restart();
        } else if (command.name == "hint") {
            hint(words);
        } else {
            // "dump" is whatever name is left over: a new entry in kCommands needs its own branch
            // above, or it would print a dump.
            std::ostringstream dump;
            dumpState(controller_->state(), controller_->undoAvailable(),
                      controller_->timerActive(), dump);
            done.dump = dump.str();
        }
    }

    void start(std::uint32_t seed) {
        // The old controller goes before the new one is built, so two never share the surface.
        controller_.reset();
        controller_ = std::make_unique<TableController>(surface_, seed);
    }

    void click(const std::vector<std::string_view>& words) {
        constexpr auto low = std::numeric_limits<std::int32_t>::min();
        constexpr auto high = std::numeric_limits<std::int32_t>::max();
        // All three words are parsed before the controller is touched, so a malformed click leaves
        // the game as it was. Any 32-bit position is let through, negative ones too.
        const auto x = parseNumber<std::int32_t>(words[1], low, high, "X");
        const auto y = parseNumber<std::int32_t>(words[2], low, high, "Y");
        const MouseButton button = parseButton(words[3]);
        controller_->pointerReleased(button, x, y);
    }

    // The hint is what the window would be asked to show: it goes among the events.
    void hint(const std::vector<std::string_view>& words) {
        // P must be at least 1; without it the search gets kHintBudget.
        const std::uint64_t budget =
            words.size() > 1 ? parseNumber<std::uint32_t>(
                                   words[1], 1, std::numeric_limits<std::uint32_t>::max(), "P")
                             : kHintBudget;
        // Nothing stops it, so it always answers.
        surface_.events.push_back(hintLine(*assistant_.hint(controller_->state(), budget)));
    }

    // Declared before the controller built on it, and so destroyed after it.
    EventRecorder surface_;
    std::unique_ptr<TableController> controller_;
    Assistant assistant_;
};

}  // namespace

std::optional<std::string> replayScript(std::istream& script,
                                        const std::function<void(const ReplayedCommand&)>& done) {
    Session session;
    std::string line;
    // Comments and blank lines are counted too, so the N in an error is the line's place in the
    // script.
    for (long number = 1; std::getline(script, line); ++number) {
        // Only a '#' in the first column makes a comment; after a space it would be split off as a
        // word and fail as an unknown command.
        if (!line.empty() && line[0] == '#') {
            continue;
        }
        const std::vector<std::string_view> words = splitWords(line);
        if (words.empty()) {
            continue;
        }
        ReplayedCommand command;
        try {
            command = session.run(words);
        } catch (const ScriptError& error) {
            // The failing command is not handed to done; the session ends here with its game.
            return "line " + std::to_string(number) + ": " + error.what;
        }
        done(command);
    }
    return std::nullopt;
}

int runReplay(std::istream& script, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> error =
        replayScript(script, [&out](const ReplayedCommand& command) {
            out << command.dump;
            printEvents(command.events, out);
        });
    if (error) {
        // What the earlier lines printed goes out before the error, so the two stay in order when
        // both streams reach one terminal.
        out.flush();
        err << *error << '\n';
        return 2;
    }
    return 0;
}

int runReplayFile(const std::string& path, std::ostream& out, std::ostream& err) {
    // A folder opens like an empty file on Linux and not at all on Windows, which then says
    // only that access was denied: it is told apart first, the same everywhere.
    std::error_code ignored;
    // With an error code given, a missing path answers false instead of throwing, and the open
    // below reports it.
    if (std::filesystem::is_directory(path, ignored)) {
        err << "cannot read " << path << ": " << std::strerror(EISDIR) << '\n';
        return 2;
    }
    std::ifstream script(path);
    // Kept at once, before a later call can change errno; it is used only when the open failed.
    const int openError = errno;
    if (!script) {
        err << "cannot read " << path << ": " << std::strerror(openError) << '\n';
        return 2;
    }
    return runReplay(script, out, err);
}

}  // namespace tarvel
