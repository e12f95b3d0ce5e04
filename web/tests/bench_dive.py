"""A benchmark, not a test: the CPU that a 401-tick dive at speed 6 costs in headless Debian
Chromium, the page's renderer process and the browser's GPU process apart, as a share of one
core over the dive's wall time. The desktop build's share is tools/bench.sh dive.

    bench_dive.py FOLDER [WIDTH HEIGHT] [RUNS]
"""

import os
import re
import statistics
import sys
import time

import check_web
from browser import Browser

TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")


def descendants(pid):
    children, found = {}, []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                continue
            children.setdefault(parent, []).append(int(entry))
    todo = [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def kind_of(pid):
    # Chromium writes its processes' command lines over as one line, words apart by spaces.
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            found = re.search(rb"--type=([a-z-]+)", cmdline.read())
    except OSError:
        return None
    return found.group(1).decode() if found else None


def cpu_seconds(pids):
    total = 0
    for pid in pids:
        try:
            with open(f"/proc/{pid}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])
        except OSError:
            pass
    return total / TICKS_PER_SECOND


def one_dive(browser, base):
    check_web.open_program(browser, base, "Corvalen")
    kinds = {}
    for pid in descendants(browser.process.pid):
        kinds.setdefault(kind_of(pid), []).append(pid)
    check_web.choose(browser, "Velocità", "6")
    heard = len(browser.evaluate("dimostratori.announcements"))
    renderer, gpu = kinds.get("renderer", []), kinds.get("gpu-process", [])
    before = cpu_seconds(renderer), cpu_seconds(gpu), time.monotonic()
    check_web.click_control(browser, "Start")
    check_web.wait_for_announcement(browser, heard, timeout=30)
    wall = time.monotonic() - before[2]
    return ((cpu_seconds(renderer) - before[0]) / wall, (cpu_seconds(gpu) - before[1]) / wall,
            wall)


def main():
    folder = sys.argv[1]
    width, height = (int(sys.argv[2]), int(sys.argv[3])) if len(sys.argv) > 3 else (640, 400)
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    with check_web.served(folder) as (base, _), Browser(width, height) as browser:
        results = [one_dive(browser, base) for _ in range(runs)]
    for name, index in (("page (renderer)", 0), ("GPU process", 1), ("wall time, s", 2)):
        values = [r[index] for r in results]
        unit = "" if index == 2 else " of one core"
        print(f"{name}: median {statistics.median(values):.3f}{unit}, lowest {min(values):.3f},"
              f" highest {max(values):.3f} over {runs} dives on a {width} x {height} page")


if __name__ == "__main__":
    main()
