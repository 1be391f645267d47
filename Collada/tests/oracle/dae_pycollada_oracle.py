#!/usr/bin/python3
"""pycollada (Debian's python3-collada) as an independent reader of Collada
files: what the file's default scene places, in millimetres and Z up.

  dae_pycollada_oracle.py FILE.dae

prints one JSON object:
  {"read": true, "unit": metres per unit, "up_axis": "Y_UP",
   "triangles": n, "degenerate": n (of them, of no area), "area": mm2,
   "box": [minx, miny, minz, maxx, maxy, maxz] (mm, Z up),
   "lines": segments, "length": mm,
   "shapes": [{"node": name, "geometry": id, "material": id, "diffuse": [r, g, b, a] or null,
               "triangles": n, "area": mm2, "box": [...], "lines": n}, ...],
   "nodes": [{"id": ..., "name": ..., "type": "NODE" or "JOINT",
              "holds": [kinds: geometry, controller, camera, light, node]}, ...]
            (every node of the scene, depth first),
   "scene": {"id": ..., "name": ...} (the visual scene),
   "materials": [{"id": ..., "name": ..., "diffuse": [r, g, b, a] or null}, ...] (those the shapes use),
   "unsupported": [what pycollada skipped: strips, fans, ...]}
or {"read": false, "error": ...} when pycollada cannot read the file or its
scene places nothing.

The file's <unit meter> scales every length (1 when absent), and its
<up_axis> is brought to Z by the axes the Collada format defines (X_UP:
right -Y, up +X; Y_UP: right +X, up +Y; Z_UP as is): Y_UP (x, y, z) becomes
(x, -z, y), X_UP (-y, -z, x). A polygon counts as its corners less two
triangles and its area is that of the polygon (Newell's formula, exact for a
planar polygon whatever its triangulation); a polygon or triangle of no area
counts among "degenerate".
"""
import json
import math
import sys

import numpy

import collada
from collada import common, controller, lineset, polygons, polylist, triangleset  # noqa: F401

TO_Z_UP = {
    "X_UP": numpy.array([[0.0, -1.0, 0.0], [0.0, 0.0, -1.0], [1.0, 0.0, 0.0]]),
    "Y_UP": numpy.array([[1.0, 0.0, 0.0], [0.0, 0.0, -1.0], [0.0, 1.0, 0.0]]),
    "Z_UP": numpy.identity(3),
}


def polygon_area(points):
    """The area of a polygon, by Newell's normal of its corners."""
    if len(points) < 3:
        return 0.0
    following = numpy.roll(points, -1, axis=0)
    normal = numpy.cross(points, following).sum(axis=0)
    return 0.5 * float(numpy.linalg.norm(normal))


def diffuse(material):
    """The material's diffuse colour, or None for a texture or none."""
    effect = getattr(material, "effect", None)
    colour = getattr(effect, "diffuse", None)
    if isinstance(colour, tuple) and len(colour) >= 3:
        return [float(c) for c in colour[:4]]
    return None


class Figures:
    def __init__(self):
        self.triangles = self.degenerate = self.lines = 0
        self.area = self.length = 0.0
        self.lo = [math.inf] * 3
        self.hi = [-math.inf] * 3

    def add_points(self, points):
        if len(points):
            self.lo = [min(a, float(b)) for a, b in zip(self.lo, points.min(axis=0))]
            self.hi = [max(a, float(b)) for a, b in zip(self.hi, points.max(axis=0))]

    def box(self):
        return self.lo + self.hi if self.lo[0] <= self.hi[0] else []

    def merge(self, other):
        self.triangles += other.triangles
        self.degenerate += other.degenerate
        self.lines += other.lines
        self.area += other.area
        self.length += other.length
        self.lo = [min(a, b) for a, b in zip(self.lo, other.lo)]
        self.hi = [max(a, b) for a, b in zip(self.hi, other.hi)]


def primitive_figures(primitive, placed):
    """The figures of one bound primitive; placed maps its vertices to
    millimetres, Z up."""
    got = Figures()
    if primitive.vertex is None or not len(primitive.vertex):
        return got
    vertices = placed(numpy.asarray(primitive.vertex, dtype=float))
    index = numpy.asarray(primitive.vertex_index)
    if isinstance(primitive, triangleset.BoundTriangleSet):
        corners = vertices[index.reshape(-1, 3)]
        areas = 0.5 * numpy.linalg.norm(numpy.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0]), axis=1)
        got.triangles = len(areas)
        got.degenerate = int((areas == 0.0).sum())
        got.area = float(areas.sum())
        got.add_points(corners.reshape(-1, 3))
    elif isinstance(primitive, (polylist.BoundPolylist, polygons.BoundPolygons)):
        original = primitive.original
        for start, end in zip(original.polystarts, original.polyends):
            points = vertices[index[start:end]]
            if len(points) < 3:
                continue
            area = polygon_area(points)
            got.triangles += len(points) - 2
            got.degenerate += len(points) - 2 if area == 0.0 else 0
            got.area += area
            got.add_points(points)
    elif isinstance(primitive, lineset.BoundLineSet):
        ends = vertices[index.reshape(-1, 2)]
        got.lines = len(ends)
        got.length = float(numpy.linalg.norm(ends[:, 1] - ends[:, 0], axis=1).sum())
        got.add_points(ends.reshape(-1, 3))
    return got


CHILD_KINDS = ((collada.scene.GeometryNode, "geometry"), (collada.scene.ControllerNode, "controller"),
               (collada.scene.CameraNode, "camera"), (collada.scene.LightNode, "light"), (collada.scene.Node, "node"))


def node_names(nodes, out, seen):
    """Each node's id, name, type (NODE or JOINT) and the kinds of what it
    holds (geometry, controller, camera, light, node)."""
    for node in nodes:
        if not isinstance(node, collada.scene.Node) or id(node) in seen:
            continue
        seen.add(id(node))
        xml = node.xmlnode
        holds = sorted(set(kind for child in node.children for cls, kind in CHILD_KINDS if isinstance(child, cls)))
        out.append({"id": node.id, "name": xml.get("name") if xml is not None else None,
                    "type": xml.get("type", "NODE") if xml is not None else "NODE", "holds": holds})
        node_names(node.children, out, seen)


def geometry_nodes(nodes, owner, out):
    """Each <instance_geometry>'s node: the geometry's id -> the names of
    the nodes that place it (for the shapes' table)."""
    for node in nodes:
        if isinstance(node, collada.scene.Node):
            geometry_nodes(node.children, node.xmlnode.get("name") or node.id, out)
        elif isinstance(node, collada.scene.GeometryNode):
            out.setdefault(node.geometry.id, []).append(owner)
        elif isinstance(node, collada.scene.ControllerNode) and isinstance(node.controller, collada.controller.Skin):
            out.setdefault(node.controller.geometry.id, []).append(owner)


def placed_geometries(scene):
    """Every bound geometry the scene places: those of <instance_geometry>,
    and the skins' geometries in their bind pose (the node's matrix times
    the skin's bind shape matrix), as a reader shows a model that is not
    animated. Morphs are counted as unsupported."""
    for bound in scene.objects("geometry"):
        yield bound, None
    for bound in scene.objects("controller"):
        if isinstance(bound, collada.controller.BoundSkin):
            skin = bound.skin
            yield skin.geometry.bind(numpy.dot(bound.matrix, skin.bind_shape_matrix), bound.materialnodebysymbol), None
        else:
            yield None, type(bound).__name__


def read(path):
    dae = collada.Collada(path, ignore=[common.DaeUnsupportedError, common.DaeBrokenRefError])
    unit = dae.assetInfo.unitmeter or 1.0
    axis = str(dae.assetInfo.upaxis or "Y_UP")
    axis = axis if axis in TO_Z_UP else "Y_UP"
    turn = TO_Z_UP[axis] * (unit * 1000.0)

    def placed(vertices):
        return vertices @ turn.T

    # What it skips of the geometry (strips, fans, unknown primitives), not
    # of shading.
    unsupported = sorted(set(str(e)[:120] for e in dae.errors
                             if isinstance(e, common.DaeUnsupportedError) and "geometry" in str(e).lower()))
    if dae.scene is None:
        return {"read": False, "error": "no scene", "unit": unit, "up_axis": axis, "unsupported": unsupported}
    total = Figures()
    shapes, used = [], {}
    owners = {}
    geometry_nodes(dae.scene.nodes, None, owners)
    for bound, skipped in placed_geometries(dae.scene):
        if bound is None:
            unsupported.append(skipped)
            continue
        geometry_id = bound.original.id
        for primitive in bound.primitives():
            got = primitive_figures(primitive, placed)
            material = getattr(primitive, "material", None)
            colour = diffuse(material) if material is not None else None
            if material is not None:
                used[material.id] = {"id": material.id, "name": material.name, "diffuse": colour}
            total.merge(got)
            shapes.append({"node": (owners.get(geometry_id) or [None])[0], "geometry": geometry_id,
                           "material": material.id if material is not None else None, "diffuse": colour,
                           "triangles": got.triangles, "area": got.area, "box": got.box(), "lines": got.lines})
    nodes = []
    node_names(dae.scene.nodes, nodes, set())
    scene_xml = dae.scene.xmlnode
    scene = {"id": dae.scene.id, "name": scene_xml.get("name") if scene_xml is not None else None}
    return {"read": total.triangles > 0 or total.lines > 0, "unit": unit, "up_axis": axis,
            "triangles": total.triangles, "degenerate": total.degenerate, "area": total.area,
            "box": total.box(), "lines": total.lines, "length": total.length, "shapes": shapes,
            "nodes": nodes, "scene": scene, "materials": sorted(used.values(), key=lambda m: m["id"] or ""),
            "unsupported": unsupported}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: dae_pycollada_oracle.py FILE.dae")
    try:
        result = read(sys.argv[1])
    except Exception as error:  # the reader's fault is the file's answer
        result = {"read": False, "error": "%s: %s" % (type(error).__name__, str(error)[:300])}
    print(json.dumps(result))


if __name__ == "__main__":
    main()
