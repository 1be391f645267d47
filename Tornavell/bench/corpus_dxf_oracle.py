#!/usr/bin/python3
"""ezdxf (Debian's python3-ezdxf) as the corpus check's independent reader of
DXF drawings: what the model space draws, the inserts placed (nested ones
too), in millimetres by the drawing's $INSUNITS (none stated: millimetres).

  corpus_dxf_oracle.py FILE.dxf

prints one JSON object:
  {"read": true, "insunits": n, "unit": millimetres per drawing unit,
   "triangles": n, "degenerate": n, "area": mm2 (3DFACE, SOLID, TRACE,
     polyface and polygon meshes, MESH: a face of n corners is n - 2
     triangles, its area the polygon's),
   "segments": n (the straight segments of LINE, LWPOLYLINE, POLYLINE
     and of the outlines of the curves' paths),
   "length": mm (every line and curve: ezdxf's paths, whose cubic curves
     stand within 3e-4 of an arc, flattened to 1e-6 of the drawing's size),
   "straight_length": mm (the straight segments alone),
   "points": 0 (the reader reads no POINT), "solids": n (3DSOLID, BODY,
     REGION: counted, not measured),
   "box": [minx, miny, minz, maxx, maxy, maxz] (mm) of what is measured,
   "face_box": the same of the faces alone (what a mesh's STL holds),
   "types": {type: count} of every entity drawn, inserts expanded,
   "unmeasured": {type: count} of those neither measured nor counted above
     (text, hatches, images, dimensions ...),
   "faults": {what: count} of the entities ezdxf 0.18 itself fails on or
     leaves out of an insert (a spline it cannot draw, an entity of a block
     inserted with a z scale of zero it cannot place ...): the oracle's
     faults, not the reader's,
   "layers": [names of the layers that hold a measured entity]}
or {"read": false, "error": ...}.

Only what the library's reader reads is measured: the entities of the kinds
it names at WARNING as not read (POINT, SOLID, TRACE, HELIX, DIMENSION,
LEADER, MLINE, MULTILEADER, ACAD_TABLE ...) are counted among the
unmeasured, and the lines and faces ezdxf draws for them are not measured.

A SOLID or TRACE is a face of its four corners (the third and fourth
swapped, as the format draws them); a 3DFACE whose last corner repeats the
one before it a triangle. A corner that repeats the one before it makes no
triangle, and a face of fewer than three corners none.
"""
import collections
import json
import logging
import math
import re
import sys

import ezdxf
from ezdxf import bbox, disassemble, path
from ezdxf.math import Vec3

# Millimetres per unit of $INSUNITS; 0 (no unit) is taken as millimetres.
INSUNITS = {0: 1.0, 1: 25.4, 2: 304.8, 3: 1609344.0, 4: 1.0, 5: 10.0, 6: 1000.0, 7: 1e6, 8: 25.4e-6,
            9: 0.0254, 10: 914.4, 11: 1e-7, 12: 1e-6, 13: 1e-3, 14: 100.0, 15: 1e4, 16: 1e5,
            17: 1e12, 18: 1.495978707e14, 19: 9.4607304725808e18, 20: 3.0856776e19, 21: 304.8006096,
            22: 25.4000508, 23: 914.4018288, 24: 1609347.2187}
LINES = {"LINE", "LWPOLYLINE", "ARC", "CIRCLE", "ELLIPSE", "SPLINE"}
FACES = {"3DFACE", "MESH"}
SOLIDS = {"3DSOLID", "BODY", "REGION"}
# The kinds the library's reader reads (DXFRM_Drawing): an entity of another
# kind is not measured, nor what ezdxf draws for it.
READ = LINES | FACES | SOLIDS | {"3DLINE", "POLYLINE", "INSERT"}


class Faults(logging.Handler):
    """The entities ezdxf leaves out of an insert it expands, by kind and
    why, as it logs them."""

    PATTERN = re.compile(r'Ignoring (\w+)\(.*?\): "(.*)"')

    def __init__(self):
        super().__init__(logging.DEBUG)
        self.counts = collections.Counter()

    def emit(self, record):
        match = self.PATTERN.search(record.getMessage())
        if match:
            self.counts["%s (%s)" % match.groups()] += 1


class Figures:
    def __init__(self):
        self.triangles = self.degenerate = self.segments = self.points = self.solids = 0
        self.area = self.length = self.straight = 0.0
        self.lo = [math.inf] * 3
        self.hi = [-math.inf] * 3
        self.face_lo = [math.inf] * 3
        self.face_hi = [-math.inf] * 3
        self.layers = set()

    def add_point(self, point):
        for k in range(3):
            self.lo[k] = min(self.lo[k], point[k])
            self.hi[k] = max(self.hi[k], point[k])

    def add_face_point(self, point):
        for k in range(3):
            self.face_lo[k] = min(self.face_lo[k], point[k])
            self.face_hi[k] = max(self.face_hi[k], point[k])

    def add_face(self, corners):
        kept = []
        for corner in corners:
            if not kept or not corner.isclose(kept[-1], abs_tol=0.0):
                kept.append(corner)
        if len(kept) > 1 and kept[-1].isclose(kept[0], abs_tol=0.0):
            kept.pop()
        for corner in corners:
            self.add_point(corner)
            self.add_face_point(corner)
        if len(kept) < 3:
            return
        normal = Vec3()
        for i, corner in enumerate(kept):
            normal += corner.cross(kept[(i + 1) % len(kept)])
        area = 0.5 * normal.magnitude
        self.triangles += len(kept) - 2
        self.degenerate += len(kept) - 2 if area == 0.0 else 0
        self.area += area

    def add_path(self, path, distance):
        start = path.start
        self.add_point(start)
        for command in path.commands():
            if command.type == 1:  # a straight segment
                self.segments += 1
                step = start.distance(command.end)
                self.length += step
                self.straight += step
                self.add_point(command.end)
            elif command.type in (2, 3):  # a quadratic or cubic Bezier segment
                if command.type == 2:
                    from ezdxf.math import Bezier3P as Curve
                    curve = Curve((start, command.ctrl, command.end))
                else:
                    from ezdxf.math import Bezier4P as Curve
                    curve = Curve((start, command.ctrl1, command.ctrl2, command.end))
                points = list(curve.flattening(distance))
                for a, b in zip(points, points[1:]):
                    self.length += a.distance(b)
                for p in points:
                    self.add_point(p)
            else:  # a move: a new polyline
                self.add_point(command.end)
            start = command.end


class Undrawn:
    """An entity ezdxf could not expand (a LEADER of one vertex ...): counted
    among the unmeasured, under its type."""

    def __init__(self, entity):
        self.kind = entity.dxftype() + " (ezdxf failed)"

    def dxftype(self):
        return self.kind


def decompose(entities):
    """ezdxf's recursive decomposition (inserts, nested ones too, and the
    entities drawn by sub-entities: dimensions, leaders, multi-lines), an
    entity it cannot expand kept as Undrawn rather than ending the whole."""
    for entity in entities:
        if entity.dxftype() not in READ:
            yield entity
        elif isinstance(entity, disassemble.Insert):
            try:
                if entity.mcount > 1:
                    parts = list(entity.multi_insert())
                else:
                    parts = list(entity.attribs) + list(disassemble.virtual_entities(entity))
            except Exception:
                yield Undrawn(entity)
                continue
            yield from decompose(parts)
        elif isinstance(entity, disassemble.SupportsVirtualEntities):
            try:
                parts = list(disassemble.virtual_entities(entity))
            except Exception:
                yield Undrawn(entity)
                continue
            yield from decompose(parts)
        else:
            yield entity


def mesh_faces(mesh):
    for face in mesh.faces:
        yield [Vec3(mesh.vertices[i]) for i in face]


def measure_entity(entity, kind, figures, distance):
    """Adds one entity to the figures; False for one that is not measured."""
    if kind == "3DFACE":
        figures.add_face([Vec3(v) for v in entity.wcs_vertices()])
    elif kind == "MESH" or (kind == "POLYLINE" and (entity.is_poly_face_mesh or entity.is_polygon_mesh)):
        primitive = disassemble.make_primitive(entity)
        if primitive.mesh is None:
            return False
        for face in mesh_faces(primitive.mesh):
            figures.add_face(face)
    elif kind in LINES or kind == "POLYLINE":
        # The centre line: a polyline with a width is its path too (its
        # primitive would be the filled trace).
        figures.add_path(path.make_path(entity), distance)
    elif kind in SOLIDS:
        figures.solids += 1
    else:
        return False
    return True


def stated_units(doc, path):
    """$INSUNITS as the file states it, 0 where it states none: ezdxf gives a
    drawing of no HEADER section the header of a new drawing, whose unit is
    metres."""
    with open(path, "rb") as stream:
        stated = b"$INSUNITS" in stream.read()
    return doc.header.get("$INSUNITS", 0) if stated else 0


def measure(doc, units):
    """The figures of the drawing's model space, units: its $INSUNITS."""
    msp = doc.modelspace()
    figures = Figures()
    types = collections.Counter()
    unmeasured = collections.Counter()
    faults = Faults()
    logger = logging.getLogger("ezdxf")
    logger.addHandler(faults)
    logger.setLevel(logging.DEBUG)
    logger.propagate = False
    try:
        entities = list(decompose(msp))
    finally:
        logger.removeHandler(faults)
    # Curves flattened to a millionth of the drawing's extents.
    drawn = [e for e in entities if e.dxftype() in LINES | FACES | {"POLYLINE"}]
    try:
        ext = bbox.extents(drawn)
    except Exception:  # one entity ezdxf cannot draw: the others'
        ext = bbox.BoundingBox()
        for entity in drawn:
            try:
                ext.extend(bbox.extents([entity]))
            except Exception:
                pass
    size = ext.size.magnitude if ext.has_data else 1.0
    distance = max(size * 1e-6, 1e-9)
    for entity in entities:
        kind = entity.dxftype()
        types[kind] += 1
        if isinstance(entity, Undrawn):
            faults.counts[kind] += 1
        try:
            measured = measure_entity(entity, kind, figures, distance)
        except Exception:  # an entity ezdxf cannot draw (a spline of too few knots ...)
            measured = False
            kind += " (ezdxf failed)"
            faults.counts[kind] += 1
        if measured:
            figures.layers.add(entity.dxf.get("layer", "0"))
        else:
            unmeasured[kind] += 1
    scale = INSUNITS.get(units, 1.0)
    box = [v * scale for v in figures.lo + figures.hi] if figures.lo[0] <= figures.hi[0] else []
    face_box = [v * scale for v in figures.face_lo + figures.face_hi] if figures.face_lo[0] <= figures.face_hi[0] else []
    return {"read": True, "insunits": units, "unit": scale, "triangles": figures.triangles,
            "degenerate": figures.degenerate, "area": figures.area * scale ** 2, "segments": figures.segments,
            "length": figures.length * scale, "straight_length": figures.straight * scale,
            "points": figures.points, "solids": figures.solids, "box": box, "face_box": face_box,
            "types": dict(sorted(types.items())), "unmeasured": dict(sorted(unmeasured.items())),
            "faults": dict(sorted(faults.counts.items())), "layers": sorted(figures.layers)}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: corpus_dxf_oracle.py FILE.dxf")
    try:
        doc = ezdxf.readfile(sys.argv[1])
        result = measure(doc, stated_units(doc, sys.argv[1]))
    except Exception as error:  # the reader's fault is the file's answer
        result = {"read": False, "error": "%s: %s" % (type(error).__name__, str(error)[:300])}
    print(json.dumps(result))


if __name__ == "__main__":
    main()
