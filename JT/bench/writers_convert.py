#!/usr/bin/env python3
"""Wall time and peak memory of the converter's writers on the largest
models, beside the STEP writer as the yardstick (JT, IGES and XT were the
outliers: JT on time, IGES and XT on memory over faceted buildings).

Usage: writers_convert.py [--build DIR] [--core N] [--keep DIR]
                          [--source FILE]... [--format EXT]...
Runs each conversion 3 times pinned to one core under /usr/bin/time -v and
prints the median wall time, the spread (max - min), the median peak RSS and
each writer's ratios to the STEP writer's run of the same file. With --keep
the written files stay in DIR (one per source and format), so that two builds'
outputs can be compared. A conversion that names losses (exit status 3) is
timed as any other: the IFC samples have faces no writer keeps.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../shared/testdata"))
SOURCES = [os.path.join(DATA, "ifc", "AC14-FZK-Haus.ifc"), os.path.join(DATA, "ifc", "House.ifc"),
           os.path.join(DATA, "step", "L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step"),
           os.path.join(DATA, "step", "PQFP-240_32.1x32.1mm_P0.5mm.step"),
           os.path.join(DATA, "step", "bspline_solid_323_faces.stp")]
FORMATS = ["stp", "igs", "x_t", "jt", "sat", "3dm", "glb", "fbx"]

parser = argparse.ArgumentParser()
parser.add_argument("--build", default="build/ci")
parser.add_argument("--core", default="3")
parser.add_argument("--keep")
parser.add_argument("--runs", type=int, default=3)
parser.add_argument("--source", action="append")
parser.add_argument("--format", action="append")
args = parser.parse_args()


def run(source, out):
    env = dict(os.environ, LD_LIBRARY_PATH=os.path.join(args.build, "lib"))
    start = time.perf_counter()
    done = subprocess.run(["/usr/bin/time", "-v", "taskset", "-c", args.core,
                           os.path.join(args.build, "bin/tornavellconv"), "-i", source, "-e", out],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True, errors="replace")
    seconds = time.perf_counter() - start
    status = re.search(r"Exit status: (\d+)", done.stderr)
    if done.returncode not in (0, 3) or not status or int(status.group(1)) not in (0, 3):
        sys.exit(f"{os.path.basename(source)} -> {os.path.basename(out)}: the converter ended with status "
                 f"{done.returncode}")
    rss = re.search(r"Maximum resident set size \(kbytes\): (\d+)", done.stderr)
    return seconds, int(rss.group(1)) / 1024.0


def load():
    return subprocess.run(["uptime"], stdout=subprocess.PIPE, text=True).stdout.strip()


print("start:", load())
with tempfile.TemporaryDirectory() as tmp:
    folder = args.keep or tmp
    os.makedirs(folder, exist_ok=True)
    for source in args.source or SOURCES:
        name = os.path.splitext(os.path.basename(source))[0]
        rows = {}
        for ext in args.format or FORMATS:
            out = os.path.join(folder, f"{name}.{ext}")
            runs = [run(source, out) for _ in range(args.runs)]
            times = [t for t, _ in runs]
            rows[ext] = (statistics.median(times), max(times) - min(times), statistics.median(m for _, m in runs))
        base = rows.get("stp")
        print(f"\n{os.path.basename(source)}, core {args.core}, {args.runs} runs")
        print(f"{'format':<7}{'median s':>10}{'spread s':>10}{'peak MB':>10}{'time/STEP':>11}{'mem/STEP':>10}")
        for ext, (median, spread, rss) in rows.items():
            ratios = f"{median / base[0]:>11.2f}{rss / base[2]:>10.2f}" if base else ""
            print(f".{ext:<6}{median:>10.3f}{spread:>10.3f}{rss:>10.1f}{ratios}")
print("\nend:", load())
