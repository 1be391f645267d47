#!/usr/bin/env python3
"""Writes the seeds of the XT fuzz targets.

    xt_seeds.py <fuzz program folder> <parse corpus> [<record corpus>] [testdata folder]

The parse corpus gets the shared real file, hand-built files (a header
block, an empty model, a string with escapes, the real file cut short), and
then, from fuzz_ParaParse -xt_make_seeds, the other forms of each file that
reads: text and binary with a header and binary without; those written at
versions after 13006 carry embedded schema differences. The record corpus
gets the sample record of every node type from fuzz_ParaRecord
-xt_make_seeds.
"""

import os
import subprocess
import sys

BANNER1 = b'**ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz' + b'*' * 26
BANNER2 = b'**PARASOLID !"#$%&\'()*+,-./:;<=>?@[\\]^_`{|}~0123456789' + b'*' * 26


def header(body):
    return (BANNER1 + b'\n' + BANNER2 + b'\n**PART1;\n' + body + b'\n**PART3;\n**END_OF_HEADER'
            + b'*' * 65 + b'\n')


def text_file(key, records, version=b': TRANSMIT FILE created by modeller version 1300000'):
    return (b'T' + str(len(version)).encode() + b' ' + version + str(len(key)).encode() + b' ' + key
            + b'0 ' + records + b'1 0\n')


def main():
    if len(sys.argv) < 3:
        sys.stderr.write(__doc__)
        return 1
    programs, parse_out = sys.argv[1], sys.argv[2]
    record_out = sys.argv[3] if len(sys.argv) > 3 else None
    data = sys.argv[4] if len(sys.argv) > 4 else os.environ.get('VELTO_TESTDATA_DIR', os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../shared/testdata")))
    os.makedirs(parse_out, exist_ok=True)
    with open(os.path.join(data, 'xt', 'native-rgb-box.x_t'), 'rb') as f:
        real = f.read()
    seeds = {
        'real.x_t': real,
        'real-with-header.x_t': header(b'MC=box;\nAPPL=seeds;\n**PART2;\nSCH=SCH_3000000_30000;\nUSFLD_SIZE=0;') + real,
        'real-cut.x_t': real[:len(real) // 2],
        'empty-13006.x_t': text_file(b'SCH_1300000_13006', b''),
        # A CHAR_VALUES node (code 84) of three characters with a backslash,
        # escaped from 12100 on.
        'string-13006.x_t': text_file(b'SCH_1300000_13006', b'84 3 1 a\\\\b '),
        'string-12006.x_t': text_file(b'SCH_1200000_12006', b'84 3 1 a\\b ',
                                      b': TRANSMIT FILE created by modeller version 1200000'),
        # A KEY (102) with a backslash; a KNOT_VECTOR (44) whose stored count
        # is not its length; code 5 as LINK and as INTERNAL_DS_STATE; a CPC
        # (36) of the old variable form.
        'key-13006.x_t': text_file(b'SCH_1300000_13006', b'102 3 1 a\\\\b '),
        'knots-13006.x_t': text_file(b'SCH_1300000_13006', b'44 2 1 F7 0.5 1.5 '),
        'link-7015.x_t': text_file(b'SCH_1300000_7015', b'5 1 0 0 0 0 T '),
        'state-4038.x_t': text_file(b'SCH_1300000_4038', b'5 1 0 7 '),
        'cpc-1400.x_t': text_file(b'SCH_1300000_1400', b'36 1 1 0 0 0 0 0 0 +0 0 0 0 '),
        # A PATCH (64) of the old variable form, a PARTITION (3) with 16-bit
        # counters, a NURBS_CURVE (136) with a negative count and a high byte.
        'patch-1400.x_t': text_file(b'SCH_1300000_1400', b'64 2 1 0.5 1.5 2 3 '),
        'partition-7015.x_t': text_file(b'SCH_1300000_7015', b'3 1 0 0 0 0 0 0 0 -1 2 0 0 3 4 '),
        'nurbs-9000.x_t': text_file(b'SCH_1300000_9000', b'136 1 3 -2 4 7 200 FFT0 0 0 0 '),
        # Damage a parse survives or refuses with its reason: a tag given
        # twice, a reference to a tag no record carries, letters after the
        # digits of a number.
        'tag-twice.x_t': text_file(b'SCH_1300000_13006', b'29 1 1 0 0 0 0 1 2 3 29 1 2 0 0 0 0 4 5 6 '),
        'tag-dangling.x_t': text_file(b'SCH_1300000_13006', b'29 1 1 0 0 77 0 1 2 3 '),
        'int-letters.x_t': text_file(b'SCH_1300000_13006', b'29 1 1 23abc 0 0 0 1 2 3 '),
    }
    for name, text in seeds.items():
        with open(os.path.join(parse_out, name), 'wb') as f:
            f.write(text)
    subprocess.run([os.path.join(programs, 'fuzz_ParaParse'), '-xt_make_seeds=' + os.path.abspath(parse_out)],
                   check=True, stderr=subprocess.DEVNULL)
    if record_out:
        os.makedirs(record_out, exist_ok=True)
        subprocess.run([os.path.join(programs, 'fuzz_ParaRecord'), '-xt_make_seeds=' + os.path.abspath(record_out)],
                       check=True, stderr=subprocess.DEVNULL)
    return 0


if __name__ == '__main__':
    sys.exit(main())
