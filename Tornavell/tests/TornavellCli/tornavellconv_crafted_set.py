#!/usr/bin/env python3
"""Runs tornavellconv over the crafted hostile inputs of every reader and
prints what each format's inputs cost: the files, the longest wall time,
the highest peak memory and the file that took longest.

The inputs are made at run time by the formats' seed scripts (*/fuzz/*.py)
and taken from the committed seed folders (*/fuzz/seeds); those of at most
1 MB are kept. (X3D's seeds are left out: the converter does not read X3D.) Each is converted by one tornavellconv process to the native
format and to STL (`-i FILE -e out.xml out.stl`), several processes at once;
each child's wall time and peak resident memory come from wait4. The
converter reads no DXF: DXF drawings go through the DXF library's test
program DXFTest_Convert (`FILE out.xml out.stl`), measured the same way.

Fails on a child ended by a signal, on a peak memory over 1 GB, and on a
child that runs past the hang limit of the converter tests (60 s: it is
then killed). A time over 10 s is printed, not failed: the tests have no
timing bounds beyond the hang limit.

By default a fixed sample runs (the slowest files known and a spread of
each format), cheap enough for every test run; --full (or the environment
variable VELTO_CRAFTED_SET=full) runs the whole set; with
VELTO_CRAFTED_SET_EVERY=1 every file's figures are printed too.

    tornavellconv_crafted_set.py --build BUILD [--source TREE] [--testdata DIR]
                                 [--jobs N] [--full] [--keep]
"""

import argparse
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor

MAX_BYTES = 1 << 20                 # inputs of at most 1 MB
HANG_SECONDS = 60.                  # the converter tests' limit on one run
BOUND_SECONDS = 10.                 # the bound each input should keep to
BOUND_BYTES = 10 ** 9               # 1 GB of peak resident memory
ADDRESS_LIMIT = 8 << 30             # what a child may map: a bomb fails early, the machine stays usable
SAMPLE_SPREAD = 3                   # files per format in the sample, besides the slow ones

# The inputs of the full set that took longest or the most memory, by
# measurement: the sample keeps them.
SLOW_KNOWN = {
    '3dm': ('seeds-v5_example_file.3dm-1-100.3dm', 'seeds-v5_example_file.3dm-16-100.3dm'),
    'IFC': ('seeds-Roof-01_BCAD.ifc-65536.ifc',),
    'IGES': ('seeds-bug22869_Spring.igs.none.0.igs',),
    'JT': ('seeds-crafted_nested_2000.jt', 'hostile-shared.jt'),
    'VRML': ('seeds-proto-recursive.wrl', 'seeds-v1-kinds.wrl'),
    'Collada': ('seeds-shared-mesh-50.dae',),
    'OBJ': ('seeds-mtllib-repeated.obj', 'seeds-objects-repeated.obj'),
    'STL': ('seeds-text-solids-one-facet-each.stl',),
    'DXF': ('seeds-solids-many.dxf',),
}

HERE = os.path.dirname(os.path.abspath(__file__))


def strip_first_byte(path):
    """The seeds of some fuzz targets begin with a byte of switches."""
    with open(path, 'rb') as f:
        data = f.read()
    return data[1:]


def extension(fmt, name, ext):
    """What to add to a file's name for the converter to know its format."""
    if fmt == 'SolidWorks':
        return '.sldasm' if name.startswith('assembly') else '.sldprt'
    return '' if name.endswith(ext) else ext


def python_with(module):
    """This Python, or the system's when only that one has the module."""
    for python in (sys.executable, '/usr/bin/python3'):
        if os.path.exists(python) and subprocess.run([python, '-c', 'import ' + module],
                                                     stderr=subprocess.DEVNULL).returncode == 0:
            return python
    return sys.executable


def generators(source, testdata):
    """(format, tag of the source, extension, command or None, folder the
    inputs end up in relative to the output, whether a seed starts with a
    switch byte, a filter on the names) per crafted source."""
    py = sys.executable
    fuzz = lambda fmt, script: os.path.join(source, fmt, 'fuzz', script)
    jt_hostile = os.path.join(source, 'JT', 'tests', 'tools', 'jt_hostile.py')
    return [
        ('STEP', 'seeds', '.stp', [py, fuzz('STEP', 'step_hostile.py'), 'seeds', '{out}'], '', False, None),
        ('STEP', 'full', '.stp', [py, fuzz('STEP', 'step_hostile.py'), 'full', '{out}'], '', False, None),
        ('IGES', 'seeds', '.igs', [py, fuzz('IGES', 'iges_seeds.py'), '{out}', testdata], '', True, None),
        ('IGES', 'hostile', '.igs', [py, fuzz('IGES', 'iges_seeds.py'), '--hostile', '{out}'], '', False, None),
        ('JT', 'seeds', '.jt', [py, fuzz('JT', 'jt_seeds.py'), '--raw', '{out}', testdata], '', False, None),
        # The JT scene graphs of the hostile-input tests at the sizes that
        # showed the faults (the deep ones take seconds to make: the whole
        # set only).
        ('JT', 'hostile', '', [py, jt_hostile, 'shared', '5000', os.path.join(testdata, 'jt', 'conrod.jt'), '{out}/shared.jt'],
         '', False, None),
        ('JT', 'deep', '', [[py, jt_hostile, 'nested', '100000', '{out}/nested.jt'],
                            [py, jt_hostile, 'chained', '100000', '{out}/chained.jt']], '', False, None),
        ('3dm', 'seeds', '.3dm', [py, fuzz('Rhino', 'rhino_seeds.py'), '{out}', testdata], '', True, None),
        ('IFC', 'seeds', '.ifc', [py, fuzz('IFC', 'ifc_fuzz_seeds.py'), '{out}', testdata], 'read', True, None),
        ('ACIS', 'seeds', '', [py, fuzz('ACIS', 'acis_seeds.py'), '{out}', testdata], '', False,
         lambda name: name.endswith('.sat') or name.endswith('.sab')),
        # The XT script writes its hand-built files before it asks the fuzz
        # programs for more forms; without those programs the first are kept.
        ('XT', 'seeds', '', [py, fuzz('Para', 'xt_seeds.py'), os.path.join(source, 'no-fuzz-programs'), '{out}'], '', False,
         lambda name: name.endswith('.x_t') or name.endswith('.x_b')),
        # SolidWorks containers: parts, an assembly and damaged ones (the
        # compound-file forms need Python's olefile).
        ('SolidWorks', 'seeds', '', [python_with('olefile'), os.path.join(source, 'SLD', 'tests', 'common', 'sld_fixtures.py'), 'seeds', '{out}',
                                     testdata], '', False, None),
        ('OBJ', 'seeds', '.obj', [py, fuzz('OBJ', 'obj_seeds.py'), '{out}'], '', False, None),
        ('STL', 'seeds', '.stl', [py, fuzz('STL', 'stl_seeds.py'), '{out}'], '', False, None),
        ('DXF', 'seeds', '.dxf', [py, fuzz('DXF', 'dxf_seeds.py'), '{out}', testdata], '', False, None),
        ('Collada', 'seeds', '', None, os.path.join(source, 'Collada', 'fuzz', 'seeds'), False, None),
        ('FBX', 'seeds', '', None, os.path.join(source, 'FBX', 'fuzz', 'seeds'), False, None),
        ('VRML', 'seeds', '', None, os.path.join(source, 'VRML', 'fuzz', 'seeds'), False, None),
    ]


# Sources made for the whole set only.
FULL_ONLY = ('deep',)


def make_set(source, testdata, work, full):
    """The inputs as (format, path), written below work/inputs."""
    inputs = []
    root = os.path.join(work, 'inputs')
    for fmt, tag, ext, command, folder, switched, keep in generators(source, testdata):
        if tag in FULL_ONLY and not full:
            continue
        made = os.path.join(work, 'made', fmt + '-' + tag)
        if command is not None:
            os.makedirs(made, exist_ok=True)
            for one in command if isinstance(command[0], list) else [command]:
                run = subprocess.run([a.replace('{out}', made) for a in one], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.PIPE, env=dict(os.environ, VELTO_TESTDATA_DIR=testdata))
                if run.returncode != 0:
                    print('note: %s: %s exited with %d (the files it wrote are used)'
                          % (fmt, ' '.join(os.path.basename(a) for a in one[1:3]), run.returncode))
            folder = os.path.join(made, folder)
        if not os.path.isdir(folder):
            print('note: %s: no crafted inputs at %s' % (fmt, folder))
            continue
        target = os.path.join(root, fmt)
        os.makedirs(target, exist_ok=True)
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if not os.path.isfile(path) or (keep and not keep(name)):
                continue
            data = strip_first_byte(path) if switched else None
            size = len(data) if data is not None else os.path.getsize(path)
            if size > MAX_BYTES:
                continue
            out = os.path.join(target, '%s-%s%s' % (tag, name, extension(fmt, name, ext)))
            if data is not None:
                with open(out, 'wb') as f:
                    f.write(data)
            else:
                shutil.copyfile(path, out)
            inputs.append((fmt, out))
    return inputs


def sample(inputs):
    """The slow files known and SAMPLE_SPREAD files spread over each format's
    list, in a fixed order."""
    chosen = []
    by_format = {}
    for fmt, path in inputs:
        by_format.setdefault(fmt, []).append(path)
    for fmt, paths in by_format.items():
        known = [p for p in paths if os.path.basename(p) in SLOW_KNOWN.get(fmt, ())]
        rest = [p for p in paths if p not in known]
        step = max(1, len(rest) // SAMPLE_SPREAD)
        chosen += [(fmt, p) for p in known + rest[::step][:SAMPLE_SPREAD]]
    return chosen


def limit_child():
    resource.setrlimit(resource.RLIMIT_AS, (ADDRESS_LIMIT, ADDRESS_LIMIT))


def command(build, fmt, path, folder):
    """The process that reads path and writes out.xml and out.stl in folder."""
    xml, stl = os.path.join(folder, 'out.xml'), os.path.join(folder, 'out.stl')
    if fmt == 'DXF':
        return [os.path.join(build, 'tests', 'DXFTest_Convert'), path, xml, stl]
    return [os.path.join(build, 'test-app', 'bin', 'tornavellconv'), '-i', path, '-e', xml, stl]


def convert(build, env, work, item):
    """(format, path, seconds, peak bytes, how it ended) of one conversion."""
    fmt, path = item
    folder = tempfile.mkdtemp(prefix='run-', dir=os.path.join(work, 'runs'))
    log = open(os.path.join(folder, 'console.txt'), 'wb')
    start = time.monotonic()
    child = subprocess.Popen(command(build, fmt, path, folder),
                             cwd=folder, env=env, stdout=log, stderr=subprocess.STDOUT, preexec_fn=limit_child)
    killed = []

    def kill():
        killed.append(True)
        os.kill(child.pid, signal.SIGKILL)

    timer = threading.Timer(HANG_SECONDS, kill)
    timer.start()
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.monotonic() - start
    timer.cancel()
    child.returncode = 0  # reaped here: Popen must not wait for it again
    log.close()
    if killed:
        ending = 'hang'
    elif os.WIFSIGNALED(status):
        ending = 'signal %d' % os.WTERMSIG(status)
    else:
        ending = 'exit %d' % os.WEXITSTATUS(status)
    if ending == 'exit 0':
        shutil.rmtree(folder, ignore_errors=True)
    return fmt, path, seconds, usage.ru_maxrss * 1024, usage.ru_utime + usage.ru_stime, ending


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--build', required=True)
    parser.add_argument('--source', default=os.path.normpath(os.path.join(HERE, '..', '..', '..')))
    parser.add_argument('--testdata', default=os.environ.get('VELTO_TESTDATA_DIR') or os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../../shared/testdata")))
    parser.add_argument('--jobs', type=int, default=2)
    parser.add_argument('--full', action='store_true', default=os.environ.get('VELTO_CRAFTED_SET') == 'full')
    parser.add_argument('--keep', action='store_true', help='keep the generated inputs')
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    work = os.path.join(build, 'test-tmp', 'crafted-set')
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(os.path.join(work, 'runs'))
    home = os.path.join(work, 'home')
    os.makedirs(os.path.join(home, '.config'))
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, '.config'))
    env.pop('LD_LIBRARY_PATH', None)

    inputs = make_set(args.source, args.testdata, work, args.full)
    chosen = inputs if args.full else sample(inputs)
    print('%d crafted inputs of at most 1 MB; running %s: %d, %d at once'
          % (len(inputs), 'all' if args.full else 'the sample', len(chosen), args.jobs))
    started = time.monotonic()
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda item: convert(build, env, work, item), chosen))
    elapsed = time.monotonic() - started

    rows = {}
    for fmt, path, seconds, peak, cpu, ending in results:
        rows.setdefault(fmt, []).append((seconds, peak, cpu, os.path.basename(path), ending))
    print('%-10s %5s %7s %8s %8s %8s  %s' % ('format', 'files', 'refused', 'max s', 'max MB', 'cpu s', 'longest file'))
    for fmt in sorted(rows):
        runs = rows[fmt]
        worst = max(runs)
        print('%-10s %5d %7d %8.2f %8.1f %8.1f  %s' % (fmt, len(runs), sum(r[4] != 'exit 0' for r in runs), worst[0],
                                                     max(r[1] for r in runs) / 1e6, sum(r[2] for r in runs), worst[3]))
    if os.environ.get('VELTO_CRAFTED_SET_EVERY'):
        for fmt, path, seconds, peak, cpu, ending in sorted(results, key=lambda r: -r[2]):
            print('  %-10s %8.2f s %8.1f MB  %-8s %s' % (fmt, seconds, peak / 1e6, ending, os.path.basename(path)))
    print('all: %.1f s of wall time, %.1f s of CPU (refused: the converter exited with an error)'
          % (elapsed, sum(r[4] for r in results)))

    failures, over = [], []
    for fmt, path, seconds, peak, cpu, ending in results:
        line = '%s %s: %.2f s, %.1f MB, %s' % (fmt, os.path.basename(path), seconds, peak / 1e6, ending)
        if ending.startswith('signal') or ending == 'hang' or peak > BOUND_BYTES:
            failures.append(line)
        elif seconds > BOUND_SECONDS:
            over.append(line)
    for line in over:
        print('over %g s: %s' % (BOUND_SECONDS, line))
    for line in failures:
        print('FAILED: ' + line)
    if not args.keep and not failures:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
