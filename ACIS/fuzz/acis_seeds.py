#!/usr/bin/env python3
"""Writes the seeds of the ACIS fuzz targets into a folder: the shared
prism.sat, the ezdxf fixtures of the ACIS tests (SAB and SAT twins of the
prism, a cube, the prism's DXF pairs and a record over 255 characters, when
Debian's python3-ezdxf is there), a small body at every version of the
tests' version table, a few hostile inputs and, when a tests' folder is
given, the record families' fixture files the ACIS tests wrote there (one
folder fixtures_<family> per family). The decoder's target takes the first
byte as its mode: its seeds are written with both.

    acis_seeds.py <corpus folder> [testdata folder] [tests' temporary folder]
"""

import os
import glob
import shutil
import subprocess
import sys
import tempfile

VERSIONS = (105, 200, 400, 500, 700, 800, 1000, 1100, 1600, 2500, 2700)


def body_at(version):
    """A body of one face with one coedge, every field as the version has it."""
    def common():
        fields = ["$-1"]
        if version >= 700:
            fields.append("-1")
        return fields

    def geom():
        fields = common()
        if version >= 1100:
            fields.append("-1")
        if version >= 700:
            fields.append("$-1")
        return fields

    def box():
        return ["F"] if version >= 800 else []

    def text(value):
        return ("@" if version >= 700 else "") + "%d %s" % (len(value), value)

    records = [
        ["body"] + geom() + (["0"] if version >= 2700 else []) + ["$1", "$-1", "$2"] + box(),
        ["lump"] + geom() + ["$-1", "$3", "$0"] + box(),
        ["transform"] + common() + "1 0 0 0 1 0 0 0 1 0 0 0 1 no_rotate no_reflect no_shear".split(),
        ["shell"] + geom() + ["$-1", "$-1", "$4"] + (["$-1"] if version >= 107 else []) + ["$1"] + box(),
        ["face"] + geom() + ["$-1", "$5", "$3", "$-1", "$6", "forward", "single"] + box()
        + (["F"] if version >= 1000 else []),
        ["loop"] + geom() + ["$-1", "$7", "$4"] + box() + (["unknown"] if version >= 1000 else []),
        ["plane-surface"] + geom() + "0 0 0 0 0 1".split() + (["1", "0", "0", "forward_v"] if version >= 103 else [])
        + (["I"] * 4 if version >= 106 else []),
        ["coedge"] + geom() + ["$7", "$7", "$-1", "$8", "forward" if version >= 202 else "0", "$5", "$-1"],
        ["edge"] + geom() + ["$9"] + (["0"] if not 101 <= version <= 499 else []) + ["$9"]
        + (["1"] if not 101 <= version <= 499 else []) + ["$7", "$11", "forward"]
        + ([text("unknown")] if version >= 500 else []) + box(),
        ["vertex"] + geom() + ["$8", "$10"],
        ["point"] + geom() + ["1", "2", "3"],
        ["straight-curve"] + geom() + "0 0 0 1 0 0".split() + (["I", "I"] if version >= 106 else []),
    ]
    lines = ["%d %d 1 0 " % (version, len(records))]
    if version >= 200:
        lines.append("%s %s %s " % (text("fuzz"), text("ACIS 28.0"), text("Thu Jan  1 00:00:00 1970")))
        lines.append("1 9.9999999999999995e-08 9.9999999999999998e-13 ")
    if version >= 2500:
        lines.append("T @52 " + "A" * 52 + " ")
    lines += [" ".join(r) + " #" for r in records]
    return ("\n".join(lines) + "\nEnd-of-ACIS-data ").encode()


def encode(text):
    """The DXF form of SAT text: every byte but white space c becomes 159 - c."""
    return bytes(c if c in b" \t\n\r\x0b\x0c" else (159 - c) % 256 for c in text)


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def main():
    if len(sys.argv) < 2:
        sys.stderr.write(__doc__)
        return 1
    out = sys.argv[1]
    data = sys.argv[2] if len(sys.argv) > 2 else os.environ.get("VELTO_TESTDATA_DIR", os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../shared/testdata")))
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(data, "sat", "prism.sat"), "rb") as f:
        prism = f.read()
    write(out, "prism.sat", prism)
    write(out, "prism_cut.sat", prism[: len(prism) // 2])
    for version in VERSIONS:
        write(out, "body_%d.sat" % version, body_at(version))
    # Decoder seeds: bare encoded lines and group-code pairs, each with both
    # mode bytes in front.
    lines = encode(body_at(700)).split(b"\n")
    pairs = b"".join(b"  1\n" + line + b"\n" for line in lines)
    for mode in (b"\x00", b"\x01"):
        write(out, "dxf_lines_%d" % mode[0], mode + b"\n".join(lines) + b"\n")
        write(out, "dxf_pairs_%d" % mode[0], mode + pairs)
    # Hostile inputs.
    write(out, "number_far.sat", b"700 0 1 0 \n@1 a @1 b @1 c \n1 1e-7 1e-12 \n-2000000000 body $-1 -1 $-1 $-1 $-1 $-1 #\n")
    write(out, "string_long.sat", b"700 0 1 0 \n@2147483647 abc")
    write(out, "nested.sat", b"700 0 1 0 \n@1 a @1 b @1 c \n1 1e-7 1e-12 \nbody $-1 -1 " + b"{ " * 2000 + b" #\n")
    write(out, "sab_string.sab", b"ACIS BinaryFile" + (700).to_bytes(4, "little") + bytes(12) + b"\x09\xff\xff\xff\x7fabc")
    # Offset surfaces each naming the one before by reference, past the
    # nesting bound; record numbers given twice.
    common = b"none F 0 F 1 F 2 F 3 periodic open low unknown 0 0 0 0 0 0 "
    chain = [b"spline-surface $-1 -1 $-1 forward { offsur plane 0 0 0 0 0 1 1 0 0 forward_v I I I I 0 forward forward "
             + common + b"} I I I I #"]
    for k in range(1, 140):
        chain.append(b"spline-surface $-1 -1 $-1 forward { offsur spline forward { ref %d } I I I I 0 forward forward " % (k - 1)
                     + common + b"} I I I I #")
    write(out, "offset_chain.sat", b"700 0 1 0 \n@1 a @1 b @1 c \n1 1e-7 1e-12 \n" + b"\n".join(chain) + b"\nEnd-of-ACIS-data ")
    # An offset surface naming itself by reference: its number is taken
    # before its fields are read.
    write(out, "offset_self.sat", b"700 0 1 0 \n@1 a @1 b @1 c \n1 1e-7 1e-12 \n" + chain[0] + b"\n"
          + chain[1].replace(b"{ ref 0 }", b"{ ref 1 }") + b"\nEnd-of-ACIS-data ")
    # A spline face whose pole and knot lie far beyond the two vertices, and
    # a top-level count no file holds.
    face = (b"body $-1 -1 $-1 $1 $-1 $-1 #\nlump $-1 -1 $-1 $-1 $2 $0 #\nshell $-1 -1 $-1 $-1 $-1 $3 $-1 $1 #\n"
            b"face $-1 -1 $-1 $-1 $-1 $2 $-1 $4 forward single #\nspline-surface $-1 -1 $-1 -1 $-1 forward { exactsur full "
            b"nubs 1 1 open open none none 2 3 0 1 1 1 2 1 3 1 1e308 1 1 1 0 2 1 0 1 2 0 2 2 0 1 3 0 2 3 1e10 "
            b"0.001 0 0 0 0 0 0 F 0 F 1 F 2 F 5 } I I I I #\nvertex $-1 -1 $-1 $-1 $7 #\nvertex $-1 -1 $-1 $-1 $8 #\n"
            b"point $-1 -1 $-1 0 0 0 #\npoint $-1 -1 $-1 2 3 0 #\n")
    write(out, "spline_far.sat", b"700 0 1 0 \n@1 a @1 b @1 c \n1 1e-7 1e-12 \n" + face + b"End-of-ACIS-data ")
    write(out, "tops_huge.sat", prism.replace(b"700 0 1 0 ", b"700 0 2147483647 0 ", 1))
    write(out, "number_twice.sat", b"700 0 1 0 \n@1 a @1 b @1 c \n1 1e-7 1e-12 \n-5 point $-1 -1 $-1 1 2 3 #\n"
          b"-5 point $-1 -1 $-1 4 5 6 #\nEnd-of-ACIS-data ")
    # The family fixtures of the tests, e.g. build/dev/test-tmp after a run.
    if len(sys.argv) > 3:
        for path in sorted(glob.glob(os.path.join(sys.argv[3], "*", "fixtures_*", "*.sat"))):
            family = os.path.basename(os.path.dirname(path))[len("fixtures_"):]
            shutil.copy(path, os.path.join(out, "%s_%s" % (family, os.path.basename(path))))
    # The ezdxf fixtures of the tests, when ezdxf is installed.
    oracle = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "oracle", "acis_oracle.py")
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run(["/usr/bin/python3", oracle, "fixtures", folder], capture_output=True)
        if result.returncode != 0:
            sys.stderr.write("acis_seeds: no ezdxf fixtures: %s\n" % result.stderr.decode(errors="replace"))
        else:
            for name in sorted(os.listdir(folder)):
                if name.endswith(".dxf"):
                    continue
                shutil.copy(os.path.join(folder, name), os.path.join(out, name))
                if name.endswith(".pairs"):
                    with open(os.path.join(folder, name), "rb") as f:
                        write(out, name + ".mode1", b"\x01" + f.read())
    return 0


if __name__ == "__main__":
    sys.exit(main())
