#!/usr/bin/env python3
"""Wall time of converting a B-rep to the XT and SAT writers, whose edge-end
check measures the faces with vertices off their edges' ends.

Usage: edge_ends_convert.py [build dir] [source file]
Runs each conversion 3 times pinned to one core, then to four, and prints
the median and the spread (max - min) of each.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build/ci"
SOURCE = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../shared/testdata")), "brep/Bottom.brep")
CORES = {"1 core": "3", "4 cores": "3-6"}


def run(cores, out):
    start = time.perf_counter()
    subprocess.run(["taskset", "-c", cores, os.path.join(BUILD, "bin/tornavellconv"), "-i", SOURCE, "-e", out],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


with tempfile.TemporaryDirectory() as tmp:
    for ext in ("x_t", "sat"):
        for name, cores in CORES.items():
            times = [run(cores, os.path.join(tmp, "out." + ext)) for _ in range(3)]
            print(f"{os.path.basename(SOURCE)} -> .{ext}, {name}: median {statistics.median(times):.3f} s, "
                  f"spread {max(times) - min(times):.3f} s")
