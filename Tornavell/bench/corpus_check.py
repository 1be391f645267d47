#!/usr/bin/env python3
"""The corpus check: every file of a folder that the converter reads, converted
and compared with an independent reader of its format.

  B-rep sources (STEP, IGES, .brep): converted to .brep; both read by the
  kernel's peer (bench_BRepWriters_FiguresPeer: XCAF for STEP and IGES, volume
  and area integrated adaptively to 1e-9), and the validation properties a
  STEP file states. With --roundtrip, also through every B-rep writer (step,
  igs, x_t, x_b, jt, sat, 3dm, brep) and back (STEP, IGES and BRep by the
  kernel; XT, X_B, JT, SAT and 3dm by the converter's own reader to .brep,
  then the kernel), against the source's .brep: solid by solid (each
  read-back solid matched to the source's by where it stands), and every
  object of the written 3dm valid to rhino3dm.
  Meshes (STL, OBJ, DAE, 3DS, VRML, FBX): converted to STL, OBJ, glTF, VRML,
  Collada, FBX, X3D and DXF; the source and the outputs read by a reader of
  their format that ours is not built on: VRML by Coin3D (vrml_coin_oracle,
  a test tool of this build), Collada by pycollada
  (Collada/tests/oracle/dae_pycollada_oracle.py), DXF by ezdxf
  (corpus_dxf_oracle.py), the others by assimp: triangles, area, and the box
  axis by axis, once the file's unit and declared up axis are applied (the
  frames below), never sorted.
  DXF: the converter reads none; each drawing is read by the library's DXF
  reader through bench_DXF_ModelFigures (the model's triangles, area,
  polylines, points, B-rep bodies and box) against ezdxf's reading.
  3dm: converted to .brep; against rhino3dm (B-rep faces, box).
  IFC: converted to .brep; against web-ifc (mesh volume, box), and the
  base quantities the file states against ours and web-ifc's.
  Names, layers and colours, every source: our native XML of the same run
  against the same reader (XCAF's labels and colour table, assimp's scene,
  pycollada's nodes and materials, Coin3D's colours, rhino3dm's objects and
  layers, web-ifc's products and layers), each side
  as level lists, compared as three pools once the documented naming rules
  of both sides are applied: equal, rule, extra (we hold more), lost, told.

Each file is sorted into one class:
  equal         area and volume within 1e-5, same solid count (meshes:
                triangles, area and box; DXF: also the lines' length)
  small         within 1e-3 (IFC, and VRML files of spheres, cones and
                cylinders: 1e-2, facets)
  told          differs more, and the converter said so (status not 0 or an
                ERROR line)
  silent        differs more, status 0, no ERROR
  oracle-empty  the independent reader reads nothing
  refused       the converter wrote nothing, with a reason (also any file of
                an extension it reads none of)
  timeout       the converter ran out of time or memory
One summary line per corpus; a JSON-lines file of every figure and a markdown
table of the differences.

Usage:
  corpus_check.py [--build DIR] [--peer FILE] [--oracles DIR] [--dxf-figures FILE]
                  [-j N] [--timeout S] [--memory BYTES]
                  [--roundtrip] [--out DIR] [--label NAME] [--sample N] PATH...
PATH: folders (searched recursively) or files; each PATH given is one corpus.
The peer and the DXF reader's driver are built by the bench preset, the
Coin3D reader by the ci preset, of this checkout (--build names the
converter judged, which may be another build's):
  scripts/build.sh bench -j4 bench_BRepWriters_FiguresPeer bench_DXF_ModelFigures
  scripts/build.sh ci -j4 vrml_coin_oracle
Each converter run has a HOME of its own, copied from one warmed once (the
plug-in registry is built once). Nothing here is run by CI.
"""
import argparse
import collections
import concurrent.futures
import json
import math
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "../.."))
NPM = os.environ.get("VELTO_NPM_CACHE", os.path.expanduser("~/.cache/velto/npm"))
RHINO_ORACLE = os.path.join(ROOT, "Rhino/tests/common/rhino_oracle.js")
IFC_ORACLE = os.path.join(ROOT, "IFC/tests/common/ifc_oracle.js")
DAE_ORACLE = os.path.join(ROOT, "Collada/tests/oracle/dae_pycollada_oracle.py")
DXF_ORACLE = os.path.join(HERE, "corpus_dxf_oracle.py")
# Debian's pycollada and ezdxf are the system Python's.
SYSTEM_PYTHON = "/usr/bin/python3"

BREP_SOURCES = ("step", "stp", "igs", "iges", "brep")
# VRML compressed (wrl.gz, wrz) is a source as well: the converter refuses
# it by its extension, and such a file counts as refused, not as no source.
MESH_SOURCES = ("stl", "obj", "dae", "3ds", "wrl", "wrl.gz", "wrz", "vrml", "fbx")
VRML_SOURCES = ("wrl", "wrl.gz", "wrz", "vrml")
NATIVE_SOURCES = ("x_t", "x_b", "xmt_txt", "xmt_bin", "jt", "sat")
# 3D files a corpus holds that the converter does not read: each is run and
# counted as refused with the converter's words, not left out of the count.
UNREAD_SOURCES = ("x3d", "x3dv", "x3db", "glb", "gltf", "amf", "3mf", "ply")
BREP_WRITERS = ["step", "igs", "x_t", "x_b", "jt", "sat", "3dm", "brep"]
KERNEL_READ = ("step", "stp", "igs", "iges", "brep")
MESH_WRITERS = ["stl", "obj", "glb", "wrl", "dae", "fbx", "x3d", "dxf"]

EQUAL = 1e-5
SMALL = 1e-3
ROUNDTRIP = 1e-6
IFC_SMALL = 1e-2
CLASSES = ["equal", "small", "told", "silent", "oracle-fault", "oracle-empty", "refused", "timeout", "error"]


def suffix_of(path):
    """The file's extension, lower case; "wrl.gz" for a compressed VRML file."""
    name = os.path.basename(path).lower()
    if "." not in name:
        return ""
    if name.endswith(".wrl.gz"):
        return "wrl.gz"
    return name.rsplit(".", 1)[-1]


def kind_of(path):
    suffix = suffix_of(path)
    if suffix == "dxf":
        return "dxf"
    if suffix in BREP_SOURCES:
        return "brep"
    if suffix in MESH_SOURCES:
        return "mesh"
    if suffix == "3dm":
        return "3dm"
    if suffix in NATIVE_SOURCES:
        return "native"
    if suffix == "ifc":
        return "ifc"
    if suffix in UNREAD_SOURCES:
        return "unread"
    return None


def relative(value, reference):
    """|value - reference| over the larger magnitude; 0 when both are 0."""
    scale = max(abs(value), abs(reference))
    return 0.0 if scale == 0.0 else abs(value - reference) / scale


def box_change(box, reference):
    """The largest corner move over the reference box's diagonal."""
    if not box or not reference or len(box) != 6 or len(reference) != 6:
        return 0.0 if not box and not reference else math.inf
    if any(v is None or abs(v) >= 1e99 for v in box + reference):
        return math.nan
    diagonal = math.sqrt(sum((reference[i + 3] - reference[i]) ** 2 for i in range(3)))
    if diagonal == 0.0:
        return 0.0
    return max(abs(a - b) for a, b in zip(box, reference)) / diagonal


def box_outside(box, reference):
    """How far box reaches out of reference, over the reference's diagonal."""
    if not box or not reference:
        return 0.0 if not box and not reference else math.inf
    diagonal = math.sqrt(sum((reference[i + 3] - reference[i]) ** 2 for i in range(3))) or 1.0
    out = [max(0.0, reference[i] - box[i]) for i in range(3)] + [max(0.0, box[i + 3] - reference[i + 3]) for i in range(3)]
    return max(out) / diagonal


def refused(conv):
    """Nothing read back: refused when the converter said why, else a
    silent loss ("Done." over nothing)."""
    told = conv["status"] != 0 or any(m.startswith("ERROR") for m in conv["messages"])
    return "refused" if told else "silent"


def classify(change, status, messages, same_count=True, small=SMALL):
    """The class of a file whose output was read: by the largest relative
    change of its figures, then by whether the converter told of a fault."""
    if same_count and change <= EQUAL:
        return "equal"
    if same_count and change <= small:
        return "small"
    if status != 0 or any(m.startswith("ERROR") for m in messages):
        return "told"
    return "silent"


# --- running things -----------------------------------------------------------------------------------


class Runner:
    def __init__(self, args):
        self.conv = os.path.join(args.build, "bin/tornavellconv")
        self.peer = args.peer
        self.coin = os.path.join(args.oracles, "vrml_coin_oracle")
        self.dxf_driver = args.dxf_figures
        self.timeout = args.timeout
        self.memory = args.memory
        self.home = tempfile.mkdtemp(prefix="corpus-home")
        # The plug-in registry is built by the first run; every run after it
        # starts from a copy.
        self.run([self.conv], self.home, self.home)

    def run(self, argv, home, cwd, timeout=None, env=None, bounded=True):
        """(status, output, seconds); status None on a timeout. The output is
        the standard output, then the error output: read through one pipe,
        the converter's messages would fall between its lines, or inside a
        line it has not ended yet ("Exporting a.brep..."), as the two streams
        happened to be flushed, and one file would record another console
        from run to run. Node's WebAssembly reserves far more address space
        than it uses: its runs are bounded in time only."""
        full = dict(os.environ, HOME=home, **(env or {}))
        start = time.time()
        limit = ["prlimit", "--as=%d" % self.memory, "--"] if bounded else []
        proc = subprocess.Popen(limit + argv, cwd=cwd, env=full,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True)
        try:
            out, err = proc.communicate(timeout=timeout or self.timeout)
            status = proc.returncode
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            out, err = proc.communicate()
            status = None
        if out and err and not out.endswith(b"\n"):
            out += b"\n"
        return status, (out + err).decode("utf-8", "replace"), time.time() - start

    def convert(self, source, outputs, work):
        home = os.path.join(work, "home")
        if not os.path.isdir(home):
            shutil.copytree(self.home, home, symlinks=True)
        status, out, seconds = self.run([self.conv, "-i", source, "-e"] + outputs, home, work)
        return {"status": status, "seconds": round(seconds, 2), "messages": messages(out)}

    def figures(self, path, check=False, tree=False, item_names=False):
        """The peer's JSON line for one B-rep file, or a record of why not.
        With item_names, STEP's names of faces and solids are read too; where
        the kernel crashes on them, the file is read again without."""
        argv = [self.peer] + (["--check"] if check else []) + (["--tree"] if tree else [])
        status, out, seconds = self.run(argv + (["--item-names"] if item_names else []) + [path], self.home,
                                        os.path.dirname(path) or ".")
        if item_names and status is not None and status < 0:
            item_names = False
            status, out, seconds = self.run(argv + [path], self.home, os.path.dirname(path) or ".")
        # Lines end at "\n" alone: a part name may hold U+0085 or U+2028,
        # at which str.splitlines() breaks the JSON line apart.
        for line in out.split("\n"):
            if line.startswith("{\"path\""):
                record = json.loads(line)
                record["names"] = [n for n in record.get("names", []) if not n.startswith("=>[")]
                record["seconds"] = round(seconds, 2)
                record["item_names"] = item_names
                return record
        return {"path": path, "read": False, "peer_status": status, "seconds": round(seconds, 2)}


def messages(out):
    """The converter's ERROR and WARNING lines, each once, in order."""
    seen = []
    for line in out.split("\n"):
        line = line.strip()
        if (line.startswith("ERROR") or line.startswith("WARNING")) and line not in seen:
            seen.append(line[:300])
    return seen[:40]


# --- B-rep sources --------------------------------------------------------------------------------------


def brep_change(ours, oracle):
    """The largest relative change of area and volume, of the whole and of
    each solid matched to the oracle's by where it stands, as round trips
    are judged (a solid 4.8e-4 off passed as equal by totals 8.2e-6 apart);
    and whether the solid counts agree."""
    change = max(relative(ours["area"], oracle["area"]), relative(ours["volume"], oracle["volume"]))
    theirs, mine = oracle.get("solid_figures"), ours.get("solid_figures")
    if theirs and mine and len(theirs) == len(mine) and len(theirs) > 1:
        diagonal = diagonal_of(oracle.get("box")) or 1.0
        for i, j in match_solids(mine, theirs, diagonal):
            for key in ("volume", "area"):
                change = max(change, relative(mine[j][key], theirs[i][key]))
    return change, ours["solids"] == oracle["solids"]


def validation_check(oracle, ours):
    """The file's own validation volume and area against ours and the
    kernel's, where the file states one for the whole of what it holds."""
    items = oracle.get("validation") or []
    result = {}
    for key in ("volume", "area"):
        stated = [v for v in items if key in v]
        if len(stated) != 1:
            continue
        item = stated[0]
        if relative(item["kernel_" + key], oracle[key]) > 1e-6:
            continue
        result[key] = {"stated": item[key], "kernel": relative(oracle[key], item[key])}
        if ours and ours.get("read"):
            result[key]["ours"] = relative(ours[key], item[key])
    return result


def box_centre(box):
    return [(box[k] + box[k + 3]) / 2.0 for k in range(3)] if box and len(box) == 6 else None


def diagonal_of(box):
    if not box or len(box) != 6:
        return 0.0
    return math.sqrt(sum((box[k + 3] - box[k]) ** 2 for k in range(3)))


def match_solids(mine, theirs, diagonal):
    """Pairs (i, j) of the reference's solids (theirs) and the read-back's
    (mine), each matched by where it stands: the boxes whose corners move
    least first (over the whole's diagonal: two solids of one centre, a
    frame and the panel in it, keep their own boxes), the nearer volume
    between solids that stand alike (copies of one part at one place). The
    read-back's solids are looked up by their box centres in a grid of
    cells ever wider, from 1e-4 of the diagonal to the whole: a model of
    many thousand solids pairs in about as many steps, not their square.
    Solids the other side lacks stay unmatched."""
    diagonal = diagonal or 1.0
    at_mine = [box_centre(f.get("box")) for f in mine]
    at_theirs = [box_centre(f.get("box")) for f in theirs]
    used_i, used_j, matched = set(), set(), []
    for cell in (1e-4, 1e-3, 1e-2, 1e-1, 2.0):
        size = cell * diagonal
        grid = collections.defaultdict(list)
        for j, b in enumerate(at_mine):
            if j not in used_j and b:
                grid[tuple(int(math.floor(v / size)) for v in b)].append(j)
        pairs = []
        for i, a in enumerate(at_theirs):
            if i in used_i or not a:
                continue
            key = tuple(int(math.floor(v / size)) for v in a)
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    for dz in (-1, 0, 1):
                        for j in grid.get((key[0] + dx, key[1] + dy, key[2] + dz), ()):
                            if math.dist(a, at_mine[j]) / diagonal <= cell:
                                moved = max(abs(u - v) for u, v in zip(mine[j]["box"], theirs[i]["box"])) / diagonal
                                pairs.append((moved, relative(mine[j]["volume"], theirs[i]["volume"]), i, j))
        pairs.sort()
        for _, _, i, j in pairs:
            if i not in used_i and j not in used_j:
                used_i.add(i)
                used_j.add(j)
                matched.append((i, j))
    return sorted(matched)


def solid_faults(back, reference):
    """The worst solid of the read-back against the source's, solid by
    solid: its volume and its area beyond 1e-6; a total that agrees does
    not hide one solid off and another off the other way. Where a solid
    stands only matches it: its box is the kernel's box of its surfaces,
    which grows with their representation (a 3dm face's surface reaching
    4.5 mm past its trims, its volume the same to 2e-7), so a move is not
    judged by it."""
    theirs, mine = reference.get("solid_figures"), back.get("solid_figures")
    # One solid's volume and area are the totals', told already.
    if not theirs or mine is None or len(theirs) != len(mine) or len(theirs) == 1:
        return []
    diagonal = diagonal_of(reference.get("box")) or 1.0
    worst = {}
    for i, j in match_solids(mine, theirs, diagonal):
        for key in ("volume", "area"):
            change = relative(mine[j][key], theirs[i][key])
            if change > ROUNDTRIP and change > worst.get(key, (0.0, 0))[0]:
                worst[key] = (change, i)
    return ["solid %d/%d %s %.1e" % (worst[key][1] + 1, len(theirs), key, worst[key][0])
            for key in ("volume", "area") if key in worst]


def roundtrip_cell(back, reference, rhino=None):
    """A writer's read-back against the source's .brep, within 1e-6: the
    counts, the sign of the volume, the totals, then every solid by itself;
    and, for 3dm, what rhino3dm makes of the written file (rhino: (invalid
    objects, objects), or "unread")."""
    if not back or not back.get("read"):
        # The kernel's reading ran out of time (a 146 MB IGES file of 5,178
        # solids takes it two minutes alone).
        return "timeout" if back and "peer_status" in back and back["peer_status"] is None else "unread"
    faults = []
    if back["solids"] != reference["solids"]:
        faults.append("solids %d/%d" % (back["solids"], reference["solids"]))
    if back["faces"] != reference["faces"]:
        faults.append("faces %d/%d" % (back["faces"], reference["faces"]))
    if reference["solids"] and back["volume"] * reference["volume"] < 0:
        faults.append("reversed")
    elif relative(back["volume"], reference["volume"]) > ROUNDTRIP:
        faults.append("volume %.1e" % relative(back["volume"], reference["volume"]))
    if relative(back["area"], reference["area"]) > ROUNDTRIP:
        faults.append("area %.1e" % relative(back["area"], reference["area"]))
    faults += solid_faults(back, reference)
    if rhino == "unread":
        faults.append("rhino3dm unread")
    elif rhino and rhino[0]:
        faults.append("invalid %d/%d" % rhino)
    return "ok" if not faults else ", ".join(faults)


def rhino_validity(runner, path, work):
    """(invalid, objects) of a 3dm file as rhino3dm reads it: its isValid
    of every object; None where rhino3dm does not read the file."""
    env = {"NODE_PATH": os.path.join(NPM, "Rhino/node_modules")}
    status, text, _ = runner.run(["node", RHINO_ORACLE, path], runner.home, work, env=env, bounded=False)
    if status != 0 or "\nunread" in text:
        return None
    flags = [line.split("\t")[2] for line in text.split("\n") if line.startswith("object\t")]
    return (sum(1 for f in flags if f != "1"), len(flags))


def round_trip(runner, source, ours, work):
    """Every B-rep writer and back, each against the source's .brep."""
    name = os.path.basename(source)
    outs = [os.path.join(work, "rt", "%s.%s" % (name, w)) for w in BREP_WRITERS]
    os.makedirs(os.path.join(work, "rt"))
    conv = runner.convert(source, outs, work)
    cells = {}
    for writer, out in zip(BREP_WRITERS, outs):
        if not os.path.exists(out):
            cells[writer] = "refused"
            continue
        back = out
        if out.rsplit(".", 1)[1] not in KERNEL_READ:
            back = out + ".back.brep"
            if runner.convert(out, [back], work)["status"] is None:
                cells[writer] = "timeout"
                continue
            if not os.path.exists(back):
                cells[writer] = "unread"
                continue
        rhino = (rhino_validity(runner, out, work) or "unread") if writer == "3dm" else None
        cells[writer] = roundtrip_cell(runner.figures(back), ours, rhino)
    return cells, conv


def check_brep(runner, source, work, roundtrip):
    record = {"kind": "brep"}
    oracle = runner.figures(source, item_names=True)
    record["oracle"] = oracle
    name = os.path.basename(source)
    main_out = os.path.join(work, name + ".brep")
    xml = os.path.join(work, name + ".xml")
    # The source's own run, so that its status and messages are the
    # reader's; the writers of the round trip run apart.
    record["conv"] = runner.convert(source, [main_out, xml], work)
    ours = runner.figures(main_out) if os.path.exists(main_out) else None
    record["ours"] = ours
    if oracle.get("read") and os.path.exists(xml):
        theirs = {level: sorted(set(values)) for level, values in oracle.get("labels", {}).items()}
        held = set(c for level in COLOUR_LEVELS for c in theirs.get(level, []))
        theirs["table_colours"] = sorted(set(oracle.get("colours", [])) - held)
        theirs["occurrences"] = oracle.get("occurrences", [])
        record["labels_raw"] = {"oracle": theirs, "ours": xml_labels(xml)}
    record["validation"] = validation_check(oracle, ours) if oracle.get("read") else {}
    if record["conv"]["status"] is None:
        record["class"] = "timeout"
    elif not oracle.get("read") or oracle["faces"] + oracle.get("edges", 0) == 0:
        record["class"] = "oracle-empty"
    elif not ours or not ours.get("read"):
        record["class"] = refused(record["conv"])
    else:
        change, same = brep_change(ours, oracle)
        if oracle["faces"] == 0:
            # Curves alone: their edges and box.
            change = max(relative(ours.get("edges", 0), oracle["edges"]), relative(ours["faces"], 0),
                         box_change(ours["box"], oracle["box"]) if not math.isnan(box_change(ours["box"], oracle["box"])) else 0)
        record["change"] = change
        record["class"] = classify(change, record["conv"]["status"], record["conv"]["messages"], same)
    if roundtrip and ours and ours.get("read"):
        record["roundtrip"], record["writers_conv"] = round_trip(runner, source, ours, work)
    return record


# --- meshes -------------------------------------------------------------------------------------------------


def obj_figures(path):
    """Triangles, area and box of an OBJ file written by assimp."""
    vertices, triangles, degenerate, area = [], 0, 0, 0.0
    lo, hi = [math.inf] * 3, [-math.inf] * 3
    with open(path, errors="replace") as stream:
        for line in stream:
            if line.startswith("v "):
                vertices.append([float(w) for w in line.split()[1:4]])
            elif line.startswith("f "):
                corners = [vertices[int(w.split("/")[0]) - 1] for w in line.split()[1:]]
                for c in corners:
                    for k in range(3):
                        lo[k], hi[k] = min(lo[k], c[k]), max(hi[k], c[k])
                for i in range(1, len(corners) - 1):
                    a, b, c = corners[0], corners[i], corners[i + 1]
                    u = [b[k] - a[k] for k in range(3)]
                    v = [c[k] - a[k] for k in range(3)]
                    n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
                    twice = math.sqrt(sum(x * x for x in n))
                    area += 0.5 * twice
                    triangles += 1
                    degenerate += twice == 0.0
    return {"read": triangles > 0, "triangles": triangles, "degenerate": degenerate, "area": area,
            "box": lo + hi if triangles else []}


def assimp_figures(runner, path, work):
    """What assimp reads: its scene, triangulated, as OBJ, whose exporter
    places every mesh by its nodes. Not pretransformed: that step takes a
    node's placement within 1e-2 of the identity for none (a part 3 mm up in
    a glTF or X3D file, in metres, came back at 0)."""
    out = os.path.join(work, os.path.basename(path) + ".assimp.obj")
    status, text, _ = runner.run(["assimp", "export", path, out, "-tri"], runner.home, work)
    if status != 0 or not os.path.exists(out):
        return {"read": False}
    return obj_figures(out)


def json_line(text):
    """The last line of a program's output that is a JSON object."""
    found = None
    for line in text.split("\n"):
        if line.startswith("{"):
            try:
                found = json.loads(line)
            except ValueError:
                pass
    return found


def json_output(text):
    """A program's output that is one JSON object, over lines or on one."""
    first = text.find("{")
    if first < 0:
        return None
    try:
        return json.loads(text[first:text.rindex("}") + 1])
    except ValueError:
        return json_line(text)


def python_oracle(runner, script, path, work):
    """The figures of one of the Python readers (pycollada, ezdxf), or a
    record of why not."""
    status, text, _ = runner.run([SYSTEM_PYTHON, script, path], runner.home, work)
    figures = json_line(text)
    if figures is None:
        return {"read": False, "error": text[-300:], "status": status}
    return figures


def dae_figures(runner, path, work):
    """pycollada's reading: millimetres, Z up (the file's <unit> and
    <up_axis> applied); the box of the triangles alone, as an STL holds."""
    got = python_oracle(runner, DAE_ORACLE, path, work)
    if got.get("read") and got.get("unsupported"):
        # A reading that skipped geometry judges nothing.
        got["read"], got["error"] = False, "pycollada skips: " + "; ".join(got["unsupported"])[:300]
    if got.get("read"):
        got["box"] = shapes_box(got.get("shapes", []), got.get("box", []))
        got["read"] = got["triangles"] > 0
    return got


def coin_figures(runner, path, work):
    """Coin3D's reading of a VRML file: triangles (those of no area among
    them), area and the box of its shapes with triangles (the file's units,
    transforms applied)."""
    status, text, _ = runner.run([runner.coin, path], runner.home, work)
    got = json_output(text) if status == 0 else None
    # Coin leaves out an Inline file it cannot read, with no more than a
    # read error, and reads the rest: such a reading lacks a part of the
    # model.
    if not got or got.get("inlines_unread"):
        lines = [l for l in text.split("\n") if "error" in l.lower() or "cannot" in l.lower()]
        if got:
            lines = [l for l in lines if "Inline" in l] + [l for l in lines if "Inline" not in l]
        return {"read": False, "status": status, "error": " / ".join(lines[:3])[:300]}
    shapes = got.get("shapes", [])
    return {"read": got.get("triangles", 0) > 0, "triangles": got.get("triangles", 0),
            "degenerate": got.get("degenerate", 0), "area": got.get("area", 0.0),
            "lines": got.get("lines", 0), "box": shapes_box(shapes, got.get("box") or []),
            "colours": sorted(set(hex_colour(sh["diffuse"]) for sh in shapes if sh.get("diffuse") and sh.get("triangles"))),
            "shapes": len(shapes)}


def shapes_box(shapes, whole):
    """The box of the shapes that hold triangles: lines and points are no
    part of a mesh output (STL holds triangles alone)."""
    boxes = [sh["box"] for sh in shapes if sh.get("triangles") and sh.get("box")]
    if not boxes:
        return whole if not shapes else []
    return [min(b[k] for b in boxes) for k in range(3)] + [max(b[k + 3] for b in boxes) for k in range(3)]


def dxf_figures(runner, path, work, faces=False):
    """ezdxf's reading of a DXF file (see corpus_dxf_oracle.py); with
    faces, the box of its faces alone, as a mesh writer's output is
    compared (its polylines are no part of an STL)."""
    got = python_oracle(runner, DXF_ORACLE, path, work)
    if faces and got.get("read"):
        got["box"] = got.get("face_box", got.get("box", []))
    return got


# The frame of each reader's figures: millimetres per unit of the box and
# whether the unit is the file's own (a number) or unknown to the reader
# (None: the usual unit nearest to the boxes' ratio is taken). Axes are
# those of the file: no reader below turns them, but pycollada's, which
# brings the declared <up_axis> to Z as the converter does. The converter
# writes millimetres, Z up, coordinates as drawn where the format declares
# no up axis (VRML, OBJ, STL, 3DS, glTF, X3D).
#   source or output   read by     unit
#   stl, obj, 3ds      assimp      1 (millimetres, as the converter takes them)
#   glb, x3d           assimp      1000 (metres by the format)
#   fbx                assimp      unknown (assimp applies no UnitScaleFactor)
#   dae                pycollada   1 (the file's <unit> applied by the reader)
#   wrl                Coin3D      1000 (metres by the format)
#   dxf                ezdxf       1 ($INSUNITS applied by the reader)
FRAME_SCALES = {"stl": 1.0, "obj": 1.0, "3ds": 1.0, "glb": 1000.0, "x3d": 1000.0, "fbx": None,
                "dae": 1.0, "dxf": 1.0}
FRAME_SCALES.update((s, 1000.0) for s in VRML_SOURCES)

# Formats that are +Y up (glTF by its definition, VRML and X3D by their
# viewing conventions): the converter's model is Z up, its readers and
# writers turn the file's +Y to the model's +Z, so their readers' boxes are
# compared in the model's frame, (x, y, z) of the file as (x, -z, y).
Y_UP = ("glb", "gltf", "x3d", "x3dv") + VRML_SOURCES


def z_up_box(box):
    """A +Y-up reader's box in the model's Z-up frame."""
    return [box[0], -box[5], box[1], box[3], -box[2], box[4]]

UNIT_SCALES = (1.0, 10.0, 100.0, 1000.0, 25.4, 304.8, 0.001, 0.01, 0.1)


def mesh_reader(suffix):
    """The oracle of a mesh file of that extension."""
    return "coin" if suffix in VRML_SOURCES else "pycollada" if suffix == "dae" else "ezdxf" if suffix == "dxf" \
        else "assimp"


def mesh_figures(runner, path, work):
    """Any mesh file's figures by its oracle, in millimetres where its unit
    is known (see FRAME_SCALES); "scale" records what was applied."""
    suffix = suffix_of(path)
    reader = mesh_reader(suffix)
    got = coin_figures(runner, path, work) if reader == "coin" else dae_figures(runner, path, work) \
        if reader == "pycollada" else dxf_figures(runner, path, work, faces=True) if reader == "ezdxf" \
        else assimp_figures(runner, path, work)
    got["reader"] = reader
    scale = FRAME_SCALES.get(suffix, 1.0)
    if got.get("read") and scale is not None:
        got["box"] = [v * scale for v in got.get("box", [])]
        got["area"] = got.get("area", 0.0) * scale * scale
    got["unit_known"] = scale is not None
    if got.get("read") and suffix in Y_UP and len(got.get("box", [])) == 6:
        got["box"] = z_up_box(got["box"])
    return got


# VRML's Sphere, Cone and Cylinder are drawn as facets each reader chooses:
# Coin's sphere of radius 1 has 390 triangles and 97.9 % of the sphere's
# area, ours 580 and 98.8 %. In a file that holds them the triangles are not
# counted, and area and box are "small" within 1e-2 (as IFC's facets).
VRML_PRIMITIVES = re.compile(r"(?<![\w.-])(Sphere|Cone|Cylinder)\s*\{")
FACETS = 1e-2


# The files an Inline (VRML97) or WWWInline (VRML 1.0) names, each relative
# to the folder of the file that names it.
VRML_INLINE = re.compile(r'(?<![\w.-])(?:WWW)?Inline\s*\{[^}]*?\b(?:url|name)\s*(\[[^\]]*\]|"[^"]*")')


def vrml_primitives(path, seen=None):
    """Whether a VRML file draws a sphere, cone or cylinder, itself or
    through the files it inlines (their text, the comments left out)."""
    seen = set() if seen is None else seen
    if os.path.realpath(path) in seen:
        return False
    seen.add(os.path.realpath(path))
    try:
        with open(path, "rb") as stream:
            text = stream.read(64 << 20).decode("utf-8", "replace")
    except OSError:
        return False
    # A '#' inside a string (a URL's fragment) is not a comment.
    text = re.sub(r'("[^"\n]*")|#[^\n]*', lambda m: m.group(1) or "", text)
    if VRML_PRIMITIVES.search(text):
        return True
    for urls in VRML_INLINE.findall(text):
        # The first of the names given that is there, as a reader takes it.
        for url in re.findall(r'"([^"]*)"', urls):
            inlined = os.path.join(os.path.dirname(path), url)
            if os.path.isfile(inlined):
                if vrml_primitives(inlined, seen):
                    return True
                break
    return False


def mesh_change(ours, oracle, scale=1.0, count=True):
    """The largest relative change of triangles, area and box. Both sides
    are in the converter's frame (millimetres, its axes) but where a side's
    unit is unknown (scale None): then the usual unit nearest to the ratio
    of the boxes' largest extents is taken out. The box is compared corner
    by corner, axis by axis, over the oracle's diagonal: a turned axis, a
    mirror or a shift is a change, as a stretch is."""
    if scale is None:
        mine = max(ours["box"][k + 3] - ours["box"][k] for k in range(3))
        theirs = max(oracle["box"][k + 3] - oracle["box"][k] for k in range(3))
        ratio = mine / theirs if theirs > 0 else 1.0
        scale = min(UNIT_SCALES, key=lambda u: abs(math.log(ratio / u)) if ratio > 0 else 0)
    ours["scale"] = scale
    box = box_change([v / scale for v in ours["box"]], oracle["box"])
    box = 0.0 if math.isnan(box) else box
    # Triangles of no area (assimp keeps them, the converter leaves them out)
    # are not counted; where both sides hold as many triangles, those that
    # are of no area on one side alone (single-precision numbers made them
    # so, or not) are no change either.
    triangles = 0.0
    if count and ours["triangles"] != oracle["triangles"]:
        triangles = relative(ours["triangles"] - ours.get("degenerate", 0), oracle["triangles"] - oracle.get("degenerate", 0))
    return max(relative(ours["area"] / scale ** 2, oracle["area"]), box, triangles)


def pair_scale(ours, oracle):
    """The scale between an output's figures and the source's: 1 when both
    units are known (both in millimetres), else unknown."""
    return 1.0 if ours.get("unit_known", True) and oracle.get("unit_known", True) else None


def refused_by_extension(conv):
    """The converter reads no file of that extension (a compressed VRML
    file, a DXF drawing): the file is refused, whatever its oracle reads."""
    return conv["status"] not in (0, None) and any(
        "reads files with the extension" in m or "are not read by the converter" in m for m in conv["messages"])


def check_mesh(runner, source, work, roundtrip):
    record = {"kind": "mesh"}
    oracle = mesh_figures(runner, source, work)
    record["oracle"] = oracle
    name = os.path.basename(source)
    outs = [os.path.join(work, "%s.out.%s" % (name, w)) for w in MESH_WRITERS]
    xml = os.path.join(work, name + ".xml")
    record["conv"] = runner.convert(source, outs + [xml], work)
    theirs = mesh_labels(runner, source, work, oracle) if oracle.get("read") else None
    if theirs is not None and os.path.exists(xml):
        record["labels_raw"] = {"oracle": theirs, "ours": xml_labels(xml)}
    record["facets"] = suffix_of(source) in VRML_SOURCES and vrml_primitives(source)
    cells = {}
    for writer, out in zip(MESH_WRITERS, outs):
        cells[writer] = mesh_figures(runner, out, work) if os.path.exists(out) else {"read": False, "written": False}
    record["writers"] = cells
    record["ours"] = cells["stl"]
    if roundtrip:
        # The mesh as a B-rep of its facets: its .brep is the reference of
        # every writer's read-back.
        as_brep = os.path.join(work, name + ".brep")
        runner.convert(source, [as_brep], work)
        reference = runner.figures(as_brep) if os.path.exists(as_brep) else None
        record["as_brep"] = reference
        if reference and reference.get("read") and reference["faces"]:
            record["roundtrip"], record["writers_conv"] = round_trip(runner, source, reference, work)
    return classify_mesh(record)


def classify_mesh(record):
    """The classes of a mesh source and of each writer's output, from the
    figures the record holds (--resort sorts an earlier run so again)."""
    oracle, conv = record["oracle"], record["conv"]
    facets = record.get("facets", False)
    for got in record["writers"].values():
        # Not written: no reader ran on it.
        if got.get("written") is False or "reader" not in got:
            got["class"] = "refused"
        elif got.get("read") and oracle.get("read"):
            got["change"] = mesh_change(got, oracle, pair_scale(got, oracle), count=not facets)
            got["class"] = classify(got["change"], conv["status"], conv["messages"], small=FACETS if facets else SMALL)
        else:
            got["class"] = "unread"
    stl = record["writers"]["stl"]
    record.pop("change", None)
    if conv["status"] is None:
        record["class"] = "timeout"
    elif refused_by_extension(conv):
        record["class"] = "refused"
    elif not oracle.get("read"):
        record["class"] = "oracle-empty"
    elif not stl.get("read"):
        record["class"] = refused(conv)
    else:
        record["change"] = stl["change"]
        record["class"] = stl["class"]
    return record


# --- DXF drawings: the library's reader, driven apart -------------------------------------------------

LOGGED = re.compile(r"\b(WARNING|ERROR) - (.*)$")
# Curves reach a reader as chords: a length that falls short of the curves'
# by up to this much of theirs is the reader's flattening, not a loss.
CHORDS = 2e-2


def dxf_reading(runner, source, work):
    """What the library's DXF reader makes of the drawing: the driver's
    figures, exit status and its WARNING and ERROR lines."""
    status, text, seconds = runner.run([runner.dxf_driver, source], runner.home, work)
    lines = []
    for line in text.split("\n"):
        match = LOGGED.search(line)
        lines.append("%s: %s" % (match.group(1), match.group(2)) if match else line)
    conv = {"status": status, "seconds": round(seconds, 2), "messages": messages("\n".join(lines))}
    return (json_line(text) or {"read": False}), conv


def length_change(ours, oracle):
    """How far our lines' length leaves the band of the drawing's: its
    straight segments in full, its curves between their chords (less by
    CHORDS) and their length."""
    length, straight = oracle.get("length", 0.0), oracle.get("straight_length", 0.0)
    low = straight + (length - straight) * (1.0 - CHORDS)
    mine = ours.get("length", 0.0)
    if mine > length:
        return relative(mine, length)
    if mine < low:
        return relative(mine, low)
    return 0.0


def dxf_change(ours, oracle):
    """The largest relative change of the faces' triangles and area, the
    lines' length and the box (millimetres both, axis by axis); a drawing
    whose solids gave no body is a change of 1."""
    change = max(relative(ours.get("triangles", 0) - ours.get("degenerate", 0),
                          oracle.get("triangles", 0) - oracle.get("degenerate", 0)),
                 relative(ours.get("area", 0.0), oracle.get("area", 0.0)),
                 length_change(ours, oracle),
                 relative(ours.get("points", 0), oracle.get("points", 0)))
    if oracle.get("solids") and not ours.get("bodies"):
        change = max(change, 1.0)
    if not oracle.get("solids"):
        # The box of what both measure: solids' boxes are ours alone.
        box = box_change(ours.get("box", []), oracle.get("box", []))
        change = max(change, 0.0 if math.isnan(box) else box)
    return change


def check_dxf(runner, source, work, roundtrip):
    """A DXF drawing: the converter reads none, so the library's reader is
    driven apart (bench_DXF_ModelFigures) and judged by ezdxf."""
    record = {"kind": "dxf"}
    oracle = dxf_figures(runner, source, work)
    oracle["read"] = oracle.get("read", False) and bool(
        oracle.get("triangles") or oracle.get("segments") or oracle.get("length") or oracle.get("points")
        or oracle.get("solids"))
    record["oracle"] = oracle
    ours, record["conv"] = dxf_reading(runner, source, work)
    record["ours"] = ours
    if record["conv"]["status"] is None:
        record["class"] = "timeout"
    elif not oracle.get("read"):
        record["class"] = "oracle-empty"
    elif not ours.get("read"):
        record["class"] = refused(record["conv"])
    else:
        record["change"] = dxf_change(ours, oracle)
        record["class"] = classify(record["change"], record["conv"]["status"], record["conv"]["messages"])
        # ezdxf failed on some of the drawing (corpus_dxf_oracle.py's
        # "faults"): a difference is not known to be ours.
        if record["class"] == "silent" and oracle.get("faults"):
            record["class"] = "oracle-fault"
    return record


# --- 3dm and IFC ---------------------------------------------------------------------------------------------

# Points, point sets, curves, surfaces, B-reps, meshes, SubDs and
# extrusions, and block instances (their placed boxes): what the converter
# keeps as vertices, edges and faces.
GEOMETRY_TYPES = {1, 2, 4, 8, 16, 32, 4096, 262144, 1073741824}
SURFACE_TYPES = {8, 16, 32, 262144, 1073741824}
BREP_TYPE = 16
# ON::LengthUnitSystem in millimetres: none, microns, mm, cm, m, km, ... inch, foot.
RHINO_UNITS = {0: 1.0, 1: 1e-3, 2: 1.0, 3: 10.0, 4: 1000.0, 5: 1e6, 8: 25.4, 9: 304.8}


def rhino_figures(runner, path, work):
    """rhino3dm's B-rep faces, solids and the box of its surface-like
    objects, and its names, layers and colours."""
    env = {"NODE_PATH": os.path.join(NPM, "Rhino/node_modules")}
    status, text, _ = runner.run(["node", RHINO_ORACLE, path], runner.home, work, env=env, bounded=False)
    if status != 0 or "\nunread" in text:
        return {"read": False, "error": text[-300:]}, None
    faces, solids, objects, only_breps = 0, 0, 0, True
    lo, hi = [math.inf] * 3, [-math.inf] * 3
    last_type = None
    unit = 1.0
    for line in text.split("\n"):
        words = line.split("\t")
        if words[0] == "version" and len(words) > 2:
            unit = RHINO_UNITS.get(int(words[2]), 1.0)
        elif words[0] == "object":
            last_type = int(words[1])
            if last_type in SURFACE_TYPES:
                objects += 1
                only_breps = only_breps and last_type == BREP_TYPE
            if last_type in GEOMETRY_TYPES:
                box = [float(w) * unit for w in words[6].split(",")]
                for k in range(3):
                    lo[k], hi[k] = min(lo[k], box[k]), max(hi[k], box[k + 3])
        elif words[0] == "brep":
            faces += int(words[1])
            solids += int(words[3])
    return {"read": objects > 0, "objects": objects, "faces": faces if only_breps else None,
            "solids": solids if only_breps else None, "box": lo + hi if objects else []}, rhino_labels(text)


def ifc_figures(runner, path, work):
    """web-ifc's mesh volume and box, all products together, in millimetres,
    its names and colours, and (kept in the figures for the quantities'
    check) its products and the quantities the file states."""
    env = {"NODE_PATH": os.path.join(NPM, "IFC/node_modules")}
    status, text, _ = runner.run(["node", IFC_ORACLE, "figures", path], runner.home, work, env=env, bounded=False)
    figures = None
    for line in text.split("\n"):
        if line.startswith("{"):
            figures = json.loads(line)
    if status != 0 or figures is None:
        return {"read": False, "error": text[-300:]}, None
    volume, products = 0.0, 0
    lo, hi = [math.inf] * 3, [-math.inf] * 3
    for product in figures["products"]:
        if any(v is None for v in product["box"]):
            continue
        products += 1
        volume += product["volume"] * 1e9
        for k in range(3):
            lo[k], hi[k] = min(lo[k], product["box"][k] * 1e3), max(hi[k], product["box"][k + 3] * 1e3)
    oracle = {"read": products > 0, "products": products, "volume": volume, "box": lo + hi if products else [],
              "types": len(set(p["type"] for p in figures["products"])),
              "guids": len(set(p["guid"] for p in figures["products"] if p["guid"]))}
    oracle["figures"] = figures
    return oracle, ifc_labels(figures)


# IFC's base quantities: what a product states of itself (IfcQuantityVolume,
# and IfcQuantityArea of its whole surface, in an IfcElementQuantity), as
# STEP states validation properties.
TOTAL_AREA = re.compile(r"(?i)^(total|outer)? ?surface ?area$")
QUANTITY_AGREES = 1e-3


def stated_quantities(figures):
    """(product id, kind, quantity name) -> the stated value in millimetres
    cubed or squared, for the quantities whose unit is known."""
    units = figures.get("units", {})
    length = units.get("LENGTHUNIT")
    scales = {"volume": units.get("VOLUMEUNIT") or (length ** 3 if length else None),
              "area": units.get("AREAUNIT") or (length ** 2 if length else None)}
    stated = {}
    for q in figures.get("quantities", []):
        if q["kind"] == "area" and not TOTAL_AREA.match(q["name"].strip()):
            continue
        scale = q.get("unit") or scales[q["kind"]]
        if scale and isinstance(q.get("value"), (int, float)):
            stated[(q["product"], q["kind"], q["name"])] = q["value"] * scale
    return stated


def innermost(tree):
    """Our figures per name: the named components that hold no component
    of the same name (a site named as its terrain holds the terrain)."""
    shadowed = set()
    for item in tree:
        parent = item["parent"]
        while parent >= 0:
            if tree[parent]["name"] == item["name"]:
                shadowed.add(parent)
            parent = tree[parent]["parent"]
    figures = {}
    for index, item in enumerate(tree):
        if index not in shadowed:
            volume, area, count = figures.get(item["name"], (0.0, 0.0, 0))
            figures[item["name"]] = (volume + abs(item["volume"]), area + item["area"], count + 1)
    return figures


def quantity_check(runner, source, work, figures):
    """Per product name and stated quantity, where every meshed product of
    that name states it: the file's figure against ours (our STEP output read
    by XCAF, per named component) and web-ifc's (its meshes); which of the
    two the file agrees with (within 1e-3) where they differ."""
    stated = stated_quantities(figures)
    if not stated:
        return None
    by_name = collections.defaultdict(list)
    for product in figures["products"]:
        if product.get("name"):
            by_name[product["name"]].append(product)
    step = os.path.join(work, os.path.basename(source) + ".quantities.stp")
    if runner.convert(source, [step], work)["status"] is None or not os.path.exists(step):
        return {"stated": len(stated), "error": "no STEP output"}
    tree = runner.figures(step, tree=True).get("tree", [])
    ours = innermost(tree)
    rows = []
    kinds = set((kind, name) for (_, kind, name) in stated)
    for name, products in sorted(by_name.items()):
        if name not in ours:
            continue
        for kind, quantity in sorted(kinds):
            values = [stated.get((p["id"], kind, quantity)) for p in products]
            if any(v is None for v in values):
                continue
            file_value = sum(values)
            web = sum(abs(p["volume"]) * 1e9 if kind == "volume" else p["area"] * 1e6 for p in products)
            mine = ours[name][0] if kind == "volume" else ours[name][1]
            rows.append({"name": name, "quantity": quantity, "kind": kind, "products": len(products),
                         "components": ours[name][2], "stated": file_value, "ours": mine, "webifc": web})
    result = {"stated": len(stated), "compared": len(rows), "ours_agrees": 0, "webifc_agrees": 0,
              "differ": 0, "file_with_ours": 0, "file_with_webifc": 0, "file_with_neither": 0, "rows": []}
    for row in rows:
        with_ours = relative(row["ours"], row["stated"]) <= QUANTITY_AGREES
        with_web = relative(row["webifc"], row["stated"]) <= QUANTITY_AGREES
        result["ours_agrees"] += with_ours
        result["webifc_agrees"] += with_web
        if relative(row["ours"], row["webifc"]) > QUANTITY_AGREES:
            result["differ"] += 1
            key = "file_with_ours" if with_ours and not with_web else "file_with_webifc" if with_web and not with_ours \
                else "file_with_ours" if with_ours else "file_with_neither"
            result[key] += 1
            if len(result["rows"]) < 12:
                result["rows"].append(row)
    return result


def quantity_cell(result):
    if not result:
        return ""
    if "error" in result:
        return "%d stated, %s" % (result["stated"], result["error"])
    text = "%d compared: file = ours %d, = web-ifc %d" % (result["compared"], result["ours_agrees"], result["webifc_agrees"])
    if result["differ"]:
        text += "; where we differ (%d): file with ours %d, with web-ifc %d, with neither %d" % (
            result["differ"], result["file_with_ours"], result["file_with_webifc"], result["file_with_neither"])
    return text


def check_other(runner, source, work, kind, roundtrip):
    record = {"kind": kind}
    oracle, theirs = rhino_figures(runner, source, work) if kind == "3dm" else ifc_figures(runner, source, work)
    record["oracle"] = oracle
    out = os.path.join(work, os.path.basename(source) + ".brep")
    mesh = os.path.join(work, os.path.basename(source) + ".stl")
    xml = os.path.join(work, os.path.basename(source) + ".xml")
    # The .brep holds B-reps alone: a model of meshes is judged by its STL.
    record["conv"] = runner.convert(source, [out, mesh, xml], work)
    if theirs is not None and os.path.exists(xml):
        record["labels_raw"] = {"oracle": theirs, "ours": xml_labels(xml)}
    ours = runner.figures(out) if os.path.exists(out) else None
    if (not ours or not ours.get("read") or not ours["faces"]) and os.path.exists(mesh):
        ours = dict(assimp_figures(runner, mesh, work), solids=0, faces=0, volume=0.0)
    record["ours"] = ours
    if roundtrip and ours and ours.get("read") and ours["faces"]:
        record["roundtrip"], record["writers_conv"] = round_trip(runner, source, ours, work)
    if record["conv"]["status"] is None:
        record["class"] = "timeout"
    elif not oracle.get("read"):
        record["class"] = "oracle-empty"
    elif not ours or not ours.get("read"):
        record["class"] = refused(record["conv"])
    else:
        same = True
        if kind == "3dm":
            # rhino3dm's boxes of NURBS objects are their control points'
            # boxes, not tight ones: ours must lie inside, and the counts of
            # a file of B-reps alone agree.
            change = box_outside(ours["box"], oracle["box"])
            if oracle["faces"] is not None:
                same = ours["faces"] == oracle["faces"] and ours["solids"] == oracle["solids"]
        else:
            # web-ifc's volume counts open meshes and their signs as they
            # fall: it is kept for reading, the box decides.
            change = box_change(ours["box"], oracle["box"])
        record["change"] = change
        # web-ifc's meshes are facets of curved surfaces, inside them by
        # their chords: its box may stand off ours by up to 1e-2 of the
        # diagonal ("small" for IFC).
        record["class"] = classify(change if not math.isnan(change) else 0.0, record["conv"]["status"],
                                   record["conv"]["messages"], same, IFC_SMALL if kind == "ifc" else SMALL)
    figures = oracle.pop("figures", None)
    if kind == "ifc" and figures and ours and ours.get("read") and record["conv"]["status"] is not None:
        record["quantities"] = quantity_check(runner, source, work, figures)
    return record


def check_native(runner, source, work, roundtrip):
    """A B-rep format the kernel does not read (XT, X_B, JT, SAT): no
    independent reader, so only the round trip is judged, against the
    source's .brep as our reader built it."""
    record = {"kind": "native", "oracle": {}}
    out = os.path.join(work, os.path.basename(source) + ".brep")
    record["conv"] = runner.convert(source, [out], work)
    ours = runner.figures(out) if os.path.exists(out) else None
    record["ours"] = ours
    if record["conv"]["status"] is None:
        record["class"] = "timeout"
    elif not ours or not ours.get("read"):
        record["class"] = refused(record["conv"])
    else:
        record["class"] = "oracle-empty"
    if roundtrip and ours and ours.get("read") and ours["faces"]:
        record["roundtrip"], record["writers_conv"] = round_trip(runner, source, ours, work)
    return record


# --- names and colours ----------------------------------------------------------------------------------------
#
# Ours are read from the converter's native XML, written by the same run as
# the figures' output: it is the model as the reader built it, every name,
# layer and appearance of parts, assemblies, instances, subshapes and mesh
# face sets, with no writer between that could drop some (our STEP writer
# writes no colours of instances, for one) and for every source, IFC and
# meshes included. Each side gives the same levels; a file is compared on
# three pools, whatever the level: its names (products, instances,
# subshapes and, for meshes, materials), its layers and its colours
# (#RRGGBB).

# "table_colours": the colours XCAF read into its colour table that no
# label of its shapes carries (an IGES colour set on a surface that became
# a face of another entity's shape). OCCT shows them on nothing, so they
# are not compared: they are listed apart, where we hold them on no shape
# either.
LEVELS = ["products", "instances", "subshapes", "materials", "layers",
          "product_colours", "instance_colours", "subshape_colours", "table_colours"]
NAME_LEVELS = ["products", "instances", "subshapes", "materials"]
COLOUR_LEVELS = ["product_colours", "instance_colours", "subshape_colours"]
# equal as read; equal by the rules; extra: we hold all the oracle holds and
# more; lost: the oracle holds something we lack, with no word of it; told:
# lost, and the converter said so.
LABEL_CLASSES = ["equal", "rule", "extra", "lost", "told"]
# A WARNING that speaks of what carries names and colours tells of their
# loss; status and ERROR lines tell of anything. A text whose bytes are not
# UTF-8 ("STEP text with bytes that are not UTF-8 is read as ISO 8859-1:
# NAME") is a name each reader decodes its own way, and ours says which.
LABEL_WORDS = re.compile(r"(?i)colou?rs?\b|styl|material|layer|\bnames?\b|\bnot UTF-8\b")


def hex_colour(rgb):
    """#RRGGBB of three components from 0 to 1 (as the kernel's ColorToHex)."""
    return "#" + "".join("%02X" % max(0, min(255, int(round(float(c) * 255)))) for c in rgb[:3])


def xml_labels(path):
    """The names, layers and colours of our native XML, level by level."""
    import xml.etree.ElementTree as ET
    labels = {level: [] for level in LEVELS}
    colours, materials, appearances, layer_names = {}, {}, {}, {}
    owners = []
    level_of = {"part": "product", "assembly": "product", "instance": "instance",
                "shape": "subshape", "body": "subshape", "vertexset": "subshape"}
    for _, element in ET.iterparse(path):
        tag = element.tag
        if tag == "color":
            colours[element.get("id")] = hex_colour(element.get("value", "").split())
        elif tag == "material":
            materials[element.get("id")] = (element.get("name"), hex_colour(element.get("diffuse", "0 0 0").split()))
        elif tag == "appearance" and element.get("id"):
            appearances[element.get("id")] = (element.get("name"), element.get("color"), element.get("material"))
        elif tag == "layer" and element.get("id"):
            layer_names[element.get("id")] = element.get("name", "")
        elif tag in level_of:
            level = level_of[tag]
            if element.get("name"):
                labels[level + "s"].append(element.get("name"))
            if element.get("appearance"):
                owners.append((level, element.get("appearance")))
        if tag in ("shapedata", "vertexset", "mesh", "brep", "poly", "propertytable", "property"):
            element.clear()
    for level, index in owners:
        name, colour, material = appearances.get(index, (None, None, None))
        for name_of in [name] + ([materials[material][0]] if material in materials else []):
            if name_of:
                labels["materials"].append(name_of)
        if colour in colours:
            labels[level + "_colours"].append(colours[colour])
        if material in materials:
            labels[level + "_colours"].append(materials[material][1])
    labels["layers"] = sorted(layer_names.values())
    return {level: sorted(set(values)) for level, values in labels.items()}


def iges_rule(name):
    """An IGES entity's name as our reader forms it from OCCT's: the label
    without its spaces, then the subscript unless it is 0 ("TrimSrf(0)" is
    "TrimSrf", "FACE    (391)" "FACE391")."""
    match = re.match(r"^(.*)\((\d+)\)$", name)
    if not match:
        return name
    return match.group(1).replace(" ", "") + ("" if int(match.group(2)) == 0 else match.group(2))


def step_instance_rule(occurrences):
    """The instance names our reader gives STEP's occurrences: the
    description when the file has one, even '', else the name; never the
    id (OCCT: the description, else the name, else the id, whichever is
    not empty first)."""
    names = []
    for _, name, description in occurrences:
        text = description if description is not None else name
        if text:
            names.append(text)
    return sorted(names)


def colour_channels(colour):
    """The three channels of #RRGGBB; None for anything else."""
    if not isinstance(colour, str) or not re.match(r"^#[0-9A-Fa-f]{6}$", colour):
        return None
    return [int(colour[k:k + 2], 16) for k in (1, 3, 5)]


def colours_missing(theirs, mine):
    """The colours of theirs with none of mine within one unit on every
    channel: a component such as 0.9 (229.49999 x 255) rounds to either
    side, and the two sides' colours of one part then differ by one."""
    near = [colour_channels(c) for c in mine]
    missing = set()
    for colour in theirs:
        channels = colour_channels(colour)
        if colour in mine or (channels and any(n and all(abs(a - b) <= 1 for a, b in zip(channels, n)) for n in near)):
            continue
        missing.add(colour)
    return missing


def pool_missing(pool, theirs, mine):
    """What theirs holds in a pool that mine lacks; colours by colours_missing."""
    return colours_missing(theirs[pool], mine[pool]) if pool == "colours" else theirs[pool] - mine[pool]


def pools(labels):
    return {"names": set(n for level in NAME_LEVELS for n in labels.get(level, [])),
            "layers": set(labels.get("layers", [])),
            "colours": set(c for level in COLOUR_LEVELS for c in labels.get(level, []))}


def label_compare(oracle, ours, conv, ruled_oracle, ruled_ours):
    """Names, layers and colours of the oracle against ours: per pool what
    the oracle has and we lack, and what we have and it lacks. The class is
    equal when every pool agrees as read, rule when they agree once the
    documented rules of both sides are applied (ruled_oracle, ruled_ours:
    the labels so formed), else extra when we hold all the oracle holds and
    more, lost when the oracle holds something we lack, told when so lost
    and the converter said so. What is lost and extra is
    counted after the rules."""
    theirs, mine = pools(ruled_oracle), pools(ruled_ours)
    lost_of = {pool: pool_missing(pool, theirs, mine) for pool in ("names", "layers", "colours")}
    extra_of = {pool: pool_missing(pool, mine, theirs) for pool in ("names", "layers", "colours")}
    if pools(oracle) == pools(ours):
        verdict = "equal"
    elif not any(lost_of.values()) and not any(extra_of.values()):
        # As the rules form them, colours one unit apart included.
        verdict = "rule"
    else:
        verdict = None
    result = {}
    for pool in ("names", "layers", "colours"):
        result[pool] = {"oracle": len(theirs[pool]), "ours": len(mine[pool]),
                        "lost": sorted(lost_of[pool])[:8], "extra": sorted(extra_of[pool])[:8],
                        "lost_count": len(lost_of[pool]), "extra_count": len(extra_of[pool])}
    if verdict is None:
        # Told of a loss: what we have beyond the oracle no message tells.
        messages = conv.get("messages", [])
        lost = any(result[pool]["lost_count"] for pool in ("names", "layers", "colours"))
        told = conv.get("status") != 0 or any(m.startswith("ERROR") for m in messages) \
            or any(m.startswith("WARNING") and LABEL_WORDS.search(m) for m in messages)
        verdict = "extra" if not lost else "told" if told else "lost"
    result["class"] = verdict
    table_only = set(ruled_oracle.get("table_colours", [])) - theirs["colours"] - mine["colours"]
    result["table_only"] = {"count": len(table_only), "colours": sorted(table_only)[:8]}
    return result


# Names one side makes up that the file does not hold, and names the two
# sides form from the file by different documented rules. Each rule is
# narrow: a difference it does not cover is a difference.
ASSIMP_MADE = re.compile(r"^(<STL_BINARY>|<STL_ASCII>|DefaultMaterial|defaultobject|RootNode)$|\$AssimpFbx\$|\$ColladaAutoName\$")
FBX_ROOTS = ("RootAssembly", "RootNode")


def apply_rules(raw, source):
    """(oracle, ours) with every documented rule applied:
    - STEP and IFC (Part 21 text): white space at both ends of a string is
      not part of it, for our reader;
    - STEP occurrences: our instance is named by the description where the
      file has one, even '', else by the name; OCCT takes the first of
      description, name and id that is not empty;
    - IGES: our name is the label without its blanks and the subscript
      unless it is 0, where OCCT writes the label and "(subscript)";
    - 3dm: our root assembly takes the file's stem, as every model does;
    - meshes: assimp's own names (its default material and that
      material's colour, its nodes <STL_BINARY>, defaultobject, RootNode,
      the $AssimpFbx$ pivots, a root named after the file) are not the
      file's; the FBX and Collada readers' root is our "RootAssembly" over
      the FBX model's "RootNode"; a binary STL's header is our name of it
      (assimp reads no name there); assimp names an ASCII STL solid by the
      first word of its line, ours by the whole line;
    - Collada and FBX: our readers keep a material's colours, not its name
      (assimp's names of materials are not compared there);
    - Collada: assimp names a node or visual scene by its id, ours by its
      name (the file's pairs of the two);
    - meshes: a node that only places a camera, a light or a bone is
      compared on neither side."""
    oracle = {level: list(values) for level, values in raw["oracle"].items() if level in LEVELS}
    ours = {level: list(values) for level, values in raw["ours"].items() if level in LEVELS}
    suffix = source.rsplit(".", 1)[-1].lower()
    base = os.path.basename(source)
    stem = base.rsplit(".", 1)[0]
    names = NAME_LEVELS + ["layers"]
    if suffix in ("stp", "step", "ifc"):
        for level in names:
            oracle[level] = [n.strip() for n in oracle.get(level, []) if n.strip()]
    if suffix in ("stp", "step") and "occurrences" in raw["oracle"]:
        oracle["instances"] = [n.strip() for n in step_instance_rule(raw["oracle"]["occurrences"]) if n.strip()]
    if suffix in ("igs", "iges"):
        for level in NAME_LEVELS:
            oracle[level] = [iges_rule(n) for n in oracle.get(level, [])]
    if suffix == "3dm":
        for level in NAME_LEVELS:
            ours[level] = [n for n in ours.get(level, []) if n != stem]
    if kind_of(source) == "mesh":
        binary_stl = "<STL_BINARY>" in oracle.get("products", [])
        default = any(n == "DefaultMaterial" for n in oracle.get("materials", []))
        for level in NAME_LEVELS:
            oracle[level] = [n for n in oracle.get(level, []) if not ASSIMP_MADE.search(n) and n != base]
            ours[level] = [n for n in ours.get(level, []) if not (binary_stl or n in FBX_ROOTS and suffix in ("fbx", "dae"))]
        if default and len(raw["oracle"].get("materials", [])) == 1:
            # The colour of assimp's default material, when it is the only one.
            oracle["subshape_colours"] = []
        if suffix == "stl":
            for level in NAME_LEVELS:
                ours[level] = [n.split()[0] for n in ours.get(level, []) if n.split()]
        placed = set(raw["oracle"].get("placed", []))
        if suffix in ("dae", "fbx"):
            oracle["materials"] = []
        if suffix == "dae":
            named = collada_names(source)
            for level in NAME_LEVELS:
                oracle[level] = [named.get(n, n) for n in oracle.get(level, [])]
            placed |= set(named.get(n, n) for n in placed)
        for level in NAME_LEVELS:
            ours[level] = [n for n in ours.get(level, []) if n not in placed]
    return oracle, ours


def collada_names(path):
    """The name of each node and visual scene of a Collada file by its id,
    where it has both."""
    import xml.etree.ElementTree as ET
    named = {}
    try:
        for _, element in ET.iterparse(path):
            if element.tag.rsplit("}", 1)[-1] in ("node", "visual_scene") and element.get("id") and element.get("name"):
                named[element.get("id")] = element.get("name")
    except (ET.ParseError, OSError):
        pass
    return named


def sort_labels(raw, source, conv):
    oracle, ours = apply_rules(raw, source)
    return label_compare(raw["oracle"], raw["ours"], conv, oracle, ours)


def mesh_labels(runner, path, work, oracle):
    """The names and colours of a mesh source by its own oracle: Collada
    by pycollada, VRML by Coin3D (colours alone: it gives no names), the
    others by assimp."""
    if oracle.get("reader") == "pycollada":
        return pycollada_labels(oracle)
    if oracle.get("reader") == "coin":
        labels = {level: [] for level in LEVELS + ["placed"]}
        labels["subshape_colours"] = list(oracle.get("colours", []))
        return labels
    return assimp_labels(runner, path, work)


def pycollada_labels(oracle):
    """pycollada's node names (each by its name, else its id, as our reader
    names them), and the diffuse colours of the materials its shapes use.
    The visual scene is no node (the converter's model holds its nodes, not
    a level for it): its id ("MaxScene", "ID1") or name is no name lost. A
    node that only places a camera or a light, and a joint, is "placed": no
    part of the model's geometry."""
    labels = {level: [] for level in LEVELS + ["placed"]}
    for node in oracle.get("nodes", []):
        name = node.get("name") or node.get("id")
        if not name:
            continue
        holds = set(node.get("holds", []))
        if node.get("type") == "JOINT" or (holds and holds <= {"camera", "light"}):
            labels["placed"].append(name)
        else:
            labels["products"].append(name)
    for material in oracle.get("materials", []):
        if material.get("diffuse"):
            labels["subshape_colours"].append(hex_colour(material["diffuse"]))
    return {level: sorted(set(values)) for level, values in labels.items()}


def assimp_labels(runner, path, work):
    """assimp's node names, and the names and diffuse colours of the
    materials its meshes use, from its JSON export of the scene."""
    out = os.path.join(work, os.path.basename(path) + ".assimp.json")
    status, _, _ = runner.run(["assimp", "export", path, out, "-fassjson"], runner.home, work)
    if status != 0 or not os.path.exists(out):
        return None
    with open(out, errors="replace") as stream:
        try:
            scene = json.load(stream)
        except ValueError:
            return None
    return assimp_scene_labels(scene)


def assimp_default_material(material):
    """The material assimp makes up for meshes a file gives none (an OBJ
    without materials): "DefaultMaterial", grey #999999, no part of the file."""
    values = dict((item.get("key"), item.get("value")) for item in material.get("properties", []))
    diffuse = values.get("$clr.diffuse")
    return values.get("?mat.name") == "DefaultMaterial" and isinstance(diffuse, list) \
        and all(abs(v - 0.6) < 1e-6 for v in diffuse[:3])


def assimp_scene_labels(scene):
    """The labels of assimp's JSON scene (see assimp_labels)."""
    labels = {level: [] for level in LEVELS + ["placed"]}
    # A node that only places a camera, a light or a bone carries no
    # geometry: whether a reader keeps it as an empty node (ours of Collada
    # do) or not (ours of FBX), its name is not compared ("placed").
    placed = set(item.get("name") for key in ("cameras", "lights") for item in scene.get(key, []))
    # ... and the target assimp's FBX reader places a camera or light's aim by.
    placed |= set(name + ".Target" for name in list(placed) if name)
    placed |= set(bone.get("name") for mesh in scene.get("meshes", []) for bone in mesh.get("bones", []))
    nodes = [scene.get("rootnode") or {}]
    while nodes:
        node = nodes.pop()
        if node.get("name") and node["name"] in placed and not node.get("meshes"):
            labels["placed"].append(node["name"])
        elif node.get("name"):
            labels["products"].append(node["name"])
        nodes += node.get("children", [])
    used = set(m.get("materialindex") for m in scene.get("meshes", []))
    for index, material in enumerate(scene.get("materials", [])):
        if index not in used or assimp_default_material(material):
            continue
        for item in material.get("properties", []):
            if item.get("key") == "?mat.name" and item.get("value"):
                labels["materials"].append(item["value"])
            elif item.get("key") == "$clr.diffuse" and isinstance(item.get("value"), list):
                labels["subshape_colours"].append(hex_colour(item["value"]))
    return {level: sorted(set(values)) for level, values in labels.items()}


def rhino_labels(text):
    """rhino3dm's names (objects, block definitions), layers and colours
    (each object's draw colour and the diffuse colour of a material the
    object sets itself) of the objects the converter reads: geometry that is
    not hidden. The layers are those that hold such an object: a layer of
    nothing (or of lights alone) carries no name or colour of the model."""
    labels = {level: [] for level in LEVELS}
    materials, layers = [], []
    kept = False
    for line in text.split("\n"):
        words = line.split("\t")
        if words[0] == "layer" and len(words) > 1:
            layers.append(words[1])
        elif words[0] == "material" and len(words) > 3:
            materials.append(words[3])
        elif words[0] == "block" and len(words) > 1 and words[1]:
            labels["products"].append(words[1])
        elif words[0] == "object" and len(words) > 9:
            kept = int(words[1]) in GEOMETRY_TYPES
            name, layer = words[9], int(words[3])
        elif words[0] == "look" and len(words) > 5 and kept:
            if words[5] == "1":
                continue
            if 0 <= layer < len(layers):
                labels["layers"].append(layers[layer])
            if name:
                labels["instances"].append(name)
            labels["instance_colours"].append(hex_colour([int(c) / 255.0 for c in words[1].split(",")]))
            if words[2] == "1" and 0 <= int(words[3]) < len(materials):
                labels["instance_colours"].append(hex_colour([int(c) / 255.0 for c in materials[int(words[3])].split(",")]))
    return {level: sorted(set(values)) for level, values in labels.items()}


def ifc_labels(figures):
    """web-ifc's names of the meshed products and of the spatial structure,
    its layers, and the colours of the meshes (white, web-ifc's colour of
    an item without style, only where the file holds a white colour)."""
    labels = {level: [] for level in LEVELS}
    for product in figures.get("products", []):
        if product.get("name"):
            labels["instances"].append(product["name"])
        colours = [hex_colour(c.split()) for c in product.get("colours", [])]
        labels["instance_colours"] += [c for c in colours if c != "#FFFFFF" or figures.get("white")]
    labels["products"] = [e["name"] for e in figures.get("spatial", []) if e.get("name")]
    labels["layers"] = [n for n in figures.get("layers", []) if n]
    return {level: sorted(set(values)) for level, values in labels.items()}


def label_cell(compare):
    """One table cell: the class, then per pool that differs the counts and
    the first few names lost (-) and extra (+)."""
    if not compare:
        return ""
    words = [compare["class"]]
    for pool in ("names", "layers", "colours"):
        item = compare[pool]
        if item["lost_count"] or item["extra_count"]:
            words.append("%s %d/%d%s%s" % (pool, item["ours"], item["oracle"],
                                           " -" + ",".join(item["lost"][:3]) if item["lost"] else "",
                                           " +" + ",".join(item["extra"][:3]) if item["extra"] else ""))
    table_only = compare.get("table_only", {})
    if table_only.get("count"):
        words.append("table only %d %s" % (table_only["count"], ",".join(table_only["colours"][:3])))
    return "; ".join(words).replace("|", "/")


# --- the whole --------------------------------------------------------------------------------------------------


def check_unread(runner, source, work):
    """A file of a format the converter does not read: refused, in its
    words (the first ERROR that is not the run's own "Failed to import")."""
    conv = runner.convert(source, [os.path.join(work, os.path.basename(source) + ".xml")], work)
    record = {"kind": "unread", "conv": conv}
    reasons = [m for m in conv["messages"] if m.startswith("ERROR") and "Failed to import" not in m]
    record["refusal"] = reasons[0] if reasons else ""
    record["class"] = "timeout" if conv["status"] is None else "refused" if conv["status"] != 0 else "silent"
    return record


def check(runner, source, roundtrip, keep):
    work = tempfile.mkdtemp(prefix="corpus")
    kind = kind_of(source)
    start = time.time()
    try:
        if kind == "brep":
            record = check_brep(runner, source, work, roundtrip)
        elif kind == "mesh":
            record = check_mesh(runner, source, work, roundtrip)
        elif kind == "native":
            record = check_native(runner, source, work, roundtrip)
        elif kind == "dxf":
            record = check_dxf(runner, source, work, roundtrip)
        elif kind == "unread":
            record = check_unread(runner, source, work)
        else:
            record = check_other(runner, source, work, kind, roundtrip)
        if record.get("labels_raw"):
            record["labels"] = sort_labels(record["labels_raw"], source, record["conv"])
    except Exception as error:  # one file's fault is that file's row
        record = {"kind": kind, "class": "error", "error": repr(error)}
    finally:
        if not keep:
            shutil.rmtree(work, ignore_errors=True)
    record["file"] = source
    record["seconds"] = round(time.time() - start, 1)
    return record


def sources_of(path, sample):
    if os.path.isfile(path):
        return [path]
    found = []
    for folder, _, files in os.walk(path):
        found += [os.path.join(folder, f) for f in files if kind_of(f)]
    found.sort()
    if sample and len(found) > sample:
        step = len(found) / sample
        found = [found[int(i * step)] for i in range(sample)]
    return found


def summary(label, records):
    counts = {c: 0 for c in CLASSES}
    for r in records:
        counts[r["class"]] = counts.get(r["class"], 0) + 1
    words = ["%d %s" % (n, c) for c, n in counts.items() if n or c in CLASSES[:4]]
    return "%s: %d files: %s" % (label, len(records), ", ".join(words)) + label_summary(records)


def label_summary(records):
    """The names and colours of the files both sides read: how many agree,
    agree by rule, differ, or differ and were told; how many carry none."""
    compared = [r["labels"] for r in records if r.get("labels")]
    if not compared:
        return ""
    counts = collections.Counter(c["class"] for c in compared)
    bare = sum(1 for c in compared if c["class"] == "equal" and not any(c[p]["oracle"] for p in ("names", "layers", "colours")))
    table = sum(1 for c in compared if c.get("table_only", {}).get("count"))
    return "; names/colours of %d: %s (%d with none%s)" % (
        len(compared), ", ".join("%d %s" % (counts.get(c, 0), c) for c in LABEL_CLASSES), bare,
        ", %d with colours of OCCT's table alone, not compared" % table if table else "")


def figure_text(record, side):
    got = record.get(side)
    if not got or not got.get("read"):
        return "unread"
    if "length" in got and (got.get("length") or not got.get("triangles")):
        return "%d tri, area %.6g, %d seg, length %.6g%s" % (
            got.get("triangles", 0), got.get("area", 0.0), got.get("segments", 0), got["length"],
            ", %d solids" % got["solids"] if got.get("solids") else "")
    if "triangles" in got:
        return "%d tri, area %.6g" % (got["triangles"], got["area"])
    if "products" in got:
        return "%d products, vol %.6g" % (got["products"], got["volume"])
    if "objects" in got:
        return "%d objects, %s faces" % (got["objects"], got["faces"])
    return "%d sol %d fac, area %.9g, vol %.9g" % (got["solids"], got["faces"], got["area"], got["volume"])


def markdown(records, roundtrip):
    lines = ["| file | class | change | oracle | ours | status | first ERROR | names/colours | quantities |",
             "|---|---|---|---|---|---|---|---|---|"]
    for r in records:
        if r["class"] == "equal":
            continue
        errors = [m for m in r.get("conv", {}).get("messages", []) if m.startswith("ERROR")]
        if r.get("refusal"):
            errors = [r["refusal"]]
        lines.append("| %s | %s | %s | %s | %s | %s | %s | %s | %s |" % (
            os.path.basename(r["file"]), r["class"], "%.2e" % r["change"] if "change" in r else "",
            figure_text(r, "oracle"), figure_text(r, "ours"), r.get("conv", {}).get("status"),
            (errors[0][:120] if errors else "").replace("|", "/"), label_cell(r.get("labels")),
            quantity_cell(r.get("quantities"))))
    lines += ["", "Names and colours that are not equal:", "",
              "| file | names/colours | quantities |", "|---|---|---|"]
    for r in records:
        if r.get("labels") and r["labels"]["class"] != "equal":
            lines.append("| %s | %s | %s |" % (os.path.basename(r["file"]), label_cell(r["labels"]),
                                                quantity_cell(r.get("quantities"))))
    quantified = [r for r in records if r.get("quantities") and r["class"] == "equal" and r["quantities"].get("differ")]
    if quantified:
        lines += ["", "IFC files equal by their box whose stated quantities tell ours and web-ifc's apart:", "",
                  "| file | quantities |", "|---|---|"]
        for r in quantified:
            lines.append("| %s | %s |" % (os.path.basename(r["file"]), quantity_cell(r["quantities"])))
    if roundtrip:
        lines += ["", "| file | " + " | ".join(BREP_WRITERS) + " |", "|---|" + "---|" * len(BREP_WRITERS)]
        for r in records:
            cells = r.get("roundtrip")
            if cells and any(c != "ok" for c in cells.values()):
                lines.append("| %s | %s |" % (os.path.basename(r["file"]),
                                              " | ".join(cells.get(w, "") for w in BREP_WRITERS)))
    return "\n".join(lines) + "\n"


def roundtrip_key(cell):
    """A round-trip cell's column in the summary: what is lost first, else
    how far the figures moved."""
    if cell == "ok" or cell in ("unread", "refused", "timeout"):
        return cell
    items = cell.split(", ")
    for word in ("reversed", "solids", "faces"):
        if any(item.split()[0] == word for item in items):
            return word
    if any(item.startswith("invalid") or item.startswith("rhino3dm") for item in items):
        return "invalid"
    # "volume 2.0e-05", and a solid's own "solid 3/8 volume 1.1e-04".
    changes = [float(item.split()[-1]) for item in items
               if item.split()[0] in ("volume", "area") or item.startswith("solid ")]
    change = max(changes)
    return "<=1e-5" if change <= 1e-5 else "<=1e-3" if change <= SMALL else ">1e-3"


ROUNDTRIP_KEYS = ["ok", "<=1e-5", "<=1e-3", ">1e-3", "faces", "solids", "reversed", "invalid", "unread", "refused",
                  "timeout"]


def roundtrip_summary(records):
    """Per writer: how many sources come back as they were (within 1e-6),
    how many move their figures by how much, lose faces or solids, turn
    inside out, or do not come back."""
    lines = ["%-5s %s" % ("", " ".join("%8s" % k for k in ROUNDTRIP_KEYS))]
    for writer in BREP_WRITERS:
        counts = collections.Counter(roundtrip_key(r["roundtrip"][writer]) for r in records if r.get("roundtrip"))
        lines.append("%-5s %s" % (writer, " ".join("%8d" % counts.get(k, 0) for k in ROUNDTRIP_KEYS)))
    return lines


def writers_summary(records):
    """Per mesh writer: the classes of its outputs read back against the
    source's oracle (refused: not written; unread: its reader read
    nothing)."""
    lines = []
    for writer in MESH_WRITERS:
        counts = collections.Counter(r["writers"][writer]["class"] for r in records if r.get("writers"))
        if counts:
            lines.append("%s: %s" % (writer, ", ".join("%d %s" % (n, c) for c, n in sorted(counts.items()))))
    return lines


def write_markdown(path, lines, every, roundtrip):
    with open(path, "w") as stream:
        stream.write("\n".join("- " + l for l in lines) + "\n\n")
        written = writers_summary(every)
        if written:
            stream.write("Mesh writers, read back:\n\n" + "\n".join("- " + l for l in written) + "\n\n")
        if roundtrip:
            stream.write("```\n" + "\n".join(roundtrip_summary(every)) + "\n```\n\n")
        stream.write(markdown(every, roundtrip))


def refilter_cell(cell):
    """A round-trip cell of an earlier run by the rules as they stand: no
    solid's place, nor a single solid's volume and area (the totals')."""
    def kept(item):
        if not item.startswith("solid "):
            return True
        _, which, key, _ = item.split()
        return key != "place" and not which.endswith("/1")
    items = [item for item in cell.split(", ") if kept(item)]
    return ", ".join(items) if items else "ok"


def resort(args):
    """The names and colours of an earlier run sorted by the rules as they
    stand now, without running anything again."""
    for path in args.paths:
        records = [json.loads(line) for line in open(path)]
        for r in records:
            if r.get("kind") == "mesh" and r.get("writers"):
                if "facets" not in r:
                    r["facets"] = suffix_of(r["file"]) in VRML_SOURCES and vrml_primitives(r["file"])
                classify_mesh(r)
            if r.get("labels_raw"):
                r["labels"] = sort_labels(r["labels_raw"], r["file"], r["conv"])
            if r.get("roundtrip"):
                r["roundtrip"] = {w: refilter_cell(c) for w, c in r["roundtrip"].items()}
        corpora = []
        for r in records:
            if r["corpus"] not in corpora:
                corpora.append(r["corpus"])
        lines = [summary(c, [r for r in records if r["corpus"] == c]) for c in corpora]
        print("\n".join(lines))
        roundtrip = any(r.get("roundtrip") for r in records)
        write_markdown(path.rsplit(".", 1)[0] + ".md", lines, records, roundtrip)
        with open(path, "w") as stream:
            for r in records:
                stream.write(json.dumps(r) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("paths", nargs="+")
    parser.add_argument("--build", default=os.path.join(ROOT, "build/ci"))
    parser.add_argument("--peer", default=os.path.join(ROOT, "build/bench/bench/bench_BRepWriters_FiguresPeer"))
    parser.add_argument("--oracles", default=os.path.join(ROOT, "build/ci/bin"),
                        help="the folder of vrml_coin_oracle (this checkout's ci build)")
    parser.add_argument("--dxf-figures", default=os.path.join(ROOT, "build/bench/bench/bench_DXF_ModelFigures"),
                        help="the driver of the library's DXF reader whose reading is judged")
    parser.add_argument("-j", type=int, default=4)
    parser.add_argument("--timeout", type=float, default=120)
    parser.add_argument("--memory", type=int, default=6 * 1024 ** 3)
    parser.add_argument("--roundtrip", action="store_true")
    parser.add_argument("--out", default="corpus-results")
    parser.add_argument("--label", default=None, help="the name of the run in the output files")
    parser.add_argument("--sample", type=int, default=0, help="at most N files of each PATH, evenly spread")
    parser.add_argument("--keep", action="store_true", help="keep each file's work folder")
    parser.add_argument("--resort", action="store_true",
                        help="PATH is a JSON-lines file of an earlier run: sort its meshes' figures and its names "
                             "and colours again, write its summary and table anew")
    args = parser.parse_args()
    if args.resort:
        return resort(args)
    # Every conversion runs in a work folder of its own: a path given
    # relative to here would name nothing there, and each file would come
    # out refused.
    args.build, args.peer = os.path.abspath(args.build), os.path.abspath(args.peer)
    args.oracles, args.dxf_figures = os.path.abspath(args.oracles), os.path.abspath(args.dxf_figures)
    args.paths = [os.path.abspath(p) for p in args.paths]
    if not os.access(os.path.join(args.build, "bin/tornavellconv"), os.X_OK):
        sys.exit("corpus_check.py: no converter at %s" % os.path.join(args.build, "bin/tornavellconv"))
    runner = Runner(args)
    os.makedirs(args.out, exist_ok=True)
    label = args.label or "run"
    results = os.path.join(args.out, label + ".jsonl")
    lines = []
    every = []
    with open(results, "w") as stream, concurrent.futures.ThreadPoolExecutor(args.j) as pool:
        for path in args.paths:
            sources = sources_of(path, args.sample)
            records = []
            for record in pool.map(lambda s: check(runner, s, args.roundtrip, args.keep), sources):
                record["corpus"] = path
                stream.write(json.dumps(record) + "\n")
                stream.flush()
                records.append(record)
            lines.append(summary(path, records))
            print(lines[-1], flush=True)
            every += records
    write_markdown(os.path.join(args.out, label + ".md"), lines, every, args.roundtrip)
    if args.roundtrip:
        print("\n".join(roundtrip_summary(every)))
    shutil.rmtree(runner.home, ignore_errors=True)


if __name__ == "__main__":
    main()
