#!/usr/bin/env python3
"""Writes small hostile DXF drawings (each at most 1 MB) into a folder: the
crafted inputs of the crafted set's DXF row and a corpus for the fuzz target
dxf_acis_extractor.

    dxf_seeds.py OUT [TESTDATA]

With TESTDATA (the real files' folder), a real ACIS solid (sat/prism.sat)
is embedded as well: once, and as many times as 1 MB holds.
"""

import os
import sys

MAX_BYTES = 1 << 20


def pairs(*items):
    return ''.join('%s\n%s\n' % (code, value) for code, value in items)


def drawing(entities, blocks=''):
    text = pairs((0, 'SECTION'), (2, 'HEADER'), (9, '$ACADVER'), (1, 'AC1015'), (0, 'ENDSEC'))
    if blocks:
        text += pairs((0, 'SECTION'), (2, 'BLOCKS')) + blocks + pairs((0, 'ENDSEC'))
    return text + pairs((0, 'SECTION'), (2, 'ENTITIES')) + entities + pairs((0, 'ENDSEC'), (0, 'EOF'))


def face(x=0., y=0., z=0., size=1., layer='0'):
    return pairs((0, '3DFACE'), (8, layer), (10, x), (20, y), (30, z), (11, x + size), (21, y), (31, z),
                 (12, x + size), (22, y + size), (32, z), (13, x), (23, y + size), (33, z))


def block(name, body):
    return pairs((0, 'BLOCK'), (8, '0'), (2, name), (70, 0), (10, 0.), (20, 0.), (30, 0.), (3, name)) + body + pairs((0, 'ENDBLK'))


def insert(name, x=0., y=0., columns=None, rows=None, scale=None):
    items = [(0, 'INSERT'), (8, '0'), (2, name), (10, x), (20, y), (30, 0.)]
    if scale is not None:
        items += [(41, scale), (42, scale), (43, scale)]
    if columns is not None:
        items += [(70, columns), (71, rows), (44, 1.), (45, 1.)]
    return pairs(*items)


SAT_BOX = ['700 0 1 0', '@8 unknown 12 ACIS 7.0 NT 24 Wed Dec 30 00:00:00 2026', '1 9.9999999999999995e-07 1e-10',
           'body $-1 -1 $-1 $-1 $-1 $-1 #']


def encode(line):
    """The drawing's form of an ACIS text line: every character but the
    blank mirrored about 159."""
    return ''.join(c if c == ' ' else chr(159 - ord(c)) for c in line)


def solid(lines, handle=1):
    """A 3DSOLID whose ACIS text is the given lines, one group 1 each (the
    rest of a line past 255 characters as group 3)."""
    lines = [encode(line) for line in lines]
    items = [(0, '3DSOLID'), (5, '%X' % handle), (100, 'AcDbEntity'), (8, '0'), (100, 'AcDbModelerGeometry'), (70, 1)]
    for line in lines:
        items.append((1, line[:255]))
        for i in range(255, len(line), 255):
            items.append((3, line[i:i + 255]))
    return pairs(*items)


def fill(piece, budget):
    return piece * max(1, budget // len(piece))


def seeds(testdata=None):
    nested = ''
    for level in range(12):
        inner = face() if level == 0 else ''.join(insert('L%d' % (level - 1), i, 0.) for i in range(10))
        nested += block('L%d' % level, inner)
    cycle = block('A', insert('B')) + block('B', insert('A') + face())
    return [
        ('faces-many.dxf', drawing(fill(face(1., 2., 3., 1e-6), MAX_BYTES - 4096))),
        ('faces-non-finite.dxf', drawing(face(float('nan')) + face(float('inf')) + face(1e308, 1e308, 1e308, 1e308)
                                         + face().replace('\n1.0\n', '\n1e999\n') + face())),
        ('faces-degenerate.dxf', drawing(fill(face(0., 0., 0., 0.), MAX_BYTES // 2))),
        ('insert-array-huge.dxf', drawing(insert('F', columns=32767, rows=32767), block('F', face()))),
        ('insert-array-negative.dxf', drawing(insert('F', columns=-5, rows=-2147483648), block('F', face()))),
        ('insert-many.dxf', drawing(fill(insert('F', 1., 1.), MAX_BYTES // 2), block('F', fill(face(), 20000)))),
        ('insert-scale-non-finite.dxf', drawing(insert('F', scale='nan') + insert('F', scale=1e308) + insert('F', scale=0.), block('F', face()))),
        ('blocks-nested-10-wide.dxf', drawing(insert('L11'), nested)),
        ('blocks-cycle.dxf', drawing(insert('A'), cycle)),
        ('blocks-self.dxf', drawing(insert('S'), block('S', insert('S') + face()))),
        ('blocks-deep-chain.dxf', drawing(insert('C0'), ''.join(block('C%d' % i, insert('C%d' % (i + 1))) for i in range(5000)) + block('C5000', face()))),
        ('block-missing.dxf', drawing(insert('NONE') + face())),
        ('solid-chain-long.dxf', drawing(solid(SAT_BOX[:3] + ['x' * 200000] + SAT_BOX[3:]))),
        ('solids-many.dxf', drawing(''.join(solid(SAT_BOX, i + 1) for i in range(3000)))),
        ('solid-counts-huge.dxf', drawing(solid(['700 2147483647 4294967295 0', '@8 unknown 12 ACIS 7.0 NT 24 Wed', '1 1e300 nan']))),
        ('solid-no-text.dxf', drawing(pairs((0, '3DSOLID'), (100, 'AcDbModelerGeometry'), (70, 1)) * 1000)),
        ('solid-continuation-only.dxf', drawing(pairs((0, '3DSOLID'), (100, 'AcDbModelerGeometry'), (70, 1)) + pairs((3, 'y' * 250)) * 3000)),
        ('group-code-huge.dxf', drawing(pairs((999999999999, 'x'), (-2147483649, 'y'), (1071, 99999999999999999999), (70, 1e308)) + face())),
        ('group-code-not-a-number.dxf', drawing(pairs(('abc', 'x'), ('', ''), ('1e5', 'z')) + face())),
        ('value-long.dxf', drawing(pairs((8, 'L' * (MAX_BYTES // 2))) + face())),
        ('polyface-counts-huge.dxf', drawing(pairs((0, 'POLYLINE'), (8, '0'), (66, 1), (70, 64), (71, 2147483647), (72, 2147483647))
                                             + pairs((0, 'VERTEX'), (10, 0.), (20, 0.), (30, 0.), (70, 128), (71, 1), (72, 99999), (73, -99999))
                                             + pairs((0, 'SEQEND')))),
        ('truncated.dxf', drawing(face() * 10)[:-200]),
        ('nul-bytes.dxf', drawing(face()).replace('3DFACE', '3D\0FACE', 1) + '\0' * 1000),
        ('no-sections.dxf', fill(face(), MAX_BYTES // 4)),
        ('empty.dxf', ''),
    ] + real_solids(testdata)


def real_solids(testdata):
    path = os.path.join(testdata or '', 'sat', 'prism.sat')
    if not testdata or not os.path.exists(path):
        return []
    with open(path, encoding='latin-1') as f:
        lines = f.read().splitlines()
    one = solid(lines)
    return [('solid-prism.dxf', drawing(one)),
            ('solids-prism-many.dxf', drawing(''.join(solid(lines, i + 1) for i in range(MAX_BYTES // (len(one) + 64)))))]


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, text in seeds(sys.argv[2] if len(sys.argv) > 2 else None):
        data = text.encode('latin-1')
        assert len(data) <= MAX_BYTES, (name, len(data))
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
