#!/usr/bin/env python3
"""Draws Quibbleton's artwork as plain SVG files beside this script.

Everything here is hand-built geometry: the card letters come from one small
poster face defined below (tall, heavy capitals with notched wedge serifs and
pointed mid-stem spurs), the title lettering is built from stroked curves, and
the icon, bee and office team are assembled from simple shapes.

The SVGs are kept deliberately plain (paths, rects, circles, explicit fill and
stroke attributes, no text, filters, styles, masks or clipping) because the
program draws them with QSvgRenderer, which only understands a Tiny subset.

Run:  python3 art/make_art.py     (writes the .svg files next to this script)
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

GREY = "#c0c0c0"        # light grey field, rgb(192,192,192)
BLACK = "#000000"
WHITE = "#ffffff"


# --------------------------------------------------------------------------
# Geometry: a tiny path builder.  Points are (x, y) in SVG pixels, y down.
# Only absolute M/L/C/Z are emitted, so an affine map can be applied to a
# finished shape exactly (used to rotate the FREE tile without transforms).
# --------------------------------------------------------------------------

def fmt(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


class Shape:
    """One closed outline (possibly with holes), filled even-odd."""

    def __init__(self):
        self.subs = []          # list of subpaths; each a list of segments

    def move(self, p):
        self.subs.append([("M", p)])
        return self

    def line(self, *pts):
        for p in pts:
            self.subs[-1].append(("L", p))
        return self

    def curve(self, c1, c2, p):
        self.subs[-1].append(("C", c1, c2, p))
        return self

    def arc(self, cx, cy, rx, ry, a0, a1):
        """Elliptical arc from angle a0 to a1 (degrees, y down, so 90 is
        straight down), approximated by cubics of at most 90 degrees.  Draws a
        line to the start point first if a subpath is open."""
        n = max(1, int(math.ceil(abs(a1 - a0) / 90.0 - 1e-9)))
        step = math.radians((a1 - a0) / n)
        k = 4.0 / 3.0 * math.tan(step / 4.0)
        a = math.radians(a0)
        start = (cx + rx * math.cos(a), cy + ry * math.sin(a))
        if not self.subs:
            self.move(start)
        else:
            self.line(start)
        for _ in range(n):
            b = a + step
            p0 = (cx + rx * math.cos(a), cy + ry * math.sin(a))
            p3 = (cx + rx * math.cos(b), cy + ry * math.sin(b))
            c1 = (p0[0] - k * rx * math.sin(a), p0[1] + k * ry * math.cos(a))
            c2 = (p3[0] + k * rx * math.sin(b), p3[1] - k * ry * math.cos(b))
            self.curve(c1, c2, p3)
            a = b
        return self

    def poly(self, *pts):
        self.move(pts[0])
        self.line(*pts[1:])
        return self

    def mapped(self, f):
        out = Shape()
        for sub in self.subs:
            nsub = []
            for seg in sub:
                nsub.append((seg[0],) + tuple(f(p) for p in seg[1:]))
            out.subs.append(nsub)
        return out

    def moved(self, dx, dy):
        return self.mapped(lambda p: (p[0] + dx, p[1] + dy))

    def d(self):
        parts = []
        for sub in self.subs:
            for seg in sub:
                parts.append(seg[0] + " ".join(fmt(c) for p in seg[1:] for c in p))
            parts.append("Z")
        return " ".join(parts)

    def svg(self, fill="none", stroke=None, width=None):
        a = '<path d="%s" fill="%s" fill-rule="evenodd"' % (self.d(), fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, fmt(width))
        return a + "/>"


def poly(*pts):
    return Shape().poly(*pts)


def rect(x0, y0, x1, y1):
    return poly((x0, y0), (x1, y0), (x1, y1), (x0, y1))


def ellipse(cx, cy, rx, ry):
    return Shape().arc(cx, cy, rx, ry, 0, 360)


def rotate_about(cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)

    def f(p):
        x, y = p[0] - cx, p[1] - cy
        return (cx + x * ca - y * sa, cy + x * sa + y * ca)
    return f


def document(w, h, body, background=None):
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
           'width="%d" height="%d" viewBox="0 0 %d %d">' % (w, h, w, h)]
    if background:
        out.append('<rect x="0" y="0" width="%d" height="%d" fill="%s"/>' % (w, h, background))
    out.extend(body)
    out.append("</svg>")
    return "\n".join(out) + "\n"


def write(name, text):
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote", name)


# --------------------------------------------------------------------------
# The poster face.  A letter is a list of overlapping filled Shapes in a box
# 0..W by 0..H.  Stems end in wedge serifs that flare out and are notched
# like arrow fletching, and carry small pointed spurs at mid-height.
# --------------------------------------------------------------------------

class Face:
    def __init__(self, H, SW, F, SL, ND, SP, SH, BT):
        self.H = H      # cap height
        self.SW = SW    # stem width
        self.F = F      # how far a serif flares beyond the stem on each side
        self.SL = SL    # serif (wedge) length along the stem
        self.ND = ND    # depth of the notch cut into a stem end
        self.SP = SP    # how far a spur sticks out
        self.SH = SH    # half height of a spur
        self.BT = BT    # thickness of horizontal bars and bowl tops

    # -- shared pieces -----------------------------------------------------

    def serif(self, x, y, w=None, f=None, sl=None, nd=None, down=False):
        """Notched wedge ending a vertical stem whose left edge is x and whose
        end is at y (top end unless down)."""
        w = self.SW if w is None else w
        f = self.F if f is None else f
        sl = self.SL if sl is None else sl
        nd = self.ND if nd is None else nd
        s = 1 if not down else -1
        tip = sl * 0.2           # blunt the tips a little so they print
        y_in = y + s * sl
        return poly((x, y_in), (x - f, y + s * tip), (x - f, y), (x + w / 2.0, y + s * nd),
                    (x + w + f, y), (x + w + f, y + s * tip), (x + w, y_in))

    def hserif(self, x, y, h, f, sl, nd, right=True):
        """The same notched wedge ending a horizontal arm at x (arm runs from
        the left when right is True).  h is the arm thickness, y its top."""
        s = 1 if right else -1
        x_in = x - s * sl
        tip = sl * 0.2
        return poly((x_in, y), (x - s * tip, y - f), (x, y - f), (x - s * nd, y + h / 2.0),
                    (x, y + h + f), (x - s * tip, y + h + f), (x_in, y + h))

    def spur(self, x, ym, left, sp=None, sh=None):
        """Pointed spur on the side of a stem at height ym; x is the stem
        edge it grows from."""
        sp = self.SP if sp is None else sp
        sh = self.SH if sh is None else sh
        s = -1 if left else 1
        return poly((x, ym - sh), (x + s * sp, ym), (x, ym + sh))

    def stem(self, x, y0, y1, top=True, bottom=True, spur_l=True, spur_r=True, ym=None, w=None):
        """A full vertical stem with its serifs and spurs; x is its left edge."""
        SW = self.SW if w is None else w
        SL = self.SL
        out = [rect(x, y0 + (SL - 0.5 if top else 0), x + SW, y1 - (SL - 0.5 if bottom else 0))]
        if top:
            out.append(self.serif(x, y0, w=SW))
        if bottom:
            out.append(self.serif(x, y1, w=SW, down=True))
        ym = (y0 + y1) / 2.0 if ym is None else ym
        if spur_l:
            out.append(self.spur(x, ym, True))
        if spur_r:
            out.append(self.spur(x + SW, ym, False))
        return out

    def bowl(self, xl, yt, xr, yb, xin, bar_t, bar_b, side):
        """A D-shaped bowl (rounded on the right) with its counter cut out.
        xin is where the counter starts on the left (the stem's inner edge)."""
        h = yb - yt
        rx, ry = min(side + 3.0, (xr - xl) * 0.5), min(h * 0.3, side + 6.0)
        sh = Shape().move((xl, yt))
        sh.line((xr - rx, yt))
        sh.arc(xr - rx, yt + ry, rx, ry, -90, 0)
        sh.arc(xr - rx, yb - ry, rx, ry, 0, 90)
        sh.line((xl, yb))
        ixr, iyt, iyb = xr - side, yt + bar_t, yb - bar_b
        irx, iry = min(4.0, (ixr - xin) * 0.4), min(7.0, (iyb - iyt) * 0.3)
        sh.move((xin, iyt))
        sh.line((ixr - irx, iyt))
        sh.arc(ixr - irx, iyt + iry, irx, iry, -90, 0)
        sh.arc(ixr - irx, iyb - iry, irx, iry, 0, 90)
        sh.line((xin, iyb))
        return sh

    def cap(self, xl, xr, y_end, ry_out, thick, top=True):
        """Half of an oval ring: the arch that closes O and G at top or
        bottom.  Sides are SW thick, the crown `thick`."""
        cx = (xl + xr) / 2.0
        rxo = (xr - xl) / 2.0
        rxi = rxo - self.SW
        ryi = ry_out - thick
        sh = Shape()
        if top:
            sh.arc(cx, y_end, rxo, ry_out, 180, 360)
            sh.line((xr - self.SW, y_end))
            sh.arc(cx, y_end, rxi, ryi, 360, 180)
        else:
            sh.arc(cx, y_end, rxo, ry_out, 0, 180)
            sh.line((xl + self.SW, y_end))
            sh.arc(cx, y_end, rxi, ryi, 180, 0)
        return sh

    def terminal(self, x_right, y0, length, down=True):
        """A short notched pendant hanging from the end of a top arm (or
        standing on a bottom arm), flush with x_right."""
        tw = self.SW * 0.62
        f = self.F * 0.55
        x = x_right - f - tw
        if down:
            body = rect(x, y0, x + tw, y0 + length - self.SL * 0.7 + 0.5)
            end = self.serif(x, y0 + length, w=tw, f=f, sl=self.SL * 0.7, nd=self.ND * 0.7, down=True)
        else:
            body = rect(x, y0 - length + self.SL * 0.7 - 0.5, x + tw, y0)
            end = self.serif(x, y0 - length, w=tw, f=f, sl=self.SL * 0.7, nd=self.ND * 0.7)
        return [body, end]

    def terminal_left(self, x_left, y0, length):
        """The mirror of terminal() for the left end of a top bar (T)."""
        tw = self.SW * 0.62
        f = self.F * 0.55
        x = x_left + f
        body = rect(x, y0, x + tw, y0 + length - self.SL * 0.7 + 0.5)
        end = self.serif(x, y0 + length, w=tw, f=f, sl=self.SL * 0.7, nd=self.ND * 0.7, down=True)
        return [body, end]

    def mid_arm(self, x0, x1, yc):
        """Middle arm of E and F: a bar ending in a sideways notched wedge."""
        BT = self.BT
        y = yc - BT / 2.0
        sl = self.SL * 0.55
        return [rect(x0, y, x1 - sl + 0.5, y + BT),
                self.hserif(x1, y, BT, self.F * 0.6, sl, self.ND * 0.55)]

    # -- letters -----------------------------------------------------------

    def I(self, W=None):
        return self.stem(self.F, 0, self.H)

    def B(self, W):
        H, F, SW, BT = self.H, self.F, self.SW, self.BT
        xs = F + SW
        ym = H * 0.48
        out = self.stem(F, 0, H, spur_r=False)
        out.append(self.bowl(xs - 2, 0, W - 3, ym + BT / 2.0, xs, BT, BT, SW))
        out.append(self.bowl(xs - 2, ym - BT / 2.0, W, H, xs, BT, BT, SW))
        return out

    def R(self, W):
        H, F, SW, BT = self.H, self.F, self.SW, self.BT
        xs = F + SW
        ym = H * 0.5
        side = SW * 0.85
        out = self.stem(F, 0, H, spur_r=False, ym=H * 0.5)
        out.append(self.bowl(xs - 2, 0, W - F * 0.4, ym + BT / 2.0, xs, BT, BT, side))
        # the leg leans out from the bowl to a serif flush with the right edge
        xt = xs + (W - xs) * 0.22
        yt = ym - BT / 2.0
        xb = W - F - SW
        yb = H - self.SL + 0.5
        out.append(poly((xt, yt), (xt + SW * 1.1, yt), (xb + SW, yb), (xb, yb)))
        out.append(self.serif(xb, H, down=True))
        return out

    def N(self, W):
        # Light stems and a heavy diagonal, as in a classic N; the diagonal
        # rises to a point beside each stem's notch.
        H, F, SL, ND = self.H, self.F, self.SL, self.ND
        ws = self.SW * 0.72
        dx = self.SW * 0.4
        xl, xr = F, W - F - ws
        out = self.stem(xl, 0, H, spur_r=False, w=ws) + self.stem(xr, 0, H, spur_l=False, w=ws)
        out.append(poly((xl, SL), (xl + ws / 2.0, ND), (xl + ws + dx, 0),
                        (xr + ws, H - SL), (xr + ws / 2.0, H - ND), (xr - dx, H)))
        return out

    def O(self, W, open_right=False):
        """O; G reuses it with the right side left off."""
        H, F, SW, BT = self.H, self.F, self.SW, self.BT
        xl, xr = F, W - F
        ry = H * 0.2
        out = [self.cap(xl, xr, ry + 0.5, ry + 0.5, BT, top=True),
               self.cap(xl, xr, H - ry - 0.5, ry + 0.5, BT, top=False),
               rect(xl, ry, xl + SW, H - ry)]
        out.append(self.spur(xl, H / 2.0, True))
        out.append(self.spur(xl + SW, H / 2.0, False, sp=self.SP * 0.75))
        if not open_right:
            out.append(rect(xr - SW, ry, xr, H - ry))
            out.append(self.spur(xr, H / 2.0, False))
            out.append(self.spur(xr - SW, H / 2.0, True, sp=self.SP * 0.75))
        return out

    def G(self, W):
        H, F, SW, BT, SL = self.H, self.F, self.SW, self.BT, self.SL
        xr = W - F
        ry = H * 0.2
        out = self.O(W, open_right=True)
        # upper jaw: the arch comes down a little and ends in a notched wedge
        yu = ry + H * 0.1
        out.append(rect(xr - SW, ry, xr, yu - SL + 0.5))
        out.append(self.serif(xr - SW, yu, down=True))
        # lower jaw: a stem rising from the bottom arch to a short bar
        yj = H * 0.5
        out.append(rect(xr - SW, yj, xr, H - ry))
        out.append(rect(xr - SW * 1.6, yj, xr + F, yj + BT))
        out.append(self.spur(xr, (yj + BT + H - ry) / 2.0, False))
        return out

    def E(self, W, bottom_arm=True):
        H, F, SW, BT = self.H, self.F, self.SW, self.BT
        xs = F + SW
        tl = H * 0.2
        out = self.stem(F, 0, H, spur_r=False, bottom=True)
        out.append(rect(xs - 1, 0, W - F * 0.55 - 0.5, BT))
        out += self.terminal(W, 0, tl)
        out += self.mid_arm(xs - 1, W - SW * 0.5, H * 0.48)
        if bottom_arm:
            out.append(rect(xs - 1, H - BT, W - F * 0.55 - 0.5, H))
            out += self.terminal(W, H, tl, down=False)
        return out

    def F_(self, W):
        return self.E(W, bottom_arm=False)

    def T(self, W):
        H, F, SW, BT = self.H, self.F, self.SW, self.BT
        tl = H * 0.2
        xs = (W - SW) / 2.0
        out = [rect(F * 0.55 + 0.5, 0, W - F * 0.55 - 0.5, BT)]
        out += self.terminal(W, 0, tl)
        out += self.terminal_left(0, 0, tl)
        out += self.stem(xs, BT - 1, H, top=False, ym=(BT + H) / 2.0)
        return out

    def letter(self, ch, W):
        fn = {"B": self.B, "I": self.I, "N": self.N, "G": self.G, "O": self.O,
              "E": self.E, "F": self.F_, "R": self.R, "T": self.T}[ch]
        return fn(W)


def letters_svg(shapes, fill=BLACK):
    return [s.svg(fill=fill) for s in shapes]


# --------------------------------------------------------------------------
# Card column tiles: one letter on a grey tile, 129 x 140.
# --------------------------------------------------------------------------

TILE_FACE = Face(H=124, SW=12, F=3.5, SL=13, ND=5, SP=3.5, SH=6, BT=9)


def make_tiles():
    tw, th = 129, 140
    top = 8
    for ch in "BINGO":
        W = 19 if ch == "I" else 42
        x0 = (tw - W) // 2
        shapes = [s.moved(x0, top) for s in TILE_FACE.letter(ch, W)]
        write("tile-%s.svg" % ch.lower(), document(tw, th, letters_svg(shapes), GREY))


# --------------------------------------------------------------------------
# FREE tile: the word along the rising diagonal of a 135 x 136 tile.
# --------------------------------------------------------------------------

def make_free():
    tw, th = 135, 136
    face = Face(H=66, SW=7.5, F=2.6, SL=8, ND=3.4, SP=2.6, SH=4, BT=6)
    widths = {"F": 25, "R": 28, "E": 25}
    gap = 5
    word = "FREE"
    total = sum(widths[c] for c in word) + gap * (len(word) - 1)
    shapes = []
    x = -total / 2.0
    for c in word:
        for s in face.letter(c, widths[c]):
            shapes.append(s.moved(x, -face.H / 2.0))
        x += widths[c] + gap
    rot = rotate_about(0, 0, -45)
    shapes = [s.mapped(rot) for s in shapes]
    # The word keeps a tenth of the tile clear on every side: its serifs
    # never reach the tile's edge, however the tile is scaled.
    points = [seg[-1] for s in shapes for sub in s.subs for seg in sub]
    reach = max(max(abs(x) for x, _ in points), max(abs(y) for _, y in points))
    fit = min(1.0, (min(tw, th) * 0.4) / reach)
    cx, cy = tw / 2.0, th / 2.0
    shapes = [s.mapped(lambda p: (p[0] * fit + cx, p[1] * fit + cy)) for s in shapes]
    write("tile-free.svg", document(tw, th, letters_svg(shapes), GREY))


# --------------------------------------------------------------------------
# Title, second half: "TON" in red poster capitals with a black outline and
# a grey drop shadow.  Same face as the tiles, drawn a little wider so the
# three letters fill the banner.
# --------------------------------------------------------------------------

def make_title_poster():
    w, h = 249, 105
    face = Face(H=88, SW=14, F=4.5, SL=11, ND=5, SP=4.5, SH=6, BT=10)
    word = [("T", 66), ("O", 58), ("N", 64)]
    gap = 10
    shadow = 4
    line = 1.6                  # half the outline width
    total = sum(wd for _, wd in word) + gap * (len(word) - 1)
    x = (w - total - shadow) / 2.0
    top = 5
    shapes = []
    for ch, wd in word:
        shapes += [s.moved(x, top) for s in face.letter(ch, wd)]
        x += wd + gap
    body = []
    # shadow first, as wide as the outlined letters
    body += [s.moved(shadow, shadow).svg(fill="#808080", stroke="#808080", width=2 * line) for s in shapes]
    # then every piece stroked black, then every piece filled red on top, so
    # the outline only shows around the letter as a whole
    body += [s.svg(fill=BLACK, stroke=BLACK, width=2 * line) for s in shapes]
    body += [s.svg(fill="#ff0000") for s in shapes]
    write("title-poster.svg", document(w, h, body))


# --------------------------------------------------------------------------
# Title, first half: "Quibble" in flowing handwriting.  Each pen stroke is a
# list of points the pen passes through; a Catmull-Rom spline turns them
# into smooth cubic curves, then the lot is slanted like handwriting.
# --------------------------------------------------------------------------

def spline(points, slant=0.0, base=0.0):
    pts = [(x + (base - y) * slant, y) for x, y in points]
    sh = Shape().move(pts[0])
    n = len(pts)
    for i in range(n - 1):
        p0 = pts[i - 1] if i > 0 else pts[i]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[i + 2] if i + 2 < n else pts[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6.0, p1[1] + (p2[1] - p0[1]) / 6.0)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6.0, p2[1] - (p3[1] - p1[1]) / 6.0)
        sh.curve(c1, c2, p2)
    return sh


def open_path_svg(sh, width, colour=BLACK):
    d = sh.d().replace(" Z", "")
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % (d, colour, fmt(width)))


QUIBBLE_STROKES = [
    # Q: the big oval, drawn anticlockwise from the top right, finishing in a
    # small curl inside the top
    [(46, 20), (34, 16), (20, 22), (12, 40), (12, 60), (20, 78), (34, 85), (48, 80),
     (56, 64), (57, 44), (52, 26), (42, 17), (33, 19), (29, 27)],
    # Q's tail swings out under the bowl and up into the u
    [(22, 66), (30, 75), (40, 84), (52, 89), (62, 87), (68, 78), (71, 66), (73, 54)],
    # u: two cups
    [(73, 54), (72, 70), (74, 81), (80, 85), (87, 80), (91, 68), (93, 54)],
    [(93, 54), (92, 68), (93, 80), (98, 85), (104, 80), (108, 68), (110, 54)],
    # i, running on into the first b's upstroke and ascender loop
    [(110, 54), (109, 68), (110, 80), (115, 85), (121, 81), (126, 70), (133, 52), (139, 34),
     (141, 20), (137, 14), (129, 17), (126, 30), (125, 55), (125, 84)],
    # first b: round the bowl, a little tie at its top right, on to the next b
    [(125, 84), (133, 85), (142, 79), (146, 68), (143, 59), (137, 58), (138, 63), (146, 63),
     (154, 59), (160, 48), (166, 34), (168, 20), (164, 14), (156, 17), (153, 30), (152, 55),
     (152, 84)],
    # second b, then the l loop
    [(152, 84), (160, 85), (169, 79), (173, 68), (170, 59), (164, 58), (165, 63), (173, 63),
     (181, 59), (187, 46), (192, 29), (192, 17), (186, 14), (180, 26), (178, 50), (178, 72),
     (181, 82), (187, 85), (194, 80)],
    # e, ending in a rising tail
    [(194, 80), (201, 73), (208, 65), (211, 58), (207, 53), (200, 56), (196, 66), (197, 78),
     (204, 85), (214, 84), (223, 78), (229, 71)],
]
I_DOT = (111, 40)


def make_title_script():
    w, h = 241, 113
    slant, base = 0.24, 84.0
    # nudge the writing so it sits in the middle of the banner
    dx, dy = -4, 6
    body = []
    for stroke in QUIBBLE_STROKES:
        pts = [(x + dx, y + dy) for x, y in stroke]
        body.append(open_path_svg(spline(pts, slant, base + dy), 5.5))
    x, y = I_DOT[0] + dx, I_DOT[1] + dy
    x += (base + dy - y) * slant
    body.append(ellipse(x, y, 3.8, 3.8).svg(fill=BLACK))
    write("title-script.svg", document(w, h, body))


# --------------------------------------------------------------------------
# Window icon: a little yellow bingo card with a blue grid and a drop shadow,
# its lower-right corner cut away along a curve.  Flat colours, drawn on the
# pixel grid so it stays crisp at 16 and 32 pixels.
# --------------------------------------------------------------------------

ICON_YELLOW = "#ffff80"
ICON_BLUE = "#0000ff"
ICON_SHADOW = "#808080"

PIXEL_LETTERS = {
    "B": ["###.", "#..#", "###.", "#..#", "###."],
    "I": ["###", ".#.", ".#.", ".#.", "###"],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
}


def card_outline(x0, y0, x1, y1, cx, cy, r):
    """Rectangle x0..x1, y0..y1 with a concave bite of radius r centred on
    (cx, cy) taken out of its lower-right corner."""
    ya = cy - math.sqrt(max(r * r - (cx - x1) ** 2, 0.0))
    xb = cx - math.sqrt(max(r * r - (cy - y1) ** 2, 0.0))
    a0 = math.degrees(math.atan2(ya - cy, x1 - cx)) % 360
    a1 = math.degrees(math.atan2(y1 - cy, xb - cx)) % 360
    sh = Shape().move((x0, y0)).line((x1, y0), (x1, ya))
    sh.arc(cx, cy, r, r, a0, a1)
    sh.line((x0, y1))
    return sh


def grid_rects(cols, rows, x0, y0, x1, y1, cx, cy, r):
    """One-pixel blue grid lines that stop where the corner is cut away."""
    out = []
    for x in cols:                       # vertical line occupying x..x+1
        end = y1
        dx = cx - (x + 1)
        if dx < r:
            end = min(end, cy - math.sqrt(r * r - dx * dx))
        out.append(rect(x, y0, x + 1, end))
    for y in rows:
        end = x1
        dy = cy - (y + 1)
        if dy < r:
            end = min(end, cx - math.sqrt(r * r - dy * dy))
        out.append(rect(x0, y, end, y + 1))
    return out


def make_icon(size):
    if size == 32:
        x0, x1, r, shadow = 1, 29, 10, 2
        cols, rows = [10, 19], [9, 15, 21]
        letters = [("B", 4), ("I", 13), ("N", 22)]
        letter_top = 3
    else:
        x0, x1, r, shadow = 1, 14, 5, 2
        cols, rows = [5, 9], [5, 9]
        letters = []
    c = x1                              # the bite is centred on the corner
    body = []
    body.append(card_outline(x0, x0, x1, x1, c, c, r).moved(shadow, shadow).svg(fill=ICON_SHADOW))
    body.append(card_outline(x0, x0, x1, x1, c, c, r).svg(fill=BLACK))
    body.append(card_outline(x0 + 1, x0 + 1, x1 - 1, x1 - 1, c, c, r + 1).svg(fill=ICON_YELLOW))
    for g in grid_rects(cols, rows, x0 + 1, x0 + 1, x1 - 1, x1 - 1, c, c, r + 1):
        body.append(g.svg(fill=ICON_BLUE))
    for ch, lx in letters:
        for j, row in enumerate(PIXEL_LETTERS[ch]):
            for i, bit in enumerate(row):
                if bit == "#":
                    body.append('<rect x="%d" y="%d" width="1" height="1" fill="%s"/>'
                                % (lx + i, letter_top + j, ICON_BLUE))
    write("icon-%d.svg" % size, document(size, size, body))


# The larger icons are drawn for their own pixel grids rather than scaled up
# from the 32 px one, whose one-pixel squares would turn into blocks. The
# same card: border, shadow, bite and grid lines land on whole pixels; at
# 48 px the letters are the one-pixel ones, at 128 px the poster face's.
# The 128 px drawing is also the scalable icon.
LARGE_ICONS = {
    #     x0  x1  border shadow bite grid  columns   rows          letters
    48:  (2, 43, 2, 3, 15, 1, [16, 29], [14, 23, 32], "pixel"),
    128: (4, 116, 4, 8, 40, 3, [42, 77], [44, 66, 88], "poster"),
}
ICON_FACE = Face(H=26, SW=4.5, F=1.3, SL=3.2, ND=1.3, SP=1.1, SH=1.6, BT=2.6)


def make_large_icon(size):
    x0, x1, border, shadow, r, grid, cols, rows, letters = LARGE_ICONS[size]
    c = x1
    inner0, inner1 = x0 + border, x1 - border
    body = []
    body.append(card_outline(x0, x0, x1, x1, c, c, r).moved(shadow, shadow).svg(fill=ICON_SHADOW))
    body.append(card_outline(x0, x0, x1, x1, c, c, r).svg(fill=BLACK))
    body.append(card_outline(inner0, inner0, inner1, inner1, c, c, r + border).svg(fill=ICON_YELLOW))
    for x in cols:
        end = inner1
        if c - (x + grid) < r + border:
            end = min(end, c - math.sqrt((r + border) ** 2 - (c - (x + grid)) ** 2))
        body.append(rect(x, inner0, x + grid, end).svg(fill=ICON_BLUE))
    for y in rows:
        end = inner1
        if c - (y + grid) < r + border:
            end = min(end, c - math.sqrt((r + border) ** 2 - (c - (y + grid)) ** 2))
        body.append(rect(inner0, y, end, y + grid).svg(fill=ICON_BLUE))
    # The header cells: between the border and the first row, split by the columns.
    edges = [inner0] + [x + grid for x in cols]
    rights = [x for x in cols] + [inner1]
    for ch, left, right in zip("BIN", edges, rights):
        if letters == "pixel":
            pattern = PIXEL_LETTERS[ch]
            lx = left + (right - left - len(pattern[0])) // 2
            ly = inner0 + (rows[0] - inner0 - len(pattern)) // 2
            for j, row in enumerate(pattern):
                for i, bit in enumerate(row):
                    if bit == "#":
                        body.append('<rect x="%d" y="%d" width="1" height="1" fill="%s"/>'
                                    % (lx + i, ly + j, ICON_BLUE))
        else:
            W = 7 if ch == "I" else 16
            lx = left + (right - left - W) / 2.0
            ly = inner0 + (rows[0] - inner0 - ICON_FACE.H) / 2.0
            body += letters_svg([sh.moved(lx, ly) for sh in ICON_FACE.letter(ch, W)], fill=ICON_BLUE)
    write("icon-%d.svg" % size, document(size, size, body))


# --------------------------------------------------------------------------
# The bee: a cartoon bumble-bee in black and orange for the about box.
# --------------------------------------------------------------------------

ORANGE = "#ff8000"


def ellipse_band(cx, cy, rx, ry, xa, xb, steps=10):
    """The part of an ellipse between the verticals x = xa and x = xb, as a
    polygon, so a body can be striped without clipping."""
    xa, xb = max(xa, cx - rx), min(xb, cx + rx)
    top, bot = [], []
    for i in range(steps + 1):
        x = xa + (xb - xa) * i / float(steps)
        t = max(0.0, 1.0 - ((x - cx) / rx) ** 2)
        h = ry * math.sqrt(t)
        top.append((x, cy - h))
        bot.append((x, cy + h))
    return poly(*(top + bot[::-1]))


def tilted(shape, cx, cy, deg):
    return shape.mapped(rotate_about(cx, cy, deg))


def make_bee():
    w, h = 60, 57
    body = []
    bx, by, brx, bry = 33.0, 35.0, 16.0, 11.5      # the striped abdomen
    tilt = -12.0                                    # bottom raised a little
    # stinger, poking out behind
    body.append(tilted(poly((bx + brx - 2, by - 2.2), (bx + brx + 8, by + 0.5), (bx + brx - 2, by + 3)),
                       bx, by, tilt).svg(fill=BLACK))
    # wings behind the body: pale, with a white rim
    for (wx, wy, wrx, wry, wa) in ((30, 17, 7.5, 11.5, -25), (40, 18, 6.5, 10.0, 20)):
        wing = tilted(ellipse(wx, wy, wrx, wry), wx, wy, wa)
        body.append(wing.svg(fill="#e8f0f8", stroke=WHITE, width=1.6))
        vein = tilted(Shape().move((wx, wy + wry - 2)).line((wx, wy - wry + 4)), wx, wy, wa)
        body.append('<path d="%s" fill="none" stroke="#ffffff" stroke-width="0.8"/>' % vein.d().replace(" Z", ""))
    # abdomen: orange with black bands, outlined
    body.append(tilted(ellipse(bx, by, brx, bry), bx, by, tilt).svg(fill=ORANGE))
    for xa, xb in ((bx - 6.5, bx - 1.5), (bx + 3.5, bx + 8.5), (bx + 13, bx + 20)):
        body.append(tilted(ellipse_band(bx, by, brx, bry, xa, xb), bx, by, tilt).svg(fill=BLACK))
    body.append(tilted(ellipse(bx, by, brx, bry), bx, by, tilt).svg(fill="none", stroke=BLACK, width=1.4))
    # head
    hx, hy, hr = 15.5, 33.0, 8.5
    body.append(ellipse(hx, hy, hr, hr).svg(fill=BLACK))
    # antennae curling forward, with knobs
    for pts, knob in (([(14, 26), (12, 18), (8, 12), (4, 11)], (4, 11)),
                      ([(18, 26), (19, 17), (17, 10), (13, 7)], (13, 7))):
        body.append(open_path_svg(spline(pts), 1.5))
        body.append(ellipse(knob[0], knob[1], 2.1, 2.1).svg(fill=BLACK))
    # a big friendly eye and a smile
    body.append(ellipse(12.5, 31.0, 3.3, 3.6).svg(fill=WHITE))
    body.append(ellipse(11.6, 31.3, 1.6, 1.8).svg(fill=BLACK))
    body.append(open_path_svg(spline([(8.5, 36.5), (11, 38.6), (14.5, 38.4)]), 1.2, colour=ORANGE))
    # little legs under the body
    for lx in (26, 32, 38):
        body.append(open_path_svg(spline([(lx, 45), (lx - 1.5, 49), (lx - 3.5, 51)]), 1.6))
    # No field of its own: the program shows it on the window's own colour.
    write("bee.svg", document(w, h, body))


# --------------------------------------------------------------------------
# The team: three cheerful office workers, head and shoulders, for the about
# box.  Each is a suit, a shirt collar and tie, a neck, a head and some hair.
# --------------------------------------------------------------------------

SKIN = ["#f0c8a0", "#c89060", "#f8d8b8"]


def worker(cx, suit, tie, skin, hair, style):
    out = []
    top = 78.0
    # shoulders and jacket
    jacket = Shape().move((cx - 27, top))
    jacket.curve((cx - 27, 62), (cx - 22, 55), (cx - 9, 53))
    jacket.line((cx + 9, 53))
    jacket.curve((cx + 22, 55), (cx + 27, 62), (cx + 27, top))
    out.append(jacket.svg(fill=suit, stroke=BLACK, width=1))
    # shirt front
    out.append(poly((cx - 8, 53), (cx + 8, 53), (cx, 72)).svg(fill=WHITE, stroke=BLACK, width=0.8))
    # neck
    out.append(rect(cx - 5, 42, cx + 5, 54).svg(fill=skin))
    # collar points
    out.append(poly((cx - 6, 51), (cx, 55), (cx - 3, 59), (cx - 9, 53)).svg(fill=WHITE, stroke=BLACK, width=0.8))
    out.append(poly((cx + 6, 51), (cx, 55), (cx + 3, 59), (cx + 9, 53)).svg(fill=WHITE, stroke=BLACK, width=0.8))
    # tie: knot and blade
    out.append(poly((cx - 2.5, 55), (cx + 2.5, 55), (cx + 2, 59), (cx - 2, 59)).svg(fill=tie, stroke=BLACK, width=0.7))
    out.append(poly((cx - 2, 59), (cx + 2, 59), (cx + 3.5, 71), (cx, 75), (cx - 3.5, 71)).svg(fill=tie, stroke=BLACK, width=0.7))
    # hair that falls behind the head
    if style == "long":
        back = Shape().move((cx - 14, 50))
        back.curve((cx - 17, 30), (cx - 15, 12), (cx, 11))
        back.curve((cx + 15, 12), (cx + 17, 30), (cx + 14, 50))
        back.line((cx - 14, 50))
        out.append(back.svg(fill=hair, stroke=BLACK, width=0.8))
    # ears (hidden under long hair) and head
    if style != "long":
        out.append(ellipse(cx - 11.5, 32, 2.5, 3.5).svg(fill=skin, stroke=BLACK, width=0.8))
        out.append(ellipse(cx + 11.5, 32, 2.5, 3.5).svg(fill=skin, stroke=BLACK, width=0.8))
    out.append(ellipse(cx, 30, 11.5, 14).svg(fill=skin, stroke=BLACK, width=1))
    # hair on top
    if style == "short":
        cap = Shape().move((cx - 12, 28))
        cap.curve((cx - 13, 18), (cx - 7, 14), (cx, 14))
        cap.curve((cx + 8, 14), (cx + 13, 18), (cx + 12, 28))
        cap.curve((cx + 10, 22), (cx + 6, 21), (cx + 2, 22))
        cap.curve((cx - 3, 20), (cx - 9, 21), (cx - 12, 28))
        out.append(cap.svg(fill=hair, stroke=BLACK, width=0.8))
    elif style == "long":
        fringe = Shape().move((cx - 12, 30))
        fringe.curve((cx - 13, 18), (cx - 7, 14), (cx, 14))
        fringe.curve((cx + 7, 14), (cx + 13, 18), (cx + 12, 30))
        fringe.curve((cx + 8, 24), (cx + 3, 21), (cx - 4, 23))
        fringe.curve((cx - 8, 24), (cx - 11, 27), (cx - 12, 30))
        out.append(fringe.svg(fill=hair, stroke=BLACK, width=0.8))
    elif style == "bald":
        for side in (-1, 1):
            # a fringe of grey hair round the back of the head, above the ears
            tuft = Shape().move((cx + side * 11.2, 35))
            tuft.curve((cx + side * 13.2, 29), (cx + side * 12.6, 23), (cx + side * 10.2, 19.5))
            tuft.curve((cx + side * 10.4, 25), (cx + side * 10.2, 30), (cx + side * 11.2, 35))
            out.append(tuft.svg(fill=hair, stroke=BLACK, width=0.6))
        # glasses
        for side in (-1, 1):
            out.append(ellipse(cx + side * 4.6, 30, 3.6, 3).svg(fill="none", stroke=BLACK, width=1.1))
        out.append(open_path_svg(Shape().move((cx - 1, 30)).line((cx + 1, 30)), 1.0))
    # eyes, eyebrows, nose and a smile
    for side in (-1, 1):
        out.append(ellipse(cx + side * 4.6, 30.5, 1.3, 1.5).svg(fill=BLACK))
        if style != "bald":
            out.append(open_path_svg(spline([(cx + side * 2.5, 26.5), (cx + side * 4.6, 25.6),
                                             (cx + side * 6.8, 26.6)]), 0.9))
    out.append(open_path_svg(spline([(cx, 32), (cx - 1.2, 35.5), (cx + 0.6, 36)]), 0.9))
    out.append(open_path_svg(spline([(cx - 4.5, 38.5), (cx, 41.2), (cx + 4.5, 38.5)]), 1.1))
    return out


def make_team():
    w, h = 172, 76
    body = []
    body += worker(29, "#404878", "#c00000", SKIN[0], "#6a3a10", "short")
    body += worker(143, "#505050", "#008000", SKIN[2], "#a0a0a0", "bald")
    body += worker(86, "#7a4a2a", "#0000c0", SKIN[1], "#8a3010", "long")
    # No field of its own: the program shows it on the window's own colour.
    write("about-team.svg", document(w, h, body))


def main():
    make_tiles()
    make_free()
    make_title_poster()
    make_title_script()
    make_icon(32)
    make_icon(16)
    make_large_icon(48)
    make_large_icon(128)
    make_bee()
    make_team()


if __name__ == "__main__":
    main()
