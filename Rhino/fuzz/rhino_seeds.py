#!/usr/bin/env python3
"""Writes the seeds of the 3dm fuzz target into a folder: the shared 3dm test
files (the large teacup cut to its first objects) and the 3dm files of any
further folders (the ones rhino3dm writes for the reader tests:
node Rhino/tests/common/rhino_fixtures.js <folder>), each also cut at a few
places. The first byte of every seed chooses the fuzz target's options.

    rhino_seeds.py <corpus folder> [testdata folder] [more 3dm folders...]
"""

import os
import sys


def main():
    if len(sys.argv) < 2:
        sys.stderr.write(__doc__)
        return 1
    out = sys.argv[1]
    data = sys.argv[2] if len(sys.argv) > 2 else os.environ.get('VELTO_TESTDATA_DIR', '/work/shared/testdata')
    folders = [os.path.join(data, '3dm')] + sys.argv[3:]
    os.makedirs(out, exist_ok=True)
    count = 0
    files = [(folder, name) for folder in folders for name in sorted(os.listdir(folder)) if name.endswith('.3dm')]
    for folder, name in files:
        with open(os.path.join(folder, name), 'rb') as f:
            data_bytes = f.read()
        if len(data_bytes) > 400000:
            data_bytes = data_bytes[:400000]
        for mode, cut in ((0, 1.0), (1, 1.0), (13, 1.0), (16, 1.0), (0, 0.5), (2, 0.9)):
            seed = bytes([mode]) + data_bytes[:int(len(data_bytes) * cut)]
            with open(os.path.join(out, '%s-%d-%d' % (name, mode, int(cut * 100))), 'wb') as f:
                f.write(seed)
            count += 1
    print('%d seeds in %s' % (count, out))
    return 0


if __name__ == '__main__':
    sys.exit(main())
