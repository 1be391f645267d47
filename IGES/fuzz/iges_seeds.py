#!/usr/bin/env python3
"""Writes the seeds of the IGES fuzz targets into a folder: the small shared
IGES test files, each also with CR LF line ends, without line ends and cut
at a few places or with a run of parameter records taken out of the
middle (the lists of the entities there then end before their counts: a
spring cut so read for seconds), and crafted files that once read slowly or dropped
entities without a word (a composite curve of many lines, lines of an
undefined form, entities of unknown types). The first byte of every seed
chooses the fuzz target's mode; the seeds hold both.

    iges_seeds.py <corpus folder> [testdata folder]
    iges_seeds.py --hostile <folder>     the crafted files alone, at the
                                         sizes that showed the faults (.igs)
"""

import os
import sys


GLOBAL = ("1H,,1H;,4Htest,8Htest.igs,4Htest,3H1.0,32,38,6,308,15,4Htest,1.0,2,2HMM,1,0.02,"
          "15H20200101.000000,0.001,100.0,,,11,0,15H20200101.000000;")


def record(data, section, number):
    return data[:72].ljust(72) + '%c%7d' % (section, number)


def field(text):
    return str(text).rjust(8)


def iges_file(entities):
    """An IGES file of (type, form, parameters) entities, in that order."""
    records = [record('', 'S', 1)]
    g = 0
    for i in range(0, len(GLOBAL), 72):
        g += 1
        records.append(record(GLOBAL[i:i + 72], 'G', g))
    params = []
    d = 0
    pointer = 1
    for etype, form, text in entities:
        first = d + 1
        lines = [text[i:i + 64].ljust(64) + field(first) for i in range(0, len(text), 64)]
        d += 1
        records.append(record(field(etype) + field(pointer) + field(0) + field(0) + field(0) + field(0)
                              + field(0) + field(0) + field('00000000'), 'D', d))
        d += 1
        records.append(record(field(etype) + field(0) + field(0) + field(len(lines)) + field(form)
                              + field('') + field('') + field('') + field(''), 'D', d))
        pointer += len(lines)
        params.extend(lines)
    for i, line in enumerate(params):
        records.append(record(line, 'P', i + 1))
    records.append(record('S%7dG%7dD%7dP%7d' % (1, g, d, len(params)), 'T', 1))
    return ('\n'.join(records) + '\n').encode('ascii')


def composite_of_lines(count):
    """A composite curve of count lines end to end along a zigzag."""
    entities = []
    for i in range(count):
        entities.append((110, 0, '110,%d.,%d.,0.,%d.,%d.,0.;' % (i, i % 2, i + 1, (i + 1) % 2)))
    entities.append((102, 0, '102,%d,%s;' % (count, ','.join(str(2 * i + 1) for i in range(count)))))
    return iges_file(entities)


def dropped_entities():
    """Lines of form 7 (no such form) and entities of types no reader has,
    beside one good line."""
    entities = [(110, 0, '110,0.,0.,0.,1.,0.,0.;')]
    entities += [(110, 7, '110,0.,0.,0.,1.,1.,0.;')] * 3
    entities += [(999, 0, '999,1.;')] * 2
    return iges_file(entities)


def without_parameter_records(lines, first, last):
    """The file's records without those of the Parameter Data section from
    fraction first to fraction last of it."""
    params = [i for i, line in enumerate(lines) if len(line) >= 73 and line[72:73] == b'P']
    gone = set(params[int(len(params) * first):int(len(params) * last)])
    return b'\n'.join(line for i, line in enumerate(lines) if i not in gone)


def hostile(full):
    return {
        'composite-lines': composite_of_lines(5000 if full else 300),
        'dropped-entities': dropped_entities(),
    }


def main():
    if len(sys.argv) < 2:
        sys.stderr.write(__doc__)
        return 1
    if sys.argv[1] == '--hostile':
        os.makedirs(sys.argv[2], exist_ok=True)
        for key, value in hostile(True).items():
            with open(os.path.join(sys.argv[2], 'hostile-%s.igs' % key), 'wb') as f:
                f.write(value)
        return 0
    out = sys.argv[1]
    data = sys.argv[2] if len(sys.argv) > 2 else os.environ.get('VELTO_TESTDATA_DIR', os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../shared/testdata")))
    folder = os.path.join(data, 'iges')
    os.makedirs(out, exist_ok=True)
    for key, value in hostile(False).items():
        for mode in (0, 1):
            with open(os.path.join(out, 'hostile-%s.%d' % (key, mode)), 'wb') as f:
                f.write(bytes([mode]) + value)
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
        variants['pgap'] = without_parameter_records(lines, 0.43, 0.57)
        for key, value in variants.items():
            for mode in (0, 1):
                with open(os.path.join(out, '%s.%s.%d' % (name, key, mode)), 'wb') as f:
                    f.write(bytes([mode]) + value)
    return 0


if __name__ == '__main__':
    sys.exit(main())
