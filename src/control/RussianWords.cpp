// SPDX-License-Identifier: GPL-3.0-or-later
// The Russian words, the game's own: the names in their cases and the phrases built from them.
#include "control/RussianWords.h"

#include <array>

#include "control/TableLayout.h"
#include "control/Words.h"

namespace tarvel {

namespace {

// Builds the Russian sentences from small tables of declined words. A place number or PileRef goes
// through placeWords or pileWords, which give one name in five ready forms; the RussianWords
// methods pick the form their verb or preposition needs and join it with card names, counts and
// what they read from the GameState. Fixed phrases sit in two tables, where %1 and %2 mark the
// slots for changing text. The game is only read, so a sentence about a step depends on being
// given the state as that step left it. Unknown places and absent cards yield empty words.
struct RankWords {
    const char* nominative;
    const char* accusative;
    bool masculine;
};

// Indexed by Card::rank, from 0 for the ace to 12 for the king, so the order of the entries must
// not change. Rank 11 gives "дама" as a subject and "даму" as an object; its false flag makes the
// verb feminine.
constexpr std::array<RankWords, kRanks> kRankWords{{
    {"туз", "туза", true},
    {"двойка", "двойку", false},
    {"тройка", "тройку", false},
    {"четверка", "четверку", false},
    {"пятерка", "пятерку", false},
    {"шестерка", "шестерку", false},
    {"семерка", "семерку", false},
    {"восьмерка", "восьмерку", false},
    {"девятка", "девятку", false},
    {"десятка", "десятку", false},
    {"валет", "валета", true},
    {"дама", "даму", false},
    {"король", "короля", true},
}};
// In the genitive plural, as a card is named and as in "для червей": clubs, diamonds, hearts,
// spades.
constexpr std::array<const char*, kSuits> kSuitNames{"треф", "бубен", "червей", "пик"};

// A feminine adjective in the cases the sentences use; the prepositional case is the genitive's
// form for these words.
struct Adjective {
    // Kept as a separate form because names are joined as bytes, and nothing here changes the case
    // of a Cyrillic letter. Only the first word of a name takes it.
    const char* title;  // nominative, capitalised
    const char* nominative;
    const char* genitive;
    const char* accusative;
};

// The arms of the cross by pile number: up, right, down, left.
constexpr std::array<Adjective, kArms> kArmWords{{
    {"Верхняя", "верхняя", "верхней", "верхнюю"},
    {"Правая", "правая", "правой", "правую"},
    {"Нижняя", "нижняя", "нижней", "нижнюю"},
    {"Левая", "левая", "левой", "левую"},
}};
constexpr Adjective kInnerWord{"Внутренняя", "внутренняя", "внутренней", "внутреннюю"};
constexpr Adjective kOuterWord{"Внешняя", "внешняя", "внешней", "внешнюю"};
// The foundations by pile number: the corners upper left, upper right, lower right, lower left.
constexpr std::array<std::array<const Adjective*, 2>, kArms> kCornerWords{{
    {&kArmWords[3], &kArmWords[0]},
    {&kArmWords[1], &kArmWords[0]},
    {&kArmWords[1], &kArmWords[2]},
    {&kArmWords[3], &kArmWords[2]},
}};
// The arms of the cross as a reading names them, by pile number.
constexpr std::array<const char*, kArms> kArmsWhere{"Вверху", "Справа", "Внизу", "Слева"};

// Both adjectives are declined together, as they must agree. The left arm with the inner kind
// gives "Левая внутренняя", "левая внутренняя", "с левой внутренней", "на левую внутреннюю" and "в
// левой внутренней".
PlaceWords armPileWords(const Adjective& arm, const Adjective& kind) {
    const auto pair = [](const char* first, const char* second) {
        // The first operand has to be a std::string: a char pointer plus ' ' would move the
        // pointer instead of joining text.
        return std::string(first) + ' ' + second;
    };
    // The values fill PlaceWords by position: title, inText, from, onto, within. All five are
    // strings, so a swapped pair would still compile and be spoken in the wrong case.
    return {pair(arm.title, kind.nominative), pair(arm.nominative, kind.nominative),
            "с " + pair(arm.genitive, kind.genitive), "на " + pair(arm.accusative, kind.accusative),
            "в " + pair(arm.genitive, kind.genitive)};
}

// The caller must have checked that the pile is in 0..kArms-1, since it indexes the table
// directly. Entry 0 of a corner is its side and entry 1 its level: pile 2 points to arms 1 and 2
// and becomes "Правая нижняя база".
PlaceWords foundationWords(std::int32_t pile) {
    const Adjective& side = *kCornerWords[static_cast<std::size_t>(pile)][0];
    const Adjective& level = *kCornerWords[static_cast<std::size_t>(pile)][1];
    const auto words = [&](const char* first, const char* second, const char* base) {
        return std::string(first) + ' ' + second + ' ' + base;
    };
    // A foundation takes "на" both for going onto it and for lying there; only the case tells them
    // apart, "на правую нижнюю базу" against "на правой нижней базе".
    return {words(side.title, level.nominative, "база"),
            words(side.nominative, level.nominative, "база"),
            "с " + words(side.genitive, level.genitive, "базы"),
            "на " + words(side.accusative, level.accusative, "базу"),
            "на " + words(side.genitive, level.genitive, "базе")};
}

// Guards the indexing of the rank and suit tables. The lower bounds matter as much as the upper
// ones, because a negative number cast to std::size_t becomes a huge index.
bool isCard(const Card& card) {
    return card.present && card.rank >= 0 && card.rank < kRanks && card.suit >= 0 &&
           card.suit < kSuits;
}

// Holds no data, so one shared object serves all callers. The overrides under private can still be
// called through the base class, as access is checked against the type used for the call.
class RussianWords final : public Words {
public:
    std::string placeTitle(std::int32_t place) const override { return placeWords(place).title; }

    std::string cardName(const Card& card) const override {
        if (!isCard(card)) {
            return {};
        }
        return std::string(kRankWords[static_cast<std::size_t>(card.rank)].nominative) + ' ' +
               kSuitNames[static_cast<std::size_t>(card.suit)];
    }

    // The noun follows the last digit, except that 11 to 14 keep "карт": 1 and 21 take "карта", 3
    // and 22 "карты", 0, 5 and 12 "карт".
    std::string cardCount(std::int32_t count) const override {
        const std::int32_t lastTwo = count % 100;
        const std::int32_t last = count % 10;
        const char* word = "карт";
        // The last two digits are tested first: 112 leaves 12 and stays "112 карт", while 122
        // leaves 22, passes on to its last digit 2 and becomes "122 карты".
        if (lastTwo < 11 || lastTwo > 14) {
            if (last == 1) {
                word = "карта";
            } else if (last >= 2 && last <= 4) {
                word = "карты";
            }
        }
        return std::to_string(count) + ' ' + word;
    }

    // Expects the state after the undo, since the card that came back, the deck's count and the
    // row's tops are all read from it.
    std::string undoneText(const GameState& state, const StepUndo& step) const override {
        switch (step.kind) {
            case StepUndo::Kind::Move: {
                // The returned card is again the top of the pile it had left, so it is looked up
                // there. With no card the sentence goes on without a name.
                const Card* back = peekTop(state, step.movedFrom.group, step.movedFrom.pile);
                return "ход отменён: " + (back != nullptr ? cardName(*back) : std::string()) +
                       " снова " + pileWords(step.movedFrom).within;
            }
            case StepUndo::Kind::Feed: {
                // lastRowDealt is the index of the last row pile dealt to, counted from 0, so 4
                // means that five cards went back.
                const std::int32_t returned = step.lastRowDealt + 1;
                // The verb must agree with the number as the noun does: "1 карта вернулась", but
                // "5 карт вернулись". Eleven ends in 1 and still takes the plural.
                const bool one = returned % 10 == 1 && returned % 100 != 11;
                return "раздача отменена: " + cardCount(returned) +
                       (one ? " вернулась" : " вернулись") + " в колоду; " + deckLeft(state);
            }
            case StepUndo::Kind::Gather:
                break;
        }
        return "сбор ряда отменён: " + deckLeft(state) + "; в ряду: " + rowTops(state);
    }

    // One sentence for each arm, in pile order, with the arm named once and the outer pile before
    // the inner: "Вверху, внешняя: пусто; внутренняя: дама червей, 7 карт."
    std::string crossReading(const GameState& state) const override {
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

    // There is one foundation to a corner, hence the loop to kArms. All of them form a single
    // sentence, so only the first name is capitalised and the rest use inText.
    std::string foundationsReading(const GameState& state) const override {
        std::vector<std::string> piles;
        for (std::int32_t pile = 0; pile < kArms; ++pile) {
            const PileRef foundation{Foundation, pile};
            const PlaceWords words = pileWords(foundation);
            piles.push_back((pile == 0 ? words.title : words.inText) + ": " +
                            pileContents(state, foundation));
        }
        return joined(piles, "; ") + '.';
    }

    // The table is built on the first call and lives until the program ends, so the reference may
    // be kept. Designated initialisers must follow the order of the members in PlayPhrases. In the
    // phrase for a new deal, the text for %1 has to bring its own full stop, because a new
    // sentence follows it.
    const PlayPhrases& playPhrases() const override {
        static const PlayPhrases phrases{
            .empty = "пусто",
            .pass = "проход %1 из %2",
            .noPassesLeft = "проходы кончились",
            .selected = "выбрана: %1",
            .selectedReading = "Выбрана: %1.",
            .nothingSelectedReading = "Ничего не выбрано.",
            .selectionDropped = "выбор снят",
            .nothingSelected = "ничего не выбрано",
            .noCardsHere = "здесь нет карт",
            .notFromFoundations = "с баз карты не берут",
            .refused = "нельзя: %1",
            .gathered = "ряд собран в колоду",
            .fed = "в ряд: %1",
            .redone = "ход возвращён: %1",
            .dealt = "Новая игра. %1 Ряд пуст, %2.",
            .row = "Ряд: %1.",
            .allHome = "все карты на базах",
            .deal = "сдать из колоды в ряд",
            .gather = "собрать ряд в колоду",
            .edge = "край",
            .nothingToUndo = "отменять нечего",
            .nothingToRedo = "возвращать нечего",
        };
        return phrases;
    }

    // Phrases without a capital and a full stop are short fragments; the others stand as whole
    // sentences. The two that name a losing step use the same slots, the step's number in %1 and
    // its description in %2, and differ in whether the loss is proved or no win was found after
    // it.
    const AdvicePhrases& advicePhrases() const override {
        static const AdvicePhrases phrases{
            .hint = "подсказка: %1",
            .guess = "подсказка наугад: %1",
            .noHint = "подсказки нет: партию уже не выиграть",
            .winnable = "можно выиграть",
            .unknown = "неизвестно",
            .lost = "уже не выиграть",
            .lostFromTheDeal = "уже не выиграть: проиграна с раздачи",
            .lostAtStep = "уже не выиграть: проиграна ходом %1",
            .winProvedUpTo = "уже не выиграть: выигрыш доказан до хода %1",
            .neverWinnable = "Эту раздачу нельзя было выиграть с самого начала.",
            .noWinnablePosition =
                "Не найдено позиции этой партии, из которой её можно было бы выиграть.",
            .lostBy = "Партия проиграна ходом %1 (%2). До этого хода её можно было выиграть.",
            .probablyLostBy =
                "Партия, видимо, проиграна ходом %1 (%2). До этого хода её можно "
                "было выиграть, после него выигрыш не найден.",
            .stillWinnable = "Эту партию ещё можно выиграть.",
            .cannotTell = "Не удалось выяснить, можно ли ещё выиграть эту партию.",
            .noSolution = "Эту партию уже не выиграть: решения нет.",
            .noSolutionFound = "Решение не найдено: неизвестно, можно ли ещё выиграть эту партию.",
        };
        return phrases;
    }

private:
    // The card comes first and the place second, as in "дама червей, Ряд 3"; an empty pile gives
    // "пусто" in place of the card.
    std::string selectionWords(const GameState& state, PileRef pile) const override {
        const Card* top = peekTop(state, pile.group, pile.pile);
        return (top != nullptr ? cardName(*top) : std::string("пусто")) + ", " +
               pileWords(pile).inText;
    }

    // The card stays in the nominative, as a label: "король треф с Ряда 3 на склад". A null card
    // leaves just the two places, without a leading space.
    std::string moveWords(const Card* card, PileRef from, PileRef to) const override {
        return (card != nullptr ? cardName(*card) + ' ' : std::string()) + pileWords(from).from +
               ' ' + pileWords(to).onto;
    }

    // The verb agrees with the card uncovered; an emptied pile is "пусто" there.
    std::string sourceAfterMove(const GameState& state, PileRef from) const override {
        // Needs the state after the move, when the top of the source is the card just uncovered.
        // The verb goes before the contents, which begin with that card's name: "в Ряду 3
        // открылась дама червей, 4 карты", or "в Ряду 3 пусто".
        std::string text = pileWords(from).within + ' ';
        if (const Card* uncovered = peekTop(state, from.group, from.pile)) {
            text += cardNameIsMasculine(*uncovered) ? "открылся " : "открылась ";
        }
        return text + pileContents(state, from);
    }

    // Most rules have a sentence of their own. The two "takes next" rules leave the switch for the
    // shared ending, where refusal.card must be the one card the target accepts: "склад принимает
    // только двойку пик".
    std::string refusalReason(const Refusal& refusal, PileRef to) const override {
        const PlaceWords target = pileWords(to);
        switch (refusal.rule) {
            case BrokenRule::NoCardToMove:
                return "на выбранном месте нет карт";
            case BrokenRule::EmptyFoundationTakesKing:
                return "на пустую базу кладут только короля";
            case BrokenRule::SuitHasFoundation:
                // Only the suit of refusal.card is read here; the suit names are already in the
                // genitive that "для" asks for.
                return std::string("для ") +
                       kSuitNames[static_cast<std::size_t>(refusal.card.suit)] + " уже есть база";
            case BrokenRule::EmptyOuterTakesFromInner:
                // Inner and outer piles of one arm share a number, so to.pile also finds the
                // source to name: "пустая левая внешняя принимает карты только с левой
                // внутренней".
                return "пустая " + target.inText + " принимает карты только " +
                       pileWords({Inner, to.pile}).from;
            case BrokenRule::EmptyStoreTakesAce:
                return "на пустой склад кладут только туза";
            case BrokenRule::InnerTakesNothing:
                return "на внутренние стопки карты не кладут";
            case BrokenRule::OnlyDeckFeedsRow:
                return "в ряд карты кладёт только колода";
            case BrokenRule::StoreFeedsFoundationsOnly:
                return "со склада карты кладут только на базы";
            case BrokenRule::FoundationTakesNext:
            case BrokenRule::PileTakesNext:
                break;
        }
        return target.inText + " принимает только " + cardNameAccusative(refusal.card);
    }

    // The count is a bare number, which needs no plural form: "в колоде 12, проход 2 из 5". At
    // zero the words "колода пуста" replace it.
    std::string deckLeft(const GameState& state) const override {
        const std::int32_t count = state.deck.size();
        return (count > 0 ? "в колоде " + std::to_string(count) : std::string("колода пуста")) +
               ", " + passText(state.passesLeft);
    }
};

}  // namespace

// Each group checks its own range before a table is indexed. A bad number, or a group without a
// case here, falls through to the end and returns five empty strings.
PlaceWords pileWords(PileRef pile) {
    const bool arm = pile.pile >= 0 && pile.pile < kArms;
    switch (pile.group) {
        case Row:
            if (pile.pile >= 0 && pile.pile < kRowPiles) {
                // Piles count from 0 and spoken rows from 1, so pile 2 is "Ряд 3".
                const std::string number = std::to_string(pile.pile + 1);
                return {"Ряд " + number, "Ряд " + number, "с Ряда " + number, "на Ряд " + number,
                        "в Ряду " + number};
            }
            break;
        case Store:
            if (pile.pile == 0) {
                return {"Склад", "склад", "со склада", "на склад", "на складе"};
            }
            break;
        case Inner:
            if (arm) {
                return armPileWords(kArmWords[static_cast<std::size_t>(pile.pile)], kInnerWord);
            }
            break;
        case Outer:
            if (arm) {
                return armPileWords(kArmWords[static_cast<std::size_t>(pile.pile)], kOuterWord);
            }
            break;
        case Foundation:
            if (arm) {
                return foundationWords(pile.pile);
            }
            break;
        default:
            break;
    }
    return {};
}

// The deck is answered first because pileWords has no case for it. The range check must stay ahead
// of the lookup in placePiles.
PlaceWords placeWords(std::int32_t place) {
    if (place == kDeckPlace) {
        return {"Колода", "колода", "с колоды", "на колоду", "в колоде"};
    }
    if (place < 0 || place >= kPlaceCount) {
        return {};
    }
    return pileWords(placePiles[static_cast<std::size_t>(place)]);
}

// Only the rank changes its form, as the suit is a genitive that stays put: "дама червей" becomes
// "даму червей".
std::string cardNameAccusative(const Card& card) {
    if (!isCard(card)) {
        return {};
    }
    return std::string(kRankWords[static_cast<std::size_t>(card.rank)].accusative) + ' ' +
           kSuitNames[static_cast<std::size_t>(card.suit)];
}

// An absent card also gives false, so a caller that needs the difference must check for the card
// first.
bool cardNameIsMasculine(const Card& card) {
    return isCard(card) && kRankWords[static_cast<std::size_t>(card.rank)].masculine;
}

// Created on the first call, which C++ makes safe across threads, and valid until the program
// ends.
const Words& russianWords() {
    static const RussianWords words;
    return words;
}

}  // namespace tarvel
