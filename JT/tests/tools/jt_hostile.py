#!/usr/bin/python3
"""JT files an exporter may write but rarely does, and files a broken
exporter or an attacker writes; the large ones are made at test time
(Python standard library only).

    jt_hostile.py toc-behind IN OUT     IN with its table of contents moved
                                        behind its segments
    jt_hostile.py nested N OUT          N group nodes, each the only child
                                        of the one before
    jt_hostile.py chained N OUT         N instance nodes, each naming the
                                        next, then a part
    jt_hostile.py shared N [SRC] OUT    one tri-strip LOD named by the shape
                                        nodes of N parts (the first LOD of
                                        the JT 8 file SRC, in a JT 8 file)
    jt_hostile.py shared-placed N DX SRC OUT
                                        the same, part i named "part i" and
                                        moved by i * DX along x
    jt_hostile.py bomb MIB COPIES OUT   a scene graph segment inflating to
                                        MIB MiB, named by COPIES table entries
    jt_hostile.py late COUNT MIB OUT    COUNT late-loaded segments of MIB MiB
                                        each
    jt_hostile.py lod-missing OUT       a shape whose LOD segment is not in
                                        the file
    jt_hostile.py lsg-damaged OUT       a scene graph whose zlib data are
                                        damaged
    jt_hostile.py bad-count N OUT       a range LOD node whose vector of
                                        reserved floats counts N, and holds
                                        none
    jt_hostile.py external NAME OUT     a part beside a partition node that
                                        names the external file NAME
    jt_hostile.py strips LIST OUT       a part whose JT 8 tri-strip LOD holds
                                        lossless vertices as many as the
                                        primitive list LIST (comma-separated)
                                        spans, from its first entry to its
                                        last
    jt_hostile.py points LIST CODES INDICES OUT
                                        a part whose JT 8 point set LOD holds
                                        lossy positions: the primitive list
                                        LIST, the points x = CODES (0 to 3;
                                        y = z = 0), and the position of each
                                        vertex INDICES (comma-separated)
    jt_hostile.py polylines LIST CODES INDICES OUT
                                        the same of a polyline set LOD
    jt_hostile.py coloured-points LIST CODES INDICES COLOURS OUT
                                        the same point set LOD with COLOURS
                                        colours (red, green, blue in turn),
                                        indexed as the positions are
    jt_hostile.py lossless-points KIND LIST OUT
                                        a part whose JT 8 point set (KIND
                                        points) or polyline set (polylines)
                                        LOD holds lossless vertices as many
                                        as LIST spans, at x = 0, 1, 2 ...
    jt_hostile.py lossy-strips LIST CODES INDICES NORMALS OUT
                                        the same of a tri-strip LOD, its
                                        points at y = 0 and 1 in turn, with
                                        NORMALS normals (-: none)
    jt_hostile.py topo-cut SRC WHAT N OUT
                                        a part whose tri-strip LOD is the
                                        first of the JT 9 file SRC (one this
                                        library wrote), its vertex WHAT
                                        (coordinates or normals) cut to the
                                        first N
    jt_hostile.py material-nan SRC OUT  a part (the first LOD of the JT 8
                                        file SRC) whose material's diffuse
                                        colour holds NaN and infinities and
                                        whose shininess is infinite
"""

import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import jt_fixtures as F  # noqa: E402


def toc_behind(src, dst):
    data = open(src, "rb").read()
    wide = int(data[8:10].decode("ascii").split(".")[0]) >= 10
    e = "<" if data[80] == 0 else ">"
    off_fmt, entry = ("Q", 32) if wide else ("i", 28)
    toc_at = struct.unpack_from(e + off_fmt, data, 85)[0]
    count = struct.unpack_from(e + "i", data, toc_at)[0]
    toc_end = toc_at + 4 + entry * count
    head = bytearray(data[:toc_at])
    body = data[toc_end:]
    shift = toc_end - toc_at
    toc = bytearray(data[toc_at:toc_end])
    for i in range(count):
        pos = 4 + entry * i + 16
        (offset,) = struct.unpack_from(e + off_fmt, toc, pos)
        struct.pack_into(e + off_fmt, toc, pos, offset - shift)
    struct.pack_into(e + off_fmt, head, 85, len(head) + len(body))
    open(dst, "wb").write(bytes(head) + body + bytes(toc))


def lsg_file(v, graph, atoms, props, lod=None, extra=()):
    """A file of one scene graph (graph(o) writes the nodes, atoms(o) the
    atoms), its property table, and the least tri-strip LOD."""
    lsg = F.Out(v, False)
    graph(lsg)
    F.end_marker(lsg)
    F.string_atom(lsg, 20, "JT_PROP_NAME")
    F.string_atom(lsg, 24, "JT_LLPROP_SHAPEIMPL")
    F.late_loaded_atom(lsg, 25, F.LOD_ID, 7)
    atoms(lsg)
    F.end_marker(lsg)
    F.property_table(lsg, props)
    segs = [(F.LSG_ID, 1, F.segment(v, False, F.LSG_ID, 1, lsg, True))]
    if lod is not False:
        segs.append((F.LOD_ID, 7, F.segment(v, False, F.LOD_ID, 7, F.lod_segment(v, False), False)))
    segs += list(extra)
    return F.jt_file(v, False, segs)


def range_lod(o, oid, children, float_count=0):
    b = o.new()
    F.group_node(b, oid, [], children)
    F.version_field(b, "LOD node version")
    if b.v < 1000:
        b.i32(float_count, "reserved float count")
        b.i32(0, "reserved integer")
    F.version_field(b, "range LOD node version")
    b.i32(0, "range limit count")
    for c in "xyz":
        b.f32(0.0, "center " + c)
    F.element(o, "rangelod", 1, b, "range LOD node %d" % oid)


def part_with_shape(o, part_id, shape_id, attrs=()):
    """A part of the attributes attrs, its range LOD node and its one level
    (ids shape_id + 1 and shape_id + 2), and the tri-strip shape node
    shape_id."""
    F.part(o, part_id, list(attrs), [shape_id + 1])
    range_lod(o, shape_id + 1, [shape_id + 2])
    F.group(o, shape_id + 2, [], [shape_id])
    F.tristrip(o, shape_id, [])


def nested(n):
    first = 1000

    def graph(o):
        F.partition(o, 1, [first])
        for i in range(n):
            F.group(o, first + i, [], [first + i + 1] if i + 1 < n else [2])
        part_with_shape(o, 2, 3)
    return lsg_file(905, graph, lambda o: None, [(3, [(24, 25)])])


def chained(n):
    first = 1000

    def graph(o):
        F.partition(o, 1, [first])
        for i in range(n):
            F.instance(o, first + i, [], first + i + 1 if i + 1 < n else 2)
        part_with_shape(o, 2, 3)
    return lsg_file(905, graph, lambda o: None, [(3, [(24, 25)])])


def guid_text(b):
    """The text of a GUID stored little-endian."""
    h = (b[3::-1] + b[5:3:-1] + b[7:5:-1] + b[8:16]).hex()
    return "%s-%s-%s-%s-%s" % (h[:8], h[8:12], h[12:16], h[16:20], h[20:])


def first_lod(src):
    """The first shape LOD segment of a little-endian JT 8 file: its id and bytes."""
    data = open(src, "rb").read()
    toc = struct.unpack_from("<i", data, 85)[0]
    for i in range(struct.unpack_from("<i", data, toc)[0]):
        sid = data[toc + 4 + 28 * i: toc + 20 + 28 * i]
        offset, length, attributes = struct.unpack_from("<iII", data, toc + 20 + 28 * i)
        if attributes >> 24 == 7:
            return guid_text(sid), data[offset:offset + length]
    raise ValueError("no shape LOD segment in " + src)


def shared(n, src=None, material=None, step=None):
    """N parts whose shape nodes all name one LOD: the least one, or the
    first of the JT 8 file src (the file is then JT 8.0 too); with
    material (the keywords of the fixtures' material), each part has that
    material; with step, part i is named "part i" and moved by i * step
    along x."""
    v = 905 if src is None else 800
    lod_id, lod = F.LOD_ID, None
    if src is not None:
        lod_id, raw = first_lod(src)
        lod = F.Out(v, False).raw(raw, "the first shape LOD segment of " + os.path.basename(src))

    first_transform, first_name = 100 + 4 * n, 100 + 5 * n

    def graph(o):
        F.partition(o, 1, [100 + 4 * i for i in range(n)])
        for i in range(n):
            attrs = ([] if material is None else [99]) + ([] if step is None else [first_transform + i])
            part_with_shape(o, 100 + 4 * i, 101 + 4 * i, attrs)
            if step is not None:
                F.transform(o, first_transform + i, {3: i * step})
        if material is not None:
            F.material(o, 99, **material)
    lsg = F.Out(v, False)
    graph(lsg)
    F.end_marker(lsg)
    F.string_atom(lsg, 20, "JT_PROP_NAME")
    F.string_atom(lsg, 24, "JT_LLPROP_SHAPEIMPL")
    F.late_loaded_atom(lsg, 25, lod_id, 7)
    for i in range(n if step is not None else 0):
        F.string_atom(lsg, first_name + i, "part %d" % i)
    F.end_marker(lsg)
    props = [(101 + 4 * i, [(24, 25)]) for i in range(n)]
    if step is not None:
        props += [(100 + 4 * i, [(20, first_name + i)]) for i in range(n)]
    F.property_table(lsg, props)
    if lod is None:
        lod = F.segment(v, False, lod_id, 7, F.lod_segment(v, False), False)
    segs = [(F.LSG_ID, 1, F.segment(v, False, F.LSG_ID, 1, lsg, True)), (lod_id, 7, lod)]
    return F.jt_file(v, False, segs, tail="suffix" if v > 800 else "blanks")


def bomb(mib, copies):
    """The scene graph segment with MiB MiB of zeros behind its property
    table (one zlib stream), its table entry repeated COPIES times."""
    v = 905
    segs = F.scene(v, False, lsg_tail=b"\x00" * (mib << 20))
    # the copies name the bytes of the first segment again
    at = 105 + 4 + 28 * (len(segs) + copies - 1)
    extra = [(F.LSG_ID, at, len(segs[0][2].data()), 1)] * (copies - 1)
    return F.jt_file(v, False, segs, extra_toc=extra)


def late(count, mib):
    """The small scene with COUNT more late-loaded meta data segments, each
    of MIB MiB of zeros in one zlib stream."""
    v = 905
    extra = []
    for i in range(count):
        sid = "a1b2c3d4-%04x-11d1-9b6b-0080c7bb5997" % (0x100 + i)
        p = F.Out(v, False).raw(b"\x00" * (mib << 20), "zeros")
        extra.append((sid, 4, F.segment(v, False, sid, 4, p, True)))
    return F.jt_file(v, False, F.scene(v, False, segments_extra=extra))


def lod_missing():
    def graph(o):
        F.partition(o, 1, [2])
        part_with_shape(o, 2, 3)
    return lsg_file(905, graph, lambda o: None, [(3, [(24, 25)])], lod=False)


def lsg_damaged():
    """The small scene of the fixtures with 40 bytes of its compressed scene
    graph changed."""
    data = bytearray(F.fx_scene(905, False).data())
    for i in range(300, 340):
        data[i] ^= 0x5A
    return F.Out(905, False).raw(bytes(data), "the scene fixture, bytes 300 to 339 changed")


def material_nan(src):
    """One part of the first LOD of the JT 8 file src, its material's diffuse
    colour (NaN, inf, -inf, 1) and its shininess infinite."""
    nan, inf = float("nan"), float("inf")
    return shared(1, src, material={"diffuse": (nan, inf, -inf, 1.0), "shininess": inf})


def bad_count(count):
    """A range LOD node whose reserved float vector has the count COUNT (and
    no floats)."""
    def graph(o):
        F.partition(o, 1, [2])
        F.part(o, 2, [], [4])
        range_lod(o, 4, [5], float_count=count)
        F.group(o, 5, [], [3])
        F.tristrip(o, 3, [])
    return lsg_file(905, graph, lambda o: None, [(3, [(24, 25)])])


def external(name):
    def graph(o):
        F.partition(o, 1, [1000])
        F.group(o, 1000, [], [2, 10])
        part_with_shape(o, 2, 3)
        F.partition(o, 10, [], name=name)
    return lsg_file(905, graph, lambda o: None, [(3, [(24, 25)])])


def strips(primitives):
    """One part of a JT 8 tri-strip LOD: the primitive list PRIMITIVES (null
    codec) and, lossless and uncompressed, as many vertices as it spans,
    along two rows of unit squares in the plane z = 0."""
    v = 800
    n = primitives[-1] - primitives[0]
    b = F.Out(v, False)
    F.v8_vertex_data(b, primitives, [(i // 2, i % 2, 0) for i in range(n)])

    def graph(o):
        F.partition(o, 1, [2])
        part_with_shape(o, 2, 3)
    lod = F.segment(v, False, F.LOD_ID, 7, F.lod_segment(v, False, b.data()), False)
    return lsg_file(v, graph, lambda o: None, [(3, [(24, 25)])], lod=False, extra=[(F.LOD_ID, 7, lod)])


def points(primitives, codes, indices, kind="pointset", normals=None, colors=None):
    """One part of a JT 8 point set (or polyline set or tri-strip) LOD of
    lossy positions."""
    v = 800
    b = F.Out(v, False)
    ys = [i % 2 for i in range(len(codes))] if kind == "tristrip" else None
    F.v8_lossy_points(b, primitives, codes, indices, ys, normals, colors)
    return vertex_part(v, b, kind)


def lossless_points(primitives, kind):
    """One part of a JT 8 point or polyline set LOD of lossless vertices,
    one per position from the list's first entry to its last."""
    v = 800
    b = F.Out(v, False)
    F.v8_vertex_data(b, primitives, [(i, 0, 0) for i in range(primitives[-1] - primitives[0])])
    return vertex_part(v, b, kind)


def vertex_part(v, b, kind):
    """A part whose shape node of KIND names the LOD of the vertex data B."""

    def graph(o):
        F.partition(o, 1, [2])
        F.part(o, 2, [], [4])
        range_lod(o, 4, [5])
        F.group(o, 5, [], [3])
        F.tristrip(o, 3, [], kind=kind)
    lod = F.segment(v, False, F.LOD_ID, 7, F.lod_segment(v, False, b.data(), kind=kind + "lod"), False)
    return lsg_file(v, graph, lambda o: None, [(3, [(24, 25)])], lod=False, extra=[(F.LOD_ID, 7, lod)])


class Bits:
    """The bits of 32-bit words, the highest first."""

    def __init__(self, words):
        self.words, self.at = words, 0

    def unsigned(self, n):
        v = 0
        for _ in range(n):
            w = self.words[self.at // 32]
            v = (v << 1) | ((w >> (31 - self.at % 32)) & 1)
            self.at += 1
        return v

    def signed(self, n):
        v = self.unsigned(n)
        return v - (1 << n) if 0 < n < 32 and v >> (n - 1) else (v - (1 << 32) if n == 32 and v >> 31 else v)


def bitlength_values(words, count):
    """The values of a 9.x bit length code text."""
    r, out = Bits(words), []
    if r.unsigned(1) == 0:
        lo_bits, hi_bits = r.unsigned(6), r.unsigned(6)
        lo, hi = r.signed(lo_bits), r.signed(hi_bits)
        width = ((hi - lo) & 0xffffffff).bit_length()
        return [lo + r.unsigned(width) for _ in range(count)]
    mean, adjust_bits, run_bits = r.signed(32), r.unsigned(3), r.unsigned(3)
    high = 1 if adjust_bits == 0 else (1 << (adjust_bits - 1)) - 1
    low = 1 if adjust_bits == 0 else -(1 << (adjust_bits - 1))
    width = 0
    while len(out) < count:
        while True:
            a = r.signed(adjust_bits)
            width += a
            if a not in (high, low):
                break
        for _ in range(r.unsigned(run_bits)):
            out.append(mean + r.signed(width))
    return out


def cdp2_packet(data, at):
    """A 9.x int packet at byte at, in the null or bit length codec: its
    values (residuals, as stored) and where it ends."""
    (count,) = struct.unpack_from("<i", data, at)
    if count < 1:
        return [], at + 4
    codec = data[at + 4]
    (bits,) = struct.unpack_from("<i", data, at + 5)
    n = (bits + 31) // 32 if bits >= 1 else 0
    words = list(struct.unpack_from("<%dI" % n, data, at + 9))
    if codec == 0:
        values = [w - (1 << 32) if w >> 31 else w for w in words]
    elif codec == 1:
        values = bitlength_values(words, count)
    else:
        raise ValueError("codec %d is not read here" % codec)
    return values, at + 9 + 4 * n


def null_packet(values):
    if not values:
        return struct.pack("<i", 0)
    return struct.pack("<iBi", len(values), 0, 32 * len(values)) + struct.pack("<%di" % len(values), *values)


def cut_packets(body, at, packets, keep):
    """body with the packets packets from byte at cut to their first keep
    values (stored in the null codec); and where they end."""
    out = []
    for _ in range(packets):
        values, at = cdp2_packet(body, at)
        out.append(null_packet(values[:keep]))
    return b"".join(out), at


def topo_cut(src, what, keep):
    """The first tri-strip LOD of the JT 9 file src, its vertex coordinates
    (unquantized: exponent and mantissa packets) or normals cut to the first
    keep, as the LOD of a generated part."""
    data = open(src, "rb").read()
    toc = struct.unpack_from("<i", data, 85)[0]
    seg = None
    for i in range(struct.unpack_from("<i", data, toc)[0]):
        offset, length, attributes = struct.unpack_from("<iII", data, toc + 20 + 28 * i)
        if attributes >> 24 == 6:
            seg = data[offset:offset + length]
    if seg is None or struct.unpack_from("<i", seg, 16)[0] != 6:
        raise ValueError("no uncompressed shape LOD segment in " + src)
    (element,) = struct.unpack_from("<i", seg, 24)
    body = seg[24 + 4 + 17:24 + 4 + element]
    # the coordinates: a count, 3 components (U8), a quantizer of 0 bits
    # each, then the first packet of as many values as the count
    at = next(o for o in range(len(body) - 40)
              if body[o + 4] == 3 and struct.unpack_from("<i", body, o)[0] > 0
              and all(body[o + 13 + 9 * k] == 0 for k in range(3))
              and struct.unpack_from("<i", body, o + 32)[0] == struct.unpack_from("<i", body, o)[0])
    start = at + 32
    if what == "coordinates":
        packets, end = cut_packets(body, start, 6, keep)
        body = body[:at] + struct.pack("<i", keep) + body[at + 4:start] + packets + body[end:]
    else:
        _, at = cut_packets(body, start, 6, keep)
        at += 4  # the coordinates' hash
        (count,) = struct.unpack_from("<i", body, at)
        start = at + 6
        packets, end = cut_packets(body, start, 4 if body[at + 5] else 2 * body[at + 4], keep)
        body = body[:at] + struct.pack("<i", min(count, keep)) + body[at + 4:start] + packets + body[end:]
    v = 905
    b = F.Out(v, False)
    b.raw(body[6:], "the LOD of " + os.path.basename(src) + ", cut")

    def graph(o):
        F.partition(o, 1, [2])
        part_with_shape(o, 2, 3)
    lod = F.segment(v, False, F.LOD_ID, 7, F.lod_segment(v, False, b.data()), False)
    return lsg_file(v, graph, lambda o: None, [(3, [(24, 25)])], lod=False, extra=[(F.LOD_ID, 7, lod)])


def main(argv):
    if len(argv) == 4 and argv[1] == "toc-behind":
        toc_behind(argv[2], argv[3])
        return 0
    makers = {"nested": nested, "chained": chained, "shared": shared}
    if len(argv) == 4 and argv[1] in makers:
        data = makers[argv[1]](int(argv[2])).data()
    elif len(argv) == 5 and argv[1] == "shared":
        data = shared(int(argv[2]), argv[3]).data()
    elif len(argv) == 6 and argv[1] == "shared-placed":
        data = shared(int(argv[2]), argv[4], step=float(argv[3])).data()
    elif len(argv) == 5 and argv[1] == "late":
        data = late(int(argv[2]), int(argv[3])).data()
    elif len(argv) == 5 and argv[1] == "bomb":
        data = bomb(int(argv[2]), int(argv[3])).data()
    elif len(argv) == 3 and argv[1] == "lod-missing":
        data = lod_missing().data()
    elif len(argv) == 3 and argv[1] == "lsg-damaged":
        data = lsg_damaged().data()
    elif len(argv) == 4 and argv[1] == "bad-count":
        data = bad_count(int(argv[2])).data()
    elif len(argv) == 4 and argv[1] == "external":
        data = external(argv[2]).data()
    elif len(argv) == 4 and argv[1] == "strips":
        data = strips([int(p) for p in argv[2].split(",")]).data()
    elif len(argv) == 6 and argv[1] in ("points", "polylines"):
        kind = "pointset" if argv[1] == "points" else "polyline"
        data = points(*[[int(p) for p in a.split(",")] for a in argv[2:5]], kind=kind).data()
    elif len(argv) == 7 and argv[1] == "coloured-points":
        data = points(*[[int(p) for p in a.split(",")] for a in argv[2:5]], colors=int(argv[5])).data()
    elif len(argv) == 5 and argv[1] == "lossless-points" and argv[2] in ("points", "polylines"):
        kind = "pointset" if argv[2] == "points" else "polyline"
        data = lossless_points([int(p) for p in argv[3].split(",")], kind).data()
    elif len(argv) == 7 and argv[1] == "lossy-strips":
        lists = [[int(p) for p in a.split(",")] for a in argv[2:5]]
        data = points(*lists, kind="tristrip", normals=None if argv[5] == "-" else int(argv[5])).data()
    elif len(argv) == 6 and argv[1] == "topo-cut" and argv[3] in ("coordinates", "normals"):
        data = topo_cut(argv[2], argv[3], int(argv[4])).data()
    elif len(argv) == 4 and argv[1] == "material-nan":
        data = material_nan(argv[2]).data()
    else:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[-1], "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
