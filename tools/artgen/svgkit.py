# SPDX-License-Identifier: GPL-3.0-or-later
# Drawing helpers shared by the art generators: SVG documents, the stroke lettering, suit signs.
"""Small SVG toolkit.

The renderer the game uses (QtSvg) implements SVG Tiny 1.2, so there is no clipPath,
pattern or filter here: everything is paths, basic shapes, gradients and group transforms.
Lettering is drawn as strokes from the glyph table below rather than as <text>, so the
pictures never depend on the fonts installed on a player's machine.
"""

import math
import re

GREEN = "#008000"  # the table colour; must stay exact, the corner pixels are tested
LIME = "#00ff00"
RED = "#d0142c"
BLACK = "#141414"
EDGE = "#3c3c3c"
WHITE = "#ffffff"

CARD_W = 71
CARD_H = 96


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = fmt(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


def el(tag, **kw):
    return f"<{tag} {attrs(**kw)}/>"


def group(children, **kw):
    a = attrs(**kw)
    return f"<g{(' ' + a) if a else ''}>" + "".join(children) + "</g>"


def document(width, height, body, defs=()):
    d = f"<defs>{''.join(defs)}</defs>" if defs else ""
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
        f"{d}{''.join(body)}</svg>\n"
    )


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{id_}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" '
            f'y2="{fmt(y2)}">{s}</linearGradient>')


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{id_}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}">{s}</radialGradient>'


# --- path transformation -------------------------------------------------------------

_TOKEN = re.compile(r"[MLCQAZHV]|-?\d*\.?\d+(?:e-?\d+)?", re.I)


def transform_path(d, sx, sy, ox, oy):
    """Scales and moves an absolute path (M L C Q A H V Z only)."""
    toks = _TOKEN.findall(d)
    out = []
    i = 0
    cmd = None
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t
            out.append(t)
            i += 1
            if cmd in "Zz":
                continue
            continue
        if cmd in "MLCQ":
            x, y = float(toks[i]), float(toks[i + 1])
            out.append(f"{fmt(x * sx + ox)} {fmt(y * sy + oy)}")
            i += 2
        elif cmd == "H":
            out.append(fmt(float(t) * sx + ox))
            i += 1
        elif cmd == "V":
            out.append(fmt(float(t) * sy + oy))
            i += 1
        elif cmd == "A":
            rx, ry, rot, large, sweep, x, y = (float(v) for v in toks[i:i + 7])
            if sx * sy < 0:
                sweep = 1 - sweep
            out.append(f"{fmt(abs(rx * sx))} {fmt(abs(ry * sy))} {fmt(rot)} {int(large)} {int(sweep)} "
                       f"{fmt(x * sx + ox)} {fmt(y * sy + oy)}")
            i += 7
        else:
            raise ValueError(f"unsupported path command {cmd}")
    return " ".join(out)


# --- stroke lettering ---------------------------------------------------------------
# Glyphs on a 5 x 7 grid (y downwards), drawn with round caps and joins.

_O = "M2.5 0 C-0.7 0 -0.7 7 2.5 7 C5.7 7 5.7 0 2.5 0 Z"
_P = "M0 7 L0 0 L2.9 0 C5.3 0 5.3 3.7 2.9 3.7 L0 3.7"
GLYPHS = {
    "A": "M0 7 L2.5 0 L5 7 M0.9 4.6 L4.1 4.6",
    "B": "M0 3.4 L2.8 3.4 C4.9 3.4 4.9 0 2.8 0 L0 0 L0 7 L3 7 C5.4 7 5.4 3.4 2.8 3.4",
    "C": "M5 1.1 C3.9 -0.5 0 -0.5 0 3.5 C0 7.5 3.9 7.5 5 5.9",
    "D": "M0 0 L0 7 L1.8 7 C5.6 7 5.6 0 1.8 0 Z",
    "E": "M4.8 0 L0 0 L0 7 L4.8 7 M0 3.4 L3.6 3.4",
    "F": "M4.8 0 L0 0 L0 7 M0 3.4 L3.6 3.4",
    "G": "M5 1.1 C3.9 -0.5 0 -0.5 0 3.5 C0 7.5 5 7.6 5 4.1 L2.8 4.1",
    "H": "M0 0 L0 7 M5 0 L5 7 M0 3.5 L5 3.5",
    "I": "M2.5 0 L2.5 7 M1 0 L4 0 M1 7 L4 7",
    "J": "M4.2 0 L4.2 4.8 C4.2 7.7 0.4 7.7 0.2 5.1",
    "K": "M0 0 L0 7 M4.9 0 L0 4.5 M1.8 2.9 L5 7",
    "L": "M0 0 L0 7 L4.8 7",
    "M": "M0 7 L0 0 L2.5 4.6 L5 0 L5 7",
    "N": "M0 7 L0 0 L5 7 L5 0",
    "O": _O,
    "P": _P,
    "Q": _O + " M3 5 L5.1 7.3",
    "R": _P + " M2.4 3.7 L5 7",
    "S": "M4.8 1.1 C4 -0.4 0.2 -0.4 0.2 1.8 C0.2 4 4.8 3 4.8 5.2 C4.8 7.5 0.8 7.5 0 5.9",
    "T": "M0 0 L5 0 M2.5 0 L2.5 7",
    "U": "M0 0 L0 4.6 C0 7.8 5 7.8 5 4.6 L5 0",
    "V": "M0 0 L2.5 7 L5 0",
    "W": "M0 0 L1.25 7 L2.5 2.2 L3.75 7 L5 0",
    "X": "M0 0 L5 7 M5 0 L0 7",
    "Y": "M0 0 L2.5 3.6 L5 0 M2.5 3.6 L2.5 7",
    "Z": "M0 0 L5 0 L0 7 L5 7",
    "0": "M2.5 0 C-0.4 0 -0.4 7 2.5 7 C5.4 7 5.4 0 2.5 0 Z",
    "1": "M0.9 1.5 L3 0 L3 7",
    "2": "M0.3 1.4 C1 -0.5 4.8 -0.5 4.8 2 C4.8 3.9 0.5 5 0 7 L5 7",
    "3": "M0.4 0 L4.6 0 L2.2 2.8 C5.3 2.8 5.6 7 2.4 7 C1.3 7 0.5 6.6 0 5.9",
    "4": "M3.7 7 L3.7 0 L0 4.9 L5 4.9",
    "5": "M4.6 0 L0.8 0 L0.4 3.2 C1.8 2.3 5 2.3 5 4.8 C5 7.6 1 7.6 0 6",
    "6": "M4.4 0.5 C2 -0.8 0 1.4 0 4.5 C0 7.8 5 7.8 5 4.8 C5 2.2 1 2.2 0.1 4.4",
    "7": "M0 0 L5 0 L1.8 7",
    "8": ("M2.5 3.3 C0 3.3 0.4 0 2.5 0 C4.6 0 5 3.3 2.5 3.3 C-0.2 3.3 -0.2 7 2.5 7 "
          "C5.2 7 5.2 3.3 2.5 3.3 Z"),
    "9": "M0.6 6.5 C3 7.8 5 5.6 5 2.5 C5 -0.8 0 -0.8 0 2.2 C0 4.8 4 4.8 4.9 2.6",
    "+": "M2.5 1.5 L2.5 5.5 M0.5 3.5 L4.5 3.5",
    "!": "M2.5 0 L2.5 4.6 M2.5 6.7 L2.5 7",
    "-": "M1 3.5 L4 3.5",
    ":": "M2.5 2.2 L2.5 2.4 M2.5 6.6 L2.5 6.8",
    "(": "M3.6 0 C1.4 2 1.4 5 3.6 7",
    ")": "M1.4 0 C3.6 2 3.6 5 1.4 7",
    ".": "M2.5 6.8 L2.5 7",
}
GLYPH_ADVANCE = {"1": 4.2, "I": 5.0, "!": 3.0, ":": 3.0, ".": 3.0, " ": 4.0}


def text_width(text, height, track=1.6, condense=1.0):
    s = height / 7.0
    w = 0.0
    for i, ch in enumerate(text):
        w += GLYPH_ADVANCE.get(ch, 5.0) * s * condense
        if i + 1 < len(text):
            w += track * s
    return w


def lettering(text, x, y, height, color, width, track=1.6, condense=1.0, anchor="start"):
    """Stroke lettering with its top-left at (x, y); anchor 'middle' centres it on x."""
    s = height / 7.0
    if anchor == "middle":
        x -= text_width(text, height, track, condense) / 2
    parts = []
    cx = x
    for ch in text:
        adv = GLYPH_ADVANCE.get(ch, 5.0)
        g = GLYPHS.get(ch)
        if g:
            # narrow glyphs are centred in their advance
            shift = (adv - 5.0) / 2 * s * condense
            parts.append(transform_path(g, s * condense, s, cx + shift, y))
        cx += (adv + track) * s * condense
    return el("path", d=" ".join(parts), fill="none", stroke=color, stroke_width=width,
              stroke_linecap="round", stroke_linejoin="round")


# --- suit signs -----------------------------------------------------------------------
# Drawn in a 100 x 100 box centred on (50, 50).

SUIT_PATHS = {
    "D": "M50 1 C60 19 72 35 90 50 C72 65 60 81 50 99 C40 81 28 65 10 50 C28 35 40 19 50 1 Z",
    "H": ("M50 95 C39 79 4 62 4 32 C4 15 17 5 30 5 C40 5 47 11 50 20 C53 11 60 5 70 5 "
          "C83 5 96 15 96 32 C96 62 61 79 50 95 Z"),
    "S": ("M50 2 C58 21 95 40 95 62 C95 78 81 84 70 83 C61 82 56 77 53 72 C54 82 58 90 66 98 "
          "L34 98 C42 90 46 82 47 72 C44 77 39 82 30 83 C19 84 5 78 5 62 C5 40 42 21 50 2 Z"),
    "C": ("M50 4 A22 22 0 0 1 69.5 36.2 A22 22 0 1 1 56 74 C57 84 61 91 68 98 L32 98 "
          "C39 91 43 84 44 74 A22 22 0 1 1 30.5 36.2 A22 22 0 0 1 50 4 Z"),
}
SUIT_ORDER = "CDHS"  # clubs, diamonds, hearts, spades as the game numbers them
SUIT_COLOR = {"C": BLACK, "D": RED, "H": RED, "S": BLACK}


def suit(s, cx, cy, size, color=None, rotate=False, **extra):
    """A suit sign of the given height centred at (cx, cy); rotate turns it half round."""
    k = size / 100.0
    sy = -k if rotate else k
    sx = -k if rotate else k
    d = transform_path(SUIT_PATHS[s], sx, sy, cx - 50 * sx, cy - 50 * sy)
    return el("path", d=d, fill=color or SUIT_COLOR[s], **extra)


def rounded_rect_path(x, y, w, h, r):
    return (f"M{fmt(x + r)} {fmt(y)} L{fmt(x + w - r)} {fmt(y)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w)} {fmt(y + r)} "
            f"L{fmt(x + w)} {fmt(y + h - r)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + w - r)} {fmt(y + h)} "
            f"L{fmt(x + r)} {fmt(y + h)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x)} {fmt(y + h - r)} "
            f"L{fmt(x)} {fmt(y + r)} A{fmt(r)} {fmt(r)} 0 0 1 {fmt(x + r)} {fmt(y)} Z")


def star(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append(f"{fmt(cx + r * math.cos(a))},{fmt(cy + r * math.sin(a))}")
    return " ".join(pts)
