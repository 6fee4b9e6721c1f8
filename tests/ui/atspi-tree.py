# The game's table as AT-SPI shows it to a screen reader: the 19 places and their names after
# start, the focus following the keyboard cursor, the names after a deck action and a move,
# both made by the places' own press action alone, the events that announce them, and the
# store caption, the counters and the Undo item. Run by atspi-x11.sh.
import os
import re
import subprocess

import pyatspi

from atspi_session import check, find_game, has_state, wait_for

TITLES = (["Колода"] + [f"Ряд {k}" for k in range(1, 6)] + ["Склад"] +
          [f"Внутренняя стопка {k}" for k in range(1, 5)] +
          [f"Внешняя стопка {k}" for k in range(1, 5)] + [f"База {k}" for k in range(1, 5)])
DECK, STORE, BASE1 = 0, 6, 15
CARD = r"(туз|двойка|тройка|четверка|пятерка|шестерка|семерка|восьмерка|девятка|десятка|валет|дама|король) (треф|бубен|червей|пик)"

events = []


def record(event):
    try:
        events.append((event.type, event.source.name if event.source else ""))
    except Exception:
        events.append((event.type, ""))


def names(table):
    return [table.getChildAtIndex(i).name for i in range(19)]


def press(table, place):
    action = table.getChildAtIndex(place).queryAction()
    check(action.getName(0) == "Press", f"the action of place {place} is {action.getName(0)!r}")
    action.doAction(0)


def renamed_by_events(since):
    return [name for kind, name in events[since:] if kind.startswith("object:property-change:accessible-name")]


found = wait_for(find_game, 20)
check(found, "no application shows a table named «Стол» over AT-SPI")
app, table = found
pyatspi.Registry.registerEventListener(record, "object:property-change:accessible-name",
                                       "object:state-changed:focused",
                                       "object:state-changed:selected")

# The 19 places after start, then the store caption and the counters.
check(table.childCount == 21, f"the table has {table.childCount} children, not 19 places and 2 controls")
start = names(table)
for title, name in zip(TITLES, start):
    check(name.startswith(title + ": "), f"{name!r} does not begin with «{title}: »")
check(start[DECK] == "Колода: 60 карт", f"the deck reads {start[DECK]!r}")
for place in list(range(1, 7)) + list(range(15, 19)):
    check(start[place].endswith(": пусто"), f"{start[place]!r} is not empty")
for place in range(7, 11):
    check(re.fullmatch(TITLES[place] + ": " + CARD + ", 10 карт", start[place]), f"inner pile reads {start[place]!r}")
for place in range(11, 15):
    check(re.fullmatch(TITLES[place] + ": " + CARD, start[place]), f"outer pile reads {start[place]!r}")
for place in range(19):
    check(table.getChildAtIndex(place).getRole() == pyatspi.ROLE_PUSH_BUTTON, f"place {place} is no button")
controls = [table.getChildAtIndex(i).name for i in (19, 20)]
check(controls == ["СКЛАД", "Количество карт в \"кресте\""], f"the controls read {controls}")
counters = table.getChildAtIndex(20)
counts = sorted(pyatspi.findAllDescendants(counters, lambda n: n.getRole() == pyatspi.ROLE_LABEL),
                key=lambda n: n.name)
check([n.name for n in counts] == ["1"] * 4 + ["10"] * 4, f"the counters read {[n.name for n in counts]}")
undo = pyatspi.findDescendant(app, lambda n: n is not None and n.name == "Отменить ход")
check(undo is not None, "no Undo item")
check(not has_state(undo, pyatspi.STATE_ENABLED), "Undo is available at start")

# The focus follows the keyboard cursor.
window = os.environ["TARVEL_WINDOW"]
mark = len(events)
for key in ("Right", "Right"):
    subprocess.run(["xdotool", "key", "--window", window, key], check=True)
check(wait_for(lambda: has_state(table.getChildAtIndex(2), pyatspi.STATE_FOCUSED)),
      "Row 2 did not take the focus after two Right keys")
check(not has_state(table.getChildAtIndex(1), pyatspi.STATE_FOCUSED), "Row 1 kept the focus")
check(wait_for(lambda: any(kind.startswith("object:state-changed:focused") and name == start[2]
                           for kind, name in events[mark:])),
      f"no focus event for {start[2]!r}: {events[mark:]}")

# A deck action by the press action alone.
mark = len(events)
press(table, DECK)
check(wait_for(lambda: table.getChildAtIndex(DECK).name == "Колода: 55 карт"),
      f"the deck reads {table.getChildAtIndex(DECK).name!r} after its press")
dealt = names(table)
for place in range(1, 6):
    check(re.fullmatch(TITLES[place] + ": " + CARD, dealt[place]), f"after the deck action {dealt[place]!r}")
check(wait_for(lambda: set(dealt[:6]) <= set(renamed_by_events(mark))),
      f"name events of the deck action: {renamed_by_events(mark)}")
check(wait_for(lambda: has_state(undo, pyatspi.STATE_ENABLED)), "Undo is not available after the deck action")


# A move by the press action alone: an Ace to the empty store or a King to the empty first base,
# from the top of any pile; the deck is pressed until one shows.
def find_move(current):
    for source in range(1, 15):
        if source == STORE:
            continue
        top = re.match(TITLES[source] + ": " + CARD, current[source])
        if top and top.group(1) == "туз" and current[STORE] == "Склад: пусто":
            return source, STORE
        if top and top.group(1) == "король" and current[BASE1] == "База 1: пусто":
            return source, BASE1
    return None


move = None
for _ in range(10):
    move = find_move(names(table))
    if move:
        break
    before = table.getChildAtIndex(DECK).name
    press(table, DECK)
    wait_for(lambda: table.getChildAtIndex(DECK).name != before)
check(move, "no Ace or King showed in ten deck actions")
source, target = move
before = names(table)
press(table, source)
check(wait_for(lambda: has_state(table.getChildAtIndex(source), pyatspi.STATE_SELECTED)),
      f"{before[source]!r} is not selected after its press")
mark = len(events)
press(table, target)
card = re.match(TITLES[source] + ": " + CARD, before[source]).group(0)[len(TITLES[source]) + 2:]
check(wait_for(lambda: table.getChildAtIndex(target).name == f"{TITLES[target]}: {card}"),
      f"{TITLES[target]} reads {table.getChildAtIndex(target).name!r}, not the moved {card}")
after = names(table)
check(after[source] != before[source], f"{before[source]!r} did not change with the move")
check(not has_state(table.getChildAtIndex(source), pyatspi.STATE_SELECTED), "the source stayed selected")
check(wait_for(lambda: {after[source], after[target]} <= set(renamed_by_events(mark))),
      f"name events of the move: {renamed_by_events(mark)}")
print("PASS:", before[source], "->", after[target])
