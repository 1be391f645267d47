#!/usr/bin/env python3
"""Each shared B-rep file through each B-rep writer of the converter: the
volume and area of what the file reads back as, against the converter's own
reading of the source (its .brep output), integrated adaptively to a relative
1e-9 by the kernel (bench_BRepWriters_FiguresPeer). STEP, IGES and .brep
outputs are read by the kernel; SAT, XT (text and binary), JT and 3dm come
back through the converter's own readers into a .brep file.

Usage: brep_writers_figures.py [--build DIR] [--peer FILE] [--source FILE]...
                               [--keep DIR]
The table gives, per source and writer, the solids and faces read back and the
relative change of volume and of area ("-" where the source has no solids).
Each converter run has a HOME of its own. Nothing here is run by CI.

The peer is built by the bench preset:
  scripts/build.sh bench -j4 bench_BRepWriters_FiguresPeer
"""
import argparse
import os
import subprocess
import tempfile

DATA = "/work/shared/testdata"
SOURCES = [
    "brep/Ball.brep", "brep/bottle.brep", "brep/face1.brep", "brep/wedge_ok.brep", "brep/Bottom.brep",
    "sat/prism.sat", "xt/native-rgb-box.x_t",
    "iges/OCC8842_cone_CATIA.igs", "iges/OCC8842_cylinder_Ideas.igs", "iges/PRO20359-L1.igs",
    "iges/bug22869_Spring.igs", "iges/bearing.iges",
    "step/screw.step", "step/trj7_c2-ug-214.stp", "step/trj6_as1-pe-214.stp", "step/bug24283_spheres.stp",
    "step/R_0603_1608Metric.step", "step/bug25381_test_assembly_invisible.step", "step/bug32745_pmi1.stp",
    "step/as1-oc-214-mat.stp", "step/bspline_solid_323_faces.stp", "step/as1_motor.step", "step/linkrods.step",
    "step/PQFP-240_32.1x32.1mm_P0.5mm.step",
    "step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step",
    "3dm/v2_my_trimmed_surface.3dm", "3dm/v7_my_brep.3dm", "3dm/v5_teacup.3dm", "3dm/v5_example_file.3dm",
]
WRITERS = ["step", "igs", "x_t", "x_b", "jt", "sat", "3dm", "brep"]
KERNEL = ("step", "stp", "igs", "iges", "brep")


def run(argv, home, cwd):
    env = dict(os.environ, HOME=home)
    return subprocess.run(argv, cwd=cwd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          universal_newlines=True).returncode


def figures(peer, paths):
    out = subprocess.run([peer] + paths, stdout=subprocess.PIPE, universal_newlines=True).stdout
    result = {}
    for line in out.splitlines():
        words = line.split("\t")
        # The kernel's readers print lines of their own.
        if words[0] not in paths or len(words) not in (2, 5):
            continue
        result[words[0]] = None if words[1] == "unread" else (int(words[1]), int(words[2]), float(words[3]), float(words[4]))
    return result


def change(value, reference):
    scale = max(abs(value), abs(reference))
    return 0.0 if scale == 0.0 else (value - reference) / scale


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "../../build/ci"))
    parser.add_argument("--peer", default=None)
    parser.add_argument("--source", action="append")
    parser.add_argument("--keep", default=None)
    args = parser.parse_args()
    conv = os.path.join(args.build, "bin/tornavellconv")
    peer = args.peer or os.path.join(args.build, "bench/bench_BRepWriters_FiguresPeer")
    print("%-44s %-5s %6s %6s %12s %12s %s" % ("source", "out", "solids", "faces", "volume", "area", "status"))
    for source in args.source or SOURCES:
        work = args.keep or tempfile.mkdtemp(prefix="brepfig")
        home = os.path.join(work, "home")
        os.makedirs(home, exist_ok=True)
        name = os.path.basename(source)
        outs = [os.path.join(work, "%s.%s" % (name, w)) for w in WRITERS]
        status = run([conv, "-i", os.path.join(DATA, source), "-e"] + outs, home, work)
        backs = {}
        for out in outs:
            suffix = out.rsplit(".", 1)[1]
            if suffix in KERNEL:
                backs[out] = out
            else:
                back = out + ".back.brep"
                backs[out] = back if run([conv, "-i", out, "-e", back], home, work) == 0 else out + ".unread"
        read = figures(peer, list(backs.values()))
        reference = read.get(backs[outs[WRITERS.index("brep")]])
        for writer, out in zip(WRITERS, outs):
            got = read.get(backs[out])
            if got is None or reference is None:
                print("%-44s %-5s %6s %6s %12s %12s %d" % (name, writer, "-", "-", "unread", "unread", status))
                continue
            volume = "%12.3e" % change(got[2], reference[2]) if reference[0] > 0 else "%12s" % "-"
            print("%-44s %-5s %6d %6d %s %12.3e %d" % (name, writer, got[0], got[1], volume, change(got[3], reference[3]), status))


if __name__ == "__main__":
    main()
