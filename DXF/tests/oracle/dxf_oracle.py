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
layers <file>: prints "layer <name> <n>" for each layer of the drawing's
  layer table, in its order, with the entities of the model space on it
  ("Defpoints", which ezdxf adds to a drawing without one, left out).
"""
import os
import sys

import ezdxf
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
        low = [min(c[k] for c in corners) for k in range(3)]
        high = [max(c[k] for c in corners) for k in range(3)]
        print("3DFACE-box", " ".join("%.17g" % v for v in low + high))
    print("3DFACE-triangles", triangles)
    segments = counts.get("LINE", 0)
    for entity in doc.modelspace().query("LWPOLYLINE"):
        segments += max(0, len(entity) - 1) + (1 if entity.closed and len(entity) > 2 else 0)
    print("segments", segments)
    print("placed-segments", segments_of(doc.modelspace()))
    drawn = [v for e in doc.modelspace().query("LWPOLYLINE") for v in e.vertices_in_wcs()]
    if drawn:
        low = [min(c[k] for c in drawn) for k in range(3)]
        high = [max(c[k] for c in drawn) for k in range(3)]
        print("LWPOLYLINE-box", " ".join("%.17g" % v for v in low + high))
    for kind in sorted(counts):
        print(kind, counts[kind])


def layers(path):
    doc = ezdxf.readfile(path)
    counts = {}
    for entity in doc.modelspace():
        counts[entity.dxf.layer] = counts.get(entity.dxf.layer, 0) + 1
    for layer in doc.layers:
        if layer.dxf.name != "Defpoints":
            print("layer", layer.dxf.name, counts.get(layer.dxf.name, 0))


if __name__ == "__main__":
    if sys.argv[1] == "fixtures":
        fixtures(sys.argv[2])
    elif sys.argv[1] == "blocks":
        blocks(sys.argv[2])
    elif sys.argv[1] == "check":
        check(sys.argv[2])
    elif sys.argv[1] == "layers":
        layers(sys.argv[2])
    else:
        sys.exit("unknown command " + sys.argv[1])
