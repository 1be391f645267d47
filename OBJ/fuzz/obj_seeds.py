#!/usr/bin/env python3
"""Writes small hostile OBJ files (each at most 1 MB) into a folder: the
crafted inputs of the converter's crafted set and a corpus for the fuzz
target obj_parser.

    obj_seeds.py OUT
"""

import os
import sys

MAX_BYTES = 1 << 20


def quad():
    return 'v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n'


def fill(line, budget=MAX_BYTES - 4096, head=''):
    """head, then line repeated to about budget bytes."""
    return head + line * max(1, (budget - len(head)) // len(line))


def seeds():
    tiny_grid = []
    # Many tiny triangles over few vertices: about 1 MB of "f" lines.
    n = 64
    tiny_grid.append(''.join('v %d %d 0\n' % (i % n, i // n) for i in range(n * n)))
    faces = []
    size = sum(len(t) for t in tiny_grid)
    i = 0
    while size < MAX_BYTES - 64:
        a = 1 + i % (n * n - n - 1)
        line = 'f %d %d %d\n' % (a, a + 1, a + n)
        faces.append(line)
        size += len(line)
        i += 1
    return [
        ('empty.obj', ''),
        ('nul-bytes.obj', quad() + 'f 1 2\0 3 4\n\0\0\0' + 'v \0 1 2\n' + 'f 1 2 3\n'),
        ('nul-only.obj', '\0' * 100000),
        ('index-far-past.obj', quad() + 'f 1 2 2000000000\nf 1 2 4000000000\nf 1 2 99999999999999999999\n'),
        ('index-negative-past.obj', quad() + 'f -1 -2 -2000000000\nf -5 -6 -7\nf 0 1 2\nf -2147483648 1 2\n'),
        ('index-far-past-many.obj', fill('f 1 2 1999999999 3 4 5 6 7 8 9\n', head=quad())),
        ('normals-texcoords-past.obj', quad() + 'vt 0 0\nvn 0 0 1\nf 1/9/9 2/-9/-9 3/1000000/1000000\nf 1//2 2//3 3//4\n'),
        ('non-finite.obj', 'v nan 0 0\nv inf 1 0\nv 1 -inf 0\nv 1e999 1 0\nv 0 0 1e308\nv 0 1e308 0\nv -1e308 0 0\n'
                           'vn nan nan nan\nvt inf nan\nf 1 2 3\nf 4 5 6\nf 5 6 7\nf 1/1/1 2/1/1 3/1/1\n'),
        ('huge-coordinates.obj', 'v 1e308 1e308 1e308\nv -1e308 -1e308 -1e308\nv 1e308 -1e308 0\nf 1 2 3\n'),
        ('tiny-faces.obj', ''.join(tiny_grid) + ''.join(faces)),
        ('one-polygon-of-everything.obj', fill('v 0 0 0\n', 400000) + 'f ' + ' '.join(str(1 + i % 50000) for i in range(90000)) + '\n'),
        ('degenerate-faces.obj', fill('f 1 1 1\nf 1 2 1\n', head=quad())),
        ('faces-before-vertices.obj', fill('f 1 2 3\n', MAX_BYTES // 2) + quad()),
        ('long-line.obj', quad() + 'f 1 2 3' + ' 4' * 400000 + '\n'),
        ('long-comment.obj', quad() + '#' + 'x' * (MAX_BYTES - 200) + '\nf 1 2 3\n'),
        ('long-name.obj', 'o ' + 'n' * (MAX_BYTES // 2) + '\n' + quad() + 'f 1 2 3\n'),
        ('mtllib-repeated.obj', fill('mtllib a.mtl b.mtl c.mtl ' + 'x' * 20 + '.mtl\n', head=quad()) + 'f 1 2 3\n'),
        ('usemtl-repeated.obj', quad() + fill('usemtl m\nf 1 2 3\nusemtl n\n', MAX_BYTES - 8192)),
        ('groups-repeated.obj', quad() + ''.join('g g%d\nf 1 2 3\n' % i for i in range(50000))),
        ('objects-repeated.obj', quad() + ''.join('o o%d\nf 1 2 3\n' % i for i in range(50000))),
        ('groups-many-names.obj', quad() + 'g ' + ' '.join('n%d' % i for i in range(100000)) + '\nf 1 2 3\n'),
        ('smoothing-repeated.obj', quad() + fill('s 1\nf 1 2 3\ns off\n', MAX_BYTES - 8192)),
        ('unnamed-objects.obj', ''.join('v 0 0 %d\nv 1 0 %d\nv 0 1 %d\nf -3 -2 -1\nl -3 -2\n' % (i, i, i) for i in range(18000))),
        ('lines-points.obj', quad() + fill('l 1 2 3 4 1 2 3 4\np 1 2 3 4\n', MAX_BYTES - 8192)),
        ('vertex-count-huge.obj', fill('v 1 2 3\n', head=quad()) + 'f 1 2 3\n'),
        ('curves.obj', quad() + 'cstype bspline\ndeg 100000\ncurv 0 1 1 2 3 4\nparm u ' + '0 ' * 100000 + '\nend\n'),
        ('backslash-continuations.obj', quad() + 'f 1 \\\n' * 100000 + '2 3\n'),
        ('bom-and-crlf.obj', '\ufeff' + quad().replace('\n', '\r\n') + 'f 1 2 3\r\n'),
        ('binary-noise.obj', bytes((i * 1103515245 + 12345) >> 16 & 0xff for i in range(200000))),
    ]


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, text in seeds():
        data = text if isinstance(text, bytes) else text.encode('utf-8')
        assert len(data) <= MAX_BYTES, (name, len(data))
        with open(os.path.join(out, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
