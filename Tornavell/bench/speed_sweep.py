#!/usr/bin/env python3
"""The whole converter process against a free tool doing the same conversion,
as a user waits for it: `tornavellconv -i F -e out.X` beside `assimp export F
out.X` for the mesh inputs, and beside bench_TornavellCli_SweepPeer (the
kernel's STEP and IGES readers and writers, BRepMesh + StlAPI for .stl) for
the STEP and IGES inputs.

Usage: speed_sweep.py [--build DIR] [--peer FILE] [--core N] [--runs N]
                      [--keep DIR] [--group mesh|cad]... [--source FILE]...
                      [--format EXT]...
Both sides run pinned to the same core under /usr/bin/time -f "%e %M"; each
conversion runs --runs times (3) and the table gives the median wall time, the
spread (max - min) and the median peak RSS of both, sorted by the worst ratio
of their times (theirs / ours, smallest first). A side that fails is named in
the table, not timed. With --keep our written files stay in DIR, named after
source and format, so that two builds' outputs can be compared. The load of
the machine is printed at the start and the end. One untimed run of the converter comes first (see the plug-in
registry below). Nothing here is run by CI.

The peer is built by the bench preset:
  scripts/build.sh bench -j4 bench_TornavellCli_SweepPeer
"""
import argparse
import glob
import os
import statistics
import subprocess
import tempfile

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../shared/testdata"))
GROUPS = {
    "mesh": (["obj", "stl", "fbx", "dae", "vrml"], ["obj", "stl", "fbx", "dae", "glb"]),
    "cad": (["step", "iges"], ["step", "igs", "stl"]),
}
INPUTS = {"obj": (".obj",), "stl": (".stl",), "fbx": (".fbx",), "dae": (".dae",), "vrml": (".wrl", ".vrml"),
          "step": (".step", ".stp"), "iges": (".igs", ".iges")}

parser = argparse.ArgumentParser()
parser.add_argument("--build", default="build/ci")
parser.add_argument("--peer", default="build/bench/bench/bench_TornavellCli_SweepPeer")
parser.add_argument("--core", default="3")
parser.add_argument("--runs", type=int, default=3)
parser.add_argument("--keep")
parser.add_argument("--group", action="append", choices=sorted(GROUPS))
parser.add_argument("--source", action="append")
parser.add_argument("--format", action="append")
args = parser.parse_args()


def timed(command, env=None):
    """One run: (seconds, peak MB), or None when the program failed."""
    with tempfile.NamedTemporaryFile("r") as report:
        done = subprocess.run(["/usr/bin/time", "-o", report.name, "-f", "%e %M", "taskset", "-c", args.core]
                              + command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        # The converter ends with 3 when it names losses: the file is written all the same.
        if done.returncode not in (0, 3):
            return None
        seconds, kbytes = report.read().split()[-2:]
        return float(seconds), int(kbytes) / 1024.0


def measure(command, env=None):
    runs = []
    for _ in range(args.runs):
        run = timed(command, env)
        if run is None:
            return None
        runs.append(run)
    times = [t for t, _ in runs]
    return statistics.median(times), max(times) - min(times), statistics.median(m for _, m in runs)


def sources(group):
    for folder in GROUPS[group][0]:
        for path in sorted(glob.glob(os.path.join(DATA, folder, "*"))):
            if path.lower().endswith(INPUTS[folder]):
                yield path


def load():
    return subprocess.run(["uptime"], stdout=subprocess.PIPE, text=True).stdout.strip()


env = dict(os.environ, LD_LIBRARY_PATH=os.path.join(args.build, "lib"))
ours_program = os.path.join(args.build, "bin/tornavellconv")
print("start:", load(), f"core {args.core}, {args.runs} runs")
rows = []
with tempfile.TemporaryDirectory() as tmp:
    folder = args.keep or tmp
    os.makedirs(folder, exist_ok=True)
    jobs = []
    for group in args.group or sorted(GROUPS):
        for source in args.source or sources(group):
            if args.source and not source.lower().endswith(sum((INPUTS[f] for f in GROUPS[group][0]), ())):
                continue
            for ext in args.format or GROUPS[group][1]:
                if ext in GROUPS[group][1]:
                    jobs.append((group, source, ext))
    warmed = False
    for group, source, ext in jobs:
        name = os.path.basename(source)
        ours_out = os.path.join(folder, f"{name}.{ext}")
        theirs_out = os.path.join(tmp, f"peer-{name}.{ext}")
        ours_command = [ours_program, "-i", source, "-e", ours_out]
        if not warmed:
            # The plug-in registry describes one plug-in folder: the first run
            # of another build scans and loads every plug-in, which a user
            # waits for once, not on each conversion.
            timed(ours_command, env)
            warmed = True
        ours = measure(ours_command, env)
        if group == "mesh":
            theirs = measure(["assimp", "export", source, theirs_out])
        else:
            theirs = measure([args.peer, source, theirs_out])
        ratio = theirs[0] / ours[0] if ours and theirs and ours[0] > 0 else None
        rows.append((name, ext, ours, theirs, ratio))
        print(f"  {name} -> .{ext}: ours {ours[0] if ours else 'failed'} theirs {theirs[0] if theirs else 'failed'}",
              flush=True)


def cell(value):
    return f"{value[0]:7.2f} ±{value[1]:5.2f} {value[2]:7.1f}" if value else f"{'failed':>22}"


rows.sort(key=lambda row: (row[4] is None, row[4] if row[4] is not None else 0.0))
print(f"\n{'file':<44}{'to':<6}{'ours s  spread  MB':>24}{'theirs s spread  MB':>24}{'theirs/ours':>12}{'mem o/t':>9}")
for name, ext, ours, theirs, ratio in rows:
    memory = f"{ours[2] / theirs[2]:9.2f}" if ours and theirs else ""
    shown = f"{ratio:12.2f}" if ratio is not None else f"{'-':>12}"
    print(f"{name[:43]:<44}.{ext:<5}{cell(ours):>24}{cell(theirs):>24}{shown}{memory}")
print("\nend:", load())
