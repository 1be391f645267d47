#!/usr/bin/env python3
"""Whole-process time of tornavellconv on a Tekla-like model (many bodies,
about 28% of them curved: see ifc_make_bodies.py tekla) to OBJ, STL, STEP
and the native XML, beside web-ifc's whole process meshing the same file
(node webifc_read.js mesh), each run pinned to the same cores, alternately,
so that both see the same load.

Usage: ifc_tekla_convert.py [--build DIR]... [--cores 0-7] [--runs 3]
                            [--bodies 2636] [--format EXT]... [--file IFC]...
                            [--timeout SECONDS]
Prints, per build and format, the median wall time of the runs, the spread
(max - min) and the ratio to web-ifc's median. Each converter run has a HOME
of its own, so that each builds the plug-in registry afresh, as a user's
first run does; with --warm-home, each build keeps one HOME, filled by a
run that is not timed, as every later run of a user finds it. Two builds (--build twice) compare a change with what it
changes, in one run. The model is written into a temporary folder, never
kept. With --file, the files named are timed instead, each on its own (the
slow cuts of openings: IfcOpenShell/files 392, 994, 396 and 732, a wall of
200 overlapping openings); a converter run over --timeout counts as that
many seconds and is marked ">".
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

parser = argparse.ArgumentParser()
parser.add_argument("--build", action="append")
parser.add_argument("--cores", default="0-7")
parser.add_argument("--runs", type=int, default=3)
parser.add_argument("--bodies", type=int, default=2636)
parser.add_argument("--format", action="append")
parser.add_argument("--warm-home", action="store_true")
parser.add_argument("--file", action="append")
parser.add_argument("--timeout", type=float)
args = parser.parse_args()
builds = args.build or [os.path.join(ROOT, "build", "ci")]
formats = args.format or ["obj", "stl", "stp", "xml"]
npm = os.environ.get("VELTO_NPM_CACHE") or os.path.join(os.path.expanduser("~"), ".cache", "velto", "npm")


timed_out = set()


def timed(command, env):
    start = time.perf_counter()
    try:
        done = subprocess.run(["taskset", "-c", args.cores] + command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env,
                              text=True, errors="replace", timeout=args.timeout)
    except subprocess.TimeoutExpired:
        timed_out.add(tuple(command[:1] + command[2:3]))
        return args.timeout
    seconds = time.perf_counter() - start
    # 3: converted with losses named, which a cut refused by the kernel is.
    if done.returncode not in (0, 3):
        sys.exit("%s ended with status %d: %s" % (" ".join(command), done.returncode, done.stderr[-2000:]))
    return seconds


def bench(model, folder, title):
    webifc_env = dict(os.environ, NODE_PATH=os.path.join(npm, "IFC", "node_modules"))
    times = {}
    homes = {}
    if args.warm_home:
        for build in builds:
            homes[build] = tempfile.mkdtemp(dir=folder)
            timed([os.path.join(build, "bin", "tornavellconv"), "-i", model, "-e", os.path.join(homes[build], "warm.xml")],
                  dict(os.environ, HOME=homes[build]))
    for _ in range(args.runs):
        times.setdefault("web-ifc", []).append(timed(["node", os.path.join(HERE, "webifc_read.js"), "mesh", model], webifc_env))
        for build in builds:
            for fmt in formats:
                home = homes.get(build) or tempfile.mkdtemp(dir=folder)
                env = dict(os.environ, HOME=home)
                out = os.path.join(home, "out." + fmt)
                times.setdefault((build, fmt), []).append(timed([os.path.join(build, "bin", "tornavellconv"), "-i", model, "-e", out], env))
    reference = statistics.median(times["web-ifc"])
    print("model: %s, %.1f MB; cores %s; %d runs; %s; medians" % (title, os.path.getsize(model) / 1e6, args.cores, args.runs,
                                                                 "one warm HOME per build" if args.warm_home else "a fresh HOME per run"))
    print("%-40s %-4s %8s %8s %8s" % ("", "", "seconds", "spread", "ratio"))
    print("%-40s %-4s %8.3f %8.3f %8.2f" % ("web-ifc (whole process, all meshes)", "", reference,
                                            max(times["web-ifc"]) - min(times["web-ifc"]), 1.))
    for build in builds:
        tool = os.path.join(build, "bin", "tornavellconv")
        for fmt in formats:
            runs = times[(build, fmt)]
            over = ">" if (tool, os.path.join(model)) in timed_out else " "
            print("%-40s %-4s %s%7.3f %8.3f %8.2f" % (build[-40:], fmt, over, statistics.median(runs), max(runs) - min(runs),
                                                     statistics.median(runs) / reference))


with tempfile.TemporaryDirectory() as folder:
    if args.file:
        for model in args.file:
            bench(model, folder, os.path.basename(model))
    else:
        model = os.path.join(folder, "tekla.ifc")
        subprocess.run([sys.executable, os.path.join(HERE, "ifc_make_bodies.py"), model, "tekla", str(args.bodies)], check=True)
        bench(model, folder, "%d bodies" % args.bodies)
