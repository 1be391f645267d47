#!/usr/bin/env python3
"""Containers of the SolidWorks reader's tests, made at test time.

  sld_fixtures.py container --kind zip|cfb --out FILE MANIFEST
      [--comment TEXT] [--blank-signatures]
  sld_fixtures.py testzip FILE
  sld_fixtures.py seeds FOLDER [TESTDATA]

MANIFEST holds one entry a line, three fields separated by tabs: the form,
the entry name and the file with the entry's bytes. The forms:
  plain    the bytes as they are (deflated by the zip-like container);
  wrapped  zip-like only: the stored deflate data carry the two-byte zlib
           wrapper and its checksum;
  zlb      stored under the name with "__ZLB": a 24-byte header (the tag
           "ZLB1", the size, then zeros) and the zlib-wrapped bytes;
  zip      stored under the name with "__Zip": the bytes imploded as
           literals (literal flag 0, dictionary size 4) and the end code.

The zip-like kind is an archive of Python's zipfile (deflate, no extra
fields) whose names are scrambled in the central and the local headers
(the two four-bit halves of every byte exchanged) and which gets 8 bytes
("SLDTEST\\0") in front; the offsets inside stay counted from byte 8. With
--comment the archive gets that comment behind its end record; with
--blank-signatures every record signature is zeroed.

The compound kind is written by libgsf's "gsf createole" from a folder tree
of the entries (a "/" in a name is a storage) and read back with olefile:
every stream must hold its entry's bytes, else the script fails.

seeds writes the seeds of the fuzz targets into FOLDER: part and assembly
containers of both kinds (the part's partition holds the shared box file
of TESTDATA/xt when given), files that give nothing (a damaged compound
file, zeros, a picture), and below FOLDER/structure the texts of a
component tree (also with an attribute that does not convert and a name
holding a NUL), keywords and path replacements, below FOLDER/decompress
deflate and imploded streams.

testzip checks a standard ZIP archive with zipfile's testzip() and prints
each member's name and size; it fails when a member does not read back.

Only the standard library is used, and olefile (python3-olefile) for the
compound check; run it with the interpreter that has olefile
(/usr/bin/python3 on Debian).
"""

import argparse
import io
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile
import zlib

PREFIX = b"SLDTEST\0"


def scramble(data):
    return bytes(((b << 4) | (b >> 4)) & 0xFF for b in data)


def implode_literals(data):
    """Literal flag 0, dictionary 4, each byte a 0 bit and 8 plain bits, then
    the end code: a 1 bit, length symbol 15 (code 1111111, stored
    inverted as seven 0 bits) and 8 extra bits 11111111."""
    bits = []

    def put(value, count):
        for i in range(count):
            bits.append((value >> i) & 1)

    put(0, 8)
    put(4, 8)
    for b in data:
        put(0, 1)
        put(b, 8)
    put(1, 1)
    put(0, 7)
    put(0xFF, 8)
    out = bytearray((len(bits) + 7) // 8)
    for i, bit in enumerate(bits):
        out[i // 8] |= bit << (i % 8)
    return bytes(out)


def read_manifest(path):
    entries = []
    with open(path, "r", encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            form, name, source = line.split("\t")
            with open(source, "rb") as s:
                data = s.read()
            if form == "zlb":
                name += "__ZLB"
                data = b"ZLB1" + struct.pack("<I", len(data)) + bytes(16) + zlib.compress(data)
                form = "plain"
            elif form == "zip":
                name += "__Zip"
                data = implode_literals(data)
                form = "plain"
            elif form not in ("plain", "wrapped"):
                raise SystemExit("unknown form " + form)
            entries.append((form, name, data))
    return entries


def u16(data, at):
    return struct.unpack_from("<H", data, at)[0]


def u32(data, at):
    return struct.unpack_from("<I", data, at)[0]


def make_zip(entries, out, comment, blank):
    buffer = io.BytesIO()
    wrapped = {}
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_DEFLATED) as archive:
        for index, (form, name, data) in enumerate(entries):
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            if form == "wrapped":
                # Stored, then turned into a deflated entry whose data keep
                # the zlib wrapper.
                info.compress_type = zipfile.ZIP_STORED
                archive.writestr(info, zlib.compress(data))
                wrapped[index] = data
            else:
                info.compress_type = zipfile.ZIP_DEFLATED
                archive.writestr(info, data)
        if comment:
            archive.comment = comment.encode("utf-8")
    data = bytearray(buffer.getvalue())
    end = data.rfind(b"PK\x05\x06")
    count, size, offset = u16(data, end + 10), u32(data, end + 12), u32(data, end + 16)
    at = offset
    for index in range(count):
        n, extra, note = u16(data, at + 28), u16(data, at + 30), u16(data, at + 32)
        if extra or note:
            raise SystemExit("zipfile wrote an extra field or a comment")
        local = u32(data, at + 42)
        m, local_extra = u16(data, local + 26), u16(data, local + 28)
        if local_extra:
            raise SystemExit("zipfile wrote a local extra field")
        if index in wrapped:
            plain = wrapped[index]
            crc = zlib.crc32(plain) & 0xFFFFFFFF
            struct.pack_into("<H", data, at + 10, 8)
            struct.pack_into("<I", data, at + 16, crc)
            struct.pack_into("<I", data, at + 24, len(plain))
            struct.pack_into("<H", data, local + 8, 8)
            struct.pack_into("<I", data, local + 14, crc)
            struct.pack_into("<I", data, local + 22, len(plain))
        data[at + 46:at + 46 + n] = scramble(data[at + 46:at + 46 + n])
        data[local + 30:local + 30 + m] = scramble(data[local + 30:local + 30 + m])
        if blank:
            data[at:at + 4] = bytes(4)
            data[local:local + 4] = bytes(4)
        at += 46 + n
    if at != offset + size:
        raise SystemExit("the central directory does not add up")
    if blank:
        data[end:end + 4] = bytes(4)
    with open(out, "wb") as f:
        f.write(PREFIX + bytes(data))


def make_cfb(entries, out):
    import olefile

    work = tempfile.mkdtemp(prefix="sld_cfb_")
    try:
        tops = []
        for form, name, data in entries:
            if form != "plain":
                raise SystemExit("the compound kind stores plain entries only")
            path = os.path.join(work, *name.split("/"))
            if os.path.exists(path):
                raise SystemExit("a compound file cannot hold " + name + " twice")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
            top = name.split("/")[0]
            if top not in tops:
                tops.append(top)
        if os.path.exists(out):
            os.remove(out)
        done = subprocess.run(["gsf", "createole", os.path.abspath(out)] + tops, cwd=work,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if done.returncode != 0:
            raise SystemExit("gsf createole failed: " + done.stdout.decode("utf-8", "replace"))
    finally:
        shutil.rmtree(work)
    ole = olefile.OleFileIO(out)
    try:
        streams = {"/".join(p) for p in ole.listdir(streams=True, storages=False)}
        for _, name, data in entries:
            if name not in streams:
                raise SystemExit("olefile does not find " + name)
            if ole.openstream(name).read() != data:
                raise SystemExit("olefile reads other bytes for " + name)
        if len(streams) != len(entries):
            raise SystemExit("olefile finds other streams: " + ", ".join(sorted(streams)))
    finally:
        ole.close()


def testzip(path):
    with zipfile.ZipFile(path) as archive:
        bad = archive.testzip()
        for info in archive.infolist():
            print("%s\t%d" % (info.filename, info.file_size))
        if bad is not None:
            raise SystemExit("testzip: bad member " + bad)


def chunk(data, wrapped):
    packed = zlib.compress(data)
    if not wrapped:
        packed = packed[2:]
    return struct.pack("<II", len(data), len(packed)) + packed


def replace_string(text):
    units = text.encode("utf-16-le")
    return b"\x01\x02\x03" + bytes([len(text)]) + units


SEED_TREE = (b'<?xml version="1.0"?><swSolidWorks><swHeader swObjCount="2">'
             b'<swFile id="1" swDocType="ASSEMBLY" swPath="C:\\P\\top.SLDASM"/>'
             b'<swFile id="2" swDocType="PART" swPath="C:\\P\\sub\\box.SLDPRT"/></swHeader>'
             b'<swModelList swObjCount="2"><swModel id="10" swName="top" swConfigurationId="0" swFileRef="1">'
             b'<swPropertyList><swProperty swReference="box-1@top" swColor="-16776961"/></swPropertyList>'
             b'<swReference id="11" swName="box-1" swConfigurationId="0" swID="5" swHidden="NO" swModelRef="20" '
             b'swTransform="1 0 0 0 0 1 0 0 0 0 1 0 0.01 0.02 0 1"/>'
             b'<swReference id="12" swName="box-2" swConfigurationId="0" swID="6" swHidden="YES" swModelRef="20" '
             b'swTransform="0 1 0 0 -1 0 0 0 0 0 1 0 0 0 0.5 1"/></swModel>'
             b'<swModel id="20" swName="box" swConfigurationId="0" swFileRef="2"/></swModelList>'
             b'<swConfigurationList><swConfiguration swMostRecentConfiguration="YES" swModelRef="10"/>'
             b'</swConfigurationList></swSolidWorks>')
SEED_KEYWORDS = b'<Keywords><Reference id="5" Name="Box A"/></Keywords>'
SEED_FEATURES = (b'<swSolidWorks><swConfigurationList><swConfiguration swMostRecentConfiguration="YES" swID="0"/>'
                 b'</swConfigurationList></swSolidWorks>')


def seeds(folder, testdata):
    os.makedirs(os.path.join(folder, "structure"), exist_ok=True)
    os.makedirs(os.path.join(folder, "decompress"), exist_ok=True)
    replaces = b"HEAD" + replace_string("C:\\P\\sub\\box.SLDPRT") + replace_string("box.SLDPRT")
    box = b""
    if testdata:
        with open(os.path.join(testdata, "xt", "native-rgb-box.x_t"), "rb") as f:
            box = f.read()
    partition = bytes(20) + chunk(box[:1000], True) + chunk(box[1000:], False) + bytes(8)
    bodies = b"LBOD" + b"\x01\x02\x03\x01\x00B\x00WXYZ" + bytes(26) + chunk(box, True) + bytes(8)
    part = [("plain", "Contents/Config-0-Partition", partition), ("plain", "swXmlContents/Features", SEED_FEATURES),
            ("plain", "Config-0-FeatureBodies/LocalBodies", bodies)]
    assembly = [("plain", "swXmlContents/COMPINSTANCETREE", SEED_TREE), ("plain", "swXmlContents/KeyWords", SEED_KEYWORDS),
                ("plain", "SwDocMgrTempStorage/ReplaceRef", replaces)]
    packed = [("plain", "swXmlContents/COMPINSTANCETREE__ZLB", b"ZLB1" + bytes(20) + zlib.compress(SEED_TREE)),
              ("plain", "SwDocMgrTempStorage/ReplaceRef__Zip", implode_literals(replaces))]
    for name, entries in (("part", part), ("assembly", assembly), ("packed", packed)):
        make_zip(entries, os.path.join(folder, name + ".zip"), "", False)
        make_cfb(entries, os.path.join(folder, name + ".cfb"))
    # Files that give nothing: a compound file whose sectors are zeros, all
    # zeros, a picture's bytes under a part's name.
    hostile = {"damaged.cfb": b"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1" + bytes(4088), "zeros.zip": bytes(4096),
               "picture.zip": b"\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00" + bytes(2000) + b"\xFF\xD9"}
    for name, data in hostile.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    # A component tree whose attributes do not convert and a name holding
    # a NUL character reference.
    bad_tree = re.sub(rb'swObjCount="[0-9]*"', b'swObjCount="x"', SEED_TREE, count=1)
    nul_tree = SEED_TREE.replace(b'swName="', b'swName="a&#0;b', 1)
    for name, data in (("tree.xml", SEED_TREE), ("keywords.xml", SEED_KEYWORDS), ("replaces.bin", replaces),
                       ("tree-bad-count.xml", bad_tree), ("tree-nul-name.xml", nul_tree)):
        with open(os.path.join(folder, "structure", name), "wb") as f:
            f.write(data)
    streams = {"wrapped": zlib.compress(SEED_TREE), "raw": zlib.compress(SEED_TREE)[2:],
               "implode": implode_literals(SEED_KEYWORDS), "aiai": bytes([0, 4, 0x82, 0x24, 0x25, 0x8F, 0x80, 0x7F])}
    for name, data in streams.items():
        with open(os.path.join(folder, "decompress", name), "wb") as f:
            f.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    c = sub.add_parser("container")
    c.add_argument("--kind", choices=("zip", "cfb"), required=True)
    c.add_argument("--out", required=True)
    c.add_argument("--comment", default="")
    c.add_argument("--blank-signatures", action="store_true")
    c.add_argument("manifest")
    t = sub.add_parser("testzip")
    t.add_argument("path")
    d = sub.add_parser("seeds")
    d.add_argument("folder")
    d.add_argument("testdata", nargs="?", default="")
    args = parser.parse_args()
    if args.command == "testzip":
        testzip(args.path)
        return
    if args.command == "seeds":
        seeds(args.folder, args.testdata)
        return
    entries = read_manifest(args.manifest)
    if args.kind == "zip":
        make_zip(entries, args.out, args.comment, args.blank_signatures)
    else:
        make_cfb(entries, args.out)


if __name__ == "__main__":
    main()
