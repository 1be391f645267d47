#!/usr/bin/env python3
"""The corpus check: every file of a folder that the converter reads, converted
and compared with an independent reader of its format.

  B-rep sources (STEP, IGES, .brep): converted to .brep; both read by the
  kernel's peer (bench_BRepWriters_FiguresPeer: XCAF for STEP and IGES, volume
  and area integrated adaptively to 1e-9), and the validation properties a
  STEP file states. With --roundtrip, also through every B-rep writer (step,
  igs, x_t, x_b, jt, sat, 3dm, brep) and back (STEP, IGES and BRep by the
  kernel; XT, X_B, JT, SAT and 3dm by the converter's own reader to .brep,
  then the kernel), against the source's .brep.
  Meshes (STL, OBJ, DAE, 3DS, VRML, FBX): converted to STL, OBJ, glTF, VRML,
  Collada, FBX, X3D and DXF; the source and the outputs read by assimp (DXF
  by ezdxf): triangles, area, box.
  3dm: converted to .brep; against rhino3dm (B-rep faces, box).
  IFC: converted to .brep; against web-ifc (mesh volume, box).

Each file is sorted into one class:
  equal         area and volume within 1e-5, same solid count (meshes:
                triangles, area and box)
  small         within 1e-3
  told          differs more, and the converter said so (status not 0 or an
                ERROR line)
  silent        differs more, status 0, no ERROR
  oracle-empty  the independent reader reads nothing
  refused       the converter wrote nothing, with a reason
  timeout       the converter ran out of time or memory
One summary line per corpus; a JSON-lines file of every figure and a markdown
table of the differences.

Usage:
  corpus_check.py [--build DIR] [--peer FILE] [-j N] [--timeout S] [--memory BYTES]
                  [--roundtrip] [--out DIR] [--label NAME] [--sample N] PATH...
PATH: folders (searched recursively) or files; each PATH given is one corpus.
The peer is built by the bench preset:
  scripts/build.sh bench -j4 bench_BRepWriters_FiguresPeer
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

BREP_SOURCES = ("step", "stp", "igs", "iges", "brep")
MESH_SOURCES = ("stl", "obj", "dae", "3ds", "wrl", "fbx")
BREP_WRITERS = ["step", "igs", "x_t", "x_b", "jt", "sat", "3dm", "brep"]
KERNEL_READ = ("step", "stp", "igs", "iges", "brep")
MESH_WRITERS = ["stl", "obj", "glb", "wrl", "dae", "fbx", "x3d", "dxf"]

EQUAL = 1e-5
SMALL = 1e-3
ROUNDTRIP = 1e-6
IFC_SMALL = 1e-2
CLASSES = ["equal", "small", "told", "silent", "oracle-empty", "refused", "timeout", "error"]


def kind_of(path):
    suffix = path.rsplit(".", 1)[-1].lower() if "." in os.path.basename(path) else ""
    if suffix in BREP_SOURCES:
        return "brep"
    if suffix in MESH_SOURCES:
        return "mesh"
    if suffix == "3dm":
        return "3dm"
    if suffix == "ifc":
        return "ifc"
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
        self.timeout = args.timeout
        self.memory = args.memory
        self.home = tempfile.mkdtemp(prefix="corpus-home")
        # The plug-in registry is built by the first run; every run after it
        # starts from a copy.
        self.run([self.conv], self.home, self.home)

    def run(self, argv, home, cwd, timeout=None, env=None, bounded=True):
        """(status, output, seconds); status None on a timeout. Node's
        WebAssembly reserves far more address space than it uses: its runs
        are bounded in time only."""
        full = dict(os.environ, HOME=home, **(env or {}))
        start = time.time()
        limit = ["prlimit", "--as=%d" % self.memory, "--"] if bounded else []
        proc = subprocess.Popen(limit + argv, cwd=cwd, env=full,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
        try:
            out, _ = proc.communicate(timeout=timeout or self.timeout)
            status = proc.returncode
        except subprocess.TimeoutExpired:
            os.killpg(proc.pid, signal.SIGKILL)
            out, _ = proc.communicate()
            status = None
        return status, out.decode("utf-8", "replace"), time.time() - start

    def convert(self, source, outputs, work):
        home = os.path.join(work, "home")
        if not os.path.isdir(home):
            shutil.copytree(self.home, home, symlinks=True)
        status, out, seconds = self.run([self.conv, "-i", source, "-e"] + outputs, home, work)
        return {"status": status, "seconds": round(seconds, 2), "messages": messages(out)}

    def figures(self, path, check=False):
        """The peer's JSON line for one B-rep file, or a record of why not."""
        status, out, seconds = self.run([self.peer] + (["--check"] if check else []) + [path], self.home,
                                        os.path.dirname(path) or ".")
        for line in out.splitlines():
            if line.startswith("{\"path\""):
                record = json.loads(line)
                record["names"] = [n for n in record.get("names", []) if not n.startswith("=>[")]
                record["seconds"] = round(seconds, 2)
                return record
        return {"path": path, "read": False, "peer_status": status, "seconds": round(seconds, 2)}


def messages(out):
    """The converter's ERROR and WARNING lines, each once, in order."""
    seen = []
    for line in out.splitlines():
        line = line.strip()
        if (line.startswith("ERROR") or line.startswith("WARNING")) and line not in seen:
            seen.append(line[:300])
    return seen[:40]


# --- B-rep sources --------------------------------------------------------------------------------------


def brep_change(ours, oracle):
    """The largest relative change of area and volume, and whether the
    solid counts agree."""
    change = max(relative(ours["area"], oracle["area"]), relative(ours["volume"], oracle["volume"]))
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


def roundtrip_cell(back, reference):
    """A writer's read-back against the source's .brep, within 1e-6."""
    if not back or not back.get("read"):
        return "unread"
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
    return "ok" if not faults else ", ".join(faults)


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
        cells[writer] = roundtrip_cell(runner.figures(back), ours)
    return cells, conv


def check_brep(runner, source, work, roundtrip):
    record = {"kind": "brep"}
    oracle = runner.figures(source)
    record["oracle"] = oracle
    name = os.path.basename(source)
    main_out = os.path.join(work, name + ".brep")
    # The source's own run, so that its status and messages are the
    # reader's; the writers of the round trip run apart.
    record["conv"] = runner.convert(source, [main_out], work)
    ours = runner.figures(main_out) if os.path.exists(main_out) else None
    record["ours"] = ours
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
    """What assimp reads: its scene, pretransformed and triangulated, as OBJ."""
    out = os.path.join(work, os.path.basename(path) + ".assimp.obj")
    status, text, _ = runner.run(["assimp", "export", path, out, "-ptv", "-tri"], runner.home, work)
    if status != 0 or not os.path.exists(out):
        return {"read": False}
    return obj_figures(out)


DXF_FIGURES = r"""
import json, math, sys
import ezdxf
from ezdxf import bbox
doc = ezdxf.readfile(sys.argv[1])
faces, area = 0, 0.0
def tri(a, b, c):
    u = [b[k] - a[k] for k in range(3)]; v = [c[k] - a[k] for k in range(3)]
    n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
    return 0.5 * math.sqrt(sum(x * x for x in n))
def polygon(p):
    global faces, area
    for i in range(1, len(p) - 1):
        area += tri(p[0], p[i], p[i + 1]); faces += 1
msp = doc.modelspace()
for e in msp.query("3DFACE"):
    p = [tuple(e.dxf.get(k)) for k in ("vtx0", "vtx1", "vtx2", "vtx3")]
    if p[3] == p[2]: p = p[:3]
    polygon(p)
for e in msp.query("POLYLINE"):
    if e.is_poly_face_mesh or e.is_polygon_mesh:
        for f in e.faces():
            polygon([tuple(v.dxf.location) for v in f if v.is_face_record is False])
for e in msp.query("MESH"):
    for f in e.faces: polygon([tuple(e.vertices[i]) for i in f])
ext = bbox.extents(msp)
print(json.dumps({"read": faces > 0, "triangles": faces, "area": area,
                  "box": list(ext.extmin) + list(ext.extmax) if ext.has_data else []}))
"""


def dxf_figures(runner, path, work):
    status, text, _ = runner.run(["/usr/bin/python3", "-c", DXF_FIGURES, path], runner.home, work)
    for line in text.splitlines():
        if line.startswith("{"):
            return json.loads(line)
    return {"read": False, "error": text[-300:]}


UNIT_SCALES = (1.0, 10.0, 100.0, 1000.0, 25.4, 304.8, 0.001, 0.01, 0.1)


def extents(box):
    return sorted(box[i + 3] - box[i] for i in range(3))


def mesh_change(ours, oracle):
    """The largest relative change of triangles, area and the box's sorted
    extents, once the unit is taken out: the converter writes millimetres and
    Z up where assimp keeps the file's own unit and axes. The unit is the one
    of the usual ones nearest to the ratio of the boxes' largest extents."""
    mine, theirs = extents(ours["box"]), extents(oracle["box"])
    ratio = mine[2] / theirs[2] if theirs[2] > 0 else 1.0
    scale = min(UNIT_SCALES, key=lambda u: abs(math.log(ratio / u)) if ratio > 0 else 0)
    ours["scale"] = scale
    box = max(relative(a / scale, b) for a, b in zip(mine, theirs)) * (1 if theirs[2] else 0)
    # A flat mesh has one extent 0: its change is the others'.
    # Triangles of no area (assimp keeps them, the converter leaves them out)
    # are not counted.
    return max(relative(ours["area"] / scale ** 2, oracle["area"]), box,
               relative(ours["triangles"] - ours.get("degenerate", 0), oracle["triangles"] - oracle.get("degenerate", 0)))


def check_mesh(runner, source, work, roundtrip):
    record = {"kind": "mesh"}
    oracle = assimp_figures(runner, source, work)
    record["oracle"] = oracle
    name = os.path.basename(source)
    outs = [os.path.join(work, "%s.out.%s" % (name, w)) for w in MESH_WRITERS]
    record["conv"] = runner.convert(source, outs, work)
    cells = {}
    for writer, out in zip(MESH_WRITERS, outs):
        if not os.path.exists(out):
            cells[writer] = {"read": False, "class": "refused"}
            continue
        got = dxf_figures(runner, out, work) if writer == "dxf" else assimp_figures(runner, out, work)
        if got.get("read") and oracle.get("read"):
            got["change"] = mesh_change(got, oracle)
            got["class"] = classify(got["change"], record["conv"]["status"], record["conv"]["messages"])
        else:
            got["class"] = "unread"
        cells[writer] = got
    record["writers"] = cells
    record["ours"] = cells["stl"]
    if record["conv"]["status"] is None:
        record["class"] = "timeout"
    elif not oracle.get("read"):
        record["class"] = "oracle-empty"
    elif not cells["stl"].get("read"):
        record["class"] = refused(record["conv"])
    else:
        record["change"] = cells["stl"]["change"]
        record["class"] = cells["stl"]["class"]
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
    """rhino3dm's B-rep faces, solids and the box of its surface-like objects."""
    env = {"NODE_PATH": os.path.join(NPM, "Rhino/node_modules")}
    status, text, _ = runner.run(["node", RHINO_ORACLE, path], runner.home, work, env=env, bounded=False)
    if status != 0 or "\nunread" in text:
        return {"read": False, "error": text[-300:]}
    faces, solids, objects, only_breps = 0, 0, 0, True
    lo, hi = [math.inf] * 3, [-math.inf] * 3
    last_type = None
    unit = 1.0
    for line in text.splitlines():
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
            "solids": solids if only_breps else None, "box": lo + hi if objects else []}


def ifc_figures(runner, path, work):
    """web-ifc's mesh volume and box, all products together, in millimetres."""
    env = {"NODE_PATH": os.path.join(NPM, "IFC/node_modules")}
    status, text, _ = runner.run(["node", IFC_ORACLE, "meshes", path], runner.home, work, env=env, bounded=False)
    if status != 0:
        return {"read": False, "error": text[-300:]}
    volume, products = 0.0, 0
    lo, hi = [math.inf] * 3, [-math.inf] * 3
    for line in text.splitlines():
        words = line.split()
        if len(words) != 8:
            continue
        try:
            numbers = [float(w) for w in words[1:]]
        except ValueError:
            continue
        products += 1
        volume += numbers[0] * 1e9
        for k in range(3):
            lo[k], hi[k] = min(lo[k], numbers[1 + k] * 1e3), max(hi[k], numbers[4 + k] * 1e3)
    return {"read": products > 0, "products": products, "volume": volume, "box": lo + hi if products else []}


def check_other(runner, source, work, kind, roundtrip):
    record = {"kind": kind}
    oracle = rhino_figures(runner, source, work) if kind == "3dm" else ifc_figures(runner, source, work)
    record["oracle"] = oracle
    out = os.path.join(work, os.path.basename(source) + ".brep")
    mesh = os.path.join(work, os.path.basename(source) + ".stl")
    # The .brep holds B-reps alone: a model of meshes is judged by its STL.
    record["conv"] = runner.convert(source, [out, mesh], work)
    ours = runner.figures(out) if os.path.exists(out) else None
    if (not ours or not ours.get("read") or not ours["faces"]) and os.path.exists(mesh):
        ours = dict(assimp_figures(runner, mesh, work), solids=0, faces=0, volume=0.0)
    record["ours"] = ours
    if roundtrip and kind == "3dm" and ours and ours.get("read") and ours["faces"]:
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
    return record


# --- the whole --------------------------------------------------------------------------------------------------


def check(runner, source, roundtrip, keep):
    work = tempfile.mkdtemp(prefix="corpus")
    kind = kind_of(source)
    start = time.time()
    try:
        if kind == "brep":
            record = check_brep(runner, source, work, roundtrip)
        elif kind == "mesh":
            record = check_mesh(runner, source, work, roundtrip)
        else:
            record = check_other(runner, source, work, kind, roundtrip)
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
    return "%s: %d files: %s" % (label, len(records), ", ".join(words))


def figure_text(record, side):
    got = record.get(side)
    if not got or not got.get("read"):
        return "unread"
    if "triangles" in got:
        return "%d tri, area %.6g" % (got["triangles"], got["area"])
    if "products" in got:
        return "%d products, vol %.6g" % (got["products"], got["volume"])
    if "objects" in got:
        return "%d objects, %s faces" % (got["objects"], got["faces"])
    return "%d sol %d fac, area %.9g, vol %.9g" % (got["solids"], got["faces"], got["area"], got["volume"])


def markdown(records, roundtrip):
    lines = ["| file | class | change | oracle | ours | status | first ERROR |", "|---|---|---|---|---|---|---|"]
    for r in records:
        if r["class"] == "equal":
            continue
        errors = [m for m in r.get("conv", {}).get("messages", []) if m.startswith("ERROR")]
        lines.append("| %s | %s | %s | %s | %s | %s | %s |" % (
            os.path.basename(r["file"]), r["class"], "%.2e" % r["change"] if "change" in r else "",
            figure_text(r, "oracle"), figure_text(r, "ours"), r.get("conv", {}).get("status"),
            (errors[0][:120] if errors else "").replace("|", "/")))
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
    for word in ("reversed", "solids", "faces"):
        if word in cell:
            return word
    change = max(float(w.split()[1]) for w in cell.split(", ") if w.split()[0] in ("volume", "area"))
    return "<=1e-5" if change <= 1e-5 else "<=1e-3" if change <= SMALL else ">1e-3"


ROUNDTRIP_KEYS = ["ok", "<=1e-5", "<=1e-3", ">1e-3", "faces", "solids", "reversed", "unread", "refused", "timeout"]


def roundtrip_summary(records):
    """Per writer: how many sources come back as they were (within 1e-6),
    how many move their figures by how much, lose faces or solids, turn
    inside out, or do not come back."""
    lines = ["%-5s %s" % ("", " ".join("%8s" % k for k in ROUNDTRIP_KEYS))]
    for writer in BREP_WRITERS:
        counts = collections.Counter(roundtrip_key(r["roundtrip"][writer]) for r in records if r.get("roundtrip"))
        lines.append("%-5s %s" % (writer, " ".join("%8d" % counts.get(k, 0) for k in ROUNDTRIP_KEYS)))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("paths", nargs="+")
    parser.add_argument("--build", default=os.path.join(ROOT, "build/ci"))
    parser.add_argument("--peer", default=os.path.join(ROOT, "build/bench/bench/bench_BRepWriters_FiguresPeer"))
    parser.add_argument("-j", type=int, default=4)
    parser.add_argument("--timeout", type=float, default=120)
    parser.add_argument("--memory", type=int, default=6 * 1024 ** 3)
    parser.add_argument("--roundtrip", action="store_true")
    parser.add_argument("--out", default="corpus-results")
    parser.add_argument("--label", default=None, help="the name of the run in the output files")
    parser.add_argument("--sample", type=int, default=0, help="at most N files of each PATH, evenly spread")
    parser.add_argument("--keep", action="store_true", help="keep each file's work folder")
    args = parser.parse_args()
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
    with open(os.path.join(args.out, label + ".md"), "w") as stream:
        stream.write("\n".join("- " + l for l in lines) + "\n\n")
        if args.roundtrip:
            stream.write("```\n" + "\n".join(roundtrip_summary(every)) + "\n```\n\n")
        stream.write(markdown(every, args.roundtrip))
    if args.roundtrip:
        print("\n".join(roundtrip_summary(every)))
    shutil.rmtree(runner.home, ignore_errors=True)


if __name__ == "__main__":
    main()
