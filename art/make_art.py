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

    def svg(self, fill="none", stroke=None, width=None, extra=""):
        a = '<path d="%s" fill="%s" fill-rule="evenodd"' % (self.d(), fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (stroke, fmt(width))
        return a + extra + "/>"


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

    def O(self, W, gap=None):
        H, F, SW, BT = self.H, self.F, self.SW, self.BT
        xl, xr = F, W - F
        ry = H * 0.2
        out = [self.cap(xl, xr, ry + 0.5, ry + 0.5, BT, top=True),
               self.cap(xl, xr, H - ry - 0.5, ry + 0.5, BT, top=False),
               rect(xl, ry, xl + SW, H - ry)]
        out.append(self.spur(xl, H / 2.0, True))
        out.append(self.spur(xl + SW, H / 2.0, False, sp=self.SP * 0.75))
        if gap is None:
            out.append(rect(xr - SW, ry, xr, H - ry))
            out.append(self.spur(xr, H / 2.0, False))
            out.append(self.spur(xr - SW, H / 2.0, True, sp=self.SP * 0.75))
        return out

    def G(self, W):
        H, F, SW, BT, SL = self.H, self.F, self.SW, self.BT, self.SL
        xr = W - F
        ry = H * 0.2
        out = self.O(W, gap=True)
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
    cx, cy = tw / 2.0, th / 2.0
    shapes = [s.mapped(lambda p: (rot(p)[0] + cx, rot(p)[1] + cy)) for s in shapes]
    write("tile-free.svg", document(tw, th, letters_svg(shapes), GREY))


def main():
    make_tiles()
    make_free()


if __name__ == "__main__":
    main()
