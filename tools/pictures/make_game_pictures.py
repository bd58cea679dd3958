#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Draws the pictures of the word search, the puzzle and the spot-the-difference
games of Διατροφή and writes them as 24-bit BMP.

Run from anywhere:
    /usr/bin/python3 tools/pictures/make_game_pictures.py [OUTPUT_FOLDER]

Writes, under OUTPUT_FOLDER laid out like the work tree (by default the work tree itself)
    src/games/words/pictures/lexis.bmp          (640 x 480, word search window background)
    src/games/puzzle/pictures/puzzle.bmp        (640 x 480, puzzle window background)
    src/games/differences/pictures/diff.bmp     (640 x 479, spot-the-difference window background)
    content/files/<name>.bmp                    (280 x 280, the five puzzle pictures)
    content/files/puzzle.txt                    (the puzzle pictures, one a line)
    content/files/diffN_sosto.bmp, diffN_lathos.bmp  (300 x 300, spot-the-difference pairs)
    content/files/diff.txt                      (the pairs and where their differences are)

It reuses the canvas, the masks and the small drawings of make_pictures.py, so
every picture of the program has the same rounded style and outline colour.
Nothing is random: every run writes the same files.
"""

import math
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import make_pictures as mp  # noqa: E402
from make_pictures import (OUT, WHITE, Canvas, arc_points, darken, lens_points, lighten,  # noqa: E402
                           mix, mul, rot_point, rotate, rrect_points, save_bmp, shape,
                           star_points)

CONTENT_FILES = mp.CONTENT_FILES
WORDS_PICTURES = os.path.join("src", "games", "words", "pictures")
PUZZLE_PICTURES = os.path.join("src", "games", "puzzle", "pictures")
DIFF_PICTURES = os.path.join("src", "games", "differences", "pictures")

HS = 3      # supersampling of the window backgrounds
PS = 4      # supersampling of the puzzle and spot-the-difference pictures

LEAF = ((140, 215, 90), (80, 170, 60))
SILVER = ((236, 239, 246), (172, 180, 200))
WOOD = mp.WOOD
WOOD_DARK = mp.WOOD_DARK
RED = (236, 70, 64)
TOMATO = ((255, 105, 85), (220, 45, 45))
YELLOW_TEXT = (255, 230, 40)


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


def hgrad_paint(cv, m, c1, c2, x0, x1):
    """Paints mask m with a left-to-right gradient from x0 to x1 (picture pixels)."""
    mm = m.img
    bb = mm.getbbox()
    if not bb:
        return
    ww = bb[2] - bb[0]
    row = Image.new("RGB", (ww, 1))
    s = cv.s
    row.putdata([mix(c1, c2, min(max((bb[0] + i - x0 * s) / max((x1 - x0) * s, 1), 0), 1))
                 for i in range(ww)])
    g = row.resize((ww, bb[3] - bb[1]))
    cv.img.paste(g, (bb[0], bb[1]), mm.crop(bb))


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


def draw_kiwi_half(cv, cx, cy, r, ow=1.1):
    shape(cv, lambda m: m.circle(cx, cy, r, 255), fill=(150, 110, 60), ow=ow)
    cv.circle(cx, cy, r * 0.88, fill=(150, 200, 60))
    cv.circle(cx, cy, r * 0.7, fill=(170, 215, 80))
    cv.circle(cx, cy, r * 0.3, fill=(240, 245, 200))
    for i in range(12):
        a = math.radians(i * 30)
        cv.circle(cx + r * 0.42 * math.cos(a), cy + r * 0.42 * math.sin(a), r * 0.05, fill=(50, 40, 30))


def draw_pineapple(cv, cx, cy, r, ow=1.2):
    for a, ln in ((-40, 1.3), (-15, 1.6), (10, 1.7), (35, 1.35), (-28, 1.05), (24, 1.1)):
        tip = rot_point(0, -r * ln * 1.3, a, cx, cy - r * 1.1)
        shape(cv, lambda m, t=tip: m.poly(lens_points((cx, cy - r * 1.0), t, r * 0.2), 255),
              grad=((110, 200, 90), (50, 140, 70)), ow=ow * 0.8)
    body = fill_mask(cv, lambda m: m.ellipse((cx - r * 0.85, cy - r * 1.2, cx + r * 0.85, cy + r * 1.15), 255))
    cv.paint(body, grad=((255, 210, 80), (225, 150, 40)), outline=OUT, ow=ow)
    lines = cv.mask()
    for k in range(-4, 5):
        lines.line([(cx + k * r * 0.38 - r, cy - r * 1.2), (cx + k * r * 0.38 + r, cy + r * 1.2)], 255, r * 0.05)
        lines.line([(cx + k * r * 0.38 + r, cy - r * 1.2), (cx + k * r * 0.38 - r, cy + r * 1.2)], 255, r * 0.05)
    cv.paint(mul(lines, body), (200, 125, 40))


def draw_lettuce(cv, cx, cy, r, ow=1.2):
    def body(m):
        for i in range(7):
            a = math.radians(i * 360 / 7)
            m.circle(cx + r * 0.45 * math.cos(a), cy + r * 0.45 * math.sin(a), r * 0.58, 255)
    shape(cv, body, grad=((170, 230, 110), (90, 175, 70)), ow=ow)
    shape(cv, lambda m: m.circle(cx, cy, r * 0.5, 255), grad=((205, 245, 150), (140, 210, 90)), ow=ow * 0.7,
          outline=(90, 160, 70))
    for i in range(5):
        a = math.radians(i * 72 + 20)
        cv.line([(cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)),
                 (cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a))], (220, 250, 190), r * 0.06)


def draw_broccoli(cv, cx, cy, r, ow=1.2):
    shape(cv, lambda m: m.poly([(cx - r * 0.25, cy), (cx + r * 0.25, cy), (cx + r * 0.35, cy + r * 1.1),
                                (cx - r * 0.35, cy + r * 1.1)], 255), fill=(170, 215, 120), ow=ow)

    def crown(m):
        for dx, dy, rr in ((-0.55, 0, 0.5), (0.55, 0, 0.5), (0, -0.35, 0.6), (-0.3, 0.15, 0.45), (0.3, 0.15, 0.45)):
            m.circle(cx + dx * r, cy + dy * r, rr * r, 255)
    shape(cv, crown, grad=((100, 185, 80), (50, 135, 60)), ow=ow)
    for dx, dy in ((-0.5, -0.1), (0.1, -0.5), (0.5, -0.05), (-0.1, 0.1)):
        cv.circle(cx + dx * r, cy + dy * r, r * 0.12, fill=(140, 210, 100))


def draw_eggplant(cv, cx, cy, r, ow=1.2, angle=0):
    pts = rotate([(x * r, y * r) for x, y in
                  [(-1.3, -0.35), (-0.6, -0.5), (0.3, -0.7), (1.1, -0.6), (1.5, 0.0), (1.1, 0.6),
                   (0.3, 0.7), (-0.6, 0.5), (-1.3, 0.35)]], angle, cx, cy)

    def body(m):
        m.poly(pts, 255)
        p1 = rot_point(0.3 * r, 0, angle, cx, cy)
        m.circle(p1[0], p1[1], r * 0.7, 255)
    shape(cv, body, grad=((150, 90, 190), (90, 40, 120)), ow=ow)
    hp = rot_point(0.4 * r, -0.35 * r, angle, cx, cy)
    highlight(cv, (hp[0] - r * 0.4, hp[1] - r * 0.12, hp[0] + r * 0.4, hp[1] + r * 0.12), 0.35)
    cap = rotate([(-1.55 * r, 0), (-1.15 * r, -0.45 * r), (-0.9 * r, -0.1 * r), (-0.8 * r, 0.3 * r),
                  (-1.15 * r, 0.4 * r)], angle, cx, cy)
    shape(cv, lambda m: m.poly(cap, 255), fill=(100, 170, 70), ow=ow * 0.8)


def draw_pepper(cv, cx, cy, r, ow=1.2, color=((255, 95, 80), (210, 35, 40))):
    shape(cv, lambda m: m.line([(cx, cy - r * 0.9), (cx + r * 0.2, cy - r * 1.3)], 255, r * 0.2),
          fill=(90, 160, 60), ow=ow * 0.8)

    def body(m):
        m.ellipse((cx - r, cy - r * 0.95, cx - r * 0.05, cy + r), 255)
        m.ellipse((cx + r * 0.05, cy - r * 0.95, cx + r, cy + r), 255)
        m.ellipse((cx - r * 0.5, cy - r * 0.9, cx + r * 0.5, cy + r * 1.05), 255)
    shape(cv, body, grad=color, ow=ow)
    cv.line([(cx - r * 0.05, cy - r * 0.5), (cx, cy + r * 0.8)], darken(color[1], 0.15), r * 0.07)
    highlight(cv, (cx - r * 0.75, cy - r * 0.6, cx - r * 0.4, cy + r * 0.2), 0.45)


def draw_potato(cv, cx, cy, r, ow=1.1):
    shape(cv, lambda m: m.ellipse((cx - r * 1.2, cy - r * 0.85, cx + r * 1.2, cy + r * 0.85), 255),
          grad=((225, 185, 120), (190, 145, 85)), ow=ow)
    for dx, dy in ((-0.5, -0.2), (0.3, 0.25), (0.6, -0.3)):
        cv.circle(cx + dx * r, cy + dy * r, r * 0.08, fill=(160, 115, 65))


def draw_leaf(cv, p0, p1, bulge, ow=1.0, grad=LEAF):
    shape(cv, lambda m: m.poly(lens_points(p0, p1, bulge), 255), grad=grad, ow=ow)
    cv.line([p0, ((p0[0] * 0.2 + p1[0] * 0.8), (p0[1] * 0.2 + p1[1] * 0.8))], lighten(grad[0], 0.4),
            bulge * 0.15)


def draw_olive(cv, cx, cy, r, color=(70, 60, 80)):
    shape(cv, lambda m: m.ellipse((cx - r * 1.2, cy - r, cx + r * 1.2, cy + r), 255), fill=color, ow=0.8)
    cv.circle(cx - r * 0.4, cy - r * 0.35, r * 0.25, fill=lighten(color, 0.5))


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


def draw_cup_top(cv, cx, cy, r, color=(120, 190, 240), drink=(150, 95, 60), ow=1.0, angle=0):
    hx, hy = rot_point(r * 1.15, 0, angle, cx, cy)
    shape(cv, lambda mm: mm.circle(hx, hy, r * 0.32, outline=255, width=r * 0.16), fill=color, ow=ow * 0.8)
    m = fill_mask(cv, lambda mm: mm.circle(cx, cy, r, 255))
    cv.shadow(m, 1.0, 1.6, 1.4, (60, 50, 80), 0.25)
    cv.paint(m, grad=(lighten(color, 0.2), color), outline=OUT, ow=ow)
    shape(cv, lambda mm: mm.circle(cx, cy, r * 0.78, 255), grad=(lighten(drink, 0.2), drink),
          outline=darken(color, 0.3), ow=0.5)
    highlight(cv, (cx - r * 0.45, cy - r * 0.5, cx - r * 0.05, cy - r * 0.25), 0.4)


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


def draw_chopsticks(cv, x0, y0, x1, y1, gap=4, ow=0.8):
    for k in (-1, 1):
        dx, dy = y1 - y0, x0 - x1
        ln = math.hypot(dx, dy)
        ox, oy = dx / ln * gap * k * 0.5, dy / ln * gap * k * 0.5
        shape(cv, lambda m, ox=ox, oy=oy: m.line([(x0 + ox * 1.6, y0 + oy * 1.6), (x1 + ox * 0.5, y1 + oy * 0.5)],
                                                 255, 2.2), grad=((240, 200, 140), (200, 150, 90)), ow=ow)


# --------------------------------------------------------------------------
# tableware and food, side view
# --------------------------------------------------------------------------

def draw_glass_side(cv, x0, y0, w, h, liquid=(255, 170, 50), level=0.7, ow=1.1, straw=None):
    pts = [(x0, y0), (x0 + w, y0), (x0 + w * 0.9, y0 + h), (x0 + w * 0.1, y0 + h)]
    if straw:
        shape(cv, lambda m: m.line([(x0 + w * 0.6, y0 + h * 0.5), (x0 + w * 0.8, y0 - h * 0.3),
                                    (x0 + w * 1.05, y0 - h * 0.38)], 255, w * 0.12), fill=straw, ow=ow * 0.7)
    m = fill_mask(cv, lambda mm: mm.poly(pts, 255))
    cv.paint(m, (228, 244, 252), outline=OUT, ow=ow)
    ly = y0 + h * (1 - level)
    liq = fill_mask(cv, lambda mm: mm.rect((x0 - 2, ly, x0 + w + 2, y0 + h + 2), 255))
    cv.paint(mul(liq, m), grad=(lighten(liquid, 0.2), liquid, ly, y0 + h))
    cv.line([(x0 + w * 0.06, ly), (x0 + w * 0.94, ly)], lighten(liquid, 0.45), 1.0, caps=False)
    cv.line([(x0 + w * 0.2, y0 + h * 0.12), (x0 + w * 0.26, y0 + h * 0.85)], WHITE, w * 0.08)


def draw_jug_side(cv, x0, y0, w, h, band=(110, 170, 235), ow=1.2):
    shape(cv, lambda m: m.ellipse((x0 + w * 0.7, y0 + h * 0.2, x0 + w * 1.25, y0 + h * 0.7), outline=255,
                                  width=w * 0.11), fill=lighten(band, 0.5), ow=ow)

    def body(m):
        m.poly([(x0 + w * 0.1, y0), (x0 + w * 0.85, y0), (x0 + w * 0.95, y0 + h * 0.9), (x0 + w * 0.85, y0 + h),
                (x0 + w * 0.15, y0 + h), (x0 + w * 0.05, y0 + h * 0.9)], 255)
        m.poly([(x0 - w * 0.08, y0 - h * 0.06), (x0 + w * 0.25, y0 - h * 0.01), (x0 + w * 0.2, y0 + h * 0.12)], 255)
    shape(cv, body, grad=(WHITE, (225, 230, 240)), ow=ow)
    cv.rect((x0 + w * 0.09, y0 + h * 0.55, x0 + w * 0.9, y0 + h * 0.68), band)
    for k in range(3):
        cv.circle(x0 + w * (0.3 + 0.2 * k), y0 + h * 0.4, w * 0.05, fill=band)


def draw_bowl_side(cv, cx, top_y, w, h, color=(250, 150, 120), ow=1.2, pattern=True, rim=True):
    """The front of a bowl; draw what is in the bowl before calling this."""
    def body(m):
        m.pieslice((cx - w / 2, top_y - h, cx + w / 2, top_y + h), 0, 180, 255)
        m.ellipse((cx - w / 2, top_y - h * 0.12, cx + w / 2, top_y + h * 0.12), 255)
    shape(cv, body, grad=(lighten(color, 0.2), darken(color, 0.08)), ow=ow)
    shape(cv, lambda m: m.rrect((cx - w * 0.18, top_y + h * 0.9, cx + w * 0.18, top_y + h * 1.08), 2, 255),
          fill=darken(color, 0.1), ow=ow)
    if rim:
        cv.line([(cx - w / 2 + 2, top_y + h * 0.08), (cx + w / 2 - 2, top_y + h * 0.08)], lighten(color, 0.55),
                h * 0.07)
    if pattern:
        for i in range(5):
            a = math.radians(160 - i * 35)
            x = cx + w * 0.36 * math.cos(a)
            y = top_y + h * 0.45 + h * 0.12 * math.sin(a)
            mp.draw_sparkle(cv, x, y, h * 0.11, lighten(color, 0.65))


def draw_jar_side(cv, x0, y0, w, h, content=((255, 200, 60), (230, 150, 30)), lid=(230, 80, 70), ow=1.2,
                  label=(255, 250, 230)):
    shape(cv, lambda m: m.rrect((x0, y0 + h * 0.12, x0 + w, y0 + h), w * 0.2, 255), grad=content, ow=ow)
    shape(cv, lambda m: m.rrect((x0 - w * 0.04, y0, x0 + w * 1.04, y0 + h * 0.17), w * 0.06, 255),
          grad=(lighten(lid, 0.2), lid), ow=ow)
    for i in range(1, 5):
        cv.line([(x0 + w * i / 5, y0 + h * 0.03), (x0 + w * i / 5, y0 + h * 0.14)], darken(lid, 0.2), 0.8, caps=False)
    if label:
        shape(cv, lambda m: m.rrect((x0 + w * 0.12, y0 + h * 0.38, x0 + w * 0.88, y0 + h * 0.75), 3, 255),
              fill=label, ow=ow * 0.6)
    cv.line([(x0 + w * 0.15, y0 + h * 0.25), (x0 + w * 0.15, y0 + h * 0.88)], WHITE, w * 0.06)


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


def draw_egg_cup(cv, cx, base_y, r, cup=(250, 120, 120), ow=1.1, face=False):
    shape(cv, lambda m: m.ellipse((cx - r * 0.85, base_y - r * 2.35, cx + r * 0.85, base_y - r * 0.55), 255),
          grad=((255, 250, 240), (240, 228, 205)), ow=ow)

    def body(m):
        m.pieslice((cx - r * 1.05, base_y - r * 2.05, cx + r * 1.05, base_y - r * 0.0), 0, 180, 255)
        m.rect((cx - r * 1.05, base_y - r * 1.05, cx + r * 1.05, base_y - r * 1.0), 255)
        m.rrect((cx - r * 0.3, base_y - r * 0.3, cx + r * 0.3, base_y - r * 0.05), 1, 255)
        m.ellipse((cx - r * 0.75, base_y - r * 0.22, cx + r * 0.75, base_y + r * 0.12), 255)
    shape(cv, body, grad=(lighten(cup, 0.2), cup), ow=ow)
    for k in (-0.5, 0.0, 0.5):
        cv.circle(cx + k * r, base_y - r * 0.68, r * 0.1, fill=lighten(cup, 0.6))
    if face:
        cv.circle(cx - r * 0.3, base_y - r * 1.55, r * 0.09, fill=OUT)
        cv.circle(cx + r * 0.3, base_y - r * 1.55, r * 0.09, fill=OUT)


def draw_toast(cv, cx, cy, r, ow=1.1, spread=None, angle=0):
    def outline_pts(k):
        pts = [(-0.85, 1.0), (0.85, 1.0), (0.85, -0.35)]
        pts += [(0.85 * math.cos(t) * 1.08, -0.45 + 0.6 * math.sin(t) * -1)
                for t in [i * math.pi / 20 for i in range(0, 21)]]
        pts += [(-0.85, -0.35)]
        return rotate([(x * r * k, y * r * k + (1 - k) * r * 0.05) for x, y in pts], angle, cx, cy)
    shape(cv, lambda m: m.poly(outline_pts(1.0), 255), grad=((215, 150, 80), (185, 120, 60)), ow=ow)
    shape(cv, lambda m: m.poly(outline_pts(0.8), 255), grad=((250, 225, 165), (240, 200, 130)), outline=None)
    if spread:
        sp = rotate([(x * r, y * r) for x, y in [(-0.5, -0.2), (0.3, -0.35), (0.55, 0.1), (0.35, 0.5),
                                                  (-0.3, 0.55), (-0.55, 0.25)]], angle, cx, cy)
        shape(cv, lambda m: m.poly(sp, 255), fill=spread, ow=0.6, outline=darken(spread, 0.25))


def draw_croissant(cv, cx, cy, r, ow=1.1):
    parts = [(-0.95, 0.25, 0.32, -35), (-0.55, -0.05, 0.42, -15), (0.0, -0.18, 0.5, 0),
             (0.55, -0.05, 0.42, 15), (0.95, 0.25, 0.32, 35)]

    def body(m):
        for dx, dy, rr, a in parts:
            pts = rrect_points(cx + dx * r, cy + dy * r, rr * r * 1.4, rr * r * 2.1, rr * r * 0.6, a)
            m.poly(pts, 255)
    shape(cv, body, grad=((250, 200, 110), (215, 140, 55)), ow=ow)
    for dx, dy, rr, a in parts[1:4]:
        x0, y0 = cx + dx * r, cy + dy * r
        cv.line([rot_point(-rr * r * 0.7, -rr * r * 0.9, a, x0, y0), rot_point(-rr * r * 0.7, rr * r * 0.9, a, x0, y0)],
                (200, 125, 50), r * 0.06)


def draw_cheese_slice_top(cv, cx, cy, r, ow=1.0):
    pts = [(cx - r, cy + r * 0.6), (cx + r, cy + r * 0.6), (cx + r * 0.2, cy - r * 0.8)]
    shape(cv, lambda m: m.poly(pts, 255), grad=((255, 230, 120), (245, 195, 60)), ow=ow)
    for dx, dy, rr in ((-0.3, 0.25, 0.12), (0.35, 0.3, 0.1), (0.15, -0.2, 0.09)):
        cv.circle(cx + dx * r, cy + dy * r, rr * r, fill=(230, 175, 45))


def draw_boiled_egg_half(cv, cx, cy, r, ow=1.0):
    shape(cv, lambda m: m.ellipse((cx - r * 0.8, cy - r, cx + r * 0.8, cy + r), 255), fill=(255, 255, 250), ow=ow)
    shape(cv, lambda m: m.circle(cx, cy + r * 0.1, r * 0.45, 255), grad=((255, 215, 80), (250, 175, 40)),
          outline=None)


def draw_fried_egg(cv, cx, cy, r, ow=1.0):
    def white(m):
        for dx, dy, rr in ((0, 0, 0.8), (-0.35, -0.2, 0.6), (0.35, 0.25, 0.6), (0.2, -0.35, 0.5), (-0.3, 0.3, 0.5)):
            m.circle(cx + dx * r, cy + dy * r, rr * r, 255)
    shape(cv, white, fill=(255, 255, 252), ow=ow)
    shape(cv, lambda m: m.circle(cx + r * 0.05, cy, r * 0.34, 255), grad=((255, 215, 80), (250, 160, 30)), ow=ow * 0.7,
          outline=(220, 130, 30))
    cv.circle(cx - r * 0.06, cy - r * 0.1, r * 0.09, fill=(255, 245, 200))


def draw_sandwich_side(cv, cx, cy, w, h, ow=1.1, tomato=True, lettuce=True, cheese=True):
    """A sandwich seen from the side, (cx, cy) in its middle."""
    y = cy + h * 0.5
    layers = []
    layers.append(("bread", h * 0.3))
    if lettuce:
        layers.append(("lettuce", h * 0.12))
    if tomato:
        layers.append(("tomato", h * 0.12))
    if cheese:
        layers.append(("cheese", h * 0.1))
    layers.append(("bread", h * 0.3))
    total = sum(t for _, t in layers)
    y = cy + total / 2
    for kind, t in layers:
        if kind == "bread":
            shape(cv, lambda m, y=y, t=t: m.rrect((cx - w / 2, y - t, cx + w / 2, y), t * 0.45, 255),
                  grad=((250, 215, 150), (225, 170, 95)), ow=ow)
        elif kind == "lettuce":
            pts = [(cx - w / 2 - 2, y)] + [(cx - w / 2 + i * w / 8, y - t - (2 if i % 2 else -1)) for i in range(9)]
            pts += [(cx + w / 2 + 2, y)]
            shape(cv, lambda m, p=pts: m.poly(p, 255), fill=(130, 205, 80), ow=ow * 0.8)
        elif kind == "tomato":
            shape(cv, lambda m, y=y, t=t: m.rrect((cx - w * 0.45, y - t, cx + w * 0.45, y), t * 0.5, 255),
                  fill=(240, 75, 70), ow=ow * 0.8)
        elif kind == "cheese":
            shape(cv, lambda m, y=y, t=t: m.poly([(cx - w * 0.48, y - t), (cx + w * 0.48, y - t),
                                                  (cx + w * 0.42, y + t * 0.8), (cx + w * 0.3, y)], 255),
                  fill=(255, 210, 70), ow=ow * 0.8)
        y -= t


# --------------------------------------------------------------------------
# dishes of several cultures, top view
# --------------------------------------------------------------------------

def draw_greek_salad(cv, cx, cy, r):
    draw_bowl_top(cv, cx, cy, r, color=(90, 150, 230))
    ri = r * 0.8
    for i in range(6):
        a = math.radians(i * 60 + 15)
        x, y = cx + ri * 0.6 * math.cos(a), cy + ri * 0.6 * math.sin(a)
        shape(cv, lambda m, x=x, y=y, a=a: m.pieslice((x - ri * 0.32, y - ri * 0.32, x + ri * 0.32, y + ri * 0.32),
                                                      math.degrees(a) + 120, math.degrees(a) + 240, 255),
              grad=TOMATO, ow=0.8)
    for i in range(5):
        a = math.radians(i * 72 + 50)
        x, y = cx + ri * 0.62 * math.cos(a), cy + ri * 0.62 * math.sin(a)
        shape(cv, lambda m, x=x, y=y: m.circle(x, y, ri * 0.17, 255), fill=(110, 180, 80), ow=0.7)
        cv.circle(x, y, ri * 0.11, fill=(215, 240, 180))
    for i in range(4):
        a = math.radians(i * 90 + 80)
        draw_olive(cv, cx + ri * 0.38 * math.cos(a), cy + ri * 0.38 * math.sin(a), ri * 0.08)
    shape(cv, lambda m: m.poly(rrect_points(cx, cy, ri * 0.55, ri * 0.4, 2, -12), 255), fill=(255, 255, 248), ow=0.8)
    for dx, dy in ((-0.1, -0.05), (0.1, 0.06)):
        cv.circle(cx + dx * ri, cy + dy * ri, ri * 0.03, fill=(110, 160, 70))
    onion = fill_mask(cv, lambda m: m.circle(cx + ri * 0.2, cy - ri * 0.35, ri * 0.18, outline=255, width=1.0))
    cv.paint(onion, (190, 110, 170))


def draw_sushi_maki(cv, cx, cy, r, filling=(255, 140, 100)):
    shape(cv, lambda m: m.circle(cx, cy, r, 255), fill=(45, 70, 55), ow=0.9)
    cv.circle(cx, cy, r * 0.82, fill=(255, 255, 250))
    for i in range(8):
        a = math.radians(i * 45 + 10)
        cv.circle(cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a), r * 0.08, fill=(230, 232, 225))
    cv.circle(cx, cy, r * 0.36, fill=filling)
    cv.circle(cx + r * 0.1, cy + r * 0.08, r * 0.15, fill=(120, 190, 90))


def draw_sushi_nigiri(cv, cx, cy, r, angle=0, fish=(255, 140, 100)):
    rice = rrect_points(cx, cy, r * 2.2, r * 1.2, r * 0.55, angle)
    shape(cv, lambda m: m.poly(rice, 255), fill=(255, 255, 250), ow=0.9)
    top = rrect_points(cx, cy - r * 0.1, r * 2.3, r * 0.95, r * 0.45, angle)
    shape(cv, lambda m: m.poly(top, 255), grad=(lighten(fish, 0.15), fish), ow=0.9)
    for k in (-0.5, 0.0, 0.5):
        a = rot_point(k * r - r * 0.15, -r * 0.4, angle, cx, cy)
        b = rot_point(k * r + r * 0.15, r * 0.25, angle, cx, cy)
        cv.line([a, b], lighten(fish, 0.55), r * 0.1)


def draw_taco(cv, cx, cy, r, angle=-18):
    """A taco seen from the side: a folded shell, the filling peeping out of its top."""
    def half(k, dy):
        return rotate([(r * k * math.cos(t), r * k * 0.9 * math.sin(t) + dy) for t in
                       [i * math.pi / 24 for i in range(25)]], angle, cx, cy)
    shell = ((255, 222, 120), (235, 170, 60))
    shape(cv, lambda m: m.poly(half(0.98, -r * 0.34), 255), grad=(darken(shell[0], 0.08), darken(shell[1], 0.1)),
          ow=1.0)
    filling = []
    for i in range(15):
        x = -r * 0.92 + i * r * 1.84 / 14
        filling.append((x, -r * 0.12 - (r * 0.2 if i % 2 else r * 0.04)))
    fpts = rotate(filling + [(r * 0.92, r * 0.25), (-r * 0.92, r * 0.25)], angle, cx, cy)
    shape(cv, lambda m: m.poly(fpts, 255), fill=(120, 200, 80), ow=0.8)
    for i in range(5):
        x, y = rot_point(-r * 0.64 + i * r * 0.32, -r * 0.1, angle, cx, cy)
        shape(cv, lambda m, x=x, y=y: m.rrect((x - r * 0.11, y - r * 0.09, x + r * 0.11, y + r * 0.09), 1, 255),
              fill=(240, 70, 60) if i % 2 else (150, 90, 60), ow=0.6)
    for i in range(4):
        x, y = rot_point(-r * 0.5 + i * r * 0.33, -r * 0.2, angle, cx, cy)
        cv.line([(x - r * 0.1, y), (x + r * 0.1, y - r * 0.04)], (255, 230, 100), r * 0.07)
    shape(cv, lambda m: m.poly(half(1.0, 0), 255), grad=shell, ow=1.0)
    for k, j in ((-0.55, 0.3), (-0.15, 0.6), (0.3, 0.45), (0.6, 0.2), (0.05, 0.25)):
        x, y = rot_point(k * r, j * r, angle, cx, cy)
        cv.circle(x, y, r * 0.05, fill=(215, 145, 55))


def draw_pizza_top(cv, cx, cy, r, slices=8):
    m = fill_mask(cv, lambda mm: mm.circle(cx, cy, r, 255))
    cv.shadow(m, 1.0, 1.6, 1.4, (60, 50, 80), 0.25)
    cv.paint(m, grad=((245, 195, 110), (215, 150, 70)), outline=OUT, ow=1.1)
    cv.circle(cx, cy, r * 0.84, fill=(225, 75, 55))

    def cheese(mm):
        for i in range(9):
            a = math.radians(i * 40 + 10)
            mm.circle(cx + r * 0.45 * math.cos(a), cy + r * 0.45 * math.sin(a), r * 0.33, 255)
        mm.circle(cx, cy, r * 0.4, 255)
    ch = fill_mask(cv, cheese)
    rim = fill_mask(cv, lambda mm: mm.circle(cx, cy, r * 0.8, 255))
    cv.paint(mul(ch, rim), (255, 220, 110))
    for i in range(6):
        a = math.radians(i * 60 + 30)
        x, y = cx + r * 0.55 * math.cos(a), cy + r * 0.55 * math.sin(a)
        shape(cv, lambda mm, x=x, y=y: mm.circle(x, y, r * 0.12, 255), fill=(200, 55, 55), ow=0.6,
              outline=(150, 40, 45))
    cv.circle(cx, cy, r * 0.12, fill=(200, 55, 55))
    for i in range(5):
        a = math.radians(i * 72)
        x, y = cx + r * 0.3 * math.cos(a), cy + r * 0.3 * math.sin(a)
        draw_leaf(cv, (x, y), (x + r * 0.16 * math.cos(a + 1), y + r * 0.16 * math.sin(a + 1)), r * 0.06, ow=0.5,
                  grad=((90, 180, 70), (50, 130, 50)))
    cuts = cv.mask()
    for i in range(slices // 2):
        a = math.radians(i * 360 / slices + 22.5)
        cuts.line([(cx - r * math.cos(a), cy - r * math.sin(a)), (cx + r * math.cos(a), cy + r * math.sin(a))],
                  255, 0.8, caps=False)
    cv.paint(mul(cuts, m), (170, 90, 50), alpha=0.8)


def draw_couscous(cv, cx, cy, r):
    draw_plate_top(cv, cx, cy, r, rim=(230, 140, 60), pattern="dots")
    heap = fill_mask(cv, lambda m: m.circle(cx, cy, r * 0.68, 255))
    cv.paint(heap, grad=((255, 225, 120), (240, 190, 80)), outline=(200, 140, 50), ow=0.6)
    for i in range(60):
        a = i * 2.399
        rr = r * 0.62 * math.sqrt((i + 0.5) / 60.0)
        cv.circle(cx + rr * math.cos(a), cy + rr * math.sin(a), r * 0.025, fill=(225, 170, 60))
    for i in range(5):
        a = math.radians(i * 72 + 20)
        x, y = cx + r * 0.38 * math.cos(a), cy + r * 0.38 * math.sin(a)
        shape(cv, lambda m, x=x, y=y: m.circle(x, y, r * 0.1, 255), fill=(255, 140, 50), ow=0.6)
    for i in range(5):
        a = math.radians(i * 72 + 56)
        x, y = cx + r * 0.45 * math.cos(a), cy + r * 0.45 * math.sin(a)
        shape(cv, lambda m, x=x, y=y: m.circle(x, y, r * 0.07, 255), fill=(235, 205, 140), ow=0.5)
    shape(cv, lambda m: m.circle(cx, cy, r * 0.16, 255), fill=(120, 190, 80), ow=0.6)


def draw_noodles(cv, cx, cy, r):
    draw_bowl_top(cv, cx, cy, r, color=(230, 80, 80), inside=(255, 235, 190))
    inner = fill_mask(cv, lambda m: m.circle(cx, cy, r * 0.8, 255))
    nd = cv.mask()
    for k in range(-4, 5):
        pts = [(cx + k * r * 0.17 + r * 0.06 * math.sin(i * 0.9), cy - r + i * r * 0.1) for i in range(21)]
        nd.line(pts, 255, r * 0.05)
    cv.paint(mul(nd, inner), (235, 195, 100))
    draw_boiled_egg_half(cv, cx - r * 0.3, cy + r * 0.2, r * 0.25)
    for dx, dy in ((0.3, -0.25), (0.38, -0.05), (0.2, -0.4)):
        shape(cv, lambda m, dx=dx, dy=dy: m.circle(cx + dx * r, cy + dy * r, r * 0.07, outline=255, width=1.2),
              fill=(110, 190, 80), outline=None)
    shape(cv, lambda m: m.circle(cx + r * 0.3, cy + r * 0.38, r * 0.14, 255), fill=(255, 240, 245), ow=0.6)
    cv.arc((cx + r * 0.22, cy + r * 0.3, cx + r * 0.38, cy + r * 0.46), 0, 270, (240, 120, 150), 0.9)


def draw_flag(cv, x, y, kind, size=12, stick=16):
    """A little flag on a toothpick; (x, y) is where the stick goes into the food."""
    top = (x, y - stick)
    cv.line([(x, y), top], (200, 160, 100), 1.2)
    w, h = size, size * 0.66
    x0, y0 = top[0], top[1] - 0.5
    box = (x0, y0, x0 + w, y0 + h)
    fm = fill_mask(cv, lambda m: m.rect(box, 255))
    cv.paint(fm, WHITE, outline=OUT, ow=0.7)
    if kind == "gr":
        for i in range(9):
            if i % 2 == 0:
                cv.rect((x0, y0 + h * i / 9, x0 + w, y0 + h * (i + 1) / 9), (20, 95, 200))
        cv.rect((x0, y0, x0 + w * 0.4, y0 + h * 5 / 9), (20, 95, 200))
        cv.rect((x0 + w * 0.16, y0, x0 + w * 0.24, y0 + h * 5 / 9), WHITE)
        cv.rect((x0, y0 + h * 2 / 9, x0 + w * 0.4, y0 + h * 3 / 9), WHITE)
    elif kind == "jp":
        cv.circle(x0 + w / 2, y0 + h / 2, h * 0.3, fill=(215, 30, 50))
    elif kind == "it":
        cv.rect((x0, y0, x0 + w / 3, y0 + h), (20, 150, 70))
        cv.rect((x0 + 2 * w / 3, y0, x0 + w, y0 + h), (215, 40, 50))
    elif kind == "mx":
        cv.rect((x0, y0, x0 + w / 3, y0 + h), (20, 120, 70))
        cv.rect((x0 + 2 * w / 3, y0, x0 + w, y0 + h), (205, 35, 45))
        cv.circle(x0 + w / 2, y0 + h / 2, h * 0.14, fill=(150, 110, 60))
    elif kind == "ma":
        cv.rect(box, (200, 35, 45))
        pts = star_points(x0 + w / 2, y0 + h / 2, h * 0.3, h * 0.12)
        cv.poly(pts, (30, 120, 60))
    elif kind == "fr":
        cv.rect((x0, y0, x0 + w / 3, y0 + h), (30, 70, 180))
        cv.rect((x0 + 2 * w / 3, y0, x0 + w, y0 + h), (225, 45, 55))
    elif kind == "in":
        cv.rect((x0, y0, x0 + w, y0 + h / 3), (250, 150, 50))
        cv.rect((x0, y0 + 2 * h / 3, x0 + w, y0 + h), (30, 140, 60))
        cv.circle(x0 + w / 2, y0 + h / 2, h * 0.12, outline=(20, 40, 140), width=0.5)
    elif kind == "cn":
        cv.rect(box, (220, 40, 40))
        cv.poly(star_points(x0 + w * 0.25, y0 + h * 0.3, h * 0.2, h * 0.08), (255, 220, 0))
        for dx, dy in ((0.45, 0.15), (0.53, 0.32), (0.53, 0.52), (0.45, 0.68)):
            cv.circle(x0 + w * dx, y0 + h * dy, h * 0.05, fill=(255, 220, 0))
    cv.d.rectangle(cv.b(box), outline=OUT, width=int(0.7 * cv.s))


def draw_globe(cv, cx, cy, r, ow=1.4):
    g = fill_mask(cv, lambda m: m.circle(cx, cy, r, 255))
    cv.shadow(g, 1.5, 2.5, 2.0, (40, 30, 60), 0.3)
    cv.paint(g, outline=OUT, ow=ow, grad=((130, 205, 255), (50, 135, 220)))
    k = r / 50.0
    land = cv.mask()
    # Europe and Africa
    land.poly([(cx + x * k, cy + y * k) for x, y in
               [(-2, -40), (10, -44), (22, -38), (18, -28), (8, -26), (4, -18), (14, -16), (26, -10), (30, 4),
                (22, 18), (18, 34), (10, 40), (4, 30), (2, 14), (-10, 8), (-16, -2), (-12, -14), (-6, -22),
                (-10, -30)]], 255)
    # the Americas on the left edge
    land.poly([(cx + x * k, cy + y * k) for x, y in
               [(-50, -24), (-38, -36), (-26, -34), (-30, -22), (-36, -12), (-32, -4), (-24, 4), (-20, 18),
                (-26, 32), (-34, 38), (-38, 24), (-42, 8), (-50, 0)]], 255)
    # Asia on the right edge
    land.poly([(cx + x * k, cy + y * k) for x, y in
               [(28, -40), (40, -34), (50, -22), (52, -6), (42, 0), (36, -8), (30, -18), (26, -30)]], 255)
    land.poly([(cx + x * k, cy + y * k) for x, y in [(34, 22), (44, 18), (48, 28), (40, 34)]], 255)
    cv.paint(mul(land, g), grad=((160, 225, 105), (95, 180, 70)))
    lines = cv.mask()
    lines.ellipse((cx - r * 0.45, cy - r, cx + r * 0.45, cy + r), outline=255, width=0.9)
    lines.line([(cx - r, cy), (cx + r, cy)], 255, 0.9, caps=False)
    lines.ellipse((cx - r, cy - r * 0.55, cx + r, cy - r * 0.5), outline=255, width=0.8)
    lines.ellipse((cx - r, cy + r * 0.5, cx + r, cy + r * 0.55), outline=255, width=0.8)
    cv.paint(mul(lines, g), WHITE, alpha=0.4)
    hl = cv.mask()
    hl.arc((cx - r + 4, cy - r + 4, cx + r - 4, cy + r - 4), 200, 250, 255, r * 0.08)
    cv.paint(hl, WHITE, alpha=0.75)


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


def draw_magnifier(cv, cx, cy, r, angle=45, ow=1.5):
    hx0, hy0 = rot_point(r * 1.05, 0, angle, cx, cy)
    hx1, hy1 = rot_point(r * 2.2, 0, angle, cx, cy)
    shape(cv, lambda m: m.line([(hx0, hy0), (hx1, hy1)], 255, r * 0.32), grad=((250, 120, 90), (210, 70, 60)),
          ow=ow)
    lens = fill_mask(cv, lambda m: m.circle(cx, cy, r, 255))
    cv.paint(lens, (210, 240, 255), alpha=0.35)
    ring = fill_mask(cv, lambda m: m.circle(cx, cy, r, outline=255, width=r * 0.16))
    cv.paint(ring, grad=((255, 215, 90), (235, 165, 50)), outline=OUT, ow=ow)
    cv.arc((cx - r * 0.7, cy - r * 0.7, cx + r * 0.7, cy + r * 0.7), 200, 245, WHITE, r * 0.1)


def draw_letter_tile(cv, cx, cy, size, ch, angle=0, color=(255, 240, 200), ink=(120, 70, 40), ow=1.2):
    pts = rrect_points(cx, cy, size, size, size * 0.18, angle)
    m = fill_mask(cv, lambda mm: mm.poly(pts, 255))
    cv.shadow(m, 1.0, 1.8, 1.5, (20, 30, 30), 0.35)
    cv.paint(m, grad=(lighten(color, 0.4), color), outline=OUT, ow=ow)
    txt = Image.new("L", cv.img.size, 0)
    td = ImageDraw.Draw(txt)
    td.text((cx * cv.s, cy * cv.s), ch, font=mp.font(int(size * 0.62 * cv.s)), fill=255, anchor="mm")
    if angle:
        txt = txt.rotate(-angle, center=(cx * cv.s, cy * cv.s), resample=Image.BICUBIC)
    cv.img.paste(ink, (0, 0) + cv.img.size, txt)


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
        mp.draw_sparkle(cv, x, y, size, color)


CONFETTI = [(255, 120, 120), (255, 190, 70), (120, 200, 100), (90, 170, 240), (175, 130, 230), (250, 140, 190)]


# --------------------------------------------------------------------------
# A) word search window background, 640 x 480 (only 639 x 447 is shown)
# --------------------------------------------------------------------------

CHALK = (36, 98, 86)
CHALK_DARK = (24, 72, 64)


def chalk_line(cv, pts, color=(235, 245, 235), width=1.6, alpha=0.75):
    m = cv.mask()
    m.line(pts, 255, width)
    cv.paint(m, color, alpha=alpha)


def chalk_apple(cv, cx, cy, r, color):
    pts = []
    for i in range(41):
        t = 2 * math.pi * i / 40
        x = math.sin(t) * (1.0 - 0.08 * math.cos(2 * t))
        y = -math.cos(t) * 0.92 + 0.18 * math.cos(2 * t) * (1 if math.cos(t) > 0 else 0.2)
        pts.append((cx + x * r, cy + y * r))
    chalk_line(cv, pts, color, 1.6)
    chalk_line(cv, [(cx, cy - r * 0.75), (cx + r * 0.15, cy - r * 1.25)], color, 1.6)
    chalk_line(cv, lens_points((cx + r * 0.1, cy - r * 1.0), (cx + r * 0.75, cy - r * 1.3), r * 0.2) +
               [(cx + r * 0.1, cy - r * 1.0)], (170, 235, 140), 1.4)


def chalk_carrot(cv, x, y, ln, color):
    chalk_line(cv, [(x, y - ln * 0.12), (x + ln, y), (x, y + ln * 0.12), (x, y - ln * 0.12)], color, 1.6)
    for k in (0.3, 0.55):
        chalk_line(cv, [(x + ln * k, y - ln * 0.08 * (1 - k)), (x + ln * k + 4, y - ln * 0.02)], color, 1.2)
    for a in (-30, 0, 30):
        tip = rot_point(-ln * 0.35, 0, a, x, y)
        chalk_line(cv, [(x, y), tip], (170, 235, 140), 1.5)


def chalk_star(cv, cx, cy, r, color):
    pts = star_points(cx, cy, r, r * 0.45)
    chalk_line(cv, pts + [pts[0]], color, 1.4)


def chalk_pear(cv, cx, cy, r, color):
    pts = []
    for i in range(41):
        t = 2 * math.pi * i / 40
        rr = r * (1.0 - 0.35 * max(0, -math.cos(t)) ** 1.5)
        pts.append((cx + math.sin(t) * rr, cy - math.cos(t) * r * 1.25 + r * 0.3))
    chalk_line(cv, pts, color, 1.6)
    chalk_line(cv, [(cx, cy - r * 0.95), (cx + r * 0.2, cy - r * 1.35)], color, 1.5)


def chalk_fish(cv, cx, cy, r, color):
    body = [(cx - r + 2 * r * i / 20, cy - r * 0.55 * math.sin(math.pi * i / 20)) for i in range(21)]
    body += [(cx + r - 2 * r * i / 20, cy + r * 0.55 * math.sin(math.pi * i / 20)) for i in range(21)]
    chalk_line(cv, body, color, 1.6)
    chalk_line(cv, [(cx + r, cy), (cx + r * 1.5, cy - r * 0.4), (cx + r * 1.5, cy + r * 0.4), (cx + r, cy)], color, 1.6)
    cv.circle(cx - r * 0.55, cy - r * 0.1, 1.3, fill=color)


def make_lexis_image():
    cv = Canvas(640, 480, WOOD, HS)
    # wooden frame around the shown area, the chalkboard inside it
    frame = fill_mask(cv, lambda m: m.rect((0, 0, 640, 480), 255))
    cv.paint(frame, grad=((214, 160, 100), (180, 122, 70), 0, 447))
    for y in (1.8, 444.5):
        cv.line([(0, y), (640, y)], lighten(WOOD, 0.3), 0.8, caps=False)
    board = fill_mask(cv, lambda m: m.rrect((5, 5, 634, 442), 5, 255))
    cv.shadow(board, 0, 0, 2.0, (60, 30, 10), 0.6)
    cv.paint(board, CHALK, outline=WOOD_DARK, ow=1.0)
    radial_fill_mask(cv, board, (44, 112, 98), CHALK_DARK, 330, 170, 420)
    # faint chalk smudges
    for (cx, cy, rx, ry) in ((340, 70, 90, 40), (520, 300, 110, 45), (150, 330, 120, 35), (60, 150, 60, 90)):
        sm = fill_mask(cv, lambda m, b=(cx - rx, cy - ry, cx + rx, cy + ry): m.ellipse(b, 255))
        sm.img = sm.img.filter(ImageFilter.GaussianBlur(18 * cv.s))
        cv.paint(sm, (200, 230, 215), alpha=0.06)

    # soft frame around the board of letters
    m = fill_mask(cv, lambda mm: mm.rrect((4.5, 4.5, 291.5, 291.5), 6, 255))
    cv.shadow(m, 2.0, 3.0, 3.0, (5, 25, 20), 0.55)
    cv.paint(m, grad=((255, 236, 160), (250, 200, 90)), outline=OUT, ow=1.0)
    cv.rect((7.5, 7.5, 288.5, 288.5), (250, 250, 245))
    # the list of words
    m = fill_mask(cv, lambda mm: mm.rrect((396.5, 36.5, 628.5, 203.5), 6, 255))
    cv.shadow(m, 2.0, 3.0, 3.0, (5, 25, 20), 0.55)
    cv.paint(m, grad=((255, 236, 160), (250, 200, 90)), outline=OUT, ow=1.0)
    cv.rect((399.5, 39.5, 625.5, 200.5), (250, 250, 245))
    # a round badge behind the number of tries
    m = fill_mask(cv, lambda mm: mm.rrect((582, 206, 628, 236), 12, 255))
    cv.paint(m, (20, 60, 52), alpha=0.55)
    bd = fill_mask(cv, lambda mm: mm.rrect((582, 206, 628, 236), 12, outline=255, width=1.4))
    cv.paint(bd, (255, 225, 90), alpha=0.7)

    # chalk drawings between the board and the list
    chalk_apple(cv, 330, 72, 15, (255, 150, 150))
    chalk_pear(cv, 362, 140, 12, (240, 235, 140))
    chalk_carrot(cv, 312, 205, 44, (255, 180, 110))
    chalk_star(cv, 370, 28, 7, (255, 240, 170))
    chalk_star(cv, 314, 122, 5, (200, 230, 255))
    chalk_star(cv, 376, 190, 5, (255, 200, 230))
    # chalk drawings below the board
    chalk_fish(cv, 40, 330, 16, (160, 215, 255))
    chalk_star(cv, 92, 314, 6, (255, 240, 170))
    chalk_apple(cv, 140, 332, 14, (255, 160, 200))
    chalk_star(cv, 188, 344, 5, (200, 230, 255))
    chalk_pear(cv, 232, 326, 12, (190, 240, 150))
    chalk_star(cv, 272, 306, 6, (255, 200, 230))
    # a wavy line of chalk at the foot of the board, over the text strip
    chalk_line(cv, [(14 + i * 6, 356 + 2 * math.sin(i * 0.8)) for i in range(47)], (255, 235, 150), 1.3, 0.5)

    # food-themed corner: letter tiles, a magnifying glass and fruit
    tiles = [(338, 296, "Μ", -8), (372, 290, "Η", 4), (406, 297, "Λ", -3), (440, 291, "Ο", 7)]
    for x, y, ch, a in tiles:
        draw_letter_tile(cv, x, y, 30, ch, angle=a)
    mp.draw_apple(cv, 480, 302, 17, ow=1.3)
    # basket of fruit
    bx, by = 575, 318
    draw_basket_handle(cv, bx, by, 86, 46)
    mp.draw_banana(cv, bx - 16, by - 4, 15, ow=1.2)
    draw_peach(cv, bx + 20, by - 12, 12)
    mp.draw_orange(cv, bx - 3, by - 14, 13, ow=1.2)
    mp.draw_grapes(cv, bx + 28, by - 6, 10, ow=1.1)
    mp.draw_pear(cv, bx - 28, by - 12, 10, ow=1.2)
    draw_basket(cv, bx, by, 86, 40)
    draw_magnifier(cv, 372, 288, 24, angle=40)
    chalk_star(cv, 520, 346, 6, (255, 240, 170))
    chalk_star(cv, 470, 352, 4.5, (200, 230, 255))
    mp.draw_sparkle(cv, 312, 258, 6, (255, 240, 170))
    mp.draw_sparkle(cv, 420, 258, 4.5, (200, 230, 255))
    mp.draw_sparkle(cv, 512, 262, 5, (255, 200, 230))
    mp.draw_sparkle(cv, 628, 262, 4, (255, 240, 170))
    return cv.result()


def radial_fill_mask(cv, m, c_in, c_out, cx, cy, radius):
    tmp = Canvas(cv.w, cv.h, (0, 0, 0), cv.s)
    radial_fill(tmp, (0, 0, cv.w, cv.h), c_in, c_out, cx, cy, radius)
    bb = m.img.getbbox()
    cv.img.paste(tmp.img.crop(bb), bb[:2], m.img.crop(bb))


def make_lexis():
    path = os.path.join(WORDS_PICTURES, "lexis.bmp")
    save_bmp(make_lexis_image(), path)
    return [path]


# --------------------------------------------------------------------------
# B) puzzle window background, 640 x 480
# --------------------------------------------------------------------------

PUZZLE_TRAY = [(104, 8), (232, 8), (360, 8), (472, 8), (560, 64), (560, 144), (560, 224), (560, 304),
               (480, 192), (480, 104), (96, 200), (96, 112), (8, 304), (8, 224), (8, 144), (8, 64)]
PUZZLE_BG = ((226, 244, 252), (236, 248, 226))


def jigsaw_points(cx, cy, size, knobs=(1, 1, -1, -1), n=12):
    """A jigsaw piece: a square with a knob (1), a hole (-1) or a flat side (0) on top, right, bottom, left."""
    h = size / 2.0
    pts = []
    corners = [(-h, -h), (h, -h), (h, h), (-h, h)]
    for side in range(4):
        (x0, y0), (x1, y1) = corners[side], corners[(side + 1) % 4]
        dx, dy = (x1 - x0) / size, (y1 - y0) / size
        nx, ny = dy, -dx                     # outwards
        k = knobs[side]
        pts.append((x0, y0))
        if k:
            kr = size * 0.16
            mx, my = (x0 + x1) / 2, (y0 + y1) / 2
            pts.append((mx - dx * kr * 0.7, my - dy * kr * 0.7))
            ccx, ccy = mx + nx * kr * 0.95 * k, my + ny * kr * 0.95 * k
            base = math.atan2(-ny * k, -nx * k)
            for i in range(n + 1):
                a = base + k * (math.radians(40) + i * math.radians(280) / n)
                pts.append((ccx + kr * math.cos(a), ccy + kr * math.sin(a)))
            pts.append((mx + dx * kr * 0.7, my + dy * kr * 0.7))
    return [(cx + x, cy + y) for x, y in pts]


def draw_jigsaw(cv, cx, cy, size, color, knobs=(1, 1, -1, -1), angle=0, ow=1.3):
    pts = rotate([(x - cx, y - cy) for x, y in jigsaw_points(cx, cy, size, knobs)], angle, cx, cy)
    m = fill_mask(cv, lambda mm: mm.poly(pts, 255))
    cv.shadow(m, 1.0, 2.0, 1.6, (60, 80, 100), 0.3)
    cv.paint(m, grad=(lighten(color, 0.3), color), outline=OUT, ow=ow)
    hx, hy = rot_point(-size * 0.22, -size * 0.22, angle, cx, cy)
    highlight(cv, (hx - size * 0.12, hy - size * 0.08, hx + size * 0.12, hy + size * 0.08), 0.55)


def tray_slot(cv, x, y, base):
    box = (x + 0.5, y + 0.5, x + 69.5, y + 69.5)
    m = fill_mask(cv, lambda mm: mm.rrect(box, 9, 255))
    cv.paint(m, darken(base, 0.07))
    # inner shadow at the top left, light at the bottom right
    inner = fill_mask(cv, lambda mm: mm.rrect((x + 3, y + 3.5, x + 71, y + 72), 9, 255))
    ring = mul(m, inner)
    ring.img = ImageChops.subtract(m.img, ring.img)
    ring.img = ring.img.filter(ImageFilter.GaussianBlur(1.6 * cv.s))
    cv.paint(mul(ring, m), (70, 100, 120), alpha=0.35)
    edge = fill_mask(cv, lambda mm: mm.rrect(box, 9, outline=255, width=1.0))
    cv.paint(edge, darken(base, 0.2), alpha=0.8)
    lip = fill_mask(cv, lambda mm: mm.rrect((x - 1, y - 1, x + 71, y + 71), 10, outline=255, width=1.0))
    cv.paint(lip, WHITE, alpha=0.8)


def make_puzzle_bg_image():
    cv = Canvas(640, 480, PUZZLE_BG[0], HS)
    bilinear_fill(cv, (0, 0, 640, 480), (226, 242, 255), (236, 232, 255), (236, 250, 226), (255, 244, 226))
    # faint dots
    for y in range(6, 452, 14):
        for x in range(6 + (7 if (y // 14) % 2 else 0), 640, 14):
            cv.circle(x, y, 1.1, fill=WHITE)
    # the tray places
    for x, y in PUZZLE_TRAY:
        base = cv.img.getpixel((int((x + 35) * cv.s), int((y + 35) * cv.s)))
        tray_slot(cv, x, y, base)

    # the board: a light wooden frame around a sheet of paper
    frame = fill_mask(cv, lambda m: m.rrect((172.5, 76.5, 471.5, 375.5), 10, 255))
    cv.shadow(frame, 1.5, 3.0, 3.0, (70, 80, 110), 0.35)
    cv.paint(frame, grad=((236, 196, 140), (205, 155, 95)), outline=OUT, ow=1.2)
    cv.line([(184, 79.5), (460, 79.5)], (248, 222, 180), 1.0)
    for x0, y0, x1, y1 in ((188, 371.5, 250, 371.5), (300, 371.5, 330, 371.5), (420, 78.8, 445, 78.8)):
        cv.line([(x0, y0), (x1, y1)], (190, 140, 85), 0.8)
    paper = fill_mask(cv, lambda m: m.rect((181, 85, 463, 367), 255))
    cv.paint(paper, (150, 110, 70))
    sheet = fill_mask(cv, lambda m: m.rect((182, 86, 462, 366), 255))
    cv.paint(sheet, grad=((255, 253, 244), (250, 243, 226)))
    for (cx, cy) in ((176.5, 80.5), (467.5, 80.5), (176.5, 371.5), (467.5, 371.5)):
        cv.circle(cx, cy, 1.8, fill=(150, 150, 165))

    # decorations where no piece is placed
    draw_jigsaw(cv, 34, 30, 30, (255, 120, 110), knobs=(0, 1, -1, 0), angle=-8)
    draw_jigsaw(cv, 70, 36, 24, (90, 175, 240), knobs=(0, 0, 1, -1), angle=12)
    mp.draw_sparkle(cv, 60, 12, 5, (255, 200, 80))
    for i, (x, y) in enumerate(((203, 24), (188, 58), (214, 68), (331, 22), (318, 60), (344, 66),
                                (451, 20), (446, 56), (196, 40), (324, 40))):
        draw_confetti(cv, x, y, i % 3, CONFETTI[i % len(CONFETTI)], 4.5 if i % 3 == 2 else 3.6, angle=i * 37)
    # top right: strawberry and cherries
    mp.draw_strawberry(cv, 575, 30, 13, ow=1.2)
    draw_cherries(cv, 610, 44, 7)
    # left and right of the board, below the pieces
    mp.draw_pear(cv, 116, 318, 14, ow=1.3)
    draw_cherries(cv, 150, 338, 7)
    draw_leaf(cv, (112, 352), (140, 362), 5)
    mp.draw_orange(cv, 500, 296, 14, ow=1.3)
    mp.draw_apple(cv, 524, 338, 14, ow=1.3)
    draw_leaf(cv, (488, 352), (508, 366), 4)
    mp.draw_sparkle(cv, 92, 285, 5, (255, 190, 80))
    mp.draw_sparkle(cv, 545, 282, 5, (120, 190, 250))
    mp.draw_sparkle(cv, 160, 296, 4, (250, 140, 170))
    mp.draw_sparkle(cv, 484, 274, 4, (130, 200, 110))
    # bottom: a shelf with fruit below the text strip
    shelf_y = 474
    fruit = [
        lambda x: mp.draw_apple(cv, x, shelf_y - 9, 9, ow=1.1),
        lambda x: mp.draw_orange(cv, x, shelf_y - 9, 9, ow=1.1),
        lambda x: mp.draw_banana(cv, x, shelf_y - 2.5, 9.5, ow=1.1),
        lambda x: mp.draw_strawberry(cv, x, shelf_y - 9, 7.5, ow=1.1),
        lambda x: mp.draw_pear(cv, x, shelf_y - 9, 7.5, ow=1.1),
        lambda x: draw_tomato(cv, x, shelf_y - 8, 8.5, ow=1.1),
        lambda x: mp.draw_grapes(cv, x, shelf_y - 11, 9, ow=1.1),
        lambda x: draw_lemon(cv, x, shelf_y - 7.5, 7, ow=1.1),
    ]
    shape(cv, lambda m: m.rrect((-4, shelf_y, 644, shelf_y + 8), 3, 255), grad=((225, 172, 110), (185, 130, 75)),
          outline=WOOD_DARK, ow=1.2, shadow=(0, 1.5, 1.5, (120, 80, 40), 0.3))
    for i, x in enumerate(range(22, 640, 40)):
        fruit[i % len(fruit)](x)
    return cv.result()


def make_puzzle_bg():
    path = os.path.join(PUZZLE_PICTURES, "puzzle.bmp")
    save_bmp(make_puzzle_bg_image(), path)
    return [path]


# --------------------------------------------------------------------------
# C) spot-the-difference window background, 640 x 479
# --------------------------------------------------------------------------

NIGHT = ((46, 52, 128), (30, 32, 88))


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


def make_diff_bg_image():
    cv = Canvas(640, 479, WHITE, HS)
    bilinear_fill(cv, (0, 0, 640, 479), (228, 240, 255), (240, 232, 255), (232, 248, 236), (255, 242, 230))
    for y in range(6, 400, 14):
        for x in range(6 + (7 if (y // 14) % 2 else 0), 640, 14):
            cv.circle(x, y, 1.1, fill=WHITE)
    # bunting along the top, where there is no heading
    draw_bunting(cv, -4, 96, 2, 6, 5, 0)
    draw_bunting(cv, 193, 424, 2, 7, 10, 2)
    draw_bunting(cv, 521, 644, 2, 6, 6, 4)
    # frames: red for the picture with the mistakes, green for the right one
    for (x0, col) in ((8, (245, 120, 110)), (320, (110, 195, 110))):
        m = fill_mask(cv, lambda mm, x0=x0: mm.rrect((x0 - 4.5, 19.5, x0 + 304.5, 328.5), 7, 255))
        cv.shadow(m, 1.5, 2.5, 2.5, (60, 60, 110), 0.35)
        cv.paint(m, grad=(lighten(col, 0.25), col), outline=OUT, ow=1.0)
        cv.rect((x0 - 0.5, 23.5, x0 + 300.5, 324.5), darken(col, 0.3))
        # tab behind the heading
        tx = x0 + 96
        tab = fill_mask(cv, lambda mm, tx=tx: mm.rrect((tx - 2.5, -8, tx + 83.5, 27.5), 6, 255))
        cv.paint(tab, WHITE, outline=OUT, ow=1.0)
        cv.rect((tx - 1, 20, tx + 82, 27), WHITE)
        cv.line([(tx - 2.5, 21), (tx - 2.5, 23.5)], OUT, 1.0, caps=False)
    # confetti in the right margin
    for i, y in enumerate(range(40, 320, 24)):
        draw_confetti(cv, 632 + (2 if i % 2 else -2), y, i % 3, CONFETTI[i % len(CONFETTI)], 4.2, angle=i * 50)
    # dark band for the yellow lines of text at the bottom
    band = fill_mask(cv, lambda m: m.rect((0, 398, 640, 479), 255))
    cv.paint(band, grad=NIGHT)
    cv.line([(0, 398.5), (640, 398.5)], (255, 210, 90), 1.4, caps=False)
    for y in range(412, 479, 12):
        for x in range(8 + (6 if (y // 12) % 2 else 0), 640, 12):
            cv.circle(x, y, 0.8, fill=(62, 68, 148))
    return cv.result()


def make_diff_bg():
    path = os.path.join(DIFF_PICTURES, "diff.bmp")
    save_bmp(make_diff_bg_image(), path)
    return [path]


# --------------------------------------------------------------------------
# D) puzzle pictures, 280 x 280 (cut into 4 x 4 pieces of 70 x 70)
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


def draw_kite(cv, cx, cy, r, colors=((255, 110, 110), (255, 210, 80), (110, 190, 250), (140, 210, 100)),
              tail=None):
    tail = tail or [(cx + r * 0.2, cy + r * 1.3), (cx + r * 0.8, cy + r * 2.0), (cx + r * 0.4, cy + r * 2.7),
                    (cx + r * 1.2, cy + r * 3.3)]
    cv.line([(cx, cy + r * 1.3)] + tail, (120, 100, 120), 0.9)
    for i, (x, y) in enumerate(tail[:-1]):
        nx, ny = tail[i + 1]
        mx, my = (x + nx) / 2, (y + ny) / 2
        shape(cv, lambda m, mx=mx, my=my: m.poly(lens_points((mx - 3, my - 1.5), (mx + 3, my + 1.5), 1.6), 255),
              fill=colors[i % 4], ow=0.7)
    top, right, bottom, left = (cx, cy - r), (cx + r * 0.8, cy - r * 0.15), (cx, cy + r * 1.3), (cx - r * 0.8, cy - r * 0.15)
    centre = (cx, cy - r * 0.15)
    allm = fill_mask(cv, lambda m: m.poly([top, right, bottom, left], 255))
    cv.paint(allm, colors[0], outline=OUT, ow=1.1)
    for tri, c in (([top, right, centre], colors[1]), ([right, bottom, centre], colors[2]),
                   ([bottom, left, centre], colors[3])):
        cv.poly(tri, c)
    cv.line([top, bottom], OUT, 0.7)
    cv.line([left, right], OUT, 0.7)


def hills(cv, y, colors, w=280):
    for i, (yy, c) in enumerate(zip(y, colors)):
        pts = [(x, yy + 8 * math.sin(x / (40.0 + 9 * i) + i * 2)) for x in range(-4, w + 5, 4)]
        pts += [(w + 4, 300), (-4, 300)]
        shape(cv, lambda m, p=pts: m.poly(p, 255), grad=(lighten(c, 0.15), c), outline=darken(c, 0.15), ow=0.9)


def puzzle_frouta():
    cv = Canvas(280, 280, WHITE, PS)
    bilinear_fill(cv, (0, 0, 280, 200), (120, 190, 245), (180, 220, 255), (200, 235, 255), (255, 236, 210))
    mp.draw_sun(cv, 246, 36, 17)
    mp.draw_cloud(cv, 108, 30, 50)
    mp.draw_cloud(cv, 186, 58, 36)
    draw_kite(cv, 30, 22, 14)
    hills(cv, (150, 168), ((170, 222, 140), (140, 205, 110)))
    fruit_tree(cv, 40, 178, 52)
    fruit_tree(cv, 252, 172, 30, fruit_col=((255, 110, 100), (220, 50, 60)))
    mp.draw_butterfly(cv, 104, 96, (250, 150, 200))
    mp.draw_butterfly(cv, 212, 118, (255, 190, 70))
    for x, c in ((100, (255, 120, 150)), (18, (255, 210, 70)), (214, (170, 130, 235))):
        mp.draw_flower(cv, x, 176, 4.5, c, ow=0.9)
    # the table with a checked cloth
    cloth = fill_mask(cv, lambda m: m.rect((0, 186, 280, 280), 255))
    cv.paint(cloth, grad=((255, 250, 245), (250, 236, 230)))
    gingham(cv, (0, 186, 280, 280), (235, 80, 80), step=16, alpha=0.32)
    tint = fill_mask(cv, lambda m: m.rect((0, 186, 280, 280), 255))
    bl = Canvas(280, 280, (0, 0, 0), PS)
    bilinear_fill(bl, (0, 186, 280, 280), (90, 140, 255), (255, 120, 80), (120, 220, 120), (255, 200, 60))
    cv.img.paste(bl.img, (0, 0), mp._scale_mask(tint.img, 0.18))
    cv.line([(0, 186), (280, 186)], darken((235, 80, 80), 0.3), 1.6, caps=False)
    cv.rect((0, 187, 280, 191), (255, 255, 255))
    # the fruit in the bowl, from the back to the front
    bx, by = 144, 176
    draw_pineapple(cv, 142, 118, 22)
    mp.draw_banana(cv, 100, 146, 26, ow=1.3)
    mp.draw_grapes(cv, 196, 146, 20, ow=1.3)
    mp.draw_orange(cv, 118, 158, 17, ow=1.3)
    mp.draw_apple(cv, 162, 160, 18, ow=1.3)
    mp.draw_pear(cv, 84, 166, 14, ow=1.3)
    draw_peach(cv, 201, 170, 15, ow=1.3)
    mp.draw_apple(cv, 136, 170, 15, ow=1.3, color=(150, 210, 80))
    draw_bowl_side(cv, bx, by, 176, 40, color=(110, 170, 240))
    # grapes hanging over the rim
    mp.draw_grapes(cv, 232, 196, 11, ow=1.1)
    # things on the table
    draw_glass_side(cv, 16, 186, 28, 44, liquid=(255, 165, 60), level=0.75, straw=(255, 110, 140))
    mp.draw_strawberry(cv, 38, 252, 11, ow=1.2)
    mp.draw_strawberry(cv, 66, 262, 9, ow=1.2)
    draw_watermelon_wedge(cv, 118, 262, 30)
    draw_cherries(cv, 176, 252, 7, n=3)
    draw_lemon_half(cv, 214, 254, 14)
    draw_knife_top(cv, 232, 276, 48, -35)
    mp.draw_strawberry(cv, 262, 226, 9, ow=1.2)
    draw_kiwi_half(cv, 246, 262, 11)
    return cv.result()



def draw_spaghetti(cv, cx, cy, r):
    nd = cv.mask()
    for i in range(7):
        a0 = i * 51
        pts = [(cx + r * (0.25 + 0.1 * math.sin(j * 0.7 + i)) * math.cos(math.radians(a0 + j * 18)) * (1 + j * 0.09),
                cy + r * (0.25 + 0.1 * math.sin(j * 0.7 + i)) * math.sin(math.radians(a0 + j * 18)) * (1 + j * 0.09))
               for j in range(20)]
        nd.line(pts, 255, r * 0.09)
    clip = fill_mask(cv, lambda m: m.circle(cx, cy, r * 0.62, 255))
    cv.paint(mul(nd, clip), (250, 215, 120), outline=(215, 165, 70), ow=0.4)
    shape(cv, lambda m: m.circle(cx, cy, r * 0.28, 255), grad=((240, 90, 60), (205, 50, 40)), ow=0.6,
          outline=(170, 50, 40))
    for dx, dy in ((-0.08, -0.05), (0.1, 0.08)):
        cv.circle(cx + dx * r, cy + dy * r, r * 0.06, fill=(120, 180, 80))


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


def draw_soup(cv, cx, cy, r, color=((255, 170, 80), (240, 130, 50))):
    draw_bowl_top(cv, cx, cy, r, color=(120, 200, 150), inside=color[0])
    shape(cv, lambda m: m.circle(cx, cy, r * 0.78, 255), grad=color, outline=None)
    for i in range(6):
        a = math.radians(i * 60 + 20)
        cv.circle(cx + r * 0.45 * math.cos(a), cy + r * 0.45 * math.sin(a), r * 0.07, fill=(255, 230, 160))
    for dx, dy in ((0.1, -0.2), (-0.2, 0.15), (0.25, 0.2)):
        cv.circle(cx + dx * r, cy + dy * r, r * 0.06, fill=(110, 180, 80))
    highlight(cv, (cx - r * 0.5, cy - r * 0.55, cx - r * 0.1, cy - r * 0.35), 0.35)


def draw_salad_plate(cv, cx, cy, r):
    for i in range(5):
        a = math.radians(i * 72 + 10)
        x, y = cx + r * 0.3 * math.cos(a), cy + r * 0.3 * math.sin(a)
        draw_leaf(cv, (cx, cy), (cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a)), r * 0.2, ow=0.7,
                  grad=((170, 230, 110), (100, 180, 70)))
    for i in range(4):
        a = math.radians(i * 90 + 45)
        x, y = cx + r * 0.32 * math.cos(a), cy + r * 0.32 * math.sin(a)
        shape(cv, lambda m, x=x, y=y: m.circle(x, y, r * 0.12, 255), grad=TOMATO, ow=0.6)
        cv.circle(x - r * 0.03, y - r * 0.03, r * 0.03, fill=(255, 200, 190))
    draw_boiled_egg_half(cv, cx, cy, r * 0.16)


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
        mp.draw_flower(cv, cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a), r * 0.42, c, ow=0.8)
    mp.draw_flower(cv, cx, cy, r * 0.38, (255, 255, 255), ow=0.8)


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


def puzzle_trapezi():
    cv = Canvas(280, 280, WHITE, PS)
    bilinear_fill(cv, (0, 0, 280, 280), (255, 236, 236), (236, 240, 255), (240, 255, 236), (255, 248, 220))
    gingham(cv, (0, 0, 280, 280), (90, 150, 230), step=20, alpha=0.28)
    # a runner along the middle of the table
    run = fill_mask(cv, lambda m: m.rect((0, 110, 280, 170), 255))
    cv.paint(run, grad=((255, 214, 120), (250, 190, 90)))
    for y in (112, 168):
        cv.line([(0, y), (280, y)], (230, 120, 60), 1.4, caps=False)
    for x in range(8, 280, 16):
        cv.poly([(x - 4, 140), (x, 134), (x + 4, 140), (x, 146)], (255, 236, 180))
    # the four places
    places = [(140, 36, 0), (244, 140, 90), (140, 244, 180), (36, 140, 270)]
    dishes = [draw_spaghetti, draw_fish_dish, draw_salad_plate, None]
    rims = [((240, 110, 110), "ring"), ((110, 170, 235), "dots"), ((120, 190, 100), "waves"),
            ((255, 170, 60), "ring")]
    for (cx, cy, a), dish, (rim, pat) in zip(places, dishes, rims):
        # knife on the right of the plate, fork on the left, seen from the diner
        kx, ky = rot_point(44, 0, a, cx, cy)
        fx, fy = rot_point(-44, 0, a, cx, cy)
        draw_napkin_top(cv, _napkin_box(fx, fy, a), color=CONFETTI[places.index((cx, cy, a))])
        draw_fork_top(cv, *rot_point(-44, -24, a, cx, cy), 48, angle=a + 90)
        draw_knife_top(cv, *rot_point(44, -24, a, cx, cy), 48, angle=a + 90)
        draw_plate_top(cv, cx, cy, 31, rim=rim, pattern=pat)
        if dish:
            dish(cv, cx, cy, 31)
        else:
            draw_soup(cv, cx, cy, 24)
    # glasses near the plates
    draw_glass_top(cv, 196, 20, 10, liquid=(255, 170, 60))
    draw_glass_top(cv, 262, 196, 10, liquid=(240, 90, 110))
    draw_glass_top(cv, 84, 262, 10, liquid=(200, 230, 250))
    draw_glass_top(cv, 18, 84, 10, liquid=(255, 220, 90))
    # the middle of the table
    draw_greek_salad(cv, 140, 140, 30)
    draw_bread_basket_top(cv, 92, 96, 15)
    draw_jug_top(cv, 190, 188, 14)
    draw_salt_pepper_top(cv, 188, 98, 6, (255, 255, 255))
    draw_salt_pepper_top(cv, 202, 108, 6, (120, 110, 130))
    mp.draw_apple(cv, 88, 186, 11, ow=1.1)
    mp.draw_orange(cv, 104, 196, 9, ow=1.1)
    # corners
    draw_vase_top(cv, 34, 34, 18)
    mp.draw_grapes(cv, 250, 36, 14, ow=1.1)
    mp.draw_banana(cv, 232, 262, 16, ow=1.2)
    mp.draw_strawberry(cv, 258, 236, 8, ow=1.1)
    mp.draw_cheese(cv, 18, 226, 30, 20, ow=1.1)
    draw_cherries(cv, 62, 230, 5)
    return cv.result()


def _napkin_box(x, y, a):
    if a in (0, 180):
        return (x - 9, y - 18, x + 9, y + 18)
    return (x - 18, y - 9, x + 18, y + 9)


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


def produce_pile(cv, kind, x0, x1, y, rows=2):
    """A heap of one kind of fruit or vegetable on top of a crate between x0 and x1."""
    w = x1 - x0
    if kind in ("apple", "orange", "tomato", "lemon", "peach", "green"):
        r = {"apple": 8, "orange": 8, "tomato": 7.5, "lemon": 7, "peach": 7.5, "green": 8}[kind]
        n = int(w // (r * 2.05))
        for row in range(rows):
            cnt = n - row
            off = (w - cnt * r * 2.05) / 2 + r
            for i in range(cnt):
                x = x0 + off + i * r * 2.05
                yy = y - r * 0.6 - row * r * 1.5
                if kind == "apple":
                    mp.draw_apple(cv, x, yy, r, ow=1.0)
                elif kind == "green":
                    mp.draw_apple(cv, x, yy, r, ow=1.0, color=(150, 210, 80))
                elif kind == "orange":
                    mp.draw_orange(cv, x, yy, r, ow=1.0)
                elif kind == "tomato":
                    draw_tomato(cv, x, yy, r, ow=1.0)
                elif kind == "peach":
                    draw_peach(cv, x, yy, r, ow=1.0)
                else:
                    draw_lemon(cv, x, yy, r * 0.85, ow=1.0, angle=(-15 if i % 2 else 15))
    elif kind == "eggplant":
        for i, (dx, dy, a) in enumerate(((0.25, -6, -15), (0.6, -7, 15), (0.42, -15, -5))):
            draw_eggplant(cv, x0 + w * dx, y + dy, 7, ow=1.0, angle=a)
    elif kind == "pepper":
        for i, dx in enumerate((0.18, 0.42, 0.66, 0.88)):
            cols = [((255, 95, 80), (210, 35, 40)), ((255, 230, 80), (240, 180, 30)), ((140, 215, 90), (70, 160, 50))]
            draw_pepper(cv, x0 + w * dx - 2, y - 8 - (5 if i % 2 else 0), 7.5, ow=1.0, color=cols[i % 3])
    elif kind == "carrot":
        for i in range(5):
            xx = x0 + 6 + i * (w - 12) / 4.0
            mp.draw_carrot(cv, xx - 4, y - 20, xx + 3, y - 2, 6, ow=1.0)
    elif kind == "lettuce":
        for i, dx in enumerate((0.27, 0.73)):
            draw_lettuce(cv, x0 + w * dx, y - 10, 11, ow=1.0)
    elif kind == "broccoli":
        for i, dx in enumerate((0.22, 0.52, 0.82)):
            draw_broccoli(cv, x0 + w * dx, y - 12, 8, ow=1.0)
    elif kind == "grapes":
        for i, dx in enumerate((0.3, 0.72)):
            mp.draw_grapes(cv, x0 + w * dx, y - 13, 10, ow=1.0)
    elif kind == "watermelon":
        for dx in (0.3, 0.72):
            shape(cv, lambda m, dx=dx: m.ellipse((x0 + w * dx - 14, y - 20, x0 + w * dx + 14, y), 255),
                  grad=((110, 190, 80), (50, 140, 60)), ow=1.1)
            for k in (-7, 0, 7):
                cv.arc((x0 + w * dx + k - 4, y - 20, x0 + w * dx + k + 4, y), -80, 80, (40, 110, 50), 1.0)


def puzzle_agora():
    cv = Canvas(280, 280, WHITE, PS)
    bilinear_fill(cv, (0, 0, 280, 280), (150, 205, 250), (210, 235, 255), (255, 235, 200), (255, 220, 230))
    mp.draw_sun(cv, 30, 24, 14)
    mp.draw_cloud(cv, 236, 14, 40)
    # bunting across the sky
    draw_bunting(cv, 52, 102, 3, 5, 3, 1)
    draw_bunting(cv, 178, 222, 3, 5, 3, 4)
    # back wall of the stall
    back = fill_mask(cv, lambda m: m.rect((8, 50, 272, 232), 255))
    cv.paint(back, grad=((255, 244, 225), (245, 220, 190)), outline=OUT, ow=1.0)
    for x in range(24, 272, 22):
        cv.line([(x, 60), (x, 230)], (235, 210, 175), 1.0, caps=False)
    # posts
    for x in (8, 266):
        shape(cv, lambda m, x=x: m.rrect((x - 4, 40, x + 6, 280), 2, 255), grad=((225, 170, 110), (190, 130, 75)),
              outline=WOOD_DARK, ow=1.0)
    draw_awning(cv, 0, 280, 34, 62, n=9)
    # the name of the stall on a board above the awning
    for x in (116, 164):
        cv.line([(x, 30), (x, 36)], (120, 90, 60), 1.6)
    shape(cv, lambda m: m.rrect((94, 6, 186, 31), 6, 255), grad=((250, 215, 150), (230, 180, 110)),
          outline=WOOD_DARK, ow=1.3, shadow=(1, 1.5, 1.5, (80, 60, 40), 0.3))
    cv.text((140, 19), "ΑΓΟΡΑ", 15, (200, 60, 50))
    for x in (101, 179):
        cv.circle(x, 18.5, 1.6, fill=(150, 150, 165))
    # the upper shelf of crates
    shelf1, shelf2 = 128, 196
    upper = [("lettuce", 18, 70), ("grapes", 76, 128), ("orange", 134, 204), ("lemon", 210, 262)]
    lower = [("apple", 18, 78), ("tomato", 84, 138), ("pepper", 144, 200), ("green", 206, 262)]
    for items, sy in ((upper, shelf1), (lower, shelf2)):
        for kind, x0, x1 in items:
            produce_pile(cv, kind, x0, x1, sy - 20)
            draw_crate_front(cv, x0, sy - 22, x1 - x0, 22)
        shape(cv, lambda m, sy=sy: m.rrect((10, sy, 270, sy + 5), 2, 255), grad=((200, 145, 85), (165, 110, 60)),
              outline=WOOD_DARK, ow=1.0)
    tags = [("1,20€", 44, shelf1 - 11), ("2€", 102, shelf1 - 11), ("0,90€", 169, shelf1 - 11),
            ("1€", 236, shelf1 - 11), ("1,50€", 48, shelf2 - 11), ("2,10€", 111, shelf2 - 11),
            ("3€", 172, shelf2 - 11), ("1,30€", 234, shelf2 - 11)]
    for t, x, y in tags:
        draw_price_tag(cv, x, y, t, size=7)
    # the counter
    counter = fill_mask(cv, lambda m: m.rect((0, 232, 280, 280), 255))
    cv.paint(counter, grad=((120, 190, 110), (80, 150, 80)), outline=OUT, ow=1.0)
    for x in range(0, 290, 20):
        cv.line([(x, 236), (x, 280)], (100, 170, 95), 6, caps=False)
    shape(cv, lambda m: m.rrect((-4, 226, 284, 236), 3, 255), grad=((230, 180, 120), (200, 145, 85)),
          outline=WOOD_DARK, ow=1.1)
    # a basket of carrots, a scale and a pumpkin in front
    produce_pile(cv, "carrot", 18, 74, 250)
    draw_basket(cv, 46, 246, 56, 26)
    # scale
    shape(cv, lambda m: m.rrect((118, 236, 162, 268), 5, 255), grad=((250, 250, 255), (200, 205, 220)), ow=1.1)
    shape(cv, lambda m: m.circle(140, 252, 11, 255), fill=(255, 255, 250), ow=1.0)
    for i in range(9):
        a = math.radians(200 + i * 17.5)
        cv.line([(140 + 8 * math.cos(a), 252 + 8 * math.sin(a)), (140 + 10 * math.cos(a), 252 + 10 * math.sin(a))],
                OUT, 0.7)
    cv.line([(140, 252), (146, 246)], (230, 60, 60), 1.1)
    shape(cv, lambda m: m.ellipse((110, 224, 170, 236), 255), grad=((240, 242, 250), (190, 196, 215)), ow=1.1)
    draw_pepper(cv, 132, 220, 6, color=((255, 230, 80), (240, 180, 30)))
    draw_tomato(cv, 147, 222, 6)
    # pumpkin
    def pumpkin(m):
        for dx in (-9, 0, 9):
            m.ellipse((222 + dx - 12, 244, 222 + dx + 12, 270), 255)
    shape(cv, lambda m: m.line([(222, 246), (225, 238)], 255, 3), fill=(110, 140, 60), ow=1.0)
    shape(cv, pumpkin, grad=((255, 170, 70), (235, 120, 30)), ow=1.1)
    for dx in (-9, 0, 9):
        cv.arc((222 + dx - 5, 246, 222 + dx + 5, 268), -70, 70, (220, 110, 30), 1.0)
    draw_leaf(cv, (232, 244), (250, 236), 4)
    mp.draw_apple(cv, 190, 268, 9, ow=1.1)
    draw_watermelon_wedge(cv, 266, 272, 16)
    return cv.result()


def draw_sushi_board(cv, cx, cy, w, h):
    m = fill_mask(cv, lambda mm: mm.rrect((cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2), 4, 255))
    cv.shadow(m, 1.0, 1.6, 1.4, (60, 50, 80), 0.25)
    cv.paint(m, grad=((235, 195, 140), (210, 160, 100)), outline=OUT, ow=1.1)
    for k in (-0.3, 0.05, 0.35):
        cv.line([(cx - w * 0.45, cy + h * k), (cx - w * 0.1, cy + h * k)], (200, 150, 95), 0.8)
    n = 3
    for i in range(n):
        x = cx - w * 0.36 + i * w * 0.17
        draw_sushi_maki(cv, x, cy - h * 0.18, h * 0.2, filling=[(255, 140, 100), (250, 200, 80), (240, 90, 90)][i])
    draw_sushi_nigiri(cv, cx + w * 0.2, cy - h * 0.18, h * 0.16)
    draw_sushi_nigiri(cv, cx + w * 0.2, cy + h * 0.24, h * 0.16, fish=(250, 240, 235))
    for i in range(2):
        draw_sushi_maki(cv, cx - w * 0.28 + i * w * 0.17, cy + h * 0.26, h * 0.2, filling=(255, 140, 100))
    # wasabi and ginger
    shape(cv, lambda mm: mm.circle(cx + w * 0.42, cy - h * 0.26, h * 0.08, 255), fill=(150, 210, 90), ow=0.6)
    shape(cv, lambda mm: mm.poly(lens_points((cx + w * 0.37, cy + h * 0.08), (cx + w * 0.46, cy + h * 0.3), h * 0.06),
                                 255), fill=(255, 200, 200), ow=0.6)


def draw_curry(cv, cx, cy, r):
    draw_bowl_top(cv, cx, cy, r, color=(240, 160, 60), inside=(250, 190, 80))
    shape(cv, lambda m: m.circle(cx, cy, r * 0.78, 255), grad=((250, 190, 70), (235, 150, 40)), outline=None)
    rice = fill_mask(cv, lambda m: m.ellipse((cx - r * 0.75, cy - r * 0.3, cx + r * 0.05, cy + r * 0.55), 255))
    rice = mul(rice, fill_mask(cv, lambda m: m.circle(cx, cy, r * 0.76, 255)))
    cv.paint(rice, (255, 255, 248), outline=(220, 215, 200), ow=0.5)
    for i in range(7):
        cv.ellipse((cx - r * 0.6 + i * r * 0.09, cy + (i % 3) * r * 0.12 - r * 0.05,
                    cx - r * 0.55 + i * r * 0.09, cy + (i % 3) * r * 0.12 + r * 0.02), fill=(235, 230, 215))
    for dx, dy in ((0.3, -0.3), (0.45, 0.1), (0.2, 0.35), (0.0, -0.45)):
        shape(cv, lambda m, dx=dx, dy=dy: m.rrect((cx + dx * r - r * 0.1, cy + dy * r - r * 0.08,
                                                   cx + dx * r + r * 0.1, cy + dy * r + r * 0.08), 1, 255),
              fill=(255, 235, 200), ow=0.5)
    for dx, dy in ((0.35, -0.1), (0.12, -0.2)):
        draw_leaf(cv, (cx + dx * r, cy + dy * r), (cx + dx * r + r * 0.18, cy + dy * r - r * 0.1), r * 0.06, ow=0.5)


def puzzle_kouzines():
    cv = Canvas(280, 280, WHITE, PS)
    radial_fill(cv, (0, 0, 280, 280), (255, 250, 215), (255, 205, 160), 140, 140, 200)
    bl = Canvas(280, 280, (0, 0, 0), PS)
    bilinear_fill(bl, (0, 0, 280, 280), (120, 170, 255), (255, 120, 160), (120, 220, 140), (180, 120, 240))
    cv.img = Image.blend(cv.img, bl.img, 0.18)
    cv.d = ImageDraw.Draw(cv.img)
    # a table cloth with little stars and dots, and a ring of dots around the globe
    for y in range(7, 280, 14):
        for x in range(7 + (7 if (y // 14) % 2 else 0), 280, 14):
            cv.circle(x, y, 1.2, fill=(255, 255, 255))
    for i in range(24):
        a = math.radians(i * 15)
        cv.circle(140 + 62 * math.cos(a), 140 + 62 * math.sin(a), 2.2, fill=CONFETTI[i % len(CONFETTI)])
    draw_globe(cv, 140, 140, 50)
    # the dishes around the world
    draw_greek_salad(cv, 44, 44, 34)
    draw_flag(cv, 66, 22, "gr", 14, 14)
    draw_sushi_board(cv, 140, 34, 92, 48)
    draw_flag(cv, 188, 18, "jp", 14, 12)
    draw_noodles(cv, 240, 44, 32)
    draw_chopsticks(cv, 210, 90, 272, 60)
    draw_flag(cv, 262, 24, "cn", 14, 14)
    draw_couscous(cv, 38, 140, 32)
    draw_flag(cv, 24, 114, "ma", 14, 14)
    draw_plate_top(cv, 244, 142, 33, rim=(120, 190, 100), pattern="waves")
    draw_taco(cv, 240, 128, 20, angle=-12)
    draw_taco(cv, 246, 156, 19, angle=10)
    draw_flag(cv, 262, 114, "mx", 14, 14)
    draw_pizza_top(cv, 44, 238, 36)
    draw_flag(cv, 62, 218, "it", 14, 14)
    # croissants in a basket
    draw_bread_basket_top(cv, 140, 242, 24, rolls=False)
    draw_croissant(cv, 136, 232, 15, ow=1.0)
    draw_croissant(cv, 146, 252, 14, ow=1.0)
    draw_flag(cv, 158, 214, "fr", 14, 14)
    draw_curry(cv, 238, 240, 32)
    draw_flag(cv, 258, 218, "in", 14, 14)
    # fruit between the dishes
    mp.draw_apple(cv, 96, 92, 9, ow=1.0)
    draw_lemon(cv, 190, 98, 7, angle=-20)
    mp.draw_banana(cv, 96, 196, 10, ow=1.0)
    draw_cherries(cv, 190, 192, 5)
    draw_glass_top(cv, 100, 274, 9, liquid=(255, 170, 60))
    draw_glass_top(cv, 196, 276, 9, liquid=(240, 90, 110))
    return cv.result()


def draw_clock(cv, cx, cy, r, color=(250, 120, 110), hours=7.5):
    m = fill_mask(cv, lambda mm: mm.circle(cx, cy, r, 255))
    cv.shadow(m, 1.0, 1.5, 1.2, (80, 60, 40), 0.3)
    cv.paint(m, grad=(lighten(color, 0.2), color), outline=OUT, ow=1.1)
    cv.circle(cx, cy, r * 0.8, fill=(255, 253, 245))
    for i in range(12):
        a = math.radians(i * 30)
        cv.circle(cx + r * 0.66 * math.cos(a), cy + r * 0.66 * math.sin(a), r * (0.07 if i % 3 else 0.1), fill=OUT)
    ah = math.radians(hours * 30 - 90)
    am = math.radians((hours % 1) * 360 - 90)
    cv.line([(cx, cy), (cx + r * 0.38 * math.cos(ah), cy + r * 0.38 * math.sin(ah))], OUT, r * 0.1)
    cv.line([(cx, cy), (cx + r * 0.58 * math.cos(am), cy + r * 0.58 * math.sin(am))], OUT, r * 0.07)
    cv.circle(cx, cy, r * 0.08, fill=(230, 70, 70))


def draw_cereal_box(cv, x0, y0, w, h, color=(250, 110, 90)):
    shape(cv, lambda m: m.rect((x0, y0, x0 + w, y0 + h), 255), grad=(lighten(color, 0.15), darken(color, 0.05)),
          ow=1.2, shadow=(1, 1.5, 1.2, (80, 60, 40), 0.3))
    cv.rect((x0 + w * 0.08, y0 + h * 0.08, x0 + w * 0.92, y0 + h * 0.3), (255, 240, 140))
    cv.text((x0 + w / 2, y0 + h * 0.19), "ΒΡΩΜΗ", w * 0.2, (200, 70, 50))
    # a bowl of cereal on the box
    bcx, bty = x0 + w / 2, y0 + h * 0.6
    for i in range(6):
        cv.circle(bcx - w * 0.25 + i * w * 0.1, bty - (3 if i % 2 else 1), w * 0.07, fill=(240, 190, 90))
    mp.draw_strawberry(cv, bcx + w * 0.2, bty - w * 0.12, w * 0.1, ow=0.7)
    cv.pieslice((bcx - w * 0.36, bty - h * 0.18, bcx + w * 0.36, bty + h * 0.18), 0, 180, WHITE)
    cv.line([(bcx - w * 0.36, bty), (bcx + w * 0.36, bty)], (200, 210, 230), 0.8)
    for k in range(3):
        mp.draw_sparkle(cv, x0 + w * (0.2 + 0.3 * k), y0 + h * 0.88, w * 0.07, (255, 240, 150))


def draw_yogurt_cup(cv, cx, base_y, r, color=(120, 180, 245)):
    shape(cv, lambda m: m.poly([(cx - r, base_y - r * 1.6), (cx + r, base_y - r * 1.6), (cx + r * 0.8, base_y),
                                (cx - r * 0.8, base_y)], 255), grad=(WHITE, (230, 235, 245)), ow=1.0)
    cv.rect((cx - r * 0.9, base_y - r * 1.1, cx + r * 0.9, base_y - r * 0.6), color)
    shape(cv, lambda m: m.rrect((cx - r * 1.08, base_y - r * 1.75, cx + r * 1.08, base_y - r * 1.5), 1, 255),
          fill=lighten(color, 0.3), ow=0.9)
    mp.draw_strawberry(cv, cx, base_y - r * 0.85, r * 0.25, ow=0.5)


def draw_curtain(cv, x0, x1, y0, y1, color, side):
    pts = [(x0, y0), (x1, y0)]
    if side < 0:      # left curtain, tied back to the left
        pts += [(x1 - (x1 - x0) * 0.55, y0 + (y1 - y0) * 0.55), (x0 + (x1 - x0) * 0.4, y1), (x0, y1)]
    else:
        pts += [(x1, y1), (x1 - (x1 - x0) * 0.4, y1), (x0 + (x1 - x0) * 0.55, y0 + (y1 - y0) * 0.55)]
    m = fill_mask(cv, lambda mm: mm.poly(pts, 255))
    cv.paint(m, grad=(lighten(color, 0.2), color), outline=OUT, ow=1.0)
    dots = cv.mask()
    for y in range(int(y0) + 5, int(y1), 8):
        for x in range(int(x0) + 3 + (4 if (y // 8) % 2 else 0), int(x1), 8):
            dots.circle(x, y, 1.1, 255)
    cv.paint(mul(dots, m), lighten(color, 0.6))


def puzzle_proino():
    cv = Canvas(280, 280, WHITE, PS)
    bilinear_fill(cv, (0, 0, 280, 280), (255, 240, 200), (220, 236, 255), (255, 220, 210), (225, 245, 225))
    # tiles behind the table
    tiles = fill_mask(cv, lambda m: m.rect((0, 116, 280, 180), 255))
    cv.paint(tiles, WHITE, alpha=0.45)
    tl = cv.mask()
    for y in range(116, 181, 16):
        tl.line([(0, y), (280, y)], 255, 0.8, caps=False)
    for y in range(116, 180, 16):
        for x in range(0 if (y // 16) % 2 else 8, 281, 16):
            tl.line([(x, y), (x, y + 16)], 255, 0.8, caps=False)
    cv.paint(mul(tl, tiles), (150, 190, 220), alpha=0.6)
    for x, y, c in ((24, 124, (255, 170, 150)), (72, 140, (150, 200, 255)), (152, 124, (170, 220, 140)),
                    (200, 156, (255, 210, 110)), (264, 140, (220, 170, 240))):
        cv.rect((x + 1, y + 1, x + 15, y + 15), c)
        mp.draw_sparkle(cv, x + 8, y + 8, 4.5, WHITE)

    # window with a sunrise, drawn apart and then put in its frame
    view = Canvas(280, 280, WHITE, PS)
    radial_fill(view, (150, 10, 268, 108), (255, 245, 180), (150, 200, 250), 210, 96, 120)
    mp.draw_sun(view, 212, 94, 15)
    hills_m = view.mask()
    hills_m.ellipse((130, 84, 230, 140), 255)
    hills_m.ellipse((196, 88, 300, 140), 255)
    view.paint(hills_m, (140, 205, 110), outline=(110, 180, 90), ow=0.8)
    mp.draw_cloud(view, 186, 38, 30)
    for x, y in ((236, 40), (248, 48)):
        view.arc((x - 4, y - 2, x, y + 2), 200, 340, OUT, 0.9)
        view.arc((x, y - 2, x + 4, y + 2), 200, 340, OUT, 0.9)
    win = fill_mask(cv, lambda m: m.rect((154, 14, 264, 104), 255))
    cv.img.paste(view.img, (0, 0), win.img)
    frame = fill_mask(cv, lambda m: (m.rect((150, 10, 268, 108), 255)))
    inner = fill_mask(cv, lambda m: m.rect((154, 14, 264, 104), 255))
    frame.img = ImageChops.subtract(frame.img, inner.img)
    cv.paint(frame, (255, 255, 255), outline=OUT, ow=1.0)
    cv.rect((207.5, 14, 210.5, 104), WHITE)
    cv.rect((154, 57.5, 264, 60.5), WHITE)
    draw_curtain(cv, 144, 176, 4, 100, (250, 150, 160), -1)
    draw_curtain(cv, 242, 274, 4, 100, (250, 150, 160), 1)
    shape(cv, lambda m: m.rrect((138, 0, 280, 8), 3, 255), grad=((230, 180, 120), (200, 145, 85)), ow=1.0)
    shape(cv, lambda m: m.rrect((144, 104, 274, 112), 2, 255), grad=(WHITE, (225, 230, 240)), ow=1.0)
    # a flower pot on the sill
    for i, c in enumerate(((255, 120, 150), (255, 210, 70), (170, 130, 235))):
        mp.draw_flower(cv, 238 + (i - 1) * 9, 84 - (4 if i == 1 else 0), 5, c, ow=0.8, stem=14)
    shape(cv, lambda m: m.poly([(228, 94), (248, 94), (245, 106), (231, 106)], 255),
          grad=((235, 130, 90), (200, 95, 60)), ow=1.0)

    # shelf with jars on the left
    shape(cv, lambda m: m.rrect((4, 64, 132, 70), 2, 255), grad=((225, 172, 110), (185, 130, 75)),
          outline=WOOD_DARK, ow=1.0, shadow=(0, 1.5, 1.2, (120, 80, 40), 0.3))
    draw_jar_side(cv, 12, 34, 26, 30, content=((240, 80, 100), (200, 40, 70)), lid=(250, 250, 250))
    draw_jar_side(cv, 44, 28, 28, 36, content=((255, 205, 70), (235, 160, 30)), lid=(110, 170, 235))
    draw_bottle_side(cv, 80, 16, 18, 48, color=(190, 220, 110), cap=(90, 150, 60), liquid=(200, 190, 60))
    for i, c in enumerate(((120, 200, 90), (90, 170, 70))):
        draw_leaf(cv, (116, 54), (108 + i * 18, 30), 4)
    draw_leaf(cv, (116, 54), (116, 24), 4)
    shape(cv, lambda m: m.poly([(106, 50), (126, 50), (123, 64), (109, 64)], 255),
          grad=((120, 180, 240), (80, 140, 220)), ow=1.0)
    draw_clock(cv, 102, 96, 16)

    # the table
    top = fill_mask(cv, lambda m: m.rect((0, 180, 280, 238), 255))
    cv.paint(top, grad=((240, 205, 150), (220, 175, 115)))
    cv.line([(0, 180), (280, 180)], WOOD_DARK, 1.2, caps=False)
    for y in (196, 214):
        cv.line([(0, y), (280, y)], (215, 170, 110), 0.8, caps=False)
    front = fill_mask(cv, lambda m: m.rect((0, 238, 280, 280), 255))
    hgrad_paint(cv, front, (120, 180, 240), (170, 130, 230), 0, 280)
    cv.line([(0, 238), (280, 238)], OUT, 1.2, caps=False)
    for i, x in enumerate(range(10, 280, 28)):
        c = CONFETTI[i % len(CONFETTI)]
        mp.draw_flower(cv, x + 4, 262 + (4 if i % 2 else -4), 6, lighten(c, 0.1), ow=0.8)
    for x in range(0, 281, 10):
        cv.circle(x, 243, 1.8, fill=WHITE)

    # back row of the breakfast
    draw_cereal_box(cv, 12, 102, 46, 92, color=(250, 120, 90))
    draw_jug_side(cv, 68, 142, 38, 52)
    draw_glass_side(cv, 194, 148, 26, 46, liquid=(255, 170, 50), level=0.75, straw=(120, 200, 90))
    draw_jar_side(cv, 230, 158, 30, 36, content=((255, 200, 60), (230, 150, 30)), lid=(230, 90, 70))
    # front row
    shape(cv, lambda m: m.ellipse((8, 212, 104, 236), 255), grad=((255, 255, 255), (220, 225, 238)), ow=1.1)
    cv.ellipse((20, 216, 92, 232), fill=(240, 243, 250))
    draw_toast(cv, 40, 212, 17, spread=(235, 70, 90))
    draw_fried_egg(cv, 76, 222, 15)
    # bowl of cereal with strawberries
    bx, by = 148, 206
    for i in range(9):
        cv.circle(bx - 30 + i * 7.5, by - 3 - (2 if i % 2 else 0), 4.2, fill=(240, 190, 90))
        cv.circle(bx - 30 + i * 7.5, by - 3 - (2 if i % 2 else 0), 4.2, outline=(190, 130, 50), width=0.6)
    mp.draw_strawberry(cv, bx - 12, by - 8, 6.5, ow=1.0)
    mp.draw_strawberry(cv, bx + 10, by - 9, 6.5, ow=1.0)
    draw_spoon_top(cv, bx + 22, by - 24, 34, angle=105)
    draw_bowl_side(cv, bx, by, 76, 28, color=(250, 200, 70))
    draw_egg_cup(cv, 206, 232, 11, cup=(120, 190, 240))
    mp.draw_banana(cv, 246, 232, 16, ow=1.2)
    mp.draw_apple(cv, 258, 212, 11, ow=1.1)
    draw_yogurt_cup(cv, 112, 236, 9)
    return cv.result()


# --------------------------------------------------------------------------
# E) spot-the-difference pairs, 300 x 300
#
# Each scene is drawn by one function that takes the set of changes to make.
# The right picture is drawn with no changes, the left one with all five, and
# the centres written to diff.txt come from the same list as the changes.
# --------------------------------------------------------------------------

DIFF_SIZE = 300
DIFF_NEAR = 28       # every changed pixel lies this close to a listed centre
DIFF_CENTRE = 8      # and every centre has changed pixels this close to it
DIFF_APART = 40      # centres are this far apart in x or in y
DIFF_EDGE = 12       # and this far from the edge of the picture
DIFF_LEVEL = 24      # a pixel is changed when a channel differs by more than this
DIFF_REACH = 9       # a press this close to a centre in x and in y finds its difference,
                     # so two thirds of each change lie this close to its centre


def scene_table(cv, on):
    """A table laid for a meal, seen from above."""
    bilinear_fill(cv, (0, 0, 300, 300), (255, 240, 236), (236, 244, 255), (240, 255, 240), (255, 248, 226))
    gingham(cv, (0, 0, 300, 300), (240, 110, 110), step=24, alpha=0.22)
    # bread basket and a vase of flowers at the top
    draw_bread_basket_top(cv, 52, 50, 26)
    draw_vase_top(cv, 262, 40, 16)
    draw_jug_top(cv, 134, 40, 17)
    draw_spoon_top(cv, 176, 18, 34, angle=75)
    # the plate, the fork and the knife
    draw_napkin_top(cv, (22, 112, 44, 170), color=(120, 190, 240))
    draw_fork_top(cv, 33, 112, 56, angle=90)
    draw_knife_top(cv, 190, 112, 56, angle=90)
    draw_plate_top(cv, 112, 140, 44, rim=(240, 120, 110), pattern="ring")
    draw_fish_dish(cv, 112, 140, 44)
    # glass of juice
    draw_glass_top(cv, 200, 60, 15, liquid=(150, 90, 200) if "juice" in on else (255, 170, 60))
    # cup of tea, or of milk
    draw_cup_top(cv, 248, 131, 15, color=(120, 200, 150), drink=(250, 248, 238) if "cup" in on else (190, 120, 70),
                 angle=0)
    draw_salt_pepper_top(cv, 246, 184, 6, (255, 255, 255))
    draw_salt_pepper_top(cv, 262, 192, 6, (120, 110, 130))
    # fruit bowl
    draw_bowl_top(cv, 226, 250, 40, color=(110, 170, 240))
    mp.draw_banana(cv, 224, 262, 20, ow=1.1)
    mp.draw_grapes(cv, 250, 254, 11, ow=1.0)
    mp.draw_orange(cv, 200, 248, 11, ow=1.0)
    mp.draw_apple(cv, 232, 234, 12, ow=1.1, color=(150, 205, 70) if "apple" in on else RED)
    # small plate with a printed pattern
    draw_plate_top(cv, 68, 246, 26, rim=(250, 170, 60), pattern="dots")
    if "plate" in on:
        shape(cv, lambda m: m.poly(star_points(68, 247, 11, 4.6), 255), fill=(255, 200, 70), ow=0.9)
    else:
        shape(cv, lambda m: m.poly(mp.heart_points(68, 247, 20), 255), fill=(250, 110, 140), ow=0.9)
    # cherries and cheese
    draw_cheese_slice_top(cv, 150, 212, 14)
    draw_cherries(cv, 146, 262, 8, n=3 if "cherry" in on else 2)


DIFF_TABLE = [
    ("juice", (200, 60), "juice of another colour"),
    ("cup", (248, 131), "milk in the cup instead of tea"),
    ("apple", (232, 234), "green apple instead of a red one"),
    ("plate", (68, 247), "star instead of a heart on the small plate"),
    ("cherry", (146, 262), "an extra cherry"),
]


def draw_balloon(cv, cx, cy, r, color):
    """A balloon on a short string; the string hangs from (cx, cy + r * 1.55)."""
    bottom = cy + r * 1.2
    cv.line([(cx, bottom), (cx - 2, bottom + 3), (cx + 1, bottom + 6)], OUT, 0.8)
    shape(cv, lambda m: m.poly([(cx, bottom - 1), (cx - 2.2, bottom + 1.8), (cx + 2.2, bottom + 1.8)], 255),
          fill=darken(color, 0.1), ow=0.8)
    shape(cv, lambda m: m.ellipse((cx - r, cy - r * 1.2, cx + r, cy + r * 1.2), 255),
          grad=(lighten(color, 0.2), darken(color, 0.1)), ow=1.0)
    shape(cv, lambda m: m.ellipse((cx - r * 0.55, cy - r * 0.85, cx - r * 0.15, cy - r * 0.2), 255),
          fill=lighten(color, 0.6), outline=None)


def scene_picnic(cv, on):
    """A picnic on the grass under a tree."""
    sky = fill_mask(cv, lambda m: m.rect((0, 0, 300, 170), 255))
    cv.paint(sky, grad=((130, 198, 248), (220, 242, 255)))
    mp.draw_sun(cv, 262, 40, 18)
    mp.draw_cloud(cv, 150, 36, 56)
    mp.draw_cloud(cv, 52, 88, 42)
    if "balloon" in on:
        draw_balloon(cv, 112, 104, 8, (255, 80, 90))
    hills(cv, (150, 166), ((175, 225, 140), (145, 208, 110)), w=300)
    # tree with apples
    fruit_tree(cv, 44, 200, 44, fruit_col=((255, 110, 100), (220, 50, 60)))
    # the picnic blanket
    blanket = [(40, 214), (270, 208), (296, 292), (12, 296)]
    bm = fill_mask(cv, lambda m: m.poly(blanket, 255))
    cv.shadow(bm, 0, 2, 2, (60, 110, 50), 0.3)
    cv.paint(bm, (255, 250, 245), outline=OUT, ow=1.1)
    gingham(cv, (0, 200, 300, 300), (240, 80, 80), step=18, alpha=0.4, clip=bm)
    # basket with a handle
    draw_basket_handle(cv, 86, 222, 64, 40)
    mp.draw_bread(cv, 66, 206, 26, 14, ow=1.0)
    draw_napkin_top(cv, (90, 208, 112, 222), color=(120, 190, 240), stripes=False)
    draw_basket(cv, 86, 222, 64, 34)
    # juice bottle
    draw_bottle_side(cv, 140, 204, 20, 42, color=(215, 238, 250), cap=(240, 90, 90),
                     liquid=(150, 210, 70) if "bottle" in on else (255, 165, 50))
    # sandwich and watermelon on a plate
    shape(cv, lambda m: m.ellipse((168, 240, 262, 268), 255), grad=(WHITE, (220, 226, 238)), ow=1.1)
    draw_sandwich_side(cv, 192, 242, 40, 26)
    draw_watermelon_wedge(cv, 238, 262, 24)
    # apples on the blanket
    mp.draw_apple(cv, 48, 270, 11, ow=1.1)
    if "apple" in on:
        mp.draw_apple(cv, 112, 276, 9, ow=1.1, color=(150, 205, 70))
    draw_cherries(cv, 276, 244, 6)
    # flowers in the grass
    mp.draw_flower(cv, 276, 182, 6, (255, 120, 150), ow=0.9, stem=14)
    if "flower" not in on:
        mp.draw_flower(cv, 200, 178, 6, (170, 130, 235), ow=0.9, stem=14)
    mp.draw_flower(cv, 112, 182, 6, (255, 200, 60), ow=0.9, stem=14)
    for x in (150, 236, 96):
        mp.draw_tuft(cv, x, 200, 7, (95, 170, 72))
    # butterflies
    mp.draw_butterfly(cv, 206, 110, (120, 170, 245) if "butterfly" in on else (250, 160, 60))
    mp.draw_butterfly(cv, 150, 150, (250, 140, 190))


DIFF_PICNIC = [
    ("balloon", (112, 105), "a red balloon in the sky"),
    ("butterfly", (206, 109), "blue butterfly instead of an orange one"),
    ("flower", (200, 182), "missing flower"),
    ("bottle", (150, 234), "green juice instead of orange juice"),
    ("apple", (112, 274), "an extra apple on the blanket"),
]


def draw_ladybird(cv, cx, cy, r):
    """A ladybird seen from above, its head up."""
    dark = (55, 45, 60)
    shape(cv, lambda m: m.circle(cx, cy - r * 0.85, r * 0.55, 255), fill=dark, ow=0.8)
    cv.circle(cx - r * 0.25, cy - r * 1.05, r * 0.12, fill=WHITE)
    cv.circle(cx + r * 0.25, cy - r * 1.05, r * 0.12, fill=WHITE)
    shape(cv, lambda m: m.circle(cx, cy, r, 255), grad=((255, 95, 80), (215, 30, 40)), ow=1.0)
    cv.line([(cx, cy - r * 0.9), (cx, cy + r * 0.95)], dark, 0.9)
    for dx, dy in ((-0.48, -0.3), (0.48, -0.3), (-0.52, 0.38), (0.52, 0.38), (-0.2, 0.72), (0.2, 0.72)):
        cv.circle(cx + dx * r, cy + dy * r, r * 0.17, fill=dark)
    highlight(cv, (cx - r * 0.7, cy - r * 0.6, cx - r * 0.25, cy - r * 0.2), 0.5)


def scene_stall(cv, on):
    """A fruit stall at the market."""
    bilinear_fill(cv, (0, 0, 300, 300), (150, 205, 250), (200, 230, 255), (255, 240, 215), (255, 228, 236))
    back = fill_mask(cv, lambda m: m.rect((10, 40, 290, 236), 255))
    cv.paint(back, grad=((255, 246, 228), (245, 222, 192)), outline=OUT, ow=1.0)
    for x in range(30, 290, 24):
        cv.line([(x, 50), (x, 234)], (236, 212, 178), 1.0, caps=False)
    for x in (10, 286):
        shape(cv, lambda m, x=x: m.rrect((x - 5, 26, x + 5, 300), 2, 255), grad=((225, 170, 110), (190, 130, 75)),
              outline=WOOD_DARK, ow=1.0)
    draw_awning(cv, 0, 300, 22, 52, colors=((90, 170, 90), (255, 250, 240)), n=10)
    # the sign of the stall, with a picture on it
    for x in (128, 172):
        cv.line([(x, 58), (x, 68)], (120, 90, 60), 1.2)
    shape(cv, lambda m: m.rrect((112, 64, 188, 96), 7, 255), grad=((250, 218, 150), (232, 182, 112)),
          outline=WOOD_DARK, ow=1.3)
    if "sign" in on:
        shape(cv, lambda m: m.poly(star_points(150, 81, 12, 5), 255), fill=(255, 200, 60), ow=1.0)
    else:
        shape(cv, lambda m: m.poly(mp.heart_points(150, 80, 24), 255), grad=((255, 120, 140), (225, 45, 80)), ow=1.0)
    # bananas hanging at the sides
    for x in (50, 252):
        cv.line([(x, 52), (x, 64)], (120, 90, 60), 1.0)
    mp.draw_banana(cv, 50, 80, 15, ow=1.1)
    mp.draw_banana(cv, 46, 84, 14, ow=1.1)
    mp.draw_banana(cv, 252, 80, 15, ow=1.1)
    mp.draw_banana(cv, 256, 84, 14, ow=1.1)
    if "ladybird" in on:
        draw_ladybird(cv, 254, 84, 7)
    # the upper shelf: oranges, pears and grapes
    s1 = 156
    for x in (39, 57, 75):
        mp.draw_orange(cv, x, s1 - 33, 9, ow=1.0)
    # the second orange of the front row may be a lime
    for i, x in enumerate((30, 48, 66, 84)):
        if i == 1 and "orange" in on:
            shape(cv, lambda m, x=x: m.circle(x, s1 - 22, 9, 255), grad=((170, 225, 90), (100, 175, 50)), ow=1.0)
            cv.circle(x - 3, s1 - 25, 2.2, fill=(225, 250, 190))
        else:
            mp.draw_orange(cv, x, s1 - 22, 9, ow=1.0)
    for x in (131, 150, 169):
        mp.draw_pear(cv, x, s1 - 34, 9, ow=1.0)
    for i, x in enumerate((122, 140, 158, 176)):
        if not (i == 2 and "pear" in on):
            mp.draw_pear(cv, x, s1 - 22, 9, ow=1.0)
    for x in (222, 258):
        mp.draw_grapes(cv, x, s1 - 32, 12, ow=1.0)
    mp.draw_grapes(cv, 240, s1 - 26, 12, ow=1.0)
    for x0 in (22, 112, 202):
        draw_crate_front(cv, x0, s1 - 18, 76, 18)
    shape(cv, lambda m: m.rrect((12, s1, 288, s1 + 6), 2, 255), grad=((200, 145, 85), (165, 110, 60)),
          outline=WOOD_DARK, ow=1.0)
    # the lower shelf: apples, tomatoes, lemons
    s2 = 226
    for x in (43, 61, 79):
        mp.draw_apple(cv, x, s2 - 32, 9, ow=1.0)
    for x in (34, 52, 70, 88):
        mp.draw_apple(cv, x, s2 - 22, 9, ow=1.0)
    for x in (131, 149, 167):
        draw_tomato(cv, x, s2 - 30, 8, ow=1.0)
    for x in (122, 140, 158, 176):
        draw_tomato(cv, x, s2 - 21, 8, ow=1.0)
    for x in (218, 238, 258, 276):
        draw_lemon(cv, x, s2 - 21, 7.5, ow=1.0, angle=15 if x % 2 else -15)
    for x0 in (22, 112, 202):
        draw_crate_front(cv, x0, s2 - 18, 76, 18)
    shape(cv, lambda m: m.rrect((12, s2, 288, s2 + 6), 2, 255), grad=((200, 145, 85), (165, 110, 60)),
          outline=WOOD_DARK, ow=1.0)
    # price tags
    for x, t in ((60, "1€"), (150, "2€"), (240, "3€")):
        draw_price_tag(cv, x, s1 - 9, t, size=8)
    for x, t in ((60, "2€"), (150, "1€"), (240, "2€")):
        draw_price_tag(cv, x, s2 - 9, t, size=8)
    # the counter with a basket and strawberries
    counter = fill_mask(cv, lambda m: m.rect((0, 232, 300, 300), 255))
    cv.paint(counter, grad=((110, 180, 240), (80, 140, 220)), outline=OUT, ow=1.0)
    for x in range(0, 310, 22):
        cv.line([(x, 238), (x, 300)], (100, 165, 235), 7, caps=False)
    shape(cv, lambda m: m.rrect((-4, 232, 304, 242), 3, 255), grad=((230, 180, 120), (200, 145, 85)),
          outline=WOOD_DARK, ow=1.1)
    draw_basket_handle(cv, 62, 262, 64, 40)
    for x in (44, 62, 80):
        draw_peach(cv, x, 256, 10, ow=1.0)
    draw_basket(cv, 62, 262, 66, 30)
    mp.draw_strawberry(cv, 150, 270, 10, ow=1.1)
    if "strawberry" in on:
        mp.draw_strawberry(cv, 174, 276, 10, ow=1.1)
    draw_watermelon_wedge(cv, 248, 282, 32)


DIFF_STALL = [
    ("sign", (150, 80), "a star instead of a heart on the sign"),
    ("ladybird", (254, 84), "a ladybird on the bananas"),
    ("orange", (48, 131), "a lime among the oranges"),
    ("pear", (158, 130), "a missing pear"),
    ("strawberry", (176, 274), "an extra strawberry on the counter"),
]



def draw_grapes_coloured(cv, cx, cy, r, colors=((150, 95, 190), (160, 105, 200), (215, 185, 240)), ow=1.0):
    """Grapes like make_pictures.draw_grapes, in any colour."""
    cells = [(-0.5, -0.55), (0.5, -0.55), (-1.0, 0.2), (0.0, -0.15), (1.0, 0.2),
             (-0.5, 0.6), (0.5, 0.6), (0.0, 1.3)]
    g = r * 0.42
    shape(cv, lambda m: m.line([(cx, cy - r * 0.9), (cx + r * 0.1, cy - r * 1.45)], 255, r * 0.12),
          fill=(120, 80, 45), ow=ow * 0.8)
    shape(cv, lambda m: m.poly(lens_points((cx + r * 0.05, cy - r * 1.15), (cx + r * 0.9, cy - r * 1.4),
                                           r * 0.22), 255), grad=LEAF, ow=ow * 0.8)
    shape(cv, lambda m: [m.circle(cx + dx * g, cy + dy * g * 1.05, g * 0.78, 255) for dx, dy in cells],
          fill=colors[0], ow=ow)
    for dx, dy in cells:
        x, y = cx + dx * g, cy + dy * g * 1.05
        cv.circle(x, y, g * 0.7, fill=colors[1])
        cv.circle(x - g * 0.25, y - g * 0.25, g * 0.18, fill=colors[2])


def draw_sandwich_top(cv, pts, bites=()):
    """A sandwich cut in a triangle, seen from above; bites are circles taken out of it."""
    def body(m):
        m.poly(pts, 255)
        m.line(pts + [pts[0]], 255, 6)
    m = fill_mask(cv, body)
    lettuce = fill_mask(cv, lambda mm: (mm.poly(pts, 255), mm.line(pts + [pts[0]], 255, 10)))
    for bx, by, br in bites:
        m.circle(bx, by, br, 0)
        lettuce.circle(bx, by, br, 0)
    cv.paint(lettuce, (130, 205, 80), outline=OUT, ow=0.9)
    cv.paint(m, grad=((225, 165, 95), (200, 135, 70)), outline=OUT, ow=1.0)
    cx = sum(x for x, _ in pts) / 3.0
    cy = sum(y for _, y in pts) / 3.0
    inner = [(cx + (x - cx) * 0.8, cy + (y - cy) * 0.8) for x, y in pts]
    im = fill_mask(cv, lambda mm: (mm.poly(inner, 255), mm.line(inner + [inner[0]], 255, 5)))
    for bx, by, br in bites:
        im.circle(bx, by, br + 1.2, 0)
    cv.paint(im, grad=((255, 240, 205), (250, 225, 175)))
    for i in range(7):
        x = cx + (i % 3 - 1) * 9 + (i // 3) * 3 - 3
        y = cy + (i // 3 - 1) * 9
        cv.circle(x, y, 0.8, fill=(235, 205, 150))


def draw_yogurt_top(cv, cx, cy, r, lid=(250, 150, 180), heart=WHITE):
    m = fill_mask(cv, lambda mm: mm.circle(cx, cy, r, 255))
    cv.shadow(m, 1.0, 1.6, 1.4, (60, 50, 80), 0.25)
    cv.paint(m, grad=(lighten(lid, 0.3), lid), outline=OUT, ow=1.0)
    cv.circle(cx, cy, r * 0.8, outline=lighten(lid, 0.5), width=1.0)
    shape(cv, lambda mm: mm.poly(mp.heart_points(cx, cy + 1, r * 0.9), 255), fill=heart, ow=0.6,
          outline=darken(lid, 0.2))
    shape(cv, lambda mm: mm.poly([(cx + r * 0.6, cy - r * 0.8), (cx + r * 1.25, cy - r * 1.1),
                                  (cx + r * 1.15, cy - r * 0.4)], 255), fill=lighten(lid, 0.2), ow=0.8)


def draw_carrot_stick(cv, x, y, ln, angle):
    pts = rrect_points(x, y, ln, 7, 3.2, angle)
    shape(cv, lambda m: m.poly(pts, 255), grad=((255, 165, 70), (240, 120, 35)), ow=0.9)
    for k in (-0.25, 0.15):
        a = rot_point(k * ln, -2, angle, x, y)
        b = rot_point(k * ln + 3, -2, angle, x, y)
        cv.line([a, b], (215, 100, 25), 0.8)


def scene_lunchbox(cv, on):
    """A lunch box for school, seen from above on a wooden table."""
    cv.img.paste((226, 178, 120), (0, 0) + cv.img.size)
    for i, y in enumerate(range(0, 300, 30)):
        c = (230, 184, 126) if i % 2 else (220, 170, 112)
        cv.rect((0, y, 300, y + 30), c)
        cv.line([(0, y), (300, y)], (190, 140, 85), 1.0, caps=False)
        for k in range(3):
            x = (i * 97 + k * 113) % 300
            cv.line([(x, y + 8 + k * 6), (x + 40, y + 9 + k * 6)], (205, 155, 98), 0.8)
    # a note and a napkin with a fork at the top
    note = rrect_points(58, 36, 70, 44, 4, -6)
    shape(cv, lambda m: m.poly(note, 255), fill=(255, 250, 200), ow=1.0, shadow=(1, 1.5, 1.2, (90, 60, 30), 0.3))
    for k in (-8, 0, 8):
        a = rot_point(-26, k + 2, -6, 58, 36)
        b = rot_point(-4, k + 2, -6, 58, 36)
        cv.line([a, b], (150, 170, 210), 1.0)
    shape(cv, lambda m: m.poly(mp.heart_points(76, 34, 18), 255), fill=(245, 90, 110), ow=0.9)
    draw_napkin_top(cv, (120, 14, 196, 56), color=(120, 190, 240))
    draw_fork_top(cv, 130, 36, 58, angle=0)
    # the box
    box = fill_mask(cv, lambda m: m.rrect((12, 70, 216, 284), 16, 255))
    cv.shadow(box, 1.5, 2.5, 2.5, (90, 60, 30), 0.35)
    cv.paint(box, grad=((120, 205, 160), (80, 175, 130)), outline=OUT, ow=1.2)
    for b in ((22, 80, 116, 274), (124, 80, 206, 172), (124, 180, 206, 274)):
        shape(cv, lambda m, b=b: m.rrect(b, 9, 255), grad=((240, 250, 244), (220, 238, 228)),
              outline=(60, 140, 100), ow=0.9)
    # left: two halves of a sandwich
    bites = [(103, 219, 10)] if "bite" in on else []
    draw_sandwich_top(cv, [(34, 92), (104, 92), (34, 168)])
    draw_sandwich_top(cv, [(104, 182), (104, 260), (34, 260)], bites)
    # top right: grapes and cherry tomatoes
    if "grapes" in on:
        draw_grapes_coloured(cv, 158, 122, 16, ((130, 200, 80), (150, 215, 95), (215, 245, 180)))
    else:
        draw_grapes_coloured(cv, 158, 122, 16)
    for x, y in ((192, 96), (194, 130), (188, 156), (140, 158)):
        draw_tomato(cv, x, y, 7, ow=0.9)
    # bottom right: carrot sticks and cucumber slices
    sticks = [(150, 206, 70), (160, 210, 80), (172, 208, 95), (184, 212, 105)]
    for x, y, a in sticks:
        draw_carrot_stick(cv, x, y, 40, a)
    # cucumber slices, the middle one may be a slice of tomato
    for i, (x, y) in enumerate(((142, 254), (162, 258), (184, 254))):
        if i == 1 and "slice" in on:
            skin, flesh, seeds = (215, 45, 45), (250, 95, 80), (255, 220, 150)
        else:
            skin, flesh, seeds = (110, 180, 80), (215, 240, 180), (150, 190, 110)
        shape(cv, lambda m, x=x, y=y: m.circle(x, y, 8.5, 255), fill=skin, ow=0.8)
        cv.circle(x, y, 6.6, fill=flesh)
        for k in range(3):
            a = math.radians(k * 120 + 30)
            cv.circle(x + 3 * math.cos(a), y + 3 * math.sin(a), 1.0, fill=seeds)
    # beside the box: a bottle of water, a yogurt, an apple and a strawberry
    draw_bottle_side(cv, 238, 66, 30, 78, color=(200, 232, 250), cap=(70, 140, 220), liquid=(170, 215, 245))
    draw_yogurt_top(cv, 256, 178, 17, heart=(235, 50, 80) if "yogurt" in on else WHITE)
    mp.draw_apple(cv, 252, 274, 13, ow=1.1)
    if "leaf" in on:
        mp.draw_strawberry(cv, 256, 232, 13, ow=1.1, leaf=False)
    else:
        mp.draw_strawberry(cv, 256, 232, 13, ow=1.1)


DIFF_LUNCHBOX = [
    ("bite", (100, 218), "a bite out of the sandwich"),
    ("grapes", (158, 124), "green grapes instead of purple ones"),
    ("slice", (162, 258), "a slice of tomato among the cucumber slices"),
    ("yogurt", (256, 179), "a red heart on the yogurt lid instead of a white one"),
    ("leaf", (256, 222), "the strawberry has lost its leaves"),
]

DIFF_PAIRS = [
    ("diff1", scene_table, DIFF_TABLE),
    ("diff2", scene_picnic, DIFF_PICNIC),
    ("diff3", scene_stall, DIFF_STALL),
    ("diff4", scene_lunchbox, DIFF_LUNCHBOX),
]


def draw_scene(scene, on):
    cv = Canvas(DIFF_SIZE, DIFF_SIZE, WHITE, PS)
    scene(cv, set(on))
    return cv.result()


def changed_mask(a, b):
    d = ImageChops.difference(a, b)
    r, g, bl = d.split()
    return ImageChops.lighter(ImageChops.lighter(r, g), bl).point(lambda v: 255 if v > DIFF_LEVEL else 0)


def check_pair(name, right, left, diffs):
    """Stops the program when the pictures and the listed centres do not agree."""
    problems = []
    points = [p for _, p, _ in diffs]
    if len(points) != 5:
        problems.append("%d differences instead of 5" % len(points))
    if len({k for k, _, _ in diffs}) != len(diffs):
        problems.append("two differences have the same name")
    for i, (x, y) in enumerate(points):
        if not (DIFF_EDGE <= x <= DIFF_SIZE - 1 - DIFF_EDGE and DIFF_EDGE <= y <= DIFF_SIZE - 1 - DIFF_EDGE):
            problems.append("centre %d (%d, %d) is too close to the edge" % (i + 1, x, y))
        for j in range(i):
            px, py = points[j]
            if abs(x - px) < DIFF_APART and abs(y - py) < DIFF_APART:
                problems.append("centres %d and %d are too close" % (j + 1, i + 1))
    mask = changed_mask(right, left)
    w = mask.size[0]
    boxes = [None] * len(points)
    counts = [0] * len(points)
    reached = [0] * len(points)
    stray = []
    for idx, v in enumerate(mask.getdata()):
        if not v:
            continue
        x, y = idx % w, idx // w
        near = [i for i, (px, py) in enumerate(points) if abs(x - px) <= DIFF_NEAR and abs(y - py) <= DIFF_NEAR]
        if not near:
            stray.append((x, y))
            continue
        i = min(near, key=lambda k: max(abs(x - points[k][0]), abs(y - points[k][1])))
        counts[i] += 1
        if max(abs(x - points[i][0]), abs(y - points[i][1])) <= DIFF_REACH:
            reached[i] += 1
        b = boxes[i]
        boxes[i] = (x, y, x, y) if b is None else (min(b[0], x), min(b[1], y), max(b[2], x), max(b[3], y))
    if stray:
        problems.append("%d changed pixels far from every centre, e.g. %s" % (len(stray), stray[:5]))
    for i, (px, py) in enumerate(points):
        hit = any(mask.getpixel((x, y)) for x in range(max(px - DIFF_CENTRE, 0), min(px + DIFF_CENTRE + 1, w))
                  for y in range(max(py - DIFF_CENTRE, 0), min(py + DIFF_CENTRE + 1, w)))
        if not hit:
            problems.append("nothing changes near centre %d (%d, %d)" % (i + 1, px, py))
        elif counts[i] < 40:
            problems.append("the change at centre %d (%d, %d) is too small to see" % (i + 1, px, py))
        else:
            b = boxes[i]
            mx, my = (b[0] + b[2]) / 2.0, (b[1] + b[3]) / 2.0
            if abs(mx - px) > 4 or abs(my - py) > 4:
                problems.append("centre %d (%d, %d) is not the middle of its change (%.1f, %.1f)"
                                % (i + 1, px, py, mx, my))
            if 3 * reached[i] < 2 * counts[i]:
                problems.append("only %d of the %d changed pixels at centre %d (%d, %d) are within reach of a press"
                                % (reached[i], counts[i], i + 1, px, py))
    if problems:
        raise SystemExit("%s: the pictures and the list of differences disagree:\n  %s"
                         % (name, "\n  ".join(problems)))


def make_diff_pairs():
    paths = []
    lines = []
    for name, scene, diffs in DIFF_PAIRS:
        right = draw_scene(scene, ())
        left = draw_scene(scene, [k for k, _, _ in diffs])
        check_pair(name, right, left, diffs)
        right_name, left_name = name + "_sosto.bmp", name + "_lathos.bmp"
        for img, fname in ((right, right_name), (left, left_name)):
            path = os.path.join(CONTENT_FILES, fname)
            save_bmp(img, path)
            paths.append(path)
        fields = [right_name, left_name]
        for _, (x, y), _ in diffs:
            fields += [str(x), str(y)]
        fields += [str(len(diffs)), "5"]
        lines.append("|".join(fields))
    path = os.path.join(CONTENT_FILES, "diff.txt")
    write_list(path, lines)
    paths.append(path)
    return paths


def write_list(path, lines):
    with open(os.path.join(mp.out_root, path), "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1253"))


PUZZLES = [
    ("frouta.bmp", puzzle_frouta),
    ("trapezi.bmp", puzzle_trapezi),
    ("agora.bmp", puzzle_agora),
    ("kouzines.bmp", puzzle_kouzines),
    ("proino.bmp", puzzle_proino),
]


def make_puzzles():
    paths = []
    for fname, fn in PUZZLES:
        path = os.path.join(CONTENT_FILES, fname)
        save_bmp(fn(), path)
        paths.append(path)
    path = os.path.join(CONTENT_FILES, "puzzle.txt")
    write_list(path, [fname for fname, _ in PUZZLES])
    paths.append(path)
    return paths


# --------------------------------------------------------------------------

def main():
    mp.read_out_root("Draws the pictures of the word search, the puzzle and spot the difference.")
    written = []
    written += make_lexis()
    written += make_puzzle_bg()
    written += make_diff_bg()
    written += make_puzzles()
    written += make_diff_pairs()
    for p in written:
        print(p)
    return 0


if __name__ == "__main__":
    sys.exit(main())
