#!/usr/bin/env python3
"""Draws the pictures of the desktop 3D view and its icon sets.

usage: uzimagegen.py <icon list> <output folder>
       uzimagegen.py --cursors <output folder>

Writes, below the output folder:
  UZQuickLib.qrc    the view library's pictures: the clip-plane hatch
                    (images/hatch_1.png) and the rotate and zoom cursors
                    (ID_CURSOR_ROTATE, ID_CURSOR_ZOOM, XPM);
  UZQuickIcons.qrc  the icon sets by screen density (images/desktop/<density>/,
                    images/common/<density>/ and the nodpi folders).

Everything is drawn here from simple shapes with the standard library only
(zlib for PNG), so nothing but this script is kept in the repository. Icons
are dark silhouettes on transparency: the image provider tints them.
"""

import hashlib
import math
import os
import struct
import sys
import zlib

DENSITIES = [("ldpi", 18), ("mdpi", 24), ("hdpi", 36), ("xhdpi", 48), ("xxhdpi", 72), ("xxxhdpi", 96)]
NODPI_SIZE = 48
MASTER = 192  # every icon is drawn once on this grid, then averaged down


def png_bytes(width, height, rows, channels):
    """rows: list of bytearrays, channels 3 (RGB) or 4 (RGBA), 8 bits."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    color_type = 2 if channels == 3 else 6
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, color_type, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


class Canvas:
    """A coverage mask in unit coordinates (0..1 across the icon), sampled
    SUPER x SUPER times per pixel; shapes are unions of inside-tests."""

    def __init__(self):
        self.shapes = []

    def add(self, inside, box):
        # box (x0, y0, x1, y1) holds every point the test accepts: the mask
        # only asks each shape about the samples inside it.
        pad = 1e-9
        self.shapes.append((inside, box[0] - pad, box[1] - pad, box[2] + pad, box[3] + pad))

    def line(self, x0, y0, x1, y1, w):
        dx, dy = x1 - x0, y1 - y0
        ll = dx * dx + dy * dy or 1e-12
        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / ll))
            px, py = x0 + t * dx - x, y0 + t * dy - y
            return px * px + py * py <= (w / 2) ** 2
        h = w / 2
        self.add(inside, (min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h, max(y0, y1) + h))

    def polyline(self, points, w):
        for a, b in zip(points, points[1:]):
            self.line(a[0], a[1], b[0], b[1], w)

    def ring(self, cx, cy, r, w, a0=0.0, a1=360.0):
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            if abs(d - r) > w / 2:
                return False
            a = math.degrees(math.atan2(cy - y, x - cx)) % 360
            return (a0 <= a <= a1) if a0 <= a1 else (a >= a0 or a <= a1)
        e = r + w / 2
        self.add(inside, (cx - e, cy - e, cx + e, cy + e))

    def disc(self, cx, cy, r):
        self.add(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, (cx - r, cy - r, cx + r, cy + r))

    def rect(self, x0, y0, x1, y1):
        self.add(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, (x0, y0, x1, y1))

    def frame(self, x0, y0, x1, y1, w):
        self.polyline([(x0, y0), (x1, y0), (x1, y1), (x0, y1), (x0, y0)], w)

    def polygon(self, pts):
        def inside(x, y):
            c = False
            j = len(pts) - 1
            for i in range(len(pts)):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    c = not c
                j = i
            return c
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self.add(inside, (min(xs), min(ys), max(xs), max(ys)))

    def mask(self, size):
        """Coverage 0/1 at the centres of a size x size grid."""
        grid = [[0.0] * size for _ in range(size)]
        centres = [(p + 0.5) / size for p in range(size)]
        for inside, bx0, by0, bx1, by1 in self.shapes:
            cols = [(px, centres[px]) for px in range(max(0, int(bx0 * size) - 1), min(size, int(bx1 * size) + 2))
                    if bx0 <= centres[px] <= bx1]
            for py in range(max(0, int(by0 * size) - 1), min(size, int(by1 * size) + 2)):
                y = centres[py]
                if not by0 <= y <= by1:
                    continue
                line = grid[py]
                for px, x in cols:
                    if not line[px] and inside(x, y):
                        line[px] = 1.0
        return grid


def block_sums(mask):
    """Sums of the mask over [0, by) x [0, bx), to find empty blocks at once."""
    big = len(mask)
    sums = [[0] * (big + 1) for _ in range(big + 1)]
    for by in range(big):
        run = 0
        above, here, line = sums[by], sums[by + 1], mask[by]
        for bx in range(big):
            run += 1 if line[bx] else 0
            here[bx + 1] = above[bx + 1] + run
    return sums


def resample(mask, size, sums):
    """Area average of a square mask onto size x size pixels; sums are the
    mask's block_sums (most of an icon is empty)."""
    big = len(mask)
    scale = big / size
    spans = []
    for p in range(size):
        a0, a1 = p * scale, (p + 1) * scale
        lo, hi = int(a0), min(big, int(math.ceil(a1)))
        spans.append((lo, hi, [(b, min(a1, b + 1) - max(a0, b)) for b in range(lo, hi)]))
    out = []
    for ya, yb, wys in spans:
        row = []
        above, below = sums[ya], sums[yb]
        for xa, xb, wxs in spans:
            total = 0.0
            if below[xb] - above[xb] - below[xa] + above[xa]:
                for by, wy in wys:
                    line = mask[by]
                    for bx, wx in wxs:
                        if line[bx]:
                            total += wy * wx
            row.append(total / (scale * scale))
        out.append(row)
    return out


def rgba_rows(coverage):
    rows = []
    for line in coverage:
        row = bytearray()
        for a in line:
            row += bytes((0x20, 0x20, 0x20, max(0, min(255, round(255 * a)))))
        rows.append(row)
    return rows


W = 0.09  # stroke width of the icons


def draw_icon(name):
    c = Canvas()
    n = name.lower()
    if "close" in n or "cancel" in n:
        c.line(0.25, 0.25, 0.75, 0.75, W); c.line(0.75, 0.25, 0.25, 0.75, W)
    elif "tick" in n:
        c.polyline([(0.2, 0.52), (0.42, 0.74), (0.8, 0.3)], W)
    elif "chevron-down" in n or "search-down" in n:
        c.polyline([(0.25, 0.38), (0.5, 0.63), (0.75, 0.38)], W)
    elif "chevron-up" in n or "search-up" in n:
        c.polyline([(0.25, 0.62), (0.5, 0.37), (0.75, 0.62)], W)
    elif "chevron-right" in n:
        c.polyline([(0.38, 0.25), (0.63, 0.5), (0.38, 0.75)], W)
    elif n.endswith("-back"):
        c.polyline([(0.62, 0.25), (0.37, 0.5), (0.62, 0.75)], W)
    elif n.endswith("-add"):
        c.line(0.5, 0.2, 0.5, 0.8, W); c.line(0.2, 0.5, 0.8, 0.5, W)
    elif "search" in n or "zoom" in n or "help-zoom" in n:
        c.ring(0.42, 0.42, 0.22, W); c.line(0.58, 0.58, 0.8, 0.8, W * 1.3)
        if "zoomarea" in n:
            c.frame(0.32, 0.32, 0.52, 0.52, W * 0.6)
    elif "warning" in n:
        if "circle" in n:
            c.ring(0.5, 0.5, 0.36, W)
        else:
            c.polyline([(0.5, 0.15), (0.87, 0.82), (0.13, 0.82), (0.5, 0.15)], W)
        c.line(0.5, 0.36, 0.5, 0.6, W); c.disc(0.5, 0.71, W * 0.6)
    elif "question" in n or "information" in n or "unknown" in n:
        c.ring(0.5, 0.5, 0.36, W)
        if "question" in n or "unknown" in n:
            c.ring(0.5, 0.42, 0.12, W, 300, 180); c.line(0.5, 0.54, 0.5, 0.6, W)
            c.disc(0.5, 0.7, W * 0.6)
        else:
            c.disc(0.5, 0.32, W * 0.6); c.line(0.5, 0.44, 0.5, 0.7, W)
    elif "menu" in n or "listview" in n:
        for y in (0.3, 0.5, 0.7):
            c.line(0.22, y, 0.78, y, W)
    elif "gridview" in n:
        for x in (0.22, 0.54):
            for y in (0.22, 0.54):
                c.rect(x, y, x + 0.24, y + 0.24)
    elif n.endswith("-tools"):
        # A wrench: Tools is not Settings, whose gear it had.
        c.line(0.22, 0.78, 0.58, 0.42, W * 1.5)
        c.ring(0.66, 0.34, 0.16, W * 1.2, 90, 360)
    elif "settings" in n or "general" in n:
        c.ring(0.5, 0.5, 0.2, W * 1.5)
        for k in range(8):
            a = k * math.pi / 4
            c.line(0.5 + 0.26 * math.cos(a), 0.5 + 0.26 * math.sin(a), 0.5 + 0.36 * math.cos(a), 0.5 + 0.36 * math.sin(a), W * 1.2)
    elif "import" in n or "export" in n or "share" in n or "externally" in n or "storage" in n:
        c.polyline([(0.2, 0.6), (0.2, 0.8), (0.8, 0.8), (0.8, 0.6)], W)
        if "import" in n:
            c.line(0.5, 0.15, 0.5, 0.62, W); c.polyline([(0.33, 0.45), (0.5, 0.62), (0.67, 0.45)], W)
        else:
            c.line(0.5, 0.62, 0.5, 0.15, W); c.polyline([(0.33, 0.32), (0.5, 0.15), (0.67, 0.32)], W)
    elif "notification" in n:
        c.polygon([(0.28, 0.68), (0.32, 0.38), (0.5, 0.22), (0.68, 0.38), (0.72, 0.68)])
        c.line(0.2, 0.7, 0.8, 0.7, W); c.disc(0.5, 0.8, 0.06)
        if "checked" in n:
            c.disc(0.78, 0.24, 0.12)
    elif "visible" in n or "help-orbit" in n:
        c.ring(0.5, 0.5, 0.3, W * 0.8, 20, 160); c.ring(0.5, 0.5, 0.3, W * 0.8, 200, 340)
        if not n.endswith("-invisible"):
            c.disc(0.5, 0.5, 0.12 if "semi" not in n else 0.07)
        if "invisible" in n:
            c.line(0.2, 0.8, 0.8, 0.2, W)
    elif "rotate" in n:
        c.ring(0.5, 0.5, 0.3, W, 40, 320)
        c.polygon([(0.72, 0.18), (0.86, 0.36), (0.64, 0.38)])
    elif "pan" in n or "hand" in n or "mouse" in n:
        c.frame(0.3, 0.2, 0.7, 0.8, W)
        c.line(0.5, 0.2, 0.5, 0.45, W * 0.6)
        if "two" in n:
            c.disc(0.8, 0.3, 0.08)
    elif "edge" in n or "wireframe" in n or "lineset" in n:
        c.frame(0.22, 0.22, 0.78, 0.78, W); c.line(0.22, 0.78, 0.78, 0.22, W * 0.7)
    elif "face" in n or "flat" in n or "shell" in n:
        c.polygon([(0.2, 0.7), (0.45, 0.25), (0.85, 0.3), (0.65, 0.78)])
    elif "solid" in n or "body" in n or "brep" in n or "part" in n or "assembly" in n:
        c.polygon([(0.5, 0.15), (0.85, 0.32), (0.85, 0.7), (0.5, 0.88), (0.15, 0.7), (0.15, 0.32)])
    elif "vertex" in n or "point" in n:
        c.disc(0.5, 0.5, 0.16)
    elif "poly" in n or "triangle" in n or "mesh" in n:
        c.polyline([(0.15, 0.8), (0.5, 0.2), (0.85, 0.8), (0.15, 0.8)], W)
        c.line(0.32, 0.5, 0.68, 0.5, W * 0.7)
    elif "ctrl" in n or "shift" in n:
        c.frame(0.12, 0.28, 0.88, 0.72, W)
    elif n.startswith("logo"):
        c.ring(0.5, 0.5, 0.36, W * 1.6)
        c.polygon([(0.5, 0.25), (0.72, 0.62), (0.28, 0.62)])
    else:
        # Every other icon: a framed tile with a mark of its own, so that no
        # two icons look alike.
        c.frame(0.16, 0.16, 0.84, 0.84, W * 0.8)
        h = hashlib.sha1(name.encode()).digest()
        for k in range(3):
            x = 0.3 + 0.4 * h[2 * k] / 255
            y = 0.3 + 0.4 * h[2 * k + 1] / 255
            c.disc(x, y, 0.07)
    return c


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, "rb") as f:
            old = f.read()
    if old != data:
        with open(path, "wb") as f:
            f.write(data)


def hatch_png():
    # 520 x 520, black stripes rising to the right at 45 degrees on white.
    size, period, width = 520, 20, 4
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            on = ((x + y) % period) < width
            row += b"\x00\x00\x00" if on else b"\xff\xff\xff"
        rows.append(row)
    return png_bytes(size, size, rows, 3)


def cursor_xpm(name, kind):
    grid = [[" "] * 32 for _ in range(32)]
    def plot(x, y, ch):
        if 0 <= x < 32 and 0 <= y < 32:
            grid[y][x] = ch
    def stroke(pts, ch):
        for x, y in pts:
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    if grid[y + dy][x + dx] == " " if 0 <= y + dy < 32 and 0 <= x + dx < 32 else False:
                        plot(x + dx, y + dy, ".")
            plot(x, y, ch)
    pts = []
    if kind == "zoom":
        for k in range(72):
            a = k * math.pi / 36
            pts.append((int(round(13 + 8 * math.cos(a))), int(round(13 + 8 * math.sin(a)))))
        pts += [(19 + t, 19 + t) for t in range(9)]
        pts += [(x, 13) for x in range(10, 17)] + [(13, y) for y in range(10, 13)] + [(13, y) for y in range(14, 17)]
    else:
        for k in range(60):
            a = math.radians(30 + k * 5)
            pts.append((int(round(16 + 11 * math.cos(a))), int(round(16 - 6 * math.sin(a)))))
        pts += [(26 - t, 10 + t // 2) for t in range(5)] + [(26 + t // 2, 10 + t) for t in range(5)]
        pts += [(16, y) for y in range(6, 27)]
    stroke(pts, "#")
    lines = ['"32 32 3 1",', '"  c None",', '". c #FFFFFF",', '"# c #000000",']
    lines += ['"%s"%s' % ("".join(r), "," if i < 31 else "") for i, r in enumerate(grid)]
    return ("/* XPM */\nstatic char *%s[] = {\n%s\n};\n" % (name, "\n".join(lines))).encode()


def read_list(path):
    sections, skips, current = {}, {}, None
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                current = line.strip("[]")
                sections[current] = []
            elif line.startswith("skip "):
                _, density, icon = line.split()
                skips.setdefault(density, set()).add(icon)
            else:
                sections[current].append(line)
    return sections, skips


def write_cursors(out, qrc_name):
    write(os.path.join(out, "ID_CURSOR_ZOOM.xpm"), cursor_xpm("zoom", "zoom"))
    write(os.path.join(out, "ID_CURSOR_ROTATE.xpm"), cursor_xpm("rotate", "rotate"))
    if qrc_name:
        write(os.path.join(out, qrc_name), (
            '<RCC>\n<qresource prefix="/">\n'
            '  <file alias="ID_CURSOR_ZOOM">ID_CURSOR_ZOOM.xpm</file>\n'
            '  <file alias="ID_CURSOR_ROTATE">ID_CURSOR_ROTATE.xpm</file>\n'
            '</qresource>\n</RCC>\n').encode())


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--cursors":
        # The kit viewport's library carries the same two cursor pictures.
        write_cursors(sys.argv[2], "VeltoViewQtQuick.qrc")
        return 0
    if len(sys.argv) != 3:
        sys.stderr.write("usage: uzimagegen.py <icon list> <output folder>\n")
        return 2
    sections, skips = read_list(sys.argv[1])
    out = sys.argv[2]
    write(os.path.join(out, "images", "hatch_1.png"), hatch_png())
    write_cursors(out, None)
    write(os.path.join(out, "UZQuickLib.qrc"), (
        '<RCC>\n<qresource prefix="/">\n'
        '  <file alias="images/hatch_1.png">images/hatch_1.png</file>\n'
        '  <file alias="ID_CURSOR_ZOOM">ID_CURSOR_ZOOM.xpm</file>\n'
        '  <file alias="ID_CURSOR_ROTATE">ID_CURSOR_ROTATE.xpm</file>\n'
        '</qresource>\n</RCC>\n').encode())

    files = []
    masks = {}
    def icon(name, size, rel):
        if name not in masks:
            mask = draw_icon(name).mask(max(MASTER, size))
            masks[name] = (mask, block_sums(mask))
        mask, sums = masks[name]
        write(os.path.join(out, rel), png_bytes(size, size, rgba_rows(resample(mask, size, sums)), 4))
        files.append(rel)
    for family in ("desktop", "common"):
        for density, size in DENSITIES:
            for name in sections.get(family, []):
                if name in skips.get(density, set()):
                    continue
                icon(name, size, "images/%s/%s/%s.png" % (family, density, name))
        for name in sections.get(family + "-nodpi", []):
            size = NODPI_SIZE
            if name.startswith("logo-") and name[5:].isdigit():
                size = int(name[5:])
            icon(name, size, "images/%s/nodpi/%s.png" % (family, name))
    entries = "".join('  <file>%s</file>\n' % f for f in files)
    write(os.path.join(out, "UZQuickIcons.qrc"), ('<RCC>\n<qresource prefix="/">\n%s</qresource>\n</RCC>\n' % entries).encode())
    return 0


if __name__ == "__main__":
    sys.exit(main())
