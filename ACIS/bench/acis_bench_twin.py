"""The SAB twin of a SAT file for the ACIS benchmark, through ezdxf.

    /usr/bin/python3 acis_bench_twin.py in.sat out.sab [--no-export]

Prints the seconds ezdxf took to load the SAT text and to export the SAB
bytes. Run with Debian's own interpreter, which sees python3-ezdxf.
"""

import sys
import time

from ezdxf.acis import api


def main(argv):
    with open(argv[0], encoding="utf-8") as f:
        text = f.read()
    start = time.perf_counter()
    bodies = api.load(text)
    loaded = time.perf_counter()
    exported = loaded
    if "--no-export" not in argv:
        data = api.export_sab(bodies, 21800)
        exported = time.perf_counter()
        with open(argv[1], "wb") as f:
            f.write(data)
    print("%.6f %.6f" % (loaded - start, exported - loaded))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
