#!/usr/bin/env python3
"""Start-up benchmark: from process start to the main window painted and to "startup.html"
loaded, and the memory of the whole process tree once the page is shown.

Run under an X server (the bench/startup script starts one):
    startup.py KIT_DIR [RUNS]
It starts KIT_DIR/diatrofi RUNS times with DIATROFI_TRACE_STARTUP set, reads the program's
trace lines from standard error, and prints medians."""

import os
import select
import statistics
import subprocess
import sys
import time


def descendants(pid):
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            children.setdefault(int(fields[1]), []).append(int(entry))
        except OSError:
            continue
    tree, todo = [], [pid]
    while todo:
        p = todo.pop()
        tree.append(p)
        todo.extend(children.get(p, []))
    return tree


def memory_kib(pid):
    rss = pss = 0
    for p in descendants(pid):
        try:
            with open(f"/proc/{p}/smaps_rollup") as f:
                for line in f:
                    if line.startswith("Rss:"):
                        rss += int(line.split()[1])
                    elif line.startswith("Pss:"):
                        pss += int(line.split()[1])
        except OSError:
            continue
    return rss, pss


def one_run(exe):
    env = dict(os.environ, DIATROFI_TRACE_STARTUP="1")
    start = time.monotonic()
    proc = subprocess.Popen([exe], stderr=subprocess.PIPE, env=env, cwd="/")
    painted = loaded = None
    buffer = b""
    deadline = start + 30
    while loaded is None and time.monotonic() < deadline:
        ready, _, _ = select.select([proc.stderr], [], [], 0.5)
        if not ready:
            continue
        chunk = os.read(proc.stderr.fileno(), 65536)
        if not chunk:
            break
        now = time.monotonic() - start
        buffer += chunk
        if painted is None and b"window-painted" in buffer:
            painted = now
        if b"page-loaded" in buffer:
            loaded = now
    time.sleep(1.0)  # let the page settle before measuring memory
    rss, pss = memory_kib(proc.pid)
    proc.kill()
    proc.wait()
    return painted, loaded, rss, pss, b"page-loaded ok" in buffer


def main():
    kit = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    exe = os.path.join(kit, "diatrofi")
    results = [one_run(exe) for _ in range(runs + 1)][1:]  # the first run warms the disk cache
    failed = [r for r in results if r[0] is None or r[1] is None or not r[4]]
    if failed:
        print(f"{len(failed)} of {runs} runs did not show the window and the page")
        return 1
    def line(name, values, unit, scale):
        values = sorted(v * scale for v in values)
        print(f"{name:<48} median {statistics.median(values):9.1f} {unit}   "
              f"({values[0]:.1f} to {values[-1]:.1f}, {len(values)} runs)")

    line("start: main window painted", [r[0] for r in results], "ms", 1000)
    line("start: startup.html loaded", [r[1] for r in results], "ms", 1000)
    line("start: process tree, PSS", [r[3] for r in results], "MiB", 1 / 1024)
    line("start: process tree, RSS summed", [r[2] for r in results], "MiB", 1 / 1024)
    return 0


if __name__ == "__main__":
    sys.exit(main())
