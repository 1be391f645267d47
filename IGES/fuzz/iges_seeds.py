#!/usr/bin/env python3
"""Writes the seeds of the IGES fuzz targets into a folder: the small shared
IGES test files, each also with CR LF line ends, without line ends and cut
at a few places. The first byte of every seed chooses the fuzz target's
mode; the seeds hold both.

    iges_seeds.py <corpus folder> [testdata folder]
"""

import os
import sys


def main():
    if len(sys.argv) < 2:
        sys.stderr.write(__doc__)
        return 1
    out = sys.argv[1]
    data = sys.argv[2] if len(sys.argv) > 2 else os.environ.get('VELTO_TESTDATA_DIR', '/work/shared/testdata')
    folder = os.path.join(data, 'iges')
    os.makedirs(out, exist_ok=True)
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), 'rb') as f:
            text = f.read()
        if len(text) > 300000:
            continue
        lines = text.replace(b'\r\n', b'\n').split(b'\n')
        variants = {
            'lf': text,
            'crlf': b'\r\n'.join(lines),
            'none': b''.join(lines),
        }
        for cut in (3, 5, 7):
            variants['cut%d' % cut] = text[:len(text) * cut // 10]
        for key, value in variants.items():
            for mode in (0, 1):
                with open(os.path.join(out, '%s.%s.%d' % (name, key, mode)), 'wb') as f:
                    f.write(bytes([mode]) + value)
    return 0


if __name__ == '__main__':
    sys.exit(main())
