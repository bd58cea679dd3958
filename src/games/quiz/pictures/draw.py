#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Draws the quiz window's background: the panels of the question, the score and the text,
with books and food on a shelf, and writes it as a 24-bit BMP.

Run from anywhere (tools/pictures/make_pictures.py runs it with every other game's):
    /usr/bin/python3 src/games/quiz/pictures/draw.py [OUTPUT_FOLDER]

Writes, under OUTPUT_FOLDER laid out like the work tree (by default the work tree itself)
    src/games/quiz/pictures/gnosis.bmp             (600 x 450, the window's background)

It draws with the shared drawing kit, tools/pictures/drawing.py. Nothing is random: every run
writes the same files.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..",
                                "tools", "pictures"))

from drawing import (HS, OUT, WHITE, WOOD_DARK, Canvas, darken, draw_apple, draw_banana,  # noqa: E402
                     draw_bread, draw_carrot, draw_cheese, draw_grapes, draw_orange, draw_pear,
                     draw_sparkle, draw_strawberry, lighten, own_folder, read_out_root, save_bmp,
                     shape, star_points)

# This folder, relative to the output folder: the window's picture is written here.
PICTURES = own_folder(__file__)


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
    path = os.path.join(PICTURES, "gnosis.bmp")
    save_bmp(make_gnosis_image(), path)
    return path


# --------------------------------------------------------------------------

def main():
    read_out_root("Draws the quiz window's background.")
    for p in [make_gnosis()]:
        print(p)
    return 0


if __name__ == "__main__":
    sys.exit(main())
