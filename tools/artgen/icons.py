# SPDX-License-Identifier: GPL-3.0-or-later
# The game icon and the twenty everyday-program icons of the taskbar disguise.
from svgkit import document, el, group, lettering, linear, radial, star, suit

# Drawn on the pixel grid of their natural size, so that the 16 x 16 rendering stays sharp:
# one-unit lines sit on half units.


def tile(size, top, bottom, id_, radius=2.0):
    d = [linear(id_, [(0, top), (1, bottom)])]
    return d, el("rect", x=0.5, y=0.5, width=size - 1, height=size - 1, rx=radius,
                 fill=f"url(#{id_})", stroke=bottom, stroke_width=1)


def letter_tile(ch, top, bottom, id_, fg="#ffffff"):
    defs, t = tile(16, top, bottom, id_)
    return document(16, 16, [t, lettering(ch, 8, 4, 8, fg, 1.7, anchor="middle")], defs)


def page(x0=2.5, y0=0.5, w=10, h=15, fold=3.5, fill="#ffffff", edge="#6b6b6b"):
    return el("path", d=f"M{x0} {y0} H{x0 + w - fold} L{x0 + w} {y0 + fold} V{y0 + h} H{x0} Z "
                        f"M{x0 + w - fold} {y0} V{y0 + fold} H{x0 + w}",
              fill=fill, stroke=edge, stroke_width=1, stroke_linejoin="round")


def main_icon(size=32):
    defs = [radial("felt", [(0, "#2fae4a"), (1, "#0b6b1f")], r=0.7)]
    body = [el("rect", x=1, y=1, width=30, height=30, rx=6, fill="url(#felt)", stroke="#064d14",
               stroke_width=1.2)]
    # fanned about a point low in the tile; the outer cards' corners stay inside it
    for ang, mark, color in ((-28, "S", "#141414"), (0, "D", "#d0142c"), (28, "H", "#d0142c")):
        card = [el("rect", x=10.5, y=6.5, width=11, height=15.5, rx=1.8, fill="#ffffff", stroke="#333333",
                   stroke_width=0.9),
                suit(mark, 16, 12, 7, color)]
        body.append(group(card, transform=f"rotate({ang} 16 27)"))
    return document(size, size, body, defs)


def access():
    defs, t = tile(16, "#b0304a", "#6d1026", "ac")
    body = [t,
            el("ellipse", cx=8, cy=4.5, rx=4.5, ry=1.8, fill="#ffe3ea"),
            el("path", d="M3.5 4.5 V11.5 C3.5 13.9 12.5 13.9 12.5 11.5 V4.5 C12.5 6.9 3.5 6.9 3.5 4.5 Z",
               fill="#ffffff"),
            el("path", d="M3.5 8 C3.5 10.4 12.5 10.4 12.5 8", fill="none", stroke="#b0304a", stroke_width=0.9)]
    return document(16, 16, body, defs)


def acrobat():
    body = [page(fill="#d81e1e", edge="#7a0000"),
            el("path", d="M4.5 12 C7 8 6.5 4.5 6.5 4.5 C6 7 9 10 11 9.5", fill="none", stroke="#ffffff",
               stroke_width=1.2, stroke_linecap="round")]
    return document(16, 16, body)


def builder():
    defs, t = tile(16, "#3b73c4", "#173e7a", "bcb")
    body = [t,
            el("path", d="M3 5.5 L8 2.5 L13 5.5 Z", fill="#ffd54f"),
            el("rect", x=3, y=12, width=10, height=1.6, fill="#ffd54f"),
            el("path", d="M4.5 6.5 V11.5 M8 6.5 V11.5 M11.5 6.5 V11.5", stroke="#ffffff", stroke_width=1.5)]
    return document(16, 16, body, defs)


def dreamweaver():
    defs, t = tile(16, "#48b37a", "#1d6b45", "dw", radius=7.5)
    return document(16, 16, [t, lettering("D", 8, 4, 8, "#ffffff", 1.7, anchor="middle")], defs)


def excel():
    body = [el("rect", x=3.5, y=1.5, width=12, height=13, fill="#ffffff", stroke="#5b8a5b", stroke_width=1),
            el("path", d="M3.5 5.5 H15.5 M3.5 9.5 H15.5 M7.5 1.5 V14.5 M11.5 1.5 V14.5", stroke="#a5c8a5",
               stroke_width=1)]
    defs, t = tile(10, "#2e9c4f", "#135c2a", "xl", radius=1.5)
    body.append(group([t, lettering("X", 5, 2.2, 5.6, "#ffffff", 1.5, anchor="middle")],
                      transform="translate(0 5)"))
    return document(16, 16, body, defs)


def explorer():
    defs = [radial("globe", [(0, "#8fd3ff"), (1, "#1463c9")], cx=0.4, cy=0.35, r=0.7)]
    body = [el("circle", cx=8, cy=8, r=6, fill="url(#globe)", stroke="#0d47a1", stroke_width=1),
            el("path", d="M2 8 H14 M8 2 C5 5 5 11 8 14 C11 11 11 5 8 2", fill="none", stroke="#e3f2fd",
               stroke_width=0.8),
            el("ellipse", cx=8, cy=8, rx=7.5, ry=2.5, fill="none", stroke="#ffc107", stroke_width=1.3,
               transform="rotate(-30 8 8)")]
    return document(16, 16, body, defs)


def shield(fill, edge):
    return el("path", d="M8 1 L14 3 V7.5 C14 11 11.5 13.5 8 15 C4.5 13.5 2 11 2 7.5 V3 Z", fill=fill,
              stroke=edge, stroke_width=1, stroke_linejoin="round")


def avp_centre():
    body = [shield("#1f8f3a", "#0b4a1a"), el("path", d="M8 4 V12 M4.5 7.5 H11.5", stroke="#ffffff",
                                              stroke_width=2)]
    return document(16, 16, body)


def avp_scanner():
    body = [shield("#c62828", "#6d0000"),
            el("circle", cx=7, cy=7, r=2.6, fill="#ffe0e0", stroke="#ffffff", stroke_width=1.3),
            el("path", d="M9 9 L12 12", stroke="#ffffff", stroke_width=2, stroke_linecap="round")]
    return document(16, 16, body)


def disk_doctor():
    body = [el("rect", x=1.5, y=1.5, width=13, height=13, rx=1, fill="#37474f", stroke="#102027", stroke_width=1),
            el("rect", x=4.5, y=1.5, width=7, height=4, fill="#cfd8dc"),
            el("rect", x=9, y=2.2, width=1.5, height=2.5, fill="#37474f"),
            el("rect", x=3.5, y=8, width=9, height=6.5, fill="#ffffff"),
            el("path", d="M8 8.8 V13.6 M5.6 11.2 H10.4", stroke="#e53935", stroke_width=1.8)]
    return document(16, 16, body)


def utilities():
    defs = [linear("nu", [(0, "#ffe066"), (1, "#f2b705")])]
    body = [el("circle", cx=8, cy=8, r=6.5, fill="url(#nu)", stroke="#111111", stroke_width=1),
            el("path", d="M4.5 11.5 L9 7 M9 7 C8.4 5.2 9.6 3.8 11.6 4.2 L10.2 5.6 L10.9 6.1 L11.4 6.8 L12.8 5.4 "
                         "C13.2 7.4 11.8 8.6 9 7", fill="#111111", stroke="#111111", stroke_width=1.4,
               stroke_linecap="round", stroke_linejoin="round")]
    return document(16, 16, body, defs)


def opera():
    defs = [linear("op", [(0, "#ff4b55"), (1, "#a80d18")])]
    body = [el("ellipse", cx=8, cy=8, rx=6.2, ry=7, fill="url(#op)"),
            el("ellipse", cx=8, cy=8, rx=2.6, ry=4.8, fill="#ffffff")]
    return document(16, 16, body, defs)


def outlook():
    body = [el("rect", x=0.5, y=3.5, width=15, height=10, rx=1, fill="#ffffff", stroke="#1e63b5", stroke_width=1),
            el("path", d="M1 4 L8 9.5 L15 4", fill="none", stroke="#1e63b5", stroke_width=1.2),
            el("path", d="M1 13 L6 8.5 M15 13 L10 8.5", stroke="#8fb4e3", stroke_width=0.8),
            el("path", d="M10 0.5 L15.5 0.5 L15.5 3", fill="none", stroke="#2e9c4f", stroke_width=1.2)]
    return document(16, 16, body)


def photoshop():
    defs, t = tile(16, "#2b4e8f", "#0d2147", "ps")
    body = [t,
            el("path", d="M3.5 12.5 C4 10.5 5.5 10 6.5 11 C7.3 11.8 6.8 13.2 5 13.3 C4.2 13.4 3.6 13.1 3.5 12.5 Z",
               fill="#ffd54f"),
            el("path", d="M6.6 10.6 L12.8 3.2", stroke="#e3ecff", stroke_width=1.8, stroke_linecap="round"),
            el("path", d="M11.6 4.6 L13 3", stroke="#c9a227", stroke_width=1.8)]
    return document(16, 16, body, defs)


def the_bat():
    body = [el("circle", cx=8, cy=8, r=7, fill="#ff9800", stroke="#a85d00", stroke_width=1),
            el("path", d="M1.8 7 C3.5 6.5 4.5 7.5 5 8.5 C5.5 7.5 6.5 7 7 7.5 L7.5 5.8 L8 6.8 L8.5 5.8 L9 7.5 "
                         "C9.5 7 10.5 7.5 11 8.5 C11.5 7.5 12.5 6.5 14.2 7 C12.5 8 12.5 10 12 11 C11 10 10 10.5 "
                         "9.5 11.5 C9 10.5 8.5 10 8 10.8 C7.5 10 7 10.5 6.5 11.5 C6 10.5 5 10 4 11 C3.5 10 3.5 8 1.8 7 Z",
               fill="#111111")]
    return document(16, 16, body)


def winamp():
    defs, t = tile(16, "#3a3a3a", "#111111", "wa")
    body = [t,
            el("path", d="M6 11.5 V4 L12 2.8 V10.3", fill="none", stroke="#ffb300", stroke_width=1.4,
               stroke_linejoin="round"),
            el("ellipse", cx=4.8, cy=11.8, rx=1.9, ry=1.5, fill="#ffb300"),
            el("ellipse", cx=10.8, cy=10.6, rx=1.9, ry=1.5, fill="#ffb300")]
    return document(16, 16, body, defs)


def commander():
    body = [el("rect", x=1.5, y=2.5, width=29, height=27, rx=1.5, fill="#e6e6e6", stroke="#333333", stroke_width=1),
            el("rect", x=2, y=3, width=28, height=5, fill="#1c3f99"),
            el("rect", x=25, y=4, width=3.5, height=3, fill="#d6d6d6"),
            el("rect", x=3.5, y=10.5, width=12, height=17, fill="#ffffff", stroke="#1c3f99", stroke_width=1),
            el("rect", x=16.5, y=10.5, width=12, height=17, fill="#ffffff", stroke="#1c3f99", stroke_width=1),
            el("rect", x=4, y=13, width=11, height=2, fill="#1c3f99"),
            el("path", d="M5 17.5 H13 M5 20.5 H11 M5 23.5 H12 M18 14.5 H26 M18 17.5 H24 M18 20.5 H27 M18 23.5 H23",
               stroke="#555555", stroke_width=1)]
    return document(32, 32, body)


def winrar():
    body = []
    for y, c, d in ((2, "#7b3fa0", "#4a1d66"), (6.5, "#2f6fd6", "#123d8a"), (11, "#d32f2f", "#7f0000")):
        body.append(el("rect", x=2.5, y=y + 0.5, width=11, height=4, rx=0.8, fill=c, stroke=d, stroke_width=1))
    body.append(el("rect", x=6.5, y=1, width=3, height=15, fill="#8d6e63", stroke="#4e342e", stroke_width=0.8))
    body.append(el("rect", x=6.8, y=7.4, width=2.4, height=2.2, fill="#ffd54f"))
    return document(16, 16, body)


def winzip():
    body = [el("path", d="M1.5 4.5 H6 L7.5 3 H14.5 V13.5 H1.5 Z", fill="#f7c948", stroke="#9a6b00",
               stroke_width=1, stroke_linejoin="round"),
            el("path", d="M8 5 V13", stroke="#555555", stroke_width=2.2, stroke_dasharray="1 1"),
            el("rect", x=6.8, y=8.5, width=2.4, height=3, rx=0.5, fill="#9e9e9e", stroke="#424242",
               stroke_width=0.6)]
    return document(16, 16, body)


def word():
    return letter_tile("W", "#3f7ad8", "#163f8a", "wd")


def word_document():
    body = [page(x0=2.5, y0=0.5, w=11, h=15),
            el("path", d="M7.5 6.5 H11.5 M7.5 9 H11.5 M4.5 11.5 H11.5 M4.5 13.5 H10", stroke="#8a9bb8",
               stroke_width=1)]
    defs, t = tile(7, "#3f7ad8", "#163f8a", "wdd", radius=1)
    body.append(group([t, lettering("W", 3.5, 1.7, 3.6, "#ffffff", 1.0, anchor="middle")],
                      transform="translate(0.5 3.5)"))
    return document(16, 16, body, defs)


ICONS = {
    "ACCESS": access, "ACROBAT": acrobat, "BCB": builder, "DREAMWIEVER": dreamweaver, "EXCEL": excel,
    "IEXPLORER": explorer, "AVPCENTR": avp_centre, "AVPSCANER": avp_scanner, "NDD": disk_doctor,
    "NU": utilities, "OPERA": opera, "OUTLOOK": outlook, "PHOTOSHOP": photoshop, "THEBATH": the_bat,
    "WINAMP": winamp, "WINCOM": commander, "WINRAR": winrar, "WINZIP": winzip, "WORD": word,
    "WORDDOC": word_document, "MAINICON": main_icon,
}
