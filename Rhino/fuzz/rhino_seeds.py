#!/usr/bin/env python3
"""Writes the seeds of the 3dm fuzz target into a folder: the shared 3dm test
files (the large teacup cut to its first objects) and the 3dm files of any
further folders (the ones rhino3dm writes for the reader tests:
node Rhino/tests/common/rhino_fixtures.js <folder>), each also cut at a few
places, and the crafted damage the reader tests make (repeated index lists,
layer chains and rings, repeated and nested blocks, a sum surface past what
its file holds, non-finite numbers): the reader tests' program writes them
(VELTO_RHINO_SEEDS_DIR), found as VELTO_RHINO_TESTS or in build/ci/tests. The
first byte of every seed chooses the fuzz target's options.

    rhino_seeds.py <corpus folder> [testdata folder] [more 3dm folders...]
"""

import os
import shutil
import subprocess
import sys
import tempfile


def crafted_folder():
    """A folder of the crafted files, or None when the tests' program is not built."""
    here = os.path.dirname(os.path.abspath(__file__))
    program = os.environ.get('VELTO_RHINO_TESTS',
                             os.path.join(here, '..', '..', 'build', 'ci', 'tests', 'VeltoRhino_Rhino_tests'))
    if not os.path.exists(program):
        sys.stderr.write('no crafted seeds: %s is not built\n' % program)
        return None
    folder = tempfile.mkdtemp(prefix='rhino-crafted-')
    env = dict(os.environ, VELTO_RHINO_SEEDS_DIR=folder)
    subprocess.run([program, '--gtest_filter=Rhino_HostileTest.CraftedFilesAreReadWithAWarning'], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return folder


def main():
    if len(sys.argv) < 2:
        sys.stderr.write(__doc__)
        return 1
    out = sys.argv[1]
    data = sys.argv[2] if len(sys.argv) > 2 else os.environ.get('VELTO_TESTDATA_DIR', os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../shared/testdata")))
    folders = [os.path.join(data, '3dm')] + sys.argv[3:]
    crafted = crafted_folder()
    if crafted:
        folders.append(crafted)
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
    if crafted:
        shutil.rmtree(crafted, ignore_errors=True)
    print('%d seeds in %s' % (count, out))
    return 0


if __name__ == '__main__':
    sys.exit(main())
