#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Draws the hangman's seven stages, from an empty meadow to the whole figure on its gallows,
and writes them as 24-bit BMP.

Run from anywhere (tools/pictures/make_pictures.py runs it with every other game's):
    /usr/bin/python3 src/games/hangman/pictures/draw.py [OUTPUT_FOLDER]

Writes, under OUTPUT_FOLDER laid out like the work tree (by default the work tree itself)
    content/files/kr1.bmp ... kr7.bmp              (640 x 480, the stages)

It draws with the shared drawing kit, tools/pictures/drawing.py. Nothing is random: every run
writes the same files.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..",
                                "tools", "pictures"))

from drawing import (CONTENT_FILES, HS, OUT, WHITE, WOOD, WOOD_DARK, Canvas, darken,  # noqa: E402
                     draw_butterfly, draw_cloud, draw_flower, draw_sun, draw_tuft, font, lighten,
                     mul, own_folder, read_out_root, save_bmp, shape)

# This folder, relative to the output folder: the window's picture is written here.
PICTURES = own_folder(__file__)


SKIN = (255, 218, 180)
SHIRT = (88, 160, 236)
TROUSERS = (70, 88, 165)
MEADOW = (247, 251, 237)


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

def main():
    read_out_root("Draws the hangman's stages.")
    for p in make_hangman():
        print(p)
    return 0


if __name__ == "__main__":
    sys.exit(main())
