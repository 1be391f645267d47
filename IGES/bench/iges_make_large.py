#!/usr/bin/env python3
"""Writes a synthetic IGES file of about the given size in MB for the IGES
benchmarks, with the mix of entities of bearing.iges: per face a rational
B-spline surface, a trimmed surface over a curve on surface, parameter
space B-spline curves and model space lines in two composite curves; a name
property with commas for every trimmed surface, colour definitions, and a
group of all trimmed surfaces at the end.

    iges_make_large.py <out.igs> [size in MB, default 100]
"""

import math
import random
import sys


def real(value, rng):
    # Real texts as CAD systems write them: fixed, E and D exponents.
    style = rng.randrange(3)
    if style == 0:
        return '%.12g' % value
    if style == 1:
        return '%.6E' % value
    return ('%.14E' % value).replace('E', 'D')


class File:
    def __init__(self):
        self.entities = []  # (type, form, params, colour, status)

    def add(self, type_number, form, params, colour=0, status='00000000'):
        self.entities.append((type_number, form, params, colour, status))
        return 2 * len(self.entities) - 1

    def write(self, path, name):
        records = []

        def record(data, section, number):
            return data.ljust(72)[:72] + section + ('%7d' % number)

        records.append(record('Synthetic IGES file for the Velto benchmarks.', 'S', 1))
        glob = ('1H,,1H;,%dH%s,%dH%s,13HVelto bench 1,5H1.0.0,32,38,6,308,15,5Hbench,1.0,2,2HMM,1,0.01,'
                '15H20200101.120000,1.0E-6,1000.0,6HVelto,6HVelto,11,0,15H20200101.120000;'
                % (len(name), name, len(name), name))
        g = 0
        for i in range(0, len(glob), 72):
            g += 1
            records.append(record(glob[i:i + 72], 'G', g))
        directory = []
        data = []
        pointer = 1
        for index, (type_number, form, params, colour, status) in enumerate(self.entities):
            de = 2 * index + 1
            lines = []
            current = ''
            texts = [str(p) for p in params]
            for k, text in enumerate(texts):
                piece = text + (';' if k == len(texts) - 1 else ',')
                if len(current) + len(piece) > 64:
                    lines.append(current)
                    current = ''
                while len(piece) > 64:  # only Hollerith strings get here
                    lines.append(piece[:64])
                    piece = piece[64:]
                current += piece
            lines.append(current)
            for line in lines:
                data.append(line.ljust(64) + ('%8d' % de))
            directory.append('%8d%8d%8d%8d%8d%8d%8d%8d%8s' % (type_number, pointer, 0, 0, 0, 0, 0, 0, status))
            directory.append('%8d%8d%8d%8d%8d%8s%8s%8s%8d' % (type_number, 0, colour, len(lines), form, '', '', '', 0))
            pointer += len(lines)
        for i, text in enumerate(directory):
            records.append(record(text, 'D', i + 1))
        for i, text in enumerate(data):
            records.append(record(text, 'P', i + 1))
        records.append(record('S%7dG%7dD%7dP%7d' % (1, g, len(directory), len(data)), 'T', 1))
        with open(path, 'w') as f:
            f.write('\n'.join(records))
            f.write('\n')


def face(f, rng, index, colours):
    ox, oy, oz = rng.uniform(-500, 500), rng.uniform(-500, 500), rng.uniform(-500, 500)
    size = rng.uniform(5, 50)
    # A bicubic rational surface of 4 x 4 poles over [0, 1] x [0, 1], bulged
    # by its four inner poles only: its border is the square of the model
    # space lines, so the boundaries lie on the surface as in a sound file.
    params = [128, 3, 3, 3, 3, 0, 0, 1, 0, 0]
    params += ['0.0', '0.0', '0.0', '0.0', '1.0', '1.0', '1.0', '1.0'] * 2
    params += [real(1.0, rng)] * 16
    for j in range(4):
        for i in range(4):
            params += [real(ox + size * i / 3.0, rng), real(oy + size * j / 3.0, rng),
                       real(oz + (size * 0.1 * math.sin(i + j + index) if 0 < i < 3 and 0 < j < 3 else 0.0), rng)]
    params += ['0.0', '1.0', '0.0', '1.0']
    surface = f.add(128, 0, params, status='00010000')
    corners = [(0.0, 0.0), (1.0, 0.0), (1.0, 1.0), (0.0, 1.0)]
    uv_curves = []
    lines = []
    for k in range(4):
        (u0, v0), (u1, v1) = corners[k], corners[(k + 1) % 4]
        uv_curves.append(f.add(126, 0, [126, 1, 1, 1, 0, 1, 0, '0.0', '0.0', '1.0', '1.0', '1.0', '1.0',
                                        real(u0, rng), real(v0, rng), '0.0', real(u1, rng), real(v1, rng), '0.0',
                                        '0.0', '1.0', '0.0', '0.0', '1.0'], status='00010500'))
        p0 = (ox + size * u0, oy + size * v0, oz)
        p1 = (ox + size * u1, oy + size * v1, oz)
        lines.append(f.add(110, 0, [110] + [real(c, rng) for c in p0 + p1], status='00010000'))
    uv = f.add(102, 0, [102, 4] + uv_curves, status='00010500')
    model = f.add(102, 0, [102, 4] + lines, status='00010000')
    # Both representations equally preferred (3), as bearing.iges has them.
    on_surface = f.add(142, 0, [142, 0, surface, uv, model, 3], status='00010000')
    name = f.add(406, 15, [406, 1, '%dHFace %d, side %s, bench' % (len('Face %d, side %s, bench' % (index, 'AB'[index % 2])),
                                                                    index, 'AB'[index % 2])], status='00010200')
    return f.add(144, 0, [144, surface, 1, 0, on_surface, 0, 1, name], colour=-rng.choice(colours))


def main():
    if len(sys.argv) < 2:
        sys.stderr.write(__doc__)
        return 1
    path = sys.argv[1]
    megabytes = float(sys.argv[2]) if len(sys.argv) > 2 else 100.0
    rng = random.Random(20240101)
    f = File()
    colours = [f.add(314, 0, [314, real(rng.uniform(0, 100), rng), real(rng.uniform(0, 100), rng),
                              real(rng.uniform(0, 100), rng)], status='00000200') for _ in range(8)]
    faces = []
    # About 5.3 kB per face with its records.
    for index in range(max(1, int(megabytes * 1e6 / 5300))):
        faces.append(face(f, rng, index, colours))
    f.add(402, 1, [402, len(faces)] + faces)
    f.write(path, path.rsplit('/', 1)[-1])
    return 0


if __name__ == '__main__':
    sys.exit(main())
