// SPDX-License-Identifier: GPL-3.0-or-later
// The kept game's text, and the checks that make a damaged or foreign one harmless.
#include "records/KeptGame.h"

#include <charconv>
#include <vector>

#include "model/Invariants.h"
#include "model/Rules.h"
#include "model/Undo.h"

namespace tarvel {

namespace {

// Turns a game into lines of words and back, and refuses a text whose form, table or steps do not
// hold together. keptGameText writes the parts in a fixed order and the readers take them in that
// order through one Lines cursor, so a change on one side needs the same change on the other. A
// reader that meets something unexpected throws Malformed, which readKeptGame turns into the
// problem it returns. Form and ranges are checked while reading; the table, and after it the
// steps, once the whole text is in, by running the model on copies.
constexpr std::string_view kHeader = "tarvel-game 1";
// A line of its own after the progress, only for a game that had help: a game kept without help
// is the very text it was before help was counted, and the files kept then read as they did.
constexpr std::string_view kAssisted = "assisted";
// Passes go below 0 only by deck actions after the fifth pass: one each.
constexpr std::int64_t kLowestPasses = -1'000'000;
// Bounds the done and the undone steps separately: 1,000,000 of either pass, one more is refused.
constexpr std::int64_t kMostSteps = 1'000'000;

// These words must stay the ones readStep compares against. Gather leaves the switch and returns
// after it, so no path runs off the end of the function.
constexpr std::string_view kindWord(StepUndo::Kind kind) {
    switch (kind) {
        case StepUndo::Kind::Move:
            return "move";
        case StepUndo::Kind::Feed:
            return "feed";
        case StepUndo::Kind::Gather:
            break;
    }
    return "gather";
}

// The flags come through here too: a bool widens to 1 or 0, the two values their readers accept.
std::string number(std::int64_t value) {
    return std::to_string(value);
}

std::string pileText(PileRef pile) {
    return number(pile.group) + ' ' + number(pile.pile);
}

// A blank goes before each card, so an empty pile adds nothing and its line ends right after the
// pile's number. Absent slots are passed over; readCards fills a pile from slot 0 on.
std::string cardsText(const Pile& pile) {
    std::string text;
    for (const Card& slot : pile) {
        if (slot.present) {
            text += ' ' + number(faceImage(slot));
        }
    }
    return text;
}

// A move may read "done move 0 3 2 1 -1 0 0 0 0 0 0": after the line's own word come the kind, the
// two piles, lastRowDealt, passesBefore and the Row counts. Fields a kind does not use are written
// as well, so the length is the same for the three kinds.
std::string stepText(std::string_view word, const StepUndo& step) {
    std::string line = std::string(word) + ' ' + std::string(kindWord(step.kind)) + ' ' +
                       pileText(step.movedFrom) + ' ' + pileText(step.movedTo) + ' ' +
                       number(step.lastRowDealt) + ' ' + number(step.passesBefore);
    for (const std::int32_t count : step.rowCountsBeforeGather) {
        line += ' ' + number(count);
    }
    return line + '\n';
}

// The prefix must end in a blank, or the pile's number would run into the line's first word and
// Lines::next would not know the line.
std::string rowText(std::string_view prefix, const RowPiles& row) {
    std::string text;
    for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
        text += std::string(prefix) + number(pile) +
                cardsText(row[static_cast<std::size_t>(pile)]) + '\n';
    }
    return text;
}

// ---- Reading ----

struct Malformed {
    std::string what;
};

// Splits the number by kRanks into quotient and remainder: 2 * kRanks + 1 gives 2 and 1. The face
// must already be within 0 and kFaces - 1, which the callers see to through integer.
Card cardOfFace(std::int64_t face) {
    return Card(static_cast<std::int32_t>(face / kRanks), static_cast<std::int32_t>(face % kRanks));
}

class Lines {
public:
    // Keeps a view and no copy: the text must outlive this object and the words it gives out.
    explicit Lines(std::string_view text) : text_(text) {}

    // The words of the next line after its first, which must be `word`.
    std::vector<std::string_view> next(std::string_view word) {
        if (position_ >= text_.size()) {
            throw Malformed{"the text ends before its " + std::string(word) + " line"};
        }
        const std::size_t end = text_.find('\n', position_);
        // A line counts only with its line end, so a text cut off within a line is refused instead
        // of yielding a shortened last number.
        if (end == std::string_view::npos) {
            throw Malformed{"the last line has no end"};
        }
        std::vector<std::string_view> words;
        std::string_view line = text_.substr(position_, end - position_);
        position_ = end + 1;
        while (true) {
            // Splits at single blanks: two in a row, or one at the end, give an empty word, which
            // integer refuses. An empty line still gives one empty word, so front() below has
            // something to read.
            const std::size_t blank = line.find(' ');
            words.push_back(line.substr(0, blank));
            if (blank == std::string_view::npos) {
                break;
            }
            line.remove_prefix(blank + 1);
        }
        if (words.front() != word) {
            throw Malformed{"a " + std::string(word) + " line was expected"};
        }
        words.erase(words.begin());
        return words;
    }
    // Whether the next line's first word is `word`, without reading it.
    bool ahead(std::string_view word) const {
        // position_ never goes beyond the text's size, so substr cannot throw. The word must be
        // followed at once by a blank or a line end: with "done", a line "done move" matches and
        // "donemove" does not.
        const std::string_view rest = text_.substr(position_);
        return rest.starts_with(word) && rest.find_first_of(" \n", word.size()) == word.size();
    }
    bool atEnd() const { return position_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// Both bounds are inclusive. "007" parses as 7 and "-0" as 0, but written back they are "7" and
// "0", so both are refused; a number too large for 64 bits is an error from from_chars.
std::int64_t integer(std::string_view word, std::int64_t lowest, std::int64_t highest) {
    std::int64_t value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // Written as the game writes it: no sign but a minus, no leading zero, nothing after it.
    if (word.empty() || error != std::errc{} || stop != end || value < lowest || value > highest ||
        std::to_string(value) != word) {
        throw Malformed{"a number out of its range: " + std::string(word)};
    }
    return value;
}

// Has to run before the words are indexed by fixed positions, as operator[] on a vector checks no
// bounds.
void wantCount(const std::vector<std::string_view>& words, std::size_t count, const char* what) {
    if (words.size() != count) {
        throw Malformed{std::string("a ") + what + " line of another length"};
    }
}

// One of the 18 piles of the table.
bool isTablePile(PileRef pile) {
    switch (pile.group) {
        case Row:
            return pile.pile >= 0 && pile.pile < kRowPiles;
        case Store:
            return pile.pile == 0;
        case Inner:
        case Outer:
        case Foundation:
            return pile.pile >= 0 && pile.pile < kArms;
        default:
            return false;
    }
}

// A pile of the table, or none.
PileRef pileAt(const std::vector<std::string_view>& words, std::size_t first) {
    // Reads two words, so the caller must have checked the count. The ranges here bound each
    // number by itself and the pair is judged below: Store with pile 1 passes the ranges but is
    // refused, since Store has pile 0 alone.
    const PileRef pile{
        static_cast<std::int32_t>(integer(words[first], -1, kGroups - 1)),
        static_cast<std::int32_t>(integer(words[first + 1], -1, kPilesPerGroup - 1))};
    if (pile != kNoPile && !isTablePile(pile)) {
        throw Malformed{"a pile that is not on the table"};
    }
    return pile;
}

void readCards(const std::vector<std::string_view>& words, std::size_t first, Pile& pile) {
    // The callers make sure that there are at least `first` words, or this unsigned difference
    // would wrap round. The test comes before the filling, which writes one slot for each word.
    if (words.size() - first > kPileSlots) {
        throw Malformed{"a pile holds more than the cards of the game"};
    }
    pile = Pile{};
    for (std::size_t i = first; i < words.size(); ++i) {
        pile[i - first] = cardOfFace(integer(words[i], 0, kFaces - 1));
    }
}

StepUndo readStep(const std::vector<std::string_view>& words) {
    // Twelve words: the kind, two piles of two numbers, lastRowDealt, passesBefore and the five
    // Row counts, 1 + 4 + 2 + 5. The counts therefore begin at word 7.
    wantCount(words, 12, "step");
    StepUndo step;
    if (words[0] == "move") {
        step.kind = StepUndo::Kind::Move;
    } else if (words[0] == "feed") {
        step.kind = StepUndo::Kind::Feed;
    } else if (words[0] != "gather") {
        throw Malformed{"a step of an unknown kind"};
    } else {
        step.kind = StepUndo::Kind::Gather;
    }
    step.movedFrom = pileAt(words, 1);
    step.movedTo = pileAt(words, 3);
    // pileAt lets kNoPile through, which a feed or a gather may carry; a move cannot be undone or
    // played again without both its piles.
    if (step.kind == StepUndo::Kind::Move &&
        (step.movedFrom == kNoPile || step.movedTo == kNoPile)) {
        throw Malformed{"a move without its piles"};
    }
    step.lastRowDealt = static_cast<std::int32_t>(integer(words[5], -1, kRowPiles - 1));
    step.passesBefore =
        static_cast<std::int32_t>(integer(words[6], kLowestPasses, kStartingPasses));
    for (std::size_t pile = 0; pile < kRowPiles; ++pile) {
        step.rowCountsBeforeGather[pile] =
            static_cast<std::int32_t>(integer(words[7 + pile], 0, kPileSlots));
    }
    return step;
}

void readRow(Lines& lines, std::string_view word, RowPiles& row) {
    for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
        const std::vector<std::string_view> words = lines.next(word);
        // The number in the line must be the one the loop has reached, so a missing, doubled or
        // swapped pile is refused. The empty test goes first because words[0] needs a word.
        if (words.empty() || integer(words[0], 0, kRowPiles - 1) != pile) {
            throw Malformed{"the Row's piles out of their order"};
        }
        readCards(words, 1, row[static_cast<std::size_t>(pile)]);
    }
}

void readTable(Lines& lines, GameState& state) {
    std::vector<std::string_view> words = lines.next("deck");
    wantCount(words, kDeckSize, "deck");
    for (std::size_t slot = 0; slot < kDeckSize; ++slot) {
        const std::string_view word = words[slot];
        // The length is tested first, since back() on an empty word is undefined.
        if (word.size() < 2 || (word.back() != '+' && word.back() != '-')) {
            throw Malformed{"a deck slot that is not a card and its mark"};
        }
        state.deck.slots[slot] =
            cardOfFace(integer(word.substr(0, word.size() - 1), 0, kFaces - 1));
        // The mark is set apart from the face, so a slot without its card keeps the face it was
        // written with: "17+" is face 17 present, "17-" the same face absent.
        state.deck.slots[slot].present = word.back() == '+';
    }
    for (std::int32_t group = 0; group < kGroups; ++group) {
        for (std::int32_t pile = 0; pile < kPilesPerGroup; ++pile) {
            words = lines.next("pile");
            // The lines cover the full grid of groups and piles, also places that isTablePile
            // refuses, because the writer runs through the same two loops.
            if (words.size() < 2 || integer(words[0], 0, kGroups - 1) != group ||
                integer(words[1], 0, kPilesPerGroup - 1) != pile) {
                throw Malformed{"the piles out of their order"};
            }
            readCards(words, 2, pileOf(state, group, pile));
        }
    }
    // These counts are not in the text but taken from the piles just read, so they cannot disagree
    // with them. Outer fills the first kArms entries and Inner the next: with four arms, arm 2
    // sets entries 2 and 6.
    for (std::int32_t arm = 0; arm < kArms; ++arm) {
        state.crossCounts[static_cast<std::size_t>(arm)] = pileSize(state, Outer, arm);
        state.crossCounts[static_cast<std::size_t>(kArms + arm)] = pileSize(state, Inner, arm);
    }
}

void readRecord(Lines& lines, KeptGame& game) {
    GameState& state = game.state;
    std::vector<std::string_view> words = lines.next("deal");
    wantCount(words, 2, "deal");
    // The upper bound is the largest 32-bit unsigned number, so the casts from 64 bits lose
    // nothing.
    state.deal = DealNumber(static_cast<std::uint32_t>(integer(words[0], 0, 4294967295)),
                            static_cast<std::uint32_t>(integer(words[1], 0, 4294967295)));
    words = lines.next("passes");
    wantCount(words, 2, "passes");
    state.passesLeft = static_cast<std::int32_t>(integer(words[0], kLowestPasses, kStartingPasses));
    state.passesAtDeckAction =
        static_cast<std::int32_t>(integer(words[1], kLowestPasses, kStartingPasses));
    words = lines.next("lastRowDealt");
    wantCount(words, 1, "lastRowDealt");
    state.lastRowDealt = static_cast<std::int32_t>(integer(words[0], -1, kRowPiles - 1));
    words = lines.next("rowCounts");
    wantCount(words, kRowPiles, "rowCounts");
    for (std::size_t pile = 0; pile < kRowPiles; ++pile) {
        state.rowCountsBeforeGather[pile] =
            static_cast<std::int32_t>(integer(words[pile], 0, kPileSlots));
    }
    words = lines.next("lastStep");
    wantCount(words, 5, "lastStep");
    state.lastActionWasDeck = integer(words[0], 0, 1) == 1;
    // undoTo stands before undoFrom in the text; exchanging them on one side alone would still
    // pass the range checks here.
    state.undoTo = pileAt(words, 1);
    state.undoFrom = pileAt(words, 3);
    words = lines.next("undo");
    wantCount(words, 3, "undo");
    game.unlimitedUndo = integer(words[0], 0, 1) == 1;
    game.undoAvailable = integer(words[1], 0, 1) == 1;
    game.redoAvailable = integer(words[2], 0, 1) == 1;
}

void readProgress(Lines& lines, GameProgress& progress) {
    const std::vector<std::string_view> words = lines.next("progress");
    wantCount(words, 4, "progress");
    progress.started = integer(words[0], 0, 1) == 1;
    progress.recorded = integer(words[1], 0, 1) == 1;
    progress.chosenByNumber = integer(words[2], 0, 1) == 1;
    progress.seconds = integer(words[3], 0, std::int64_t{1} << 40);
    // The line is optional, so it is looked for before it is taken. When it is there, nothing may
    // follow its word.
    if (lines.ahead(kAssisted)) {
        wantCount(lines.next(kAssisted), 0, "assisted");
        progress.assisted = true;
    }
}

void readHistory(Lines& lines, History::Steps& history) {
    while (lines.ahead("done")) {
        history.done.push_back(readStep(lines.next("done")));
        // Tested as the steps come in, so an overlong list is dropped one step past the limit
        // instead of being read to its end.
        if (history.done.size() > kMostSteps) {
            throw Malformed{"more steps than a game takes"};
        }
    }
    // No count of Rows is written: the done steps tell how many follow, one Row of kRowPiles lines
    // for each gather, oldest first. A surplus gatheredRow line is then refused where "undone" or
    // "end" is due.
    for (const StepUndo& step : history.done) {
        if (step.kind == StepUndo::Kind::Gather) {
            readRow(lines, "gatheredRow", history.gatheredRows.emplace_back());
        }
    }
    // Gathers among these bring no Row with them, since checkSteps plays them again from the table
    // and has no need to undo them.
    while (lines.ahead("undone")) {
        history.undone.push_back(readStep(lines.next("undone")));
        if (history.undone.size() > kMostSteps) {
            throw Malformed{"more steps than a game takes"};
        }
    }
}

// A sink that notes what the model would have reported as its own inconsistency.
class Complaints : public PlayFeedback {
public:
    // The message itself is dropped. The count is never set back, which works because wantSound
    // follows each use and throws once it is not 0.
    void showMessage(std::string_view) override { ++count; }
    void drawFrame(PileRef, FrameKind) override {}
    void startFlash() override {}
    void paintTable() override {}
    void setUndoAvailable(bool) override {}

    int count = 0;
};

void wantSound(const GameState& state, const Complaints& complaints, const char* what) {
    // Looked at before the position, because a step the model complained about may still leave a
    // position in which findInconsistency sees nothing wrong.
    if (complaints.count != 0) {
        throw Malformed{std::string(what) + " takes cards that are not there"};
    }
    if (const std::string problem = findInconsistency(state); !problem.empty()) {
        throw Malformed{std::string(what) + ": " + problem};
    }
}

// Whether the step is one the rules allow from the state: a move they accept, a deck action of
// the kind the deck gives (a feed while it holds cards, else a gather).
void wantAllowed(GameState state, const StepUndo& step, const char* what) {
    bool allowed = false;
    if (step.kind == StepUndo::Kind::Move) {
        // The move rules take the source pile from the selection. The state is the function's own
        // copy, so the caller's position keeps its selection.
        state.selection = step.movedFrom;
        allowed = step.movedTo != step.movedFrom &&
                  isLegalMove(state, step.movedTo.group, step.movedTo.pile);
    } else {
        // Both sides equal means allowed: a feed with cards in the deck, or a gather with none. A
        // feed from an empty deck and a gather from a deck with cards are refused.
        allowed = (step.kind == StepUndo::Kind::Feed) == state.deck.hasCards();
    }
    if (!allowed) {
        throw Malformed{std::string(what) + " that the rules do not allow"};
    }
}

// Every step of the history undoes soundly from the table to a position the rules allowed it
// from, and every step taken back is one the rules allow from the table; the one-step record
// undoes soundly too.
void checkSteps(const KeptGame& game) {
    const History::Steps& history = game.history;
    // Without a limit each flag must say whether its list has steps: two done and none undone need
    // Undo on and Redo off. With the one-step limit both lists must be empty and Redo off, while
    // Undo may be either.
    const bool agrees = game.unlimitedUndo
                            ? game.undoAvailable == !history.done.empty() &&
                                  game.redoAvailable == !history.undone.empty()
                            : history.done.empty() && history.undone.empty() && !game.redoAvailable;
    if (!agrees) {
        throw Malformed{"Undo and Redo that do not agree with the history"};
    }
    Complaints complaints;
    GameState back = game.state;
    // Counts down from the newest Row as the walk goes from the newest step back. readHistory
    // added one Row for each done gather, so the index cannot pass below 0.
    std::size_t gathers = history.gatheredRows.size();
    for (auto step = history.done.rbegin(); step != history.done.rend(); ++step) {
        const RowPiles* row =
            step->kind == StepUndo::Kind::Gather ? &history.gatheredRows[--gathers] : nullptr;
        undoStep(back, *step, row, complaints);
        // After the undo, `back` is the position the step was made from, so the rules are asked
        // about that same step there, once the position is known to be sound.
        wantSound(back, complaints, "the history");
        wantAllowed(back, *step, "a step of the history");
    }
    GameState ahead = game.state;
    // The step taken back last is at the end of the list and is the first to be played again,
    // hence the reverse order. Here the rules are asked before the step is played, not after as in
    // the walk back.
    for (auto step = history.undone.rbegin(); step != history.undone.rend(); ++step) {
        wantAllowed(ahead, *step, "a step taken back");
        if (step->kind == StepUndo::Kind::Move) {
            ahead.selection = step->movedFrom;
            performMove(ahead, step->movedTo.group, step->movedTo.pile, complaints);
            // Cleared so that the next position is checked without a selection, as the state began
            // in readKeptGame.
            ahead.selection = kNoPile;
        } else {
            deckAction(ahead, complaints);
        }
        wantSound(ahead, complaints, "the steps taken back");
    }
    // With the one-step limit the history is empty, so the step is taken from the record in the
    // state itself. It is undone on a copy, and the kept game stays as read.
    if (game.undoAvailable && !game.unlimitedUndo) {
        GameState undone = game.state;
        undoStep(undone, lastStepUndo(undone), &undone.rowBeforeGather, complaints);
        wantSound(undone, complaints, "the step Undo takes back");
    }
}

}  // namespace

// The order of the lines is the order of the calls in readKeptGame. Selection and flash are left
// out, and crossCounts too, which readTable works out again.
std::string keptGameText(const KeptGame& game) {
    const GameState& state = game.state;
    std::string text = std::string(kHeader) + '\n';
    text += "deal " + number(state.deal.seed) + ' ' + number(state.deal.newGames) + '\n';
    text += "passes " + number(state.passesLeft) + ' ' + number(state.passesAtDeckAction) + '\n';
    text += "lastRowDealt " + number(state.lastRowDealt) + '\n';
    text += "rowCounts";
    for (const std::int32_t count : state.rowCountsBeforeGather) {
        text += ' ' + number(count);
    }
    text += "\nlastStep " + number(state.lastActionWasDeck ? 1 : 0) + ' ' + pileText(state.undoTo) +
            ' ' + pileText(state.undoFrom) + '\n';
    text += "undo " + number(game.unlimitedUndo) + ' ' + number(game.undoAvailable) + ' ' +
            number(game.redoAvailable) + '\n';
    text += "deck";
    for (const Card& slot : state.deck.slots) {
        // Absent slots are written as well, unlike in the piles, so the line has kDeckSize words
        // and the position in it is the slot.
        text += ' ' + number(faceImage(slot)) + (slot.present ? '+' : '-');
    }
    text += '\n';
    for (std::int32_t group = 0; group < kGroups; ++group) {
        for (std::int32_t pile = 0; pile < kPilesPerGroup; ++pile) {
            text += "pile " + number(group) + ' ' + number(pile) +
                    cardsText(pileOf(state, group, pile)) + '\n';
        }
    }
    text += rowText("rowBeforeGather ", state.rowBeforeGather);
    const GameProgress& progress = game.progress;
    text += "progress " + number(progress.started) + ' ' + number(progress.recorded) + ' ' +
            number(progress.chosenByNumber) + ' ' + number(progress.seconds) + '\n';
    if (progress.assisted) {
        text += std::string(kAssisted) + '\n';
    }
    for (const StepUndo& step : game.history.done) {
        text += stepText("done", step);
    }
    // Must come after the done steps, from which readHistory learns how many Rows to expect.
    for (const RowPiles& row : game.history.gatheredRows) {
        text += rowText("gatheredRow ", row);
    }
    for (const StepUndo& step : game.history.undone) {
        text += stepText("undone", step);
    }
    return text + "end\n";
}

KeptGameReading readKeptGame(std::string_view text) {
    KeptGame game;
    // The text holds none of these three, so they are set to a table with nothing selected and no
    // flash target.
    game.state.selection = kNoPile;
    game.state.flashTarget = kNoPile;
    game.state.flashPhase = 1;
    try {
        Lines lines(text);
        // Moves the cursor past the first line, testing its first word alone; the full comparison
        // after it also refuses another version number or extra words.
        lines.next(kHeader.substr(0, kHeader.find(' ')));
        if (!text.starts_with(std::string(kHeader) + '\n')) {
            throw Malformed{"not a kept game of this version"};
        }
        readRecord(lines, game);
        readTable(lines, game.state);
        readRow(lines, "rowBeforeGather", game.state.rowBeforeGather);
        readProgress(lines, game.progress);
        readHistory(lines, game.history);
        // Without this line, a text cut off between two lines of the history could pass for a
        // shorter game.
        lines.next("end");
        if (!lines.atEnd()) {
            throw Malformed{"lines after the end"};
        }
        // Comes before checkSteps, whose walks in both directions start from this table and rely
        // on it being sound.
        if (const std::string problem = findInconsistency(game.state); !problem.empty()) {
            throw Malformed{problem};
        }
        checkSteps(game);
    } catch (const Malformed& malformed) {
        // The half-read game is given up whole: the caller gets either a game that passed the
        // checks or a problem, not both.
        return {std::nullopt, malformed.what};
    }
    return {std::move(game), {}};
}

}  // namespace tarvel
