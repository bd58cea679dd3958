#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Draws spot the difference's window background and its four pairs of pictures, with the
list of the pairs and where their differences are, and writes the pictures as 24-bit BMP. A
pair whose pictures and listed differences disagree stops the script.

Run from anywhere (tools/pictures/make_pictures.py runs it with every other game's):
    /usr/bin/python3 src/games/differences/pictures/draw.py [OUTPUT_FOLDER]

Writes, under OUTPUT_FOLDER laid out like the work tree (by default the work tree itself)
    src/games/differences/pictures/diff.bmp        (640 x 479, the window's background)
    content/files/diffN_sosto.bmp, diffN_lathos.bmp (300 x 300, the pairs)
    content/files/diff.txt                         (the pairs and where their differences are)

It draws with the shared drawing kit, tools/pictures/drawing.py. Nothing is random: every run
writes the same files.
"""

import math
import os
import sys

from PIL import ImageChops

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..",
                                "tools", "pictures"))

from drawing import (CONFETTI, CONTENT_FILES, HS, OUT, PS, WHITE, WOOD_DARK, Canvas,  # noqa: E402
                     bilinear_fill, darken, draw_apple, draw_awning, draw_banana, draw_basket,
                     draw_basket_handle, draw_bottle_side, draw_bowl_top, draw_bread,
                     draw_bread_basket_top, draw_bunting, draw_butterfly, draw_cherries,
                     draw_cloud, draw_confetti, draw_crate_front, draw_fish_dish, draw_flower,
                     draw_fork_top, draw_glass_top, draw_grapes, draw_jug_top, draw_knife_top,
                     draw_lemon, draw_napkin_top, draw_orange, draw_peach, draw_pear,
                     draw_plate_top, draw_price_tag, draw_salt_pepper_top, draw_spoon_top,
                     draw_strawberry, draw_sun, draw_tomato, draw_tuft, draw_vase_top,
                     draw_watermelon_wedge, fill_mask, fruit_tree, gingham, heart_points,
                     highlight, hills, lens_points, lighten, own_folder, read_out_root, rot_point,
                     rrect_points, save_bmp, shape, star_points, write_list)

# This folder, relative to the output folder: the window's picture is written here.
PICTURES = own_folder(__file__)


RED = (236, 70, 64)


def draw_cup_top(cv, cx, cy, r, color=(120, 190, 240), drink=(150, 95, 60), ow=1.0, angle=0):
    hx, hy = rot_point(r * 1.15, 0, angle, cx, cy)
    shape(cv, lambda mm: mm.circle(hx, hy, r * 0.32, outline=255, width=r * 0.16), fill=color, ow=ow * 0.8)
    m = fill_mask(cv, lambda mm: mm.circle(cx, cy, r, 255))
    cv.shadow(m, 1.0, 1.6, 1.4, (60, 50, 80), 0.25)
    cv.paint(m, grad=(lighten(color, 0.2), color), outline=OUT, ow=ow)
    shape(cv, lambda mm: mm.circle(cx, cy, r * 0.78, 255), grad=(lighten(drink, 0.2), drink),
          outline=darken(color, 0.3), ow=0.5)
    highlight(cv, (cx - r * 0.45, cy - r * 0.5, cx - r * 0.05, cy - r * 0.25), 0.4)


def draw_cheese_slice_top(cv, cx, cy, r, ow=1.0):
    pts = [(cx - r, cy + r * 0.6), (cx + r, cy + r * 0.6), (cx + r * 0.2, cy - r * 0.8)]
    shape(cv, lambda m: m.poly(pts, 255), grad=((255, 230, 120), (245, 195, 60)), ow=ow)
    for dx, dy, rr in ((-0.3, 0.25, 0.12), (0.35, 0.3, 0.1), (0.15, -0.2, 0.09)):
        cv.circle(cx + dx * r, cy + dy * r, rr * r, fill=(230, 175, 45))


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
# C) spot-the-difference window background, 640 x 479
# --------------------------------------------------------------------------

NIGHT = ((46, 52, 128), (30, 32, 88))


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
    path = os.path.join(PICTURES, "diff.bmp")
    save_bmp(make_diff_bg_image(), path)
    return [path]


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
    draw_banana(cv, 224, 262, 20, ow=1.1)
    draw_grapes(cv, 250, 254, 11, ow=1.0)
    draw_orange(cv, 200, 248, 11, ow=1.0)
    draw_apple(cv, 232, 234, 12, ow=1.1, color=(150, 205, 70) if "apple" in on else RED)
    # small plate with a printed pattern
    draw_plate_top(cv, 68, 246, 26, rim=(250, 170, 60), pattern="dots")
    if "plate" in on:
        shape(cv, lambda m: m.poly(star_points(68, 247, 11, 4.6), 255), fill=(255, 200, 70), ow=0.9)
    else:
        shape(cv, lambda m: m.poly(heart_points(68, 247, 20), 255), fill=(250, 110, 140), ow=0.9)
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
    draw_sun(cv, 262, 40, 18)
    draw_cloud(cv, 150, 36, 56)
    draw_cloud(cv, 52, 88, 42)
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
    draw_bread(cv, 66, 206, 26, 14, ow=1.0)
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
    draw_apple(cv, 48, 270, 11, ow=1.1)
    if "apple" in on:
        draw_apple(cv, 112, 276, 9, ow=1.1, color=(150, 205, 70))
    draw_cherries(cv, 276, 244, 6)
    # flowers in the grass
    draw_flower(cv, 276, 182, 6, (255, 120, 150), ow=0.9, stem=14)
    if "flower" not in on:
        draw_flower(cv, 200, 178, 6, (170, 130, 235), ow=0.9, stem=14)
    draw_flower(cv, 112, 182, 6, (255, 200, 60), ow=0.9, stem=14)
    for x in (150, 236, 96):
        draw_tuft(cv, x, 200, 7, (95, 170, 72))
    # butterflies
    draw_butterfly(cv, 206, 110, (120, 170, 245) if "butterfly" in on else (250, 160, 60))
    draw_butterfly(cv, 150, 150, (250, 140, 190))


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
        shape(cv, lambda m: m.poly(heart_points(150, 80, 24), 255), grad=((255, 120, 140), (225, 45, 80)), ow=1.0)
    # bananas hanging at the sides
    for x in (50, 252):
        cv.line([(x, 52), (x, 64)], (120, 90, 60), 1.0)
    draw_banana(cv, 50, 80, 15, ow=1.1)
    draw_banana(cv, 46, 84, 14, ow=1.1)
    draw_banana(cv, 252, 80, 15, ow=1.1)
    draw_banana(cv, 256, 84, 14, ow=1.1)
    if "ladybird" in on:
        draw_ladybird(cv, 254, 84, 7)
    # the upper shelf: oranges, pears and grapes
    s1 = 156
    for x in (39, 57, 75):
        draw_orange(cv, x, s1 - 33, 9, ow=1.0)
    # the second orange of the front row may be a lime
    for i, x in enumerate((30, 48, 66, 84)):
        if i == 1 and "orange" in on:
            shape(cv, lambda m, x=x: m.circle(x, s1 - 22, 9, 255), grad=((170, 225, 90), (100, 175, 50)), ow=1.0)
            cv.circle(x - 3, s1 - 25, 2.2, fill=(225, 250, 190))
        else:
            draw_orange(cv, x, s1 - 22, 9, ow=1.0)
    for x in (131, 150, 169):
        draw_pear(cv, x, s1 - 34, 9, ow=1.0)
    for i, x in enumerate((122, 140, 158, 176)):
        if not (i == 2 and "pear" in on):
            draw_pear(cv, x, s1 - 22, 9, ow=1.0)
    for x in (222, 258):
        draw_grapes(cv, x, s1 - 32, 12, ow=1.0)
    draw_grapes(cv, 240, s1 - 26, 12, ow=1.0)
    for x0 in (22, 112, 202):
        draw_crate_front(cv, x0, s1 - 18, 76, 18)
    shape(cv, lambda m: m.rrect((12, s1, 288, s1 + 6), 2, 255), grad=((200, 145, 85), (165, 110, 60)),
          outline=WOOD_DARK, ow=1.0)
    # the lower shelf: apples, tomatoes, lemons
    s2 = 226
    for x in (43, 61, 79):
        draw_apple(cv, x, s2 - 32, 9, ow=1.0)
    for x in (34, 52, 70, 88):
        draw_apple(cv, x, s2 - 22, 9, ow=1.0)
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
    draw_strawberry(cv, 150, 270, 10, ow=1.1)
    if "strawberry" in on:
        draw_strawberry(cv, 174, 276, 10, ow=1.1)
    draw_watermelon_wedge(cv, 248, 282, 32)


DIFF_STALL = [
    ("sign", (150, 80), "a star instead of a heart on the sign"),
    ("ladybird", (254, 84), "a ladybird on the bananas"),
    ("orange", (48, 131), "a lime among the oranges"),
    ("pear", (158, 130), "a missing pear"),
    ("strawberry", (176, 274), "an extra strawberry on the counter"),
]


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
    shape(cv, lambda mm: mm.poly(heart_points(cx, cy + 1, r * 0.9), 255), fill=heart, ow=0.6,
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
    shape(cv, lambda m: m.poly(heart_points(76, 34, 18), 255), fill=(245, 90, 110), ow=0.9)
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
        draw_grapes(cv, 158, 122, 16, ow=1.0, colors=((130, 200, 80), (150, 215, 95), (215, 245, 180)))
    else:
        draw_grapes(cv, 158, 122, 16, ow=1.0)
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
    draw_apple(cv, 252, 274, 13, ow=1.1)
    if "leaf" in on:
        draw_strawberry(cv, 256, 232, 13, ow=1.1, leaf=False)
    else:
        draw_strawberry(cv, 256, 232, 13, ow=1.1)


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


# --------------------------------------------------------------------------

def main():
    read_out_root("Draws spot the difference's window background and its pairs of pictures.")
    for p in make_diff_bg() + make_diff_pairs():
        print(p)
    return 0


if __name__ == "__main__":
    sys.exit(main())
