#!/usr/bin/env python3
"""Wall time of the converter writing a building to 3dm, beside the same
file written by other writers (.brep is about the read alone; STEP the
yardstick; JT, glTF and FBX also mesh for display).

Usage: rhino_convert.py [build dir] [source file] [core] [formats...]
Runs each conversion 3 times pinned to one core and prints the median and
the spread (max - min). A conversion that names losses (exit status 3) is
timed as any other: the IFC samples have faces no writer keeps.
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build/ci"
SOURCE = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../shared/testdata")), "ifc/AC14-FZK-Haus.ifc")
CORE = sys.argv[3] if len(sys.argv) > 3 else "3"
FORMATS = sys.argv[4:] or ["brep", "stp", "3dm", "jt", "glb", "fbx"]


def run(out):
    env = dict(os.environ, LD_LIBRARY_PATH=os.path.join(BUILD, "lib"))
    start = time.perf_counter()
    done = subprocess.run(["taskset", "-c", CORE, os.path.join(BUILD, "bin/tornavellconv"), "-i", SOURCE, "-e", out],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    seconds = time.perf_counter() - start
    if done.returncode not in (0, 3):
        sys.exit(f"{out}: the converter ended with status {done.returncode}")
    return seconds


with tempfile.TemporaryDirectory() as tmp:
    for ext in FORMATS:
        times = [run(os.path.join(tmp, "out." + ext)) for _ in range(3)]
        print(f"{os.path.basename(SOURCE)} -> .{ext}, core {CORE}: median {statistics.median(times):.3f} s, "
              f"spread {max(times) - min(times):.3f} s")
