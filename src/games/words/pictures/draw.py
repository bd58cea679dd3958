#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Draws the word search window's background, a green chalkboard with a wooden frame, and
writes it as a 24-bit BMP.

Run from anywhere (tools/pictures/make_pictures.py runs it with every other game's):
    /usr/bin/python3 src/games/words/pictures/draw.py [OUTPUT_FOLDER]

Writes, under OUTPUT_FOLDER laid out like the work tree (by default the work tree itself)
    src/games/words/pictures/lexis.bmp             (640 x 480, the window's background)

It draws with the shared drawing kit, tools/pictures/drawing.py. Nothing is random: every run
writes the same files.
"""

import math
import os
import sys

from PIL import Image, ImageDraw, ImageFilter

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..",
                                "tools", "pictures"))

from drawing import (HS, OUT, WHITE, WOOD, WOOD_DARK, Canvas, draw_apple, draw_banana, draw_basket,  # noqa: E402
                     draw_basket_handle, draw_grapes, draw_orange, draw_peach, draw_pear,
                     draw_sparkle, fill_mask, font, lens_points, lighten, own_folder, radial_fill,
                     read_out_root, rot_point, rrect_points, save_bmp, shape, star_points)

# This folder, relative to the output folder: the window's picture is written here.
PICTURES = own_folder(__file__)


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
    td.text((cx * cv.s, cy * cv.s), ch, font=font(int(size * 0.62 * cv.s)), fill=255, anchor="mm")
    if angle:
        txt = txt.rotate(-angle, center=(cx * cv.s, cy * cv.s), resample=Image.BICUBIC)
    cv.img.paste(ink, (0, 0) + cv.img.size, txt)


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
    draw_apple(cv, 480, 302, 17, ow=1.3)
    # basket of fruit
    bx, by = 575, 318
    draw_basket_handle(cv, bx, by, 86, 46)
    draw_banana(cv, bx - 16, by - 4, 15, ow=1.2)
    draw_peach(cv, bx + 20, by - 12, 12)
    draw_orange(cv, bx - 3, by - 14, 13, ow=1.2)
    draw_grapes(cv, bx + 28, by - 6, 10, ow=1.1)
    draw_pear(cv, bx - 28, by - 12, 10, ow=1.2)
    draw_basket(cv, bx, by, 86, 40)
    draw_magnifier(cv, 372, 288, 24, angle=40)
    chalk_star(cv, 520, 346, 6, (255, 240, 170))
    chalk_star(cv, 470, 352, 4.5, (200, 230, 255))
    draw_sparkle(cv, 312, 258, 6, (255, 240, 170))
    draw_sparkle(cv, 420, 258, 4.5, (200, 230, 255))
    draw_sparkle(cv, 512, 262, 5, (255, 200, 230))
    draw_sparkle(cv, 628, 262, 4, (255, 240, 170))
    return cv.result()


def radial_fill_mask(cv, m, c_in, c_out, cx, cy, radius):
    tmp = Canvas(cv.w, cv.h, (0, 0, 0), cv.s)
    radial_fill(tmp, (0, 0, cv.w, cv.h), c_in, c_out, cx, cy, radius)
    bb = m.img.getbbox()
    cv.img.paste(tmp.img.crop(bb), bb[:2], m.img.crop(bb))


def make_lexis():
    path = os.path.join(PICTURES, "lexis.bmp")
    save_bmp(make_lexis_image(), path)
    return [path]


# --------------------------------------------------------------------------

def main():
    read_out_root("Draws the word search window's background.")
    for p in make_lexis():
        print(p)
    return 0


if __name__ == "__main__":
    sys.exit(main())
