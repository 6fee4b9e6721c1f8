# SPDX-License-Identifier: GPL-3.0-or-later
# The About box's two pictures: the name plate and the tall picture beside the credits.
import math

from svgkit import RED, document, el, group, lettering, linear, radial, suit, text_width


def logo():
    w, h = 140, 50
    defs = [linear("plate", [(0, "#eeeeee"), (1, "#c8c8c8")])]
    body = [el("rect", width=w, height=h, fill="url(#plate)"),
            # bevel: light upper-left edges, dark lower-right ones
            el("path", d=f"M0 {h} V0 H{w} L{w - 3} 3 H3 V{h - 3} Z", fill="#ffffff"),
            el("path", d=f"M{w} 0 V{h} H0 L3 {h - 3} H{w - 3} V3 Z", fill="#8a8a8a"),
            el("rect", x=3.5, y=3.5, width=w - 7, height=h - 7, fill="none", stroke="#b0b0b0", stroke_width=1)]
    big, small = 30, 21
    base = 39
    gap = 3.5
    total = text_width("T", big, condense=1.05) + gap + text_width("ARVEL", small, track=1.9)
    x = (w - total) / 2
    for dx, dy, color, width in ((1.2, 1.2, "#5f6f5f", 4.2), (0, 0, "#0b5d1e", 4.6), (0, 0, "#22b43c", 2.6)):
        body.append(lettering("T", x + dx, base - big + dy, big, color, width * 1.1, condense=1.05))
        body.append(lettering("ARVEL", x + text_width("T", big, condense=1.05) + gap + dx, base - small + dy,
                              small, color, width, track=1.9))
    return document(w, h, body, defs)


def mini_card(cx, cy, angle, s, rank_glyph, color):
    w, h = 30, 42
    parts = [el("rect", x=cx - w / 2 + 1.5, y=cy - h / 2 + 2, width=w, height=h, rx=3, fill="#000000", opacity=0.3),
             el("rect", x=cx - w / 2, y=cy - h / 2, width=w, height=h, rx=3, fill="#ffffff", stroke="#444444",
                stroke_width=0.8),
             lettering(rank_glyph, cx - w / 2 + 5.5, cy - h / 2 + 3.5, 7, color, 1.4, anchor="middle"),
             suit(s, cx, cy + 3, 16, color)]
    return group(parts, transform=f"rotate({angle} {cx} {cy})")


def mini_back(cx, cy, angle):
    w, h = 30, 42
    parts = [el("rect", x=cx - w / 2, y=cy - h / 2, width=w, height=h, rx=3, fill="#ffffff", stroke="#444444",
                stroke_width=0.8),
             el("rect", x=cx - w / 2 + 3, y=cy - h / 2 + 3, width=w - 6, height=h - 6, rx=1.5, fill="#1e4f9c")]
    parts.append(el("path", d=f"M{cx - 9} {cy - 15} L{cx + 9} {cy + 15} M{cx + 9} {cy - 15} L{cx - 9} {cy + 15} "
                              f"M{cx} {cy - 15} V{cy + 15}", stroke="#8fb3ea", stroke_width=0.8))
    return group(parts, transform=f"rotate({angle} {cx} {cy})")


def portrait():
    w, h = 80, 310
    defs = [linear("dusk", [(0, "#0b3d1f"), (0.55, "#0f6b2e"), (1, "#083018")]),
            radial("glow", [(0, "#7dff9a"), (1, "#0f6b2e")], r=0.5)]
    body = [el("rect", width=w, height=h, fill="url(#dusk)"),
            el("ellipse", cx=40, cy=40, rx=40, ry=40, fill="url(#glow)", opacity=0.35)]
    # sparkles
    for i in range(16):
        x = (i * 23) % 70 + 5
        y = (i * 61) % 300 + 5
        body.append(el("circle", cx=x, cy=y, r=0.9 if i % 3 else 1.4, fill="#d8ffe0", opacity=0.8))
    cards = [("K", "H", RED, -14), ("Q", "S", "#141414", 10), ("J", "D", RED, -6), ("A", "C", "#141414", 16),
             ("K", "S", "#141414", -18), ("Q", "H", RED, 8)]
    for i, (rank, s, color, ang) in enumerate(cards):
        cx = 40 + 12 * math.sin(i * 1.3)
        cy = 32 + i * 42
        if i == 3:
            body.append(mini_back(cx, cy, ang))
        else:
            body.append(mini_card(cx, cy, ang, s, rank, color))
    # a stack the cards fall onto
    for k in range(4):
        body.append(el("rect", x=20 + k * 0.8, y=282 - k * 2.5, width=40, height=22, rx=3, fill="#ffffff",
                       stroke="#444444", stroke_width=0.8))
    body.append(suit("H", 34, 273.5, 10, RED))
    body.append(suit("S", 47, 273.5, 10, "#141414"))
    return document(w, h, body, defs)
