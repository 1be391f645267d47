#!/usr/bin/env python3
"""Cuts fuzz seeds from the IFC files of the shared test data into two corpus
folders (outside the checkout, never committed):

  OUT/record  one seed per keyword and file: two bytes of the keyword's row
              index, then the parameter text of a record of it (compact,
              as the parser hands it to a driver)
  OUT/parse   a flag byte (records inside a DATA section, serial or
              parallel) and a run of consecutive records of a file
  OUT/geometry  a flag byte (whole file, serial or concurrent, cycles cut
              or left) and each geometry fixture of IFC/tests/data/geometry
  OUT/read    a mode byte (serial or concurrent) and a whole file: the
              geometry fixtures, the small shared files, the head of each
              shared file cut after a record and closed, and crafted files
              that once crashed, hung or exhausted the reader (made here)

    python3 IFC/fuzz/ifc_fuzz_seeds.py OUT [TESTDATA]

The row index is the keyword's place in the ASCII order of the class names,
as the generated rows stand (IFC/schema/ifc2x3.schema).
"""
import os
import re
import sys


def class_rows(schema):
    """Keyword to row index: rows stand in the order of their class names,
    a typed value's class being its name and "Entity"."""
    classes = []
    for line in open(schema, encoding='utf-8'):
        m = re.match(r'^(entity|value)\s+(\w+)', line)
        if m:
            classes.append((m.group(2) + ('Entity' if m.group(1) == 'value' else ''), m.group(2).upper()))
    classes.sort()
    return {keyword: index for index, (_, keyword) in enumerate(classes)}


def compact(text):
    """The parameter text without blanks outside strings."""
    out = []
    for i, piece in enumerate(re.split(r"('(?:[^']|'')*')", text)):
        out.append(piece if i % 2 else re.sub(r'\s+', '', piece))
    return ''.join(out)


CRAFTED_HEAD = """ISO-10303-21;
HEADER;
FILE_DESCRIPTION((''),'2;1');
FILE_NAME('','',(''),(''),'','','');
FILE_SCHEMA(('IFC2X3'));
ENDSEC;
DATA;
#1=IFCPROJECT('g1',$,'P',$,$,$,$,(#20),#10);
#10=IFCUNITASSIGNMENT((#11));
#11=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);
#20=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-5,#21,$);
#21=IFCAXIS2PLACEMENT3D(#22,$,$);
#22=IFCCARTESIANPOINT((0.,0.,0.));
#23=IFCDIRECTION((0.,0.,1.));
#24=IFCAXIS2PLACEMENT2D(#25,$);
#25=IFCCARTESIANPOINT((0.,0.));
#30=IFCSITE('g2',$,'Site',$,$,#31,$,$,.ELEMENT.,$,$,$,$,$);
#31=IFCLOCALPLACEMENT($,#21);
#40=IFCRELAGGREGATES('g0',$,$,$,#1,(#30));
#50=IFCRECTANGLEPROFILEDEF(.AREA.,$,#24,100.,100.);
#51=IFCEXTRUDEDAREASOLID(#50,#21,#23,100.);
#72=IFCRELCONTAINEDINSPATIALSTRUCTURE('g4',$,$,$,(#71),#30);
"""


def crafted():
    """Name and text of each crafted file: a proxy #71 whose body is #60
    (the box #51 unless a case replaces it), and the case's records."""
    def project(items, extra, placement='#31'):
        return (CRAFTED_HEAD + "#60=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(%s));\n"
                "#70=IFCPRODUCTDEFINITIONSHAPE($,$,(#60));\n"
                "#71=IFCBUILDINGELEMENTPROXY('g3',$,'Box',$,$,%s,#70,$,$);\n" % (items, placement)
                + extra + 'ENDSEC;\nEND-ISO-10303-21;\n')

    def maps(levels, width):
        # Each level maps the one before it width times; the proxy maps
        # the last: deep and narrow, or shallow and wide.
        out = ["#99=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#22,$,$);\n#98=IFCSHAPEREPRESENTATION(#20,'Body','SweptSolid',(#51));\n"]
        previous, n = 98, 1000
        for _ in range(levels):
            out.append('#%d=IFCREPRESENTATIONMAP(#21,#%d);\n' % (n, previous))
            out += ['#%d=IFCMAPPEDITEM(#%d,#99);\n' % (n + k, n) for k in range(1, width + 1)]
            previous = n + width + 1
            out.append("#%d=IFCSHAPEREPRESENTATION(#20,'Body','MappedRepresentation',(%s));\n"
                       % (previous, ','.join('#%d' % (n + k) for k in range(1, width + 1))))
            n = previous + 1
        return project('#51', ''.join(out)).replace('(#60));', '(#%d));' % previous)

    def maps_in_body(levels, width):
        # The proxy's own representation lists one mapped item of the
        # maps: they become one body of width^(levels - 1) copies.
        text = maps(levels, width)
        mapped = "'MappedRepresentation',("
        last = text.rfind(mapped)
        first = last + len(mapped)
        return text[:last] + "'SweptSolid',(" + text[first:text.find(',', first)] + text[text.find(')', first):]

    chain = ''.join("#%d=IFCBUILDINGELEMENTPROXY('a%d',$,'A',$,$,#31,$,$,$);\n#%d=IFCRELAGGREGATES('r%d',$,$,$,#%d,(#%d));\n"
                    % (1000 + 2 * i, i, 1001 + 2 * i, i, 30 if i == 0 else 998 + 2 * i, 1000 + 2 * i) for i in range(1500))
    complexes = "#700=IFCPROPERTYSINGLEVALUE('v',$,IFCLABEL('x'),$);\n" + ''.join(
        "#%d=IFCCOMPLEXPROPERTY('c',$,'u',(#%d,#%d));\n" % (700 + i, 699 + i, 699 + i) for i in range(1, 25)) + (
        "#760=IFCPROPERTYSET('s',$,'Set',$,(#724));\n#761=IFCRELDEFINESBYPROPERTIES('d',$,$,$,(#71),#760);\n")
    chains = "#97=IFCAXIS2PLACEMENT3D(#96,$,$);\n#96=IFCCARTESIANPOINT((1.,0.,0.));\n" + ''.join(
        '#%d=IFCLOCALPLACEMENT(#%d,#97);\n' % (2000 + i, 31 if i == 0 else 1999 + i) for i in range(300))
    return [
        ('halfspace-shared.ifc', project('#80', "#80=IFCBOOLEANRESULT(.UNION.,#81,#82);\n"
                                                "#81=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#51,#85);\n"
                                                "#82=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#83,#85);\n"
                                                "#83=IFCEXTRUDEDAREASOLID(#50,#84,#23,100.);\n"
                                                "#84=IFCAXIS2PLACEMENT3D(#86,$,$);\n#86=IFCCARTESIANPOINT((5000.,0.,0.));\n"
                                                "#85=IFCHALFSPACESOLID(#87,.F.);\n#87=IFCPLANE(#88);\n"
                                                "#88=IFCAXIS2PLACEMENT3D(#89,$,$);\n#89=IFCCARTESIANPOINT((0.,0.,30.));\n")),
        ('unknown-types.ifc', project('#51', "#80=IFCFLOWMOVINGDEVICE('g5',$,'Pump',$,$,#31,$,$);\n"
                                             "#81=IFCTRANSPORTELEMENT('g6',$,'Lift',$,$,#31,$,$,$,$,$);\n"
                                             "#82=IFCRELCONTAINEDINSPATIALSTRUCTURE('g7',$,$,$,(#80,#81,#990),#30);\n")),
        ('placement-not-finite.ifc', project('#51', "#80=IFCLOCALPLACEMENT(#31,#81);\n#81=IFCAXIS2PLACEMENT3D(#82,$,$);\n"
                                                    "#82=IFCCARTESIANPOINT((1.E999,0.,0.));\n", '#80')),
        ('circle-1e200.ifc', project('#51,#80', "#80=IFCEXTRUDEDAREASOLID(#81,#21,#23,100.);\n"
                                                "#81=IFCCIRCLEPROFILEDEF(.AREA.,$,#24,1.E200);\n")),
        ('revolution-1e300.ifc', project('#51,#80', "#80=IFCREVOLVEDAREASOLID(#81,#21,#84,1.E300);\n"
                                                    "#81=IFCRECTANGLEPROFILEDEF(.AREA.,$,#82,100.,100.);\n"
                                                    "#82=IFCAXIS2PLACEMENT2D(#83,$);\n#83=IFCCARTESIANPOINT((500.,0.));\n"
                                                    "#84=IFCAXIS1PLACEMENT(#22,#85);\n#85=IFCDIRECTION((0.,1.,0.));\n")),
        ('complex-properties-shared.ifc', project('#51', complexes)),
        ('maps-shared.ifc', maps(12, 4)),
        ('maps-deep.ifc', maps(1500, 1)),
        ('maps-in-body.ifc', maps_in_body(10, 4)),
        ('aggregation-deep.ifc', project('#51', chain)),
        ('placement-chain.ifc', project('#51', chains, '#2299')),
    ]


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 1
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1]
    data = sys.argv[2] if len(sys.argv) > 2 else os.environ.get(
        'VELTO_TESTDATA_DIR', os.path.join(here, '..', '..', '..', 'shared', 'testdata'))
    schema = os.path.join(here, '..', 'schema', 'ifc2x3.schema')
    rows = class_rows(schema)
    os.makedirs(os.path.join(out, 'record'), exist_ok=True)
    os.makedirs(os.path.join(out, 'parse'), exist_ok=True)
    folder = os.path.join(data, 'ifc')
    count = 0
    for name in sorted(os.listdir(folder)):
        text = open(os.path.join(folder, name), 'rb').read().decode('latin-1')
        body = text[text.index('\nDATA;') + 6:text.rindex('ENDSEC;')]
        records = re.findall(r"#\d+\s*=\s*(?:[^;']|'(?:[^']|'')*')*;", body)
        seen = set()
        for record in records:
            m = re.match(r'#\d+\s*=\s*([A-Z0-9_]+)\s*\((.*)$', record, re.S)
            if not m or m.group(1) not in rows or m.group(1) in seen:
                continue
            seen.add(m.group(1))
            row = rows[m.group(1)]
            params = compact(m.group(2)).rstrip(';')
            with open(os.path.join(out, 'record', '%s-%s' % (name, m.group(1))), 'wb') as f:
                f.write(bytes([row & 0xff, row >> 8]) + params.encode('latin-1'))
            count += 1
        for start in range(0, len(records), max(1, len(records) // 40)):
            chunk = '\n'.join(records[start:start + 60])
            for flag in (1, 3):
                with open(os.path.join(out, 'parse', '%s-%d-%d' % (name, start, flag)), 'wb') as f:
                    f.write(bytes([flag]) + chunk.encode('latin-1'))
                count += 1
    os.makedirs(os.path.join(out, 'geometry'), exist_ok=True)
    fixtures = os.path.join(here, '..', 'tests', 'data', 'geometry')
    for name in sorted(os.listdir(fixtures)):
        text = open(os.path.join(fixtures, name), 'rb').read()
        for flag in (0, 2, 4, 6):
            with open(os.path.join(out, 'geometry', '%s-%d' % (name, flag)), 'wb') as f:
                f.write(bytes([flag]) + text)
            count += 1
    os.makedirs(os.path.join(out, 'read'), exist_ok=True)
    for name in sorted(os.listdir(fixtures)):
        text = open(os.path.join(fixtures, name), 'rb').read()
        for flag in (0, 1):
            with open(os.path.join(out, 'read', '%s-%d' % (name, flag)), 'wb') as f:
                f.write(bytes([flag]) + text)
            count += 1
    for name in sorted(os.listdir(folder)):
        text = open(os.path.join(folder, name), 'rb').read()
        # Whole files up to 64 KiB; larger ones cut at a record's end, so
        # the seed keeps the project and the first of the structure.
        for size in (16384, 65536):
            cut = text if len(text) <= size else (text[:text.rfind(b';\n', 0, size) + 2] +
                                                  b'ENDSEC;\nEND-ISO-10303-21;\n')
            with open(os.path.join(out, 'read', '%s-%d' % (name, size)), 'wb') as f:
                f.write(bytes([size // 16384 & 1]) + cut)
            count += 1
            if len(text) <= size:
                break
    for name, text in crafted():
        for flag in (0, 1):
            with open(os.path.join(out, 'read', 'crafted-%s-%d' % (name, flag)), 'wb') as f:
                f.write(bytes([flag]) + text.encode('latin-1'))
            count += 1
    print('%s: %d seeds' % (out, count))
    return 0


if __name__ == '__main__':
    sys.exit(main())
