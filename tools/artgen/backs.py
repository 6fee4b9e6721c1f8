# SPDX-License-Identifier: GPL-3.0-or-later
# The 25 card backs: two lattices and 23 small illustrations, each in a white card frame.
import math

from svgkit import (CARD_H, CARD_W, EDGE, GREEN, document, el, group, lettering, linear, radial,
                    rounded_rect_path, star, transform_path)

X0, Y0, X1, Y1 = 4.0, 4.0, 67.0, 92.0  # the picture area inside the frame
W, H = X1 - X0, Y1 - Y0
CX, CY = CARD_W / 2, CARD_H / 2


def frame(content, defs=(), frame_color="#ffffff"):
    """Content first, then the frame over it: QtSvg has no clipping, so the frame and the corner
    mask cover whatever a drawing lets stray outside its area."""
    outer = rounded_rect_path(0.5, 0.5, CARD_W - 1, CARD_H - 1, 5.5)
    inner = rounded_rect_path(X0, Y0, W, H, 3)
    corners = f"M0 0H{CARD_W}V{CARD_H}H0Z " + rounded_rect_path(0, 0, CARD_W, CARD_H, 6)
    body = [el("rect", width=CARD_W, height=CARD_H, fill=GREEN)]
    body += content
    body.append(el("path", d=outer + " " + inner, fill=frame_color, fill_rule="evenodd"))
    body.append(el("path", d=rounded_rect_path(X0, Y0, W, H, 3), fill="none", stroke="#000000", stroke_opacity=0.3,
                   stroke_width=0.6))
    body.append(el("path", d=corners, fill=GREEN, fill_rule="evenodd"))
    body.append(el("path", d=outer, fill="none", stroke=EDGE, stroke_width=1))
    return document(CARD_W, CARD_H, body, defs)


def bg(color):
    return el("rect", x=X0 - 1, y=Y0 - 1, width=W + 2, height=H + 2, fill=color)


def lattice(base, line, accent, dot, step):
    parts = [bg(base)]
    d = []
    k = -H
    while k < W + H:
        d.append(f"M{X0 + k} {Y0} L{X0 + k + H} {Y1} M{X0 + k} {Y1} L{X0 + k + H} {Y0}")
        k += step
    parts.append(el("path", d=" ".join(d), stroke=line, stroke_width=1.2, fill="none"))
    dots = []
    for j in range(int(H / step * 2) + 2):
        for i in range(int(W / step * 2) + 2):
            if (i + j) % 2:
                continue
            x = X0 + i * step / 2
            y = Y0 + j * step / 2
            dots.append(f"M{x - 1.1:.2f} {y:.2f}a1.1 1.1 0 1 0 2.2 0a1.1 1.1 0 1 0 -2.2 0Z")
    parts.append(el("path", d="".join(dots), fill=dot))
    parts.append(el("rect", x=X0 + 3, y=Y0 + 3, width=W - 6, height=H - 6, fill="none", stroke=accent,
                    stroke_width=1.2))
    return parts


def classic1():
    return frame(lattice("#1e4f9c", "#8fb3ea", "#ffffff", "#ffffff", 7.5))


def classic2():
    parts = [bg("#a3162a")]
    d = []
    for x in range(int(X0), int(X1) + 6, 6):
        d.append(f"M{x} {Y0} V{Y1}")
    for y in range(int(Y0), int(Y1) + 6, 6):
        d.append(f"M{X0} {y} H{X1}")
    parts.append(el("path", d=" ".join(d), stroke="#d8505f", stroke_width=0.8))
    quads = []
    for j, y in enumerate(range(int(Y0) + 3, int(Y1), 6)):
        for i, x in enumerate(range(int(X0) + 3, int(X1), 6)):
            if (i + j) % 2 == 0:
                quads.append(f"M{x} {y - 2.2}L{x + 2.2} {y}L{x} {y + 2.2}L{x - 2.2} {y}Z")
    parts.append(el("path", d="".join(quads), fill="#f2c14e"))
    parts.append(el("rect", x=X0 + 3, y=Y0 + 3, width=W - 6, height=H - 6, fill="none",
                    stroke="#f2c14e", stroke_width=1.2))
    return frame(parts)


def robot():
    defs = [linear("rb", [(0, "#2b3f57"), (1, "#0f1a29")])]
    p = [el("rect", x=X0 - 1, y=Y0 - 1, width=W + 2, height=H + 2, fill="url(#rb)")]
    p.append(el("path", d=f"M{CX} 14 V21", stroke="#9aa6b2", stroke_width=1.5))
    p.append(el("circle", cx=CX, cy=13, r=2.4, fill="#ff5252"))
    p.append(el("rect", x=CX - 13, y=21, width=26, height=19, rx=4, fill="#b8c4cf", stroke="#5f6e7c", stroke_width=1))
    p.append(el("rect", x=CX - 10, y=25, width=20, height=8, rx=3, fill="#1b2633"))
    p.append(el("circle", cx=CX - 5, cy=29, r=2.4, fill="#46e0ff"))
    p.append(el("circle", cx=CX + 5, cy=29, r=2.4, fill="#46e0ff"))
    p.append(el("path", d=f"M{CX - 6} 36.5 H{CX + 6}", stroke="#5f6e7c", stroke_width=1.4, stroke_dasharray="2 1"))
    p.append(el("rect", x=CX - 3, y=40, width=6, height=3, fill="#7d8b98"))
    p.append(el("rect", x=CX - 16, y=43, width=32, height=26, rx=3, fill="#c9d3dc", stroke="#5f6e7c", stroke_width=1))
    p.append(el("rect", x=CX - 9, y=48, width=18, height=10, rx=1.5, fill="#2a3a4c"))
    for i, c in enumerate(("#ffd54f", "#66bb6a", "#ef5350")):
        p.append(el("circle", cx=CX - 5 + 5 * i, cy=53, r=1.8, fill=c))
    p.append(el("path", d=f"M{CX - 16} 47 L{CX - 24} 58 L{CX - 22} 66", fill="none", stroke="#b8c4cf",
                stroke_width=4, stroke_linecap="round", stroke_linejoin="round"))
    p.append(el("path", d=f"M{CX + 16} 47 L{CX + 24} 40 L{CX + 26} 31", fill="none", stroke="#b8c4cf",
                stroke_width=4, stroke_linecap="round", stroke_linejoin="round"))
    p.append(el("rect", x=CX - 12, y=69, width=8, height=12, fill="#8b99a6"))
    p.append(el("rect", x=CX + 4, y=69, width=8, height=12, fill="#8b99a6"))
    p.append(el("rect", x=CX - 15, y=80, width=12, height=5, rx=2, fill="#5f6e7c"))
    p.append(el("rect", x=CX + 3, y=80, width=12, height=5, rx=2, fill="#5f6e7c"))
    return frame(p, defs)


def rose(cx, cy, r, petal, dark, light):
    parts = [el("circle", cx=cx, cy=cy, r=r, fill=petal)]
    # a spiral of petal edges
    d = []
    for k in range(3):
        rr = r * (0.85 - 0.25 * k)
        d.append(f"M{cx - rr:.2f} {cy + 0.2 * rr:.2f} C{cx - rr:.2f} {cy - rr:.2f} {cx + rr:.2f} {cy - rr:.2f} "
                 f"{cx + rr * 0.9:.2f} {cy + 0.1 * rr:.2f}")
        d.append(f"M{cx + rr * 0.7:.2f} {cy + 0.6 * rr:.2f} C{cx + 0.2 * rr:.2f} {cy + rr:.2f} "
                 f"{cx - 0.6 * rr:.2f} {cy + 0.9 * rr:.2f} {cx - 0.8 * rr:.2f} {cy + 0.4 * rr:.2f}")
    parts.append(el("path", d=" ".join(d), fill="none", stroke=dark, stroke_width=max(0.7, r / 8),
                    stroke_linecap="round"))
    parts.append(el("circle", cx=cx - r * 0.35, cy=cy - r * 0.4, r=r * 0.22, fill=light, opacity=0.6))
    return parts


def leaf(x, y, length, angle, color, vein=None):
    a = math.radians(angle)
    ex, ey = x + length * math.cos(a), y + length * math.sin(a)
    nx, ny = -math.sin(a) * length * 0.35, math.cos(a) * length * 0.35
    mx, my = (x + ex) / 2, (y + ey) / 2
    d = (f"M{x:.2f} {y:.2f} Q{mx + nx:.2f} {my + ny:.2f} {ex:.2f} {ey:.2f} "
         f"Q{mx - nx:.2f} {my - ny:.2f} {x:.2f} {y:.2f} Z")
    out = [el("path", d=d, fill=color)]
    if vein:
        out.append(el("path", d=f"M{x:.2f} {y:.2f} L{ex:.2f} {ey:.2f}", stroke=vein, stroke_width=0.6))
    return out


def red_roses():
    p = [bg("#1c3b24")]
    for x, y, ang in ((20, 60, 200), (50, 64, -30), (30, 76, 150), (44, 40, -60), (24, 40, 220)):
        p += leaf(x, y, 13, ang, "#3f8a3c", "#2a5e28")
    p += rose(24, 33, 10, "#d21f2d", "#7c0a14", "#ff8a8a")
    p += rose(46, 50, 11, "#c5162a", "#72060f", "#ff8a8a")
    p += rose(25, 66, 9.5, "#e02a38", "#7c0a14", "#ff9a9a")
    p += rose(48, 78, 7, "#b3122a", "#6a0610", "#ff8a8a")
    return frame(p)


def plant(leaf_color, vein, pot, pot_dark, bg_color, fern):
    p = [bg(bg_color)]
    p.append(el("path", d=f"M{CX} 74 V40", stroke=vein, stroke_width=1.4))
    if fern:
        for i in range(7):
            y = 70 - i * 7.5
            ln = 20 - i * 2.2
            p += leaf(CX, y, ln, 200 - i * 4, leaf_color, vein)
            p += leaf(CX, y - 3, ln, -20 + i * 4, leaf_color, vein)
        p += leaf(CX, 20, 10, -90, leaf_color, vein)
    else:
        for x, y, ln, ang in ((CX, 62, 22, 205), (CX, 60, 22, -25), (CX, 48, 20, 235), (CX, 46, 20, -55),
                              (CX, 40, 22, -90), (CX, 66, 18, 160), (CX, 66, 18, 20)):
            p += leaf(x, y, ln, ang, leaf_color, vein)
    p.append(el("path", d=f"M{CX - 15} 72 L{CX + 15} 72 L{CX + 11} 89 L{CX - 11} 89 Z", fill=pot))
    p.append(el("rect", x=CX - 17, y=69, width=34, height=5, rx=1.5, fill=pot_dark))
    return frame(p)


def dark_plant():
    return plant("#1b1f1d", "#4a5a50", "#8d4a2a", "#6b3419", "#d9d4c4", fern=False)


def blue_plant():
    return plant("#2f6fd6", "#123d8a", "#e6e6e6", "#b0b0b0", "#fbf3dc", fern=True)


def fish(cx, cy, length, body, fin, flip=False, stripe=None):
    s = -1 if flip else 1
    h = length * 0.42
    d = (f"M{cx - s * length / 2:.2f} {cy:.2f} C{cx - s * length / 4:.2f} {cy - h:.2f} "
         f"{cx + s * length / 4:.2f} {cy - h:.2f} {cx + s * length * 0.35:.2f} {cy:.2f} "
         f"C{cx + s * length / 4:.2f} {cy + h:.2f} {cx - s * length / 4:.2f} {cy + h:.2f} "
         f"{cx - s * length / 2:.2f} {cy:.2f} Z")
    tail = (f"M{cx + s * length * 0.3:.2f} {cy:.2f} L{cx + s * length * 0.55:.2f} {cy - h * 0.7:.2f} "
            f"L{cx + s * length * 0.55:.2f} {cy + h * 0.7:.2f} Z")
    out = [el("path", d=tail, fill=fin), el("path", d=d, fill=body)]
    if stripe:
        out.append(el("path", d=f"M{cx:.2f} {cy - h * 0.7:.2f} Q{cx - s * length * 0.08:.2f} {cy:.2f} "
                                f"{cx:.2f} {cy + h * 0.7:.2f}", fill="none", stroke=stripe,
                      stroke_width=length * 0.08))
    out.append(el("circle", cx=cx - s * length * 0.3, cy=cy - h * 0.15, r=length * 0.07, fill="#ffffff"))
    out.append(el("circle", cx=cx - s * length * 0.31, cy=cy - h * 0.15, r=length * 0.04, fill="#111111"))
    return out


def bubbles(points):
    return [el("circle", cx=x, cy=y, r=r, fill="none", stroke="#d8f3ff", stroke_width=0.7) for x, y, r in points]


def four_fish():
    defs = [linear("sea4", [(0, "#49b6e8"), (1, "#0b4f8a")])]
    p = [el("rect", x=X0 - 1, y=Y0 - 1, width=W + 2, height=H + 2, fill="url(#sea4)")]
    p += fish(26, 20, 22, "#ff9f1c", "#e76f00", stripe="#ffffff")
    p += fish(46, 40, 22, "#ffd60a", "#e0a800", flip=True)
    p += fish(24, 60, 22, "#ff5d8f", "#d8336a")
    p += fish(45, 79, 22, "#7ae582", "#34a853", flip=True)
    p += bubbles([(52, 16, 2), (56, 11, 1.4), (14, 44, 1.6), (16, 38, 1)])
    return frame(p, defs)


def three_fish():
    defs = [linear("sea3", [(0, "#0e7c86"), (1, "#05323a")])]
    p = [el("rect", x=X0 - 1, y=Y0 - 1, width=W + 2, height=H + 2, fill="url(#sea3)")]
    p.append(el("path", d=f"M{X0} 86 Q20 80 30 86 T50 86 T70 86 V{Y1 + 1} H{X0 - 1} Z", fill="#d8c38e"))
    for x in (14, 56):
        p.append(el("path", d=f"M{x} 86 Q{x - 4} 76 {x} 68 Q{x + 4} 60 {x} 52", fill="none", stroke="#3aa35b",
                    stroke_width=2))
    p += fish(35, 22, 34, "#ff6b35", "#c44512", stripe="#ffffff")
    p += fish(36, 46, 30, "#3a86ff", "#1d4fbf", flip=True, stripe="#bde0fe")
    p += fish(35, 68, 26, "#ffbe0b", "#c98f00", stripe="#7a4f00")
    p += bubbles([(16, 12, 1.6), (14, 18, 1.1)])
    return frame(p, defs)


def cake():
    p = [bg("#ffe1ec")]
    dots = "".join(f"M{x} {y}h1.4v1.4h-1.4Z" for x in range(8, 66, 9) for y in range(8, 92, 9))
    p.append(el("path", d=dots, fill="#ffc2d6"))
    p.append(el("ellipse", cx=CX, cy=80, rx=26, ry=5, fill="#ffffff", stroke="#d9b3c2", stroke_width=0.8))
    # a slice of layered cake
    p.append(el("path", d="M12 52 L56 40 L58 76 L14 80 Z", fill="#f4d79b"))
    p.append(el("path", d="M13 62 L57 54 L57.5 60 L13.4 68 Z", fill="#8b4a2b"))
    p.append(el("path", d="M12 52 L56 40 L56.6 47 L12.4 57 Z", fill="#ffffff"))
    p.append(el("path", d="M12 52 C16 58 18 50 22 56 C26 62 28 50 32 53 C36 58 38 47 42 50 C46 55 48 44 52 47"
                          " C54 48 55 44 56 40", fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round"))
    p.append(el("path", d="M56 40 L58 76 L63 73 L61 38 Z", fill="#e9c27c"))
    p.append(el("circle", cx=34, cy=40, r=6, fill="#d0142c"))
    p.append(el("circle", cx=32, cy=38, r=1.8, fill="#ff9aa8"))
    p.append(el("path", d="M35 34 C36 28 40 24 44 22", fill="none", stroke="#3d7a2a", stroke_width=1.2))
    p.append(el("path", d="M20 46 Q24 43 28 45 M42 42 Q46 40 50 42", fill="none", stroke="#ff8fb1",
                stroke_width=1.5, stroke_linecap="round"))
    return frame(p)


def castle():
    defs = [linear("night", [(0, "#0a0f2e"), (1, "#27306b")])]
    p = [el("rect", x=X0 - 1, y=Y0 - 1, width=W + 2, height=H + 2, fill="url(#night)")]
    stars = [(12, 12), (22, 22), (58, 30), (40, 14), (16, 34), (30, 8), (62, 12), (48, 26)]
    for x, y in stars:
        p.append(el("polygon", points=star(x, y, 1.8, 0.7), fill="#fff6c2"))
    p.append(el("circle", cx=53, cy=17, r=8, fill="#fff1a8"))
    p.append(el("circle", cx=57, cy=14, r=7, fill="#0d1335"))
    sil = ("M4 92 L4 60 L10 60 L10 55 L13 55 L13 60 L16 60 L16 46 L14 46 L19 36 L24 46 L22 46 L22 58 "
           "L28 58 L28 40 L26 40 L33 26 L40 40 L38 40 L38 58 L46 58 L46 48 L44 48 L49 38 L54 48 L52 48 "
           "L52 62 L58 62 L58 57 L61 57 L61 62 L67 62 L67 92 Z")
    p.append(el("path", d=sil, fill="#06081a"))
    for x, y in ((19, 50), (33, 44), (33, 52), (49, 54), (31.5, 70), (12, 68), (58, 70)):
        p.append(el("rect", x=x - 1.2, y=y - 2, width=2.4, height=3.6, rx=1, fill="#ffcc4d"))
    p.append(el("path", d="M29 92 L29 80 C29 75 38 75 38 80 L38 92 Z", fill="#2b1a0a"))
    p.append(el("path", d="M33 26 L33 18 L39 20 L33 22", fill="#c0392b", stroke="#888", stroke_width=0.5))
    return frame(p, defs)


def palm_beach():
    defs = [linear("sky", [(0, "#3fa9f5"), (1, "#bfe8ff")]), linear("sea", [(0, "#0096c7"), (1, "#48cae4")])]
    p = [el("rect", x=X0 - 1, y=Y0 - 1, width=W + 2, height=H + 2, fill="url(#sky)")]
    p.append(el("circle", cx=52, cy=18, r=8, fill="#ffd23f"))
    p.append(el("rect", x=X0 - 1, y=58, width=W + 2, height=16, fill="url(#sea)"))
    p.append(el("path", d="M8 64 Q12 62 16 64 M40 68 Q44 66 48 68 M54 62 Q58 60 62 62", fill="none",
                stroke="#ffffff", stroke_width=0.9))
    p.append(el("path", d=f"M{X0 - 1} 76 Q30 66 {X1 + 1} 74 V{Y1 + 1} H{X0 - 1} Z", fill="#f2d48b"))
    p.append(el("path", d="M24 84 C24 68 20 50 28 32", fill="none", stroke="#8b5a2b", stroke_width=3.5,
                stroke_linecap="round"))
    p.append(el("path", d="M24 84 C24 68 20 50 28 32", fill="none", stroke="#6b3f17", stroke_width=3.5,
                stroke_dasharray="1 3"))
    for ang, ln in ((-160, 18), (-120, 16), (-60, 16), (-20, 18), (20, 14), (160, 14)):
        p += leaf(28, 32, ln, ang, "#2e9e44", "#1b6b2a")
    p.append(el("circle", cx=26.5, cy=35, r=2, fill="#6b3f17"))
    p.append(el("circle", cx=29.5, cy=35.5, r=2, fill="#6b3f17"))
    p.append(el("path", d="M44 80 L52 80 L48 72 Z", fill="#e63946"))
    p.append(el("path", d="M48 72 L48 86", stroke="#555", stroke_width=0.8))
    return frame(p, defs)


def smiley(cx, cy, r, color, dark, blush=None, wink=False, bow=None):
    out = [el("circle", cx=cx, cy=cy, r=r, fill=color, stroke=dark, stroke_width=1)]
    ex = r * 0.35
    ey = cy - r * 0.2
    out.append(el("ellipse", cx=cx - ex, cy=ey, rx=r * 0.1, ry=r * 0.17, fill=dark))
    if wink:
        out.append(el("path", d=f"M{cx + ex - r * 0.15:.2f} {ey:.2f} Q{cx + ex:.2f} {ey - r * 0.15:.2f} "
                                f"{cx + ex + r * 0.15:.2f} {ey:.2f}", fill="none", stroke=dark, stroke_width=1.3,
                      stroke_linecap="round"))
    else:
        out.append(el("ellipse", cx=cx + ex, cy=ey, rx=r * 0.1, ry=r * 0.17, fill=dark))
    out.append(el("path", d=f"M{cx - r * 0.5:.2f} {cy + r * 0.2:.2f} Q{cx:.2f} {cy + r * 0.8:.2f} "
                            f"{cx + r * 0.5:.2f} {cy + r * 0.2:.2f}", fill="none", stroke=dark,
                  stroke_width=1.6, stroke_linecap="round"))
    if blush:
        out.append(el("circle", cx=cx - r * 0.6, cy=cy + r * 0.15, r=r * 0.14, fill=blush))
        out.append(el("circle", cx=cx + r * 0.6, cy=cy + r * 0.15, r=r * 0.14, fill=blush))
    if bow:
        bx, by = cx + r * 0.55, cy - r * 0.8
        out.append(el("path", d=f"M{bx:.2f} {by:.2f} L{bx - 5:.2f} {by - 4:.2f} L{bx - 5:.2f} {by + 4:.2f} Z "
                                f"M{bx:.2f} {by:.2f} L{bx + 5:.2f} {by - 4:.2f} L{bx + 5:.2f} {by + 4:.2f} Z",
                      fill=bow))
    return out


def us():
    p = [bg("#ffb3c7")]
    hearts = "".join(
        f"M{x} {y + 1.5}C{x - 3} {y - 1} {x - 1.5} {y - 3} {x} {y - 1.2}C{x + 1.5} {y - 3} {x + 3} {y - 1} {x} {y + 1.5}Z"
        for x, y in ((12, 12), (58, 14), (36, 10), (10, 86), (60, 84), (36, 88)))
    p.append(el("path", d=hearts, fill="#e63973"))
    p += smiley(24, 44, 13, "#ffd93d", "#5a3b00", blush="#ff8a65")
    p += smiley(47, 56, 12, "#ffd93d", "#5a3b00", blush="#ff8a65", wink=True, bow="#e63973")
    p.append(lettering(":)", CX, 74, 6, "#7a1f3d", 1.4, anchor="middle"))
    return frame(p)


def sad_kitten():
    p = [bg("#c9c3e6")]
    p.append(el("path", d="M14 88 C12 66 20 56 35.5 56 C51 56 59 66 57 88 Z", fill="#9e9e9e"))
    p.append(el("path", d="M55 80 C66 78 66 64 60 62", fill="none", stroke="#9e9e9e", stroke_width=4,
                stroke_linecap="round"))
    p.append(el("path", d="M14 38 L12 14 L28 26 Z M57 38 L59 14 L43 26 Z", fill="#8a8a8a"))
    p.append(el("path", d="M15.5 32 L14.5 19 L24 26 Z M55.5 32 L56.5 19 L47 26 Z", fill="#f2a7b5"))
    p.append(el("ellipse", cx=CX, cy=42, rx=22, ry=18, fill="#a8a8a8"))
    for sx in (-1, 1):
        ex = CX + sx * 9
        p.append(el("ellipse", cx=ex, cy=40, rx=6, ry=7, fill="#ffffff"))
        p.append(el("circle", cx=ex, cy=42, r=4.6, fill="#2e2e2e"))
        p.append(el("circle", cx=ex - 1.5, cy=40, r=1.6, fill="#ffffff"))
        p.append(el("path", d=f"M{ex - sx * 6} 31 L{ex + sx * 4} 33", stroke="#555", stroke_width=1.2,
                    stroke_linecap="round"))
    p.append(el("path", d="M33.5 48 L37.5 48 L35.5 50.5 Z", fill="#e57f94"))
    p.append(el("path", d="M31 55 Q35.5 51 40 55", fill="none", stroke="#444", stroke_width=1.2,
                stroke_linecap="round"))
    p.append(el("path", d="M10 46 L24 48 M10 51 L24 50 M61 46 L47 48 M61 51 L47 50", stroke="#eeeeee",
                stroke_width=0.6))
    p.append(el("path", d="M27 48 C25 52 26 55 28 55 C30 55 30 52 27 48 Z", fill="#6ec6ff"))
    return frame(p)


def teddy(cx, cy, s, fur, dark, muzzle):
    out = []
    for dx in (-1, 1):
        out.append(el("circle", cx=cx + dx * 11 * s, cy=cy - 11 * s, r=6 * s, fill=fur))
        out.append(el("circle", cx=cx + dx * 11 * s, cy=cy - 11 * s, r=3.2 * s, fill=muzzle))
    out.append(el("ellipse", cx=cx, cy=cy + 26 * s, rx=15 * s, ry=17 * s, fill=fur))
    out.append(el("ellipse", cx=cx, cy=cy + 28 * s, rx=9 * s, ry=11 * s, fill=muzzle))
    for dx in (-1, 1):
        out.append(el("ellipse", cx=cx + dx * 16 * s, cy=cy + 20 * s, rx=5 * s, ry=9 * s, fill=fur,
                      transform=f"rotate({-dx * 25} {cx + dx * 16 * s} {cy + 20 * s})"))
        out.append(el("ellipse", cx=cx + dx * 10 * s, cy=cy + 42 * s, rx=7 * s, ry=5 * s, fill=fur))
        out.append(el("ellipse", cx=cx + dx * 10 * s, cy=cy + 43 * s, rx=4 * s, ry=3 * s, fill=muzzle))
    out.append(el("circle", cx=cx, cy=cy, r=14 * s, fill=fur))
    out.append(el("ellipse", cx=cx, cy=cy + 5 * s, rx=6.5 * s, ry=5 * s, fill=muzzle))
    out.append(el("ellipse", cx=cx, cy=cy + 3 * s, rx=2.4 * s, ry=1.8 * s, fill=dark))
    out.append(el("path", d=f"M{cx - 2.5 * s} {cy + 6.5 * s} Q{cx} {cy + 8.5 * s} {cx + 2.5 * s} {cy + 6.5 * s}",
                  fill="none", stroke=dark, stroke_width=0.9))
    out.append(el("circle", cx=cx - 5.5 * s, cy=cy - 3 * s, r=1.8 * s, fill=dark))
    out.append(el("circle", cx=cx + 5.5 * s, cy=cy - 3 * s, r=1.8 * s, fill=dark))
    return out


def pink_bear():
    p = [bg("#fff0f5")]
    p += teddy(CX, 30, 1.0, "#f48fb1", "#5d2a3a", "#fce4ec")
    p.append(el("path", d=f"M{CX - 6} 42 L{CX} 45 L{CX + 6} 42 L{CX + 6} 48 L{CX} 45 L{CX - 6} 48 Z",
                fill="#d81b60"))
    p.append(el("path", d="M49 66 C45 62 42 66 49 71 C56 66 53 62 49 66 Z", fill="#d81b60"))
    return frame(p)


def bunny(cx, cy, s, fur, inner, eyes_closed=False):
    out = []
    for dx in (-1, 1):
        ex = cx + dx * 5 * s
        out.append(el("ellipse", cx=ex, cy=cy - 14 * s, rx=3.6 * s, ry=11 * s, fill=fur,
                      transform=f"rotate({dx * 12} {ex} {cy - 4 * s})"))
        out.append(el("ellipse", cx=ex, cy=cy - 14 * s, rx=1.8 * s, ry=8 * s, fill=inner,
                      transform=f"rotate({dx * 12} {ex} {cy - 4 * s})"))
    out.append(el("circle", cx=cx, cy=cy, r=9 * s, fill=fur))
    for dx in (-1, 1):
        if eyes_closed:
            out.append(el("path", d=f"M{cx + dx * 4.5 * s - 1.6 * s} {cy - 1 * s} Q{cx + dx * 4.5 * s} {cy + 0.6 * s} "
                                    f"{cx + dx * 4.5 * s + 1.6 * s} {cy - 1 * s}", fill="none", stroke="#333",
                          stroke_width=0.9))
        else:
            out.append(el("circle", cx=cx + dx * 3.8 * s, cy=cy - 1 * s, r=1.3 * s, fill="#222"))
    out.append(el("path", d=f"M{cx - 1.3 * s} {cy + 2.5 * s} L{cx + 1.3 * s} {cy + 2.5 * s} L{cx} {cy + 4 * s} Z",
                  fill="#e57f94"))
    return out


def hanging_bunny():
    p = [bg("#d7f0ff")]
    p.append(el("path", d="M4 13 Q35.5 19 67 13", fill="none", stroke="#6d4c41", stroke_width=1.2))
    fur, line, inner = "#fbfbfb", "#9aaab4", "#f8bbd0"
    # pegged to the line by its ears, the body dangling below
    for dx in (-4.5, 4.5):
        p.append(el("path", d=f"M{CX + dx} 17 C{CX + dx * 1.6} 24 {CX + dx * 1.4} 30 {CX + dx * 0.8} 36",
                    fill="none", stroke=line, stroke_width=5.6, stroke_linecap="round"))
        p.append(el("path", d=f"M{CX + dx} 17 C{CX + dx * 1.6} 24 {CX + dx * 1.4} 30 {CX + dx * 0.8} 36",
                    fill="none", stroke=fur, stroke_width=4.2, stroke_linecap="round"))
        p.append(el("path", d=f"M{CX + dx} 20 C{CX + dx * 1.5} 25 {CX + dx * 1.35} 29 {CX + dx * 0.9} 33",
                    fill="none", stroke=inner, stroke_width=1.6, stroke_linecap="round"))
        p.append(el("rect", x=CX + dx - 1.8, y=11, width=3.6, height=9, rx=1, fill="#ffb74d", stroke="#c77800",
                    stroke_width=0.5))
    for dx in (-1, 1):
        p.append(el("ellipse", cx=CX + dx * 9, cy=57, rx=3, ry=8, fill=fur, stroke=line, stroke_width=0.8,
                    transform=f"rotate({dx * 12} {CX + dx * 9} 57)"))
        p.append(el("ellipse", cx=CX + dx * 6, cy=80, rx=4, ry=7, fill=fur, stroke=line, stroke_width=0.8))
    p.append(el("ellipse", cx=CX, cy=63, rx=11, ry=15, fill=fur, stroke=line, stroke_width=0.8))
    p.append(el("ellipse", cx=CX, cy=66, rx=6, ry=8, fill="#fff0f5"))
    p.append(el("circle", cx=CX, cy=42, r=10, fill=fur, stroke=line, stroke_width=0.8))
    for dx in (-1, 1):
        p.append(el("path", d=f"M{CX + dx * 4.2 - 1.8} 41 Q{CX + dx * 4.2} 43 {CX + dx * 4.2 + 1.8} 41",
                    fill="none", stroke="#333333", stroke_width=1, stroke_linecap="round"))
        p.append(el("circle", cx=CX + dx * 6.5, cy=45.5, r=1.6, fill="#ffc1d3"))
    p.append(el("path", d=f"M{CX - 1.4} 44.5 L{CX + 1.4} 44.5 L{CX} 46 Z", fill="#e57f94"))
    p.append(el("path", d=f"M{CX - 2} 48 Q{CX} 49.5 {CX + 2} 48", fill="none", stroke="#777777", stroke_width=0.8))
    return frame(p)


def two_bunnies():
    defs = [linear("meadow", [(0, "#bfe7ff"), (0.62, "#e8f7ff"), (0.62, "#7cc36b"), (1, "#4d9a3f")])]
    p = [el("rect", x=X0 - 1, y=Y0 - 1, width=W + 2, height=H + 2, fill="url(#meadow)")]
    for cx, fur, inner in ((22, "#c8a27a", "#f3c6c6"), (49, "#f5f5f5", "#f8bbd0")):
        p.append(el("ellipse", cx=cx, cy=70, rx=11, ry=12, fill=fur))
        p.append(el("circle", cx=cx + (9 if cx < 30 else -9), cy=76, r=3, fill="#ffffff"))
        p.append(el("ellipse", cx=cx - 5, cy=82, rx=5, ry=2.5, fill=fur))
        p.append(el("ellipse", cx=cx + 5, cy=82, rx=5, ry=2.5, fill=fur))
        p += bunny(cx, 50, 1.05, fur, inner)
    for x in (10, 36, 61):
        p.append(el("circle", cx=x, cy=88, r=1.6, fill="#ffeb3b"))
    p.append(el("circle", cx=56, cy=14, r=5, fill="#ffd23f"))
    return frame(p, defs)


def rose_in_shadow():
    defs = [radial("shade", [(0, "#4a2030"), (0.6, "#1e0c14"), (1, "#050204")], cx=0.6, cy=0.35, r=0.8)]
    p = [el("rect", x=X0 - 1, y=Y0 - 1, width=W + 2, height=H + 2, fill="url(#shade)")]
    p.append(el("path", d="M36 44 C34 60 38 72 34 92", fill="none", stroke="#1f3a1c", stroke_width=2))
    p += leaf(35, 62, 16, 200, "#22401f", "#0f200e")
    p += leaf(36, 72, 14, -20, "#22401f", "#0f200e")
    p += rose(38, 34, 14, "#9c1226", "#3a030b", "#e0566e")
    p.append(el("path", d="M4 56 C20 50 30 70 67 64 V92 H4 Z", fill="#000000", opacity=0.45))
    return frame(p, defs)


def pink_rose():
    p = [bg("#f3fff0")]
    p.append(el("path", d="M35 46 C33 62 37 76 35 90", fill="none", stroke="#3c8d2f", stroke_width=2))
    p += leaf(34, 64, 16, 210, "#5cb54a", "#2e7d32")
    p += leaf(36, 74, 15, -30, "#5cb54a", "#2e7d32")
    p.append(el("path", d="M29 88 L28 84 M41 86 L42 82", stroke="#3c8d2f", stroke_width=1))
    p += rose(35.5, 32, 16, "#f48fb1", "#c2185b", "#ffe0ec")
    for x, y in ((12, 14), (60, 20), (14, 50), (58, 54)):
        p.append(el("circle", cx=x, cy=y, r=2, fill="#f8bbd0"))
    return frame(p)


def glasses_baby():
    p = [bg("#b9f6ca")]
    p.append(el("path", d="M14 92 C14 70 22 64 35.5 64 C49 64 57 70 57 92 Z", fill="#81d4fa"))
    p.append(el("path", d="M29 64 L35.5 72 L42 64", fill="#ffffff"))
    p.append(el("circle", cx=CX, cy=40, r=22, fill="#ffdfc4"))
    p.append(el("circle", cx=14, cy=42, r=4, fill="#ffd0b0"))
    p.append(el("circle", cx=57, cy=42, r=4, fill="#ffd0b0"))
    p.append(el("path", d="M33 19 C30 14 36 12 37 16", fill="none", stroke="#8d6e63", stroke_width=1.4,
                stroke_linecap="round"))
    for dx in (-1, 1):
        ex = CX + dx * 9
        p.append(el("circle", cx=ex, cy=39, r=8, fill="#e3f2fd", stroke="#1a1a1a", stroke_width=2.4))
        p.append(el("circle", cx=ex, cy=40, r=3.4, fill="#3e2723"))
        p.append(el("circle", cx=ex - 1.2, cy=38.8, r=1.2, fill="#ffffff"))
    p.append(el("path", d=f"M{CX - 1} 39 H{CX + 1}", stroke="#1a1a1a", stroke_width=2.4))
    p.append(el("circle", cx=CX - 14, cy=50, r=2.6, fill="#ffab91"))
    p.append(el("circle", cx=CX + 14, cy=50, r=2.6, fill="#ffab91"))
    p.append(el("ellipse", cx=CX, cy=54, rx=3, ry=2.2, fill="#d84315"))
    return frame(p)


def elephant():
    defs = [linear("sav", [(0, "#ffcc80"), (0.7, "#ffe0b2"), (0.7, "#c5a45a"), (1, "#a6843c")])]
    p = [el("rect", x=X0 - 1, y=Y0 - 1, width=W + 2, height=H + 2, fill="url(#sav)")]
    p.append(el("circle", cx=18, cy=18, r=7, fill="#ff7043"))
    g = "#8e99a4"
    p.append(el("ellipse", cx=40, cy=56, rx=20, ry=15, fill=g))
    for x in (26, 35, 45, 53):
        p.append(el("rect", x=x - 3.5, y=62, width=7, height=18, rx=2, fill=g))
    p.append(el("path", d="M59 52 C64 56 63 62 60 64", fill="none", stroke=g, stroke_width=1.5))
    p.append(el("circle", cx=20, cy=44, r=12, fill=g))
    p.append(el("path", d="M12 48 C8 58 10 70 16 74 C18 75 19 73 18 71 C14 66 15 58 18 52 Z", fill=g))
    p.append(el("ellipse", cx=28, cy=44, rx=9, ry=12, fill="#7b8691"))
    p.append(el("circle", cx=16, cy=41, r=1.6, fill="#1c1c1c"))
    p.append(el("path", d="M13 52 C11 55 12 57 14 57", fill="none", stroke="#fffbe6", stroke_width=2,
                stroke_linecap="round"))
    return frame(p, defs)


def spy_hero():
    p = [bg("#ff9f1c")]
    rays = "".join(f"M{CX} 40 L{CX + 80 * math.cos(math.radians(a)):.1f} {40 + 80 * math.sin(math.radians(a)):.1f} "
                   f"L{CX + 80 * math.cos(math.radians(a + 12)):.1f} {40 + 80 * math.sin(math.radians(a + 12)):.1f} Z"
                   for a in range(0, 360, 24))
    p.append(el("path", d=rays, fill="#c2185b"))
    p.append(el("path", d="M12 92 C12 74 22 68 35.5 68 C49 68 59 74 59 92 Z", fill="#3949ab"))
    p.append(el("path", d="M28 68 C26 74 30 78 35.5 84 C41 78 45 74 43 68 Z", fill="#ffffff"))
    p.append(el("path", d="M29 70 Q32 73 29 76 M42 70 Q39 73 42 76", fill="none", stroke="#cccccc",
                stroke_width=0.8))
    p.append(el("ellipse", cx=CX, cy=44, rx=16, ry=20, fill="#f5cba7"))
    p.append(el("path", d="M19 40 C16 22 24 16 35.5 16 C47 16 55 22 52 40 C50 30 46 26 35.5 26 C25 26 21 30 19 40 Z",
                fill="#3e2723"))
    for dx in (-1, 1):
        p.append(el("rect", x=CX + dx * 7.5 - 6.5, y=36, width=13, height=11, rx=3, fill="#e8f4fd",
                    stroke="#111111", stroke_width=2.4))
        p.append(el("circle", cx=CX + dx * 7.5, cy=42, r=1.8, fill="#3a2a1a"))
    p.append(el("path", d="M24 34 L30 33 M41 33 L47 34", stroke="#3e2723", stroke_width=1.6))
    p.append(el("path", d="M26 54 C30 62 41 62 45 54 Z", fill="#ffffff", stroke="#5d2a1a", stroke_width=1))
    p.append(el("path", d="M29 55 L29.5 58 M32.5 55 L32.7 59.5 M35.5 55 V60 M38.5 55 L38.3 59.5 M42 55 L41.5 58",
                stroke="#c9b458", stroke_width=0.8))
    return frame(p)


def heroine():
    p = [bg("#020a04")]
    code = []
    for i, x in enumerate(range(6, 68, 5)):
        top = 6 + (i * 17) % 30
        for k in range(5):
            y = top + k * 9
            shade = ["#0b3d1a", "#137a31", "#1fbf4c", "#4cff7a", "#b8ffc8"][k]
            code.append((x, y, shade, i + k))
    for x, y, shade, seed in code:
        g = "M0 0 L2 0 L2 3 M0 1.5 L2 1.5" if seed % 3 == 0 else ("M1 0 L1 3 M0 3 L2 3" if seed % 3 == 1 else
                                                                  "M0 0 L2 3 M2 0 L0 3")
        p.append(el("path", d=transform_path(g, 1, 1.3, x, y), fill="none", stroke=shade, stroke_width=0.7))
    p.append(el("path", d="M14 92 C14 72 24 66 35.5 66 C47 66 57 72 57 92 Z", fill="#0a0a0a",
                stroke="#2e7d32", stroke_width=0.6))
    p.append(el("path", d="M31 66 L35.5 80 L40 66", fill="none", stroke="#1e1e1e", stroke_width=1))
    p.append(el("path", d="M20 50 C16 26 24 18 35.5 18 C47 18 55 26 51 50 C52 58 48 62 46 62 L25 62 C23 62 19 58 20 50 Z",
                fill="#050505", stroke="#1b5e20", stroke_width=0.6))
    p.append(el("ellipse", cx=CX, cy=44, rx=11, ry=15, fill="#e8c8b0"))
    p.append(el("path", d="M24 40 C26 32 45 32 47 40 L47 41 L24 41 Z", fill="#050505"))
    p.append(el("path", d="M25 42 L46 42 L45 47 C44 49 39 49 37.5 46 L33.5 46 C32 49 27 49 26 47 Z", fill="#000000",
                stroke="#5a5a5a", stroke_width=0.6))
    p.append(el("path", d="M27 43 L31 43", stroke="#4cff7a", stroke_width=0.7))
    p.append(el("path", d="M32 53 Q35.5 54.5 39 53", fill="none", stroke="#8e3b46", stroke_width=1.1))
    return frame(p)


def cartoon_head(cx, cy, skin, hair, eyes, mouth_open):
    out = [el("ellipse", cx=cx, cy=cy, rx=9, ry=11, fill=skin, stroke="#111", stroke_width=1.1)]
    out.append(el("path", d=hair, fill="#111", stroke="#111", stroke_width=0.6))
    for dx in (-1, 1):
        if eyes == "hollow":
            out.append(el("circle", cx=cx + dx * 4, cy=cy - 1, r=2.6, fill="#111"))
        else:
            out.append(el("circle", cx=cx + dx * 4, cy=cy - 1, r=2.6, fill="#ffffff", stroke="#111", stroke_width=0.8))
            out.append(el("circle", cx=cx + dx * 4, cy=cy - 0.5, r=0.9, fill="#111"))
    if mouth_open:
        out.append(el("path", d=f"M{cx - 4} {cy + 5} Q{cx} {cy + 10} {cx + 4} {cy + 5} Z", fill="#7a1020",
                      stroke="#111", stroke_width=0.8))
    else:
        out.append(el("path", d=f"M{cx - 4} {cy + 5} L{cx + 4} {cy + 5.5}", stroke="#111", stroke_width=1))
    return out


def band1():
    p = [bg("#f5d142")]
    p.append(el("rect", x=X0 - 1, y=58, width=W + 2, height=36, fill="#d34f2a"))
    p.append(el("path", d="M4 58 L20 50 L34 58 L50 48 L67 58", fill="none", stroke="#111", stroke_width=1.4))
    hair = f"M{CX - 10} 26 L{CX - 13} 16 L{CX - 5} 21 L{CX - 3} 12 L{CX + 2} 20 L{CX + 7} 12 L{CX + 8} 21 L{CX + 14} 17 L{CX + 10} 27 Z"
    p += cartoon_head(CX, 32, "#8fd3c6", hair, "hollow", True)
    p.append(el("path", d="M24 44 L47 44 L52 80 L19 80 Z", fill="#2b2b2b", stroke="#111", stroke_width=1))
    p.append(el("path", d="M14 74 L52 56", stroke="#111", stroke_width=2.2, stroke_linecap="round"))
    p.append(el("path", d="M16 66 C10 70 12 82 20 80 C26 84 32 76 28 70 C26 64 20 62 16 66 Z", fill="#e53935",
                stroke="#111", stroke_width=1))
    p.append(el("circle", cx=20, cy=72, r=2, fill="#111"))
    p.append(el("path", d="M52 56 L58 52", stroke="#111", stroke_width=3, stroke_linecap="round"))
    p.append(el("path", d="M22 86 L30 80 M49 86 L41 80", stroke="#111", stroke_width=4, stroke_linecap="round"))
    return frame(p)


def band2():
    p = [bg("#5e35b1")]
    p.append(el("circle", cx=CX, cy=40, r=26, fill="#7e57c2"))
    hair = f"M{CX - 10} 30 C{CX - 12} 16 {CX + 12} 14 {CX + 10} 30 C{CX + 6} 22 {CX - 2} 22 {CX - 10} 30 Z"
    p += cartoon_head(CX, 36, "#f0c9a0", hair, "round", True)
    p.append(el("path", d=f"M{CX - 10} 47 L{CX + 10} 47 L{CX + 14} 76 L{CX - 14} 76 Z", fill="#00acc1",
                stroke="#111", stroke_width=1))
    p.append(el("path", d=f"M{CX + 10} 50 L{CX + 18} 38", stroke="#111", stroke_width=2.4, stroke_linecap="round"))
    p.append(el("ellipse", cx=CX + 19, cy=35, rx=2.6, ry=3.6, fill="#bdbdbd", stroke="#111", stroke_width=0.8))
    # a drum kit in front
    p.append(el("ellipse", cx=CX, cy=80, rx=16, ry=9, fill="#ffffff", stroke="#111", stroke_width=1.2))
    p.append(el("ellipse", cx=CX, cy=80, rx=10, ry=5.5, fill="none", stroke="#e53935", stroke_width=1.5))
    p.append(el("path", d="M8 64 L22 66 M63 64 L49 66", stroke="#ffd54f", stroke_width=2))
    p.append(el("ellipse", cx=12, cy=63, rx=6, ry=1.6, fill="#ffd54f", stroke="#111", stroke_width=0.6))
    p.append(el("ellipse", cx=59, cy=63, rx=6, ry=1.6, fill="#ffd54f", stroke="#111", stroke_width=0.6))
    return frame(p)


def believe():
    defs = [linear("xsky", [(0, "#050814"), (1, "#1a2a3a")])]
    p = [el("rect", x=X0 - 1, y=Y0 - 1, width=W + 2, height=H + 2, fill="url(#xsky)")]
    for x, y in ((10, 30), (60, 26), (22, 38), (50, 40), (40, 8), (14, 12)):
        p.append(el("circle", cx=x, cy=y, r=0.7, fill="#ffffff"))
    # beam
    p.append(el("path", d="M31 32 L38 32 L52 76 L18 76 Z", fill="#d9ff9e", opacity=0.35))
    p.append(el("ellipse", cx=CX, cy=28, rx=20, ry=5, fill="#a9b4be", stroke="#5d6a75", stroke_width=0.8))
    p.append(el("path", d="M27 26 C27 16 44 16 44 26 Z", fill="#9be7ff", opacity=0.9))
    for x in (22, 29, 36, 43, 50):
        p.append(el("circle", cx=x, cy=29, r=1.2, fill="#ffee58"))
    trees = ("M4 92 L4 70 L8 60 L12 70 L10 70 L14 58 L18 72 L22 62 L26 74 L30 64 L34 76 L38 66 L42 74 "
             "L46 60 L50 70 L48 70 L53 56 L58 70 L62 62 L67 72 L67 92 Z")
    p.append(el("path", d=trees, fill="#02130a"))
    p.append(lettering("I WANT TO", CX, 78, 4.4, "#e8f5e9", 0.9, track=1.3, anchor="middle"))
    p.append(lettering("BELIEVE", CX, 85, 4.4, "#e8f5e9", 0.9, track=1.3, anchor="middle"))
    return frame(p, defs)


BACKS = [classic1, classic2, robot, red_roses, dark_plant, blue_plant, four_fish, three_fish, cake,
         castle, palm_beach, us, sad_kitten, pink_bear, hanging_bunny, two_bunnies, rose_in_shadow,
         pink_rose, glasses_baby, elephant, spy_hero, heroine, band1, band2, believe]
