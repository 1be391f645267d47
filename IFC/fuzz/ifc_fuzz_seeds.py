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
              geometry fixtures, the small shared files and the head of each
              shared file cut after a record and closed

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
    print('%s: %d seeds' % (out, count))
    return 0


if __name__ == '__main__':
    sys.exit(main())
