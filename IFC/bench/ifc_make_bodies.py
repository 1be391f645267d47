#!/usr/bin/env python3
"""Writes IFC models of two kinds for the read benchmark, into a folder the
caller gives (a temporary one); such files are never committed.

  mesh kinds: one closed, terrain-like body (a bumped sphere) of about the
  given number of triangles, at map coordinates in millimetres (around
  2,500,000 / 1,200,000), as
    tfs   IFC4   IfcTriangulatedFaceSet
    pfs   IFC4   IfcPolygonalFaceSet
    brep  IFC2X3 IfcFacetedBrep of triangular IfcPolyLoop faces
    sbsm  IFC2X3 IfcShellBasedSurfaceModel of one IfcClosedShell
  steel: an IFC2X3 steel structure of the given number of bodies, each an
  IfcExtrudedAreaSolid: I-beams (IfcIShapeProfileDef, a quarter of them
  with fillets), plates (IfcRectangleProfileDef) and bolts
  (IfcCircleProfileDef).
  tekla: an IFC2X3 steel and precast model as Tekla Structures writes one,
  larger and curvier than steel: of the given number of bodies about 28%
  are curved, as in Tekla's models (2,636 bodies, 740 of them curved):
  I-beams (a quarter with fillets), rectangular hollow sections, circular
  hollow sections 3 to 8 m long, round bars and bolts, plates, and precast
  slabs less an arc-profile tool (IfcBooleanResult of an extrusion and the
  extrusion of an IfcCompositeCurve of polyline, IfcTrimmedCurve on an
  IfcCircle and polyline).

    python3 IFC/bench/ifc_make_bodies.py /tmp/velto-bench/mesh-brep.ifc brep 17000
    python3 IFC/bench/ifc_make_bodies.py /tmp/velto-bench/steel.ifc steel 2636
    python3 IFC/bench/ifc_make_bodies.py /tmp/velto-bench/tekla.ifc tekla 2636
"""
import math
import os
import sys

_CHARS = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$'


class Writer:
    def __init__(self, out, schema):
        self.out = out
        self.schema = schema
        self.next = 1
        self.guids = 0

    def add(self, text):
        n = self.next
        self.next += 1
        self.out.write('#%d=%s;\n' % (n, text))
        return n

    def guid(self):
        self.guids += 1
        n = self.guids
        s = ''
        for _ in range(22):
            s = _CHARS[n % 64] + s
            n //= 64
        return "'%s'" % s


def num(v):
    return ('%.6f' % v).rstrip('0') if abs(v - round(v)) > 1e-9 else '%d.' % round(v)


def refs(ids):
    return '(' + ','.join('#%d' % i for i in ids) + ')'


def head(w, name):
    w.out.write("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\n"
                "FILE_NAME('%s','2027-01-01T00:00:00',(''),(''),'ifc_make_bodies','ifc_make_bodies','');\n"
                "FILE_SCHEMA(('%s'));\nENDSEC;\nDATA;\n" % (name, w.schema))
    ifc2x3 = w.schema == 'IFC2X3'
    if ifc2x3:
        person = w.add("IFCPERSON($,'Bench',$,$,$,$,$,$)")
        org = w.add("IFCORGANIZATION($,'Velto',$,$,$)")
        po = w.add('IFCPERSONANDORGANIZATION(#%d,#%d,$)' % (person, org))
        app = w.add("IFCAPPLICATION(#%d,'1','ifc_make_bodies','bench')" % org)
        w.owner = '#%d' % w.add('IFCOWNERHISTORY(#%d,#%d,$,.ADDED.,$,$,$,0)' % (po, app))
    else:
        w.owner = '$'
    origin = w.add('IFCCARTESIANPOINT((0.,0.,0.))')
    w.origin2d = w.add('IFCCARTESIANPOINT((0.,0.))')
    w.z = w.add('IFCDIRECTION((0.,0.,1.))')
    w.x = w.add('IFCDIRECTION((1.,0.,0.))')
    w.y = w.add('IFCDIRECTION((0.,1.,0.))')
    w.axis = w.add('IFCAXIS2PLACEMENT3D(#%d,$,$)' % origin)
    w.axis2d = w.add('IFCAXIS2PLACEMENT2D(#%d,$)' % w.origin2d)
    context = w.add("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#%d,$)" % w.axis)
    w.context = context
    units = [w.add('IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)'), w.add('IFCSIUNIT(*,.PLANEANGLEUNIT.,$,.RADIAN.)')]
    unit = w.add('IFCUNITASSIGNMENT(%s)' % refs(units))
    project = w.add("IFCPROJECT(%s,%s,'Bench',$,$,$,$,(#%d),#%d)" % (w.guid(), w.owner, context, unit))
    w.place = w.add('IFCLOCALPLACEMENT($,#%d)' % w.axis)
    site = w.add("IFCSITE(%s,%s,'Site',$,$,#%d,$,$,.ELEMENT.,$,$,$,$,$)" % (w.guid(), w.owner, w.place))
    building = w.add("IFCBUILDING(%s,%s,'Building',$,$,#%d,$,$,.ELEMENT.,$,$,$)" % (w.guid(), w.owner, w.place))
    w.storey = w.add("IFCBUILDINGSTOREY(%s,%s,'Storey',$,$,#%d,$,$,.ELEMENT.,0.)" % (w.guid(), w.owner, w.place))
    w.add('IFCRELAGGREGATES(%s,%s,$,$,#%d,(#%d))' % (w.guid(), w.owner, project, site))
    w.add('IFCRELAGGREGATES(%s,%s,$,$,#%d,(#%d))' % (w.guid(), w.owner, site, building))
    w.add('IFCRELAGGREGATES(%s,%s,$,$,#%d,(#%d))' % (w.guid(), w.owner, building, w.storey))


def tail(w, elements):
    w.add('IFCRELCONTAINEDINSPATIALSTRUCTURE(%s,%s,$,$,%s,#%d)' % (w.guid(), w.owner, refs(elements), w.storey))
    w.out.write('ENDSEC;\nEND-ISO-10303-21;\n')


def shape(w, item, kind):
    rep = w.add("IFCSHAPEREPRESENTATION(#%d,'Body','%s',(#%d))" % (w.context, kind, item))
    return w.add('IFCPRODUCTDEFINITIONSHAPE($,$,(#%d))' % rep)


def sphere(triangles):
    """Points and triangles (0-based, outward) of a closed bumped sphere."""
    # A latitude-longitude grid of n rings of 2n points has 4n(n-1) triangles.
    n = max(3, int(round(math.sqrt(triangles / 4.0))))
    radius, cx, cy, cz = 50000., 2500000., 1200000., 350.
    points = [(cx, cy, cz + radius)]
    for i in range(1, n):
        t = math.pi * i / n
        for j in range(2 * n):
            p = math.pi * j / n
            r = radius * (1. + 0.04 * math.sin(3 * t) * math.cos(5 * p) + 0.01 * math.sin(11 * p + 7 * t))
            points.append((cx + r * math.sin(t) * math.cos(p), cy + r * math.sin(t) * math.sin(p), cz + r * math.cos(t)))
    points.append((cx, cy, cz - radius))
    m = 2 * n
    ring = lambda i, j: 1 + (i - 1) * m + j % m
    tris = []
    for j in range(m):
        tris.append((0, ring(1, j), ring(1, j + 1)))
    for i in range(1, n - 1):
        for j in range(m):
            a, b, c, d = ring(i, j), ring(i, j + 1), ring(i + 1, j), ring(i + 1, j + 1)
            tris.append((a, c, d))
            tris.append((a, d, b))
    last = len(points) - 1
    for j in range(m):
        tris.append((last, ring(n - 1, j + 1), ring(n - 1, j)))
    return points, tris


def mesh(w, kind, triangles):
    points, tris = sphere(triangles)
    coords = ','.join('(%s,%s,%s)' % tuple(num(c) for c in p) for p in points)
    if kind in ('tfs', 'pfs'):
        plist = w.add('IFCCARTESIANPOINTLIST3D((%s))' % coords)
        if kind == 'tfs':
            index = ','.join('(%d,%d,%d)' % (a + 1, b + 1, c + 1) for a, b, c in tris)
            item = w.add('IFCTRIANGULATEDFACESET(#%d,$,.T.,(%s),$)' % (plist, index))
            rep = 'Tessellation'
        else:
            faces = [w.add('IFCINDEXEDPOLYGONALFACE((%d,%d,%d))' % (a + 1, b + 1, c + 1)) for a, b, c in tris]
            item = w.add('IFCPOLYGONALFACESET(#%d,.T.,%s,$)' % (plist, refs(faces)))
            rep = 'Tessellation'
    else:
        ids = [w.add('IFCCARTESIANPOINT((%s,%s,%s))' % tuple(num(c) for c in p)) for p in points]
        faces = []
        for a, b, c in tris:
            loop = w.add('IFCPOLYLOOP((#%d,#%d,#%d))' % (ids[a], ids[b], ids[c]))
            bound = w.add('IFCFACEOUTERBOUND(#%d,.T.)' % loop)
            faces.append(w.add('IFCFACE((#%d))' % bound))
        shell = w.add('IFCCLOSEDSHELL(%s)' % refs(faces))
        if kind == 'brep':
            item = w.add('IFCFACETEDBREP(#%d)' % shell)
            rep = 'Brep'
        else:
            item = w.add('IFCSHELLBASEDSURFACEMODEL((#%d))' % shell)
            rep = 'SurfaceModel'
    product = shape(w, item, rep)
    tail_type = "IFCBUILDINGELEMENTPROXY(%s,%s,'Terrain',$,$,#%d,#%d,$,%s)"
    element = w.add(tail_type % (w.guid(), w.owner, w.place, product, '.ELEMENT.' if w.schema == 'IFC2X3' else '.NOTDEFINED.'))
    tail(w, [element])


def steel(w, bodies):
    """Beams, plates and bolts on a grid, each with a placement of its own."""
    elements = []
    beams = bodies * 45 // 100
    bolts = bodies * 17 // 100
    plates = bodies - beams - bolts
    side = int(math.ceil(math.sqrt(beams)))

    def placed(x, y, z, axis, ref):
        p = w.add('IFCCARTESIANPOINT((%s,%s,%s))' % (num(x), num(y), num(z)))
        a = w.add('IFCAXIS2PLACEMENT3D(#%d,#%d,#%d)' % (p, axis, ref))
        return w.add('IFCLOCALPLACEMENT(#%d,#%d)' % (w.place, a))

    def solid(profile, depth):
        return w.add('IFCEXTRUDEDAREASOLID(#%d,#%d,#%d,%s)' % (profile, w.axis, w.z, num(depth)))

    sizes = [(150., 300., 7.1, 10.7, 15.), (180., 360., 8., 12.7, 18.), (200., 400., 8.6, 13.5, 21.), (100., 200., 5.6, 8.5, 12.)]
    for i in range(beams):
        width, depth, web, flange, fillet = sizes[i % len(sizes)]
        # A quarter of the beams are rolled sections with fillets: curved faces.
        profile = w.add("IFCISHAPEPROFILEDEF(.AREA.,'I%d',#%d,%s,%s,%s,%s,%s)" % (
            depth, w.axis2d, num(width), num(depth), num(web), num(flange), num(fillet) if i % 4 == 0 else '$'))
        length = 4000. + 500. * (i % 7)
        item = solid(profile, length)
        place = placed(6000. * (i % side), 6000. * (i // side), 3000. * (i % 3), w.x, w.y)
        elements.append(w.add("IFCBEAM(%s,%s,'BEAM',$,$,#%d,#%d,$)" % (w.guid(), w.owner, place, shape(w, item, 'SweptSolid'))))
    for i in range(plates):
        profile = w.add('IFCRECTANGLEPROFILEDEF(.AREA.,$,#%d,%s,%s)' % (w.axis2d, num(200. + 20 * (i % 5)), num(300. + 30 * (i % 4))))
        item = solid(profile, 10. + 2 * (i % 4))
        place = placed(6000. * (i % side) + 150., 6000. * ((i // side) % side) + 200., 3000. * (i % 3) + 400., w.z, w.x)
        elements.append(w.add("IFCPLATE(%s,%s,'PLATE',$,$,#%d,#%d,$)" % (w.guid(), w.owner, place, shape(w, item, 'SweptSolid'))))
    for i in range(bolts):
        profile = w.add('IFCCIRCLEPROFILEDEF(.AREA.,$,#%d,%s)' % (w.axis2d, num(8. + 2 * (i % 3))))
        item = solid(profile, 60. + 10 * (i % 3))
        place = placed(6000. * (i % side) + 180., 6000. * ((i // side) % side) + 240., 3000. * (i % 3) + 380., w.z, w.x)
        elements.append(w.add("IFCMECHANICALFASTENER(%s,%s,'BOLT',$,$,#%d,#%d,$,$,$)" % (
            w.guid(), w.owner, place, shape(w, item, 'SweptSolid'))))
    tail(w, elements)


def tekla(w, bodies):
    """Of bodies: 30% I-beams, 25% rectangular hollow sections, 7% circular
    hollow sections, 8% round bars and bolts, 25% plates and 5% slabs cut by
    an arc-profile tool, each placed on its own on a grid of bays."""
    elements = []
    counts = [bodies * k // 100 for k in (30, 25, 7, 8, 5)]
    beams, boxes, tubes, bars, slabs = counts
    plates = bodies - sum(counts)
    side = int(math.ceil(math.sqrt(beams)))

    def placed(i, dx, dy, dz, axis, ref):
        p = w.add('IFCCARTESIANPOINT((%s,%s,%s))' % (num(6000. * (i % side) + dx), num(6000. * ((i // side) % side) + dy),
                                                       num(3000. * (i % 3) + dz)))
        a = w.add('IFCAXIS2PLACEMENT3D(#%d,#%d,#%d)' % (p, axis, ref))
        return w.add('IFCLOCALPLACEMENT(#%d,#%d)' % (w.place, a))

    def solid(profile, depth, position=None):
        return w.add('IFCEXTRUDEDAREASOLID(#%d,#%d,#%d,%s)' % (profile, position or w.axis, w.z, num(depth)))

    def element(kind, name, place, item, rep='SweptSolid', extra='$'):
        elements.append(w.add("%s(%s,%s,'%s',$,$,#%d,#%d,$%s)" % (kind, w.guid(), w.owner, name, place, shape(w, item, rep), extra)))

    sizes = [(150., 300., 7.1, 10.7, 15.), (180., 360., 8., 12.7, 18.), (200., 400., 8.6, 13.5, 21.), (100., 200., 5.6, 8.5, 12.)]
    for i in range(beams):
        width, depth, web, flange, fillet = sizes[i % len(sizes)]
        profile = w.add("IFCISHAPEPROFILEDEF(.AREA.,'I%d',#%d,%s,%s,%s,%s,%s)" % (
            depth, w.axis2d, num(width), num(depth), num(web), num(flange), num(fillet) if i % 4 == 0 else '$'))
        element('IFCBEAM', 'BEAM', placed(i, 0., 0., 0., w.x, w.y), solid(profile, 4000. + 500. * (i % 7)))
    for i in range(boxes):
        profile = w.add("IFCRECTANGLEHOLLOWPROFILEDEF(.AREA.,'RHS',#%d,%s,%s,%s,$,$)" % (
            w.axis2d, num(100. + 20 * (i % 5)), num(100. + 50 * (i % 3)), num(5. + i % 4)))
        element('IFCCOLUMN', 'COLUMN', placed(i, 300., 300., 0., w.z, w.x), solid(profile, 2800. + 100. * (i % 5)))
    for i in range(tubes):
        radius = 60. + 20. * (i % 6)
        profile = w.add("IFCCIRCLEHOLLOWPROFILEDEF(.AREA.,'CHS',#%d,%s,%s)" % (w.axis2d, num(radius), num(6. + 2 * (i % 4))))
        element('IFCMEMBER', 'PIPE', placed(i, 900., 600., 200., w.x, w.y), solid(profile, 3000. + 1000. * (i % 6)))
    for i in range(bars):
        profile = w.add("IFCCIRCLEPROFILEDEF(.AREA.,'D%d',#%d,%s)" % (i % 5, w.axis2d, num(8. + 4 * (i % 6))))
        if i % 2:
            element('IFCMECHANICALFASTENER', 'BOLT', placed(i, 180., 240., 380., w.z, w.x), solid(profile, 60. + 10 * (i % 3)), extra=',$,$')
        else:
            element('IFCMEMBER', 'ROUND BAR', placed(i, 450., 120., 900., w.x, w.y), solid(profile, 1000. + 250. * (i % 8)))
    for i in range(plates):
        profile = w.add('IFCRECTANGLEPROFILEDEF(.AREA.,$,#%d,%s,%s)' % (w.axis2d, num(200. + 20 * (i % 5)), num(300. + 30 * (i % 4))))
        element('IFCPLATE', 'PLATE', placed(i, 150., 200., 400., w.z, w.x), solid(profile, 10. + 2 * (i % 4)))
    for i in range(slabs):
        length, width, thick = 3600. - 200. * (i % 4), 4900. - 300. * (i % 3), 300.
        # The slab's outline in its XY, extruded by its thickness; the tool's
        # profile in the slab's XZ plane (its v the slab's -z) across it.
        slab_place = w.add('IFCAXIS2PLACEMENT2D(#%d,$)' % w.add('IFCCARTESIANPOINT((%s,0.))' % num(0.5 * length)))
        slab = solid(w.add('IFCRECTANGLEPROFILEDEF(.AREA.,$,#%d,%s,%s)' % (slab_place, num(length), num(thick))), width)
        x0, x1, depth, radius = -100., 1200. + 100. * (i % 5), 900. + 100. * (i % 4), 4000. + 250. * (i % 9)
        f, s, e = (x0, -width), (x1, -width), (x0, -(width - depth))
        cx, cy = 0.5 * (s[0] + e[0]), 0.5 * (s[1] + e[1])
        chord = math.hypot(e[0] - s[0], e[1] - s[1])
        h = math.sqrt(radius * radius - 0.25 * chord * chord)
        nx, ny = -(e[1] - s[1]) / chord, (e[0] - s[0]) / chord
        # The centre on the side of the first corner: the arc bulges away from it.
        side_sign = 1. if (f[0] - s[0]) * nx + (f[1] - s[1]) * ny > 0 else -1.
        centre = (cx + side_sign * h * nx, cy + side_sign * h * ny)
        angle = lambda p: math.atan2(p[1] - centre[1], p[0] - centre[0]) % (2. * math.pi)
        a1, a2 = angle(s), angle(e)
        ccw = (a2 - a1) % (2. * math.pi) < math.pi
        pts = [w.add('IFCCARTESIANPOINT((%s,%s))' % (num(p[0]), num(p[1]))) for p in (f, s, e)]
        lead = w.add('IFCPOLYLINE((#%d,#%d))' % (pts[0], pts[1]))
        circle = w.add('IFCCIRCLE(#%d,%s)' % (w.add('IFCAXIS2PLACEMENT2D(#%d,$)' % w.add(
            'IFCCARTESIANPOINT((%s,%s))' % (num(centre[0]), num(centre[1])))), num(radius)))
        arc = w.add('IFCTRIMMEDCURVE(#%d,(#%d,IFCPARAMETERVALUE(%.7f)),(#%d,IFCPARAMETERVALUE(%.7f)),%s,.PARAMETER.)' % (
            circle, pts[1], a1, pts[2], a2, '.T.' if ccw else '.F.'))
        back = w.add('IFCPOLYLINE((#%d,#%d))' % (pts[2], pts[0]))
        segments = [w.add('IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#%d)' % c) for c in (lead, arc, back)]
        curve = w.add('IFCCOMPOSITECURVE(%s,.F.)' % refs(segments))
        tool_profile = w.add('IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#%d)' % curve)
        tool_place = w.add('IFCAXIS2PLACEMENT3D(#%d,#%d,#%d)' % (w.add('IFCCARTESIANPOINT((0.,-200.,0.))'), w.y, w.x))
        tool = solid(tool_profile, 400., tool_place)
        item = w.add('IFCBOOLEANRESULT(.DIFFERENCE.,#%d,#%d)' % (slab, tool))
        element('IFCSLAB', 'SLAB', placed(i, 0., 1000., 0., w.z, w.x), item, 'CSG', ',.FLOOR.')
    tail(w, elements)


def main():
    if len(sys.argv) < 4 or sys.argv[2] not in ('tfs', 'pfs', 'brep', 'sbsm', 'steel', 'tekla'):
        print(__doc__)
        return 1
    path, kind, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, 'w', encoding='ascii', newline='\n') as out:
        w = Writer(out, 'IFC4' if kind in ('tfs', 'pfs') else 'IFC2X3')
        head(w, os.path.basename(path))
        if kind == 'steel':
            steel(w, count)
        elif kind == 'tekla':
            tekla(w, count)
        else:
            mesh(w, kind, count)
    return 0


if __name__ == '__main__':
    sys.exit(main())
