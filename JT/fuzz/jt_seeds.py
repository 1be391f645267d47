#!/usr/bin/python3
"""Writes the seeds of the JT fuzz target into a folder: conrod.jt from the
shared test data, cuts of it, and the fixtures of the tests' generator.
Every seed begins with one byte of switches (bit 0 delayed parsing, bit 1
concurrent writing), as the target of the parser reads it; with --raw the
seeds are the files alone, for the target of the reader.

    jt_seeds.py [--raw] CORPUS [TESTDATA]
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def main(argv):
    raw = "--raw" in argv
    argv = [a for a in argv if a != "--raw"]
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
