# The game's table as AT-SPI shows it to a screen reader: the 19 places and their names after
# start, the status line with its notification, the focus following the keyboard cursor, the
# names after a deck action and a move, both made by the places' own press action alone, the
# events that announce them (names, selection, the notification shown with each result), and
# the Undo item. Run by atspi-x11.sh.
import os
import re
import subprocess

import pyatspi

from atspi_session import check, find_game, has_state, wait_for

ARMS = ["Верхняя", "Правая", "Нижняя", "Левая"]
TITLES = (["Колода"] + [f"Ряд {k}" for k in range(1, 6)] + ["Склад"] +
          [f"{arm} внутренняя" for arm in ARMS] + [f"{arm} внешняя" for arm in ARMS] +
          ["Левая верхняя база", "Правая верхняя база", "Правая нижняя база", "Левая нижняя база"])
DECK, STORE, BASE1 = 0, 6, 15
CARD = r"(туз|двойка|тройка|четверка|пятерка|шестерка|семерка|восьмерка|девятка|десятка|валет|дама|король) (треф|бубен|червей|пик)"

events = []


def record(event):
    try:
        events.append((event.type, event.source.name if event.source else "", event.detail1,
                       event.source.getRole() if event.source else None))
    except Exception:
        events.append((event.type, "", event.detail1, None))


def names(table):
    return [table.getChildAtIndex(i).name for i in range(19)]


def press(table, place):
    action = table.getChildAtIndex(place).queryAction()
    check(action.getName(0) == "Press", f"the action of place {place} is {action.getName(0)!r}")
    action.doAction(0)


def renamed_by_events(since):
    return [name for kind, name, _, _ in events[since:]
            if kind.startswith("object:property-change:accessible-name")]


def notifications_shown(since):
    return [name for kind, name, shown, role in events[since:]
            if kind.startswith("object:state-changed:showing") and shown == 1
            and role == pyatspi.ROLE_NOTIFICATION]


def selection_events(since):
    return [(name.split(":")[0], selected) for kind, name, selected, _ in events[since:]
            if kind.startswith("object:state-changed:selected")]


found = wait_for(find_game, 20)
check(found, "no application shows a table named «Стол» over AT-SPI")
app, table = found
pyatspi.Registry.registerEventListener(record, "object:property-change:accessible-name",
                                       "object:state-changed:focused",
                                       "object:state-changed:selected",
                                       "object:state-changed:showing")

# The 19 places after start, then the status line.
check(table.childCount == 20, f"the table has {table.childCount} children, not 19 places and the status line")
start = names(table)
for title, name in zip(TITLES, start):
    check(name.startswith(title + ": "), f"{name!r} does not begin with «{title}: »")
check(start[DECK] == "Колода: 60 карт, проход 1 из 5", f"the deck reads {start[DECK]!r}")
for place in list(range(1, 7)) + list(range(15, 19)):
    check(start[place].endswith(": пусто"), f"{start[place]!r} is not empty")
for place in range(7, 11):
    check(re.fullmatch(TITLES[place] + ": " + CARD + ", 10 карт", start[place]), f"inner pile reads {start[place]!r}")
for place in range(11, 15):
    check(re.fullmatch(TITLES[place] + ": " + CARD, start[place]), f"outer pile reads {start[place]!r}")
for place in range(19):
    check(table.getChildAtIndex(place).getRole() == pyatspi.ROLE_FILLER, f"place {place} is no filler")
status = table.getChildAtIndex(19)
check(status.getRole() == pyatspi.ROLE_STATUS_BAR, f"the table's last child is a {status.getRoleName()}")
check(status.childCount == 1 and status.getChildAtIndex(0).getRole() == pyatspi.ROLE_NOTIFICATION,
      "the status line holds no notification")
check(status.getChildAtIndex(0).parent == status, "the notification's parent is not the status line")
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
                           for kind, name, _, _ in events[mark:])),
      f"no focus event for {start[2]!r}: {events[mark:]}")

# A deck action by the press action alone.
mark = len(events)
press(table, DECK)
check(wait_for(lambda: table.getChildAtIndex(DECK).name == "Колода: 55 карт, проход 1 из 5"),
      f"the deck reads {table.getChildAtIndex(DECK).name!r} after its press")
dealt = names(table)
for place in range(1, 6):
    check(re.fullmatch(TITLES[place] + ": " + CARD, dealt[place]), f"after the deck action {dealt[place]!r}")
check(wait_for(lambda: set(dealt[:6]) <= set(renamed_by_events(mark))),
      f"name events of the deck action: {renamed_by_events(mark)}")
cards = ", ".join(re.fullmatch(TITLES[p] + ": (.*)", dealt[p]).group(1) for p in range(1, 6))
check(wait_for(lambda: f"в ряд: {cards}; в колоде 55, проход 1 из 5" in notifications_shown(mark)),
      f"the deck action's result was not shown: {notifications_shown(mark)}")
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
        if top and top.group(1) == "король" and current[BASE1] == "Левая верхняя база: пусто":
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
check(wait_for(lambda: (TITLES[source], 1) in selection_events(mark)),
      f"no selection event for {TITLES[source]}: {selection_events(mark)}")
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
check(wait_for(lambda: (TITLES[source], 0) in selection_events(mark)),
      f"no event of the selection's end: {selection_events(mark)}")
check(wait_for(lambda: any(text.startswith(f"{card} с ") for text in notifications_shown(mark))),
      f"the move's result was not shown: {notifications_shown(mark)}")
print("PASS:", before[source], "->", after[target])
