"""ezdxf as the DXF tests' oracle.

fixtures <folder>: writes DXF drawings with ACIS solids made by ezdxf and
  prints "<file> <volume>..." with the volume of each solid's polyhedron,
  in drawing units, and "<file>-$INSUNITS <n>": the drawing's unit.
check <file>: reads a drawing, audits it and prints "errors <n>",
  "<entity type> <count>" per type of the model space, and
  "3DFACE-triangles <n>": the triangles its 3DFACEs make (a corner that
  repeats the one before it, the first after the last, makes none),
  "3DFACE-box <min x y z> <max x y z>" over the corners of the faces with
  triangles, as drawn, and "$INSUNITS <n>" and "$MEASUREMENT <n>" where
  the header holds them, and "segments <n>": the straight segments of its
  LINEs and LWPOLYLINEs, and "LWPOLYLINE-box <min x y z> <max x y z>" of
  the latter's vertices in world coordinates.
"""
import os
import sys

import ezdxf
from ezdxf.acis import api as acis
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
    drawn = [v for e in doc.modelspace().query("LWPOLYLINE") for v in e.vertices_in_wcs()]
    if drawn:
        low = [min(c[k] for c in drawn) for k in range(3)]
        high = [max(c[k] for c in drawn) for k in range(3)]
        print("LWPOLYLINE-box", " ".join("%.17g" % v for v in low + high))
    for kind in sorted(counts):
        print(kind, counts[kind])


if __name__ == "__main__":
    if sys.argv[1] == "fixtures":
        fixtures(sys.argv[2])
    elif sys.argv[1] == "check":
        check(sys.argv[2])
    else:
        sys.exit("unknown command " + sys.argv[1])
