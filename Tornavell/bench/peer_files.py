#!/usr/bin/env python3
"""Named files, each converted by tornavellconv beside its peer doing the
same read, as a user waits for it: an IFC file beside web-ifc meshing it
(node IFC/bench/webifc_read.js mesh), a STEP or IGES file beside the
kernel's own reader (bench_TornavellCli_SweepPeer; to .xml, the native
model, its read into a document alone), an STL file beside assimp's
command converting it to the same format (assimp export; to .xml, the
native model, assimp writes its own, .assxml), start-up included on both
sides: for a small file that is most of what a user waits for.

Usage: peer_files.py [--build DIR] [--peer FILE] [--cores 14] [--runs 3]
                     FILE:EXT...
e.g.   peer_files.py --cores 14 model.ifc:obj part.step:xml mesh.stl:obj
       peer_files.py --cores 0-7 model.ifc:stp

Both sides run pinned to the same cores (taskset), in turn, so that both
see the same load; one untimed run of each comes first, and the converter
keeps one HOME, filled by that run, as a user's later runs find it. Prints per file
the best and the median wall seconds of both and the ratio of the medians,
peer / ours (above 1: ours is ahead). A converter run ending with status 3
(converted, with the content left out named) counts; any other failure
stops the bench. Nothing here is run by CI.

The kernel's peer is built by the bench preset:
  scripts/build.sh bench -j4 bench_TornavellCli_SweepPeer

The files measured against their peers, from public repositories (take
them out with the fetch of each repository; they are not in ../shared):
  buildingsmart-community/Community-Sample-Test-Files
    "IFC 2.3.0.1 (IFC 2x3)/Schependomlaan/Coordination model and
    subcontractors models/BIMsight Projectdata1/LINDEN - Kozijnen.ifcZIP"
    (unzipped)                                            :stp
  ThatOpen/engine_web-ifc
    "tests/ifcfiles/public/ISSUE_021_Mini Project.ifc"    :obj
  sparkfun/SparkFun-KiCad-Libraries
    3dmodels/Display.3dshapes/UG-2864KSWLG01.step         :xml
  xBimTeam/XbimEssentials
    Tests/TestFiles/LargeTriangulatedCoordinates.ifc      :xml
  Open-Cascade-SAS/OCCT data/iges/occ22470.igs            :xml
and from ../shared/testdata: ifc/AC14-FZK-Haus.ifc:xml and
iges/bearing.iges:xml.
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
parser.add_argument("--build", default=os.path.join(ROOT, "build", "ci"))
parser.add_argument("--peer", default=os.path.join(ROOT, "build", "bench", "bench", "bench_TornavellCli_SweepPeer"))
parser.add_argument("--cores", default="14")
parser.add_argument("--runs", type=int, default=3)
parser.add_argument("jobs", nargs="+", metavar="FILE:EXT")
args = parser.parse_args()
npm = os.environ.get("VELTO_NPM_CACHE") or os.path.join(os.path.expanduser("~"), ".cache", "velto", "npm")


def timed(command, env=None, allowed=(0,)):
    start = time.perf_counter()
    done = subprocess.run(["taskset", "-c", args.cores] + command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          env=env, text=True, errors="replace")
    seconds = time.perf_counter() - start
    if done.returncode not in allowed:
        sys.exit("%s ended with status %d: %s" % (" ".join(command), done.returncode, done.stderr[-2000:]))
    return seconds


def peer_command(source, ext, folder):
    if source.lower().endswith(".ifc"):
        env = dict(os.environ, NODE_PATH=os.path.join(npm, "IFC", "node_modules"))
        return ["node", os.path.join(ROOT, "IFC", "bench", "webifc_read.js"), "mesh", source], env, "web-ifc"
    if source.lower().endswith(".stl"):
        return ["assimp", "export", source, os.path.join(folder, "peer." + ("assxml" if ext == "xml" else ext))], None, "assimp"
    return [args.peer, source, os.path.join(folder, "peer." + ext)], None, "kernel"


print("cores %s, %d runs each, in turn; wall seconds" % (args.cores, args.runs))
print("%-36s %-4s %-8s %8s %8s %8s %8s %8s" % ("file", "ext", "peer", "ours", "ours med", "peer", "peer med", "ratio"))
with tempfile.TemporaryDirectory() as folder:
    home = os.path.join(folder, "home")
    os.mkdir(home)
    ours_env = dict(os.environ, HOME=home)
    for job in args.jobs:
        source, _, ext = job.rpartition(":")
        ours = [os.path.join(args.build, "bin", "tornavellconv"), "-i", source, "-e", os.path.join(folder, "ours." + ext)]
        theirs, theirs_env, peer_name = peer_command(source, ext, folder)
        timed(ours, ours_env, (0, 3))
        timed(theirs, theirs_env)
        ours_times, theirs_times = [], []
        for _ in range(args.runs):
            ours_times.append(timed(ours, ours_env, (0, 3)))
            theirs_times.append(timed(theirs, theirs_env))
        ours_median, theirs_median = statistics.median(ours_times), statistics.median(theirs_times)
        print("%-36s %-4s %-8s %8.3f %8.3f %8.3f %8.3f %8.2f" % (os.path.basename(source)[-36:], ext, peer_name, min(ours_times),
                                                                 ours_median, min(theirs_times), theirs_median,
                                                                 theirs_median / ours_median))
        sys.stdout.flush()
