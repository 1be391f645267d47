#!/usr/bin/env python3
"""Holds the DXF reader against ezdxf over folders of drawings.

    dxf_corpus_compare.py [--measure PROGRAM] [--lib DIR] [--detail] NAME=FOLDER...

Every .dxf file below each FOLDER (any case of the extension) is read by
the library's reader through PROGRAM (DXFTest_Measure of a build, default
build/ci/tests/DXFTest_Measure), one process a file, and by ezdxf through
DXF/tests/oracle/dxf_oracle.py (Debian's /usr/bin/python3 with
python3-ezdxf). With --lib, the program loads the kit's libraries from DIR
(LD_LIBRARY_PATH; the program's own run path gives way to it), so that one
program measures another build's reader. The figures compared, as the
oracle's "measure" gives them, in millimetres:

- triangles: the same count and an area within 1e-6;
- length: of the lines and curves, within 1e-3 (the reader's chords run
  within 0.1 % of an arc's radius);
- box: of both, within 2e-3 of its size;
- colours: as many distinct colours;
- solids: as many solids.

One line per NAME: "DXF NAME: <files> files, read <ours> (ezdxf <theirs>);
as ezdxf: triangles <n>, length <n>, box <n>, colours <n>, solids <n>, all
<n>; failed <n>", a figure counting the files ezdxf reads where ours gives
the same (a drawing of nothing either reads, refused by ours, counts as
the same; one ezdxf stops measuring with an error counts as not read by
ezdxf); "failed" counts the files whose reading crashed, ran out of time
(120 s) or memory (8 GiB). With --detail, a line per file that differs.
"""

import os
import resource
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ORACLE = os.path.join(HERE, "..", "tests", "oracle", "dxf_oracle.py")
FIGURES = ("triangles", "length", "box", "colours", "solids")


def parse(lines):
    figures = {}
    for line in lines:
        words = line.split()
        if not words:
            continue
        if words[0] == "colour":
            figures.setdefault("colour", []).append(tuple(words[1:]))
        elif words[0] in ("kinds", "error", "layer"):
            figures[words[0]] = " ".join(words[1:])
        else:
            try:
                figures[words[0]] = [float(w) for w in words[1:]]
            except ValueError:
                figures[words[0]] = words[1:]
    return figures


def theirs(paths):
    """The oracle's figures by path, a batch of files a process."""
    found = {}
    for start in range(0, len(paths), 50):
        batch = paths[start:start + 50]
        try:
            out = subprocess.run(["/usr/bin/python3", ORACLE, "measure"] + batch, capture_output=True, text=True,
                                 errors="replace", timeout=1200).stdout
        except subprocess.TimeoutExpired:
            out = ""
        current = None
        for line in out.split("\n"):
            if line.startswith("file "):
                current = line[5:]
                found[current] = []
            elif current is not None:
                found[current].append(line)
    return {p: parse(found.get(p, ["read 0"])) for p in paths}


def limit():
    resource.setrlimit(resource.RLIMIT_AS, (8 << 30, 8 << 30))


def ours(program, lib, path):
    env = dict(os.environ)
    if lib:
        env["LD_LIBRARY_PATH"] = lib
    try:
        run = subprocess.run([program, path], capture_output=True, text=True, errors="replace", timeout=120, env=env,
                             preexec_fn=limit)
    except subprocess.TimeoutExpired:
        return {"failed": "timeout"}
    if run.returncode != 0:
        return {"failed": "status %d" % run.returncode}
    return parse(run.stdout.split("\n"))


def near(a, b, relative, size=None):
    scale = max(abs(a), abs(b), 1e-12) if size is None else max(size, 1e-12)
    return abs(a - b) <= relative * scale


def compare(mine, other):
    """Figure -> whether ours gives what ezdxf gives."""
    mm = other.get("millimetres", [1.0])[0]
    result = {}
    result["triangles"] = mine.get("triangles", [0])[0] == other.get("triangles", [0])[0] and near(
        mine.get("area", [0])[0], other.get("area", [0])[0] * mm * mm, 1e-6)
    result["length"] = near(mine.get("length", [0])[0], other.get("length", [0])[0] * mm, 1e-3)
    a, b = mine.get("box"), other.get("box")
    if a is None or b is None:
        result["box"] = a is None and b is None
    else:
        b = [v * mm for v in b]
        size = max(b[k + 3] - b[k] for k in range(3))
        result["box"] = all(near(a[k], b[k], 2e-3, size) for k in range(6))
    result["colours"] = mine.get("colours", [0])[0] == other.get("colours", [0])[0]
    result["solids"] = mine.get("solids", [0])[0] == other.get("solids", [0])[0]
    return result


def corpus(name, folder, program, lib, detail):
    paths = sorted(os.path.join(root, f) for root, _, files in os.walk(folder) for f in files if f.lower().endswith(".dxf"))
    other = theirs(paths)
    counts = {k: 0 for k in FIGURES + ("all",)}
    read_ours = read_theirs = failed = 0
    for path in paths:
        mine = ours(program, lib, path)
        if "failed" in mine:
            failed += 1
            if detail:
                print("  %s: failed (%s)" % (os.path.relpath(path, folder), mine["failed"]))
            continue
        is_ours = mine.get("read", [0])[0] == 1
        # ezdxf stopped measuring it: it has no figures to hold ours against.
        is_theirs = other[path].get("read", [0])[0] == 1 and "error" not in other[path]
        read_ours += is_ours
        read_theirs += is_theirs
        if not is_theirs:
            continue
        is_empty = not other[path].get("triangles", [0])[0] and not other[path].get("length", [0])[0] and not other[path].get(
            "solids", [0])[0]
        if not is_ours and is_empty:
            # Nothing ezdxf draws either: refusing it is its figures.
            for key in FIGURES + ("all",):
                counts[key] += 1
            continue
        if not is_ours:
            if detail:
                print("  %s: refused, ezdxf reads it" % os.path.relpath(path, folder))
            continue
        result = compare(mine, other[path])
        for key, same in result.items():
            counts[key] += same
        counts["all"] += all(result.values())
        if detail and not all(result.values()):
            print("  %s: differs in %s (ours %s; ezdxf %s)" % (
                os.path.relpath(path, folder), ", ".join(k for k, v in result.items() if not v),
                " ".join("%s %s" % (k, mine.get(k)) for k in ("triangles", "area", "length", "colours", "solids")),
                " ".join("%s %s" % (k, other[path].get(k)) for k in ("millimetres", "triangles", "area", "length", "colours", "solids"))))
    print("DXF %s: %d files, read %d (ezdxf %d); as ezdxf: %s, all %d; failed %d" % (
        name, len(paths), read_ours, read_theirs, ", ".join("%s %d" % (k, counts[k]) for k in FIGURES), counts["all"], failed))
    sys.stdout.flush()


def main(argv):
    program = os.path.join("build", "ci", "tests", "DXFTest_Measure")
    lib = None
    detail = False
    corpora = []
    i = 0
    while i < len(argv):
        if argv[i] == "--measure":
            program, i = argv[i + 1], i + 2
        elif argv[i] == "--lib":
            lib, i = argv[i + 1], i + 2
        elif argv[i] == "--detail":
            detail, i = True, i + 1
        elif "=" in argv[i]:
            corpora.append(argv[i].split("=", 1))
            i += 1
        else:
            sys.exit(__doc__)
    if not corpora:
        sys.exit(__doc__)
    for name, folder in corpora:
        corpus(name, folder, os.path.abspath(program), lib, detail)


if __name__ == "__main__":
    main(sys.argv[1:])
