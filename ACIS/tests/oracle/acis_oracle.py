"""The ACIS tests' independent reader and fixture maker, over ezdxf.

Run with Debian's own interpreter (/usr/bin/python3), which sees the
python3-ezdxf package; it exits with status 3 and says so when ezdxf cannot
be imported.

    acis_oracle.py version
    acis_oracle.py records sat|sab <file>   one line per record: its index,
                                            type name and pointer targets
                                            (the attribute first; -1 for none)
    acis_oracle.py records-all <folder>     the same for every .sat file of the
                                            folder, each after a line "== <name>"
    acis_oracle.py measure <sat file>       volume, area and Euler
                                            characteristic of each body's mesh
    acis_oracle.py box <sat file>           the box of the vertices of all
                                            bodies' meshes: x0 y0 z0 x1 y1 z1
    acis_oracle.py fixtures <folder>        writes the ezdxf-made fixtures
"""

import io
import os
import sys

try:
    import ezdxf
    from ezdxf.acis import api, sab, sat
    from ezdxf.entities.acis import textlines2tags
    from ezdxf.tools import crypt
except ImportError as error:  # the tests read this and fail with it
    sys.stderr.write("acis_oracle: cannot import ezdxf (%s); install python3-ezdxf "
                     "(scripts/install-deps.sh)\n" % error)
    sys.exit(3)


def record_lines(entities, targets_of):
    # ezdxf keeps the end marker of binary files as a record of its own.
    entities = [e for e in entities if e.name not in ("End-of-ACIS-data", "End-of-ASM-data")]
    index = {id(e): i for i, e in enumerate(entities)}
    out = []
    for i, e in enumerate(entities):
        targets = []
        for target in [e.attributes] + list(targets_of(e)):
            if target is None or target.is_null_ptr:
                targets.append(-1)
            else:
                targets.append(index[id(target)])
        out.append("%d %s %s" % (i, e.name, " ".join(str(t) for t in targets)))
    return out


def sat_targets(entity):
    return [d for d in entity.data if isinstance(d, sat.SatEntity)]


def sat_text_for_ezdxf(text):
    """ezdxf reads the three header lines of the versions 200 to 2499: a
    file of another version gets its header in that form (the records
    stay as they are)."""
    lines = text.split("\n")
    version = int(lines[0].split()[0])
    if version < 200:
        lines[1:1] = ["@1 x @1 y @1 z ", "1 1e-07 1e-12 "]
    elif 2500 <= version <= 9900:
        del lines[3]
    return "\n".join(lines)


def records_all(folder):
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".sat"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
            entities = sat.parse_sat(sat_text_for_ezdxf(f.read())).entities
        print("== " + name)
        for line in record_lines(entities, sat_targets):
            print(line)


def sab_targets(entity):
    return [t.value for t in entity.data if t.tag == sab.Tags.POINTER]


def records(kind, path):
    if kind == "sat":
        with open(path, encoding="utf-8", errors="replace") as f:
            entities = sat.parse_sat(f.read()).entities
        lines = record_lines(entities, sat_targets)
    else:
        with open(path, "rb") as f:
            entities = sab.parse_sab(f.read()).entities
        lines = record_lines(entities, sab_targets)
    print("\n".join(lines))


def measure(path):
    with open(path, encoding="utf-8") as f:
        bodies = api.load(f.read())
    for body in bodies:
        for mesh in api.mesh_from_body(body):
            diagnose = mesh.diagnose()
            print("%r %r %d" % (diagnose.volume(), diagnose.surface_area(), diagnose.euler_characteristic))


def box(path):
    with open(path, encoding="utf-8") as f:
        bodies = api.load(f.read())
    low, high = [float("inf")] * 3, [float("-inf")] * 3
    for body in bodies:
        for mesh in api.mesh_from_body(body):
            for vertex in mesh.vertices:
                for i in range(3):
                    low[i], high[i] = min(low[i], vertex[i]), max(high[i], vertex[i])
    print(" ".join("%r" % value for value in low + high))


def write_text(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))
        f.write("\n")


def fixtures(folder):
    os.makedirs(folder, exist_ok=True)
    prism = os.path.join(os.environ.get("VELTO_TESTDATA_DIR", os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../../shared/testdata"))), "sat", "prism.sat")
    with open(prism, encoding="utf-8") as f:
        bodies = api.load(f.read())
    with open(os.path.join(folder, "prism_21800.sab"), "wb") as f:
        f.write(api.export_sab(bodies, 21800))
    write_text(os.path.join(folder, "prism_20800.sat"), api.export_sat(bodies, 20800))
    write_text(os.path.join(folder, "prism_700.sat"), api.export_sat(bodies, 700))
    # A small closed body made from a mesh (a cube): keep it small, the
    # conversion is slow for large meshes.
    cube = [api.body_from_mesh(ezdxf.render.forms.cube())]
    write_text(os.path.join(folder, "cube_700.sat"), api.export_sat(cube, 700))
    write_text(os.path.join(folder, "cube_20800.sat"), api.export_sat(cube, 20800))
    with open(os.path.join(folder, "cube_21800.sab"), "wb") as f:
        f.write(api.export_sab(cube, 21800))
    # The prism in a DXF 3DSOLID, and its group-code pairs alone.
    doc = ezdxf.new("R2000")
    solid = doc.modelspace().add_3dsolid()
    api.export_dxf(solid, bodies)
    text = io.StringIO()
    doc.write(text)
    with open(os.path.join(folder, "prism_r2000.dxf"), "w", encoding="utf-8", newline="\n") as f:
        f.write(text.getvalue())
    # A record longer than 255 characters, encoded and split into a code 1
    # and code 3 pair as the DXF writers do.
    lines = api.export_sat(bodies, 700)
    name = "x" * 300
    lines.insert(3, "string_attrib-name_attrib-gen-attrib $-1 -1 $-1 $-1 $1 @%d %s #" % (len(name), name))
    write_text(os.path.join(folder, "long_record.sat"), lines)
    with open(os.path.join(folder, "long_record.pairs"), "w", encoding="utf-8", newline="\n") as f:
        for tag in textlines2tags(crypt.encode(lines)):
            f.write("%3d\n%s\n" % (tag.code, tag.value))
    print("ok")


def main(argv):
    if len(argv) >= 1 and argv[0] == "version":
        print(ezdxf.__version__)
    elif len(argv) == 3 and argv[0] == "records":
        records(argv[1], argv[2])
    elif len(argv) == 2 and argv[0] == "records-all":
        records_all(argv[1])
    elif len(argv) == 2 and argv[0] == "measure":
        measure(argv[1])
    elif len(argv) == 2 and argv[0] == "box":
        box(argv[1])
    elif len(argv) == 2 and argv[0] == "fixtures":
        fixtures(argv[1])
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
