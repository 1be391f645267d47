#!/usr/bin/env python3
"""Writes an IFC2x3 slab for the read benchmark: a slab that aggregates
ROWS x COLUMNS building element parts (panels 1200 x 1000 x 250 mm, each an
extruded rectangle placed in the slab's frame) and is voided by OPENINGS
rectangular openings through it, 300 x 300 each and scattered over the slab
(seeded, so every run writes the same file), some across the joint of two
panels. Each opening meets one to four parts; the slab's own openings apply
to every part. The output goes where the caller says (a temporary folder);
such files are never committed.

    python3 IFC/bench/ifc_make_parts.py /tmp/velto-bench/parts.ifc [ROWS COLUMNS OPENINGS [SIDES]]

With SIDES, each opening is a faceted B-rep, a prism of a polygon of that
many sides inscribed in its square, as openings for pipes often are.
"""
import random
import sys


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 1
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    columns = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    openings = int(sys.argv[4]) if len(sys.argv) > 4 else 65
    sides = int(sys.argv[5]) if len(sys.argv) > 5 else 0
    width, depth, thickness = 1200., 1000., 250.
    lines = []
    next_id = [100]

    def add(text):
        number = next_id[0]
        next_id[0] += 1
        lines.append('#%d=%s;' % (number, text))
        return '#%d' % number

    def point3(x, y, z):
        return add('IFCCARTESIANPOINT((%r,%r,%r))' % (float(x), float(y), float(z)))

    def place(relative, x, y, z):
        return add('IFCLOCALPLACEMENT(%s,%s)' % (relative, add('IFCAXIS2PLACEMENT3D(%s,$,$)' % point3(x, y, z))))

    def brep_shape(size_x, size_y, height, start, sides):
        # A prism of a polygon of that many sides inscribed in the rectangle,
        # as a faceted B-rep: as openings for pipes are often written.
        import math
        ring = [(0.5 * size_x * (1. + math.cos(2. * math.pi * k / sides)), 0.5 * size_y * (1. + math.sin(2. * math.pi * k / sides)))
                for k in range(sides)]
        low = [point3(x, y, start) for x, y in ring]
        high = [point3(x, y, start + height) for x, y in ring]

        def face(loop):
            return add('IFCFACE((%s))' % add('IFCFACEOUTERBOUND(%s,.T.)' % add('IFCPOLYLOOP((%s))' % ','.join(loop))))
        faces = [face(list(reversed(low))), face(high)]
        for k in range(sides):
            j = (k + 1) % sides
            faces.append(face([low[k], low[j], high[j], high[k]]))
        brep = add('IFCFACETEDBREP(%s)' % add('IFCCLOSEDSHELL((%s))' % ','.join(faces)))
        representation = add("IFCSHAPEREPRESENTATION(#20,'Body','Brep',(%s))" % brep)
        return add('IFCPRODUCTDEFINITIONSHAPE($,$,(%s))' % representation)

    def box_shape(size_x, size_y, height, start):
        profile = add('IFCRECTANGLEPROFILEDEF(.AREA.,$,%s,%r,%r)' % (
            add('IFCAXIS2PLACEMENT2D(%s,$)' % add('IFCCARTESIANPOINT((%r,%r))' % (0.5 * size_x, 0.5 * size_y))), size_x, size_y))
        solid = add('IFCEXTRUDEDAREASOLID(%s,%s,#23,%r)' % (profile, add('IFCAXIS2PLACEMENT3D(%s,$,$)' % point3(0., 0., start)), height))
        representation = add("IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(%s))" % solid)
        return add('IFCPRODUCTDEFINITIONSHAPE($,$,(%s))' % representation)

    slab_place = place('#31', 1000., 2000., 3000.)
    slab = add("IFCSLAB('s0',$,'Slab',$,$,%s,$,$,.FLOOR.)" % slab_place)
    parts = []
    for r in range(rows):
        for c in range(columns):
            part_place = place(slab_place, c * width, r * depth, 0.)
            parts.append(add("IFCBUILDINGELEMENTPART('p%d_%d',$,'Panel',$,$,%s,%s,$)" % (r, c, part_place, box_shape(width, depth, thickness, 0.))))
    add("IFCRELAGGREGATES('a0',$,$,$,%s,(%s))" % (slab, ','.join(parts)))
    chance = random.Random(138)
    for k in range(openings):
        x = chance.uniform(100., columns * width - 400.)
        y = chance.uniform(100., rows * depth - 400.)
        opening_place = place(slab_place, round(x, 1), round(y, 1), 0.)
        opening = add("IFCOPENINGELEMENT('o%d',$,'Opening',$,$,%s,%s,$)" % (k, opening_place, brep_shape(300., 300., thickness + 200., -100., sides) if sides else box_shape(300., 300., thickness + 200., -100.)))
        add("IFCRELVOIDSELEMENT('v%d',$,$,$,%s,%s)" % (k, slab, opening))
    add("IFCRELCONTAINEDINSPATIALSTRUCTURE('c0',$,$,$,(%s),#30)" % slab)
    with open(sys.argv[1], 'w') as out:
        out.write("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
                  "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n"
                  "#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);\n#10=IFCUNITASSIGNMENT((#11));\n"
                  "#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);\n"
                  "#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);\n#21=IFCAXIS2PLACEMENT3D(#22,$,$);\n"
                  "#22=IFCCARTESIANPOINT((0.,0.,0.));\n#23=IFCDIRECTION((0.,0.,1.));\n"
                  "#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);\n#31=IFCLOCALPLACEMENT($,#21);\n"
                  "#40=IFCRELAGGREGATES('g3',$,$,$,#1,(#30));\n")
        out.write('\n'.join(lines))
        out.write('\nENDSEC;\nEND-ISO-10303-21;\n')
    return 0


if __name__ == '__main__':
    sys.exit(main())
