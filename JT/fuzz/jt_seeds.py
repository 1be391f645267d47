#!/usr/bin/python3
"""Writes the seeds of the JT fuzz target into a folder: conrod.jt from the
shared test data, cuts of it, the fixtures of the tests' generator, the
crafted files of the hostile-input tests (jt_hostile.py) and,
with --written DIR (repeatable), the files our writer wrote below DIR (the
writer tests leave theirs, in each split mode, in /tmp/velto-tests/JTFile_Writer.*).
Every seed begins with one byte of switches (bit 0 delayed parsing, bit 1
concurrent writing), as the target of the parser reads it; with --raw the
seeds are the files alone, for the targets of the reader and the savers.

    jt_seeds.py [--raw] [--written DIR] CORPUS [TESTDATA]
"""

import os
import stat
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def main(argv):
    raw = "--raw" in argv
    argv = [a for a in argv if a != "--raw"]
    written = []
    while "--written" in argv:
        at = argv.index("--written")
        if at + 1 >= len(argv):
            sys.stderr.write(__doc__)
            return 2
        written.append(argv[at + 1])
        del argv[at:at + 2]
    if len(argv) < 2:
        sys.stderr.write(__doc__)
        return 2
    out = argv[1]
    data = argv[2] if len(argv) > 2 else os.environ.get("VELTO_TESTDATA_DIR", os.path.join(HERE, "..", "..", "..", "shared", "testdata"))
    os.makedirs(out, exist_ok=True)
    seeds = {}
    conrod = open(os.path.join(data, "jt", "conrod.jt"), "rb").read()
    seeds["conrod"] = conrod
    for cut in (104, 120, 613, 700, 7905, 11102, 61100):
        seeds["conrod_cut%d" % cut] = conrod[:cut]
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.check_call([sys.executable, os.path.join(HERE, "..", "tests", "tools", "jt_fixtures.py"), tmp])
        for name in sorted(os.listdir(tmp)):
            seeds[name[:-3]] = open(os.path.join(tmp, name), "rb").read()
    # the crafted files of the hostile-input tests, in sizes a fuzzer can take
    hostile = os.path.join(HERE, "..", "tests", "tools", "jt_hostile.py")
    with tempfile.TemporaryDirectory() as tmp:
        crafted = {
            "toc_last": ["toc-behind", os.path.join(data, "jt", "conrod.jt")],
            "nested_2000": ["nested", "2000"],
            "chained_2000": ["chained", "2000"],
            "shared_lod_20": ["shared", "20", os.path.join(data, "jt", "conrod.jt")],
            "shared_lod_placed_20": ["shared-placed", "20", "200", os.path.join(data, "jt", "conrod.jt")],
            "segment_named_20_times": ["bomb", "1", "20"],
            "lod_missing": ["lod-missing"],
            "lsg_damaged": ["lsg-damaged"],
            "late_segments": ["late", "3", "1"],
            "negative_count": ["bad-count", "-1"],
            "count_past_the_bytes": ["bad-count", "1000000"],
            "material_nan": ["material-nan", os.path.join(data, "jt", "conrod.jt")],
        }
        for name, arguments in sorted(crafted.items()):
            path = os.path.join(tmp, name + ".jt")
            subprocess.check_call([sys.executable, hostile] + arguments + [path])
            seeds["crafted_" + name] = open(path, "rb").read()
    for top in written:
        # small files only: a seed of megabytes slows every run that starts from it
        found = []
        for folder, _, names in os.walk(top):
            for name in sorted(names):
                path = os.path.join(folder, name)
                # regular files only: the reader tests leave FIFOs named .jt
                info = os.lstat(path)
                if name.endswith(".jt") and stat.S_ISREG(info.st_mode) and info.st_size <= 256 * 1024:
                    found.append(path)
        for path in sorted(found)[:200]:
            key = "written_" + os.path.basename(os.path.normpath(top)) + "_" + os.path.relpath(path, top).replace(os.sep, "_")[:-3]
            seeds[key] = open(path, "rb").read()
    for name, body in seeds.items():
        if raw:
            with open(os.path.join(out, name), "wb") as f:
                f.write(body)
            continue
        for switches in (1, 2):
            with open(os.path.join(out, "%s_%d" % (name, switches)), "wb") as f:
                f.write(bytes([switches]) + body)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
