#!/usr/bin/env python3
"""Writes seeds of the codec fuzz target into a folder: a selector byte, an
options byte (version, byte order, predictor), then a packet or array built
from the format's worked examples."""
import os
import struct
import sys


def i32(v):
    return struct.pack('<i', v)


def u32(v):
    return struct.pack('<I', v)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    bitlength = i32(3) + b'\x01' + i32(24) + u32(0x041AC600)
    mtf = (i32(4) + b'\x05' + i32(2) + b'\x00' + i32(64) + u32(10) + u32(20)
           + i32(4) + b'\x00' + i32(128) + u32(0xFFFFFFFF) * 2 + u32(1) + u32(0))
    chop = (i32(1) + b'\x04\x08' + i32(100) + b'\x10' + i32(1) + b'\x00' + i32(32) + u32(1)
            + i32(1) + b'\x00' + i32(32) + u32(2))
    first_null = b'\x00' + i32(2) + u32(7) + u32(0xFFFFFFFF)
    first_bits = b'\x01' + i32(8) + i32(2) + i32(1) + u32(0xCB000000)
    quant = struct.pack('<ffB', 0.0, 1.0, 8)
    coords = i32(3) + b'\x03' + quant * 3 + (bitlength * 3) + u32(77)
    normals = i32(2) + b'\x03\x06' + bitlength * 4 + u32(5)
    i16 = lambda v: struct.pack('<h', v)
    lod_801 = (i16(1) + i32(0) + b'\x00' * 4 + i16(1) + i16(1) + b'\x00' * 7 + b'\x00' + i32(2) + i32(0) + i32(2)
               + i32(24) + i32(-1) + struct.pack('<6f', 0, 1, 2, 3, 4, 5))
    empty = i32(0)
    lod_905 = (i32(9) + i16(1) + i16(1) + struct.pack('<Q', 1) + i16(2) + i32(0) + i16(1) + empty * 20 + i32(0) + empty * 2
               + u32(0) + struct.pack('<Q', 1) + b'\x00' * 4 + i32(0) + i16(1))
    mesh = bytes([1, 1, 1, 1, 1, 1, 0x38, 3, 2 | 8, 5])
    seeds = {
        'tristrip_801': b'\x08\x00' + lod_801,
        'tristrip_905': b'\x08\x01' + lod_905,
        'mesh_triangle': b'\x0a\x01' + mesh,
        'cdp2_bitlength': b'\x01\x01' + bitlength,
        'cdp2_mtf': b'\x01\x01' + mtf,
        'cdp2_chop': b'\x01\x01' + chop,
        'cdp2_64': b'\x02\x02' + bitlength,
        'cdp1_null': b'\x00\x01' + first_null,
        'cdp1_bits': b'\x00\x01' + first_bits,
        'coords_905': b'\x03\x01' + coords,
        'normals_905': b'\x04\x01' + normals,
        'doubles_1000': b'\x05\x02' + bitlength,
        'cadtags_905': b'\x07\x01' + b'\x01\x00' + i32(24) + i32(1) + i32(3) + bitlength,
        'primitives_905': b'\x0b\x01' + i32(1) + i16(1) + i16(1) + struct.pack('<Q', 0x10) + b'\x00' + i16(1)
                          + i32(8) + i32(1) + struct.pack('<13f', *range(13)) + i32(2),
        'jtbrep_905': b'\x0d\x01' + i32(1) + i16(1) + u32(0) + i32(1) * 3 + i32(0) * 4 + i32(0) * 4 + b'\x00' * 32
                      + (b'\x00' + i32(1) + i32(0)) * 12 + i32(0) * 7 + u32(0),
        'wireframe_905': b'\x0c\x01' + i32(1) + i16(1) + i32(3) + i32(0) + bitlength * 2 + i32(0) + u32(0),
    }
    # an XT B-rep element whose XT data are a header-less transmit start, and
    # PMI tables of JT 8 (version 8, one note) and JT 10 (one design group)
    seeds['xtbrep_905'] = b'\x0e\x01' + i32(0) + i32(2) + i32(30) + i32(0) + i32(1) + i32(6) + b'PS\x00\x00\x00\x00'
    seeds['xtbrep_1000_ref'] = b'\x0e\x02' + i32(0) + b'\x01\x01' + u32(1) + bitlength
    note = (i32(3) + b'\x00' + struct.pack('<f', 1.0) + b'\x01' + i32(0) + i32(2) + i16(0) + i16(1) + i32(0)
            + i32(2) + struct.pack('<2f', 1, 2) + u32(0))
    seeds['pmi_801'] = (b'\x0f\x00' + i16(8) + i16(0) + i32(0) + i32(1) + note + i32(0) * 11 + i32(1) + i32(0x01000000) * 5
                        + i32(0) + i32(1) + i32(1) + b'A' + i32(0) + i32(0) + u32(0))
    seeds['pmi_1000'] = (b'\x0f\x02' + i32(0) + b'\x01' + i16(0) + i32(1) + i32(0) + i32(1) + i32(2) + struct.pack('<d', 0.5)
                         + i32(-1) * 2 + i32(0) * 3 + i32(0) * 2 + b'\x01' + i32(0) * 4 + u32(0) + i32(0) * 3)
    # a PMI table whose coordinate system's axes differ by a rounding only:
    # it once ended the read through the kernel's exception
    seeds['pmi_rounding_axes'] = bytes.fromhex(
        '0f000000000e000000000000000000000000000000000000000000000000000000000000000000000000000000000000'
        '00000000000003000000b200000000010400000100000001000000000000000000000000000000000000000000000000'
        '00000000000000000000000000000000000000000000000000000000000000000000000000000000000000afa438f3d2'
        'd7c541bcf2c55a88b21e7300002b00000000000000000000000000000000000000000000000000000000000000000000'
        '0000000000000000000003000000b2000000000104000001000000010000000000000000000000000000000000000000'
        '000000')
    for name, data in seeds.items():
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main(sys.argv[1])
