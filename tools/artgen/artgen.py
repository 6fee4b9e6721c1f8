#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes every SVG picture of the game into resources/: run it after changing the drawings.
"""Usage: tools/artgen/artgen.py [RESOURCES_DIR]

The generated files are committed, so building the game never needs Python.
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import about  # noqa: E402
import backs  # noqa: E402
import buttons  # noqa: E402
import cards  # noqa: E402
import icons  # noqa: E402


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main():
    root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
        pathlib.Path(__file__).resolve().parents[2] / "resources"
    pictures = [cards.face(n) for n in range(52)]
    pictures.append(cards.empty_pile())
    pictures.append(cards.empty_deck())
    pictures += [make() for make in backs.BACKS]
    for n, svg in enumerate(pictures):
        write(root / "cards" / f"{n:02d}.svg", svg)
    for name, make in icons.ICONS.items():
        write(root / "icons" / f"{name}.svg", make())
    write(root / "about" / "logo.svg", about.logo())
    write(root / "about" / "portrait.svg", about.portrait())
    for name, make in buttons.BUTTONS.items():
        write(root / "buttons" / f"{name}.svg", make())


if __name__ == "__main__":
    main()
