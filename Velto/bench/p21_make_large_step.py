#!/usr/bin/env python3
"""Writes a synthetic STEP (AP214) file of about the given size for the
exchange-file benchmark: B-rep faces bounded by lines and circles on planes,
cylinders and B-spline surfaces, grouped in closed shells, with the product
structure around them. The output goes where the caller says (a temporary
folder); such files are never committed.

    python3 p21_make_large_step.py /tmp/velto-bench/synthetic.step 200
"""
import os
import random
import sys


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 1
    out_path = sys.argv[1]
    target = int(float(sys.argv[2]) * 1e6) if len(sys.argv) > 2 else 200_000_000
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    rnd = random.Random(20240917)

    def text(value):
        # An exchange-file real has a "." and an upper-case exponent mark;
        # readers that follow the standard refuse "7.15e-05" or "5E-05".
        mantissa, _, exponent = ("%.15G" % value).partition("E")
        if "." not in mantissa:
            mantissa += "."
        return mantissa + ("E" + exponent if exponent else "")

    def real():
        return text(rnd.uniform(-500.0, 500.0))

    def unit():
        return text(rnd.uniform(-1.0, 1.0))

    lines = []
    n = [0]

    def rec(text):
        n[0] += 1
        lines.append("#%d=%s;\n" % (n[0], text))
        return n[0]

    head = [
        "ISO-10303-21;\n", "HEADER;\n",
        "FILE_DESCRIPTION(('synthetic benchmark model'),'2;1');\n",
        "FILE_NAME('synthetic.step','2024-01-01T00:00:00',('bench'),('bench'),'generator','generator','');\n",
        "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\n", "ENDSEC;\n", "DATA;\n",
    ]
    with open(out_path, "w") as out:
        out.writelines(head)
        written = sum(len(s) for s in head)
        app = rec("APPLICATION_CONTEXT('core data for automotive mechanical design processes')")
        rec("APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,#%d)" % app)
        mech = rec("MECHANICAL_CONTEXT('',#%d,'mechanical')" % app)
        prod = rec("PRODUCT('Synthetic','Synthetic part \\X2\\00E9\\X0\\','',(#%d))" % mech)
        form = rec("PRODUCT_DEFINITION_FORMATION('','',#%d)" % prod)
        pdc = rec("PRODUCT_DEFINITION_CONTEXT('part definition',#%d,'design')" % app)
        pd = rec("PRODUCT_DEFINITION('design','',#%d,#%d)" % (form, pdc))
        pds = rec("PRODUCT_DEFINITION_SHAPE('','',#%d)" % pd)
        lu = rec("(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.))")
        au = rec("(NAMED_UNIT(*)PLANE_ANGLE_UNIT()SI_UNIT($,.RADIAN.))")
        su = rec("(NAMED_UNIT(*)SI_UNIT($,.STERADIAN.)SOLID_ANGLE_UNIT())")
        unc = rec("UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#%d,'distance_accuracy_value','confusion accuracy')" % lu)
        ctx = rec("(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#%d))"
                  "GLOBAL_UNIT_ASSIGNED_CONTEXT((#%d,#%d,#%d))REPRESENTATION_CONTEXT('Context #1','3D Context with UNIT and UNCERTAINTY'))"
                  % (unc, lu, au, su))
        solids = []
        faces = []

        def flush(force=False):
            nonlocal written
            if len(lines) > 20000 or force:
                chunk = "".join(lines)
                out.write(chunk)
                written += len(chunk)
                lines.clear()

        def point():
            return rec("CARTESIAN_POINT('',(%s,%s,%s))" % (real(), real(), real()))

        def direction():
            return rec("DIRECTION('',(%s,%s,%s))" % (unit(), unit(), unit()))

        def placement():
            p = point()
            return rec("AXIS2_PLACEMENT_3D('',#%d,#%d,#%d)" % (p, direction(), direction()))

        while written + sum(len(s) for s in lines) < target:
            kind = rnd.random()
            if kind < 0.4:
                surface = rec("PLANE('',#%d)" % placement())
            elif kind < 0.7:
                surface = rec("CYLINDRICAL_SURFACE('',#%d,%s)" % (placement(), real()))
            else:
                rows = []
                for _ in range(4):
                    rows.append("(" + ",".join("#%d" % point() for _ in range(4)) + ")")
                surface = rec("B_SPLINE_SURFACE_WITH_KNOTS('',3,3,(%s),.UNSPECIFIED.,.F.,.F.,.F.,(4,4),(4,4),"
                              "(0.,1.),(0.,1.),.UNSPECIFIED.)" % ",".join(rows))
            vertices = [rec("VERTEX_POINT('',#%d)" % point()) for _ in range(4)]
            oriented = []
            for i in range(4):
                if rnd.random() < 0.5:
                    curve = rec("LINE('',#%d,#%d)" % (point(), rec("VECTOR('',#%d,%s)" % (direction(), real()))))
                else:
                    curve = rec("CIRCLE('',#%d,%s)" % (placement(), real()))
                edge = rec("EDGE_CURVE('',#%d,#%d,#%d,.T.)" % (vertices[i], vertices[(i + 1) % 4], curve))
                oriented.append(rec("ORIENTED_EDGE('',*,*,#%d,%s)" % (edge, ".T." if i % 2 else ".F.")))
            loop = rec("EDGE_LOOP('',(%s))" % ",".join("#%d" % e for e in oriented))
            bound = rec("FACE_OUTER_BOUND('',#%d,.T.)" % loop)
            faces.append(rec("ADVANCED_FACE('',(#%d),#%d,.T.)" % (bound, surface)))
            if len(faces) == 500:
                shell = rec("CLOSED_SHELL('',(%s))" % ",".join("#%d" % f for f in faces))
                solids.append(rec("MANIFOLD_SOLID_BREP('solid %d',#%d)" % (len(solids) + 1, shell)))
                faces.clear()
            flush()
        if faces:
            shell = rec("CLOSED_SHELL('',(%s))" % ",".join("#%d" % f for f in faces))
            solids.append(rec("MANIFOLD_SOLID_BREP('solid %d',#%d)" % (len(solids) + 1, shell)))
        origin = placement()
        rep = rec("ADVANCED_BREP_SHAPE_REPRESENTATION('',(%s,#%d),#%d)"
                  % (",".join("#%d" % s for s in solids), origin, ctx))
        rec("SHAPE_DEFINITION_REPRESENTATION(#%d,#%d)" % (pds, rep))
        flush(True)
        out.write("ENDSEC;\nEND-ISO-10303-21;\n")
    print("%s: %d records, %.1f MB" % (out_path, n[0], os.path.getsize(out_path) / 1e6))
    return 0


if __name__ == "__main__":
    sys.exit(main())
