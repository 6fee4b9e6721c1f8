# The help window and the About box as AT-SPI shows them to a screen reader: the help opened
# with F1 is read-only, multi-line text whose caret moves line by line with Down, each move
# told by an event, up to the table's picture, which reads as its alternative text; Tab selects
# a link and says so, Enter follows it, Esc closes the window; and the About box's credits read
# without their frames. Run by atspi-x11.sh.
import os
import subprocess

import pyatspi

from atspi_session import check, find_game, has_state, wait_for

TABLE_PICTURE = "Стол пасьянса: колода, ряд, склад, крест и базы"

events = []


def record(event):
    try:
        events.append((event.type, event.source.name, event.detail1))
    except Exception:
        events.append((event.type, "", -1))


def key(window, name):
    subprocess.run(["xdotool", "key", "--window", window, name], check=True)


def window_named(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                           capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def text_object(app, name):
    return pyatspi.findDescendant(
        app, lambda node: node is not None and node.getRole() == pyatspi.ROLE_TEXT and node.name == name)


# The line at the offset, as Orca reads it: the line, then as many characters again from its
# start.
def line_at(text, offset):
    line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
    again = text.getText(start, start + len(line))
    check(again == line, f"the line {line!r} at {start} reads {again!r} when asked for again")
    return line


def caret_event_since(mark, name, offset):
    return any(kind.startswith("object:text-caret-moved") and source == name and detail == offset
               for kind, source, detail in events[mark:])


found = wait_for(find_game, 20)
check(found, "no application shows a table named «Стол» over AT-SPI")
app, _ = found
pyatspi.Registry.registerEventListener(record, "object:text-caret-moved",
                                       "object:text-selection-changed")
main_window = os.environ["TARVEL_WINDOW"]

key(main_window, "F1")
title = "Справка: Правила игры"
page = wait_for(lambda: text_object(app, title), 20)
check(page, f"no text named {title!r} after F1")
help_window = wait_for(lambda: window_named("Справка"))
check(help_window, "no help window on the screen")
subprocess.run(["xdotool", "windowfocus", "--sync", help_window], check=False)
check(wait_for(lambda: has_state(page, pyatspi.STATE_FOCUSED)), "the help page has no focus")
for state, name in ((pyatspi.STATE_READ_ONLY, "read-only"), (pyatspi.STATE_MULTI_LINE, "multi-line"),
                    (pyatspi.STATE_FOCUSABLE, "focusable")):
    check(has_state(page, state), f"the help page is not {name}")
check(not has_state(page, pyatspi.STATE_EDITABLE), "the help page is editable")

text = page.queryText()
check("\ufffc" not in text.getText(0, -1), "a picture reads as an object replacement character")
check(line_at(text, text.caretOffset).strip() == "Правила игры",
      f"the caret starts on {line_at(text, text.caretOffset)!r}")
read = []
for _ in range(12):
    before = text.caretOffset
    mark = len(events)
    key(help_window, "Down")
    check(wait_for(lambda: text.caretOffset != before and caret_event_since(mark, title, text.caretOffset)),
          f"no caret event for Down from {before}: {events[mark:]}")
    read.append(line_at(text, text.caretOffset).strip())
    if read[-1] == TABLE_PICTURE:
        break
check(read[-1] == TABLE_PICTURE, f"Down never reached the table's picture: {read}")

key(help_window, "ctrl+Home")
check(wait_for(lambda: text.caretOffset == 0), f"Ctrl+Home left the caret at {text.caretOffset}")
mark = len(events)
key(help_window, "Tab")
check(wait_for(lambda: any(kind.startswith("object:text-selection-changed") for kind, _, _ in events[mark:])),
      f"no selection event for Tab: {events[mark:]}")
start, end = text.getSelection(0)
check(text.getText(start, end) == "клавишами", f"Tab selected {text.getText(start, end)!r}")
mark = len(events)
key(help_window, "Return")
check(wait_for(lambda: line_at(text, text.caretOffset).strip() == "Игра без мыши"
               and caret_event_since(mark, title, text.caretOffset)),
      f"Enter on the link left the caret on {line_at(text, text.caretOffset)!r}")
# The window closes on the press, and takes its X window along: there is none for the release.
subprocess.run(["xdotool", "keydown", "--window", help_window, "Escape"], check=True)
check(wait_for(lambda: not has_state(page, pyatspi.STATE_SHOWING)), "Esc left the help window open")

key(main_window, "ctrl+a")
credits = wait_for(lambda: text_object(app, "Авторы"), 20)
check(credits, "no credits in the About box")
credits_text = credits.queryText()
lines, offset = [], 0
for _ in range(7):
    lines.append(line_at(credits_text, offset))
    offset = credits_text.getTextAfterOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)[1]
expected = ["", "Пасьянс «Тарвель»", "Версия 1.2", "", "", "Программирование:", "Мастерская Ombrelux"]
check(lines == expected, f"the credits begin {lines}")
print("PASS:", len(read), "lines read down to the table's picture;", "credits begin", lines[1:3])
