#!/usr/bin/env python3
"""Writes small hostile STL files (each at most 1 MB) into a folder: the
crafted inputs of the converter's crafted set and a corpus for the fuzz
target stl_reader.

    stl_seeds.py OUT
"""

import os
import struct
import sys

MAX_BYTES = 1 << 20


def binary(triangles, count=None, head=b'hostile'):
    """A binary STL of the triangles (12 floats each); count: the count
    the header claims, when not theirs."""
    data = head.ljust(80, b' ')[:80] + struct.pack('<I', len(triangles) if count is None else count)
    for t in triangles:
        data += struct.pack('<12fH', *t, 0)
    return data


def facet(a, b, c, normal='0 0 1'):
    return ('facet normal %s\n outer loop\n  vertex %s\n  vertex %s\n  vertex %s\n endloop\nendfacet\n'
            % (normal, a, b, c))


ONE = (0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0)
NAN = float('nan')
INF = float('inf')


def tiny_binary():
    """As many triangles as 1 MB holds, each a few micrometres wide."""
    n = (MAX_BYTES - 84) // 50
    out = bytearray(b'tiny'.ljust(80) + struct.pack('<I', n))
    for i in range(n):
        x, y = (i % 1000) * 1e-3, (i // 1000) * 1e-3
        out += struct.pack('<12fH', 0, 0, 1, x, y, 0, x + 1e-6, y, 0, x, y + 1e-6, 0, 0)
    return bytes(out)


def seeds():
    tri = facet('0 0 0', '1 0 0', '0 1 0')
    return [
        ('count-past-bytes.stl', binary([ONE], count=0xFFFFFFFF)),
        ('count-past-bytes-by-one.stl', binary([ONE] * 3, count=4)),
        ('count-zero-with-triangles.stl', binary([ONE] * 100, count=0)),
        ('count-short-of-bytes.stl', binary([ONE] * 100, count=10)),
        ('header-only.stl', b'x' * 80),
        ('header-count-only.stl', binary([], count=1000000)),
        ('binary-solid-header.stl', binary([ONE] * 10, head=b'solid pretending to be text')),
        ('binary-non-finite.stl', binary([(NAN, 0, 1, NAN, 0, 0, 1, 0, 0, 0, 1, 0), (0, 0, 1, INF, 0, 0, 1, -INF, 0, 0, 1, 0),
                                          (0, 0, 1, 3e38, 3e38, 0, -3e38, 3e38, 0, 0, -3e38, 0), ONE])),
        ('binary-all-nan.stl', binary([(NAN,) * 12] * 1000)),
        ('binary-degenerate.stl', binary([(0, 0, 0) + (1, 1, 1) * 3] * 20000)),
        ('binary-tiny-faces.stl', tiny_binary()),
        ('text-non-finite.stl', 'solid s\n' + facet('nan 0 0', '1 0 0', '0 1 0') + facet('inf 0 0', '1 -inf 0', '0 1 0')
         + facet('1e999 0 0', '1 0 0', '0 1 0') + facet('1e38 1e38 0', '-1e38 1e38 0', '0 -1e38 0') + tri + 'endsolid s\n'),
        ('text-endless-solids.stl', ''.join('solid s%d\n' % i for i in range(MAX_BYTES // 14))),
        ('text-solids-one-facet-each.stl', ''.join('solid s%d\n%sendsolid s%d\n' % (i, tri, i) for i in range(5000))),
        ('text-endsolid-missing.stl', 'solid s\n' + tri * 5000),
        ('text-no-solid.stl', tri * 1000),
        ('text-vertex-missing.stl', 'solid s\nfacet normal 0 0 1\n outer loop\n  vertex 0 0 0\n endloop\nendfacet\nendsolid\n' * 1000),
        ('text-vertices-many.stl', 'solid s\nfacet normal 0 0 1\n outer loop\n' + '  vertex 0 0 0\n' * 60000 + ' endloop\nendfacet\nendsolid\n'),
        ('text-long-line.stl', 'solid ' + 'n' * (MAX_BYTES - 200) + '\n' + tri + 'endsolid\n'),
        ('text-long-number.stl', 'solid s\nfacet normal 0 0 1\n outer loop\n  vertex ' + '1' * 500000 + ' 0 0\n'
         '  vertex 1 0 0\n  vertex 0 1 0\n endloop\nendfacet\nendsolid\n'),
        ('text-nul-bytes.stl', 'solid s\n' + tri.replace('vertex 1', 'vertex \0 1') + '\0' * 1000 + tri + 'endsolid\n'),
        ('text-tiny-faces.stl', 'solid s\n' + ''.join(facet('%g 0 0' % (i * 1e-6), '%g 1e-6 0' % (i * 1e-6), '0 %g 0' % (i * 1e-6))
                                                      for i in range(MAX_BYTES // 190)) + 'endsolid\n'),
        ('nul-only.stl', b'\0' * 100000),
        ('empty.stl', b''),
        ('binary-noise.stl', bytes((i * 1103515245 + 12345) >> 16 & 0xff for i in range(200000))),
    ]


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, data in seeds():
        data = data if isinstance(data, bytes) else data.encode('latin-1')
        assert len(data) <= MAX_BYTES, (name, len(data))
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
