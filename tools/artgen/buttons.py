# SPDX-License-Identifier: GPL-3.0-or-later
# The glyphs of the dialogs' picture buttons: OK, Cancel and Help (with its disabled image).
from svgkit import document, el

# 18 x 18, the glyph size of a classic picture button; lines sit on the pixel grid.


def ok():
    body = [el("path", d="M3 9.5 L7 13.5 L15 4.5", fill="none", stroke="#0b6b1f", stroke_width=3.2,
               stroke_linecap="round", stroke_linejoin="round"),
            el("path", d="M3 9.5 L7 13.5 L15 4.5", fill="none", stroke="#34c759", stroke_width=1.6,
               stroke_linecap="round", stroke_linejoin="round")]
    return document(18, 18, body)


def cancel():
    body = [el("path", d="M4.5 4.5 L13.5 13.5 M13.5 4.5 L4.5 13.5", fill="none", stroke="#8a0010",
               stroke_width=3.4, stroke_linecap="round"),
            el("path", d="M4.5 4.5 L13.5 13.5 M13.5 4.5 L4.5 13.5", fill="none", stroke="#ff3b3b",
               stroke_width=1.8, stroke_linecap="round")]
    return document(18, 18, body)


def help_(ring="#1f4fa8", fill="#e8f0ff", mark="#1f4fa8"):
    body = [el("circle", cx=9, cy=9, r=7.5, fill=fill, stroke=ring, stroke_width=1.2),
            el("path", d="M6.3 7 C6.3 3.8 11.7 3.8 11.7 7 C11.7 9.2 9 9.2 9 11.2", fill="none",
               stroke=mark, stroke_width=1.8, stroke_linecap="round", stroke_linejoin="round"),
            el("circle", cx=9, cy=14, r=1.1, fill=mark)]
    return document(18, 18, body)


def help_disabled():
    return help_(ring="#9a9a9a", fill="#f0f0f0", mark="#9a9a9a")


BUTTONS = {"ok": ok, "cancel": cancel, "help": help_, "help-disabled": help_disabled}
