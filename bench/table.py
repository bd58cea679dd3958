#!/usr/bin/env python3
"""Turns the benchmarks' lines ("NAME median VALUE UNIT (MIN to MAX, N runs)") into one
Markdown table; other lines pass through below it."""

import re
import sys

LINE = re.compile(r"^(.*?)\s+median\s+([\d.]+) (\w+)\s+\(([\d.]+) to ([\d.]+), (\d+) runs\)")

rows, other = [], []
for line in sys.stdin:
    match = LINE.match(line.rstrip())
    if match:
        rows.append(match.groups())
    elif line.strip():
        other.append(line.rstrip())
print("| measure | median | range | runs |")
print("|---|---:|---|---:|")
for name, median, unit, low, high, runs in rows:
    print(f"| {name} | {float(median):g} {unit} | {float(low):g} to {float(high):g} | {runs} |")
for line in other:
    print(line)
