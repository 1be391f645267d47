"""ezdxf as the DXF tests' oracle.

fixtures <folder>: writes DXF drawings with ACIS solids made by ezdxf and
  prints "<file> <volume>..." with the volume of each solid's polyhedron,
  in drawing units, and "<file>-$INSUNITS <n>": the drawing's unit.
blocks <folder>: writes drawings of blocks that hold a solid and a
  triangle, inserted 0, 1 and 3 times, turned, scaled (equally and not),
  mirrored, set on another extrusion direction and nested three levels (and one whose blocks
  insert each other, which is only written), and prints for each
  "<file>-solids <n>" (the solids the drawing places: those of its model
  space and those its inserts reach), "<file>-volumes <v>..." of the placed
  solids' polyhedra, "<file>-solid-box <min x y z> <max x y z>" over their
  corners, placed by ezdxf's matrices of the inserts, and
  "<file>-3DFACE-triangles <n>" and "<file>-3DFACE-box ..." of the
  triangles placed the same way (checked against ezdxf's virtual entities
  of the inserts wherever those can hold the placement).
check <file>: reads a drawing, audits it and prints "errors <n>",
  "<entity type> <count>" per type of the model space, and
  "3DFACE-triangles <n>": the triangles its 3DFACEs make (a corner that
  repeats the one before it, the first after the last, makes none),
  "3DFACE-box <min x y z> <max x y z>" over the corners of the faces with
  triangles, as drawn, and "$INSUNITS <n>" and "$MEASUREMENT <n>" where
  the header holds them, and "segments <n>": the straight segments of its
  LINEs and LWPOLYLINEs, and "LWPOLYLINE-box <min x y z> <max x y z>" of
  the latter's vertices in world coordinates, and "placed-segments <n>":
  those segments with the ones ezdxf's virtual entities of the inserts
  add, nested inserts expanded too.
curves <folder>: writes curves.dxf, a drawing of curves alone: ARCs,
  CIRCLEs (one on the extrusion direction (0, 0, -1)), ELLIPSEs, SPLINEs
  (open, of degrees 2 and 3, and rational), an LWPOLYLINE with bulges, and a block of
  a circle and an arc inserted twice (once scaled unequally).
measure <file>...: for each drawing, "file <path>" then the figures of its
  model space, inserts expanded (nested and arrays) by ezdxf's virtual
  entities: "read 0" when ezdxf cannot read it, else "read 1",
  "triangles <n>" and "area <a>" of the 3DFACEs (a corner that repeats
  the one before it makes no triangle), polyface and polygon meshes and
  MESH entities (fans of their faces); "length <l>" of the LINEs,
  POLYLINEs, LWPOLYLINEs, ARCs, CIRCLEs, ELLIPSEs and SPLINEs, flattened
  to 1e-5 of their size; "box <min x y z> <max x y z>" over both;
  "colours <n>" of both, with "colour <r> <g> <b>" each (BYBLOCK
  taking the insert's colour, none in the model space); "solids <n>" of
  the 3DSOLIDs, BODYs and REGIONs placed;
  "kinds <type>..." of the entities of other types, and
  "millimetres <f>" per drawing unit.
layers <file>: prints "layer <name> <n>" for each layer of the drawing's
  layer table, in its order, with the entities of the model space on it
  ("Defpoints", which ezdxf adds to a drawing without one, left out).
"""
import os
import sys

import ezdxf
from ezdxf import units
from ezdxf.acis import api as acis
from ezdxf.math import Vec3
from ezdxf.render import forms


def solid(msp, size, offset):
    body = acis.body_from_mesh(forms.cube().scale_uniform(size).translate(offset))
    entity = msp.add_3dsolid()
    acis.export_dxf(entity, [body])


def fixtures(folder):
    os.makedirs(folder, exist_ok=True)
    cases = {
        "cube.dxf": [(10, (0, 0, 0))],
        "two.dxf": [(10, (0, 0, 0)), (20, (50, 0, 0))],
        "mixed.dxf": [(10, (0, 0, 0))],
        "inches.dxf": [(2, (0, 0, 0))],
    }
    for name, solids in cases.items():
        # ezdxf draws in metres unless told otherwise.
        doc = ezdxf.new("R2000", units=1 if name == "inches.dxf" else 6)
        msp = doc.modelspace()
        for size, offset in solids:
            solid(msp, size, offset)
        if name == "mixed.dxf":
            msp.add_3dface([(100, 0, 0), (110, 0, 0), (110, 10, 0), (100, 10, 0)])
            msp.add_3dface([(100, 0, 5), (110, 0, 5), (110, 10, 5)])
        path = os.path.join(folder, name)
        doc.saveas(path)
        volumes = []
        for entity in ezdxf.readfile(path).modelspace().query("3DSOLID"):
            for body in acis.load_dxf(entity):
                for mesh in acis.mesh_from_body(body):
                    volumes.append(mesh.diagnose().volume())
        print(name, " ".join("%.9g" % v for v in volumes))
        print(name + "-$INSUNITS", ezdxf.readfile(path).header.get("$INSUNITS", 0))


def curves(folder):
    os.makedirs(folder, exist_ok=True)
    doc = ezdxf.new("R2018", units=4)
    msp = doc.modelspace()
    msp.add_arc((0, 0), 10, 30, 300)
    msp.add_arc((50, 0), 5, 300, 30)
    msp.add_circle((0, 40), 7)
    msp.add_circle((20, 40, 3), 4, dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_ellipse((0, 80), major_axis=(20, 10, 0), ratio=0.4, start_param=0.5, end_param=4.0)
    msp.add_ellipse((60, 80, 5), major_axis=(0, 15, 0), ratio=0.25)
    points = [(0, 120), (10, 130), (20, 118), (30, 135), (45, 120)]
    msp.add_open_spline(points, degree=3)
    msp.add_open_spline([(60, 120), (70, 140), (90, 130), (80, 110), (60, 120)], degree=2)
    msp.add_rational_spline([(0, 160), (20, 180), (40, 160)], weights=[1, 3, 1], degree=2)
    msp.add_lwpolyline([(0, 200, 0.5), (20, 200, -1), (40, 200, 0), (40, 220, 0)], format="xyb")
    block = doc.blocks.new("Round")
    block.add_circle((0, 0), 3)
    block.add_arc((0, 0), 5, 0, 90)
    msp.add_blockref("Round", (100, 0))
    msp.add_blockref("Round", (100, 50), dxfattribs={"xscale": 2, "yscale": 1, "rotation": 30})
    doc.saveas(os.path.join(folder, "curves.dxf"))


def fit_splines(folder):
    """Drawings of one SPLINE of fit points alone each: five points in a
    plane; seven in space, with the tangents at its ends; three."""
    os.makedirs(folder, exist_ok=True)
    cases = {
        "plane": ([(0, 0, 0), (10, 5, 0), (20, 0, 0), (30, -5, 0), (40, 0, 0)], None),
        "space": ([(0, 0, 0), (10, 3, 2), (15, 12, 5), (8, 20, 9), (0, 25, 4), (-6, 18, 0), (-3, 7, -3)], ((1, 0, 0), (0, -1, -1))),
        "three": ([(0, 0, 0), (5, 5, 0), (10, 0, 0)], None),
    }
    for name, (points, tangents) in cases.items():
        doc = ezdxf.new("R2000", units=4)
        spline = doc.modelspace().add_spline(fit_points=points)
        if tangents:
            spline.dxf.start_tangent, spline.dxf.end_tangent = tangents
        doc.saveas(os.path.join(folder, name + ".dxf"))


def cube_block(doc, name, base):
    """A block of a 10 unit cube from (0, 0, 0) and a triangle beside it."""
    block = doc.blocks.new(name, base_point=base)
    solid(block, 10, (5, 5, 5))
    block.add_3dface([(0, 0, 0), (10, 0, 0), (0, 10, 10), (0, 10, 10)])
    return block


def block_drawings(folder):
    """name -> drawing; every drawing in millimetres."""
    drawings = {}

    def new(name):
        doc = ezdxf.new("R2000", units=4)
        drawings[name] = doc
        return doc

    doc = new("unused.dxf")
    for k in range(4):
        solid(doc.modelspace(), 10, (20 * k, 0, 0))
    cube_block(doc, "Spare", (0, 0, 0))

    doc = new("once.dxf")
    cube_block(doc, "Cube", (5, 5, 0))
    doc.modelspace().add_blockref("Cube", (100, 0, 0))

    doc = new("thrice.dxf")
    cube_block(doc, "Cube", (5, 5, 0))
    msp = doc.modelspace()
    msp.add_blockref("Cube", (0, 0, 0))
    msp.add_blockref("Cube", (50, 0, 0), dxfattribs={"rotation": 90})
    msp.add_blockref("Cube", (100, 0, 0), dxfattribs={"xscale": 2, "yscale": 2, "zscale": 2})

    doc = new("extruded.dxf")
    cube_block(doc, "Cube", (5, 5, 0))
    msp = doc.modelspace()
    msp.add_blockref("Cube", (10, 20, 30), dxfattribs={"extrusion": (1, 1, 1), "rotation": 30})
    msp.add_blockref("Cube", (-40, 0, 0), dxfattribs={"extrusion": (0, 0.6, -0.8), "xscale": -1.5, "yscale": 1.5, "zscale": 1.5})

    doc = new("nested.dxf")
    cube_block(doc, "Level3", (0, 0, 0))
    level2 = doc.blocks.new("Level2", base_point=(1, 2, 0))
    level2.add_blockref("Level3", (0, 0, 10), dxfattribs={"xscale": 0.5, "yscale": 0.5, "zscale": 0.5})
    level1 = doc.blocks.new("Level1")
    level1.add_blockref("Level2", (20, 0, 0), dxfattribs={"rotation": 45})
    level1.add_blockref("Level2", (0, 30, 0))
    msp = doc.modelspace()
    msp.add_blockref("Level1", (0, 0, 0))
    msp.add_blockref("Level1", (200, 0, 0), dxfattribs={"rotation": 90, "extrusion": (0, 1, 0)})

    doc = new("stretched.dxf")
    cube_block(doc, "Cube", (5, 5, 0))
    doc.blocks.new("Turned").add_blockref("Cube", (0, 0, 0), dxfattribs={"rotation": 45})
    msp = doc.modelspace()
    msp.add_blockref("Cube", (0, 0, 0), dxfattribs={"xscale": 2, "yscale": 3, "zscale": 0.5, "rotation": 30})
    msp.add_blockref("Turned", (100, 0, 0), dxfattribs={"xscale": 1, "yscale": 4, "zscale": 1})

    doc = new("cycle.dxf")
    cube_block(doc, "Inner", (0, 0, 0))
    doc.blocks.new("Outer").add_blockref("Inner", (0, 0, 0))
    doc.blocks.get("Inner").add_blockref("Outer", (50, 0, 0))
    doc.modelspace().add_blockref("Outer", (0, 0, 0))
    return drawings


def placed_solids(layout, matrices, meshes):
    """The solids' polyhedra of a layout, placed by matrices (innermost first)."""
    for entity in layout:
        if entity.dxftype() == "3DSOLID":
            for body in acis.load_dxf(entity):
                for mesh in acis.mesh_from_body(body):
                    for matrix in matrices:
                        mesh.transform(matrix)
                    meshes.append(mesh)
        elif entity.dxftype() == "INSERT":
            placed_solids(entity.block(), [entity.matrix44()] + matrices, meshes)


def placed_faces(layout, matrices, corners):
    """The first three corners of a layout's 3DFACEs, placed by matrices."""
    for entity in layout:
        if entity.dxftype() == "3DFACE":
            points = [Vec3(entity.dxf.get("vtx%d" % i)) for i in range(3)]
            for matrix in matrices:
                points = list(matrix.transform_vertices(points))
            corners.append(points)
        elif entity.dxftype() == "INSERT":
            placed_faces(entity.block(), [entity.matrix44()] + matrices, corners)


def virtual_faces(layout, corners):
    """The same by ezdxf's virtual entities of the inserts."""
    for entity in layout:
        if entity.dxftype() == "3DFACE":
            corners.append([Vec3(entity.dxf.get("vtx%d" % i)) for i in range(3)])
        elif entity.dxftype() == "INSERT":
            virtual_faces(list(entity.virtual_entities()), corners)


def box(points):
    return " ".join("%.17g" % v for v in [min(p[k] for p in points) for k in range(3)] + [max(p[k] for p in points) for k in range(3)])


def blocks(folder):
    os.makedirs(folder, exist_ok=True)
    for name, doc in block_drawings(folder).items():
        path = os.path.join(folder, name)
        doc.saveas(path)
        if name == "cycle.dxf":
            continue
        msp = ezdxf.readfile(path).modelspace()
        meshes = []
        placed_solids(msp, [], meshes)
        print(name + "-solids", len(meshes))
        print(name + "-volumes", " ".join("%.9g" % abs(m.diagnose().volume()) for m in meshes))
        print(name + "-solid-box", box([v for m in meshes for v in m.vertices]))
        faces = []
        placed_faces(msp, [], faces)
        # ezdxf's virtual entities place the faces as the matrices do, but
        # for an insert scaled unequally over a turned insert within: a
        # virtual INSERT cannot hold that skew.
        if name != "stretched.dxf":
            virtual = []
            virtual_faces(msp, virtual)
            assert len(virtual) == len(faces) and all(
                a.isclose(b, abs_tol=1e-9) for f, g in zip(faces, virtual) for a, b in zip(f, g)), name
        print(name + "-3DFACE-triangles", len(faces))
        if faces:
            print(name + "-3DFACE-box", box([c for f in faces for c in f]))


def segments_of(entities):
    """Straight segments of LINEs and LWPOLYLINEs, inserts expanded."""
    count = 0
    for entity in entities:
        if entity.dxftype() == "LINE":
            count += 1
        elif entity.dxftype() == "LWPOLYLINE":
            count += max(0, len(entity) - 1) + (1 if entity.closed and len(entity) > 2 else 0)
        elif entity.dxftype() == "INSERT":
            count += segments_of(list(entity.virtual_entities()))
    return count


def check(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print("errors", len(auditor.errors))
    counts = {}
    triangles = 0
    corners = []
    for name in ("$INSUNITS", "$MEASUREMENT"):
        if name in doc.header:
            print(name, doc.header[name])
    for entity in doc.modelspace():
        counts[entity.dxftype()] = counts.get(entity.dxftype(), 0) + 1
        if entity.dxftype() == "3DFACE":
            face = [entity.dxf.get("vtx%d" % i) for i in range(4) if entity.dxf.hasattr("vtx%d" % i)]
            # A corner that repeats the one before it adds no triangle.
            distinct = [c for i, c in enumerate(face) if not c.isclose(face[i - 1])] if len(face) > 1 else face
            triangles += max(0, len(distinct) - 2)
            if len(distinct) >= 3:
                corners += face
    if corners:
        print("3DFACE-box", box(corners))
    print("3DFACE-triangles", triangles)
    segments = counts.get("LINE", 0)
    for entity in doc.modelspace().query("LWPOLYLINE"):
        segments += max(0, len(entity) - 1) + (1 if entity.closed and len(entity) > 2 else 0)
    print("segments", segments)
    print("placed-segments", segments_of(doc.modelspace()))
    drawn = [v for e in doc.modelspace().query("LWPOLYLINE") for v in e.vertices_in_wcs()]
    if drawn:
        print("LWPOLYLINE-box", box(drawn))
    for kind in sorted(counts):
        print(kind, counts[kind])


WIRES = ("LINE", "POLYLINE", "LWPOLYLINE", "ARC", "CIRCLE", "ELLIPSE", "SPLINE")


class Measure:
    def __init__(self, doc):
        from ezdxf.colors import aci2rgb
        self.doc = doc
        self.aci2rgb = aci2rgb
        self.triangles = 0
        self.area = 0.0
        self.length = 0.0
        self.points = []
        self.colours = set()
        self.solids = 0
        self.kinds = set()

    def colour(self, entity, byblock=None):
        if entity.dxf.hasattr("true_color"):
            return tuple(entity.rgb)
        aci = entity.dxf.get("color", 256)
        if aci == 0:
            return byblock
        if 1 <= aci <= 255:
            return tuple(self.aci2rgb(aci))
        layer = self.doc.layers.get(entity.dxf.layer) if self.doc.layers.has_entry(entity.dxf.layer) else None
        if layer is None:
            return tuple(self.aci2rgb(7))
        if layer.dxf.hasattr("true_color"):
            return tuple(layer.rgb)
        return tuple(self.aci2rgb(abs(layer.dxf.color) or 7))

    def faces(self, faces):
        drawn = False
        for face in faces:
            face = [Vec3(c) for c in face]
            distinct = [c for i, c in enumerate(face) if not c.isclose(face[i - 1])] if len(face) > 1 else face
            for i in range(2, len(distinct)):
                self.triangles += 1
                self.area += 0.5 * (distinct[i - 1] - distinct[0]).cross(distinct[i] - distinct[0]).magnitude
                drawn = True
            if len(distinct) >= 3:
                self.points += distinct
        return drawn

    def wire(self, entity):
        from ezdxf import path
        p = path.make_path(entity)
        controls = list(p.control_vertices())
        if not controls:
            return False
        size = max((Vec3(a) - Vec3(b)).magnitude for a in controls[:1] for b in controls) if len(controls) > 1 else 0.0
        low = [min(c[k] for c in controls) for k in range(3)]
        high = [max(c[k] for c in controls) for k in range(3)]
        size = max(size, (Vec3(high) - Vec3(low)).magnitude)
        points = list(p.flattening(max(size * 1e-5, 1e-12))) if size > 0 else controls
        for i in range(1, len(points)):
            self.length += (points[i] - points[i - 1]).magnitude
        self.points += points
        return True

    def entities(self, entities, depth=0, byblock=None):
        from ezdxf.render import MeshBuilder
        for entity in entities:
            kind = entity.dxftype()
            drawn = False
            if kind == "INSERT":
                if depth < 64 and entity.block() is not None:
                    # ezdxf draws a DIMENSION of the block by its own block:
                    # those entities are no entities of the block's, and no
                    # dimension is read.
                    owner = entity.block().block_record_handle
                    for copy in entity.multi_insert():
                        placed = []
                        for item in copy.virtual_entities():
                            source = item.source_of_copy
                            if source is not None and source.dxf.owner != owner:
                                self.kinds.add("DIMENSION")
                            else:
                                placed.append(item)
                        # What the block draws BYBLOCK takes the insert's colour.
                        self.entities(placed, depth + 1, self.colour(entity, byblock))
                continue
            if kind in ("3DSOLID", "BODY", "REGION"):
                self.solids += 1
                continue
            if kind == "3DFACE":
                drawn = self.faces([[entity.dxf.get("vtx%d" % i) for i in range(4)]])
            elif kind == "POLYLINE" and (entity.is_poly_face_mesh or entity.is_polygon_mesh):
                mesh = MeshBuilder.from_polyface(entity)
                drawn = self.faces([[mesh.vertices[i] for i in face] for face in mesh.faces])
            elif kind == "MESH":
                vertices = list(entity.vertices)
                drawn = self.faces([[vertices[i] for i in face] for face in entity.faces])
            elif kind in WIRES:
                drawn = self.wire(entity)
            else:
                self.kinds.add(kind)
            if drawn:
                rgb = self.colour(entity, byblock)
                if rgb is not None:
                    self.colours.add(rgb)

    def print(self, path):
        print("read 1")
        # Millimetres per drawing unit, as the reader takes $INSUNITS: as
        # the file has it (ezdxf gives a drawing of R12 its own default).
        code = file_units(path)
        if code is None:
            code = self.doc.header.get("$INSUNITS", 0) if self.doc.dxfversion > "AC1009" else 0
        try:
            scale = units.conversion_factor(code, 4) if code else 1.0
        except Exception:
            scale = 1.0
        print("millimetres %.17g" % scale)
        print("triangles", self.triangles)
        print("area %.17g" % self.area)
        print("length %.17g" % self.length)
        if self.points:
            print("box", box(self.points))
        print("colours", len(self.colours))
        for rgb in sorted(self.colours):
            print("colour %d %d %d" % rgb)
        print("solids", self.solids)
        print("kinds", " ".join(sorted(self.kinds)))


def file_units(path):
    """$INSUNITS of a text drawing's header as written, 0 without one; None
    for a binary drawing."""
    with open(path, "rb") as stream:
        head = stream.read(1 << 22)
    if head.startswith(b"AutoCAD Binary DXF"):
        return None
    lines = head.decode("latin-1").replace("\r\n", "\n").replace("\r", "\n").split("\n")
    for i in range(0, len(lines) - 3, 2):
        code, value = lines[i].strip(), lines[i + 1].strip()
        if code == "0" and value == "ENDSEC":
            break
        if code == "9" and value == "$INSUNITS":
            try:
                return int(lines[i + 3].strip())
            except ValueError:
                return 0
    return 0


def measure(paths):
    for path in paths:
        print("file", path)
        try:
            doc = ezdxf.readfile(path)
        except Exception as error:
            print("read 0")
            print("error", str(error).replace("\n", " ")[:200])
            continue
        figures = Measure(doc)
        try:
            figures.entities(doc.modelspace())
        except Exception as error:
            print("error", str(error).replace("\n", " ")[:200])
        figures.print(path)


def solids(path):
    """Each solid of the model space: its colour (its layer's for BYLAYER)
    and its layer."""
    doc = ezdxf.readfile(path)
    figures = Measure(doc)
    for entity in doc.modelspace():
        if entity.dxftype() in ("3DSOLID", "BODY", "REGION"):
            rgb = figures.colour(entity)
            print("solid %d %d %d %s" % (rgb + (entity.dxf.layer,)))


READ = ("3DFACE", "LINE", "3DLINE", "POLYLINE", "LWPOLYLINE", "CIRCLE", "ARC", "ELLIPSE", "SPLINE", "MESH", "INSERT", "3DSOLID", "BODY", "REGION")


def unread(path):
    """The entities of kinds the reader does not read, as often as the model
    space draws them: an insert draws its block (an array insert once a
    copy) and its attributes, not the block's attribute definitions."""
    doc = ezdxf.readfile(path)
    counts = {}

    def walk(entities, depth):
        for entity in entities:
            kind = entity.dxftype()
            if kind == "INSERT":
                if entity.attribs:
                    counts["ATTRIB"] = counts.get("ATTRIB", 0) + len(entity.attribs)
                block = entity.block()
                if block is None or depth >= 64:
                    continue
                copies = max(1, entity.dxf.get("row_count", 1)) * max(1, entity.dxf.get("column_count", 1))
                for _ in range(copies):
                    walk([item for item in block if item.dxftype() != "ATTDEF"], depth + 1)
            elif kind not in READ:
                counts[kind] = counts.get(kind, 0) + 1

    walk(doc.modelspace(), 0)
    for kind, count in sorted(counts.items(), key=lambda item: (-item[1], item[0])):
        print("unread", kind, count)


def names(path):
    """The layers of the model space's entities, as ezdxf's recover mode
    reads them (the code page of $DWGCODEPAGE, \\U+XXXX escapes decoded)."""
    from ezdxf import recover
    doc, _ = recover.readfile(path)
    for name in sorted(set(entity.dxf.layer for entity in doc.modelspace())):
        sys.stdout.buffer.write(("layer " + name + "\n").encode("utf-8"))


def layers(path):
    doc = ezdxf.readfile(path)
    counts = {}
    for entity in doc.modelspace():
        counts[entity.dxf.layer] = counts.get(entity.dxf.layer, 0) + 1
    for layer in doc.layers:
        if layer.dxf.name != "Defpoints":
            print("layer", layer.dxf.name, counts.get(layer.dxf.name, 0))


if __name__ == "__main__":
    COMMANDS = {"fixtures": fixtures, "blocks": blocks, "check": check, "curves": curves, "fitsplines": fit_splines,
                "solids": solids, "unread": unread, "names": names, "layers": layers}
    if sys.argv[1] == "measure":
        measure(sys.argv[2:])
    elif sys.argv[1] in COMMANDS:
        COMMANDS[sys.argv[1]](sys.argv[2])
    else:
        sys.exit("unknown command " + sys.argv[1])
