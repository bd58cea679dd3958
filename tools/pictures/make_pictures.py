#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Draws every picture of Διατροφή procedurally and writes them as 24-bit BMP.

Run from anywhere:
    /usr/bin/python3 tools/pictures/make_pictures.py [OUTPUT_FOLDER]

Writes, under OUTPUT_FOLDER laid out like the work tree (by default the work tree itself)
    src/shell/pictures/button0.bmp ... button9.bmp  (60 x 60, main window buttons)
    src/games/quiz/pictures/gnosis.bmp             (600 x 450, quiz window background)
    content/files/kr1.bmp ... kr7.bmp              (640 x 480, hangman stages)

Everything is drawn with PIL at a higher resolution and scaled down with
LANCZOS so the edges are smooth.  No randomness is used, so the output is the
same on every run.
"""

import argparse
import math
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# Folders relative to the output folder, which is the work tree unless the command line names
# another one.
MAIN_PICTURES = os.path.join("src", "shell", "pictures")
QUIZ_PICTURES = os.path.join("src", "games", "quiz", "pictures")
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


def hsv(h, s, v):
    """h in degrees, s and v in 0..1 -> RGB tuple."""
    h = (h % 360) / 60.0
    i = int(h)
    f = h - i
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i % 6]
    return (int(r * 255), int(g * 255), int(b * 255))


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


def draw_grapes(cv, cx, cy, r, ow=1.2):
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
    shape(cv, body, fill=(150, 95, 190), ow=ow)
    for dx, dy in cells:
        x, y = cx + dx * g, cy + dy * g * 1.05
        cv.circle(x, y, g * 0.7, fill=(160, 105, 200))
        cv.circle(x - g * 0.25, y - g * 0.25, g * 0.18, fill=(215, 185, 240))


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


def draw_book_upright(cv, x0, y1, w, h, color, ow=1.2):
    box = (x0, y1 - h, x0 + w, y1)
    shape(cv, lambda m: m.rrect(box, w * 0.18, 255), grad=(lighten(color, 0.1), darken(color, 0.1)), ow=ow)
    cv.rect((x0 + w * 0.15, y1 - h * 0.82, x0 + w * 0.85, y1 - h * 0.74), lighten(color, 0.6))
    cv.rect((x0 + w * 0.15, y1 - h * 0.3, x0 + w * 0.85, y1 - h * 0.22), lighten(color, 0.6))


def draw_book_flat(cv, box, color, ow=1.2):
    x0, y0, x1, y1 = box
    h = y1 - y0
    shape(cv, lambda m: m.rrect(box, h * 0.2, 255), fill=color, ow=ow)
    # pages on the right side
    cv.rrect((x1 - h * 0.15 - 3, y0 + h * 0.2, x1 - 1.2, y1 - h * 0.2), h * 0.12, fill=(255, 250, 235))
    for i in range(1, 3):
        yy = y0 + h * (0.2 + 0.2 * i)
        cv.line([(x1 - h * 0.15 - 2.5, yy), (x1 - 1.6, yy)], (215, 205, 185), 0.5, caps=False)
    cv.rect((x0 + 4, y0 + h * 0.35, x0 + 6, y1 - h * 0.35), lighten(color, 0.55))
    cv.rect((x0 + 9, y0 + h * 0.35, x0 + 11, y1 - h * 0.35), lighten(color, 0.55))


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
# A) main window buttons, 60 x 60
# --------------------------------------------------------------------------

BUTTON_BG = (240, 240, 240)
BS = 8  # supersampling for the tiny buttons

TILE_COLOURS = [
    (86, 162, 238),   # 0 home
    (162, 118, 226),  # 1 intercultural
    (48, 186, 170),   # 2 recipes
    (250, 148, 58),   # 3 games
    (92, 110, 214),   # 4 did you know
    (238, 112, 164),  # 5 activities
    (118, 196, 80),   # 6 healthy nutrition
    (52, 178, 218),   # 7 map
    (246, 190, 48),   # 8 goals
    (232, 92, 88),    # 9 making of the CD
]


def button_tile(cv, col):
    m = cv.mask()
    m.rrect((2, 2, 57.5, 57.5), 13, 255)
    cv.shadow(m, 0.6, 1.0, 0.9, (60, 60, 80), 0.45)
    cv.paint(m, outline=darken(col, 0.38), ow=0.9, grad=(lighten(col, 0.42), darken(col, 0.06)))
    gloss = cv.mask()
    gloss.ellipse((-14, -30, 74, 27), 255)
    cv.paint(mul(gloss, m), WHITE, alpha=0.22)
    ring = cv.mask()
    ring.rrect((4.2, 4.2, 55.3, 55.3), 11, outline=255, width=1.3)
    cv.paint(ring, WHITE, alpha=0.85)


def icon_home(cv, col):
    shape(cv, lambda m: m.rect((35, 14, 41, 26), 255), fill=(205, 95, 80), shadow=(0.5, 0.8, 0.6))

    def body(m):
        m.rect((17, 29, 43, 47), 255)
        m.poly([(17, 30), (30, 18), (43, 30)], 255)
    shape(cv, body, grad=((255, 248, 225), (245, 225, 185)), shadow=(0.6, 1.0, 0.8))
    roof = [(11.5, 31.5), (30, 13.5), (48.5, 31.5)]
    shape(cv, lambda m: m.line(roof, 255, 4.2), grad=((250, 105, 85), (215, 60, 55)))
    shape(cv, lambda m: m.rrect((25.5, 35.5, 34.5, 47), 2.2, 255), fill=(185, 118, 62), ow=1.0)
    cv.circle(32.2, 41.5, 0.8, fill=(255, 220, 120))
    for x in (19.3, 36.6):
        shape(cv, lambda m, x=x: m.rect((x, 33, x + 4.4, 37.6), 255), fill=(150, 215, 250), ow=0.9)
    # ground line
    cv.line([(13, 47.8), (47, 47.8)], (90, 160, 70), 1.6)


def icon_globe(cv, col):
    cx, cy, r = 28, 28, 15.5
    g = cv.mask()
    g.circle(cx, cy, r, 255)
    cv.shadow(g, 0.6, 1.0, 0.8)
    cv.paint(g, outline=OUT, ow=1.2, grad=((120, 200, 255), (50, 140, 225)))
    land = cv.mask()
    land.poly([(17, 17), (24, 14), (29, 18), (27, 23), (22, 26), (23, 32), (19, 34), (14, 27)], 255)
    land.poly([(31, 29), (38, 27), (42, 31), (39, 38), (34, 43), (31, 37)], 255)
    land.poly([(33, 15), (38, 14), (41, 19), (36, 21)], 255)
    cv.paint(mul(land, g), grad=((150, 225, 100), (90, 180, 70)))
    lines = cv.mask()
    lines.ellipse((cx - 6.5, cy - r, cx + 6.5, cy + r), outline=255, width=0.7)
    lines.line([(cx - r, cy), (cx + r, cy)], 255, 0.7, caps=False)
    cv.paint(mul(lines, g), WHITE, alpha=0.45)
    hl = cv.mask()
    hl.arc((cx - r + 3, cy - r + 3, cx + r - 3, cy + r - 3), 200, 250, 255, 1.6)
    cv.paint(hl, WHITE, alpha=0.7)
    # heart
    shape(cv, lambda m: m.poly(heart_points(41, 41, 17), 255), grad=((255, 120, 140), (225, 45, 80)),
          shadow=(0.6, 1.0, 0.8))
    cv.circle(37.8, 37.6, 1.3, fill=(255, 215, 225))


def icon_pot(cv, col):
    steam = cv.mask()
    for x in (23, 30, 37):
        pts = [(x + 1.6 * math.sin(i / 3.0), 19 - i * 0.75) for i in range(10)]
        steam.line(pts, 255, 1.6)
    cv.paint(steam, WHITE, alpha=0.9)
    # wooden spoon
    shape(cv, lambda m: (m.line([(41, 10.5), (34, 30)], 255, 2.6),
                         m.poly(lens_points((40.2, 8.3), (43.2, 13.8), 2.6), 255)),
          fill=(225, 170, 100), ow=1.0)

    def body(m):
        m.rrect((14, 27, 46, 47.5), 7, 255)
        m.rrect((8.5, 30, 17, 35), 2.5, 255)
        m.rrect((43, 30, 51.5, 35), 2.5, 255)
    shape(cv, body, grad=((250, 110, 95), (205, 55, 60)), shadow=(0.6, 1.0, 0.8))
    shape(cv, lambda m: m.rrect((12, 24, 48, 29.5), 2.7, 255), grad=((255, 150, 130), (225, 80, 75)), ow=1.1)
    cv.rrect((17, 32, 20, 43), 1.5, fill=(255, 170, 160))
    # polka dots on the pot
    for x, y in ((26, 37), (33, 41), (39, 35)):
        cv.circle(x, y, 1.4, fill=(255, 235, 225))


def icon_dice(cv, col):
    def die(cx, cy, size, ang, pips, pipcol):
        pts = rrect_points(cx, cy, size, size, size * 0.22, ang)
        shape(cv, lambda m: m.poly(pts, 255), grad=((255, 255, 255), (225, 228, 240)),
              shadow=(0.6, 1.0, 0.8))
        k = size * 0.27
        for px, py in pips:
            x, y = rot_point(px * k, py * k, ang, cx, cy)
            cv.circle(x, y, size * 0.085, fill=pipcol)
    die(22.5, 24, 19, -14, [(-1, -1), (0, 0), (1, 1)], (230, 70, 80))
    die(37, 37, 19.5, 11, [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)], (70, 110, 210))


def icon_bulb(cv, col):
    rays = cv.mask()
    for a in (-160, -125, -90, -55, -20):
        ra = math.radians(a)
        rays.line([(30 + 14.5 * math.cos(ra), 24 + 14.5 * math.sin(ra)),
                   (30 + 19.5 * math.cos(ra), 24 + 19.5 * math.sin(ra))], 255, 2.0)
    cv.paint(rays, (255, 245, 170))
    cv.glow(30, 24, 14, (255, 250, 200), 0.55)

    def glass(m):
        m.circle(30, 24, 11, 255)
        m.poly([(22.6, 29), (37.4, 29), (35, 38.5), (25, 38.5)], 255)
    shape(cv, glass, grad=((255, 252, 200), (255, 210, 50)), shadow=(0.6, 1.0, 0.8))
    cv.line([(27, 38), (27, 31), (28.5, 28.5), (30, 31), (31.5, 28.5), (33, 31), (33, 38)],
            (230, 140, 30), 1.0)
    hl = cv.mask()
    hl.arc((22.5, 16.5, 37.5, 31.5), 195, 250, 255, 1.8)
    cv.paint(hl, WHITE, alpha=0.95)
    shape(cv, lambda m: m.rrect((24.5, 38.5, 35.5, 46.5), 1.8, 255), grad=((215, 220, 235), (150, 158, 180)),
          ow=1.0)
    cv.line([(25.5, 41.2), (34.5, 41.2)], (120, 125, 150), 0.8, caps=False)
    cv.line([(25.5, 43.8), (34.5, 43.8)], (120, 125, 150), 0.8, caps=False)
    shape(cv, lambda m: m.rrect((27.3, 46, 32.7, 49.5), 1.5, 255), fill=(110, 110, 135), ow=0.9)


def icon_palette(cv, col):
    def pal(m):
        m.ellipse((9.5, 14, 48, 45), 255)
        m.ellipse((14.5, 31, 23, 38.5), 0)
        m.circle(43, 36, 5.5, 0)
    shape(cv, pal, grad=((250, 222, 170), (225, 180, 115)), shadow=(0.6, 1.0, 0.8))
    for (x, y), c in zip(((20, 22.5), (29, 19.3), (38, 21.5), (41.5, 28.5), (29.5, 38.5)),
                         ((235, 65, 75), (255, 205, 50), (60, 135, 235), (85, 190, 85), (170, 95, 215))):
        shape(cv, lambda m, x=x, y=y: m.circle(x, y, 3.4, 255), fill=c, ow=0.9)
        cv.circle(x - 1.1, y - 1.1, 0.9, fill=lighten(c, 0.6))
    # brush
    ang = math.degrees(math.atan2(-26, -14))
    shape(cv, lambda m: m.line([(50, 50), (40.5, 35)], 255, 3.0), fill=(200, 130, 70), ow=1.0)
    shape(cv, lambda m: m.line([(40.5, 35), (38.3, 31.5)], 255, 3.4, caps=False), fill=(200, 205, 220), ow=1.0)
    tip = lens_points((38.8, 32.3), (34.2, 24.5), 2.4)
    shape(cv, lambda m: m.poly(tip, 255), fill=(250, 140, 40), ow=1.0)


def icon_apple(cv, col):
    cv.shadow(_apple_mask(cv), 0.6, 1.0, 0.8)
    draw_apple(cv, 30, 32.5, 15, ow=1.2, color=(238, 62, 62))


def _apple_mask(cv):
    m = cv.mask()
    cx, cy, r = 30, 32.5, 15
    m.ellipse((cx - r, cy - r * 0.8, cx + r * 0.12, cy + r * 0.95), 255)
    m.ellipse((cx - r * 0.12, cy - r * 0.8, cx + r, cy + r * 0.95), 255)
    return m


def icon_map(cv, col):
    panels = [
        [(10.5, 19), (22, 14.5), (22, 45), (10.5, 49.5)],
        [(22, 14.5), (38, 19), (38, 49.5), (22, 45)],
        [(38, 19), (49.5, 14.5), (49.5, 45), (38, 49.5)],
    ]
    allm = cv.mask()
    for pnl in panels:
        allm.poly(pnl, 255)
    cv.shadow(allm, 0.6, 1.0, 0.8)
    cv.paint(allm, (250, 238, 200), outline=OUT, ow=1.2)
    for i, pnl in enumerate(panels):
        pm = cv.mask()
        pm.poly(pnl, 255)
        cv.paint(pm, (255, 246, 215) if i % 2 == 0 else (236, 218, 172))
    # land and water
    land = cv.mask()
    land.ellipse((12, 22, 26, 33), 255)
    land.ellipse((28, 34, 44, 46), 255)
    cv.paint(mul(land, allm), (150, 210, 110))
    water = cv.mask()
    water.line([(11, 40), (18, 37), (24, 40), (31, 27), (38, 26), (49, 22)], 255, 1.6)
    cv.paint(mul(water, allm), (95, 175, 235))
    for pnl in panels[1:]:
        cv.line([pnl[0], pnl[3]], darken((236, 218, 172), 0.25), 0.7)
    # dashed path
    pts = [(15, 44), (19, 42), (23, 39), (26, 35), (29, 33), (33, 31)]
    for i in range(0, len(pts) - 1, 1):
        a, b = pts[i], pts[i + 1]
        cv.line([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)], (225, 60, 70), 1.0)
    # pin
    shape(cv, lambda m: (m.circle(38, 19, 6.3, 255),
                         m.poly([(32.5, 21.5), (43.5, 21.5), (38, 33)], 255)),
          grad=((255, 105, 110), (215, 40, 55)), shadow=(0.6, 1.0, 0.8))
    cv.circle(38, 19, 2.4, fill=WHITE)


def icon_target(cv, col):
    cx, cy = 27, 32
    outer = cv.mask()
    outer.circle(cx, cy, 16.5, 255)
    cv.shadow(outer, 0.6, 1.0, 0.8)
    cv.paint(outer, (236, 64, 66), outline=OUT, ow=1.2)
    for r, c in ((13, (255, 255, 255)), (9.5, (236, 64, 66)), (6, (255, 255, 255)), (2.8, (236, 64, 66))):
        cv.circle(cx, cy, r, fill=c)
    # arrow
    shape(cv, lambda m: m.line([(cx + 0.5, cy - 0.5), (46, 13)], 255, 1.9), fill=(140, 90, 50), ow=1.0)
    for off in (0, 3.3):
        bx, by = 46 - off, 13 + off
        f1 = [(bx, by), (bx + 1.0, by - 5.6), (bx + 3.4, by - 3.4)]
        f2 = [(bx, by), (bx + 5.6, by - 1.0), (bx + 3.4, by - 3.4)]
        shape(cv, lambda m, f1=f1, f2=f2: (m.poly(f1, 255), m.poly(f2, 255)), fill=(70, 150, 235), ow=0.9)
    cv.circle(cx + 0.5, cy - 0.5, 1.4, fill=OUT)


def icon_cd(cv, col):
    cx, cy, r = 30, 30, 18
    disc = cv.mask()
    disc.circle(cx, cy, r, 255)
    disc.circle(cx, cy, 3.6, 0)
    cv.shadow(disc, 0.6, 1.0, 0.8)
    cv.paint(disc, outline=OUT, ow=1.2, grad=((240, 243, 250), (185, 192, 212)))
    # rainbow sheen
    sheen = Canvas(cv.w, cv.h, (0, 0, 0), cv.s)
    shm = cv.mask()
    for i in range(24):
        a0 = -70 + i * 2.5
        sheen.pieslice((cx - r, cy - r, cx + r, cy + r), a0, a0 + 2.6, hsv(i * 15, 0.55, 1.0))
        sheen.pieslice((cx - r, cy - r, cx + r, cy + r), a0 + 180, a0 + 182.6, hsv(i * 15 + 180, 0.55, 1.0))
    shm.pieslice((cx - r, cy - r, cx + r, cy + r), -70, -10, 255)
    shm.pieslice((cx - r, cy - r, cx + r, cy + r), 110, 170, 255)
    msk = mul(shm, disc)
    msk.img = _scale_mask(msk.img.filter(ImageFilter.GaussianBlur(cv.s * 1.2)), 0.75)
    msk.img = ImageChops.multiply(msk.img, disc.img)
    cv.img.paste(sheen.img, (0, 0), msk.img)
    # label ring and hole
    shape(cv, lambda m: (m.circle(cx, cy, 7.5, 255), m.circle(cx, cy, 3.6, 0)),
          fill=(225, 230, 242), ow=0.8, outline=(150, 155, 180))
    hole = cv.mask()
    hole.circle(cx, cy, 3.6, 255)
    cv.paint(hole, grad=(lighten(col, 0.3), col), outline=OUT, ow=0.9)
    cv.circle(cx, cy, 3.0, fill=mix(lighten(col, 0.42), col, 0.45))
    hl = cv.mask()
    hl.arc((cx - r + 3, cy - r + 3, cx + r - 3, cy + r - 3), 200, 245, 255, 1.6)
    cv.paint(hl, WHITE, alpha=0.9)
    # a small music note
    cv.line([(41.5, 41.5), (41.5, 34.5), (45, 33.5)], OUT, 1.0)
    cv.ellipse((39.3, 40.3, 42.3, 42.9), fill=OUT)


ICONS = [icon_home, icon_globe, icon_pot, icon_dice, icon_bulb,
         icon_palette, icon_apple, icon_map, icon_target, icon_cd]


def make_buttons():
    paths = []
    for i, (col, icon) in enumerate(zip(TILE_COLOURS, ICONS)):
        cv = Canvas(60, 60, BUTTON_BG, BS)
        button_tile(cv, col)
        icon(cv, col)
        path = os.path.join(MAIN_PICTURES, "button%d.bmp" % i)
        save_bmp(cv.result(), path)
        paths.append(path)
    return paths


# --------------------------------------------------------------------------
# B) hangman stages, 640 x 480
# --------------------------------------------------------------------------

HS = 3  # supersampling for the large pictures

WOOD = (200, 142, 84)
WOOD_DARK = (110, 70, 40)
SKIN = (255, 218, 180)
SHIRT = (88, 160, 236)
TROUSERS = (70, 88, 165)
MEADOW = (247, 251, 237)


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


def draw_tree(cv, cx, base_y):
    trunk = [(cx - 10, base_y), (cx - 6, base_y - 40), (cx + 6, base_y - 40), (cx + 10, base_y)]
    shape(cv, lambda m: m.poly(trunk, 255), grad=((175, 120, 70), (140, 92, 52)), outline=WOOD_DARK, ow=1.5)

    def crown(m):
        m.circle(cx, base_y - 80, 28, 255)
        m.circle(cx - 25, base_y - 62, 20, 255)
        m.circle(cx + 25, base_y - 62, 20, 255)
        m.circle(cx, base_y - 52, 23, 255)
    shape(cv, crown, grad=((135, 210, 95), (80, 165, 65)), outline=(60, 125, 55), ow=1.5,
          shadow=(1.5, 2.0, 2.0, (40, 80, 40), 0.25))
    for dx, dy in ((-14, -86), (12, -92), (-28, -62), (22, -66), (-4, -60), (30, -50), (-18, -46)):
        x, y = cx + dx, base_y + dy
        shape(cv, lambda m, x=x, y=y: m.circle(x, y, 4.6, 255), grad=((250, 95, 85), (215, 45, 55)),
              outline=(150, 40, 45), ow=1.0)
        cv.circle(x - 1.5, y - 1.5, 1.2, fill=(255, 210, 200))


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


def draw_title(cv, txt, x, cy, size, colours):
    f = font(int(size * cv.s))
    for i, ch in enumerate(txt):
        w = f.getlength(ch) / cv.s
        yy = cy + (-3 if i % 2 == 0 else 3)
        # soft shadow
        cv.text((x + w / 2 + 2, yy + 3), ch, size, (120, 150, 190), stroke=3, stroke_fill=(120, 150, 190))
        cv.text((x + w / 2, yy), ch, size, colours[i % len(colours)], stroke=3, stroke_fill=OUT)
        x += w + 2


def grass_band(cv, y_top, y_bot, x0=0, x1=640, amp=3.0, wl=38.0):
    top = [(x, y_top + amp * math.sin(x / wl)) for x in range(x0, x1 + 1, 4)]
    bot = [(x, y_bot + amp * 0.6 * math.sin(x / (wl * 0.7) + 1.0)) for x in range(x1, x0 - 1, -4)]
    shape(cv, lambda m: m.poly(top + bot, 255), grad=((145, 208, 98), (112, 186, 80)),
          outline=(90, 160, 68), ow=1.4)


def hangman_scene(stage):
    cv = Canvas(640, 480, MEADOW, HS)
    # sky
    sky = cv.mask()
    sky.rect((0, 0, 640, 214), 255)
    cv.paint(sky, grad=((136, 200, 248), (222, 243, 255)))
    draw_sun(cv, 598, 44, 24)
    draw_cloud(cv, 262, 58, 74)
    draw_cloud(cv, 560, 150, 84)
    draw_cloud(cv, 222, 148, 56)
    # distant hills
    hills = cv.mask()
    hills.ellipse((-120, 168, 300, 320), 255)
    hills.ellipse((210, 176, 560, 320), 255)
    hills.ellipse((440, 162, 820, 330), 255)
    cv.paint(mul(hills, sky), (186, 228, 150), outline=None)
    hl_edge = cv.mask()
    hl_edge.ellipse((-120, 168, 300, 320), outline=255, width=1.2)
    hl_edge.ellipse((210, 176, 560, 320), outline=255, width=1.2)
    hl_edge.ellipse((440, 162, 820, 330), outline=255, width=1.2)
    cv.paint(mul(hl_edge, sky), (150, 205, 120), alpha=0.8)
    # title
    draw_title(cv, "ΚΡΕΜΑΛΑ", 20, 46, 42,
               [(255, 110, 100), (255, 180, 60), (250, 220, 70), (110, 200, 90),
                (80, 180, 240), (160, 120, 230), (245, 120, 180)])
    cv.text((128, 93), "Βρες τη λέξη!", 17, (40, 85, 165), stroke=2.5, stroke_fill=WHITE)
    # ground
    grass_band(cv, 203, 222)
    draw_tree(cv, 96, 210)
    for x, y, c in ((20, 214, (255, 120, 150)), (165, 213, (255, 200, 60)), (252, 216, (170, 130, 235)),
                    (548, 215, (255, 140, 90)), (612, 212, (255, 120, 150))):
        draw_flower(cv, x, y, 5.5, c, ow=1.0)
    for x in (40, 135, 205, 272, 560, 590, 628):
        draw_tuft(cv, x, 219, 8, (95, 170, 72))

    # ---- gallows (made of friendly wooden planks) ----
    wood_grad = (lighten(WOOD, 0.18), darken(WOOD, 0.08))
    if stage >= 1:
        shape(cv, lambda m: m.rrect((282, 189, 528, 206), 6, 255), grad=wood_grad, outline=WOOD_DARK,
              ow=1.6, shadow=(0, 3, 2.5, (50, 90, 40), 0.3))
        for x in (330, 405, 480):
            cv.line([(x, 192), (x, 203)], darken(WOOD, 0.22), 1.0)
        cv.line([(292, 197), (318, 197)], lighten(WOOD, 0.35), 1.2)
        cv.line([(420, 195), (460, 195)], lighten(WOOD, 0.35), 1.2)
        for x in (286, 520):
            draw_tuft(cv, x, 209, 9, (95, 170, 72))
    if stage >= 2:
        shape(cv, lambda m: m.rrect((321, 16, 339, 194), 4, 255), grad=wood_grad, outline=WOOD_DARK, ow=1.6,
              shadow=(2, 2, 2, (40, 60, 90), 0.25))
        cv.line([(326, 40), (326, 110)], lighten(WOOD, 0.35), 1.2)
        cv.line([(333, 120), (333, 175)], darken(WOOD, 0.18), 1.0)
        cv.ellipse((328, 140, 333, 148), outline=darken(WOOD, 0.25), width=1.0)
    if stage >= 3:
        shape(cv, lambda m: m.line([(338, 80), (386, 30)], 255, 10), grad=wood_grad, outline=WOOD_DARK,
              ow=1.6)
        shape(cv, lambda m: m.rrect((312, 12, 494, 30), 4, 255), grad=wood_grad, outline=WOOD_DARK, ow=1.6,
              shadow=(2, 2, 2, (40, 60, 90), 0.25))
        cv.line([(345, 17), (420, 17)], lighten(WOOD, 0.35), 1.2)
        cv.line([(430, 25), (480, 25)], darken(WOOD, 0.18), 1.0)
        for x, y in ((330, 21), (330, 190 - 7)):
            cv.circle(x, y, 2.0, fill=(150, 150, 165))
        # rope with a knot
        rope = cv.mask()
        rope.line([(462, 30), (462, 58)], 255, 4.2)
        cv.paint(rope, (228, 190, 115), outline=(140, 100, 50), ow=1.2)
        for y in range(34, 58, 5):
            cv.line([(460.5, y), (463.5, y + 3)], (175, 135, 70), 0.9)
        shape(cv, lambda m: m.circle(462, 58, 4.5, 255), fill=(228, 190, 115), outline=(140, 100, 50),
              ow=1.2)

    # ---- the little figure ----
    if stage >= 7:     # legs (behind the shirt)
        for x0, x1 in ((456, 449), (468, 475)):
            shape(cv, lambda m, x0=x0, x1=x1: m.line([(x0, 146), (x1, 182)], 255, 8.5), fill=TROUSERS,
                  outline=OUT, ow=1.4)
        for box in ((436, 180, 455, 191), (469, 180, 488, 191)):
            shape(cv, lambda m, box=box: m.ellipse(box, 255), grad=((255, 110, 95), (215, 60, 60)),
                  outline=OUT, ow=1.4)
    if stage >= 5:     # shirt
        def shirt(m):
            pts = [(450, 99), (474, 99), (479, 149), (445, 149)]
            m.poly(pts, 255)
            m.line(pts + [pts[0]], 255, 7)
        shape(cv, shirt, grad=(lighten(SHIRT, 0.15), darken(SHIRT, 0.1)), outline=OUT, ow=1.4)
        cv.circle(462, 115, 2.2, fill=WHITE)
        cv.circle(462, 128, 2.2, fill=WHITE)
        cv.circle(462, 141, 2.2, fill=WHITE)
    if stage >= 6:     # arms
        for (x0, y0), (x1, y1) in (((451, 104), (426, 138)), ((473, 104), (498, 138))):
            shape(cv, lambda m, a=(x0, y0), b=(x1, y1): m.line([a, b], 255, 7.5), fill=SHIRT,
                  outline=OUT, ow=1.4)
            shape(cv, lambda m, x=x1, y=y1: m.circle(x, y + 2, 5.5, 255), fill=SKIN, outline=OUT, ow=1.4)
    if stage >= 4:     # head
        cx, cy = 462, 79
        shape(cv, lambda m: m.circle(cx, cy, 20, 255), grad=(lighten(SKIN, 0.2), SKIN), outline=OUT, ow=1.5)
        hair = cv.mask()
        hair.arc((cx - 19, cy - 21, cx + 19, cy + 15), 200, 340, 255, 6)
        cv.paint(mul(hair, _circle_mask(cv, cx, cy, 20)), (150, 95, 55))
        cv.circle(cx - 11, cy + 7, 4.0, fill=(255, 170, 150))
        cv.circle(cx + 11, cy + 7, 4.0, fill=(255, 170, 150))
        if stage <= 5:                       # happy
            cv.ellipse((cx - 9, cy - 5, cx - 4, cy + 2), fill=OUT)
            cv.ellipse((cx + 4, cy - 5, cx + 9, cy + 2), fill=OUT)
            cv.circle(cx - 6, cy - 3, 0.9, fill=WHITE)
            cv.circle(cx + 7, cy - 3, 0.9, fill=WHITE)
            smile = cv.mask()
            smile.arc((cx - 8, cy - 2, cx + 8, cy + 11), 20, 160, 255, 2.2)
            cv.paint(smile, OUT)
        elif stage == 6:                     # worried
            cv.ellipse((cx - 9, cy - 4, cx - 4, cy + 2), fill=OUT)
            cv.ellipse((cx + 4, cy - 4, cx + 9, cy + 2), fill=OUT)
            cv.line([(cx - 10, cy - 10), (cx - 4, cy - 8)], OUT, 1.6)
            cv.line([(cx + 10, cy - 10), (cx + 4, cy - 8)], OUT, 1.6)
            cv.ellipse((cx - 3, cy + 6, cx + 3, cy + 12), fill=OUT)
            # drop of sweat
            shape(cv, lambda m: (m.circle(cx + 19, cy - 6, 3, 255),
                                 m.poly([(cx + 16.3, cy - 7), (cx + 21.7, cy - 7), (cx + 19, cy - 14)], 255)),
                  fill=(170, 215, 255), outline=(70, 130, 210), ow=1.0)
        else:                                # sad, the game is lost
            cv.ellipse((cx - 9, cy - 3, cx - 4.5, cy + 2), fill=OUT)
            cv.ellipse((cx + 4.5, cy - 3, cx + 9, cy + 2), fill=OUT)
            cv.line([(cx - 11, cy - 6), (cx - 4, cy - 10)], OUT, 1.6)
            cv.line([(cx + 11, cy - 6), (cx + 4, cy - 10)], OUT, 1.6)
            frown = cv.mask()
            frown.arc((cx - 7, cy + 6, cx + 7, cy + 16), 200, 340, 255, 2.2)
            cv.paint(frown, OUT)
            shape(cv, lambda m: (m.circle(cx - 12, cy + 9, 2.6, 255),
                                 m.poly([(cx - 14.3, cy + 8.2), (cx - 9.7, cy + 8.2), (cx - 12, cy + 3)], 255)),
                  fill=(150, 205, 255), outline=(70, 130, 210), ow=0.9)

    # ---- calm areas for the controls ----
    # row of letter boxes
    m = cv.mask()
    m.rrect((2, 231, 468, 282), 12, 255)
    cv.shadow(m, 0, 1.5, 2, (90, 130, 60), 0.18)
    cv.paint(m, (255, 255, 252), outline=(196, 222, 168), ow=1.4)
    # alphabet panel
    m = cv.mask()
    m.rrect((472, 208, 635, 348), 14, 255)
    cv.shadow(m, 0, 2, 2.5, (90, 110, 60), 0.25)
    cv.paint(m, (255, 255, 250), outline=(246, 190, 100), ow=2.0)
    # hint band
    cv.rect((0, 351, 640, 389), (255, 250, 222))
    cv.line([(0, 351), (640, 351)], (244, 212, 140), 1.2, caps=False)
    cv.line([(0, 389), (640, 389)], (244, 212, 140), 1.2, caps=False)
    # light decoration below the letter boxes
    for x, c in ((28, (255, 130, 160)), (112, (255, 195, 70)), (300, (170, 130, 235)),
                 (372, (255, 140, 90)), (446, (100, 180, 240))):
        draw_flower(cv, x, 318, 6.5, c, ow=1.0, stem=24)
        draw_tuft(cv, x + 7, 343, 7, (110, 185, 85))
    draw_butterfly(cv, 196, 312, (250, 160, 60))
    draw_butterfly(cv, 232, 326, (120, 170, 245))
    # bottom grass strip
    grass_band(cv, 465, 486, amp=2.0, wl=25.0)
    for x, c in ((40, (255, 130, 160)), (150, (255, 210, 70)), (280, (170, 130, 235)),
                 (420, (255, 140, 90)), (560, (100, 180, 240))):
        draw_flower(cv, x, 472, 4.5, c, ow=0.9)
    return cv.result()


def _circle_mask(cv, cx, cy, r):
    m = cv.mask()
    m.circle(cx, cy, r, 255)
    return m


def make_hangman():
    paths = []
    for n in range(1, 8):
        path = os.path.join(CONTENT_FILES, "kr%d.bmp" % n)
        save_bmp(hangman_scene(n), path)
        paths.append(path)
    return paths


# --------------------------------------------------------------------------
# C) quiz window background, 600 x 450
# --------------------------------------------------------------------------

QUIZ_BG = (255, 246, 226)


def make_gnosis_image():
    cv = Canvas(600, 450, QUIZ_BG, HS)
    # faint dotted pattern on the free background only (panels cover the rest)
    for y in range(6, 450, 14):
        for x in range(6 + (7 if (y // 14) % 2 else 0), 600, 14):
            cv.circle(x, y, 1.1, fill=(252, 233, 200))

    # question + answers panel
    m = cv.mask()
    m.rrect((3, 3, 367, 302), 12, 255)
    cv.shadow(m, 0, 2, 2.5, (150, 110, 60), 0.22)
    cv.paint(m, (251, 253, 255), outline=(128, 184, 236), ow=2.0)
    # score panel
    m = cv.mask()
    m.rrect((371, 1, 569, 226), 12, 255)
    cv.shadow(m, 0, 2, 2.5, (150, 110, 60), 0.22)
    cv.paint(m, (255, 254, 248), outline=(246, 170, 90), ow=2.0)
    # a soft star in the empty middle of the score panel
    shape(cv, lambda m: m.poly(star_points(447, 137, 34, 15, 5), 255), fill=(255, 243, 200),
          outline=(250, 215, 140), ow=1.4)
    draw_sparkle(cv, 404, 110, 6, (255, 228, 170))
    draw_sparkle(cv, 494, 164, 5, (255, 228, 170))
    draw_sparkle(cv, 496, 100, 4, (200, 225, 250))
    # strip for the text at the bottom
    m = cv.mask()
    m.rrect((5, 340, 596, 430), 10, 255)
    cv.shadow(m, 0, 2, 2.5, (150, 110, 60), 0.2)
    cv.paint(m, (255, 255, 255), outline=(190, 220, 170), ow=1.6)

    # right margin: a column of confetti
    cols = [(255, 120, 120), (255, 190, 70), (120, 200, 100), (90, 170, 240), (175, 130, 230)]
    for i, y in enumerate(range(16, 215, 22)):
        x = 585 + (3 if i % 2 else -3)
        shape(cv, lambda m, x=x, y=y: m.circle(x, y, 5.2, 255), fill=cols[i % 5],
              outline=darken(cols[i % 5], 0.3), ow=1.0)

    # shelf with books and food under the answers
    shelf_y = 331
    shape(cv, lambda m: m.rrect((8, shelf_y, 364, shelf_y + 6.5), 3, 255), grad=((215, 160, 100), (175, 120, 70)),
          outline=WOOD_DARK, ow=1.2, shadow=(0, 1.5, 1.5, (120, 80, 40), 0.3))
    for x, w, h, c in ((14, 9, 24, (235, 90, 85)), (24, 9, 20, (80, 150, 230)), (34, 10, 23, (110, 190, 90)),
                       (45, 8, 18, (250, 190, 60))):
        draw_book_upright(cv, x, shelf_y, w, h, c, ow=1.1)
    draw_apple(cv, 71, shelf_y - 10.5, 10.5, ow=1.1)
    draw_orange(cv, 97, shelf_y - 10.5, 10, ow=1.1)
    draw_banana(cv, 131, shelf_y - 3, 11, ow=1.1)
    draw_grapes(cv, 164, shelf_y - 13, 11, ow=1.1)
    draw_carrot(cv, 188, shelf_y - 9, 222, shelf_y - 3.5, 8, ow=1.1)
    draw_pear(cv, 244, shelf_y - 10.5, 9, ow=1.1)
    draw_strawberry(cv, 270, shelf_y - 11, 8.5, ow=1.1)
    draw_cheese(cv, 288, shelf_y - 16, 24, 16, ow=1.1)
    draw_bread(cv, 320, shelf_y - 18, 38, 18, ow=1.1)

    # bottom right corner: books, an apple and a big question mark
    draw_book_flat(cv, (382, 316, 474, 334), (235, 95, 95), ow=1.2)
    draw_book_flat(cv, (389, 300, 468, 316), (90, 155, 235), ow=1.2)
    draw_book_flat(cv, (385, 285, 461, 300), (115, 195, 95), ow=1.2)
    draw_apple(cv, 424, 273, 11, ow=1.2)
    bubble = cv.mask()
    bubble.circle(530, 272, 38, 255)
    bubble.poly([(500, 290), (515, 304), (486, 320)], 255)
    cv.shadow(bubble, 1.5, 2.5, 2.5, (150, 110, 60), 0.3)
    cv.paint(bubble, grad=((255, 230, 110), (255, 190, 60)), outline=OUT, ow=1.6)
    hl = cv.mask()
    hl.arc((497, 239, 563, 305), 200, 250, 255, 3)
    cv.paint(hl, WHITE, alpha=0.8)
    cv.text((531, 275), "?", 54, WHITE, stroke=3, stroke_fill=(225, 110, 60))
    draw_sparkle(cv, 584, 240, 7, (255, 200, 80))
    draw_sparkle(cv, 487, 240, 5, (120, 190, 250))
    draw_sparkle(cv, 585, 318, 5, (250, 140, 170))
    draw_sparkle(cv, 500, 333, 4, (130, 200, 110))

    # scalloped border at the very bottom
    cols = [(255, 140, 140), (255, 200, 90), (140, 210, 110), (110, 180, 245), (190, 150, 235)]
    for i, x in enumerate(range(0, 612, 20)):
        c = cols[i % 5]
        shape(cv, lambda m, x=x: m.circle(x + 10, 450, 10, 255), fill=c, outline=darken(c, 0.25), ow=1.0)
        cv.circle(x + 10, 444, 2.0, fill=lighten(c, 0.6))
    return cv.result()


def make_gnosis():
    path = os.path.join(QUIZ_PICTURES, "gnosis.bmp")
    save_bmp(make_gnosis_image(), path)
    return path


# --------------------------------------------------------------------------

def main():
    read_out_root("Draws the main window buttons, the quiz background and the hangman stages.")
    written = []
    written += make_buttons()
    written += make_hangman()
    written.append(make_gnosis())
    for p in written:
        print(p)
    return 0


if __name__ == "__main__":
    sys.exit(main())
