#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Draws the puzzle window's background and the five puzzle pictures, with the list of them
the game reads, and writes the pictures as 24-bit BMP.

Run from anywhere (tools/pictures/make_pictures.py runs it with every other game's):
    /usr/bin/python3 src/games/puzzle/pictures/draw.py [OUTPUT_FOLDER]

Writes, under OUTPUT_FOLDER laid out like the work tree (by default the work tree itself)
    src/games/puzzle/pictures/puzzle.bmp           (640 x 480, the window's background)
    content/files/<name>.bmp                       (280 x 280, the five puzzle pictures)
    content/files/puzzle.txt                       (the puzzle pictures, one a line)

It draws with the shared drawing kit, tools/pictures/drawing.py. Nothing is random: every run
writes the same files.
"""

import math
import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..",
                                "tools", "pictures"))

from drawing import (CONFETTI, CONTENT_FILES, HS, OUT, PS, TOMATO, WHITE, WOOD_DARK, Canvas,  # noqa: E402
                     bilinear_fill, darken, draw_apple, draw_awning, draw_banana, draw_basket,
                     draw_bottle_side, draw_bowl_top, draw_bread_basket_top, draw_bunting,
                     draw_butterfly, draw_carrot, draw_cheese, draw_cherries, draw_cloud,
                     draw_confetti, draw_crate_front, draw_fish_dish, draw_flower, draw_fork_top,
                     draw_glass_top, draw_grapes, draw_jug_top, draw_knife_top, draw_leaf,
                     draw_lemon, draw_lemon_half, draw_napkin_top, draw_orange, draw_peach,
                     draw_pear, draw_plate_top, draw_price_tag, draw_salt_pepper_top, draw_sparkle,
                     draw_spoon_top, draw_strawberry, draw_sun, draw_tomato, draw_vase_top,
                     draw_watermelon_wedge, fill_mask, fruit_tree, gingham, highlight, hills,
                     lens_points, lighten, mix, mul, own_folder, radial_fill, read_out_root,
                     rot_point, rotate, rrect_points, save_bmp, _scale_mask, shape, star_points,
                     write_list)

# This folder, relative to the output folder: the window's picture is written here.
PICTURES = own_folder(__file__)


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


def draw_olive(cv, cx, cy, r, color=(70, 60, 80)):
    shape(cv, lambda m: m.ellipse((cx - r * 1.2, cy - r, cx + r * 1.2, cy + r), 255), fill=color, ow=0.8)
    cv.circle(cx - r * 0.4, cy - r * 0.35, r * 0.25, fill=lighten(color, 0.5))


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
            draw_sparkle(cv, x, y, h * 0.11, lighten(color, 0.65))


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
    draw_sparkle(cv, 60, 12, 5, (255, 200, 80))
    for i, (x, y) in enumerate(((203, 24), (188, 58), (214, 68), (331, 22), (318, 60), (344, 66),
                                (451, 20), (446, 56), (196, 40), (324, 40))):
        draw_confetti(cv, x, y, i % 3, CONFETTI[i % len(CONFETTI)], 4.5 if i % 3 == 2 else 3.6, angle=i * 37)
    # top right: strawberry and cherries
    draw_strawberry(cv, 575, 30, 13, ow=1.2)
    draw_cherries(cv, 610, 44, 7)
    # left and right of the board, below the pieces
    draw_pear(cv, 116, 318, 14, ow=1.3)
    draw_cherries(cv, 150, 338, 7)
    draw_leaf(cv, (112, 352), (140, 362), 5)
    draw_orange(cv, 500, 296, 14, ow=1.3)
    draw_apple(cv, 524, 338, 14, ow=1.3)
    draw_leaf(cv, (488, 352), (508, 366), 4)
    draw_sparkle(cv, 92, 285, 5, (255, 190, 80))
    draw_sparkle(cv, 545, 282, 5, (120, 190, 250))
    draw_sparkle(cv, 160, 296, 4, (250, 140, 170))
    draw_sparkle(cv, 484, 274, 4, (130, 200, 110))
    # bottom: a shelf with fruit below the text strip
    shelf_y = 474
    fruit = [
        lambda x: draw_apple(cv, x, shelf_y - 9, 9, ow=1.1),
        lambda x: draw_orange(cv, x, shelf_y - 9, 9, ow=1.1),
        lambda x: draw_banana(cv, x, shelf_y - 2.5, 9.5, ow=1.1),
        lambda x: draw_strawberry(cv, x, shelf_y - 9, 7.5, ow=1.1),
        lambda x: draw_pear(cv, x, shelf_y - 9, 7.5, ow=1.1),
        lambda x: draw_tomato(cv, x, shelf_y - 8, 8.5, ow=1.1),
        lambda x: draw_grapes(cv, x, shelf_y - 11, 9, ow=1.1),
        lambda x: draw_lemon(cv, x, shelf_y - 7.5, 7, ow=1.1),
    ]
    shape(cv, lambda m: m.rrect((-4, shelf_y, 644, shelf_y + 8), 3, 255), grad=((225, 172, 110), (185, 130, 75)),
          outline=WOOD_DARK, ow=1.2, shadow=(0, 1.5, 1.5, (120, 80, 40), 0.3))
    for i, x in enumerate(range(22, 640, 40)):
        fruit[i % len(fruit)](x)
    return cv.result()


def make_puzzle_bg():
    path = os.path.join(PICTURES, "puzzle.bmp")
    save_bmp(make_puzzle_bg_image(), path)
    return [path]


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


def puzzle_frouta():
    cv = Canvas(280, 280, WHITE, PS)
    bilinear_fill(cv, (0, 0, 280, 200), (120, 190, 245), (180, 220, 255), (200, 235, 255), (255, 236, 210))
    draw_sun(cv, 246, 36, 17)
    draw_cloud(cv, 108, 30, 50)
    draw_cloud(cv, 186, 58, 36)
    draw_kite(cv, 30, 22, 14)
    hills(cv, (150, 168), ((170, 222, 140), (140, 205, 110)))
    fruit_tree(cv, 40, 178, 52)
    fruit_tree(cv, 252, 172, 30, fruit_col=((255, 110, 100), (220, 50, 60)))
    draw_butterfly(cv, 104, 96, (250, 150, 200))
    draw_butterfly(cv, 212, 118, (255, 190, 70))
    for x, c in ((100, (255, 120, 150)), (18, (255, 210, 70)), (214, (170, 130, 235))):
        draw_flower(cv, x, 176, 4.5, c, ow=0.9)
    # the table with a checked cloth
    cloth = fill_mask(cv, lambda m: m.rect((0, 186, 280, 280), 255))
    cv.paint(cloth, grad=((255, 250, 245), (250, 236, 230)))
    gingham(cv, (0, 186, 280, 280), (235, 80, 80), step=16, alpha=0.32)
    tint = fill_mask(cv, lambda m: m.rect((0, 186, 280, 280), 255))
    bl = Canvas(280, 280, (0, 0, 0), PS)
    bilinear_fill(bl, (0, 186, 280, 280), (90, 140, 255), (255, 120, 80), (120, 220, 120), (255, 200, 60))
    cv.img.paste(bl.img, (0, 0), _scale_mask(tint.img, 0.18))
    cv.line([(0, 186), (280, 186)], darken((235, 80, 80), 0.3), 1.6, caps=False)
    cv.rect((0, 187, 280, 191), (255, 255, 255))
    # the fruit in the bowl, from the back to the front
    bx, by = 144, 176
    draw_pineapple(cv, 142, 118, 22)
    draw_banana(cv, 100, 146, 26, ow=1.3)
    draw_grapes(cv, 196, 146, 20, ow=1.3)
    draw_orange(cv, 118, 158, 17, ow=1.3)
    draw_apple(cv, 162, 160, 18, ow=1.3)
    draw_pear(cv, 84, 166, 14, ow=1.3)
    draw_peach(cv, 201, 170, 15, ow=1.3)
    draw_apple(cv, 136, 170, 15, ow=1.3, color=(150, 210, 80))
    draw_bowl_side(cv, bx, by, 176, 40, color=(110, 170, 240))
    # grapes hanging over the rim
    draw_grapes(cv, 232, 196, 11, ow=1.1)
    # things on the table
    draw_glass_side(cv, 16, 186, 28, 44, liquid=(255, 165, 60), level=0.75, straw=(255, 110, 140))
    draw_strawberry(cv, 38, 252, 11, ow=1.2)
    draw_strawberry(cv, 66, 262, 9, ow=1.2)
    draw_watermelon_wedge(cv, 118, 262, 30)
    draw_cherries(cv, 176, 252, 7, n=3)
    draw_lemon_half(cv, 214, 254, 14)
    draw_knife_top(cv, 232, 276, 48, -35)
    draw_strawberry(cv, 262, 226, 9, ow=1.2)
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
    draw_apple(cv, 88, 186, 11, ow=1.1)
    draw_orange(cv, 104, 196, 9, ow=1.1)
    # corners
    draw_vase_top(cv, 34, 34, 18)
    draw_grapes(cv, 250, 36, 14, ow=1.1)
    draw_banana(cv, 232, 262, 16, ow=1.2)
    draw_strawberry(cv, 258, 236, 8, ow=1.1)
    draw_cheese(cv, 18, 226, 30, 20, ow=1.1)
    draw_cherries(cv, 62, 230, 5)
    return cv.result()


def _napkin_box(x, y, a):
    if a in (0, 180):
        return (x - 9, y - 18, x + 9, y + 18)
    return (x - 18, y - 9, x + 18, y + 9)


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
                    draw_apple(cv, x, yy, r, ow=1.0)
                elif kind == "green":
                    draw_apple(cv, x, yy, r, ow=1.0, color=(150, 210, 80))
                elif kind == "orange":
                    draw_orange(cv, x, yy, r, ow=1.0)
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
            draw_carrot(cv, xx - 4, y - 20, xx + 3, y - 2, 6, ow=1.0)
    elif kind == "lettuce":
        for i, dx in enumerate((0.27, 0.73)):
            draw_lettuce(cv, x0 + w * dx, y - 10, 11, ow=1.0)
    elif kind == "broccoli":
        for i, dx in enumerate((0.22, 0.52, 0.82)):
            draw_broccoli(cv, x0 + w * dx, y - 12, 8, ow=1.0)
    elif kind == "grapes":
        for i, dx in enumerate((0.3, 0.72)):
            draw_grapes(cv, x0 + w * dx, y - 13, 10, ow=1.0)
    elif kind == "watermelon":
        for dx in (0.3, 0.72):
            shape(cv, lambda m, dx=dx: m.ellipse((x0 + w * dx - 14, y - 20, x0 + w * dx + 14, y), 255),
                  grad=((110, 190, 80), (50, 140, 60)), ow=1.1)
            for k in (-7, 0, 7):
                cv.arc((x0 + w * dx + k - 4, y - 20, x0 + w * dx + k + 4, y), -80, 80, (40, 110, 50), 1.0)


def puzzle_agora():
    cv = Canvas(280, 280, WHITE, PS)
    bilinear_fill(cv, (0, 0, 280, 280), (150, 205, 250), (210, 235, 255), (255, 235, 200), (255, 220, 230))
    draw_sun(cv, 30, 24, 14)
    draw_cloud(cv, 236, 14, 40)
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
    draw_apple(cv, 190, 268, 9, ow=1.1)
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
    draw_apple(cv, 96, 92, 9, ow=1.0)
    draw_lemon(cv, 190, 98, 7, angle=-20)
    draw_banana(cv, 96, 196, 10, ow=1.0)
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
    draw_strawberry(cv, bcx + w * 0.2, bty - w * 0.12, w * 0.1, ow=0.7)
    cv.pieslice((bcx - w * 0.36, bty - h * 0.18, bcx + w * 0.36, bty + h * 0.18), 0, 180, WHITE)
    cv.line([(bcx - w * 0.36, bty), (bcx + w * 0.36, bty)], (200, 210, 230), 0.8)
    for k in range(3):
        draw_sparkle(cv, x0 + w * (0.2 + 0.3 * k), y0 + h * 0.88, w * 0.07, (255, 240, 150))


def draw_yogurt_cup(cv, cx, base_y, r, color=(120, 180, 245)):
    shape(cv, lambda m: m.poly([(cx - r, base_y - r * 1.6), (cx + r, base_y - r * 1.6), (cx + r * 0.8, base_y),
                                (cx - r * 0.8, base_y)], 255), grad=(WHITE, (230, 235, 245)), ow=1.0)
    cv.rect((cx - r * 0.9, base_y - r * 1.1, cx + r * 0.9, base_y - r * 0.6), color)
    shape(cv, lambda m: m.rrect((cx - r * 1.08, base_y - r * 1.75, cx + r * 1.08, base_y - r * 1.5), 1, 255),
          fill=lighten(color, 0.3), ow=0.9)
    draw_strawberry(cv, cx, base_y - r * 0.85, r * 0.25, ow=0.5)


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
        draw_sparkle(cv, x + 8, y + 8, 4.5, WHITE)

    # window with a sunrise, drawn apart and then put in its frame
    view = Canvas(280, 280, WHITE, PS)
    radial_fill(view, (150, 10, 268, 108), (255, 245, 180), (150, 200, 250), 210, 96, 120)
    draw_sun(view, 212, 94, 15)
    hills_m = view.mask()
    hills_m.ellipse((130, 84, 230, 140), 255)
    hills_m.ellipse((196, 88, 300, 140), 255)
    view.paint(hills_m, (140, 205, 110), outline=(110, 180, 90), ow=0.8)
    draw_cloud(view, 186, 38, 30)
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
        draw_flower(cv, 238 + (i - 1) * 9, 84 - (4 if i == 1 else 0), 5, c, ow=0.8, stem=14)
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
        draw_flower(cv, x + 4, 262 + (4 if i % 2 else -4), 6, lighten(c, 0.1), ow=0.8)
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
    draw_strawberry(cv, bx - 12, by - 8, 6.5, ow=1.0)
    draw_strawberry(cv, bx + 10, by - 9, 6.5, ow=1.0)
    draw_spoon_top(cv, bx + 22, by - 24, 34, angle=105)
    draw_bowl_side(cv, bx, by, 76, 28, color=(250, 200, 70))
    draw_egg_cup(cv, 206, 232, 11, cup=(120, 190, 240))
    draw_banana(cv, 246, 232, 16, ow=1.2)
    draw_apple(cv, 258, 212, 11, ow=1.1)
    draw_yogurt_cup(cv, 112, 236, 9)
    return cv.result()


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
    read_out_root("Draws the puzzle window's background and the puzzle pictures.")
    for p in make_puzzle_bg() + make_puzzles():
        print(p)
    return 0


if __name__ == "__main__":
    sys.exit(main())
