#!/usr/bin/env python3
"""Memory of the process tree after start and after five rounds of opening and closing every
game window, over RUNS runs of diatrofi_bench_memory: memory.py BENCH KIT_DIR [RUNS]
Run under an X server (bench/run starts one)."""

import statistics
import subprocess
import sys


def main():
    bench, kit = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    figures = {}
    for _ in range(runs):
        out = subprocess.run([bench, kit, "5"], capture_output=True, text=True).stdout
        for line in out.splitlines():
            if not line.startswith("after "):
                continue
            when = line.split(" PSS")[0].strip()
            parts = line.split()
            figures.setdefault((when, "PSS"), []).append(int(parts[parts.index("PSS") + 1]))
            figures.setdefault((when, "RSS"), []).append(int(parts[parts.index("RSS") + 1]))
    for when in ("after start", "after round 1", "after round 5"):
        for kind in ("PSS", "RSS"):
            values = sorted(figures.get((when, kind), [0]))
            name = f"memory {when}, {kind}" + (" summed" if kind == "RSS" else "")
            print(f"{name:<48} median {statistics.median(values):9.1f} MiB   "
                  f"({values[0]:.1f} to {values[-1]:.1f}, {len(values)} runs)")


if __name__ == "__main__":
    sys.exit(main())
