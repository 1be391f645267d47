#!/usr/bin/env bash
# What the generated node types cost at build time, on two cores without the
# compiler cache:
#   - a cold build of libVeltoPara (generator run, generated and hand-written
#     units), its other dependencies already built;
#   - the rebuild after one row of the schema changes (BEZIER_CURVE's visits);
#   - the number of units, the compile time of the generated ones, and the
#     library's size.
#
#   Para/bench/xt_schema_build.sh [build folder]     (default build/bench)
#
# The folder must have been configured (scripts/build.sh bench -j3 VeltoPara).
# The schema is changed in place for the rebuild and restored afterwards.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="${1:-$ROOT/build/bench}"
SCHEMA="$ROOT/Para/schema/xt.schema"
export CCACHE_DISABLE=1
cd "$BUILD"

ninja -j2 VeltoPara > /dev/null # everything it needs is up to date
rm -rf Para/CMakeFiles/VeltoPara.dir Para/generated
start=$(date +%s.%N)
taskset -c 0,1 ninja -j2 VeltoPara > /dev/null
cold=$(echo "$(date +%s.%N) - $start" | bc)

lib="$(find . -maxdepth 3 -name 'libVeltoPara.so*' -type f | head -n 1)"
units=$(find Para/CMakeFiles/VeltoPara.dir -name '*.o' | wc -l)
generated=$(find Para/CMakeFiles/VeltoPara.dir -path '*generated*' -name '*.o' | wc -l)
# Compile seconds of the generated units, from the last build's log entries.
gen_seconds=$(awk -F'\t' '$4 ~ /VeltoPara.dir.*generated.*\.o$/ { t[$4] = ($2 - $1) / 1000 } END { s = 0; for (k in t) s += t[k]; printf "%.1f", s }' .ninja_log)
size=$(stat -c %s "$lib")
stripped=$(strip -o /tmp/xt-schema-stripped.so "$lib" && stat -c %s /tmp/xt-schema-stripped.so)
rm -f /tmp/xt-schema-stripped.so

cp "$SCHEMA" "$SCHEMA.xt-bench"
trap 'mv "$SCHEMA.xt-bench" "$SCHEMA"' EXIT
python3 - "$SCHEMA" << 'EOF'
import sys
path = sys.argv[1]
text = open(path).read()
old = "  accept pair : all:segment\nend\n\ntype BEZIER_SURF"
assert old in text
open(path, 'w').write(text.replace(old, "  accept pair\nend\n\ntype BEZIER_SURF", 1))
EOF
start=$(date +%s.%N)
taskset -c 0,1 ninja -j2 VeltoPara > /dev/null
rebuild=$(echo "$(date +%s.%N) - $start" | bc)
mv "$SCHEMA.xt-bench" "$SCHEMA"
trap - EXIT
ninja -j2 VeltoPara > /dev/null

rows=$(grep -c '^type ' "$SCHEMA")
printf 'schema: %d type rows\n' "$rows"
printf 'cold build of libVeltoPara on 2 cores: %.1f s (%d units, %d generated; generated units %.1f s of compile time)\n' \
  "$cold" "$units" "$generated" "$gen_seconds"
printf 'rebuild after one row change: %.1f s\n' "$rebuild"
printf 'library: %s, %.1f MB (%.1f MB stripped)\n' "$(basename "$lib")" "$(echo "$size / 1048576" | bc -l)" \
  "$(echo "$stripped / 1048576" | bc -l)"
