#!/usr/bin/python3
"""Bob Jenkins' lookup2 hash (1996), transcribed from his lookup2.c, over
bytes (hash), 32-bit words (hash2) and, by the same scheme, 16-bit values
two to a lane (hash3).

    lookup2.py hash|hash2|hash3 INITVAL HEX

HEX is the input as little-endian bytes (words and 16-bit values are taken
little-endian from it); the result is printed in decimal.
"""

import struct
import sys

M = 0xffffffff


def mix(a, b, c):
    a = (a - b - c) & M; a ^= c >> 13
    b = (b - c - a) & M; b ^= (a << 8) & M
    c = (c - a - b) & M; c ^= b >> 13
    a = (a - b - c) & M; a ^= c >> 12
    b = (b - c - a) & M; b ^= (a << 16) & M
    c = (c - a - b) & M; c ^= b >> 5
    a = (a - b - c) & M; a ^= c >> 3
    b = (b - c - a) & M; b ^= (a << 10) & M
    c = (c - a - b) & M; c ^= b >> 15
    return a, b, c


def lookup2(k, initval):
    length = len(k)
    a = b = 0x9e3779b9
    c = initval & M
    i = 0
    n = length
    while n >= 12:
        a = (a + k[i] + (k[i + 1] << 8) + (k[i + 2] << 16) + (k[i + 3] << 24)) & M
        b = (b + k[i + 4] + (k[i + 5] << 8) + (k[i + 6] << 16) + (k[i + 7] << 24)) & M
        c = (c + k[i + 8] + (k[i + 9] << 8) + (k[i + 10] << 16) + (k[i + 11] << 24)) & M
        a, b, c = mix(a, b, c)
        i += 12
        n -= 12
    c = (c + length) & M
    # the switch of lookup2.c, case by case falling through
    if n >= 11: c = (c + (k[i + 10] << 24)) & M
    if n >= 10: c = (c + (k[i + 9] << 16)) & M
    if n >= 9: c = (c + (k[i + 8] << 8)) & M
    if n >= 8: b = (b + (k[i + 7] << 24)) & M
    if n >= 7: b = (b + (k[i + 6] << 16)) & M
    if n >= 6: b = (b + (k[i + 5] << 8)) & M
    if n >= 5: b = (b + k[i + 4]) & M
    if n >= 4: a = (a + (k[i + 3] << 24)) & M
    if n >= 3: a = (a + (k[i + 2] << 16)) & M
    if n >= 2: a = (a + (k[i + 1] << 8)) & M
    if n >= 1: a = (a + k[i]) & M
    a, b, c = mix(a, b, c)
    return c


def lookup2_words(k, initval):
    length = len(k)
    a = b = 0x9e3779b9
    c = initval & M
    i = 0
    n = length
    while n >= 3:
        a = (a + k[i]) & M
        b = (b + k[i + 1]) & M
        c = (c + k[i + 2]) & M
        a, b, c = mix(a, b, c)
        i += 3
        n -= 3
    c = (c + length) & M
    if n >= 2: b = (b + k[i + 1]) & M
    if n >= 1: a = (a + k[i]) & M
    a, b, c = mix(a, b, c)
    return c


def lookup2_shorts(k, initval):
    length = len(k)
    a = b = 0x9e3779b9
    c = initval & M
    i = 0
    n = length
    while n >= 6:
        a = (a + k[i] + (k[i + 1] << 16)) & M
        b = (b + k[i + 2] + (k[i + 3] << 16)) & M
        c = (c + k[i + 4] + (k[i + 5] << 16)) & M
        a, b, c = mix(a, b, c)
        i += 6
        n -= 6
    c = (c + length) & M
    if n >= 5: c = (c + (k[i + 4] << 16)) & M
    if n >= 4: b = (b + (k[i + 3] << 16)) & M
    if n >= 3: b = (b + k[i + 2]) & M
    if n >= 2: a = (a + (k[i + 1] << 16)) & M
    if n >= 1: a = (a + k[i]) & M
    a, b, c = mix(a, b, c)
    return c


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    kind, init, data = argv[1], int(argv[2]), bytes.fromhex(argv[3])
    if kind == "hash":
        print(lookup2(data, init))
    elif kind == "hash2":
        print(lookup2_words(list(struct.unpack("<%dI" % (len(data) // 4), data)), init))
    else:
        print(lookup2_shorts(list(struct.unpack("<%dH" % (len(data) // 2), data)), init))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
