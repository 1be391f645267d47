#!/usr/bin/env python3
"""Writes a large IFC2x3 file for the parse benchmark: the data section of a
given IFC file (by default AC14-FZK-Haus.ifc of the shared test data) copied
until the output reaches the given size in MB (or the given number of
copies), every copy's instance numbers shifted past the previous copy's, so
that all references stay within their copy; a number of copies forms one
model, the first project aggregating the sites of all. The output goes
where the caller says (a temporary folder); such files are never committed.

    python3 IFC/bench/ifc_make_large.py /tmp/velto-bench/fzk-200.ifc 200 [SOURCE]
    python3 IFC/bench/ifc_make_large.py /tmp/velto-bench/fzk-20x.ifc 20x [SOURCE]
"""
import os
import re
import sys


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 1
    out_path = sys.argv[1]
    size = sys.argv[2] if len(sys.argv) > 2 else '200'
    # "20x": that many copies, whatever their size.
    copies = int(size[:-1]) if size.endswith('x') else None
    target = None if copies else int(float(size) * 1e6)
    here = os.path.dirname(os.path.abspath(__file__))
    source = sys.argv[3] if len(sys.argv) > 3 else os.path.join(
        os.environ.get('VELTO_TESTDATA_DIR', os.path.join(here, '..', '..', '..', 'shared', 'testdata')),
        'ifc', 'AC14-FZK-Haus.ifc')
    with open(source, 'rb') as f:
        text = f.read().decode('latin-1')
    begin = text.index('\nDATA;') + len('\nDATA;')
    end = text.rindex('ENDSEC;')
    head = text[:begin]
    data = text[begin:end]
    # Instance numbers, not the insides of strings: split at the strings.
    pieces = re.split(r"('(?:[^']|'')*')", data)
    numbers = [int(n) for i, p in enumerate(pieces) if i % 2 == 0 for n in re.findall(r'#(\d+)', p)]
    step = max(numbers) + 1
    # With a number of copies they form one model of many buildings: the
    # first copy's project aggregates every copy's sites, and the other
    # copies lose their own project aggregation.
    project = re.search(r'#(\d+)\s*=\s*IFCPROJECT\s*\(', data) if size.endswith('x') else None
    aggregation = project and re.search(
        r"(#\d+\s*=\s*IFCRELAGGREGATES\((?:[^;']|'(?:[^']|'')*')*?,#%s,\()([^)]*)(\)\);)" % project.group(1), data)
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    with open(out_path, 'w', encoding='latin-1', newline='') as out:
        out.write(head)
        written = len(head)
        copy = 0
        while (copy < copies) if copies else (written < target):
            shift = copy * step
            chunk = ''.join(p if i % 2 else re.sub(r'#(\d+)', lambda m: '#%d' % (int(m.group(1)) + shift), p)
                            for i, p in enumerate(pieces))
            if aggregation:
                own = ''.join(p if i % 2 else re.sub(r'#(\d+)', lambda m: '#%d' % (int(m.group(1)) + shift), p)
                              for i, p in enumerate(re.split(r"('(?:[^']|'')*')", aggregation.group(0))))
                sites = [int(n) for n in re.findall(r'#(\d+)', aggregation.group(2))]
                every = ','.join('#%d' % (n + k * step) for k in range(copies) for n in sites)
                chunk = chunk.replace(own, aggregation.group(1) + every + aggregation.group(3) if copy == 0 else '')
            out.write(chunk)
            written += len(chunk)
            copy += 1
        out.write('ENDSEC;\nEND-ISO-10303-21;\n')
    print('%s: %d copies, %.1f MB' % (out_path, copy, os.path.getsize(out_path) / 1e6))
    return 0


if __name__ == '__main__':
    sys.exit(main())
