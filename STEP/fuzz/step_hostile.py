#!/usr/bin/env python3
"""Writes crafted hostile STEP files: shapes that once crashed the reader,
walked shared references once per path, expanded mappings per use, nested
products without end, or lost records.

    step_hostile.py seeds <folder> [--mode-byte]   small seeds for the fuzz targets
    step_hostile.py full <folder>                  the sizes that showed the faults

With --mode-byte every seed starts with the byte that fuzz_STEPRead reads as
its concurrency switch (both values are written). The box the tiny-unit case
changes is STEP/fuzz/geometry/box.stp.
"""

import os
import re
import sys

HEADER = ("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
          "FILE_NAME('hostile','',(''),(''),'','','');\n"
          "FILE_SCHEMA(('AUTOMOTIVE_DESIGN'));\nENDSEC;\nDATA;\n")
FOOTER = "ENDSEC;\nEND-ISO-10303-21;\n"

# One product whose shape representation #11 holds the items the caller
# adds; #8 is its context, #100 to #105 points, directions and placements.
PRODUCT = """#1=APPLICATION_CONTEXT('');
#2=PRODUCT_CONTEXT('',#1,'mechanical');
#3=PRODUCT('hostile','hostile','',(#2));
#4=PRODUCT_DEFINITION_FORMATION('','',#3);
#5=PRODUCT_DEFINITION_CONTEXT('',#1,'design');
#6=PRODUCT_DEFINITION('','',#4,#5);
#7=PRODUCT_DEFINITION_SHAPE('','',#6);
#8=(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNIT_ASSIGNED_CONTEXT((#9,#10))REPRESENTATION_CONTEXT('',''));
#9=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));
#10=(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.));
#11={rep}('',({items}),#8);
#12=SHAPE_DEFINITION_REPRESENTATION(#7,#11);
#100=CARTESIAN_POINT('',(0.,0.,0.));
#101=DIRECTION('',(0.,0.,1.));
#102=DIRECTION('',(1.,0.,0.));
#103=AXIS2_PLACEMENT_3D('',#100,#101,#102);
#104=CARTESIAN_POINT('',(1.,0.,0.));
#105=AXIS2_PLACEMENT_3D('',#104,#101,#102);
"""


def product(items, records, rep='SHAPE_REPRESENTATION'):
    return HEADER + PRODUCT.format(rep=rep, items=items) + records + FOOTER


def composite_chain(levels, styled=False):
    """Each composite curve uses the previous one twice: 2^levels paths."""
    out = ["#200=CARTESIAN_POINT('',(1.,1.,0.));\n#201=POLYLINE('',(#100,#200));\n"]
    prev = 201
    n = 300
    for _ in range(levels):
        out.append("#%d=COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,#%d);\n" % (n, prev))
        out.append("#%d=COMPOSITE_CURVE('',(#%d,#%d),.U.);\n" % (n + 1, n, n))
        prev = n + 1
        n += 2
    if styled:
        out.append("#%d=STYLED_ITEM('',(#%d),#%d);\n" % (n, n + 1, prev))
        out.append("#%d=PRESENTATION_STYLE_ASSIGNMENT((#%d));\n" % (n + 1, n + 2))
        out.append("#%d=CURVE_STYLE('',#%d,POSITIVE_LENGTH_MEASURE(0.1),#%d);\n" % (n + 2, n + 3, n + 4))
        out.append("#%d=DRAUGHTING_PRE_DEFINED_CURVE_FONT('continuous');\n" % (n + 3))
        out.append("#%d=COLOUR_RGB('',1.,0.,0.);\n" % (n + 4))
    return product("#%d" % prev, ''.join(out), 'GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION')


def mapped_levels(levels, first, keyword, context):
    """Representations numbered from 301 on, each (of type keyword) mapping
    the one before it twice, the first mapping #first; returns the records
    and the number of the last representation (its mapped items are the
    two numbers before it)."""
    out = []
    prev = first
    n = 301
    for _ in range(levels):
        out.append("#%d=REPRESENTATION_MAP(#103,#%d);\n" % (n, prev))
        out.append("#%d=MAPPED_ITEM('',#%d,#103);\n" % (n + 1, n))
        out.append("#%d=MAPPED_ITEM('',#%d,#105);\n" % (n + 2, n))
        out.append("#%d=%s('',(#%d,#%d),%s);\n" % (n + 3, keyword, n + 1, n + 2, context))
        prev = n + 3
        n += 4
    return ''.join(out), prev


def mapped_chain(levels, leaf_items, leaf_records):
    """Each representation maps the previous one twice."""
    records, last = mapped_levels(levels, 300, 'SHAPE_REPRESENTATION', '#8')
    text = leaf_records + "#300=SHAPE_REPRESENTATION('',(#103,%s),#8);\n" % leaf_items + records
    return product("#103,#%d,#%d" % (last - 2, last - 1), text)


LEAF_CURVE = ("#200=CARTESIAN_POINT('',(1.,1.,0.));\n#201=POLYLINE('',(#100,#200));\n"
              "#202=GEOMETRIC_CURVE_SET('',(#201));\n", "#202")


def box_records(base):
    """A closed shell of a unit cube made of planar faces and polyline edges,
    numbered from base on; returns (records, solid number)."""
    corners = [(x, y, z) for z in (0, 1) for y in (0, 1) for x in (0, 1)]
    faces = [(0, 2, 3, 1), (4, 5, 7, 6), (0, 1, 5, 4), (2, 6, 7, 3), (0, 4, 6, 2), (1, 3, 7, 5)]
    rec = []
    n = base
    pt, vx = {}, {}
    for i, c in enumerate(corners):
        rec.append("#%d=CARTESIAN_POINT('',(%d.,%d.,%d.));\n" % (n, c[0], c[1], c[2]))
        pt[i] = n
        rec.append("#%d=VERTEX_POINT('',#%d);\n" % (n + 1, n))
        vx[i] = n + 1
        n += 2
    edges = {}
    face_ids = []
    for f in faces:
        oriented = []
        for k in range(4):
            a, b = f[k], f[(k + 1) % 4]
            key = (min(a, b), max(a, b))
            if key not in edges:
                rec.append("#%d=POLYLINE('',(#%d,#%d));\n" % (n, pt[key[0]], pt[key[1]]))
                rec.append("#%d=EDGE_CURVE('',#%d,#%d,#%d,.T.);\n" % (n + 1, vx[key[0]], vx[key[1]], n))
                edges[key] = n + 1
                n += 2
            rec.append("#%d=ORIENTED_EDGE('',*,*,#%d,%s);\n" % (n, edges[key], '.T.' if a < b else '.F.'))
            oriented.append(n)
            n += 1
        p = [corners[i] for i in f]
        u = [p[1][j] - p[0][j] for j in range(3)]
        v = [p[3][j] - p[0][j] for j in range(3)]
        nrm = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
        rec.append("#%d=EDGE_LOOP('',(%s));\n" % (n, ','.join('#%d' % e for e in oriented)))
        rec.append("#%d=FACE_OUTER_BOUND('',#%d,.T.);\n" % (n + 1, n))
        rec.append("#%d=DIRECTION('',(%d.,%d.,%d.));\n" % (n + 2, nrm[0], nrm[1], nrm[2]))
        rec.append("#%d=DIRECTION('',(%d.,%d.,%d.));\n" % (n + 3, u[0], u[1], u[2]))
        rec.append("#%d=AXIS2_PLACEMENT_3D('',#%d,#%d,#%d);\n" % (n + 4, pt[f[0]], n + 2, n + 3))
        rec.append("#%d=PLANE('',#%d);\n" % (n + 5, n + 4))
        rec.append("#%d=ADVANCED_FACE('',(#%d),#%d,.T.);\n" % (n + 6, n + 1, n + 5))
        face_ids.append(n + 6)
        n += 7
    rec.append("#%d=CLOSED_SHELL('',(%s));\n" % (n, ','.join('#%d' % f for f in face_ids)))
    rec.append("#%d=MANIFOLD_SOLID_BREP('',#%d);\n" % (n + 1, n))
    return ''.join(rec), n + 1


def mapped_box_chain(levels):
    records, solid = box_records(100000)
    return mapped_chain(levels, "#%d" % solid, records)


def definitional_chain(levels):
    """A face bound by one edge whose pcurve's definitional representation
    maps a chain of representations twice per level: a body whose walk
    reaches 2^levels paths through references no driver needs."""
    records, solid = box_records(100000)
    levels_text, prev = mapped_levels(levels, 300, 'DEFINITIONAL_REPRESENTATION', '#203')
    out = [records, "#200=CARTESIAN_POINT('',(0.,0.));\n#201=CARTESIAN_POINT('',(1.,0.));\n"
           "#202=POLYLINE('',(#200,#201));\n"
           "#203=(GEOMETRIC_REPRESENTATION_CONTEXT(2)PARAMETRIC_REPRESENTATION_CONTEXT()REPRESENTATION_CONTEXT('',''));\n"
           "#300=REPRESENTATION('',(#202),#203);\n", levels_text]
    n = 301 + 4 * levels
    # The first edge of the box gets a surface curve with that pcurve.
    text = ''.join(out)
    first_line = text.index("=POLYLINE('',(#100000")
    start = text.rindex('#', 0, first_line)
    number = int(text[start + 1:first_line])
    out.append("#%d=PLANE('',#103);\n#%d=PCURVE('',#%d,#%d);\n#%d=SURFACE_CURVE('',#%d,(#%d),.CURVE_3D.);\n"
               % (n, n + 1, n, prev, n + 2, number, n + 1))
    text = re.sub(r"(#%d=EDGE_CURVE\('',#\d+,#\d+,)#%d," % (number + 1, number), r"\g<1>#%d," % (n + 2), ''.join(out))
    return product("#%d" % solid, text)


def assembly_chain(depth, name_length=8):
    """Products nested depth deep, each the only child of the one above."""
    out = ["#1=APPLICATION_CONTEXT('');\n#2=PRODUCT_CONTEXT('',#1,'mechanical');\n"
           "#5=PRODUCT_DEFINITION_CONTEXT('',#1,'design');\n"]
    pad = 'n' * max(0, name_length - 8)
    n = 10
    prev = None
    for i in range(depth):
        name = '%s%08d' % (pad, i)
        out.append("#%d=PRODUCT('%s','%s','',(#2));\n#%d=PRODUCT_DEFINITION_FORMATION('','',#%d);\n"
                   "#%d=PRODUCT_DEFINITION('','',#%d,#5);\n" % (n, name, name, n + 1, n, n + 2, n + 1))
        if prev is not None:
            out.append("#%d=NEXT_ASSEMBLY_USAGE_OCCURRENCE('%d','','',#%d,#%d,$);\n" % (n + 3, i, prev, n + 2))
        prev = n + 2
        n += 4
    return HEADER + ''.join(out) + FOOTER


def trimmed_chain(count):
    """Each trimmed curve trims the one before it."""
    out = ["#200=VECTOR('',#102,1.);\n#201=LINE('',#100,#200);\n"]
    prev = 201
    n = 300
    for _ in range(count):
        out.append("#%d=TRIMMED_CURVE('',#%d,(PARAMETER_VALUE(0.)),(PARAMETER_VALUE(1.)),.T.,.PARAMETER.);\n" % (n, prev))
        prev = n
        n += 1
    out.append("#%d=GEOMETRIC_CURVE_SET('',(#%d));\n" % (n, prev))
    return product("#%d" % n, ''.join(out), 'GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION')


def polyline(points, two_d=False):
    out = []
    n = 1000
    ids = []
    for i in range(points):
        if two_d:
            out.append("#%d=CARTESIAN_POINT('',(%d.,%d.));\n" % (n, i, (i * 7) % 13))
        else:
            out.append("#%d=CARTESIAN_POINT('',(%d.,%d.,%d.));\n" % (n, i, (i * 7) % 13, (i * 5) % 11))
        ids.append(n)
        n += 1
    out.append("#%d=POLYLINE('',(%s));\n" % (n, ','.join('#%d' % i for i in ids)))
    out.append("#%d=GEOMETRIC_CURVE_SET('',(#%d));\n" % (n + 1, n))
    return product("#%d" % (n + 1), ''.join(out), 'GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION')


def geometric_set_numbers(count):
    """A set whose elements are bare numbers."""
    return product("#200", "#200=GEOMETRIC_SET('',(%s));\n" % ','.join(['1'] * count))


def nested_lists(depth):
    return product("#200", "#200=GEOMETRIC_SET('',%s1%s);\n" % ('(' * depth, ')' * depth))


def tiny_unit(box_text, unit='1.E-200'):
    """The box with a length unit of theUnit millimetres."""
    old = "#346 = ( LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.) );"
    assert old in box_text
    new = ("#346 = ( CONVERSION_BASED_UNIT('tiny',#901) LENGTH_UNIT() NAMED_UNIT(#902) );\n"
           "#901 = LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(%s),#903);\n"
           "#902 = DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.);\n"
           "#903 = ( LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.MILLI.,.METRE.) );" % unit)
    return box_text.replace(old, new)


def comment_before_end(text, length):
    """A comment holding ";" before the last ENDSEC."""
    at = text.rindex('ENDSEC;')
    return text[:at] + '/* note ' + 'a' * length + '; end */\n' + text[at:]


def not_step():
    return "hello\nDATA;\n#1=X();\nENDSEC;\n"


def cases(full, box_text):
    """(name, text) of every case, at the fault's size or as a small seed."""
    big = {
        'tiny-unit-box': tiny_unit(box_text),
        'composite-chain': composite_chain(40 if full else 24),
        'styled-composite-chain': composite_chain(40 if full else 24, styled=True),
        # Small as seeds: the fuzz targets visit the model once per placed
        # occurrence, which a mapping of every level doubles.
        'mapped-chain': mapped_chain(40 if full else 8, LEAF_CURVE[1], LEAF_CURVE[0]),
        'mapped-box-chain': mapped_box_chain(13 if full else 5),
        'mapped-pcurve-chain': definitional_chain(40 if full else 20),
        'assembly-chain': assembly_chain(12000 if full else 400),
        'assembly-long-names': assembly_chain(1000 if full else 250, 2000 if full else 200),
        'trimmed-chain': trimmed_chain(60000 if full else 2000),
        'polyline': polyline(1000 if full else 200),
        'polyline-2d': polyline(1000 if full else 200, True),
        'geometric-set-numbers': geometric_set_numbers(3000000 if full else 20000),
        'nested-lists': nested_lists(1000000 if full else 10000),
        'comment-before-end': comment_before_end(box_text, 4200),
        'not-step': not_step(),
        'zero-length-unit': tiny_unit(box_text, '0.'),
    }
    return big


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ('seeds', 'full'):
        sys.stderr.write(__doc__)
        return 1
    full = sys.argv[1] == 'full'
    out = sys.argv[2]
    mode_byte = '--mode-byte' in sys.argv[3:]
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, 'geometry', 'box.stp')) as f:
        box_text = f.read()
    os.makedirs(out, exist_ok=True)
    for name, text in cases(full, box_text).items():
        data = text.encode('latin-1')
        if mode_byte:
            for mode in (0, 1):
                with open(os.path.join(out, 'hostile-%s.%d' % (name, mode)), 'wb') as f:
                    f.write(bytes([mode]) + data)
        else:
            with open(os.path.join(out, 'hostile-%s.stp' % name), 'wb') as f:
                f.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main())
