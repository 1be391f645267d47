#!/usr/bin/python3
"""Hand-built JT files for the tests, every byte named (Python standard
library only).

    jt_fixtures.py OUTDIR            writes every fixture into OUTDIR
    jt_fixtures.py --explain NAME    lists one fixture byte by byte:
                                     offset, bytes, and what they are
    jt_fixtures.py --list            the fixture names

Each fixture is built from fields; a field knows its bytes and says what it
is, so --explain shows the whole file field by field. Compressed data are
one field (their inflated content is listed by --explain too, indented).
"""

import lzma
import os
import struct
import sys
import zlib

END = "ffffffff-ffff-ffff-ffff-ffffffffffff"
G = {
    "partition": "10dd103e-2ac8-11d1-9b6b-0080c7bb5997",
    "group": "10dd101b-2ac8-11d1-9b6b-0080c7bb5997",
    "instance": "10dd102a-2ac8-11d1-9b6b-0080c7bb5997",
    "part": "ce357244-38fb-11d1-a506-006097bdc6e1",
    "metadata": "ce357245-38fb-11d1-a506-006097bdc6e1",
    "lod": "10dd102c-2ac8-11d1-9b6b-0080c7bb5997",
    "rangelod": "10dd104c-2ac8-11d1-9b6b-0080c7bb5997",
    "tristrip": "10dd1077-2ac8-11d1-9b6b-0080c7bb5997",
    "pointset": "98134716-0010-0818-1998-080009835d5a",
    "pointsetlod": "98134716-0011-0818-1998-080009835d5a",
    "polyline": "10dd1046-2ac8-11d1-9b6b-0080c7bb5997",
    "polylinelod": "10dd10a1-2ac8-11d1-9b6b-0080c7bb5997",
    "vertexshape": "10dd107f-2ac8-11d1-9b6b-0080c7bb5997",
    "material": "10dd1030-2ac8-11d1-9b6b-0080c7bb5997",
    "transform": "10dd1083-2ac8-11d1-9b6b-0080c7bb5997",
    "drawstyle": "10dd1014-2ac8-11d1-9b6b-0080c7bb5997",
    "lightset": "10dd1096-2ac8-11d1-9b6b-0080c7bb5997",
    "infinitelight": "10dd1028-2ac8-11d1-9b6b-0080c7bb5997",
    "pointlight": "10dd1045-2ac8-11d1-9b6b-0080c7bb5997",
    "texture": "10dd1073-2ac8-11d1-9b6b-0080c7bb5997",
    "string": "10dd106e-2ac8-11d1-9b6b-0080c7bb5997",
    "integer": "10dd102b-2ac8-11d1-9b6b-0080c7bb5997",
    "float": "10dd1019-2ac8-11d1-9b6b-0080c7bb5997",
    "date": "ce357246-38fb-11d1-a506-006097bdc6e1",
    "lateloaded": "e0b05be5-fbbd-11d1-a3a7-00aa00d10954",
    "proxy": "ce357247-38fb-11d1-a506-006097bdc6e1",
    "tristriplod": "10dd10ab-2ac8-11d1-9b6b-0080c7bb5997",
    "unknown": "01234567-89ab-cdef-0123-456789abcdef",
    "userprop": "fedcba98-7654-3210-fedc-ba9876543210",
    "lwpa": "d67f8ea8-f524-4879-928c-4c3a561fb93a",
    "ulp": "f338a4af-d7d2-41c5-bcf2-c55a88b21e73",
}
LSG_ID = "a1b2c3d4-0001-11d1-9b6b-0080c7bb5997"
LOD_ID = "a1b2c3d4-0002-11d1-9b6b-0080c7bb5997"
META_ID = "a1b2c3d4-0003-11d1-9b6b-0080c7bb5997"
EXTRA_ID = "a1b2c3d4-0004-11d1-9b6b-0080c7bb5997"
ULP_ID = "a1b2c3d4-0005-11d1-9b6b-0080c7bb5997"


class Out:
    """Fields in order, each (bytes, what, children)."""

    def __init__(self, v, big):
        self.v = v
        self.big = big
        self.items = []

    def _p(self, fmt, value, what):
        self.items.append((struct.pack((">" if self.big else "<") + fmt, value), what, None))
        return self

    def u8(self, x, what): return self._p("B", x, what)
    def i16(self, x, what): return self._p("h", x, what)
    def u16(self, x, what): return self._p("H", x, what)
    def i32(self, x, what): return self._p("i", x, what)
    def u32(self, x, what): return self._p("I", x, what)
    def u64(self, x, what): return self._p("Q", x, what)
    def f32(self, x, what): return self._p("f", x, what)
    def f64(self, x, what): return self._p("d", x, what)

    def raw(self, b, what, children=None):
        self.items.append((bytes(b), what, children))
        return self

    def guid(self, text, what):
        h = text.replace("-", "")
        b = bytes.fromhex(h)
        if not self.big:
            b = b[3::-1] + b[5:3:-1] + b[7:5:-1] + b[8:]
        return self.raw(b, what + " " + text)

    def wstr(self, text, what):
        self.i32(len(text), what + " length")
        for ch in text:
            self.u16(ord(ch), what + " '%s'" % ch)
        return self

    def add(self, other, what):
        self.items.append((other.data(), what, other))
        return self

    def data(self):
        return b"".join(b for b, _, _ in self.items)

    def explain(self, indent=0, offset=0, lines=None):
        lines = [] if lines is None else lines
        for b, what, children in self.items:
            if children is not None and isinstance(children, Out):
                lines.append("%s%08x  %-10s %s" % ("  " * indent, offset, "", what + ":"))
                children.explain(indent + 1, offset, lines)
            else:
                hexed = b.hex() if len(b) <= 16 else b[:16].hex() + "...(%d bytes)" % len(b)
                lines.append("%s%08x  %-34s %s" % ("  " * indent, offset, hexed, what))
                if isinstance(children, tuple):  # compressed: (label, inflated Out)
                    lines.append("%s          %s" % ("  " * (indent + 1), children[0] + ":"))
                    children[1].explain(indent + 2, 0, lines)
            offset += len(b)
        return lines

    def new(self):
        return Out(self.v, self.big)


# ---------------------------------------------------------------- element framing

def element(o, kind, base, body, what):
    guid = G.get(kind, kind)
    e = o.new()
    e.i32(16 + 1 + len(body.data()), "element length (type, base type, data)")
    e.guid(guid, "object type")
    e.u8(base, "object base type")
    e.add(body, "element data")
    o.add(e, what)


def end_marker(o):
    e = o.new()
    e.i32(16, "element length of the end marker")
    e.guid(END, "end-of-elements type")
    o.add(e, "end of elements")


def version_field(o, what="element version", force=False, value=1):
    if o.v >= 1000:
        o.u8(value, what + " (U8)")
    elif o.v >= 900 or force:
        o.i16(value, what + " (I16)")


def object_id_first(o, oid):
    if o.v >= 900:
        o.i32(oid, "object id (9.0 and later: first)")


def base_node(o, oid, attrs, flags=0):
    object_id_first(o, oid)
    version_field(o)
    if o.v < 900:
        o.i32(oid, "object id (JT 8: inside the node data)")
    o.u32(flags, "node flags")
    o.i32(len(attrs), "attribute count")
    for a in attrs:
        o.i32(a, "attribute object id")


def group_node(o, oid, attrs, children):
    base_node(o, oid, attrs)
    version_field(o)
    o.i32(len(children), "child count")
    for c in children:
        o.i32(c, "child object id")


def bbox(o, lo, hi, what):
    for i, c in enumerate("xyz"):
        o.f32(lo[i], what + " min " + c)
    for i, c in enumerate("xyz"):
        o.f32(hi[i], what + " max " + c)


def partition(o, oid, children, name="fixture.jt", flags=0):
    b = o.new()
    group_node(b, oid, [], children)
    if b.v >= 1000:
        b.u8(1, "partition version (10.x)")
    b.i32(flags, "partition flags")
    b.wstr(name, "file name")
    bbox(b, (0, 0, 0), (1, 1, 1), "transformed box")
    b.f32(6.0, "area")
    for what in ("vertex", "node", "polygon"):
        b.i32(1, what + " count min")
        b.i32(2, what + " count max")
    if (b.v < 1000 and flags & 1) or (b.v >= 1000 and not flags & 1):
        bbox(b, (0, 0, 0), (1, 1, 1), "untransformed box")
    element(o, "partition", 1, b, "partition node %d" % oid)


def part(o, oid, attrs, children):
    b = o.new()
    group_node(b, oid, attrs, children)
    version_field(b, "meta data version (also 8.x)", force=True)
    version_field(b, "part version (also 8.x)", force=True)
    b.i32(0, "reserved")
    element(o, "part", 1, b, "part node %d" % oid)


def group(o, oid, attrs, children):
    b = o.new()
    group_node(b, oid, attrs, children)
    element(o, "group", 1, b, "group node %d" % oid)


def instance(o, oid, attrs, child):
    b = o.new()
    base_node(b, oid, attrs)
    version_field(b)
    b.i32(child, "child object id")
    element(o, "instance", 0, b, "instance node %d" % oid)


def shape_summary(b):
    version_field(b)
    if b.v < 1000:
        bbox(b, (0, 0, 0), (1, 1, 1), "transformed box (8.x, 9.x)")
    bbox(b, (0, 0, 0), (1, 1, 1), "untransformed box")
    b.f32(2.5, "area")
    b.i32(0, "vertex count min"); b.i32(0, "vertex count max")
    b.i32(1, "node count min"); b.i32(1, "node count max")
    b.i32(847, "polygon count min"); b.i32(847, "polygon count max")
    b.i32(64, "size")
    b.f32(0.5, "compression level")


def tristrip(o, oid, attrs, kind="tristrip", shape_version=1):
    b = o.new()
    base_node(b, oid, attrs)
    shape_summary(b)
    if b.v >= 1000:
        version_field(b, "vertex shape version")
        b.u64(0x0f, "vertex bindings")
    elif b.v >= 900:
        b.i16(shape_version, "vertex shape version (I16)")
        b.u64(0x0f, "vertex bindings")
        for q in (12, 2, 8, 8):
            b.u8(q, "quantization parameter")
        if shape_version >= 2:
            b.u64(0x0f, "vertex bindings again (version 2)")
    elif kind in ("tristrip", "polyline") or b.v > 800:
        for what in ("normal", "texture coordinate", "colour"):
            b.i32(1, "8.x " + what + " binding")
        for q in (12, 2, 8, 8):
            b.u8(q, "quantization parameter")
    if kind in ("pointset", "polyline"):
        version_field(b, "point set version")
        b.f32(0.25, "area factor")
    element(o, kind, 2, b, "%s shape node %d" % (kind, oid))


def base_attribute(b, oid, state=8):
    object_id_first(b, oid)
    version_field(b)
    if b.v < 900:
        b.i32(oid, "object id (JT 8)")
    b.u8(state, "state flags")
    b.u32(0x10, "field inhibit flags")
    if b.v >= 1000:
        b.u32(0x20, "field final flags (10.x)")


def material(o, oid, flags=0x0000, diffuse_alpha=1.0, material_version=2, diffuse=None, shininess=20.0):
    b = o.new()
    base_attribute(b, oid)
    if b.v >= 1000:
        b.u8(1, "material version (U8, ignored)")
    elif b.v >= 900:
        b.i16(material_version, "material version (I16, 2 carries reflectivity)")
    b.u16(flags, "material data flags")
    def color(rgba, compact, what):
        if compact:
            b.f32(rgba[0], what + " (compact)")
        else:
            for i, c in enumerate("rgba"):
                b.f32(rgba[i], what + " " + c)
    color((0.1, 0.1, 0.1, 1.0), flags & 3 == 3, "ambient")
    color(diffuse or (0.5, 0.25, 0.125, diffuse_alpha), False, "diffuse")
    color((0.3, 0.3, 0.3, 1.0), flags & 9 == 9, "specular")
    color((0.0, 0.0, 0.0, 1.0), flags & 5 == 5, "emission")
    b.f32(shininess, "shininess")
    if b.v >= 1000 or (b.v >= 900 and material_version == 2):
        b.f32(0.75, "reflectivity")
    if b.v >= 1000:
        b.f32(1.5, "bump map normal scale")
    element(o, "material", 3, b, "material %d" % oid)


def transform(o, oid, entries):
    """entries: {index: value} of the 16-entry array (15 is element [0][0])."""
    b = o.new()
    base_attribute(b, oid)
    version_field(b)
    mask = 0
    for i in entries:
        mask |= 1 << i
    b.u16(mask, "stored values mask")
    for i in range(15, -1, -1):
        if i in entries:
            if b.v < 900:
                b.f32(entries[i], "matrix entry %d (F32 in JT 8)" % i)
            else:
                b.f64(entries[i], "matrix entry %d" % i)
    element(o, "transform", 3, b, "transform %d" % oid)


def drawstyle(o, oid, flags, style_version=None, flags2=None):
    b = o.new()
    base_attribute(b, oid)
    version_field(b)
    b.u8(flags, "draw style flags")
    if b.v < 900 and b.v > 800:
        b.i16(style_version or 0, "8.x draw style version")
        if style_version == 1:
            b.u8(flags2, "8.x draw style flags, replacing the first")
    element(o, "drawstyle", 3, b, "draw style %d" % oid)


def base_light(b, oid):
    object_id_first(b, oid)
    version_field(b)
    if b.v < 900:
        b.i32(oid, "object id (JT 8)")
    if b.v >= 1000:
        b.i32(72, "light data byte count (10.x)")
    for name, rgba in (("ambient", (0.1, 0.1, 0.1, 1)), ("diffuse", (0.9, 0.9, 0.9, 1)), ("specular", (0.5, 0.5, 0.5, 1))):
        for i, c in enumerate("rgba"):
            b.f32(rgba[i], name + " " + c)
    b.f32(0.8, "brightness")
    if b.v >= 900:
        b.i32(3, "coordinate system")
        b.i32(1, "shadow caster")
        b.f32(0.5, "shadow opacity")
    if b.v >= 1000:
        b.f32(0.25, "non-shadow alpha factor")
        b.f32(0.75, "shadow alpha factor")


def light_trailer(b, light_version, second=None, coord=None):
    if 800 < b.v < 900:
        b.i16(second, "second light version (8.1 to 8.9)")
        if second == 1:
            b.i32(coord, "coordinate system")
    if 900 <= b.v < 1000 and light_version == 2:
        b.f32(0.4, "non-shadow alpha factor (9.x version 2)")
        b.f32(0.6, "shadow alpha factor (9.x version 2)")


def infinite_light(o, oid, light_version=1, second=0, coord=0):
    b = o.new()
    base_light(b, oid)
    version_field(b, "light version", value=light_version)
    b.f32(0.0, "direction x"); b.f32(0.0, "direction y"); b.f32(-1.0, "direction z")
    light_trailer(b, light_version, second, coord)
    element(o, "infinitelight", 9, b, "infinite light %d" % oid)


def point_light(o, oid, light_version=1, second=0, coord=0):
    b = o.new()
    base_light(b, oid)
    version_field(b, "light version", value=light_version)
    for c, x in zip("xyzw", (1, 2, 3, 1)):
        b.f32(x, "position " + c)
    for what, x in (("constant", 1.0), ("linear", 0.5), ("quadratic", 0.25), ("spread angle", 45.0)):
        b.f32(x, what)
    b.f32(0, "spot direction x"); b.f32(0, "spot direction y"); b.f32(-1, "spot direction z")
    b.i32(7, "spot intensity")
    light_trailer(b, light_version, second, coord)
    element(o, "pointlight", 9, b, "point light %d" % oid)


def light_set(o, oid, lights):
    b = o.new()
    base_attribute(b, oid)
    version_field(b)
    b.i32(len(lights), "light count")
    for l in lights:
        b.i32(l, "light object id")
    element(o, "lightset", 3, b, "light set %d" % oid)


def texture(o, oid, texture_version, body):
    b = o.new()
    base_attribute(b, oid)
    if b.v >= 1000:
        b.u8(texture_version, "texture version (U8)")
    else:
        b.i16(texture_version, "texture version (I16)")
    if body is not None:
        b.add(body, "texture body")
    element(o, "texture", 3, b, "texture image %d" % oid)


def environment(b, v8):
    if v8:
        for what, x in (("magnification filter", 2), ("minification filter", 3), ("wrap S", 2), ("wrap T", 3), ("legacy environment", 0)):
            b.i32(x, what)
        for c in "rgba":
            b.f32(0.0 if c != "a" else 1.0, "blend colour " + c)
    else:
        for what, x in (("border mode", 0), ("magnification filter", 1), ("minification filter", 1), ("wrap S", 1),
                        ("wrap T", 2), ("wrap R", 1), ("blend type", 2), ("internal compression", 0)):
            b.i32(x, what)
        for name in ("blend colour", "border colour"):
            for c in "rgba":
                b.f32(0.0 if c != "a" else 1.0, name + " " + c)
    for i in range(16):
        b.f32(1.0 if i % 5 == 0 else 0.0, "texture matrix entry %d" % i)


def texture_body_v9(o, jt_type, modes, names=None, image=None, storage=None):
    b = o.new()
    b.i32(jt_type, "JT texture type")
    environment(b, False)
    for m in modes:
        b.i32(m, "coordinate generation mode")
    for i in range(16):
        b.f32(0.0, "reference plane value %d" % i)
    b.i32(0, "texture channel")
    if b.v >= 1000:
        b.i32(0, "additional value (10.x)")
    b.u32(0, "reserved field")
    inline = image is not None
    if b.v >= 1000:
        b.u8(storage if storage is not None else (1 if inline else 0), "image storage (U8: 1 inline, 0 names)")
    else:
        b.u32(1 if inline else 0, "inline image storage flag (U32)")
    if storage is not None and storage > 1:
        b.i32(0, "image count (nothing follows for an unknown storage)")
        return b
    if inline:
        b.i32(1, "image count")
        fmt, dtype, w, h, texels = image
        b.u32(fmt, "pixel format"); b.u32(dtype, "pixel data type")
        b.i16(2, "dimensionality"); b.i16(1, "row alignment")
        b.i16(w, "width"); b.i16(h, "height"); b.i16(0, "depth"); b.i16(0, "border texels")
        b.u32(0, "shared image flag")
        b.i16(1, "mipmap count")
        b.i32(len(texels), "total image data size")
        b.i32(len(texels), "level 0 byte count")
        b.raw(texels, "level 0 texels")
    else:
        b.i32(len(names), "image file name count")
        for n in names:
            b.wstr(n, "image file name")
    return b


def texture_body_v8(o, fmt, dtype, w, h, texels):
    b = o.new()
    b.i32(len(texels), "total image data size")
    if texels:
        b.u32(fmt, "pixel format"); b.u32(dtype, "pixel data type")
        b.i16(2, "dimensionality")
        b.i32(w, "width"); b.i32(h, "height")
        b.u32(0, "legacy image flags"); b.u32(0, "shared image flag")
        b.raw(texels, "texels")
    environment(b, True)
    return b


def atom_common(b, oid):
    object_id_first(b, oid)
    version_field(b, "atom version", value=2 if b.v >= 1000 else 1)
    if b.v < 900:
        b.i32(oid, "object id (JT 8)")
    b.u32(0, "state flags")
    version_field(b, "value version", value=2 if b.v >= 1000 else 1)


def string_atom(o, oid, text):
    b = o.new()
    atom_common(b, oid)
    b.wstr(text, "value")
    element(o, "string", 5, b, "string atom %d '%s'" % (oid, text))


def integer_atom(o, oid, value):
    b = o.new()
    atom_common(b, oid)
    b.i32(value, "value")
    element(o, "integer", 5, b, "integer atom %d" % oid)


def date_atom(o, oid, ymdhms):
    b = o.new()
    atom_common(b, oid)
    for what, x in zip(("year", "month (0-11)", "day", "hour", "minute", "second"), ymdhms):
        b.i16(x, what)
    element(o, "date", 5, b, "date atom %d" % oid)


def late_loaded_atom(o, oid, segment, segment_type):
    b = o.new()
    atom_common(b, oid)
    b.guid(segment, "segment id")
    b.i32(segment_type, "segment type")
    if b.v >= 900:
        b.i32(oid + 1000, "payload object id")
    if 900 <= b.v < 1000:
        b.i32(1, "reserved value (9.x)")
    element(o, "lateloaded", 8, b, "late-loaded atom %d" % oid)


def user_atom(o, oid, payload):
    b = o.new()
    atom_common(b, oid)
    b.raw(payload, "bytes of an atom type no reader knows")
    element(o, "userprop", 5, b, "user-defined property atom %d" % oid)


def unknown_element(o, oid, base, payload):
    b = o.new()
    if b.v >= 900:
        b.i32(oid, "object id")
    b.raw(payload, "bytes of an element type no reader knows")
    element(o, "unknown", base, b, "element of an unknown type")


def property_table(o, entries):
    o.i16(1, "property table version")
    o.i32(len(entries), "property table element count")
    for eid, pairs in entries:
        o.i32(eid, "element object id")
        for k, val in pairs:
            o.i32(k, "key atom id")
            o.i32(val, "value atom id")
        o.i32(0, "end of this element's pairs")


# ---------------------------------------------------------------- segments and file

def segment(v, big, sid, stype, payload, compressed, extra_header=None):
    s = Out(v, big)
    body = payload.data()
    if compressed:
        algorithm = 3 if v >= 1000 else 2
        if algorithm == 2:
            packed = zlib.compress(body, 1)
        else:
            packed = lzma.compress(body, format=lzma.FORMAT_XZ, check=lzma.CHECK_CRC32, preset=1)
        length = 24 + 9 + len(packed)
    else:
        length = 24 + len(body)
    s.guid(sid, "segment id")
    s.i32(stype, "segment type")
    s.i32(length, "segment length")
    if compressed:
        s.i32(algorithm, "compression flag")
        s.i32(len(packed) + 1, "compressed length + 1")
        s.u8(algorithm, "compression algorithm (2 zlib, 3 LZMA)")
        s.raw(packed, "compressed data", ("inflated", payload))
    else:
        s.add(payload, "payload")
    return s


def version_text(v, tail="suffix"):
    text = ("Version %d.%d JT  fixture of the JT tests" % (v // 100, v % 100)).ljust(80)
    text = text[:75] + (" \n\r\n " if tail == "suffix" else "     ")
    return text.encode("ascii")


def jt_file(v, big, segments, lsg_id=LSG_ID, tail="suffix", byte_order=None, toc_types=None, extra_toc=()):
    """segments: list of (id, type, Out segment)."""
    f = Out(v, big)
    f.raw(version_text(v, tail), "version text (80 bytes)")
    f.u8(byte_order if byte_order is not None else (1 if big else 0), "byte order (0 little, 1 big)")
    f.i32(0, "empty field")
    header = 109 if v >= 1000 else 105
    entry = 32 if v >= 1000 else 28
    toc_size = 4 + entry * (len(segments) + len(extra_toc))
    if v >= 1000:
        f.u64(header, "TOC offset (U64 from 10.0)")
    else:
        f.i32(header, "TOC offset (I32 below 10.0)")
    f.guid(lsg_id, "LSG segment id")
    t = Out(v, big)
    t.i32(len(segments) + len(extra_toc), "TOC entry count")
    offset = header + toc_size
    for i, (sid, stype, s) in enumerate(segments):
        length = len(s.data())
        ttype = stype if toc_types is None else toc_types[i]
        t.guid(sid, "TOC entry %d: segment id" % i)
        if v >= 1000:
            t.u64(offset, "segment offset")
        else:
            t.i32(offset, "segment offset")
        t.u32(length, "segment length")
        t.u32(ttype << 24, "attributes: type %d in bits 24-31" % ttype)
        offset += length
    for sid, off, length, ttype in extra_toc:
        t.guid(sid, "extra TOC entry: segment id")
        if v >= 1000:
            t.u64(off, "segment offset")
        else:
            t.i32(off, "segment offset")
        t.u32(length, "segment length")
        t.u32(ttype << 24, "attributes: type %d" % ttype)
    f.add(t, "table of contents")
    for sid, stype, s in segments:
        f.add(s, "segment %s (type %d)" % (sid, stype))
    return f


def v8_vertex_data(b, primitives=(), points=()):
    """8.x vertex data: the primitive list (null codec) and the points,
    lossless and uncompressed; none of either, the least such data."""
    b.i32(0, "vertex binding")
    b.raw(b"\x00" * 4, "quantization parameters")
    b.i16(1, "vertex shape LOD version")
    b.i16(1, "representation version")
    b.raw(b"\x00" * 3, "normal, texture, colour bindings")
    b.raw(b"\x00" * 4, "quantization parameters: lossless")
    b.u8(0, "primitive list indices: null codec")
    b.i32(len(primitives), "words" if primitives else "no words")
    for p in primitives:
        b.i32(p, "primitive list index")
    b.i32(12 * len(points), "uncompressed size")
    b.i32(-1 if points else 0, "compressed size" + (": none, the floats follow" if points else ""))
    for i, point in enumerate(points):
        for c in point:
            b.f32(float(c), "point %d coordinate" % i)


def v8_lossy_points(b, primitives, codes, indices, ys=None, normals=None, colors=None):
    """8.x lossy vertex data: the primitive list, the quantized x codes (y
    codes ys, 0 without; z 0) over 0..3 in 2 bits, as many normals (all
    one code) as normals says (none: no normals bound), as many colours
    (red, green and blue in turn, one bit a channel) as colors says (none:
    no colours bound), and the vertex data indices, each in the null codec;
    at most 4 of each, so that no predictor applies."""
    ys = ys or [0] * len(codes)
    b.i32(0, "vertex binding")
    b.raw(b"\x00" * 4, "quantization parameters")
    b.i16(1, "vertex shape LOD version")
    b.i16(1, "representation version")
    b.u8(0 if normals is None else 1, "normal binding")
    b.u8(0, "texture binding")
    b.u8(0 if colors is None else 1, "colour binding")
    b.raw(b"\x0c\x06\x00\x00", "quantization parameters: 12 bits per vertex, 6 per normal, lossy")

    def packet(values, what):
        b.u8(0, what + ": null codec")
        b.i32(len(values), "words")
        for x in values:
            b.i32(x, what)
    packet(primitives, "primitive list index")
    for axis in "xyz":
        b.f32(0.0, axis + " minimum"); b.f32(3.0, axis + " maximum"); b.u8(2, axis + " bits")
    b.i32(len(codes), "coordinate count")
    packet(codes, "x code")
    packet(ys, "y code")
    packet([0] * len(codes), "z code")
    if normals is not None:
        b.u8(6, "normal bits")
        b.i32(normals, "normal count")
        for what in ("sextant", "octant", "theta", "psi"):
            packet([0] * normals, what + " code")
    if colors is not None:
        b.u8(0, "colour quantizer: RGB")
        for channel in "rgba":
            b.f32(0.0, channel + " minimum"); b.f32(1.0, channel + " maximum"); b.u8(1, channel + " bits")
        b.u8(4, "colour bits"); b.u8(0, "reserved"); b.u8(1, "one stream a channel")
        for channel in range(4):
            packet([1 if channel == 3 or i % 3 == channel else 0 for i in range(colors)], "rgba"[channel] + " code")
    packet(indices, "vertex data index")


def lod_segment(v, big, body=None, kind="tristriplod"):
    p = Out(v, big)
    b = p.new()
    if v >= 900:
        b.i32(500, "object id")
    if v >= 1000:
        b.u8(1, "shape LOD version (U8)")
    else:
        b.i16(1, "shape LOD version (I16, present in every version)")
    if v < 900 and body is None:
        # the least 8.x vertex data: no primitives, lossless, no records
        v8_vertex_data(b)
    elif body is None:
        # the least compressed mesh: every symbol stream empty, no vertices
        def version(what):
            if v >= 1000:
                b.u8(1, what + " version (U8)")
            else:
                b.i16(1, what + " version (I16)")
        version("vertex shape LOD")
        b.u64(0, "vertex bindings")
        if v >= 1000:
            b.raw(b"\x00" * 21, "nested element header, not read")
        version("topo-mesh LOD")
        b.i32(0, "vertex records object id")
        if v >= 1000:
            b.i32(0, "ignored")
            b.u8(1, "topologically compressed version (U8)")
        else:
            b.i16(1, "topologically compressed version")
        streams = 8 + 3 + 8 + 1 + (0 if v >= 1000 else 1)
        for i in range(streams):
            b.i32(0, "empty symbol packet")
        b.i32(0, "no wide mask words")
        b.i32(0, "empty split faces")
        b.i32(0, "empty split positions")
        b.u32(0, "hash")
        b.u64(0, "vertex record bindings")
        b.raw(b"\x00" * 4, "quantization parameters")
        b.i32(0, "no topological vertices")
        b.i16(1, "tri-strip version (I16)") if v < 1000 else b.u8(1, "tri-strip version (U8)")
    else:
        b.raw(body, "LOD body, kept as read")
    element(p, kind, 4, b, kind + " shape LOD")
    if v >= 900:
        end_marker(p)
        p.i16(1, "empty property table version")
        p.i32(0, "empty property table count")
    return p


def meta_segment(v, big, entries):
    p = Out(v, big)
    b = p.new()
    if v >= 900:
        b.i32(600, "object id")
    version_field(b, "proxy version", value=2 if v >= 1000 else 1)
    for key, kind, value in entries:
        b.wstr(key, "key")
        b.u8(kind, "value type (1 text, 2 integer, 3 float, 4 date)")
        if kind == 1:
            b.wstr(value, "text value")
        elif kind == 2:
            b.i32(value, "integer value")
        elif kind == 3:
            b.f32(value, "float value")
        elif kind == 4:
            for what, x in zip(("year", "month", "day", "hour", "minute", "second"), value):
                b.i16(x, what)
    b.i32(0, "empty key: end of the list")
    element(p, "proxy", 9, b, "property proxy")
    if v >= 900:
        end_marker(p)
        p.i16(1, "empty property table version")
        p.i32(0, "empty property table count")
    return p


def scene(v, big, attributes=None, extra_graph=None, extra_atoms=None, extra_props=(), node_attrs=None,
          lsg_tail=None, segments_extra=()):
    """The small scene: partition 1 -> part 2 -> tri-strip node 3, with
    name, units and late-loaded LOD and meta data segments."""
    lsg = Out(v, big)
    partition(lsg, 1, [2])
    attrs = node_attrs if node_attrs is not None else [10, 11, 12]
    part(lsg, 2, attrs, [3])
    tristrip(lsg, 3, [])
    if attributes is None:
        material(lsg, 10)
        transform(lsg, 11, {3: 10.0, 2: 20.0, 1: 30.0})
        drawstyle(lsg, 12, 0x0b if v >= 900 else 0x03)
    else:
        attributes(lsg)
    if extra_graph:
        extra_graph(lsg)
    end_marker(lsg)
    string_atom(lsg, 20, "JT_PROP_NAME")
    string_atom(lsg, 21, "Part1.part;0;0:")
    string_atom(lsg, 22, "JT_PROP_MEASUREMENT_UNITS")
    string_atom(lsg, 23, "Inches")
    string_atom(lsg, 24, "JT_LLPROP_SHAPEIMPL")
    late_loaded_atom(lsg, 25, LOD_ID, 7)
    string_atom(lsg, 26, "JT_LLPROP_METADATA")
    late_loaded_atom(lsg, 27, META_ID, 4)
    string_atom(lsg, 28, "CAD Name")
    string_atom(lsg, 29, "Fixture")
    if extra_atoms:
        extra_atoms(lsg)
    end_marker(lsg)
    property_table(lsg, [(1, [(20, 29)]), (2, [(20, 21), (22, 23), (26, 27), (28, 29)]), (3, [(24, 25)])] + list(extra_props))
    if lsg_tail:
        lsg.raw(lsg_tail, "bytes behind the property table")
    segs = [(LSG_ID, 1, segment(v, big, LSG_ID, 1, lsg, True)),
            (LOD_ID, 7, segment(v, big, LOD_ID, 7, lod_segment(v, big), False)),
            (META_ID, 4, segment(v, big, META_ID, 4, meta_segment(v, big, [("Material", 1, "Steel"), ("Count", 2, 3),
                                                                         ("Mass", 3, 2.5), ("Made", 4, (2019, 0, 15, 12, 30, 0))]), True))]
    segs += list(segments_extra)
    return segs


# ---------------------------------------------------------------- the fixtures

def fx_scene(v, big, **kw):
    return jt_file(v, big, scene(v, big), **kw)


def fx_empty_toc(v, big):
    return jt_file(v, big, [])


def fx_attributes_zero(v, big):
    segs = scene(v, big)
    return jt_file(v, big, segs, toc_types=[0 for _ in segs])


def fx_unknown_segment(v, big):
    p = Out(v, big)
    p.raw(b"\x00" * 8, "content of a segment type no reader knows")
    segs = scene(v, big, segments_extra=[(EXTRA_ID, 99, segment(v, big, EXTRA_ID, 99, p, False))])
    return jt_file(v, big, segs)


def fx_unknown_elements(v, big):
    def graph(o):
        unknown_element(o, 40, 3, b"\xaa" * 6)
        tristrip(o, 41, [], kind="vertexshape")
    def atoms(o):
        user_atom(o, 42, b"\x11\x22\x33")
    segs = scene(v, big, extra_graph=graph, extra_atoms=atoms)
    # a meta data segment holding an unknown element and a user-defined atom
    p = Out(v, big)
    unknown_element(p, 43, 3, b"\xbb" * 5)
    user_atom(p, 44, b"\x01\x02\x03\x04")
    if v >= 900:
        end_marker(p)
        p.i16(1, "empty property table version")
        p.i32(0, "empty property table count")
    segs.append((EXTRA_ID, 4, segment(v, big, EXTRA_ID, 4, p, True)))
    return jt_file(v, big, segs)


def fx_lwpa_ulp(v, big):
    """An LWPA element with bytes its reader skips, and a ULP element with two
    materials (kept by nobody) and bytes behind them."""
    def closed(p):
        end_marker(p)
        p.i16(1, "empty property table version")
        p.i32(0, "empty property table count")
    p = Out(v, big)
    b = p.new()
    b.i32(70, "object id")
    version_field(b, "LWPA version")
    b.raw(b"\x5a" * 11, "LWPA content, skipped")
    element(p, "lwpa", 9, b, "LWPA element")
    closed(p)
    u = Out(v, big)
    b = u.new()
    b.i32(71, "object id")
    version_field(b, "ULP version")
    b.i32(2, "material count")
    for oid in (72, 73):
        m = u.new()
        material(m, oid)
        body = m.items[0][2].items[3][2]   # the material's element data
        b.raw(body.data()[4:], "material %d without its object id" % oid)
    b.raw(b"\xa5" * 7, "ULP content behind the materials, skipped")
    element(u, "ulp", 9, b, "ULP element")
    closed(u)
    segs = scene(v, big, segments_extra=[(EXTRA_ID, 24, segment(v, big, EXTRA_ID, 24, p, True)),
                                         (ULP_ID, 20, segment(v, big, ULP_ID, 20, u, True))])
    return jt_file(v, big, segs)


def fx_alignment(v, big):
    """A material whose element length counts 4 bytes more than its reader takes."""
    def attrs(o):
        b = o.new()
        m = o.new()
        material(m, 10)
        framed = m.items[0][2]  # the element Out
        body = framed.items[3][2]
        body.raw(b"\xde\xad\xbe\xef", "4 bytes the reader does not know")
        o.items.append((b"", "", None))
        o.items.pop()
        e = o.new()
        e.i32(16 + 1 + len(body.data()), "element length (4 bytes more than the material)")
        e.guid(G["material"], "object type")
        e.u8(3, "object base type")
        e.add(body, "element data")
        o.add(e, "material 10 with 4 trailing bytes")
        transform(o, 11, {3: 10.0, 2: 20.0, 1: 30.0})
        drawstyle(o, 12, 0x0b)
    return jt_file(v, big, scene(v, big, attributes=attrs))


def fx_materials(v, big):
    def attrs(o):
        material(o, 10, flags=0x0003, diffuse_alpha=100.0)
        transform(o, 11, {})
        drawstyle(o, 12, 0x03, style_version=0)
    return jt_file(v, big, scene(v, big, attributes=attrs))


def fx_drawstyle(v, big):
    def attrs(o):
        material(o, 10, flags=0x0002, diffuse_alpha=99.0, material_version=1)
        transform(o, 11, {15: 2.0, 10: 2.0, 5: 2.0, 3: 1.0})
        drawstyle(o, 12, 0x03, style_version=1, flags2=0x35)
    return jt_file(v, big, scene(v, big, attributes=attrs))


def fx_lights(v, big):
    def attrs(o):
        material(o, 10)
        infinite_light(o, 13, light_version=2, second=1, coord=7)
        point_light(o, 14, light_version=1, second=0)
        light_set(o, 12, [13, 14, 99])
    return jt_file(v, big, scene(v, big, attributes=attrs, node_attrs=[10, 12]))


def fx_textures(v, big):
    def attrs(o):
        material(o, 10)
        if v >= 900:
            texture(o, 11, 1, texture_body_v9(o, 2, (0, 0, 0, 0), names=["wood.png"]))
            texture(o, 12, 1, texture_body_v9(o, 2, (0, 0, 0, 0), image=(11, 3, 2, 1, bytes([10, 20, 30, 40, 50, 60]))))
            texture(o, 13, 2 if v < 1000 else 1, None if v < 1000 else texture_body_v9(o, 2, (0, 0, 0, 0), storage=2))
        else:
            texture(o, 11, 1, texture_body_v8(o, 1, 3, 2, 1, bytes([10, 20, 30, 40, 50, 60])))
            texture(o, 12, 1, texture_body_v8(o, 1, 3, 2, 2, bytes([10, 20, 30, 40, 50, 60])))
            texture(o, 13, 2, None)
    return jt_file(v, big, scene(v, big, attributes=attrs, node_attrs=[10, 11, 12, 13]))


def fx_dates(v, big):
    def atoms(o):
        date_atom(o, 30, (2019, 0, 15, 12, 30, 0))
        string_atom(o, 31, "Created")
        integer_atom(o, 32, -5)
    return jt_file(v, big, scene(v, big, extra_atoms=atoms, extra_props=[(1, [(31, 30)])]))


def fx_cut(v, big, at):
    data = fx_scene(v, big).data()
    f = Out(v, big)
    f.raw(data[:at], "the first %d bytes of the scene fixture" % at)
    return f


def fx_byte_order(v, big, order):
    return jt_file(v, big, scene(v, big), byte_order=order)


def fx_toc_past_end(v, big):
    segs = scene(v, big)
    return jt_file(v, big, segs, extra_toc=[(EXTRA_ID, 1 << 30, 100, 4)])


def fx_lsg_missing(v, big):
    return jt_file(v, big, scene(v, big), lsg_id=EXTRA_ID)


def fx_overrun_lsg(v, big):
    """A string atom whose character count runs past its element."""
    def atoms(o):
        b = o.new()
        atom_common(b, 33)
        b.i32(5000, "character count far beyond the element")
        b.u16(0x41, "one character 'A'")
        element(o, "string", 5, b, "string atom 33 with a count past its end")
    return jt_file(v, big, scene(v, big, extra_atoms=atoms))


def fx_overrun_meta(v, big):
    """A meta data segment whose proxy has a key count beyond its element."""
    segs = scene(v, big)
    p = Out(v, big)
    b = p.new()
    if v >= 900:
        b.i32(600, "object id")
    version_field(b, "proxy version")
    b.i32(10000, "key character count far beyond the element")
    b.u16(0x41, "one character 'A'")
    element(p, "proxy", 9, b, "property proxy with a key past its end")
    segs[2] = (META_ID, 4, segment(v, big, META_ID, 4, p, True))
    return jt_file(v, big, segs)


FIXTURES = {}
for _v in (801, 905, 1000, 1004):
    for _big in (False, True):
        FIXTURES["scene_%d_%s" % (_v, "be" if _big else "le")] = (lambda v=_v, b=_big: fx_scene(v, b))
FIXTURES["scene_800_blanks"] = lambda: fx_scene(800, False, tail="blanks")
FIXTURES["scene_800_suffix"] = lambda: fx_scene(800, False)
FIXTURES["scene_801_blanks"] = lambda: fx_scene(801, False, tail="blanks")
FIXTURES["scene_1005"] = lambda: fx_scene(1005, False)
FIXTURES["scene_799"] = lambda: fx_scene(799, False)
FIXTURES["scene_900"] = lambda: fx_scene(900, False)
for _v in (801, 905, 1000):
    FIXTURES["empty_toc_%d" % _v] = (lambda v=_v: fx_empty_toc(v, False))
    FIXTURES["attributes_zero_%d" % _v] = (lambda v=_v: fx_attributes_zero(v, False))
    FIXTURES["unknown_segment_%d" % _v] = (lambda v=_v: fx_unknown_segment(v, False))
    FIXTURES["unknown_elements_%d" % _v] = (lambda v=_v: fx_unknown_elements(v, False))
    FIXTURES["materials_%d" % _v] = (lambda v=_v: fx_materials(v, False))
    FIXTURES["drawstyle_%d" % _v] = (lambda v=_v: fx_drawstyle(v, False))
    FIXTURES["lights_%d" % _v] = (lambda v=_v: fx_lights(v, False))
    FIXTURES["textures_%d" % _v] = (lambda v=_v: fx_textures(v, False))
    FIXTURES["dates_%d" % _v] = (lambda v=_v: fx_dates(v, False))
FIXTURES["overrun_lsg_905"] = lambda: fx_overrun_lsg(905, False)
FIXTURES["overrun_meta_905"] = lambda: fx_overrun_meta(905, False)
FIXTURES["overrun_meta_1000"] = lambda: fx_overrun_meta(1000, False)
FIXTURES["lwpa_ulp_905"] = lambda: fx_lwpa_ulp(905, False)
FIXTURES["lwpa_ulp_1000"] = lambda: fx_lwpa_ulp(1000, False)
FIXTURES["alignment_1000"] = lambda: fx_alignment(1000, False)
FIXTURES["alignment_905"] = lambda: fx_alignment(905, False)
FIXTURES["byte_order_2"] = lambda: fx_byte_order(905, False, 2)
FIXTURES["toc_past_end"] = lambda: fx_toc_past_end(905, False)
FIXTURES["lsg_missing"] = lambda: fx_lsg_missing(905, False)
for _at in (50, 100, 110, 130, 300):
    FIXTURES["cut_%d" % _at] = (lambda at=_at: fx_cut(905, False, at))


def main(argv):
    if len(argv) >= 2 and argv[1] == "--list":
        print("\n".join(sorted(FIXTURES)))
        return 0
    if len(argv) == 3 and argv[1] == "--explain":
        print("\n".join(FIXTURES[argv[2]]().explain()))
        return 0
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    os.makedirs(argv[1], exist_ok=True)
    for name, make in sorted(FIXTURES.items()):
        with open(os.path.join(argv[1], name + ".jt"), "wb") as f:
            f.write(make().data())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
