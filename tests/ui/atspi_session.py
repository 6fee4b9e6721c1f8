# What the AT-SPI scripts share: waiting on the bus, failing with a reason, and finding the game
# by its table.
import sys
import time

import pyatspi
from gi.repository import GLib


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(condition, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.05)
        try:
            result = condition()
        except Exception:
            result = None
        if result:
            return result
    return None


def fail(text):
    print("FAIL:", text)
    sys.exit(1)


def check(condition, text):
    if not condition:
        fail(text)


def has_state(node, state):
    return node.getState().contains(state)


def find_game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        table = pyatspi.findDescendant(app, lambda node: node is not None and node.name == "Стол")
        if table is not None:
            return app, table
    return None
