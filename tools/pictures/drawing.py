#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""The drawing kit every picture of Διατροφή is drawn with: colours, geometry, the supersampled
canvas and its masks, writing a BMP or a list file under the output folder, and the small
drawings (fruit, tableware, flowers, clouds...) that more than one picture uses, so that every
picture has the same rounded style and outline colour.

Not run itself: tools/pictures/make_pictures.py (the main window's buttons) and each game's
src/games/<game>/pictures/draw.py import it. Everything is drawn at a higher resolution and
scaled down with LANCZOS so the edges are smooth; nothing is random.
"""

import argparse
import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# Folders relative to the output folder, which is the work tree unless the command line names
# another one.
CONTENT_FILES = os.path.join("content", "files")
out_root = ROOT

FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_REGULAR = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

OUT = (62, 46, 78)          # common dark outline colour
WHITE = (255, 255, 255)


# --------------------------------------------------------------------------
# colour helpers
# --------------------------------------------------------------------------

def mix(c1, c2, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


def lighten(c, t):
    return mix(c, WHITE, t)


def darken(c, t):
    return mix(c, (0, 0, 0), t)


# --------------------------------------------------------------------------
# geometry helpers (all in picture pixels, before supersampling)
# --------------------------------------------------------------------------

def rrect_points(cx, cy, w, h, r, angle=0.0, n=10):
    pts = []
    for sx, sy, a0 in ((1, 1, 0), (-1, 1, 90), (-1, -1, 180), (1, -1, 270)):
        ccx = sx * (w / 2.0 - r)
        ccy = sy * (h / 2.0 - r)
        for i in range(n + 1):
            a = math.radians(a0 + 90.0 * i / n)
            pts.append((ccx + r * math.cos(a), ccy + r * math.sin(a)))
    return rotate(pts, angle, cx, cy)


def rotate(pts, angle, cx, cy):
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in pts]


def rot_point(x, y, angle, cx, cy):
    return rotate([(x, y)], angle, cx, cy)[0]


def heart_points(cx, cy, size, n=60):
    pts = []
    k = size / 34.0
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * k, cy - y * k))
    return pts


def lens_points(p0, p1, bulge, n=24):
    """A leaf / lens shape between p0 and p1."""
    (x0, y0), (x1, y1) = p0, p1
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    nx, ny = -dy / ln, dx / ln
    pts = []
    for i in range(n + 1):
        t = i / n
        o = bulge * math.sin(math.pi * t)
        pts.append((x0 + dx * t + nx * o, y0 + dy * t + ny * o))
    for i in range(n - 1, 0, -1):
        t = i / n
        o = bulge * math.sin(math.pi * t)
        pts.append((x0 + dx * t - nx * o, y0 + dy * t - ny * o))
    return pts


def star_points(cx, cy, r_out, r_in, n=5, angle=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(angle + 180.0 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_points(cx, cy, rx, ry, a0, a1, n=30):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


# --------------------------------------------------------------------------
# supersampled canvas
# --------------------------------------------------------------------------

_font_cache = {}


def font(size, bold=True):
    key = (size, bold)
    if key not in _font_cache:
        _font_cache[key] = ImageFont.truetype(FONT_BOLD if bold else FONT_REGULAR, size)
    return _font_cache[key]


def _vgrad(w, h, c1, c2):
    col = Image.new("RGB", (1, max(h, 1)))
    n = max(h - 1, 1)
    col.putdata([mix(c1, c2, i / n) for i in range(max(h, 1))])
    return col.resize((max(w, 1), max(h, 1)))


def _scale_mask(mask, alpha):
    if alpha >= 1.0:
        return mask
    return mask.point(lambda v: int(v * alpha))


def dilate(mask, r):
    """Grow an antialiased mask by r pixels with a round brush."""
    bb = mask.getbbox()
    out = Image.new("L", mask.size, 0)
    if not bb or r <= 0:
        return out
    pad = int(math.ceil(r)) + 3
    box = (bb[0] - pad, bb[1] - pad, bb[2] + pad, bb[3] + pad)
    crop = mask.crop(box)
    res = crop.copy()
    ri = int(math.ceil(r))
    for dy in range(-ri, ri + 1):
        for dx in range(-ri, ri + 1):
            if (dx or dy) and dx * dx + dy * dy <= r * r:
                res = ImageChops.lighter(res, ImageChops.offset(crop, dx, dy))
    out.paste(res, (box[0], box[1]))
    return out


class Canvas:
    """Draws in picture pixels on an image that is `s` times larger."""

    def __init__(self, w, h, bg=WHITE, s=4, mode="RGB"):
        self.w, self.h, self.s, self.mode = w, h, s, mode
        self.img = Image.new(mode, (w * s, h * s), bg)
        self.d = ImageDraw.Draw(self.img)

    # ---- coordinate scaling ----
    def p(self, pts):
        return [(x * self.s, y * self.s) for x, y in pts]

    def b(self, box):
        return [v * self.s for v in box]

    # ---- raw primitives (on this canvas) ----
    def ellipse(self, box, fill=None, outline=None, width=0):
        self.d.ellipse(self.b(box), fill=fill, outline=outline, width=int(round(width * self.s)))

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def rect(self, box, fill=None):
        self.d.rectangle(self.b(box), fill=fill)

    def rrect(self, box, r, fill=None, outline=None, width=0):
        self.d.rounded_rectangle(self.b(box), radius=r * self.s, fill=fill, outline=outline,
                                 width=int(round(width * self.s)))

    def poly(self, pts, fill):
        self.d.polygon(self.p(pts), fill=fill)

    def line(self, pts, fill, width, caps=True):
        sp = self.p(pts)
        wpx = width * self.s
        self.d.line(sp, fill=fill, width=int(round(wpx)), joint="curve")
        if caps:
            r = wpx / 2.0
            for x, y in (sp[0], sp[-1]):
                self.d.ellipse((x - r, y - r, x + r, y + r), fill=fill)

    def arc(self, box, a0, a1, fill, width):
        pts = arc_points((box[0] + box[2]) / 2.0, (box[1] + box[3]) / 2.0,
                         (box[2] - box[0]) / 2.0, (box[3] - box[1]) / 2.0, a0, a1)
        self.line(pts, fill, width)

    def pieslice(self, box, a0, a1, fill):
        self.d.pieslice(self.b(box), a0, a1, fill=fill)

    def text(self, xy, txt, size, fill, anchor="mm", bold=True, stroke=0, stroke_fill=None):
        self.d.text((xy[0] * self.s, xy[1] * self.s), txt, font=font(int(size * self.s), bold),
                    fill=fill, anchor=anchor, stroke_width=int(round(stroke * self.s)),
                    stroke_fill=stroke_fill)

    # ---- masks and painting ----
    def mask(self):
        return Canvas(self.w, self.h, 0, self.s, "L")

    def paint(self, m, fill=None, outline=None, ow=1.2, grad=None, alpha=1.0):
        mm = m.img if isinstance(m, Canvas) else m
        bb = mm.getbbox()
        if not bb:
            return
        if outline is not None:
            om = dilate(mm, ow * self.s)
            obb = om.getbbox()
            self.img.paste(outline, obb, _scale_mask(om.crop(obb), alpha))
        crop = _scale_mask(mm.crop(bb), alpha)
        if grad is not None:
            c1, c2 = grad[0], grad[1]
            if len(grad) > 2:             # explicit vertical range in picture pixels
                y0, y1 = grad[2] * self.s, grad[3] * self.s
                hh = bb[3] - bb[1]
                col = Image.new("RGB", (1, hh))
                col.putdata([mix(c1, c2, min(max((bb[1] + i - y0) / max(y1 - y0, 1), 0), 1))
                             for i in range(hh)])
                g = col.resize((bb[2] - bb[0], hh))
            else:
                g = _vgrad(bb[2] - bb[0], bb[3] - bb[1], c1, c2)
            self.img.paste(g, (bb[0], bb[1]), crop)
        else:
            self.img.paste(fill, bb, crop)

    def shadow(self, m, dx=1.0, dy=1.5, blur=1.5, color=(40, 30, 60), alpha=0.3):
        mm = m.img if isinstance(m, Canvas) else m
        bb = mm.getbbox()
        if not bb:
            return
        pad = int(blur * self.s * 3 + 4)
        box = (bb[0] - pad, bb[1] - pad, bb[2] + pad, bb[3] + pad)
        crop = mm.crop(box).filter(ImageFilter.GaussianBlur(blur * self.s))
        crop = _scale_mask(crop, alpha)
        tgt = (box[0] + int(dx * self.s), box[1] + int(dy * self.s))
        layer = Image.new("L", self.img.size, 0)
        layer.paste(crop, tgt)
        self.img.paste(color, (0, 0) + self.img.size, layer)

    def glow(self, cx, cy, r, color, alpha=0.6):
        size = int(2 * r * self.s)
        g = Image.new("L", (size, size), 0)
        gd = ImageDraw.Draw(g)
        steps = 48
        for i in range(steps):
            t = i / float(steps)                  # 0 at the rim, 1 near the centre
            rr = size / 2.0 * (1 - t)
            v = int(255 * alpha * (t ** 1.6))
            gd.ellipse((size / 2.0 - rr, size / 2.0 - rr, size / 2.0 + rr, size / 2.0 + rr), fill=v)
        g = g.filter(ImageFilter.GaussianBlur(size / 60.0))
        x0, y0 = int((cx - r) * self.s), int((cy - r) * self.s)
        self.img.paste(color, (x0, y0, x0 + size, y0 + size), g)

    def result(self):
        return self.img.resize((self.w, self.h), Image.LANCZOS).convert("RGB")


def mul(a, b):
    """Intersection of two masks."""
    out = a.mask()
    out.img = ImageChops.multiply(a.img, b.img)
    out.d = ImageDraw.Draw(out.img)
    return out


def read_out_root(description):
    """Takes the output folder from the command line."""
    global out_root
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("folder", nargs="?", default=ROOT,
                        help="write into this folder, laid out like the work tree (default: the work tree)")
    out_root = os.path.abspath(parser.parse_args().folder)


def save_bmp(img, path):
    """Writes img to path, relative to the output folder."""
    path = os.path.join(out_root, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.convert("RGB").save(path, "BMP")


# --------------------------------------------------------------------------
# small reusable drawings
# --------------------------------------------------------------------------

def shape(cv, draw_fn, fill=None, outline=OUT, ow=1.2, grad=None, alpha=1.0, shadow=None):
    m = cv.mask()
    draw_fn(m)
    if shadow:
        cv.shadow(m, *shadow)
    cv.paint(m, fill=fill, outline=outline, ow=ow, grad=grad, alpha=alpha)
    return m


def draw_apple(cv, cx, cy, r, ow=1.2, color=(236, 70, 64)):
    # stem and leaf first, the fruit covers their lower ends
    shape(cv, lambda m: m.line([(cx, cy - r * 0.55), (cx + r * 0.12, cy - r * 1.25)], 255, r * 0.16),
          fill=(130, 85, 45), ow=ow * 0.8)
    shape(cv, lambda m: m.poly(lens_points((cx + r * 0.1, cy - r * 0.95), (cx + r * 0.85, cy - r * 1.3),
                                           r * 0.22), 255),
          grad=((140, 215, 90), (80, 170, 60)), ow=ow * 0.8)

    def body(m):
        m.ellipse((cx - r, cy - r * 0.8, cx + r * 0.12, cy + r * 0.95), 255)
        m.ellipse((cx - r * 0.12, cy - r * 0.8, cx + r, cy + r * 0.95), 255)
        m.ellipse((cx - r * 0.8, cy - r * 0.5, cx + r * 0.8, cy + r), 255)
    shape(cv, body, grad=(lighten(color, 0.15), darken(color, 0.15)), ow=ow)
    hl = cv.mask()
    hl.ellipse((cx - r * 0.7, cy - r * 0.5, cx - r * 0.3, cy + r * 0.05), 255)
    cv.paint(hl, WHITE, alpha=0.55)


def draw_orange(cv, cx, cy, r, ow=1.2):
    shape(cv, lambda m: m.circle(cx, cy, r, 255), grad=((255, 185, 70), (240, 130, 30)), ow=ow)
    for a in range(0, 360, 40):
        x = cx + r * 0.55 * math.cos(math.radians(a))
        y = cy + r * 0.55 * math.sin(math.radians(a))
        cv.circle(x, y, r * 0.06, fill=(230, 120, 25))
    shape(cv, lambda m: m.poly(lens_points((cx, cy - r * 0.9), (cx + r * 0.7, cy - r * 1.2), r * 0.2), 255),
          grad=((140, 215, 90), (80, 170, 60)), ow=ow * 0.8)
    hl = cv.mask()
    hl.ellipse((cx - r * 0.65, cy - r * 0.6, cx - r * 0.2, cy - r * 0.15), 255)
    cv.paint(hl, WHITE, alpha=0.5)


def draw_pear(cv, cx, cy, r, ow=1.2):
    shape(cv, lambda m: m.line([(cx, cy - r * 1.0), (cx + r * 0.15, cy - r * 1.5)], 255, r * 0.14),
          fill=(130, 85, 45), ow=ow * 0.8)

    def body(m):
        m.ellipse((cx - r, cy - r * 0.2, cx + r, cy + r * 1.0), 255)
        m.ellipse((cx - r * 0.55, cy - r * 1.15, cx + r * 0.55, cy + r * 0.2), 255)
        m.poly([(cx - r * 0.55, cy - r * 0.45), (cx + r * 0.55, cy - r * 0.45),
                (cx + r * 0.95, cy + r * 0.3), (cx - r * 0.95, cy + r * 0.3)], 255)
    shape(cv, body, grad=((215, 230, 90), (160, 200, 60)), ow=ow)
    hl = cv.mask()
    hl.ellipse((cx - r * 0.65, cy, cx - r * 0.3, cy + r * 0.55), 255)
    cv.paint(hl, WHITE, alpha=0.5)


def draw_banana(cv, cx, cy, r, ow=1.2):
    def body(m):
        outer = arc_points(cx, cy - r * 0.9, r * 1.4, r * 1.5, 20, 160)
        inner = arc_points(cx, cy - r * 1.5, r * 1.15, r * 1.45, 160, 20)
        m.poly(outer + inner, 255)
    shape(cv, body, grad=((255, 230, 90), (240, 190, 40)), ow=ow)
    # dark tips
    tip1 = arc_points(cx, cy - r * 0.9, r * 1.4, r * 1.5, 20, 20)[0]
    tip2 = arc_points(cx, cy - r * 0.9, r * 1.4, r * 1.5, 160, 160)[0]
    cv.circle(tip1[0] - r * 0.05, tip1[1] - r * 0.1, r * 0.12, fill=(110, 80, 40))
    cv.circle(tip2[0] + r * 0.05, tip2[1] - r * 0.1, r * 0.12, fill=(110, 80, 40))


def draw_grapes(cv, cx, cy, r, ow=1.2, colors=((150, 95, 190), (160, 105, 200), (215, 185, 240))):
    """A bunch of grapes: colors are the berries' outline fill, body and highlight."""
    cells = [(-0.5, -0.55), (0.5, -0.55), (-1.0, 0.2), (0.0, -0.15), (1.0, 0.2),
             (-0.5, 0.6), (0.5, 0.6), (0.0, 1.3)]
    g = r * 0.42
    shape(cv, lambda m: m.line([(cx, cy - r * 0.9), (cx + r * 0.1, cy - r * 1.45)], 255, r * 0.12),
          fill=(120, 80, 45), ow=ow * 0.8)
    shape(cv, lambda m: m.poly(lens_points((cx + r * 0.05, cy - r * 1.15), (cx + r * 0.9, cy - r * 1.4),
                                           r * 0.22), 255),
          grad=((140, 215, 90), (80, 170, 60)), ow=ow * 0.8)

    def body(m):
        for dx, dy in cells:
            m.circle(cx + dx * g, cy + dy * g * 1.05, g * 0.78, 255)
    shape(cv, body, fill=colors[0], ow=ow)
    for dx, dy in cells:
        x, y = cx + dx * g, cy + dy * g * 1.05
        cv.circle(x, y, g * 0.7, fill=colors[1])
        cv.circle(x - g * 0.25, y - g * 0.25, g * 0.18, fill=colors[2])


def draw_carrot(cv, x0, y0, x1, y1, w, ow=1.2):
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    ln = math.hypot(x1 - x0, y1 - y0)
    # leaves at (x0, y0)
    for a in (-35, 0, 35):
        tip = rot_point(-w * 1.3, 0, ang + a, x0, y0)
        shape(cv, lambda m, t=tip: m.poly(lens_points((x0, y0), t, w * 0.25), 255),
              grad=((130, 210, 80), (70, 160, 55)), ow=ow * 0.8)
    body = rotate([(0, -w / 2), (ln * 0.15, -w * 0.55), (ln, 0), (ln * 0.15, w * 0.55), (0, w / 2)],
                  ang, x0, y0)
    shape(cv, lambda m: (m.poly(body, 255), m.circle(x0, y0, w / 2, 255)),
          grad=((255, 160, 60), (240, 115, 30)), ow=ow)
    for i in range(1, 4):
        t = ln * (0.2 + 0.18 * i)
        a = rot_point(t, -w * 0.3 * (1 - t / ln), ang, x0, y0)
        b = rot_point(t, -w * 0.05, ang, x0, y0)
        cv.line([a, b], (215, 100, 25), w * 0.08)


def draw_strawberry(cv, cx, cy, r, ow=1.2, leaf=True):
    def body(m):
        m.poly([(cx - r, cy - r * 0.45), (cx + r, cy - r * 0.45), (cx, cy + r * 1.1)], 255)
        m.ellipse((cx - r, cy - r * 0.9, cx, cy + r * 0.1), 255)
        m.ellipse((cx, cy - r * 0.9, cx + r, cy + r * 0.1), 255)
        m.ellipse((cx - r * 0.8, cy - r * 0.6, cx + r * 0.8, cy + r * 0.8), 255)
    shape(cv, body, grad=((250, 80, 90), (215, 40, 60)), ow=ow)
    for dx, dy in ((-0.45, -0.3), (0.0, -0.15), (0.45, -0.3), (-0.25, 0.2), (0.25, 0.2), (0.0, 0.55)):
        cv.ellipse((cx + dx * r - r * 0.06, cy + dy * r - r * 0.09, cx + dx * r + r * 0.06,
                    cy + dy * r + r * 0.09), fill=(255, 235, 150))
    if leaf:
        shape(cv, lambda m: m.poly(star_points(cx, cy - r * 0.8, r * 0.6, r * 0.22, 5), 255),
              fill=(100, 190, 70), ow=ow * 0.8)


def draw_cheese(cv, x, y, w, h, ow=1.2):
    pts = [(x, y + h * 0.35), (x + w, y), (x + w, y + h), (x, y + h)]
    shape(cv, lambda m: m.poly(pts, 255), grad=((255, 225, 110), (245, 195, 60)), ow=ow)
    cv.poly([(x, y + h * 0.35), (x + w, y), (x + w, y + h * 0.3), (x, y + h * 0.55)], (255, 238, 150))
    for hx, hy, hr in ((0.3, 0.7, 0.1), (0.65, 0.55, 0.13), (0.8, 0.85, 0.07)):
        cv.circle(x + w * hx, y + h * hy, h * hr, fill=(230, 175, 45))


def draw_bread(cv, x, y, w, h, ow=1.2):
    def body(m):
        m.rrect((x, y + h * 0.3, x + w, y + h), h * 0.15, 255)
        m.ellipse((x, y, x + w, y + h * 0.75), 255)
    shape(cv, body, grad=((240, 190, 110), (205, 140, 70)), ow=ow)
    for i in range(3):
        xx = x + w * (0.28 + 0.22 * i)
        cv.line([(xx - w * 0.05, y + h * 0.18), (xx + w * 0.05, y + h * 0.42)], (250, 225, 170), h * 0.07)


def draw_flower(cv, cx, cy, r, color, ow=1.0, stem=0):
    if stem:
        shape(cv, lambda m: m.line([(cx, cy), (cx, cy + stem)], 255, r * 0.28),
              fill=(90, 175, 70), ow=ow * 0.7, outline=darken((90, 175, 70), 0.35))

    def petals(m):
        for i in range(5):
            a = math.radians(-90 + 72 * i)
            m.circle(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a), r * 0.48, 255)
    shape(cv, petals, fill=color, ow=ow, outline=darken(color, 0.35))
    shape(cv, lambda m: m.circle(cx, cy, r * 0.34, 255), fill=(255, 215, 70), ow=ow * 0.6,
          outline=(220, 150, 40))


def draw_cloud(cv, cx, cy, w, ow=1.2, alpha=1.0):
    k = w / 100.0

    def body(m):
        m.ellipse((cx - 50 * k, cy - 8 * k, cx + 50 * k, cy + 22 * k), 255)
        m.circle(cx - 22 * k, cy - 2 * k, 20 * k, 255)
        m.circle(cx + 5 * k, cy - 14 * k, 27 * k, 255)
        m.circle(cx + 30 * k, cy - 2 * k, 18 * k, 255)
    shape(cv, body, fill=(255, 255, 255), outline=(175, 205, 235), ow=ow, alpha=alpha)


def draw_tuft(cv, x, y, h, color=(100, 180, 75)):
    for dx, dh, lean in ((-3, 0.7, -2.5), (0, 1.0, 0.5), (3, 0.75, 2.5)):
        cv.line([(x + dx, y), (x + dx + lean, y - h * dh)], color, 1.6)


def draw_sparkle(cv, cx, cy, r, color):
    shape(cv, lambda m: m.poly(star_points(cx, cy, r, r * 0.35, 4), 255), fill=color, outline=None)


# --------------------------------------------------------------------------
# the larger pictures: window backgrounds, hangman stages, puzzles and pairs
# --------------------------------------------------------------------------

HS = 3  # supersampling for the large pictures

WOOD = (200, 142, 84)
WOOD_DARK = (110, 70, 40)


def draw_sun(cv, cx, cy, r):
    cv.glow(cx, cy, r * 2.6, (255, 248, 200), 0.7)
    rays = cv.mask()
    for i in range(12):
        a = math.radians(i * 30 + 15)
        rays.line([(cx + (r + 6) * math.cos(a), cy + (r + 6) * math.sin(a)),
                   (cx + (r + 14) * math.cos(a), cy + (r + 14) * math.sin(a))], 255, 4.2)
    cv.paint(rays, (255, 205, 70), outline=(240, 160, 50), ow=1.0)
    shape(cv, lambda m: m.circle(cx, cy, r, 255), grad=((255, 238, 120), (255, 188, 50)),
          outline=(238, 150, 40), ow=1.5)
    cv.ellipse((cx - 9, cy - 7, cx - 5, cy + 0), fill=(120, 70, 40))
    cv.ellipse((cx + 5, cy - 7, cx + 9, cy + 0), fill=(120, 70, 40))
    cv.circle(cx - 12, cy + 5, 3.5, fill=(255, 160, 110))
    cv.circle(cx + 12, cy + 5, 3.5, fill=(255, 160, 110))
    cv.arc((cx - 8, cy - 3, cx + 8, cy + 10), 25, 155, (120, 70, 40), 2.0)


def draw_butterfly(cv, cx, cy, col):
    wings = cv.mask()
    wings.ellipse((cx - 11, cy - 10, cx - 1, cy + 1), 255)
    wings.ellipse((cx + 1, cy - 10, cx + 11, cy + 1), 255)
    wings.ellipse((cx - 9, cy - 1, cx - 1, cy + 8), 255)
    wings.ellipse((cx + 1, cy - 1, cx + 9, cy + 8), 255)
    cv.paint(wings, grad=(lighten(col, 0.35), col), outline=darken(col, 0.4), ow=1.0)
    cv.circle(cx - 6, cy - 5, 1.8, fill=WHITE)
    cv.circle(cx + 6, cy - 5, 1.8, fill=WHITE)
    cv.line([(cx, cy - 7), (cx, cy + 7)], OUT, 2.0)
    cv.line([(cx, cy - 7), (cx - 4, cy - 13)], OUT, 0.8)
    cv.line([(cx, cy - 7), (cx + 4, cy - 13)], OUT, 0.8)


PS = 4      # supersampling of the puzzle and spot-the-difference pictures

LEAF = ((140, 215, 90), (80, 170, 60))
SILVER = ((236, 239, 246), (172, 180, 200))
TOMATO = ((255, 105, 85), (220, 45, 45))


# --------------------------------------------------------------------------
# small helpers
# --------------------------------------------------------------------------

def fill_mask(cv, draw_fn):
    m = cv.mask()
    draw_fn(m)
    return m


def soft(cv, draw_fn, color, alpha):
    """Paints a shape without an outline, see-through by `alpha`."""
    cv.paint(fill_mask(cv, draw_fn), color, alpha=alpha)


def radial_fill(cv, box, c_in, c_out, cx, cy, radius):
    """Fills a box with a radial gradient around (cx, cy)."""
    s = cv.s
    small_w = max(int((box[2] - box[0]) / 2), 1)
    small_h = max(int((box[3] - box[1]) / 2), 1)
    img = Image.new("RGB", (small_w, small_h))
    px = []
    for j in range(small_h):
        y = box[1] + (j + 0.5) * (box[3] - box[1]) / small_h
        for i in range(small_w):
            x = box[0] + (i + 0.5) * (box[2] - box[0]) / small_w
            t = min(math.hypot(x - cx, y - cy) / radius, 1.0)
            px.append(mix(c_in, c_out, t * t * (3 - 2 * t)))
    img.putdata(px)
    img = img.resize((int((box[2] - box[0]) * s), int((box[3] - box[1]) * s)), Image.BILINEAR)
    cv.img.paste(img, (int(box[0] * s), int(box[1] * s)))


def bilinear_fill(cv, box, c00, c10, c01, c11):
    """Fills a box with colours blended between its four corners."""
    s = cv.s
    img = Image.new("RGB", (2, 2))
    img.putdata([c00, c10, c01, c11])
    w, h = int((box[2] - box[0]) * s), int((box[3] - box[1]) * s)
    big = img.resize((w, h), Image.BILINEAR, box=(0.5, 0.5, 1.5, 1.5))
    cv.img.paste(big, (int(box[0] * s), int(box[1] * s)))


def highlight(cv, box, alpha=0.5):
    soft(cv, lambda m: m.ellipse(box, 255), WHITE, alpha)


# --------------------------------------------------------------------------
# fruit and vegetables
# --------------------------------------------------------------------------

def draw_tomato(cv, cx, cy, r, ow=1.2, color=TOMATO):
    shape(cv, lambda m: m.ellipse((cx - r, cy - r * 0.9, cx + r, cy + r * 0.9), 255), grad=color, ow=ow)
    highlight(cv, (cx - r * 0.65, cy - r * 0.55, cx - r * 0.2, cy - r * 0.15), 0.5)
    shape(cv, lambda m: m.poly(star_points(cx, cy - r * 0.75, r * 0.5, r * 0.18, 5), 255),
          fill=(100, 185, 70), ow=ow * 0.7)


def draw_cherries(cv, cx, cy, r, ow=1.0, n=2, color=((245, 70, 80), (190, 25, 45))):
    """Cherries hanging from one stem point above (cx, cy)."""
    top = (cx + r * 0.3, cy - r * 2.6)
    offs = [(-1.0, 0.0), (1.0, 0.15), (0.0, 0.55)][:n]
    for dx, dy in offs:
        x, y = cx + dx * r * 1.05, cy + dy * r
        cv.line([(x, y - r * 0.8), ((x + top[0]) / 2 + dx * r * 0.2, (y + top[1]) / 2), top],
                (100, 140, 50), r * 0.22)
    shape(cv, lambda m: m.poly(lens_points(top, (top[0] + r * 1.4, top[1] - r * 0.5), r * 0.35), 255),
          grad=LEAF, ow=ow * 0.8)
    for dx, dy in offs:
        x, y = cx + dx * r * 1.05, cy + dy * r
        shape(cv, lambda m, x=x, y=y: m.circle(x, y, r, 255), grad=color, ow=ow)
        cv.circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill=(255, 190, 195))


def draw_lemon(cv, cx, cy, r, ow=1.1, angle=0, color=((255, 240, 110), (245, 200, 40))):
    pts = rotate([(r * 1.3 * math.cos(t) * (1 + 0.12 * abs(math.cos(t)) ** 8),
                   r * math.sin(t)) for t in [i * math.pi / 30 for i in range(60)]], angle, cx, cy)
    shape(cv, lambda m: m.poly(pts, 255), grad=color, ow=ow)
    hx, hy = rot_point(-r * 0.4, -r * 0.4, angle, cx, cy)
    highlight(cv, (hx - r * 0.35, hy - r * 0.2, hx + r * 0.35, hy + r * 0.2), 0.5)


def draw_lemon_half(cv, cx, cy, r, ow=1.1, flesh=(255, 238, 120), rind=(250, 210, 50)):
    shape(cv, lambda m: m.circle(cx, cy, r, 255), fill=rind, ow=ow)
    cv.circle(cx, cy, r * 0.86, fill=(255, 252, 225))
    for i in range(8):
        a0 = i * 45 + 4
        cv.pieslice((cx - r * 0.78, cy - r * 0.78, cx + r * 0.78, cy + r * 0.78), a0, a0 + 37, flesh)
    cv.circle(cx, cy, r * 0.12, fill=(255, 252, 225))


def draw_watermelon_wedge(cv, cx, cy, r, ow=1.2, seeds=True):
    """A slice seen from the side: green rind below, red flesh pointing up."""
    pts_o = arc_points(cx, cy - r * 0.55, r, r, 20, 160)
    pts_i = arc_points(cx, cy - r * 0.55, r * 0.85, r * 0.85, 20, 160)
    pts_r = arc_points(cx, cy - r * 0.55, r * 0.74, r * 0.74, 20, 160)
    shape(cv, lambda m: m.poly(pts_o, 255), grad=((110, 195, 80), (60, 150, 60)), ow=ow)
    cv.poly(pts_i, (235, 250, 210))
    shape(cv, lambda m: m.poly(pts_r, 255), grad=((255, 110, 110), (235, 65, 80)), outline=None)
    if seeds:
        for dx, dy in ((-0.35, 0.05), (0.0, 0.12), (0.35, 0.05), (-0.18, -0.08), (0.18, -0.08)):
            x, y = cx + dx * r, cy - r * 0.55 + r * 0.35 + dy * r
            cv.ellipse((x - r * 0.04, y - r * 0.06, x + r * 0.04, y + r * 0.06), fill=(60, 40, 40))


def draw_peach(cv, cx, cy, r, ow=1.2, color=((255, 190, 120), (240, 110, 90))):
    shape(cv, lambda m: m.circle(cx, cy, r, 255), grad=color, ow=ow)
    cv.arc((cx - r * 0.9, cy - r * 0.9, cx + r * 0.3, cy + r * 0.9), -60, 60, darken(color[1], 0.1), r * 0.08)
    highlight(cv, (cx - r * 0.7, cy - r * 0.55, cx - r * 0.25, cy - r * 0.1), 0.45)
    shape(cv, lambda m: m.poly(lens_points((cx, cy - r * 0.9), (cx + r * 0.8, cy - r * 1.2), r * 0.2), 255),
          grad=LEAF, ow=ow * 0.8)


def draw_potato(cv, cx, cy, r, ow=1.1):
    shape(cv, lambda m: m.ellipse((cx - r * 1.2, cy - r * 0.85, cx + r * 1.2, cy + r * 0.85), 255),
          grad=((225, 185, 120), (190, 145, 85)), ow=ow)
    for dx, dy in ((-0.5, -0.2), (0.3, 0.25), (0.6, -0.3)):
        cv.circle(cx + dx * r, cy + dy * r, r * 0.08, fill=(160, 115, 65))


def draw_leaf(cv, p0, p1, bulge, ow=1.0, grad=LEAF):
    shape(cv, lambda m: m.poly(lens_points(p0, p1, bulge), 255), grad=grad, ow=ow)
    cv.line([p0, ((p0[0] * 0.2 + p1[0] * 0.8), (p0[1] * 0.2 + p1[1] * 0.8))], lighten(grad[0], 0.4),
            bulge * 0.15)


# --------------------------------------------------------------------------
# tableware, top view
# --------------------------------------------------------------------------

def draw_plate_top(cv, cx, cy, r, rim=(110, 170, 235), pattern="ring", ow=1.1, shadow=True):
    m = fill_mask(cv, lambda mm: mm.circle(cx, cy, r, 255))
    if shadow:
        cv.shadow(m, 1.0, 1.6, 1.4, (60, 50, 80), 0.25)
    cv.paint(m, grad=((255, 255, 255), (228, 232, 242)), outline=OUT, ow=ow)
    cv.circle(cx, cy, r * 0.7, fill=(242, 244, 250))
    inner = fill_mask(cv, lambda mm: mm.circle(cx, cy, r * 0.7, outline=255, width=r * 0.03 + 0.4))
    cv.paint(inner, (205, 210, 225))
    if pattern == "ring":
        ring = fill_mask(cv, lambda mm: mm.circle(cx, cy, r * 0.86, outline=255, width=r * 0.07))
        cv.paint(ring, rim)
    elif pattern == "dots":
        for i in range(14):
            a = math.radians(i * 360 / 14)
            cv.circle(cx + r * 0.86 * math.cos(a), cy + r * 0.86 * math.sin(a), r * 0.06, fill=rim)
    elif pattern == "waves":
        pts = [(cx + (r * 0.86 + r * 0.05 * math.sin(i * math.pi / 4)) * math.cos(math.radians(i * 3)),
                cy + (r * 0.86 + r * 0.05 * math.sin(i * math.pi / 4)) * math.sin(math.radians(i * 3)))
               for i in range(121)]
        cv.line(pts, rim, r * 0.05)


def draw_bowl_top(cv, cx, cy, r, color=(250, 150, 120), ow=1.1, shadow=True, inside=(255, 250, 240)):
    m = fill_mask(cv, lambda mm: mm.circle(cx, cy, r, 255))
    if shadow:
        cv.shadow(m, 1.0, 1.6, 1.4, (60, 50, 80), 0.25)
    cv.paint(m, grad=(lighten(color, 0.15), darken(color, 0.1)), outline=OUT, ow=ow)
    shape(cv, lambda mm: mm.circle(cx, cy, r * 0.82, 255), grad=(darken(inside, 0.06), inside),
          outline=darken(color, 0.25), ow=0.6)


def draw_glass_top(cv, cx, cy, r, liquid=(255, 180, 60), ow=1.0):
    m = fill_mask(cv, lambda mm: mm.circle(cx, cy, r, 255))
    cv.shadow(m, 1.0, 1.6, 1.4, (60, 50, 80), 0.25)
    cv.paint(m, (225, 240, 250), outline=OUT, ow=ow)
    shape(cv, lambda mm: mm.circle(cx, cy, r * 0.78, 255), grad=(lighten(liquid, 0.25), liquid),
          outline=darken(liquid, 0.2), ow=0.5)
    cv.arc((cx - r * 0.62, cy - r * 0.62, cx + r * 0.62, cy + r * 0.62), 200, 250, WHITE, r * 0.14)


def draw_fork_top(cv, x, y, length, angle=90, ow=0.9):
    """Fork lying with its handle end at (x, y), pointing along `angle`."""
    w = length * 0.09
    handle = rotate([(0, -w * 0.6), (length * 0.6, -w * 0.4), (length * 0.6, w * 0.4), (0, w * 0.6)], angle, x, y)
    head = rotate([(length * 0.58, -w * 0.4), (length * 0.72, -w * 1.0), (length, -w * 1.0), (length, w * 1.0),
                   (length * 0.72, w * 1.0), (length * 0.58, w * 0.4)], angle, x, y)

    def body(m):
        m.poly(handle, 255)
        m.circle(x, y, w * 0.6, 255)
        m.poly(head, 255)
    shape(cv, body, grad=SILVER, ow=ow)
    for k in (-0.33, 0.33):
        a = rot_point(length * 0.8, w * k * 1.0, angle, x, y)
        b = rot_point(length * 1.01, w * k * 1.0, angle, x, y)
        cv.line([a, b], OUT, w * 0.28, caps=False)


def draw_knife_top(cv, x, y, length, angle=90, ow=0.9):
    w = length * 0.09
    handle = rotate([(0, -w * 0.6), (length * 0.45, -w * 0.6), (length * 0.45, w * 0.6), (0, w * 0.6)], angle, x, y)
    blade = rotate([(length * 0.43, -w * 0.45), (length * 0.9, -w * 0.65), (length, 0), (length, w * 0.55),
                    (length * 0.43, w * 0.45)], angle, x, y)
    shape(cv, lambda m: m.poly(blade, 255), grad=SILVER, ow=ow)
    shape(cv, lambda m: (m.poly(handle, 255), m.circle(x, y, w * 0.6, 255)),
          grad=((150, 110, 80), (110, 75, 50)), ow=ow)


def draw_spoon_top(cv, x, y, length, angle=90, ow=0.9):
    w = length * 0.08
    hx, hy = rot_point(length * 0.8, 0, angle, x, y)
    head = rotate([(length * 0.2 * math.cos(t), length * 0.12 * math.sin(t))
                   for t in [i * math.pi / 20 for i in range(40)]], angle, hx, hy)
    handle = rotate([(0, -w * 0.5), (length * 0.62, -w * 0.35), (length * 0.62, w * 0.35), (0, w * 0.5)],
                    angle, x, y)
    shape(cv, lambda m: (m.poly(handle, 255), m.circle(x, y, w * 0.5, 255), m.poly(head, 255)), grad=SILVER, ow=ow)
    hx2, hy2 = rot_point(length * 0.78, -length * 0.03, angle, x, y)
    highlight(cv, (hx2 - length * 0.06, hy2 - length * 0.03, hx2 + length * 0.06, hy2 + length * 0.03), 0.7)


def draw_napkin_top(cv, box, color=(250, 160, 170), ow=1.0, stripes=True):
    m = fill_mask(cv, lambda mm: mm.rrect(box, 2, 255))
    cv.shadow(m, 0.8, 1.2, 1.0, (60, 50, 80), 0.2)
    cv.paint(m, grad=(lighten(color, 0.2), color), outline=OUT, ow=ow)
    if stripes:
        x0, y0, x1, y1 = box
        sm = cv.mask()
        for i in range(1, 4):
            sm.line([(x0 + (x1 - x0) * i / 4, y0), (x0 + (x1 - x0) * i / 4, y1)], 255, 1.0, caps=False)
        cv.paint(mul(sm, m), lighten(color, 0.6))


def draw_bottle_side(cv, x0, y0, w, h, color=(150, 210, 245), cap=(70, 140, 220), ow=1.1, liquid=None):
    def body(m):
        m.rrect((x0, y0 + h * 0.35, x0 + w, y0 + h), w * 0.2, 255)
        m.poly([(x0 + w * 0.05, y0 + h * 0.42), (x0 + w * 0.3, y0 + h * 0.18), (x0 + w * 0.7, y0 + h * 0.18),
                (x0 + w * 0.95, y0 + h * 0.42)], 255)
        m.rect((x0 + w * 0.3, y0 + h * 0.08, x0 + w * 0.7, y0 + h * 0.2), 255)
    m = fill_mask(cv, body)
    cv.paint(m, grad=(lighten(color, 0.3), color), outline=OUT, ow=ow)
    if liquid:
        lq = fill_mask(cv, lambda mm: mm.rect((x0 - 1, y0 + h * 0.45, x0 + w + 1, y0 + h + 1), 255))
        cv.paint(mul(lq, m), grad=(lighten(liquid, 0.2), liquid))
    shape(cv, lambda mm: mm.rrect((x0 + w * 0.26, y0, x0 + w * 0.74, y0 + h * 0.1), 1.5, 255), fill=cap, ow=ow)
    cv.line([(x0 + w * 0.2, y0 + h * 0.45), (x0 + w * 0.2, y0 + h * 0.9)], WHITE, w * 0.1)


# --------------------------------------------------------------------------
# things around the food
# --------------------------------------------------------------------------

def draw_basket(cv, cx, top_y, w, h, ow=1.3, handle=True, color=((225, 170, 100), (180, 120, 60))):
    """The front of a woven basket; draw what is in it before calling this."""
    pts = [(cx - w / 2, top_y), (cx + w / 2, top_y), (cx + w * 0.4, top_y + h), (cx - w * 0.4, top_y + h)]
    m = fill_mask(cv, lambda mm: mm.poly(pts, 255))
    cv.paint(m, grad=color, outline=OUT, ow=ow)
    weave = cv.mask()
    rows = 4
    for i in range(1, rows):
        y = top_y + h * i / rows
        weave.line([(cx - w / 2, y), (cx + w / 2, y)], 255, 0.9, caps=False)
    for i in range(-8, 9):
        weave.line([(cx + i * w / 12, top_y), (cx + i * w / 12 * 0.8, top_y + h)], 255, 0.9, caps=False)
    cv.paint(mul(weave, m), darken(color[1], 0.2), alpha=0.7)
    shape(cv, lambda mm: mm.rrect((cx - w / 2 - 2, top_y - 3, cx + w / 2 + 2, top_y + 3), 3, 255),
          grad=(lighten(color[0], 0.2), color[0]), ow=ow)


def draw_basket_handle(cv, cx, top_y, w, h, ow=1.3):
    shape(cv, lambda m: m.arc((cx - w * 0.42, top_y - h * 0.9, cx + w * 0.42, top_y + h * 0.6), 180, 360, 255,
                              w * 0.06), fill=(215, 160, 95), ow=ow)


def draw_crate_front(cv, x0, y0, w, h, ow=1.3, color=((215, 160, 95), (180, 120, 65))):
    m = fill_mask(cv, lambda mm: mm.rect((x0, y0, x0 + w, y0 + h), 255))
    cv.paint(m, grad=color, outline=OUT, ow=ow)
    for i in range(1, 3):
        y = y0 + h * i / 3
        cv.line([(x0 + 1, y), (x0 + w - 1, y)], darken(color[1], 0.2), 0.9, caps=False)
    for x in (x0 + 3, x0 + w - 3):
        cv.line([(x, y0 + 2), (x, y0 + h - 2)], darken(color[1], 0.15), 1.4, caps=False)
    cv.line([(x0 + 6, y0 + h * 0.17), (x0 + w * 0.45, y0 + h * 0.17)], lighten(color[0], 0.35), 1.0)


def draw_price_tag(cv, cx, cy, txt, color=(255, 250, 235), ink=(200, 60, 50), size=9):
    w = max(size * 0.62 * len(txt) + 6, size * 1.6)
    m = fill_mask(cv, lambda mm: mm.rrect((cx - w / 2, cy - size * 0.75, cx + w / 2, cy + size * 0.75), 2, 255))
    cv.paint(m, color, outline=OUT, ow=0.9)
    cv.text((cx, cy + 0.3), txt, size, ink)


def draw_confetti(cv, x, y, kind, color, size=4.0, angle=0):
    if kind == 0:
        shape(cv, lambda m: m.circle(x, y, size * 0.6, 255), fill=color, outline=darken(color, 0.3), ow=0.8)
    elif kind == 1:
        shape(cv, lambda m: m.poly(rrect_points(x, y, size * 1.8, size * 0.8, size * 0.3, angle), 255),
              fill=color, outline=darken(color, 0.3), ow=0.8)
    else:
        draw_sparkle(cv, x, y, size, color)


CONFETTI = [(255, 120, 120), (255, 190, 70), (120, 200, 100), (90, 170, 240), (175, 130, 230), (250, 140, 190)]


def draw_bunting(cv, x0, x1, y, sag, n, start=0):
    pts = [(x0 + (x1 - x0) * i / 40.0, y + sag * math.sin(math.pi * i / 40.0)) for i in range(41)]
    cv.line(pts, (150, 120, 110), 1.0)
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + sag * math.sin(math.pi * t)
        w = min((x1 - x0) / n * 0.72, 16)
        c = CONFETTI[(i + start) % len(CONFETTI)]
        shape(cv, lambda m, x=x, yy=yy, w=w: m.poly([(x - w / 2, yy), (x + w / 2, yy), (x, yy + w * 0.95)], 255),
              grad=(lighten(c, 0.25), c), outline=darken(c, 0.3), ow=0.9)


# --------------------------------------------------------------------------
# scenery and the table, for the puzzle pictures and the pairs
# --------------------------------------------------------------------------

def gingham(cv, box, line_col, step=14, alpha=0.35, clip=None):
    """A checked cloth: see-through stripes of `line_col` both ways over what is drawn."""
    x0, y0, x1, y1 = box
    m = fill_mask(cv, lambda mm: mm.rect(box, 255))
    if clip is not None:
        m = mul(m, clip)
    stripes = cv.mask()
    x = x0
    while x < x1:
        stripes.rect((x, y0, x + step / 2, y1), 255)
        x += step
    cv.paint(mul(stripes, m), line_col, alpha=alpha)
    stripes = cv.mask()
    y = y0
    while y < y1:
        stripes.rect((x0, y, x1, y + step / 2), 255)
        y += step
    cv.paint(mul(stripes, m), line_col, alpha=alpha)


def fruit_tree(cv, cx, base_y, r, fruit_col=((255, 175, 60), (235, 120, 30))):
    trunk = [(cx - r * 0.16, base_y), (cx - r * 0.1, base_y - r * 0.9), (cx + r * 0.1, base_y - r * 0.9),
             (cx + r * 0.16, base_y)]
    shape(cv, lambda m: m.poly(trunk, 255), grad=((175, 120, 70), (140, 92, 52)), outline=WOOD_DARK, ow=1.2)

    def crown(m):
        m.circle(cx, base_y - r * 1.55, r * 0.62, 255)
        m.circle(cx - r * 0.55, base_y - r * 1.2, r * 0.45, 255)
        m.circle(cx + r * 0.55, base_y - r * 1.2, r * 0.45, 255)
        m.circle(cx, base_y - r * 1.05, r * 0.5, 255)
    shape(cv, crown, grad=((135, 210, 95), (80, 165, 65)), outline=(60, 125, 55), ow=1.2)
    for dx, dy in ((-0.3, -1.75), (0.3, -1.8), (-0.62, -1.2), (0.58, -1.3), (0.0, -1.35), (0.35, -1.0),
                   (-0.3, -0.98)):
        x, y = cx + dx * r, base_y + dy * r
        shape(cv, lambda m, x=x, y=y: m.circle(x, y, r * 0.1, 255), grad=fruit_col, outline=(170, 90, 30), ow=0.8)
        cv.circle(x - r * 0.03, y - r * 0.03, r * 0.03, fill=WHITE)


def hills(cv, y, colors, w=280):
    for i, (yy, c) in enumerate(zip(y, colors)):
        pts = [(x, yy + 8 * math.sin(x / (40.0 + 9 * i) + i * 2)) for x in range(-4, w + 5, 4)]
        pts += [(w + 4, 300), (-4, 300)]
        shape(cv, lambda m, p=pts: m.poly(p, 255), grad=(lighten(c, 0.15), c), outline=darken(c, 0.15), ow=0.9)


def draw_fish_dish(cv, cx, cy, r, angle=-10):
    body = rotate([(r * 0.55 * math.cos(t), r * 0.24 * math.sin(t)) for t in [i * math.pi / 20 for i in range(40)]],
                  angle, cx - r * 0.05, cy - r * 0.12)
    tail = rotate([(r * 0.45, 0), (r * 0.75, -r * 0.2), (r * 0.75, r * 0.2)], angle, cx - r * 0.05, cy - r * 0.12)
    shape(cv, lambda m: (m.poly(body, 255), m.poly(tail, 255)), grad=((255, 200, 150), (230, 150, 100)), ow=0.8)
    ex, ey = rot_point(-r * 0.36, -r * 0.05, angle, cx - r * 0.05, cy - r * 0.12)
    cv.circle(ex, ey, r * 0.05, fill=OUT)
    for k in (-0.1, 0.1, 0.3):
        a = rot_point(k * r, -r * 0.15, angle, cx - r * 0.05, cy - r * 0.12)
        b = rot_point(k * r - r * 0.08, r * 0.15, angle, cx - r * 0.05, cy - r * 0.12)
        cv.line([a, b], (200, 120, 70), r * 0.04)
    for dx, dy in ((-0.3, 0.35), (0.0, 0.42), (0.3, 0.32)):
        draw_potato(cv, cx + dx * r, cy + dy * r, r * 0.13, ow=0.7)
    draw_lemon_half(cv, cx + r * 0.42, cy - r * 0.35, r * 0.15, ow=0.7)


def draw_bread_basket_top(cv, cx, cy, r, rolls=True):
    m = fill_mask(cv, lambda mm: mm.ellipse((cx - r * 1.2, cy - r, cx + r * 1.2, cy + r), 255))
    cv.shadow(m, 1.0, 1.6, 1.4, (60, 50, 80), 0.25)
    cv.paint(m, grad=((225, 170, 100), (185, 125, 65)), outline=OUT, ow=1.1)
    weave = cv.mask()
    for k in range(-6, 7):
        weave.line([(cx + k * r * 0.22, cy - r), (cx + k * r * 0.22 + r * 0.3, cy + r)], 255, 0.8, caps=False)
    cv.paint(mul(weave, m), (160, 105, 55), alpha=0.7)
    shape(cv, lambda mm: mm.poly([(cx - r * 1.0, cy - r * 0.3), (cx + r * 0.2, cy - r * 0.9),
                                  (cx + r * 1.05, cy + r * 0.1), (cx - r * 0.1, cy + r * 0.8)], 255),
          fill=(255, 245, 235), ow=0.7)
    gingham(cv, (cx - r * 1.1, cy - r, cx + r * 1.1, cy + r), (235, 90, 90), step=5, alpha=0.5,
            clip=fill_mask(cv, lambda mm: mm.poly([(cx - r * 1.0, cy - r * 0.3), (cx + r * 0.2, cy - r * 0.9),
                                                   (cx + r * 1.05, cy + r * 0.1), (cx - r * 0.1, cy + r * 0.8)], 255)))
    for dx, dy, a in ((-0.35, 0.0, 20), (0.3, -0.15, -30), (0.15, 0.35, 60))[:3 if rolls else 0]:
        pts = rrect_points(cx + dx * r, cy + dy * r, r * 0.75, r * 0.48, r * 0.22, a)
        shape(cv, lambda mm, p=pts: mm.poly(p, 255), grad=((245, 200, 120), (215, 150, 75)), ow=0.8)
        for k in (-0.15, 0.1):
            p0 = rot_point(k * r, -r * 0.14, a, cx + dx * r, cy + dy * r)
            p1 = rot_point(k * r + r * 0.05, r * 0.14, a, cx + dx * r, cy + dy * r)
            cv.line([p0, p1], (250, 230, 180), r * 0.05)


def draw_vase_top(cv, cx, cy, r):
    for i, c in enumerate(((255, 120, 150), (255, 200, 60), (170, 130, 235), (255, 150, 90), (120, 180, 245))):
        a = math.radians(i * 72 - 90)
        draw_leaf(cv, (cx, cy), (cx + r * 1.25 * math.cos(a + 0.6), cy + r * 1.25 * math.sin(a + 0.6)), r * 0.18,
                  ow=0.7)
    for i, c in enumerate(((255, 120, 150), (255, 200, 60), (170, 130, 235), (255, 150, 90), (120, 180, 245))):
        a = math.radians(i * 72 - 90)
        draw_flower(cv, cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a), r * 0.42, c, ow=0.8)
    draw_flower(cv, cx, cy, r * 0.38, (255, 255, 255), ow=0.8)


def draw_jug_top(cv, cx, cy, r, liquid=(200, 230, 250)):
    shape(cv, lambda m: m.rrect((cx + r * 0.8, cy - r * 0.25, cx + r * 1.45, cy + r * 0.25), r * 0.2, 255),
          fill=(235, 240, 250), ow=0.9)
    shape(cv, lambda m: m.poly([(cx - r * 0.85, cy - r * 0.3), (cx - r * 1.3, cy), (cx - r * 0.85, cy + r * 0.3)], 255),
          fill=(235, 240, 250), ow=0.9)
    draw_glass_top(cv, cx, cy, r, liquid=liquid)
    for k in (-0.3, 0.2):
        cv.arc((cx - r * 0.4 + k * r, cy - r * 0.2, cx + r * 0.1 + k * r, cy + r * 0.3), 200, 330, WHITE, 0.8)


def draw_salt_pepper_top(cv, cx, cy, r, color):
    shape(cv, lambda m: m.circle(cx, cy, r, 255), grad=(lighten(color, 0.3), color), ow=0.8)
    for dx, dy in ((0, -0.35), (-0.3, 0.2), (0.3, 0.2)):
        cv.circle(cx + dx * r, cy + dy * r, r * 0.13, fill=OUT)


def draw_awning(cv, x0, x1, y0, y1, colors=((240, 80, 80), (255, 250, 240)), n=8, scallop=7):
    w = (x1 - x0) / n
    for i in range(n):
        c = colors[i % 2]
        xa, xb = x0 + i * w, x0 + (i + 1) * w
        shape(cv, lambda m, xa=xa, xb=xb: (m.rect((xa, y0, xb, y1), 255),
                                           m.ellipse((xa, y1 - scallop, xb, y1 + scallop), 255)),
              grad=(lighten(c, 0.15), darken(c, 0.05)), outline=None)
    edge = cv.mask()
    for i in range(n):
        xa, xb = x0 + i * w, x0 + (i + 1) * w
        edge.arc((xa, y1 - scallop, xb, y1 + scallop), 0, 180, 255, 1.2)
        edge.line([(xa, y0), (xa, y1)], 255, 0.6, caps=False)
    edge.line([(x0, y0), (x1, y0)], 255, 1.2, caps=False)
    cv.paint(edge, OUT)


# --------------------------------------------------------------------------
# the games' list files
# --------------------------------------------------------------------------

def write_list(path, lines):
    """Writes a game's list file, one line each, as the program ships it (Windows-1253, CR LF),
    to path relative to the output folder."""
    with open(os.path.join(out_root, path), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1253"))


def own_folder(script):
    """The folder of a picture script, relative to the work tree: a game's script writes its
    window's picture beside itself."""
    return os.path.relpath(os.path.dirname(os.path.abspath(script)), ROOT)
