#!/usr/bin/python3
"""Checks the structure of a JT file from its bytes alone (Python standard
library only) and prints what it found, one fact a line.

    jt_structure.py FILE [--written]

Checks: the header (version text and its tail, byte order, empty field,
TOC offset, LSG segment ID), the table of contents and every segment header
against its entry, the compression header of compressed segments and their
data (zlib below version 10.0, .xz from 10.0 on), the element framing inside
every segment (lengths chaining to the end of the data, element GUIDs), and
the property table at the end of the logical scene graph.

--written adds what files of this library must also hold: the TOC right
behind the header, the segments behind it in TOC order and contiguous to
the end of the file, zlib streams beginning with the bytes 78 01 (level 1)
and .xz streams with a CRC32 check.

Exit status 0 when every check passes, 1 (with "ERROR: ..." lines) when one
fails, 2 on a usage error.
"""

import lzma
import struct
import sys
import zlib

END_GUID = "ffffffff-ffff-ffff-ffff-ffffffffffff"
COMPRESSED_TYPES = {1, 2, 3, 4, 17, 18, 20, 24, 30, 31}
KNOWN_TYPES = COMPRESSED_TYPES | set(range(6, 17))
XZ_MAGIC = b"\xfd7zXZ\x00"


class Error(Exception):
    pass


class Reader:
    def __init__(self, data, big, start=0, end=None):
        self.data = data
        self.pos = start
        self.end = len(data) if end is None else end
        self.big = big

    def left(self):
        return self.end - self.pos

    def take(self, n, what):
        if n < 0 or self.pos + n > self.end:
            raise Error("%s passes the end of the data (at %d, %d bytes wanted, %d left)" % (what, self.pos, n, self.left()))
        b = self.data[self.pos:self.pos + n]
        self.pos += n
        return b

    def num(self, fmt, what):
        size = struct.calcsize(fmt)
        return struct.unpack((">" if self.big else "<") + fmt, self.take(size, what))[0]

    def guid(self, what):
        b = self.take(16, what)
        a, b1, c = struct.unpack((">" if self.big else "<") + "IHH", b[:8])
        return "%08x-%04x-%04x-%s-%s" % (a, b1, c, b[8:10].hex(), b[10:16].hex())


def check_header(data, facts):
    if len(data) < 105:
        raise Error("the file ends inside its header (%d bytes)" % len(data))
    text = data[:80]
    if not text.startswith(b"Version "):
        raise Error("the version text does not begin with 'Version '")
    words = text[8:].split(b" ", 1)[0].split(b".")
    try:
        major = int(words[0])
        minor = int(words[1]) if len(words) > 1 and words[1] else 0
    except ValueError:
        raise Error("no version number in the version text")
    version = major * 100 + minor
    tail = text[75:80]
    if tail != b" \n\r\n ":
        if not (version <= 800 and tail == b"     "):
            raise Error("the version text ends in %r" % tail)
    facts["version"] = version
    facts["version_tail"] = "suffix" if tail == b" \n\r\n " else "blanks"
    order = data[80]
    if order not in (0, 1):
        raise Error("byte order %d" % order)
    facts["byte_order"] = order
    r = Reader(data, order == 1, 81)
    if r.num("i", "empty field") != 0:
        raise Error("the empty field is not 0")
    if version >= 1000:
        if len(data) < 109:
            raise Error("the file ends inside its header (%d bytes)" % len(data))
        toc = r.num("Q", "TOC offset")
    else:
        toc = r.num("i", "TOC offset")
    facts["toc_offset"] = toc
    facts["lsg_id"] = r.guid("LSG segment ID")
    facts["header_size"] = r.pos
    return version, order == 1, toc


def read_elements(r, what, stop_at_end=True, versions=None):
    """Element frames until the end marker (or the end of the data)."""
    elements = []
    while r.left() > 0:
        start = r.pos
        length = r.num("i", what + " element length")
        if length < 16:
            raise Error("%s: element at %d has length %d" % (what, start, length))
        body_end = r.pos + length
        if body_end > r.end:
            raise Error("%s: element at %d of length %d passes the end of the data" % (what, start, length))
        guid = r.guid(what + " element type")
        if guid == END_GUID:
            if length != 16:
                raise Error("%s: end marker of length %d" % (what, length))
            return elements, True
        if length < 17:
            raise Error("%s: element %s has no base type" % (what, guid))
        base = r.num("B", "base type")
        elements.append((guid, base, r.pos, body_end))
        r.pos = body_end
    return elements, False


def check_property_table(r, facts):
    r.num("h", "property table version")
    count = r.num("i", "property table count")
    if count < 0:
        raise Error("negative property table count")
    pairs = 0
    for _ in range(count):
        r.num("i", "property element id")
        while True:
            key = r.num("i", "property key id")
            if key == 0:
                break
            r.num("i", "property value id")
            pairs += 1
    facts["property_entries"] = count
    facts["property_pairs"] = pairs
    facts["property_table_exact"] = int(r.left() == 0)
    if r.left() != 0:
        raise Error("%d bytes after the property table" % r.left())


def inflate(payload, algorithm, version, written):
    if algorithm == 2:
        if written and version < 1000 and payload[:2] != b"\x78\x01":
            raise Error("zlib data begin with %s, not 78 01" % payload[:2].hex())
        d = zlib.decompressobj()
        out = d.decompress(payload)
        if not d.eof:
            raise Error("zlib data end before their stream")
        return out
    if payload[:6] != XZ_MAGIC:
        raise Error("LZMA data are not an .xz stream")
    check = payload[7] & 0x0f
    if written and check != 0x01:
        raise Error(".xz stream with check type %d, not CRC32" % check)
    try:
        return lzma.decompress(payload, format=lzma.FORMAT_XZ)
    except lzma.LZMAError as e:
        raise Error("corrupt .xz data: %s" % e)


def check(path, written):
    data = open(path, "rb").read()
    facts = {"file_size": len(data)}
    lines = []
    version, big, toc = check_header(data, facts)
    if toc < 0 or toc + 4 > len(data):
        raise Error("the TOC offset %d lies outside the file" % toc)
    r = Reader(data, big, toc)
    count = r.num("i", "TOC count")
    if count < 0:
        raise Error("negative TOC count")
    facts["toc_entries"] = count
    entry_size = 32 if version >= 1000 else 28
    if count * entry_size > r.left():
        raise Error("the TOC of %d entries passes the end of the file" % count)
    entries = []
    for _ in range(count):
        guid = r.guid("TOC segment ID")
        offset = r.num("Q" if version >= 1000 else "i", "TOC offset")
        length = r.num("I", "TOC length")
        attributes = r.num("I", "TOC attributes")
        entries.append((guid, offset, length, attributes))
    toc_end = r.pos
    if written:
        if toc != facts["header_size"]:
            raise Error("the TOC does not follow the header")
        expected = toc_end
        for i, (guid, offset, length, attributes) in enumerate(entries):
            if offset != expected:
                raise Error("segment %d at %d, expected at %d" % (i, offset, expected))
            expected = offset + length
        if expected != len(data):
            raise Error("the segments end at %d, the file at %d" % (expected, len(data)))
    lsg_found = False
    for i, (guid, offset, length, attributes) in enumerate(entries):
        if offset < 0 or length < 24 or offset + length > len(data):
            raise Error("segment %d (offset %d, length %d) lies outside the file" % (i, offset, length))
        s = Reader(data, big, offset, offset + length)
        sid = s.guid("segment ID")
        stype = s.num("i", "segment type")
        slength = s.num("i", "segment length")
        if sid != guid:
            raise Error("segment %d: header ID %s, TOC ID %s" % (i, sid, guid))
        toc_type = attributes >> 24
        if toc_type != 0 and toc_type != stype:
            raise Error("segment %d: header type %d, TOC type %d" % (i, stype, toc_type))
        if attributes & 0x00ffffff and written:
            raise Error("segment %d: TOC attributes %08x" % (i, attributes))
        if slength != length:
            raise Error("segment %d: header length %d, TOC length %d" % (i, slength, length))
        flag = algorithm = -1
        payload_reader = s
        inflated = -1
        if stype in COMPRESSED_TYPES:
            flag = s.num("i", "compression flag")
            clength = s.num("i", "compressed length")
            algorithm = s.num("B", "compression algorithm")
            if flag != 0 and flag == algorithm and algorithm in (2, 3):
                if clength - 1 != s.left():
                    raise Error("segment %d: compressed length %d, %d bytes left" % (i, clength - 1, s.left()))
                if written and algorithm != (3 if version >= 1000 else 2):
                    raise Error("segment %d: algorithm %d in a version %d file" % (i, algorithm, version))
                out = inflate(s.take(clength - 1, "compressed data"), algorithm, version, written)
                inflated = len(out)
                payload_reader = Reader(out, big)
        kinds = []
        if stype not in KNOWN_TYPES:
            kinds = ["unknown"]
        elif stype == 1:
            graph, ended1 = read_elements(payload_reader, "scene graph")
            atoms, ended2 = read_elements(payload_reader, "property atoms")
            if not (ended1 and ended2):
                raise Error("the scene graph lacks an end marker")
            check_property_table(payload_reader, facts)
            facts["lsg_graph_elements"] = len(graph)
            facts["lsg_atoms"] = len(atoms)
            counts = {}
            for guid_, base, _, _ in graph + atoms:
                counts[(guid_, base)] = counts.get((guid_, base), 0) + 1
            for (guid_, base), n in sorted(counts.items()):
                lines.append("lsg_element %s %d %d" % (guid_, base, n))
            kinds = ["%s:%d" % (g, b) for g, b, _, _ in graph[:1]]
            if sid == facts["lsg_id"]:
                lsg_found = True
        else:
            elements, ended = read_elements(payload_reader, "segment %d" % i)
            if ended and version >= 900:
                if payload_reader.left() >= 6:
                    payload_reader.num("h", "table version")
                    payload_reader.num("i", "table count")
            if payload_reader.left() != 0:
                raise Error("segment %d: %d bytes after its elements" % (i, payload_reader.left()))
            kinds = ["%s:%d" % (g, b) for g, b, _, _ in elements]
            facts.setdefault("end_markers", 0)
            facts["end_markers"] += int(ended)
        lines.append("segment %d type=%d offset=%d length=%d id=%s flag=%d algorithm=%d inflated=%d elements=%s"
                     % (i, stype, offset, length, sid, flag, algorithm, inflated, ",".join(kinds) or "-"))
    if not lsg_found and count > 0:
        raise Error("no scene graph segment has the header's LSG ID")
    return facts, lines


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    written = "--written" in argv
    if len(args) != 1:
        sys.stderr.write(__doc__)
        return 2
    try:
        facts, lines = check(args[0], written)
    except (Error, OSError, struct.error) as e:
        print("ERROR: %s" % e)
        return 1
    for key in sorted(facts):
        print("%s %s" % (key, facts[key]))
    for line in lines:
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
