// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken results of play and the readings of the table.
#include "control/Narration.h"

#include <array>
#include <vector>

#include "control/PlaceNames.h"
#include "control/TableLayout.h"
#include "model/Rules.h"

namespace tarvel {

namespace {

// In the genitive plural, as in "для червей": clubs, diamonds, hearts, spades.
constexpr std::array<const char*, kSuits> kSuitsGenitive{"треф", "бубен", "червей", "пик"};
// The arms of the cross as a reading names them, by pile number.
constexpr std::array<const char*, kArms> kArmsWhere{"Вверху", "Справа", "Внизу", "Слева"};

std::string joined(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) {
            text += separator;
        }
        text += part;
    }
    return text;
}

// The card after this one on a pile built up in suit, and the one after it on a foundation,
// built down; both wrap between King and Ace.
Card cardAbove(const Card& card) {
    return {card.suit, card.rank == kKing ? kAce : card.rank + 1};
}
Card cardBelow(const Card& card) {
    return {card.suit, card.rank == kAce ? kKing : card.rank - 1};
}

std::string refusalReason(const GameState& state, PileRef from, PileRef to) {
    const Card* s = peekTop(state, from.group, from.pile);
    const Card* t = peekTop(state, to.group, to.pile);
    const PlaceWords target = pileWords(to);
    if (s == nullptr) {
        return "на выбранном месте нет карт";
    }
    switch (to.group) {
        case Foundation:
            if (t != nullptr) {
                return target.inText + " принимает только " + cardNameAccusative(cardBelow(*t));
            }
            if (s->rank != kKing) {
                return "на пустую базу кладут только короля";
            }
            return std::string("для ") + kSuitsGenitive[static_cast<std::size_t>(s->suit)] +
                   " уже есть база";
        case Outer:
            if (t == nullptr) {
                return "пустая " + target.inText + " принимает карты только " +
                       pileWords({Inner, to.pile}).from;
            }
            break;
        case Store:
            if (t == nullptr) {
                return "на пустой склад кладут только туза";
            }
            break;
        case Inner:
            return "на внутренние стопки карты не кладут";
        default:
            return "в ряд карты кладёт только колода";
    }
    if (!rules::isPlayingSource(from.group)) {
        return "со склада карты кладут только на базы";
    }
    return target.inText + " принимает только " + cardNameAccusative(cardAbove(*t));
}

// The cards a deck action put on the Row, in Row order: the top card of every pile it fed.
std::vector<std::string> cardsFed(const GameState& state, bool gathered) {
    std::vector<std::string> cards;
    // A feed fills piles 0 up to lastRowDealt; after a gather the piles it fed are those that
    // hold a card, all others having been emptied.
    const std::int32_t fed = gathered ? kRowPiles : state.lastRowDealt + 1;
    for (std::int32_t pile = 0; pile < fed && pile < kRowPiles; ++pile) {
        if (const Card* top = peekTop(state, Row, pile)) {
            cards.push_back(cardName(*top));
        }
    }
    return cards;
}

std::string deckLeft(const GameState& state) {
    const std::int32_t count = state.deck.size();
    return (count > 0 ? "в колоде " + std::to_string(count) : std::string("колода пуста")) + ", " +
           passText(state.passesLeft);
}

std::string rowTops(const GameState& state) {
    std::vector<std::string> piles;
    for (std::int32_t pile = 0; pile < kRowPiles; ++pile) {
        piles.push_back(pileContents(state, {Row, pile}));
    }
    return joined(piles, "; ");
}

// The selected card and where it lies: "дама червей, Ряд 3".
std::string selectionWords(const GameState& state, PileRef pile) {
    const Card* top = peekTop(state, pile.group, pile.pile);
    return (top != nullptr ? cardName(*top) : std::string("пусто")) + ", " + pileWords(pile).inText;
}

}  // namespace

std::string selectedText(const GameState& state, PileRef pile) {
    return "выбрана: " + selectionWords(state, pile);
}

std::string selectionDroppedText() {
    return "выбор снят";
}

std::string nothingSelectedText() {
    return "ничего не выбрано";
}

std::string nothingToTakeText(PileRef pile) {
    return pile.group == Foundation ? "с баз карты не берут" : "здесь нет карт";
}

std::string movedText(const GameState& state, PileRef from, PileRef to) {
    const Card* moved = peekTop(state, to.group, to.pile);
    const PlaceWords source = pileWords(from);
    std::string text = (moved != nullptr ? cardName(*moved) : std::string()) + ' ' + source.from +
                       ' ' + pileWords(to).onto + "; " + source.within;
    if (const Card* uncovered = peekTop(state, from.group, from.pile)) {
        text += (cardNameIsMasculine(*uncovered) ? " открылся " : " открылась ") +
                pileContents(state, from);
    } else {
        text += " пусто";
    }
    if (allCardsOnFoundations(state)) {
        text += "; все карты на базах";
    }
    return text;
}

std::string refusedText(const GameState& state, PileRef from, PileRef to) {
    return "нельзя: " + refusalReason(state, from, to);
}

std::string deckUsedText(const GameState& state, bool gathered, bool selectionDropped) {
    std::vector<std::string> parts;
    if (gathered) {
        parts.push_back("ряд собран в колоду");
    }
    const std::vector<std::string> cards = cardsFed(state, gathered);
    if (!cards.empty()) {
        parts.push_back("в ряд: " + joined(cards, ", "));
    }
    parts.push_back(deckLeft(state));
    if (selectionDropped) {
        parts.push_back(selectionDroppedText());
    }
    return joined(parts, "; ");
}

std::string undoneText(const GameState& state, const StepUndo& step) {
    switch (step.kind) {
        case StepUndo::Kind::Move: {
            const Card* back = peekTop(state, step.movedFrom.group, step.movedFrom.pile);
            return "ход отменён: " + (back != nullptr ? cardName(*back) : std::string()) +
                   " снова " + pileWords(step.movedFrom).within;
        }
        case StepUndo::Kind::Feed: {
            const std::int32_t returned = step.lastRowDealt + 1;
            const bool one = returned % 10 == 1 && returned % 100 != 11;
            return "раздача отменена: " + cardCount(returned) +
                   (one ? " вернулась" : " вернулись") + " в колоду; " + deckLeft(state);
        }
        case StepUndo::Kind::Gather:
            break;
    }
    return "сбор ряда отменён: " + deckLeft(state) + "; в ряду: " + rowTops(state);
}

std::string redoneText(const GameState& state, const StepUndo& step, bool selectionDropped) {
    std::string text = "ход возвращён: ";
    if (step.kind != StepUndo::Kind::Move) {
        return text + deckUsedText(state, step.kind == StepUndo::Kind::Gather, selectionDropped);
    }
    text += movedText(state, step.movedFrom, step.movedTo);
    if (selectionDropped) {
        text += "; " + selectionDroppedText();
    }
    return text;
}

std::string dealtText(const GameState& state) {
    return "Новая игра. " + crossReading(state) + " Ряд пуст, " + deckLeft(state) + '.';
}

std::string stepText(const GameState& before, const Step& step) {
    if (step.kind == Step::Kind::Deck) {
        if (allCardsOnFoundations(before)) {
            return "все карты на базах";
        }
        return before.deck.hasCards() ? "сдать из колоды в ряд" : "собрать ряд в колоду";
    }
    const Card* card = peekTop(before, step.from.group, step.from.pile);
    return (card != nullptr ? cardName(*card) + ' ' : std::string()) + pileWords(step.from).from +
           ' ' + pileWords(step.to).onto;
}

std::string hintText(const GameState& position, const Hint& hint) {
    switch (hint.verdict) {
        case Verdict::Winnable:
            return "подсказка: " + stepText(position, hint.step);
        case Verdict::Undecided:
            return "подсказка наугад: " + stepText(position, hint.step);
        default:
            return "подсказки нет: партию уже не выиграть";
    }
}

std::string verdictText(Verdict verdict, const std::optional<WhereLost>& whereLost) {
    switch (verdict) {
        case Verdict::Winnable:
            return "можно выиграть";
        case Verdict::Undecided:
            return "неизвестно";
        default:
            break;
    }
    if (!whereLost || whereLost->answer == WhereLost::Answer::Unproved) {
        return "уже не выиграть";
    }
    if (whereLost->answer == WhereLost::Answer::FirstLost) {
        return "уже не выиграть: проиграна с раздачи";
    }
    const std::string step = std::to_string(whereLost->index + 1);
    return whereLost->provedLosing ? "уже не выиграть: проиграна ходом " + step
                                   : "уже не выиграть: выигрыш доказан до хода " + step;
}

std::string whereLostText(const WhereLost& answer, const std::optional<PlayedStep>& losingStep) {
    switch (answer.answer) {
        case WhereLost::Answer::FirstLost:
            return "Эту раздачу нельзя было выиграть с самого начала.";
        case WhereLost::Answer::Unproved:
            return "Не найдено позиции этой партии, из которой её можно было бы выиграть.";
        default:
            break;
    }
    const PlayedStep& played = *losingStep;
    const std::string step = "ходом " + std::to_string(answer.index + 1) + " (" +
                             stepText(played.before, played.step) + ")";
    if (answer.provedLosing) {
        return "Партия проиграна " + step + ". До этого хода её можно было выиграть.";
    }
    return "Партия, видимо, проиграна " + step +
           ". До этого хода её можно было выиграть, после него выигрыш не найден.";
}

std::string notLostText(Verdict verdict) {
    return verdict == Verdict::Winnable ? "Эту партию ещё можно выиграть."
                                        : "Не удалось выяснить, можно ли ещё выиграть эту партию.";
}

std::string noSolutionText(Verdict verdict) {
    return verdict == Verdict::NotWinnable ? "Эту партию уже не выиграть: решения нет."
                                           : "Решение не найдено: неизвестно, можно ли ещё "
                                             "выиграть эту партию.";
}

std::string rowReading(const GameState& state) {
    return "Ряд: " + rowTops(state) + '.';
}

std::string crossReading(const GameState& state) {
    std::string text;
    for (std::int32_t arm = 0; arm < kArms; ++arm) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::string(kArmsWhere[static_cast<std::size_t>(arm)]) +
                ", внешняя: " + pileContents(state, {Outer, arm}) +
                "; внутренняя: " + pileContents(state, {Inner, arm}) + '.';
    }
    return text;
}

std::string foundationsReading(const GameState& state) {
    std::vector<std::string> piles;
    for (std::int32_t pile = 0; pile < kArms; ++pile) {
        const PileRef foundation{Foundation, pile};
        const PlaceWords words = pileWords(foundation);
        piles.push_back((pile == 0 ? words.title : words.inText) + ": " +
                        pileContents(state, foundation));
    }
    return joined(piles, "; ") + '.';
}

std::string deckAndStoreReading(const GameState& state) {
    std::string text =
        placeName(state, kDeckPlace) + ". " + placeName(state, placeOf({Store, 0})) + ". ";
    const PileRef selection = state.selection;
    if (selection.group != kNone && hasCards(state, selection.group, selection.pile)) {
        text += "Выбрана: " + selectionWords(state, selection) + '.';
    } else {
        text += "Ничего не выбрано.";
    }
    return text;
}

std::string edgeText() {
    return "край";
}

std::string nothingToUndoText() {
    return "отменять нечего";
}

std::string nothingToRedoText() {
    return "возвращать нечего";
}

void Narrator::selected(PileRef pile) {
    speech_.say(selectedText(game_.state(), pile));
}

void Narrator::selectionDropped() {
    speech_.say(selectionDroppedText());
}

void Narrator::nothingSelected() {
    speech_.say(nothingSelectedText());
}

void Narrator::nothingToTake(PileRef pile) {
    speech_.say(nothingToTakeText(pile));
}

void Narrator::moved(PileRef from, PileRef to) {
    speech_.say(movedText(game_.state(), from, to));
}

void Narrator::refused(PileRef from, PileRef to) {
    speech_.say(refusedText(game_.state(), from, to));
}

void Narrator::deckUsed(bool gathered, bool selectionDropped) {
    speech_.say(deckUsedText(game_.state(), gathered, selectionDropped));
}

void Narrator::undone(const StepUndo& step) {
    speech_.say(undoneText(game_.state(), step));
}

void Narrator::redone(const StepUndo& step, bool selectionDropped) {
    speech_.say(redoneText(game_.state(), step, selectionDropped));
}

void Narrator::dealt() {
    speech_.say(dealtText(game_.state()));
}

}  // namespace tarvel
