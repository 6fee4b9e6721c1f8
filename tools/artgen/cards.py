# SPDX-License-Identifier: GPL-3.0-or-later
# The 52 faces and the two markers (empty pile, empty deck) of the card picture set.
from svgkit import (BLACK, CARD_H, CARD_W, EDGE, GREEN, LIME, RED, SUIT_COLOR, SUIT_ORDER, WHITE,
                    document, el, group, lettering, linear, rounded_rect_path, suit, text_width)

RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
CX, CY = CARD_W / 2, CARD_H / 2

# The outline is a 1-unit stroke centred half a pixel inside the picture, so its outer edge is
# a 6-unit radius: that leaves the corner pixel and both its edge neighbours wholly outside the
# curve, i.e. pure table green at 1x.
OUTLINE_R = 5.5


def card_base(fill=WHITE, stroke=EDGE):
    return [
        el("rect", width=CARD_W, height=CARD_H, fill=GREEN),
        el("rect", x=0.5, y=0.5, width=CARD_W - 1, height=CARD_H - 1, rx=OUTLINE_R, ry=OUTLINE_R,
           fill=fill, stroke=stroke, stroke_width=1),
    ]


def index(rank, s):
    """Rank and suit sign for the top-left corner (the caller turns a copy for the other)."""
    color = SUIT_COLOR[s]
    h = 10.0
    x = 8.0
    if rank == "10":
        # two figures squeezed into the width of one index
        parts = [lettering("10", x, 4.5, h, color, 1.6, track=0.6, condense=0.6, anchor="middle")]
    else:
        parts = [lettering(rank, x, 4.5, h, color, 1.75, anchor="middle")]
    parts.append(suit(s, x, 23.0, 9.0, color))
    return parts


def turned(parts):
    return group(parts, transform=f"rotate(180 {CX} {CY})")


# Pip positions (centre x, centre y) for two to ten, in the usual arrangement.
L, M, R = 22.5, CX, 48.5
T, B = 20.5, 75.5
ROW4 = [T, T + (B - T) / 3, T + 2 * (B - T) / 3, B]
PIPS = {
    2: [(M, T), (M, B)],
    3: [(M, T), (M, CY), (M, B)],
    4: [(L, T), (R, T), (L, B), (R, B)],
    5: [(L, T), (R, T), (M, CY), (L, B), (R, B)],
    6: [(L, T), (R, T), (L, CY), (R, CY), (L, B), (R, B)],
    7: [(L, T), (R, T), (M, (T + CY) / 2), (L, CY), (R, CY), (L, B), (R, B)],
    8: [(L, T), (R, T), (M, (T + CY) / 2), (L, CY), (R, CY), (M, (B + CY) / 2), (L, B), (R, B)],
    9: [(L, y) for y in ROW4] + [(R, y) for y in ROW4] + [(M, CY)],
    10: [(L, y) for y in ROW4] + [(R, y) for y in ROW4]
        + [(M, (ROW4[0] + ROW4[1]) / 2), (M, (ROW4[2] + ROW4[3]) / 2)],
}


def pips(n, s):
    size = 13.0 if n < 9 else 12.0
    out = []
    for x, y in PIPS[n]:
        # pips below the middle stand upside down, as on a printed card
        out.append(suit(s, x, y, size, rotate=y > CY + 0.1))
    return out


def ace(s):
    out = []
    if s == "S":
        out.append(el("circle", cx=CX, cy=CY, r=21, fill="none", stroke="#9aa3ad", stroke_width=1))
        out.append(el("circle", cx=CX, cy=CY, r=18.5, fill="none", stroke="#c9ced4", stroke_width=0.8))
        out.append(suit(s, CX, CY, 30))
    else:
        out.append(suit(s, CX, CY, 28))
    return out


# --- court cards ----------------------------------------------------------------------
# A framed panel with a double-ended half figure: the top half is drawn, the bottom half is the
# same drawing turned half round, as on printed cards.

PX0, PY0, PX1, PY1 = 14.5, 12.5, 56.5, 83.5
SKIN = "#f6d7b8"
GOLD = "#e9b52b"
GOLD_DARK = "#a67a10"

# robe, trim, pattern colours per suit: dark green for clubs, gold for diamonds, red for
# hearts, deep blue for spades, so the four suits differ at a glance even without their signs
SCHEME = {
    "C": ("#1d6b3b", "#111111", "#7fc48f"),
    "D": ("#e7a91e", RED, "#fff3c4"),
    "H": (RED, "#24418f", "#ffd0d8"),
    "S": ("#22357a", "#111111", "#9fb2ea"),
}
HAIR = {"J": "#8a4b1c", "Q": "#f0c23a", "K": "#e8e8e8"}


def court_half(rank, s):
    robe, trim, light = SCHEME[s]
    color = SUIT_COLOR[s]
    mid = (PY0 + PY1) / 2
    hx = CX + 2  # head a little right of centre, the emblem sits to the left
    hy = 28.5
    parts = []
    # panel background
    parts.append(el("rect", x=PX0, y=PY0, width=PX1 - PX0, height=mid - PY0, fill=light))
    # shoulders and robe
    parts.append(el("path", d=f"M{PX0 + 1} {mid} C{PX0 + 2} {hy + 8} {hx - 14} {hy + 5} {hx} {hy + 5} "
                              f"C{hx + 14} {hy + 5} {PX1 - 2} {hy + 8} {PX1 - 1} {mid} Z", fill=robe))
    # collar and front trim
    parts.append(el("path", d=f"M{hx - 7} {hy + 5.5} L{hx} {mid} L{hx + 7} {hy + 5.5}",
                    fill="none", stroke=trim, stroke_width=2.2, stroke_linejoin="round"))
    parts.append(el("path", d=f"M{hx - 11} {hy + 8} L{hx - 11} {mid} M{hx + 11} {hy + 8} L{hx + 11} {mid}",
                    stroke=GOLD, stroke_width=1.2))
    # hair behind the head
    if rank == "Q":
        parts.append(el("path", d=f"M{hx - 7.5} {hy - 3} C{hx - 11} {hy + 4} {hx - 9} {hy + 9} {hx - 5} {hy + 11} "
                                  f"L{hx + 5} {hy + 11} C{hx + 9} {hy + 9} {hx + 11} {hy + 4} {hx + 7.5} {hy - 3} Z",
                        fill=HAIR["Q"]))
    # face
    parts.append(el("ellipse", cx=hx, cy=hy, rx=6, ry=7, fill=SKIN, stroke="#7a5030", stroke_width=0.6))
    parts.append(el("path", d=f"M{hx - 2.7} {hy - 1.2} L{hx - 1.5} {hy - 1.2} M{hx + 1.5} {hy - 1.2} "
                              f"L{hx + 2.7} {hy - 1.2}", stroke="#222", stroke_width=1.1,
                    stroke_linecap="round"))
    parts.append(el("path", d=f"M{hx - 1.8} {hy + 3.2} C{hx - 0.6} {hy + 4} {hx + 0.6} {hy + 4} {hx + 1.8} {hy + 3.2}",
                    fill="none", stroke="#b03040", stroke_width=0.8, stroke_linecap="round"))
    if rank == "K":
        # beard and moustache
        parts.append(el("path", d=f"M{hx - 6} {hy + 0.5} C{hx - 6} {hy + 9} {hx - 2} {hy + 11} {hx} {hy + 11} "
                                  f"C{hx + 2} {hy + 11} {hx + 6} {hy + 9} {hx + 6} {hy + 0.5} "
                                  f"C{hx + 4} {hy + 4} {hx + 2} {hy + 2.5} {hx} {hy + 2.5} "
                                  f"C{hx - 2} {hy + 2.5} {hx - 4} {hy + 4} {hx - 6} {hy + 0.5} Z",
                        fill=HAIR["K"], stroke="#9a9a9a", stroke_width=0.5))
        # crown with three points and jewels
        parts.append(el("path", d=f"M{hx - 7} {hy - 5} L{hx - 7.5} {hy - 12} L{hx - 3.5} {hy - 9} L{hx} {hy - 13.5} "
                                  f"L{hx + 3.5} {hy - 9} L{hx + 7.5} {hy - 12} L{hx + 7} {hy - 5} Z",
                        fill=GOLD, stroke=GOLD_DARK, stroke_width=0.7, stroke_linejoin="round"))
        for dx, dy in ((-7.5, -12), (0, -13.5), (7.5, -12)):
            parts.append(el("circle", cx=hx + dx, cy=hy + dy, r=1.2, fill=color if s in "DH" else "#c0392b"))
        parts.append(el("rect", x=hx - 7, y=hy - 7, width=14, height=2.2, fill=trim))
        # sword held upright on the left
        sx = PX0 + 6
        parts.append(el("path", d=f"M{sx} {hy - 14} L{sx} {mid}", stroke="#9aa4ad", stroke_width=2.2))
        parts.append(el("path", d=f"M{sx - 3.5} {hy + 2} L{sx + 3.5} {hy + 2}", stroke=GOLD_DARK, stroke_width=1.8))
    elif rank == "Q":
        parts.append(el("path", d=f"M{hx - 6.5} {hy - 2} C{hx - 5} {hy - 8} {hx + 5} {hy - 8} {hx + 6.5} {hy - 2} "
                                  f"C{hx + 3} {hy - 5} {hx - 3} {hy - 5} {hx - 6.5} {hy - 2} Z", fill=HAIR["Q"]))
        # rounded crown with a veil colour band
        parts.append(el("path", d=f"M{hx - 6} {hy - 6} L{hx - 6} {hy - 11} C{hx - 4.5} {hy - 9} {hx - 3.5} {hy - 9} "
                                  f"{hx - 2.5} {hy - 12.5} C{hx - 1.5} {hy - 10} {hx + 1.5} {hy - 10} {hx + 2.5} {hy - 12.5} "
                                  f"C{hx + 3.5} {hy - 9} {hx + 4.5} {hy - 9} {hx + 6} {hy - 11} L{hx + 6} {hy - 6} Z",
                        fill=GOLD, stroke=GOLD_DARK, stroke_width=0.7, stroke_linejoin="round"))
        parts.append(el("rect", x=hx - 6, y=hy - 7.5, width=12, height=1.8, fill=trim))
        # a flower held on the left
        fx, fy = PX0 + 6.5, hy - 4
        parts.append(el("path", d=f"M{fx} {fy} C{fx + 1} {fy + 8} {fx - 1} {fy + 12} {fx + 1} {mid}",
                        fill="none", stroke="#2e7d32", stroke_width=1.2))
        for dx, dy in ((-2.2, 0), (2.2, 0), (0, -2.2), (0, 2.2)):
            parts.append(el("circle", cx=fx + dx, cy=fy + dy, r=1.9, fill=color if s in "DH" else "#d24a6a"))
        parts.append(el("circle", cx=fx, cy=fy, r=1.3, fill=GOLD))
    else:  # Jack
        parts.append(el("path", d=f"M{hx - 6.2} {hy - 1} C{hx - 7} {hy + 3} {hx - 6} {hy + 6} {hx - 4.5} {hy + 6} "
                                  f"L{hx - 5} {hy - 2} Z M{hx + 6.2} {hy - 1} C{hx + 7} {hy + 3} {hx + 6} {hy + 6} "
                                  f"{hx + 4.5} {hy + 6} L{hx + 5} {hy - 2} Z", fill=HAIR["J"]))
        # a soft cap with a feather
        parts.append(el("path", d=f"M{hx - 7.5} {hy - 4} C{hx - 8} {hy - 11} {hx + 8} {hy - 12} {hx + 8} {hy - 4} Z",
                        fill=robe, stroke=trim, stroke_width=0.8))
        parts.append(el("rect", x=hx - 7.5, y=hy - 5.2, width=15.5, height=2, fill=GOLD))
        parts.append(el("path", d=f"M{hx + 4} {hy - 8} C{hx + 9} {hy - 14} {hx + 13} {hy - 13} {hx + 15} {hy - 16}",
                        fill="none", stroke=trim, stroke_width=1.8, stroke_linecap="round"))
        # a halberd on the left
        sx = PX0 + 6
        parts.append(el("path", d=f"M{sx} {hy - 12} L{sx} {mid}", stroke="#8a5a2b", stroke_width=1.6))
        parts.append(el("path", d=f"M{sx} {hy - 15} L{sx + 2} {hy - 10} L{sx} {hy - 9} L{sx - 4} {hy - 8} "
                                  f"C{sx - 3} {hy - 10} {sx - 3} {hy - 12} {sx - 4} {hy - 14} L{sx} {hy - 11} Z",
                        fill="#9aa4ad", stroke="#5d6770", stroke_width=0.5))
    # the suit's sign on the chest, so the suit reads even from the figure alone
    parts.append(suit(s, hx, hy + 14, 6.5, light if s in "CS" else WHITE))
    # the suit's sign in the panel's corner
    parts.append(suit(s, PX1 - 6, PY0 + 6.5, 8.5))
    return parts


def court(rank, s):
    half = court_half(rank, s)
    mid = (PY0 + PY1) / 2
    out = [group(half), turned(half)]
    out.append(el("path", d=f"M{PX0} {mid} L{PX1} {mid}", stroke=SCHEME[s][1], stroke_width=0.8))
    out.append(el("rect", x=PX0, y=PY0, width=PX1 - PX0, height=PY1 - PY0, fill="none",
                  stroke=SUIT_COLOR[s], stroke_width=1))
    return out


def face(n):
    s = SUIT_ORDER[n // 13]
    r = n % 13
    rank = RANKS[r]
    body = card_base()
    if r == 0:
        body += ace(s)
    elif r <= 9:
        body += pips(r + 1, s)
    else:
        body += court(rank, s)
    idx = index(rank, s)
    body += idx
    body.append(turned(idx))
    return document(CARD_W, CARD_H, body)


def empty_pile():
    # single dots on a regular 4-unit grid, well inside the outline
    dots = []
    for y in range(4, CARD_H - 3, 4):
        for x in range(4, CARD_W - 3, 4):
            dots.append(f"M{x} {y}h1v1h-1Z")
    body = [
        el("rect", width=CARD_W, height=CARD_H, fill=GREEN),
        el("path", d="".join(dots), fill="#000000"),
        el("rect", x=0.5, y=0.5, width=CARD_W - 1, height=CARD_H - 1, rx=OUTLINE_R, ry=OUTLINE_R,
           fill="none", stroke="#000000", stroke_width=1),
    ]
    return document(CARD_W, CARD_H, body)


def empty_deck():
    body = [
        el("rect", width=CARD_W, height=CARD_H, fill=GREEN),
        # the border as a filled frame: a stroked rectangle would get bevelled corner pixels
        el("path", d=f"M0 0H{CARD_W}V{CARD_H}H0Z M1 1V{CARD_H - 1}H{CARD_W - 1}V1Z", fill="#000000",
           fill_rule="evenodd"),
        el("circle", cx=CX, cy=CY, r=17, fill="none", stroke=LIME, stroke_width=7),
    ]
    return document(CARD_W, CARD_H, body)
