# What Orca speaks as a player plays the game by keys: each key is pressed like a hand's
# (down, a moment, up), then Orca's debug file is read until Orca has been quiet for a while,
# and what it spoke is checked. The deal is fixed by the clock orca-x11.sh gives the game: its
# upper inner pile shows the King of diamonds over the eight of clubs.
#
#   orca-speech.py ORCA-LOG                 the checks
#   orca-speech.py ORCA-LOG --keys K...     no checks: prints what Orca spoke after each key
import ast
import re
import subprocess
import sys
import time

CARD = (r"(?:туз|двойка|тройка|четверка|пятерка|шестерка|семерка|восьмерка|девятка|десятка|"
        r"валет|дама|король) (?:треф|бубен|червей|пик)")
START = "Колода: 60 карт, проход 1 из 5"

log_path = sys.argv[1]
read_lines = 0


def utterances():
    """What Orca spoke since the last call: its words, and the keys it echoed."""
    global read_lines
    with open(log_path, encoding="utf-8", errors="replace") as log:
        lines = log.readlines()
    new, read_lines = lines[read_lines:], len(lines)
    spoken = []
    for line in new:
        match = re.search(r"SPEECH OUTPUT: (.*?)\s?\{[^{}]*\}\s*$", line)
        if match:
            try:
                spoken.append(ast.literal_eval(match.group(1)))
            except (ValueError, SyntaxError):
                spoken.append(match.group(1))
    return spoken


def is_echo(text):
    """Orca's echo of a key ends with a blank."""
    return text.endswith(" ")


def listen(quiet=0.8, longest=10.0):
    """What Orca speaks until it has said nothing for `quiet` seconds after its first words
    that are no key's echo (a busy machine may take a while to answer), or for `longest`."""
    heard, last, start = [], None, time.time()
    while time.time() - start < longest and (last is None or time.time() - last < quiet):
        time.sleep(0.05)
        new = utterances()
        heard += new
        if any(not is_echo(text) for text in new) or (new and last is not None):
            last = time.time()
    # Orca ends what it reads with a full stop.
    return [text.rstrip(".") for text in heard if not is_echo(text)]


def press(key):
    """A key, or Orca's command that reads the status line: its key (Insert) held while Enter
    on the keypad is pressed twice."""
    if key == "status-line":
        subprocess.run(["xdotool", "keydown", "Insert", "key", "KP_Enter", "sleep", "0.1",
                        "key", "KP_Enter", "keyup", "Insert"], check=True)
    else:
        subprocess.run(["xdotool", "keydown", key], check=True)
        time.sleep(0.1)
        subprocess.run(["xdotool", "keyup", key], check=True)
    return listen()


failures = []


def step(key, pattern, why):
    words = press(key)
    if not any(re.fullmatch(pattern, text) for text in words):
        failures.append(f"{key}: {why}: expected /{pattern}/, Orca said {words}")
    print(f"{key:10} {' | '.join(words)}")


def wait_for_start():
    heard = []
    end = time.time() + 20
    while time.time() < end and START not in heard:
        heard += listen(quiet=0.5, longest=2)
    return heard


if len(sys.argv) > 2 and sys.argv[2] == "--keys":
    print(f"{'(start)':10} {' | '.join(wait_for_start())}")
    for key in sys.argv[3:]:
        print(f"{key:10} {' | '.join(press(key))}")
    sys.exit(0)

start = wait_for_start()
if START not in start:
    print(f"FAIL: arriving at the table did not name the deck: Orca said {start}")
    sys.exit(1)
print(f"{'(start)':10} {' | '.join(start)}")
step("space", rf"в ряд: {CARD}(, {CARD}){{4}}; в колоде 55, проход 1 из 5",
     "a deal names the Row's cards, the deck and the pass")
step("Down", "Склад: пусто", "an arrow names the place")
step("Right", rf"Верхняя внешняя: {CARD}", "the store's right is the upper outer pile")
step("Down", "Верхняя внутренняя: король бубен, 10 карт", "down into the cross")
step("space", "выбрана: король бубен, верхняя внутренняя", "a selection")
step("Left", "Левая верхняя база: пусто", "the foundation beside the pile")
step("space", "король бубен с верхней внутренней на левую верхнюю базу; в верхней внутренней "
              "открылась восьмерка треф, 9 карт", "a move names its card and the uncovered card")
step("Right", "Верхняя внутренняя: восьмерка треф, 9 карт", "back with the opposite arrow")
step("status-line", "король бубен с верхней внутренней на левую верхнюю базу; .*",
     "Orca's command for the status line repeats the last result")
step("space", "выбрана: восьмерка треф, верхняя внутренняя", "a selection")
step("Up", rf"Верхняя внешняя: {CARD}", "up")
step("Left", "Склад: пусто", "and left to the store")
step("space", "нельзя: на пустой склад кладут только туза", "a refusal gives its reason")
step("ctrl+z", "ход отменён: король бубен снова в верхней внутренней", "Undo says what it took back")
step("ctrl+z", "отменять нечего", "Undo with nothing to take back")
step("Up", "Колода: 55 карт, проход 1 из 5", "the deck lies above the store")
step("Up", "край", "an arrow at the edge says so")
step("1", rf"Ряд: {CARD}(; {CARD}){{4}}", "the Row read aloud")
step("ctrl+n", rf"Новая игра\. Вверху, внешняя: {CARD}; внутренняя: {CARD}, 10 карт\. .*",
     "New game names the cross")
step("alt", "Игра", "Alt alone reaches the menu bar")
step("Escape", START, "back at the table from the menu bar, the place under the cursor")
step("F1", "Справка: Правила игры.*", "the help opens at the rules")
step("Down", r".*пасьянс на две колоды по 52 карты.*", "the help read line by line")
step("Escape", START, "back at the table from the help, the place under the cursor")
step("ctrl+a", r".*О программе.*", "the About box")
step("Return", START, "back at the table from a dialog, the place under the cursor")

if failures:
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1)
print("PASS: Orca spoke every step's result")
