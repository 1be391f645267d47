"""The schema generator shared by the Part 21 formats (STEP, IFC2x3, IFC4).

A format's own tool (STEP/tools/stepgen.py, IFC/tools/ifcgen.py) describes its
schema with a Profile and hands the command line to main(). The description's
grammar, the attribute kinds, the record layout and the C++ they become are
the same for every format; the profile names the classes, packages and files,
and says which features the schema may use and how many types it must hold.

  <tool> --out DIR SCHEMA   generate
  <tool> --list SCHEMA      print the names of the files it would write

A file is rewritten only when its text changes, so touching the description
recompiles what the change reaches and nothing else. Any unparsable line,
unknown type, duplicate name or wrong count stops the tool with a message
naming the line, and the build fails.
"""

import os
import sys

from .cxx import Writer
from .profile import Profile
from .schema import SchemaError, parse

__all__ = ['Profile', 'SchemaError', 'main', 'parse', 'Writer']


def write_files(out, files):
    os.makedirs(out, exist_ok=True)
    for name, text in files.items():
        path = os.path.join(out, name)
        try:
            with open(path, encoding='utf-8') as f:
                if f.read() == text:
                    continue
        except OSError:
            pass
        with open(path + '.tmp', 'w', encoding='utf-8') as f:
            f.write(text)
        os.replace(path + '.tmp', path)


def run(profile, argv, usage):
    if len(argv) == 3 and argv[1] == '--list':
        writer = Writer(parse(argv[2], profile))
        sys.stdout.write(';'.join(writer.file_names()))
        return 0
    if len(argv) == 4 and argv[1] == '--out':
        writer = Writer(parse(argv[3], profile))
        files = writer.outputs()
        if sorted(files) != writer.file_names():
            raise SchemaError('internal: the file list and the written files differ')
        write_files(argv[2], files)
        return 0
    sys.stderr.write(usage)
    return 2


def main(profile, usage):
    """Runs the tool for profile on sys.argv and exits."""
    try:
        sys.exit(run(profile, sys.argv, usage))
    except SchemaError as e:
        sys.stderr.write('%s: %s\n' % (sys.argv[-1], e))
        sys.exit(1)
