#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Draws every picture of Διατροφή procedurally and writes them as 24-bit BMP: the main
window's buttons here, and each game's pictures with the game's own script,
src/games/<game>/pictures/draw.py, run for every game of the program's list of games
(DIATROFI_GAMES in the top-level CMakeLists.txt) that has one.

Run from anywhere:
    /usr/bin/python3 tools/pictures/make_pictures.py [OUTPUT_FOLDER]

Writes, under OUTPUT_FOLDER laid out like the work tree (by default the work tree itself)
    src/shell/pictures/button0.bmp ... button9.bmp  (60 x 60, main window buttons)
and what each game's script writes (its docstring says what), printing every file's path.

The games' scripts run side by side, each in a process of its own. Everything is drawn with the
shared kit, drawing.py. No randomness is used, so the output is the same on every run.
"""

import math
import os
import re
import subprocess
import sys

from PIL import ImageChops, ImageFilter

import drawing
from drawing import (OUT, ROOT, WHITE, Canvas, _scale_mask, darken, draw_apple, heart_points,
                     lens_points, lighten, mix, mul, read_out_root, rot_point, rrect_points,
                     save_bmp, shape)

# Folders relative to the output folder, which is the work tree unless the command line names
# another one.
MAIN_PICTURES = os.path.join("src", "shell", "pictures")


def hsv(h, s, v):
    """h in degrees, s and v in 0..1 -> RGB tuple."""
    h = (h % 360) / 60.0
    i = int(h)
    f = h - i
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i % 6]
    return (int(r * 255), int(g * 255), int(b * 255))


# --------------------------------------------------------------------------
# the main window buttons, 60 x 60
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
# each game's own pictures
# --------------------------------------------------------------------------

def game_scripts():
    """The picture script of every game of the program's list that has one, in the list's
    order."""
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        listed = re.search(r"^set\(DIATROFI_GAMES\s([^)]*)\)", f.read(), re.MULTILINE)
    if not listed:
        raise SystemExit("CMakeLists.txt: the list of games (set(DIATROFI_GAMES ...)) is missing")
    scripts = [os.path.join(ROOT, "src", "games", game, "pictures", "draw.py")
               for game in listed.group(1).split()]
    return [script for script in scripts if os.path.isfile(script)]


def main():
    read_out_root("Draws the main window's buttons, and each game's pictures with its own script.")
    runs = [(script, subprocess.Popen([sys.executable, script, drawing.out_root],
                                      stdout=subprocess.PIPE, text=True))
            for script in game_scripts()]
    written = make_buttons()
    failed = []
    for script, run in runs:
        written += run.communicate()[0].split()
        if run.returncode:
            failed.append(os.path.relpath(script, ROOT))
    for p in written:
        print(p)
    if failed:
        sys.exit("Failed: " + ", ".join(failed))
    return 0


if __name__ == "__main__":
    sys.exit(main())
