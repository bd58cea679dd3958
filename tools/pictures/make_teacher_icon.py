#!/usr/bin/python3
# -*- coding: utf-8 -*-
"""Draws the icon of the teacher's workshop (diatrofi-teacher): a lined page with a red apple
on it and a yellow pencil across its corner, on a green tile.

Run from anywhere:
    /usr/bin/python3 tools/pictures/make_teacher_icon.py [OUTPUT_FOLDER]

Writes, under OUTPUT_FOLDER laid out like the work tree (by default the work tree itself)
    packaging/icons/diatrofi-teacher.svg              (the scalable icon)
    packaging/icons/diatrofi-teacher-16.png ... -256.png

The SVG and the PNGs are drawn from the same shapes (on a 256 x 256 grid); the PNGs are drawn
at four times their size and scaled down with LANCZOS. No randomness: the same bytes each run.
"""

import os
import sys

from PIL import Image, ImageDraw

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ICONS = os.path.join("packaging", "icons")
SIZES = (16, 32, 48, 64, 128, 256)

OUTLINE = "#3e2e4e"
TILE, TILE_EDGE = "#d8f0c8", "#6aa84f"
PAGE, RULE = "#ffffff", "#9cc3e6"
APPLE, LEAF, STEM = "#e0453c", "#5cb85a", "#7a4a22"
PENCIL, WOOD, TIP = "#ffc533", "#f3d9a4", "#3e2e4e"

# Every shape once, on the 256 x 256 grid: (kind, geometry, fill, outline width).
TILE_BOX = (8, 8, 248, 248)
PAGE_BOX = (44, 30, 188, 214)
RULES = [(60, y, 172, y) for y in (64, 88, 112)]
APPLE_BOX = (62, 120, 142, 198)
LEAF_POLY = [(102, 122), (118, 100), (138, 96), (126, 118)]
STEM_LINE = (102, 124, 106, 104)
PENCIL_BODY = [(150, 232), (126, 208), (208, 126), (232, 150)]
PENCIL_WOOD = [(126, 208), (150, 232), (112, 246)]
PENCIL_TIP = [(120, 227), (131, 238), (112, 246)]


def svg():
    def points(poly):
        return " ".join("%d,%d" % p for p in poly)

    x0, y0, x1, y1 = TILE_BOX
    px0, py0, px1, py1 = PAGE_BOX
    ax0, ay0, ax1, ay1 = APPLE_BOX
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        "<!-- The icon of the teacher's workshop of Διατροφή: a lined page with an apple and a"
        " pencil, on a green tile. Written by tools/pictures/make_teacher_icon.py. -->",
        '<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">',
        '  <rect x="%d" y="%d" width="%d" height="%d" rx="48" fill="%s" stroke="%s" stroke-width="6"/>'
        % (x0, y0, x1 - x0, y1 - y0, TILE, TILE_EDGE),
        '  <rect x="%d" y="%d" width="%d" height="%d" rx="8" fill="%s" stroke="%s" stroke-width="6"/>'
        % (px0, py0, px1 - px0, py1 - py0, PAGE, OUTLINE),
    ]
    for r in RULES:
        lines.append('  <line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="6"'
                     ' stroke-linecap="round"/>' % (r + (RULE,)))
    lines += [
        '  <line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="8" stroke-linecap="round"/>'
        % (STEM_LINE + (STEM,)),
        '  <ellipse cx="%g" cy="%g" rx="%g" ry="%g" fill="%s" stroke="%s" stroke-width="6"/>'
        % ((ax0 + ax1) / 2, (ay0 + ay1) / 2, (ax1 - ax0) / 2, (ay1 - ay0) / 2, APPLE, OUTLINE),
        '  <polygon points="%s" fill="%s" stroke="%s" stroke-width="5" stroke-linejoin="round"/>'
        % (points(LEAF_POLY), LEAF, OUTLINE),
        '  <polygon points="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
        % (points(PENCIL_BODY), PENCIL, OUTLINE),
        '  <polygon points="%s" fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round"/>'
        % (points(PENCIL_WOOD), WOOD, OUTLINE),
        '  <polygon points="%s" fill="%s"/>' % (points(PENCIL_TIP), TIP),
        "</svg>",
    ]
    return "\n".join(lines) + "\n"


def png(size):
    k = size * 4 / 256.0

    def s(seq):
        return [v * k for v in seq]

    def poly(p):
        return [(x * k, y * k) for x, y in p]

    w = lambda v: max(1, round(v * k))  # noqa: E731
    image = Image.new("RGBA", (size * 4, size * 4), (0, 0, 0, 0))
    d = ImageDraw.Draw(image)
    d.rounded_rectangle(s(TILE_BOX), radius=48 * k, fill=TILE, outline=TILE_EDGE, width=w(6))
    d.rounded_rectangle(s(PAGE_BOX), radius=8 * k, fill=PAGE, outline=OUTLINE, width=w(6))
    if size >= 32:  # the rules are a blur at 16 pixels
        for r in RULES:
            d.line(s(r), fill=RULE, width=w(6))
    d.line(s(STEM_LINE), fill=STEM, width=w(8))
    d.ellipse(s(APPLE_BOX), fill=APPLE, outline=OUTLINE, width=w(6))
    d.polygon(poly(LEAF_POLY), fill=LEAF, outline=OUTLINE, width=w(5))
    d.polygon(poly(PENCIL_BODY), fill=PENCIL, outline=OUTLINE, width=w(6))
    d.polygon(poly(PENCIL_WOOD), fill=WOOD, outline=OUTLINE, width=w(6))
    d.polygon(poly(PENCIL_TIP), fill=TIP)
    return image.resize((size, size), Image.LANCZOS)


def main():
    out = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else ROOT
    os.makedirs(os.path.join(out, ICONS), exist_ok=True)
    name = os.path.join(ICONS, "diatrofi-teacher.svg")
    with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(svg())
    print(name)
    for size in SIZES:
        name = os.path.join(ICONS, "diatrofi-teacher-%d.png" % size)
        png(size).save(os.path.join(out, name), optimize=False)
        print(name)


if __name__ == "__main__":
    main()
